/*
 * Exercises the two date-day registers, state holidays and non-working days, which both run
 * through the same code driven by a DateDaysKind: the list window with its add, edit and delete
 * buttons, and the edit dialog behind registers::editDateDay. Each test builds a TempDatabase,
 * writes rows straight into the table, then opens the window or calls editDateDay while a handler
 * queued on the ScriptedSeam drives the dialog. fillAndConfirm records what the dialog showed into
 * a Seen, fills it as a Fill says, then confirms and cancels whatever stays open. bothKinds and
 * bothKindsAndWays make the data rows that run a test for both registers, and init and cleanup
 * clear the seam and delete open windows between rows.
 */
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "registers/datedays.h"
#include "shell/datebox.h"
#include "shell/texts.h"

#include "gridtoolbar/listwindow.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using registers::DateDaysKind;
using shell::T;

namespace {

// Any table name other than DrzavniPraznici is taken as the non-working days.
const DateDaysKind& kindOf(const QString& table)
{
    return table == u"DrzavniPraznici"_s ? registers::stateHolidays() : registers::nonWorkingDays();
}

// One row per register, for the tests that hold for both alike.
void bothKinds()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("state holidays") << u"DrzavniPraznici"_s;
    QTest::newRow("non-working days") << u"NerabotniDenovi"_s;
}

// Three communities, the last one inactive.
void addCommunities(const TempDatabase& db)
{
    // Status 0 marks the inactive community; communityPreselected relies on ids 1 to 3 and codes
    // 01 to 03 for the combo's order and labels.
    db.exec(u"INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (1, '01', 'Православна', 1), "
            "(2, '02', 'Исламска', 1), (3, '03', 'Католичка', 0)"_s);
}

// A row as some earlier program run stored it.
void store(const TempDatabase& db, const DateDaysKind& kind, const QString& datum,
           const QString& opis, int community = 1)
{
    // Only the non-working days have a community column, so community is ignored for state
    // holidays; rows go in with no check, which is how unreadable dates get stored.
    if (kind.hasCommunity())
        db.exec(u"INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES (?, ?, ?)"_s,
                {datum, community, opis});
    else
        db.exec(u"INSERT INTO DrzavniPraznici (Datum, Opis) VALUES (?, ?)"_s, {datum, opis});
}

// Datum and Opis of every stored row, by key.
QList<QStringList> stored(const TempDatabase& db, const DateDaysKind& kind)
{
    // typeof(Opis) is the third value, so a test can tell an empty string, "text", from a NULL,
    // "null".
    return shell::SQL(db.db(), u"SELECT Datum, Opis, typeof(Opis) FROM "_s + QLatin1String(kind.table)
                                   + u" ORDER BY ID"_s)
        .rows;
}

// The list row of a register whose date is datum.
QStringList listRow(const DateDaysKind& kind, const QString& datum)
{
    // Scans the loaded list, whose column 1 is the date text; the first match is returned, and no
    // match gives an empty list.
    for (const QStringList& row : registers::loadDateDays(kind))
        if (row.value(1) == datum)
            return row;
    return {};
}

// What a scripted dialog looked like while it was open.
struct Seen {
    QString title;
    QDate date;
    // The date box's own empty state, checked apart from whether date is valid.
    bool dateEmpty = false;
    QString opis;
    QStringList communities;
    // -1 when the dialog has no community combo.
    int community = -1;
    // True when the first confirm left the dialog visible and not accepted, that is, the save was
    // refused.
    bool openAfterConfirm = false;
    // The description after the first confirm, showing whether a refused save kept what was typed.
    QString opisAfterConfirm;
};

// What fillAndConfirm does to the dialog; tests set only the fields they need with designated
// initializers, and the rest keep these defaults.
struct Fill {
    QDate date{};           // invalid: leave the date box as it opened
    QString opis{};
    // When true, opis is written even if empty; false leaves the description as the dialog opened
    // it.
    bool setOpis = true;
    int community = -1;     // -1: leave the combo as it opened
    int confirms = 1;       // further confirms follow a confirm that left the dialog open
    QDate secondDate{};     // chosen before the second confirm
};

// A handler that records what the dialog shows, fills it as told and confirms; a dialog still
// open after the confirms is cancelled.
std::function<void(QDialog&)> fillAndConfirm(const DateDaysKind& kind, Fill fill, Seen* seen)
{
    // kind is captured by reference and seen by pointer, so both must outlive the handler, which
    // runs inside the test's own call that opens the dialog.
    return [&kind, fill, seen](QDialog& dialog) {
        auto* datum = dialog.findChild<shell::DateBox*>(QLatin1String(kind.txtDatum));
        auto* opis = dialog.findChild<QLineEdit*>(QLatin1String(kind.txtOpis));
        auto* community = kind.hasCommunity()
            ? dialog.findChild<QComboBox*>(QLatin1String(kind.cbCommunity)) : nullptr;
        auto* confirm = dialog.findChild<QPushButton*>(u"cmdConfirm"_s);
        auto* cancel = dialog.findChild<QPushButton*>(u"cmdCancel"_s);
        // With any expected control missing, the handler returns without touching the dialog,
        // leaving seen at its defaults so the test's comparisons fail.
        if (!datum || !opis || !confirm || !cancel || (kind.hasCommunity() && !community))
            return;
        // The dialog is recorded before it is filled, so seen holds its state as it opened.
        seen->title = dialog.windowTitle();
        seen->date = datum->value();
        seen->dateEmpty = datum->isEmpty();
        seen->opis = opis->text();
        if (community) {
            for (int i = 0; i < community->count(); ++i)
                seen->communities << community->itemText(i);
            seen->community = community->currentIndex();
            // A fill.community of -1 keeps the opened choice.
            if (fill.community >= 0)
                community->setCurrentIndex(fill.community);
        }
        if (fill.date.isValid())
            datum->setDate(fill.date);
        if (fill.setOpis)
            opis->setText(fill.opis);
        // A real mouse click, so the confirm button's own handler checks and saves as it would for
        // a user.
        QTest::mouseClick(confirm, Qt::LeftButton);
        // A refused confirm, such as an empty date or a failed write, keeps the dialog visible and
        // not accepted.
        seen->openAfterConfirm = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        seen->opisAfterConfirm = opis->text();
        // A second confirm is tried only when the first was refused and two were asked for, with
        // secondDate set in between when it is valid.
        if (seen->openAfterConfirm && fill.confirms > 1) {
            if (fill.secondDate.isValid())
                datum->setDate(fill.secondDate);
            QTest::mouseClick(confirm, Qt::LeftButton);
        }
        // Any dialog still open is cancelled, so the modal run ends and the call that opened the
        // dialog returns.
        if (dialog.isVisible() && dialog.result() != QDialog::Accepted)
            QTest::mouseClick(cancel, Qt::LeftButton);
    };
}

// Opens the register's window through its own entry point, then finds it by kind.window; null if
// none was opened.
gridtoolbar::ListWindow* openWindow(const DateDaysKind& kind)
{
    if (kind.hasCommunity())
        registers::NERABOTNIDENOVI();
    else
        registers::DRZAVNIPRAZNICI();
    return gridtoolbar::findListWindow(QLatin1String(kind.window));
}

// The values of one grid column, top to bottom, as the grid shows them.
QStringList gridColumn(const QTableView* grid, int column)
{
    QStringList values;
    // Reads each model row's data for the column, hidden columns included.
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        values << grid->model()->index(r, column).data().toString();
    return values;
}

// Runs one of the window's ways to add: its button, or the Insert key while the grid has the
// focus.
void addThrough(gridtoolbar::ListWindow* window, const QString& way)
{
    // The Insert key reaches the grid only while the window is active and the grid has the focus;
    // a failed QVERIFY here returns from this helper alone, not from the test.
    if (way == u"Insert key"_s) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->grid()->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window->grid(), Qt::Key_Insert);
    } else {
        auto* button = window->control<QPushButton>(u"btnDodaj"_s);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

void bothKindsAndWays()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("way");
    // Four rows, each table crossed with each way, named for example "DrzavniPraznici, Insert
    // key".
    for (const char* table : {"DrzavniPraznici", "NerabotniDenovi"})
        for (const char* way : {"add button", "Insert key"})
            QTest::addRow("%s, %s", table, way) << QString::fromLatin1(table) << QString::fromLatin1(way);
}

} // namespace

class DateDaysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void windowDeclared_data();
    void windowDeclared();
    void gridInDateOrder_data();
    void gridInDateOrder();
    void addFromWindow_data();
    void addFromWindow();
    void editFromWindow_data();
    void editFromWindow();
    void deleteByDateName_data();
    void deleteByDateName();
    void noCommunityFromWindow_data();
    void noCommunityFromWindow();
    void storedAsDottedText_data();
    void storedAsDottedText();
    void duplicatesAllowed_data();
    void duplicatesAllowed();
    void descriptionsStoredWhole_data();
    void descriptionsStoredWhole();
    void newOpensToday_data();
    void newOpensToday();
    void editOpensStoredValues_data();
    void editOpensStoredValues();
    void unreadableDateOpensEmpty_data();
    void unreadableDateOpensEmpty();
    void failedSaveKeepsDialog_data();
    void failedSaveKeepsDialog();
    void cancelSavesNothing_data();
    void cancelSavesNothing();
    void noCommunityRefused();
    void communityPreselected_data();
    void communityPreselected();
    void dateBoxEmptyState();
};

void DateDaysTest::init()
{
    ScriptedSeam::current().clear();
}

void DateDaysTest::cleanup()
{
    // delete of a null pointer does nothing, so whichever window a test left open is removed and
    // the next openWindow builds a new one.
    for (const char* name : {"frmDrzavniPraznici", "frmNerabotniDenovi"})
        delete gridtoolbar::findListWindow(QLatin1String(name));
}

void DateDaysTest::windowDeclared_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("hidden");
    // Column 0, the id, is hidden for both; the non-working days also hide column 4, the community
    // id, whose name column 2 shows.
    QTest::newRow("state holidays") << u"DrzavniPraznici"_s << u"Државни празници"_s
                                    << QStringList{u"ID"_s, u"Датум"_s, u"Опис"_s} << QList<int>{0};
    QTest::newRow("non-working days")
        << u"NerabotniDenovi"_s << u"Неработни денови"_s
        << QStringList{u"ID"_s, u"Датум"_s, u"Религија, заедница"_s, u"Опис"_s, u"ReligiiZaedniciID"_s}
        << QList<int>{0, 4};
}

void DateDaysTest::windowDeclared()
{
    QFETCH(QString, table);
    QFETCH(QString, title);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, hidden);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    db.exec(u"DROP TABLE "_s + table);   // the window makes its table when it opens
    gridtoolbar::ListWindow* window = openWindow(kind);
    QVERIFY(window);
    // The non-working days' table has one column fewer than the headers, since the community's
    // name is shown but not stored: five headers, four columns.
    QCOMPARE(shell::tableColumns(db.db(), table).size(), headers.size() - (kind.hasCommunity() ? 1 : 0));
    QCOMPARE(window->windowTitle(), title);
    // The window opens at a fixed 1000 by 600, with the date column 120 wide.
    QCOMPARE(window->size(), QSize(1000, 600));
    QCOMPARE(window->grid()->objectName(), QLatin1String(kind.grid));
    QCOMPARE(window->state().originalHeaders(), headers);
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(window->grid()->isColumnHidden(c), hidden.contains(c));
    QCOMPARE(window->grid()->columnWidth(1), 120);
    for (const char* button : {"btnDodaj", "btnIzmeni", "btnIzbrisi"})
        QVERIFY(window->control<QPushButton>(QLatin1String(button)));

    // A second opening leaves the open window as it is, its list included.
    store(db, kind, u"01.01.2020"_s, u"Нова година"_s);
    QCOMPARE(openWindow(kind), window);
    // The row stored after the first opening is not listed, so the second opening did not reload
    // the grid: the count stays 0.
    QCOMPARE(window->grid()->model()->rowCount(), 0);
}

void DateDaysTest::gridInDateOrder_data()
{
    bothKinds();
}

void DateDaysTest::gridInDateOrder()
{
    QFETCH(QString, table);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    // Entered out of order; as text "05.01.2020" < "15.06.2019" < "31.12.2019".
    for (const QString& datum : {u"01.02.2020"_s, u"31.12.2019"_s, u"05.01.2020"_s, u"15.06.2019"_s})
        store(db, kind, datum, u"d "_s + datum, 2);

    // The grid must put 15.06.2019 first, though text order would lead with 05.01.2020, so the
    // order is by date, not by stored text.
    gridtoolbar::ListWindow* window = openWindow(kind);
    QVERIFY(window);
    QCOMPARE(gridColumn(window->grid(), 1),
             (QStringList{u"15.06.2019"_s, u"31.12.2019"_s, u"05.01.2020"_s, u"01.02.2020"_s}));
    QCOMPARE(gridColumn(window->grid(), kind.opisColumn).value(0), u"d 15.06.2019"_s);
    if (kind.hasCommunity()) {
        // Community 2 shows by its name in column 2 and by its id in communityColumn.
        QCOMPARE(gridColumn(window->grid(), 2).value(0), u"Исламска"_s);
        QCOMPARE(gridColumn(window->grid(), kind.communityColumn).value(0), u"2"_s);
    }
}

void DateDaysTest::addFromWindow_data()
{
    bothKindsAndWays();
}

void DateDaysTest::addFromWindow()
{
    QFETCH(QString, table);
    QFETCH(QString, way);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    store(db, kind, u"01.01.2020"_s, u"Нова година"_s);
    gridtoolbar::ListWindow* window = openWindow(kind);
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();
    Seen seen;
    // The new date, 25.12.2019, is earlier than the stored 01.01.2020, so after the reload it must
    // come first.
    seam.dialogs.enqueue(fillAndConfirm(kind, {.date = QDate(2019, 12, 25), .opis = u"Католички Божиќ"_s}, &seen));

    addThrough(window, way);
    // dialogNames lists each dialog the seam ran; exactly one, the register's dialog, opened.
    QCOMPARE(seam.dialogNames, QStringList{QLatin1String(kind.dialog)});
    QVERIFY(seam.unexpected.isEmpty());
    // The list is loaded again: the new day stands in its place by date.
    QCOMPARE(gridColumn(window->grid(), 1), (QStringList{u"25.12.2019"_s, u"01.01.2020"_s}));
    QCOMPARE(gridColumn(window->grid(), kind.opisColumn).value(0), u"Католички Божиќ"_s);
}

void DateDaysTest::editFromWindow_data()
{
    bothKinds();
}

void DateDaysTest::editFromWindow()
{
    QFETCH(QString, table);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    store(db, kind, u"02.08.2019"_s, u"Илинден"_s, 1);
    store(db, kind, u"11.10.2019"_s, u"Ден на востанието"_s, 2);
    gridtoolbar::ListWindow* window = openWindow(kind);
    QVERIFY(window);
    // Row 1 in date order is the 11.10.2019 day, stored with community 2.
    window->selectRow(1);
    auto& seam = ScriptedSeam::current();
    Seen seen;
    // The date moves to 01.07.2019, ahead of the other day, and combo place 2 is community 3.
    seam.dialogs.enqueue(fillAndConfirm(
        kind, {.date = QDate(2019, 7, 1), .opis = u"Ден на востанието 1941"_s, .community = 2}, &seen));

    QTest::mouseClick(window->control<QPushButton>(u"btnIzmeni"_s), Qt::LeftButton);
    QCOMPARE(seam.dialogNames, QStringList{QLatin1String(kind.dialog)});
    QCOMPARE(seen.title, T.CTITEDITIRAJZAPIS);
    QCOMPARE(seen.date, QDate(2019, 10, 11));
    QCOMPARE(seen.opis, u"Ден на востанието"_s);
    if (kind.hasCommunity())
        QCOMPARE(seen.community, 1);   // the row's own community, the second of three
    QCOMPARE(gridColumn(window->grid(), 1), (QStringList{u"01.07.2019"_s, u"02.08.2019"_s}));
    QCOMPARE(gridColumn(window->grid(), kind.opisColumn).value(0), u"Ден на востанието 1941"_s);
    if (kind.hasCommunity())
        QCOMPARE(gridColumn(window->grid(), 2).value(0), u"Католичка"_s);
}

void DateDaysTest::deleteByDateName_data()
{
    bothKinds();
}

void DateDaysTest::deleteByDateName()
{
    QFETCH(QString, table);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    store(db, kind, u"01.01.2020"_s, u"Нова година"_s);
    store(db, kind, u"07.01.2021"_s, u"Божиќ"_s);
    gridtoolbar::ListWindow* window = openWindow(kind);
    QVERIFY(window);
    window->selectRow(1);
    auto& seam = ScriptedSeam::current();
    // One true answer confirms the delete question.
    seam.answers.enqueue(true);

    QTest::mouseClick(window->control<QPushButton>(u"btnIzbrisi"_s), Qt::LeftButton);
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages[0].kind, platform::MessageKind::Question);
    // The question is the delete prompt followed by the selected row's date and " ?".
    QCOMPARE(seam.messages[0].text, T.CPORDALIBRISEZAPIS + u"07.01.2021 ?"_s);
    // Only the row at that date is deleted; the other keeps its text description.
    QCOMPARE(stored(db, kind), (QList<QStringList>{{u"01.01.2020"_s, u"Нова година"_s, u"text"_s}}));
    QCOMPARE(gridColumn(window->grid(), 1), QStringList{u"01.01.2020"_s});
}

void DateDaysTest::noCommunityFromWindow_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("add button") << u"add button"_s;
    QTest::newRow("Insert key") << u"Insert key"_s;
}

void DateDaysTest::noCommunityFromWindow()
{
    QFETCH(QString, way);
    TempDatabase db;
    // No communities are added, so the community table is empty when the add is tried.
    gridtoolbar::ListWindow* window = openWindow(registers::nonWorkingDays());
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();

    addThrough(window, way);
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList{u"Табелата со религии и заедници е празна!!"_s});
    // The refusal is a single message under the error title; no dialog opens and the window stays
    // open.
    QCOMPARE(shown[0].title, T.CPORGRESKA);
    QVERIFY(seam.dialogNames.isEmpty());
    QVERIFY(gridtoolbar::findListWindow(u"frmNerabotniDenovi"_s));
}

void DateDaysTest::storedAsDottedText_data()
{
    bothKinds();
}

void DateDaysTest::storedAsDottedText()
{
    QFETCH(QString, table);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    Seen seen;
    ScriptedSeam::current().dialogs.enqueue(
        fillAndConfirm(kind, {.date = QDate(2021, 1, 7), .opis = u"Божиќ"_s}, &seen));

    // true asks for a new row, so the list row is empty; the call returns true once the dialog's
    // save succeeded.
    QVERIFY(registers::editDateDay(kind, true, {}, nullptr));
    QCOMPARE(ScriptedSeam::current().dialogNames, QStringList{QLatin1String(kind.dialog)});
    // The chosen QDate is stored as dd.MM.yyyy text.
    QCOMPARE(stored(db, kind), (QList<QStringList>{{u"07.01.2021"_s, u"Божиќ"_s, u"text"_s}}));
}

void DateDaysTest::duplicatesAllowed_data()
{
    bothKinds();
}

void DateDaysTest::duplicatesAllowed()
{
    QFETCH(QString, table);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    Seen first, second;
    auto& seam = ScriptedSeam::current();
    seam.dialogs.enqueue(fillAndConfirm(kind, {.date = QDate(2020, 5, 1), .opis = u"Ден на трудот"_s}, &first));
    seam.dialogs.enqueue(fillAndConfirm(kind, {.date = QDate(2020, 5, 1), .opis = u"Ден на трудот"_s}, &second));

    // Two saves of the same date and description both succeed and both rows are listed, so the
    // date carries no uniqueness.
    QVERIFY(registers::editDateDay(kind, true, {}, nullptr));
    QVERIFY(registers::editDateDay(kind, true, {}, nullptr));
    QCOMPARE(db.count(QLatin1String(kind.table)), 2);
    const auto rows = registers::loadDateDays(kind);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].value(1), u"01.05.2020"_s);
    QCOMPARE(rows[1].value(1), u"01.05.2020"_s);
}

void DateDaysTest::descriptionsStoredWhole_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("opis");
    // Repeated three times so the text is far longer than the column's declared size.
    const QString longText = u"Илинден - Ден на Републиката, неработен ден за сите граѓани "_s.repeated(3);
    for (const char* table : {"DrzavniPraznici", "NerabotniDenovi"}) {
        QTest::addRow("%s, long", table) << QString::fromLatin1(table) << longText;
        QTest::addRow("%s, empty", table) << QString::fromLatin1(table) << QString();
        QTest::addRow("%s, blanks kept", table) << QString::fromLatin1(table) << u"  Велигден  "_s;
    }
}

void DateDaysTest::descriptionsStoredWhole()
{
    QFETCH(QString, table);
    QFETCH(QString, opis);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    Seen seen;
    ScriptedSeam::current().dialogs.enqueue(
        fillAndConfirm(kind, {.date = QDate(2019, 8, 2), .opis = opis}, &seen));

    QVERIFY(registers::editDateDay(kind, true, {}, nullptr));
    // Empty text is stored as text, not as NULL; nothing is trimmed or cut to the declared 16.
    QCOMPARE(stored(db, kind), (QList<QStringList>{{u"02.08.2019"_s, opis, u"text"_s}}));
    QCOMPARE(listRow(kind, u"02.08.2019"_s).value(kind.opisColumn), opis);
}

void DateDaysTest::newOpensToday_data()
{
    bothKinds();
}

void DateDaysTest::newOpensToday()
{
    QFETCH(QString, table);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    Seen seen;
    ScriptedSeam::current().dialogs.enqueue(fillAndConfirm(kind, {.opis = u"x"_s}, &seen));

    QVERIFY(registers::editDateDay(kind, true, {}, nullptr));
    // A new row opens on the date of orvtest::kNow, with an empty description and the add title.
    QCOMPARE(seen.date, orvtest::kNow.date());
    QCOMPARE(seen.opis, QString());
    QCOMPARE(seen.title, T.CTITDODAJNOVZAPIS);
    // The stored date is 10 characters long, the length of dd.MM.yyyy.
    QCOMPARE(stored(db, kind).value(0).value(0).size(), 10);
}

void DateDaysTest::editOpensStoredValues_data()
{
    bothKinds();
}

void DateDaysTest::editOpensStoredValues()
{
    QFETCH(QString, table);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    store(db, kind, u"02.08.2019"_s, u"Илинден"_s);
    store(db, kind, u"11.10.2019"_s, u"Ден на востанието"_s);
    Seen seen;
    // The edit moves the day from 11.10.2019 to 11.10.2020 and lengthens its description.
    ScriptedSeam::current().dialogs.enqueue(
        fillAndConfirm(kind, {.date = QDate(2020, 10, 11), .opis = u"Ден на востанието 1941"_s}, &seen));

    QVERIFY(registers::editDateDay(kind, false, listRow(kind, u"11.10.2019"_s), nullptr));
    QCOMPARE(seen.title, T.CTITEDITIRAJZAPIS);
    QCOMPARE(seen.date, QDate(2019, 10, 11));
    QCOMPARE(seen.opis, u"Ден на востанието"_s);
    // Only the edited row changed.
    QCOMPARE(stored(db, kind), (QList<QStringList>{{u"02.08.2019"_s, u"Илинден"_s, u"text"_s},
                                                   {u"11.10.2020"_s, u"Ден на востанието 1941"_s, u"text"_s}}));
}

void DateDaysTest::unreadableDateOpensEmpty_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("datum");
    for (const char* table : {"DrzavniPraznici", "NerabotniDenovi"}) {
        // None of these stored dates reads as dd.MM.yyyy: ISO form, no leading zeros, a day that
        // does not exist, and empty.
        QTest::addRow("%s, ISO date", table) << QString::fromLatin1(table) << u"2021-01-07"_s;
        QTest::addRow("%s, no leading zeros", table) << QString::fromLatin1(table) << u"7.1.2021"_s;
        QTest::addRow("%s, no such day", table) << QString::fromLatin1(table) << u"31.02.2021"_s;
        QTest::addRow("%s, empty", table) << QString::fromLatin1(table) << QString();
    }
}

void DateDaysTest::unreadableDateOpensEmpty()
{
    QFETCH(QString, table);
    QFETCH(QString, datum);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    store(db, kind, datum, u"Божиќ"_s);
    auto& seam = ScriptedSeam::current();
    Seen seen;
    // The first confirm, with the date left empty, is refused; the second, after a date was
    // chosen, saves.
    seam.dialogs.enqueue(fillAndConfirm(
        kind, {.setOpis = false, .confirms = 2, .secondDate = QDate(2021, 1, 7)}, &seen));

    // The first confirm, with the date left empty, must be refused; the second, after 07.01.2021
    // is chosen, saves.
    QVERIFY(registers::editDateDay(kind, false, listRow(kind, datum), nullptr));
    // The unreadable date opens the box empty, with no valid value, rather than as some other day.
    QVERIFY(seen.dateEmpty);
    QVERIFY(!seen.date.isValid());
    QVERIFY(seen.openAfterConfirm);
    const QList<orvtest::Message> shown = seam.takeMessages();
    // The refused first confirm shows exactly one message, the empty-date one.
    QCOMPARE(orvtest::textsOf(shown), QStringList{T.CPORPRAZENDATUM});
    // The description was not touched, as setOpis is false, so the stored text stays and only the
    // date is replaced.
    QCOMPARE(stored(db, kind), (QList<QStringList>{{u"07.01.2021"_s, u"Божиќ"_s, u"text"_s}}));
}

void DateDaysTest::failedSaveKeepsDialog_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("isNew");
    for (const char* table : {"DrzavniPraznici", "NerabotniDenovi"}) {
        QTest::addRow("%s, add", table) << QString::fromLatin1(table) << true;
        QTest::addRow("%s, edit", table) << QString::fromLatin1(table) << false;
    }
}

void DateDaysTest::failedSaveKeepsDialog()
{
    QFETCH(QString, table);
    QFETCH(bool, isNew);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    store(db, kind, u"01.01.2020"_s, u"Нова година"_s);
    const QString t = QLatin1String(kind.table);
    // Both triggers abort with a message, so the add rows fail at the insert and the edit rows at
    // the update.
    db.exec(u"CREATE TRIGGER refuseInsert BEFORE INSERT ON "_s + t
            + u" BEGIN SELECT RAISE(ABORT, 'the day is locked'); END"_s);
    db.exec(u"CREATE TRIGGER refuseUpdate BEFORE UPDATE ON "_s + t
            + u" BEGIN SELECT RAISE(ABORT, 'the day is locked'); END"_s);
    auto& seam = ScriptedSeam::current();
    Seen seen;
    seam.dialogs.enqueue(fillAndConfirm(kind, {.date = QDate(2020, 1, 2), .opis = u"Втор ден"_s}, &seen));

    const QStringList row = isNew ? QStringList() : listRow(kind, u"01.01.2020"_s);
    QVERIFY(!registers::editDateDay(kind, isNew, row, nullptr));
    // The failed write keeps the dialog open with the typed description; the handler then cancels
    // it, so editDateDay returns false.
    QVERIFY(seen.openAfterConfirm);
    QCOMPARE(seen.opisAfterConfirm, u"Втор ден"_s);
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, platform::MessageKind::Stop);
    // The Stop message carries the database's own error text.
    QVERIFY2(shown[0].text.contains(u"the day is locked"_s), qPrintable(shown[0].text));
    QCOMPARE(stored(db, kind), (QList<QStringList>{{u"01.01.2020"_s, u"Нова година"_s, u"text"_s}}));
}

void DateDaysTest::cancelSavesNothing_data()
{
    bothKinds();
}

void DateDaysTest::cancelSavesNothing()
{
    QFETCH(QString, table);
    const DateDaysKind& kind = kindOf(table);
    TempDatabase db;
    addCommunities(db);
    store(db, kind, u"01.01.2020"_s, u"Нова година"_s);
    // This handler only types and cancels; the typed description must not reach the table.
    ScriptedSeam::current().dialogs.enqueue([&kind](QDialog& dialog) {
        if (auto* opis = dialog.findChild<QLineEdit*>(QLatin1String(kind.txtOpis)))
            opis->setText(u"changed"_s);
        if (auto* cancel = dialog.findChild<QPushButton*>(u"cmdCancel"_s))
            QTest::mouseClick(cancel, Qt::LeftButton);
    });

    QVERIFY(!registers::editDateDay(kind, false, listRow(kind, u"01.01.2020"_s), nullptr));
    QCOMPARE(stored(db, kind), (QList<QStringList>{{u"01.01.2020"_s, u"Нова година"_s, u"text"_s}}));
}

void DateDaysTest::noCommunityRefused()
{
    TempDatabase db;
    auto& seam = ScriptedSeam::current();
    // With no communities the dialog never opens; one Information message under the error title is
    // the whole output, and nothing is stored.
    QVERIFY(!registers::editDateDay(registers::nonWorkingDays(), true, {}, nullptr));
    QVERIFY(seam.dialogNames.isEmpty());
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, platform::MessageKind::Information);
    QCOMPARE(shown[0].title, T.CPORGRESKA);
    QCOMPARE(shown[0].text, u"Табелата со религии и заедници е празна!!"_s);
    QCOMPARE(db.count(u"NerabotniDenovi"_s), 0);
}

void DateDaysTest::communityPreselected_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<int>("storedCommunity");
    QTest::addColumn<int>("shown");       // the combo's place as the dialog opens
    QTest::addColumn<int>("chosen");      // the place the user picks, -1 keeps it
    QTest::addColumn<int>("savedCommunity");
    // Communities 1, 2 and 3 sit at combo places 0, 1 and 2: a stored 2 opens at place 1, an
    // inactive 3 at place 2 and is kept, and picking place 2 saves id 3.
    QTest::newRow("new row: the first") << true << 0 << 0 << -1 << 1;
    QTest::newRow("edit: the row's own") << false << 2 << 1 << -1 << 2;
    QTest::newRow("edit: an inactive one") << false << 3 << 2 << -1 << 3;
    QTest::newRow("edit: another chosen") << false << 2 << 1 << 2 << 3;
}

void DateDaysTest::communityPreselected()
{
    QFETCH(bool, isNew);
    QFETCH(int, storedCommunity);
    QFETCH(int, shown);
    QFETCH(int, chosen);
    QFETCH(int, savedCommunity);
    const DateDaysKind& kind = registers::nonWorkingDays();
    TempDatabase db;
    addCommunities(db);
    // Only the edit rows store a day first; a new row opens at place 0, community 1.
    if (!isNew)
        store(db, kind, u"28.04.2019"_s, u"Велигден"_s, storedCommunity);
    Seen seen;
    // chosen is passed as fill.community, so -1 leaves the combo where it opened.
    ScriptedSeam::current().dialogs.enqueue(
        fillAndConfirm(kind, {.date = QDate(2019, 4, 28), .opis = u"Велигден"_s, .community = chosen}, &seen));

    const QStringList row = isNew ? QStringList() : listRow(kind, u"28.04.2019"_s);
    QVERIFY(registers::editDateDay(kind, isNew, row, nullptr));
    // Every community is offered, the inactive one too, as code-description.
    QCOMPARE(seen.communities, (QStringList{u"01-Православна"_s, u"02-Исламска"_s, u"03-Католичка"_s}));
    QCOMPARE(seen.community, shown);
    // The single stored day's community id must be savedCommunity.
    const auto saved = shell::SQL(db.db(), u"SELECT ReligiiZaedniciID FROM NerabotniDenovi"_s).rows;
    QCOMPARE(saved, (QList<QStringList>{{QString::number(savedCommunity)}}));
}

void DateDaysTest::dateBoxEmptyState()
{
    shell::DateBox box;
    box.setValue(QDate(2021, 1, 7));
    // setValue shows the date as dd.MM.yyyy text.
    QCOMPARE(box.text(), u"07.01.2021"_s);
    QCOMPARE(box.value(), QDate(2021, 1, 7));

    // An invalid QDate leaves the box empty, with no valid value and blank text.
    box.setValue(QDate());
    QVERIFY(box.isEmpty());
    QVERIFY(!box.value().isValid());
    QCOMPARE(box.text().trimmed(), QString());

    // Leaving the blank by a step or by typing starts from today, never from the stand-in day.
    QTest::keyClick(&box, Qt::Key_Up);
    // A step up from the blank lands on the date of orvtest::kNow.
    QCOMPARE(box.value(), orvtest::kNow.date());

    box.setValue(QDate());
    // Typing "15" into the blank box gives day 15 in the year of orvtest::kNow.
    QTest::keyClicks(&box, u"15"_s);
    QCOMPARE(box.value().day(), 15);
    QCOMPARE(box.value().year(), orvtest::kNow.date().year());
}

ORV_TEST(DateDaysTest)
#include "tst_datedays.moc"
