/*
 * Builds the list window of the data file's backup copies and restores the chosen copy. Its loader
 * finds the current database file, lists the copies in that file's backup folder and turns each
 * into a row through backupRow. backupRow reads the file's size and parsed name, then opens the
 * copy read-only to count its Kniga entries and find their first and last dates. A shared
 * BackupControls holds the restore button, which addControls creates and resize moves. The
 * button's click passes the selected row's path and the window's RestorePlan to
 * shell::restoreBackup.
 */
#include "registers/backups.h"

#include "gridtoolbar/guardeddelete.h"
#include "gridtoolbar/listwindow.h"
#include "platform/controls.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/restore.h"
#include "shell/texts.h"

#include <QDate>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace registers {

namespace {

using shell::T;

// Column 0 holds the copy's full path. It is given width 0 in the column table, and VRATIKOPIJA
// reads it back from there.
constexpr int kColFile = 0;

QString dottedFromCompact(const QString& compact)
{
    // Text in yyyyMMdd form comes back as dd.MM.yyyy. Text that does not parse, such as the empty
    // value that min or max gives for an empty Kniga, comes back as an empty string.
    const QDate date = QDate::fromString(compact, QStringLiteral("yyyyMMdd"));
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The window's own button, made once and placed on every resize.
struct BackupControls {
    // Stays null until addControls runs, which is why the resize handler checks it before moving
    // the button.
    QPushButton* restore = nullptr;
};

// Restores nothing when PROVERIGRID, given the row count and the grid, returns false. Otherwise
// only the first selected row is used, even when several rows are selected.
void VRATIKOPIJA(gridtoolbar::ListWindow& window, const shell::RestorePlan& plan)
{
    if (!gridtoolbar::PROVERIGRID(false, window.state().rowCount(), window.grid()))
        return;
    const QString file = window.row(window.selectedRows().first()).value(kColFile);
    // A restore closes every window, this one too, and runs the login again.
    shell::restoreBackup(file, plan);
}

gridtoolbar::ListWindowDef backupsWindow(const shell::RestorePlan& plan)
{
    // Both the addControls lambda and the resize lambda capture this shared pointer, so they reach
    // the same button even when the definition is copied.
    auto controls = std::make_shared<BackupControls>();
    const QStringList& h = T.AHEADERSREZERVNIKOPII;
    using gridtoolbar::ColumnKind;
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmRezervniKopii");
    def.grid = QStringLiteral("grdRezervniKopii");
    def.title = T.CTITREZERVNIKOPII;
    def.size = {900, 420};
    // The widths are in column order: the hidden path (0), date 90, time 60, size 100, entry count
    // 130, first date 110, last date 110, and kind 100. The count columns are right-aligned and
    // typed Number so they sort as numbers.
    def.columns = {{h.value(0), 0},
                   {h.value(1), 90, Qt::AlignLeft, ColumnKind::Date},
                   {h.value(2), 60},
                   {h.value(3), 100, Qt::AlignRight, ColumnKind::Number},
                   {h.value(4), 130, Qt::AlignRight, ColumnKind::Number},
                   {h.value(5), 110, Qt::AlignLeft, ColumnKind::Date},
                   {h.value(6), 110, Qt::AlignLeft, ColumnKind::Date},
                   {h.value(7), 100}};
    // The whole list is read on each load. With no database file name there are no rows, and the
    // folder is never looked at.
    def.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&) {
        QList<QStringList> rows;
        const QString database = shell::databaseFile(shell::app().DB());
        if (database.isEmpty())
            return rows;
        for (const shell::BackupFile& copy : shell::listBackups(shell::backupFolder(database)))
            rows.append(backupRow(copy.path));
        return rows;
    });
    def.statusBar = false;
    def.selectFirstRow = true;
    // The plan is captured by value, so the restore later uses the plan this window was defined
    // with.
    def.addControls = [controls, plan](gridtoolbar::ListWindow& window) {
        controls->restore = platform::addButton(&window, QStringLiteral("btnVrati"), T.CCAPTIONVRATI,
                                                QStringLiteral("img16OK"), {30, 0, 105, 25}, T.CTOOLTIPVRATI);
        QPointer<gridtoolbar::ListWindow> self(&window);
        // The handler checks self first, so a click never reaches a destroyed window.
        QObject::connect(controls->restore, &QPushButton::clicked, &window, [self, plan] {
            if (self)
                VRATIKOPIJA(*self, plan);
        });
    };
    // The button is kept 98 pixels above the bottom edge. At the initial height of 420 it sits at
    // y 322.
    def.resize = [controls](gridtoolbar::ListWindow&, int, int H) {
        if (controls->restore)
            controls->restore->move(30, H - 98);
    };
    return def;
}

} // namespace

// When the name does not parse, the date and time stay empty and the kind shows as automatic,
// because only a parsed ByHand name gives COPTRACNA. The size is rounded up to whole KB: 0 bytes
// give 0, 1 to 1024 bytes give 1, and 1025 bytes give 2.
QStringList backupRow(const QString& file)
{
    const QFileInfo info(file);
    const std::optional<shell::BackupName> name = shell::parseBackupName(info.fileName());
    QStringList row{file,
                    name ? name->made.date().toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                    name ? name->made.time().toString(QStringLiteral("HH:mm")) : QString(),
                    QString::number((info.size() + 1023) / 1024),
                    QString(), QString(), QString(),
                    name && name->kind == shell::BackupKind::ByHand ? T.COPTRACNA : T.COPTAVTOMATSKA};
    // If the copy cannot be opened, the three book columns stay empty. The unique_ptr closes the
    // copy when the block ends.
    if (const std::unique_ptr<shell::Db> copy = shell::openReadOnly(file)) {
        const shell::QuietResult book =
            shell::quietSQL(copy.get(), QStringLiteral("SELECT count(*), min(Datum), max(Datum) FROM Kniga"));
        // The book columns are filled only if the query ran. A missing first row gives empty
        // values through value() rather than an out-of-range read.
        if (book.ran) {
            row[4] = book.rows.value(0).value(0);
            row[5] = dottedFromCompact(book.rows.value(0).value(1));
            row[6] = dottedFromCompact(book.rows.value(0).value(2));
        }
    }
    return row;
}

// The window is opened over the main frame, with the plan that the restore button will use.
void REZERVNIKOPII(const shell::RestorePlan& plan)
{
    gridtoolbar::openListWindow(backupsWindow(plan), shell::frmMain());
}

} // namespace registers
