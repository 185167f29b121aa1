/*
 * Edits any code table of the ID, Sifra, Opis, Status shape through one list window and one
 * dialog. SIMPLEFORMS defines the window: prepare creates the table, SIMPLEFORMSGETDATA gives its
 * rows, and a change goes through SIMPLEFORMSCHANGE to editCodeRecord. That builds the dialog,
 * whose confirm calls SIMPLEFORMSSAVE. A save runs checkCodeRecord before writeCodeRecord and
 * closes the dialog only when the row is written. Status is kept to 1 or 2 at every step: reading,
 * choosing and writing all turn any other value into 1.
 */
#include "registers/simpleforms.h"

#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/schema.h"
#include "shell/texts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace registers {

using shell::T;

namespace {

using shell::schema::quoted;

// The window's object name is what findWindow looks for to keep a single code-table window open.
const QString kWindow = QStringLiteral("frmSimpleForms");
const QString kDialog = QStringLiteral("frmSimpleFormsChange");
constexpr int kDialogWidth = 600;
constexpr int kDialogHeight = 250;

// Where a list row holds its values, as the loader selects them.
constexpr int kId = 0;
constexpr int kSifra = 1;
constexpr int kOpis = 2;
constexpr int kStatus = 3;

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A box that is not found reads as empty, so the check refuses it as blank.
QString boxText(QDialog& dialog, const char* name)
{
    auto* box = platform::control<QLineEdit>(&dialog, QLatin1String(name));
    return box ? box->text() : QString();
}

// Gives 2 only when the second option is checked; with no group or no checked button it gives 1.
int chosenStatus(QDialog& dialog)
{
    auto* group = dialog.findChild<QButtonGroup*>();
    return group && group->checkedId() == 2 ? 2 : 1;
}

// The two options stacked in a group 120 pixels wide, 25 apart, tool-tip on the group.
void addStatusGroup(QDialog& dialog, int status)
{
    // The frame holds the geometry and the tool-tip, and the radio buttons are placed inside it.
    auto* frame = new QWidget(&dialog);
    frame->setObjectName(QStringLiteral("rgSimpleFormsStatus"));
    frame->setGeometry(200, 90, 120, 50);
    frame->setToolTip(T.CTOOLTIPSTATUS);
    frame->setAccessibleName(platform::accessibleFromLabel(T.CVALUELBLSTATUS));

    // The group is a child of the dialog, which is how chosenStatus finds it with findChild.
    auto* group = new QButtonGroup(&dialog);
    const QString captions[] = {T.COPTAKTIVEN, T.COPTNEAKTIVEN};
    for (int option = 1; option <= 2; ++option) {
        auto* button = new QRadioButton(captions[option - 1], frame);
        button->setObjectName(QStringLiteral("rgSimpleFormsStatus%1").arg(option));
        button->setGeometry(0, (option - 1) * 25, 120, 25);
        button->setToolTip(T.CTOOLTIPSTATUS);
        // The button IDs 1 and 2 are the stored status values themselves.
        group->addButton(button, option);
    }
    group->button(status == 2 ? 2 : 1)->setChecked(true);
}

} // namespace

// --- the save rules ---------------------------------------------------------------------------

CodeRefusal checkCodeRecord(const CodeRecord& record)
{
    // The code is checked first, so a record with both fields blank is refused for its code.
    if (blank(record.sifra))
        return CodeRefusal::BlankCode;
    if (blank(record.opis))
        return CodeRefusal::BlankDescription;
    return CodeRefusal::None;
}

int statusOption(const QString& stored)
{
    return stored.trimmed() == QLatin1String("2") ? 2 : 1;
}

bool writeCodeRecord(shell::Db* db, const QString& table, const CodeRecord& record)
{
    // A table name that quoted refuses gives an empty text, and then nothing is written.
    const QString name = quoted(table);
    if (name.isEmpty())
        return false;
    // Any status other than 2 is written as 1.
    const qlonglong status = record.status == 2 ? 2 : 1;
    if (record.isNew)
        return shell::MISCSQL1(db,
                               QStringLiteral("INSERT INTO ") + name
                                   + QStringLiteral(" (Sifra, Opis, Status) VALUES (?, ?, ?)"),
                               {record.sifra, record.opis, status});
    return shell::MISCSQL1(db,
                           QStringLiteral("UPDATE ") + name
                               + QStringLiteral(" SET Sifra = ?, Opis = ?, Status = ? WHERE ID = ?"),
                           {record.sifra, record.opis, status, record.id});
}

bool saveCodeRecord(const QString& table, const CodeRecord& record)
{
    switch (checkCodeRecord(record)) {
    case CodeRefusal::BlankCode:
        platform::MsgBox(T.CPORPRAZNASIFRA);
        return false;
    case CodeRefusal::BlankDescription:
        platform::MsgBox(T.CPORPRAZENOPIS);
        return false;
    case CodeRefusal::None:
        break;
    }
    // Nothing reaches the database unless the check returned None.
    return writeCodeRecord(shell::app().DB(), table, record);
}

// --- the dialog -------------------------------------------------------------------------------

void SIMPLEFORMSSAVE(QDialog& dialog, bool isNew, const QString& table, const QString& id)
{
    // The record fields, in order: isNew, id, code, description, chosen status.
    const CodeRecord record{isNew, id, boxText(dialog, "txtSimpleFormsSifra"),
                            boxText(dialog, "txtSimpleFormsOpis"), chosenStatus(dialog)};
    // Accepting the dialog ends runDialog with success, so editCodeRecord goes on to give the key.
    if (saveCodeRecord(table, record)) {
        dialog.accept();
        return;
    }
    // A refusal names the box at fault; a database failure (a duplicate code) leaves the focus.
    switch (checkCodeRecord(record)) {
    // The record has not changed, so this second check repeats the refusal the save showed, and
    // the focus goes to that box.
    case CodeRefusal::BlankCode:
        platform::focusAtFault(platform::control<QLineEdit>(&dialog, QStringLiteral("txtSimpleFormsSifra")));
        break;
    case CodeRefusal::BlankDescription:
        platform::focusAtFault(platform::control<QLineEdit>(&dialog, QStringLiteral("txtSimpleFormsOpis")));
        break;
    case CodeRefusal::None:
        break;
    }
}

std::optional<QString> editCodeRecord(const QString& table, const CodeRecord& start)
{
    QDialog dialog(QApplication::activeWindow());
    platform::frameEditDialog(dialog, kDialog, start.isNew, {kDialogWidth, kDialogHeight});
    // With 600 by 250, confirm sits at column 30 and cancel at 460, both on row 155.
    const int W = kDialogWidth, H = kDialogHeight;

    QLineEdit* sifra = platform::addLabelledBox(
        &dialog, {QStringLiteral("lblSimpleFormsSifra"), T.CVALUELBLSIFRA, {30, 20, 150, 20}},
        QStringLiteral("txtSimpleFormsSifra"), {200, 20, 150, 20}, T.CTOOLTIPSIFRANAZAPISOT);
    sifra->setText(start.sifra);
    // Putting the cursor at 0 shows the start of a text longer than its box.
    sifra->setCursorPosition(0);

    QLineEdit* opis = platform::addLabelledBox(
        &dialog, {QStringLiteral("lblSimpleFormsOpis"), T.CVALUELBLOPIS, {30, 50, 100, 20}},
        QStringLiteral("txtSimpleFormsOpis"), {200, 50, 300, 20}, T.CTOOLTIPOPISNAZAPISOT);
    opis->setText(start.opis);
    opis->setCursorPosition(0);

    platform::addLabel(&dialog, QStringLiteral("lblSimpleFormsStatus"), T.CVALUELBLSTATUS,
                       {30, 90, 180, 20});
    addStatusGroup(dialog, start.status);

    const platform::ConfirmCancel buttons =
        platform::addConfirmCancel(dialog, {30, H - 95, 100, 28}, {W - 140, H - 95, 100, 28});
    const bool isNew = start.isNew;
    const QString id = start.id;
    // The dialog is captured by reference, and that stays valid because it lives on this stack
    // until runDialog returns. Table and id are captured as copies.
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog,
                     [&dialog, isNew, table, id] { SIMPLEFORMSSAVE(dialog, isNew, table, id); });

    sifra->setFocus();
    if (!platform::runDialog(dialog))
        return std::nullopt;
    // For a new row, the key is the last insert on the application's database, which the confirm's
    // INSERT made just before the dialog closed.
    return isNew ? shell::insertedKey(shell::app().DB()) : id;
}

// --- the window -------------------------------------------------------------------------------

QList<QStringList> SIMPLEFORMSGETDATA(const QString& table)
{
    const QString name = quoted(table);
    if (name.isEmpty())
        return {};
    // Sifra has text affinity and the default collation compares bytes.
    return shell::SQL(shell::app().DB(),
                      QStringLiteral("SELECT ID, Sifra, Opis, Status FROM ") + name
                          + QStringLiteral(" ORDER BY Sifra"))
        .rows;
}

// With no row, start keeps its defaults: a new record with empty code and description and status
// 1.
std::optional<QString> SIMPLEFORMSCHANGE(gridtoolbar::ListWindow& window, std::optional<int> row,
                                         const QString& table)
{
    CodeRecord start;
    if (row) {
        const QStringList values = window.row(*row);
        // The row's values are read by the loader's column positions, and the stored status is
        // turned into 1 or 2.
        start = {false, values.value(kId), values.value(kSifra), values.value(kOpis),
                 statusOption(values.value(kStatus))};
    }
    return editCodeRecord(table, start);
}

void SIMPLEFORMS(const QString& table, const QString& title, const QList<CodeReference>& references,
                 const QString& message)
{
    // One code-table window at a time, whatever table is asked for.
    if (platform::findWindow(kWindow))
        return;
    // A table name that quoted refuses opens no window.
    if (quoted(table).isEmpty())
        return;

    using gridtoolbar::ColumnKind;
    const QStringList& headers = T.AHEADERSSIMPLEFORMS;
    gridtoolbar::ListWindowDef def;
    def.window = kWindow;
    def.grid = QStringLiteral("grdSimpleForms");
    def.title = title;
    def.size = {700, 400};
    // The ID column is given a width of 0.
    def.columns = {{headers.value(0), 0, Qt::AlignLeft, ColumnKind::Number},
                   {headers.value(1), 150},
                   {headers.value(2), 400},
                   {headers.value(3), 50, Qt::AlignLeft, ColumnKind::Number}};
    // prepare runs the codeTable statement on the quoted name, which creates the table when it is
    // missing.
    def.prepare = [table] { shell::MISCSQL1(shell::app().DB(), shell::schema::codeTable(quoted(table))); };
    def.rows = gridtoolbar::readWhole([table](gridtoolbar::ListWindow&) { return SIMPLEFORMSGETDATA(table); });
    def.change = [table](gridtoolbar::ListWindow& window, std::optional<int> row) {
        return SIMPLEFORMSCHANGE(window, row, table);
    };
    def.deleteFrom = table;
    // The first reference is the main one and the rest follow it; with no references, no reference
    // check is set.
    if (!references.isEmpty())
        def.reference = {references.first().table, references.first().column, message,
                         references.mid(1)};
    // The buttons sit 95 pixels above the bottom, at columns 30, 150 and 270.
    def.buttons.fromBottom = 95;
    def.buttons.columns = {30, 150, 270};
    gridtoolbar::openListWindow(def, shell::frmMain());
}

void RELIGIIZAEDNICI()
{
    SIMPLEFORMS(QLatin1String(shell::schema::kReligiiZaednici), T.CTITRELIGII,
                {{QStringLiteral("VraboteniReligiiZaednici"), QStringLiteral("ReligiiZaedniciID")},
                 {QStringLiteral("NerabotniDenovi"), QStringLiteral("ReligiiZaedniciID")}},
                T.CPORNEBRISERELIGIIZAEDNICI);
}

void VIDOVIOTSUSTVA()
{
    SIMPLEFORMS(QLatin1String(shell::schema::kVidoviOtsustva), T.CTITVIDOVIOTSUSTVA,
                {{QStringLiteral("Otsustva"), QStringLiteral("VidoviOtsustvaID")}},
                T.CPORNEBRISEVIDOVIOTSUSTVA);
}

} // namespace registers
