// The list of copies: one row per copy, newest first, with what its book holds; "Врати" asks for
// one selected copy and hands it to the restore.
#include "gridtoolbar/listwindow.h"
#include "registers/backups.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/restore.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using orvtest::ScriptedSeam;
using shell::T;

namespace {

// Finds the copy list by its object name; null when that window is not open.
gridtoolbar::ListWindow* backupsWindow()
{
    return gridtoolbar::findListWindow(QStringLiteral("frmRezervniKopii"));
}

// Adds one employee with id 1 and one book row per date, stored as yyyymmdd text; the earliest and
// latest book dates of each copy come from these rows.
void addEntries(const orvtest::TempDatabase& db, const QStringList& dates)
{
    db.exec(QStringLiteral("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj) VALUES (1, 'Ана', 'П', '1')"));
    for (const QString& date : dates)
        db.exec(QStringLiteral("INSERT INTO Kniga (Datum, VraboteniID) VALUES (?, 1)"), {date});
}

// A plan of the table of the book alone, whose record writes nothing.
shell::RestorePlan bookOnly()
{
    return {{0, {QStringLiteral("Kniga")}}, {}, [](shell::Db*, shell::Db*, const shell::RestoreFacts&) { return true; }};
}

} // namespace

class BackupsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and deletes the open list, so the next test does not find
    // this window, still tied to the earlier database, still open.
    void cleanup()
    {
        if (auto* w = backupsWindow()) {
            w->close();
            delete w;
        }
    }

    void listsEveryCopyNewestFirst()
    {
        orvtest::TempDatabase db;
        addEntries(db, {QStringLiteral("20260105"), QStringLiteral("20250102")});
        const QDateTime made(QDate(2027, 3, 15), QTime(9, 30));
        // The automatic copy holds two book rows; the row inserted next goes only into the by-hand
        // copy made a day later, so their counts come out as 2 and 3.
        const shell::BackupOutcome automatic = shell::makeBackup(db.db(), shell::BackupKind::Automatic, made);
        db.exec(QStringLiteral("INSERT INTO Kniga (Datum, VraboteniID) VALUES ('20270101', 1)"));
        const shell::BackupOutcome byHand = shell::makeBackup(db.db(), shell::BackupKind::ByHand, made.addDays(1));
        // A file under a copy's name that holds no database: listed, its book unknown.
        QFile junk(QDir(QFileInfo(byHand.file).absolutePath()).filePath(QStringLiteral("Orvitane-2027-01-01-0800.db")));
        // The file carries a copy's name pattern but only a short text, so it cannot be opened as
        // a database.
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("не е база");
        junk.close();

        registers::REZERVNIKOPII(bookOnly());
        gridtoolbar::ListWindow* w = backupsWindow();
        QVERIFY(w);
        // The tester watches the grid's model for the rest of the function and reports any
        // model-rule breach as a QtTest failure.
        QAbstractItemModelTester tester(w->grid()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(w->windowTitle(), T.CTITREZERVNIKOPII);
        // Three rows: the two real copies and the file that is not a database.
        QCOMPARE(w->state().rowCount(), 3);
        // Newest first: the by-hand copy made on 16.03.2027 leads. Size is in KiB rounded up, so
        // 5000 bytes gives (5000 + 1023) / 1024 = 5; the book dates 20250102 and 20270101 are
        // shown as 02.01.2025 and 01.01.2027.
        QCOMPARE(w->row(0), (QStringList{byHand.file, "16.03.2027", "09:30", QString::number((QFileInfo(byHand.file).size() + 1023) / 1024),
                                         "3", "02.01.2025", "01.01.2027", T.COPTRACNA}));
        // Rows after the first are compared from column 1, since the automatic copy's path and the
        // junk file's path are not held in variables.
        QCOMPARE(w->row(1).mid(1), (QStringList{"15.03.2027", "09:30", QString::number((QFileInfo(automatic.file).size() + 1023) / 1024),
                                                "2", "02.01.2025", "05.01.2026", T.COPTAVTOMATSKA}));
        // The junk file's date and time come from its name, its size rounds up to 1 KiB, and its
        // book count and dates stay empty because no book could be read.
        QCOMPARE(w->row(2).mid(1), (QStringList{"01.01.2027", "08:00", "1", "", "", "", T.COPTAVTOMATSKA}));
        QVERIFY(w->control<QPushButton>(QStringLiteral("btnVrati")));
    }

    // The window opens on its newest copy, current and selected: "Врати" takes that one.
    void opensWithTheNewestChosen()
    {
        orvtest::TempDatabase db;
        addEntries(db, {QStringLiteral("20260105")});
        const QDateTime made(QDate(2027, 3, 15), QTime(9, 30));
        QVERIFY(shell::makeBackup(db.db(), shell::BackupKind::Automatic, made).made());
        QVERIFY(shell::makeBackup(db.db(), shell::BackupKind::Automatic, made.addDays(1)).made());
        registers::REZERVNIKOPII(bookOnly());
        gridtoolbar::ListWindow* w = backupsWindow();
        QVERIFY(w);
        // The newest copy, made.addDays(1), is row 0 and is both the selected row and the current
        // index as the window opens.
        QCOMPARE(w->selectedRows(), QList<int>{0});
        QCOMPARE(w->grid()->currentIndex().row(), 0);
        // No to the restore question leaves the database as it is; that question is the only text
        // recorded.
        ScriptedSeam::current().answers.enqueue(false);
        w->control<QPushButton>(QStringLiteral("btnVrati"))->click();
        const QStringList texts = ScriptedSeam::current().takeTexts();
        QCOMPARE(texts.size(), 1);
        // The question begins with the restore prompt followed by the chosen copy's date and time,
        // here the newer copy's 16.03.2027 09:30.
        QVERIFY2(texts.first().startsWith(T.CPORVRATIKOPIJA + QStringLiteral("16.03.2027 09:30")), qPrintable(texts.first()));
    }

    // No row selected: the selection check's message and no restore; a selected row goes to the
    // restore, whose question a No answers.
    void restoreTakesTheSelectedCopy()
    {
        orvtest::TempDatabase db;
        addEntries(db, {QStringLiteral("20260105")});
        const shell::BackupOutcome copy = shell::makeBackup(db.db(), shell::BackupKind::Automatic,
                                                            QDateTime(QDate(2027, 3, 15), QTime(9, 30)));
        registers::REZERVNIKOPII(bookOnly());
        gridtoolbar::ListWindow* w = backupsWindow();
        auto* restore = w->control<QPushButton>(QStringLiteral("btnVrati"));
        // std::nullopt clears the selection.
        w->selectRow(std::nullopt);
        restore->click();
        // With nothing selected only the selection message appears; no question is asked, so no
        // answer is queued for this click.
        QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList{T.CPORNITUEDENREDSELEKTIRAN});
        w->selectRow(0);
        ScriptedSeam::current().answers.enqueue(false);
        restore->click();
        const QStringList texts = ScriptedSeam::current().takeTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(T.CPORVRATIKOPIJA + QStringLiteral("15.03.2027 09:30")), qPrintable(texts.first()));
        // After the No, the list is still open and its folder still holds one copy, so the refused
        // restore neither closed the window nor added a file.
        QVERIFY(backupsWindow());
        QCOMPARE(shell::listBackups(QFileInfo(copy.file).absolutePath()).size(), 1);
    }
};

ORV_TEST(BackupsTest)

#include "tst_backups.moc"
