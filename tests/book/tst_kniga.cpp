/*
 * Runs the book window and its entry dialog end to end, each test against its own TempDatabase
 * filled by the fixture helpers. A test opens the window with book::KNIGA or the dialog with
 * book::openEntryDialog. It queues a script on ScriptedSeam::current().dialogs, which acts on the
 * dialog once it is shown, while message boxes and answers to questions go through the same seam.
 * Results are read back from the window's state and rows and by SQL on the same connection. init
 * resets the seam before each test and cleanup closes any book window after it, so window lookups
 * never reach into a previous test.
 */
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/windows/kniga.h"
#include "book/windows/knigachange.h"
#include "gridtoolbar/listwindow.h"
#include "shell/datebox.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextCursor>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

namespace {

// Looks the window up by its object name on every call instead of keeping a pointer, so a window
// closed by closeBook is not reused by a later test.
gridtoolbar::ListWindow* bookWindow()
{
    return gridtoolbar::findListWindow(u"frmKniga"_s);
}

// Closing may only schedule the widget's deletion. Flushing the posted DeferredDelete events
// removes the window now, so the next test's bookWindow and book::KNIGA cannot find the window of
// the previous one.
void closeBook()
{
    if (auto* w = bookWindow()) {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Finds a named child of type W in the dialog. A missing control aborts the run with qFatal rather
// than letting a dialog script dereference null.
template <typename W = QLineEdit>
W* box(QDialog& d, const QString& name)
{
    W* w = d.findChild<W*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Uses displayText rather than text, so a masked time box holding nothing reads as "  :  ", as in
// the expected lists of secondShiftWithoutSchedule and dayKindUnread.
QString text(QDialog& d, const QString& name)
{
    return box(d, name)->displayText();
}

// The times, the pause and the ten category values as the dialog shows them.
QStringList proposal(QDialog& d)
{
    // Gives thirteen values: arrival, pause and departure first. The pause is read with text() and
    // the category boxes are trimmed, so padding does not make them differ from the expected
    // lists.
    QStringList values{text(d, u"txtKnigaPocetok"_s), box(d, u"txtKnigaPauza"_s)->text(), text(d, u"txtKnigaKraj"_s)};
    // Hours then minutes for each stem in this order: index 3 is the first stem's hours, index 7
    // the RabotaNaPraznik hours and index 11 the RabotaVoNedela hours.
    for (const char* stem : {"RedovnaRabota", "PrekuvremenaRabota", "RabotaNaPraznik", "NokjnaRabota", "RabotaVoNedela"})
        for (const char* part : {"Casovi", "Minuti"})
            values << text(d, u"txtKniga"_s + QLatin1String(stem) + QLatin1String(part)).trimmed();
    return values;
}

// Builds both box names from the stem. For example, stem NokjnaRabota with 2 and 0 writes "2" into
// txtKnigaNokjnaRabotaCasovi and "0" into txtKnigaNokjnaRabotaMinuti, without moving the focus out
// of any box.
void setCategory(QDialog& d, const char* stem, int hours, int minutes)
{
    box(d, u"txtKniga"_s + QLatin1String(stem) + u"Casovi"_s)->setText(QString::number(hours));
    box(d, u"txtKniga"_s + QLatin1String(stem) + u"Minuti"_s)->setText(QString::number(minutes));
}

// Presses the named button with a real mouse click, so the dialog or window reacts as for a user.
// If the button is missing, QVERIFY2 records the failure and returns from click only; the caller
// goes on.
void click(QWidget& d, const QString& name)
{
    QPushButton* b = d.findChild<QPushButton*>(name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// The dialog counts as still open while it is visible and has not been accepted; a refused Confirm
// leaves both conditions true.
bool stillOpen(QDialog& d)
{
    return d.isVisible() && d.result() != QDialog::Accepted;
}

} // namespace

// Qt Test runs each *_data function before its test, once per data row, and calls init and cleanup
// around every test.
class KnigaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Resets the shared seam, so scripts, answers and messages left by an earlier test are neither
    // consumed nor compared.
    void init() { ScriptedSeam::current().clear(); }
    // Closes the window, otherwise book::KNIGA in the next test would return the window still
    // open, as opensOnceLaidOut shows.
    void cleanup() { closeBook(); }
    void loaderCells();
    void opensOnceLaidOut();
    void proposals_data();
    void proposals();
    void dialogLayout();
    void changesReplaceProposalsOnlyWhenAdding();
    void secondShiftWithoutSchedule();
    void addThroughTheWindow();
    void everyColumnWritten_data();
    void everyColumnWritten();
    void refusedSaveKeepsEverythingTyped();
    void failedSaveKeepsTheDialogOpen();
    void editUnchangedAndMoved();
    void editKeepsUntouchedBoxes_data();
    void editKeepsUntouchedBoxes();
    void zeroRowKeepsNoShift();
    void nobodyGoesToWork();
    void dayKindUnread();
    void dayKindUnreadAfterChange_data();
    void dayKindUnreadAfterChange();
    void emptyBookRefusesEdit();
    void deleteReloads();
    void damagedBookShowsNoRows();
    void longBookReadWhileShown();
    void singleRowChangesAsReload_data();
    void singleRowChangesAsReload();
    void employeeChangeShown_data();
    void employeeChangeShown();
};

// Checks the rows book::KNIGAGETDATA hands its callback. Each row has 21 cells: key, date, name,
// shift, arrival, pause, departure, ten category values, hour and minute totals, remark and
// employee key.
void KnigaTest::loaderCells()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    // The date is stored as yyyyMMdd and comes back as dd.MM.yyyy. The pause is stored empty and
    // stays empty.
    db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, RedovnaRabotaMinuti, "
            "PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, Komentar, VraboteniID) VALUES "
            "(7, '20240305', '08:00', '', '17:15', 1, 7, 45, 1, 30, 'x', 11)"_s);
    // A zero row of the generation: no shift, no times worked.
    db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, Smena, RedovnaRabotaCasovi, VraboteniID) VALUES "
            "(8, '20240306', '00:00', '00:00', '', 0, 12)"_s);
    QList<QStringList> rows;
    QVERIFY(book::KNIGAGETDATA(db.db(), [&](const QStringList& row) { rows.append(row); }));
    // For entry 7, 7:45 regular plus 1:30 overtime gives the totals 9 and 15. Categories not
    // inserted read "0", and the name shows first name before surname.
    QCOMPARE(rows, (QList<QStringList>{
                       {u"7"_s, u"05.03.2024"_s, u"Ана Петровска"_s, u"1"_s, u"08:00"_s, u""_s, u"17:15"_s,
                        u"7"_s, u"45"_s, u"1"_s, u"30"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                        u"9"_s, u"15"_s, u"x"_s, u"11"_s},
                       {u"8"_s, u"06.03.2024"_s, u"Борис Јованов"_s, u""_s, u"00:00"_s, u""_s, u"00:00"_s,
                        u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                        u"0"_s, u"0"_s, u""_s, u"12"_s}}));
}

void KnigaTest::opensOnceLaidOut()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    // With the two fixture entries the window has a fixed layout: the grid starts at y 40 and is
    // 460 high, so it ends at 500, and the buttons sit at y 502 just below it.
    book::KNIGA();
    auto* window = bookWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Книга на работното време"_s);
    QCOMPARE(window->size(), QSize(1380, 600));
    QCOMPARE(window->grid()->objectName(), u"grdKniga"_s);
    QCOMPARE(window->grid()->geometry(), QRect(0, 40, 1370, 460));
    QCOMPARE(window->grid()->model()->columnCount(), 21);
    // Column 0 holds the entry key and column 20 the employee key, as loaderCells shows. Both stay
    // in the model for lookups but are hidden.
    QVERIFY(window->grid()->isColumnHidden(0));
    QVERIFY(window->grid()->isColumnHidden(20));
    QCOMPARE(window->control<QPushButton>(u"btnDodaj"_s)->geometry(), QRect(30, 502, 115, 35));
    QCOMPARE(window->control<QPushButton>(u"btnIzmeni"_s)->geometry(), QRect(180, 502, 105, 35));
    QCOMPARE(window->control<QPushButton>(u"btnIzbrisi"_s)->geometry(), QRect(780, 502, 105, 35));
    QCOMPARE(window->state().rowCount(), 2);
    // Row 0 shows the loader's dd.MM.yyyy date format.
    QCOMPARE(window->row(0).value(book::kColDatum), u"05.03.2024"_s);
    // The menu again: the open window stays as it is.
    window->selectRow(1);
    book::KNIGA();
    QCOMPARE(bookWindow(), window);
    // The selection of row 1 survives the second KNIGA call, so the same window was kept and not
    // rebuilt.
    QCOMPARE(window->selectedRows(), QList<int>{1});
}

// Each row is a date, the label lblKnigaDen should show and the thirteen proposal values in
// proposal()'s order. Full days propose 08:00, "30 мин." and 16:00 with 8 hours in the stem that
// fits the day kind. Saturdays, holiday or not, propose 08:00 to 13:00, no pause and 5 hours.
void KnigaTest::proposals_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("values");
    const QString week = u"08:00"_s, pause = u"30 мин."_s, end = u"16:00"_s;
    QTest::newRow("holiday on a Saturday")
        << QDate(2024, 3, 9) << u"Државен празник!!"_s
        << QStringList{u"08:00"_s, u""_s, u"13:00"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"5"_s, u"0"_s,
                       u"0"_s, u"0"_s, u"0"_s, u"0"_s};
    // A holiday falling on a Sunday moves to the following Monday, which gets the holiday label
    // and its 8 hours at index 7.
    QTest::newRow("Monday after a Sunday holiday")
        << QDate(2024, 3, 4) << u"Државен празник!!"_s
        << QStringList{week, pause, end, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"8"_s, u"0"_s, u"0"_s, u"0"_s,
                       u"0"_s, u"0"_s};
    QTest::newRow("Sunday")
        << QDate(2024, 3, 10) << u"Недела!!"_s
        << QStringList{week, pause, end, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                       u"8"_s, u"0"_s};
    // A holiday label carrying a comma-joined addition still proposes a full holiday day.
    QTest::newRow("community day")
        << QDate(2024, 3, 27) << u"Празник!!,Православна"_s
        << QStringList{week, pause, end, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"8"_s, u"0"_s, u"0"_s, u"0"_s,
                       u"0"_s, u"0"_s};
    QTest::newRow("Saturday")
        << QDate(2024, 3, 16) << u"Сабота!!"_s
        << QStringList{u"08:00"_s, u""_s, u"13:00"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                       u"0"_s, u"0"_s, u"0"_s, u"0"_s};
    QTest::newRow("working day")
        << QDate(2024, 3, 12) << u"Работен ден (понеделник-петок)"_s
        << QStringList{week, pause, end, u"8"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                       u"0"_s, u"0"_s};
}

void KnigaTest::proposals()
{
    QFETCH(QDate, date);
    QFETCH(QString, label);
    QFETCH(QStringList, values);
    TempDatabase db;
    orvtest::addBookPeople(db);
    auto& seam = ScriptedSeam::current();
    QString shownLabel;
    QStringList shown, spans;
    // The script sets the date, records the label, the proposal and both pairs of total boxes,
    // then confirms without touching anything.
    seam.dialogs.enqueue([&](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(date);
        shownLabel = box<QLabel>(d, u"lblKnigaDen"_s)->text();
        shown = proposal(d);
        spans = {text(d, u"txtVkupnoCasoviPocKraj"_s).trimmed(), text(d, u"txtVkupnoMinutiPocKraj"_s).trimmed(),
                 text(d, u"txtVkupnoCasovi"_s).trimmed(), text(d, u"txtVkupnoMinuti"_s).trimmed()};
        click(d, u"cmdConfirm"_s);
    });
    // openEntryDialog returns the key of the stored entry as a string, or nullopt when cancelled.
    // In an empty table that key is 1.
    const std::optional<QString> saved = book::openEntryDialog(nullptr, {});
    QCOMPARE(shownLabel, label);
    QCOMPARE(shown, values);
    // The arrival-to-departure span boxes and the category total boxes must agree, because Confirm
    // refuses a mismatch (refusedSaveKeepsEverythingTyped). This holds for every kind of day.
    QCOMPARE(spans.at(0), spans.at(2));
    QCOMPARE(spans.at(1), spans.at(3));
    // What is proposed is accepted as it stands.
    QCOMPARE(saved, std::optional<QString>(u"1"_s));
    // The shift is stored as 1 because the first radio is checked by default, as dialogLayout
    // verifies.
    QCOMPARE(shell::SQL(db.db(), u"SELECT Datum, Smena FROM Kniga"_s).rows,
             (QList<QStringList>{{date.toString(u"yyyyMMdd"_s), u"1"_s}}));
}

void KnigaTest::dialogLayout()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    auto& seam = ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& d) {
        QCOMPARE(d.objectName(), u"frmKnigaChange"_s);
        QCOMPARE(d.windowTitle(), T.CTITDODAJNOVZAPIS);
        QCOMPARE(d.size(), QSize(700, 680));
        // No close button is shown in the title bar, so the script leaves through Escape.
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        // A sample of controls with their fixed geometry. Hour boxes sit at x 350 and minute boxes
        // at x 420.
        const struct { const char* name; QRect at; } places[] = {
            {"txtKnigaDatum", {350, 30, 120, 20}},          {"cbKnigaVraboteni", {350, 65, 300, 20}},
            {"rgKnigaSmena", {350, 100, 120, 45}},          {"txtKnigaPocetok", {350, 150, 50, 20}},
            {"txtKnigaPauza", {350, 180, 200, 20}},         {"txtKnigaKraj", {350, 210, 50, 20}},
            {"txtVkupnoCasoviPocKraj", {350, 250, 30, 20}}, {"txtVkupnoMinutiPocKraj", {420, 250, 30, 20}},
            {"lblKnigaCas", {350, 288, 60, 20}},            {"txtKnigaRedovnaRabotaCasovi", {350, 310, 30, 20}},
            {"txtKnigaRabotaVoNedelaMinuti", {420, 430, 30, 20}}, {"txtVkupnoMinuti", {420, 470, 30, 20}},
            {"txtKnigaKomentar", {350, 500, 300, 90}},      {"cmdConfirm", {100, 610, 100, 28}},
            {"cmdCancel", {500, 610, 100, 28}},             {"lblKnigaNokjnaRabota", {50, 400, 300, 20}},
        };
        for (const auto& p : places) {
            QWidget* w = d.findChild<QWidget*>(QLatin1String(p.name));
            QVERIFY2(w, p.name);
            QCOMPARE(w->geometry(), p.at);
        }
        // The four total boxes are disabled, so only the dialog fills them.
        for (const char* name : {"txtVkupnoCasoviPocKraj", "txtVkupnoMinutiPocKraj", "txtVkupnoCasovi", "txtVkupnoMinuti"})
            QVERIFY2(!box(d, QLatin1String(name))->isEnabled(), name);
        QCOMPARE(box(d, u"txtKnigaPocetok"_s)->accessibleName(), u"Почеток (hh:mm)"_s);
        QCOMPARE(box<QComboBox>(d, u"cbKnigaVraboteni"_s)->count(), 1);   // only who goes to work
        QCOMPARE(box<QComboBox>(d, u"cbKnigaVraboteni"_s)->currentText(), u"Петровска Ана-0101990455001"_s);
        QVERIFY(box<QRadioButton>(d, u"rgKnigaSmena1"_s)->isChecked());
        // A new entry starts on the date of orvtest::kNow.
        QCOMPARE(box<shell::DateBox>(d, u"txtKnigaDatum"_s)->value(), orvtest::kNow.date());
        // Escape is Cancel.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Escape rejects the dialog: nullopt, nothing stored, and dialogNames records exactly the one
    // dialog the seam saw.
    QCOMPARE(book::openEntryDialog(nullptr, {}), std::nullopt);
    QCOMPARE(seam.dialogNames, QStringList{u"frmKnigaChange"_s});
    QCOMPARE(db.count(u"Kniga"_s), 0);
}

void KnigaTest::changesReplaceProposalsOnlyWhenAdding()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    auto& seam = ScriptedSeam::current();
    QStringList afterChange;
    // While adding, moving the date to a Saturday replaces every box with the Saturday proposal.
    // The typed 09:00 becomes 08:00, the 1 typed overtime hour becomes 0, and the regular hours
    // become 5.
    seam.dialogs.enqueue([&](QDialog& d) {
        auto* datum = box<shell::DateBox>(d, u"txtKnigaDatum"_s);
        datum->setValue(QDate(2024, 3, 12));
        box(d, u"txtKnigaPocetok"_s)->setText(u"09:00"_s);
        setCategory(d, "PrekuvremenaRabota", 1, 0);
        datum->setValue(QDate(2024, 3, 16));
        afterChange = proposal(d);
        click(d, u"cmdCancel"_s);
    });
    QCOMPARE(book::openEntryDialog(nullptr, {}), std::nullopt);
    QCOMPARE(afterChange, (QStringList{u"08:00"_s, u""_s, u"13:00"_s, u"5"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                                       u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));

    // Editing: a change of date shows its day kind and leaves every value alone.
    book::KNIGA();
    QStringList before, after;
    QString label;
    // While editing, a date or shift change must leave entry 2's stored values in every box and
    // only update the day label.
    seam.dialogs.enqueue([&](QDialog& d) {
        QCOMPARE(d.windowTitle(), T.CTITEDITIRAJZAPIS);
        before = proposal(d);
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 10));
        box<QRadioButton>(d, u"rgKnigaSmena1"_s)->setChecked(true);
        after = proposal(d);
        label = box<QLabel>(d, u"lblKnigaDen"_s)->text();
        click(d, u"cmdCancel"_s);
    });
    // findRow maps key 2 to its current grid row, so the selection does not depend on row order.
    bookWindow()->selectRow(bookWindow()->state().findRow(book::kColId, u"2"_s));
    click(*bookWindow(), u"btnIzmeni"_s);
    // Entry 2's stored values: 14:00 to 22:00 with 8 regular hours. They stay unchanged after the
    // date moves to a Sunday and shift 1 is checked.
    QCOMPARE(before, (QStringList{u"14:00"_s, u""_s, u"22:00"_s, u"8"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                                  u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    QCOMPARE(after, before);
    QCOMPARE(label, u"Недела!!"_s);
}

void KnigaTest::secondShiftWithoutSchedule()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    auto& seam = ScriptedSeam::current();
    QStringList shown, spans;
    bool open = false;
    QString focus;
    seam.dialogs.enqueue([&](QDialog& d) {
        // On a working day the second shift has no proposal: empty times, every category 0 and
        // both span boxes 0.
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 12));
        box<QRadioButton>(d, u"rgKnigaSmena2"_s)->setChecked(true);
        shown = proposal(d);
        spans = {text(d, u"txtVkupnoCasoviPocKraj"_s).trimmed(), text(d, u"txtVkupnoMinutiPocKraj"_s).trimmed()};
        // Confirm with an empty arrival is refused with one message and the focus goes to the
        // arrival box. The dialog stays open, so the script cancels it.
        click(d, u"cmdConfirm"_s);
        open = stillOpen(d);
        focus = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        click(d, u"cmdCancel"_s);
    });
    book::openEntryDialog(nullptr, {});
    QCOMPARE(shown, (QStringList{u"  :  "_s, u""_s, u"  :  "_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                                 u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
    QCOMPARE(spans, (QStringList{u"0"_s, u"0"_s}));
    QVERIFY(open);
    QCOMPARE(focus, u"txtKnigaPocetok"_s);
    QCOMPARE(seam.texts(), QStringList{T.CPORNEVALIDENPOCETOK});
    // Takes the checked messages out of the seam.
    seam.takeMessages();
}

void KnigaTest::addThroughTheWindow()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    book::KNIGA();
    auto& seam = ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 7));
        // A night entry across midnight: 22:00 to 06:00 is 8 hours, matching 6 regular hours plus
        // 2 NokjnaRabota hours.
        box(d, u"txtKnigaPocetok"_s)->setText(u"22:00"_s);
        box(d, u"txtKnigaKraj"_s)->setText(u"06:00"_s);
        setCategory(d, "RedovnaRabota", 6, 0);
        setCategory(d, "NokjnaRabota", 2, 0);
        box<QPlainTextEdit>(d, u"txtKnigaKomentar"_s)->setPlainText(u"ноќна"_s);
        click(d, u"cmdConfirm"_s);
    });
    // btnDodaj opens the entry dialog. Once it is accepted the window holds three rows with
    // exactly one selected, the new entry.
    click(*bookWindow(), u"btnDodaj"_s);
    auto* window = bookWindow();
    QCOMPARE(window->state().rowCount(), 3);
    const QList<int> selected = window->selectedRows();
    QCOMPARE(selected.size(), 1);
    const QStringList row = window->row(selected.first());
    QCOMPARE(row.value(book::kColDatum), u"07.03.2024"_s);
    // The total is 6 + 2 = 8 hours.
    QCOMPARE(row.value(book::kColVkCasovi), u"8"_s);
    // Offset 6 from the first category is the NokjnaRabota hours, because offsets 0 to 5 are the
    // hours and minutes of the first three stems.
    QCOMPARE(row.value(book::kColFirstCategory + 6), u"2"_s);
    QCOMPARE(row.value(book::kColKomentar), u"ноќна"_s);
}

void KnigaTest::everyColumnWritten_data()
{
    QTest::addColumn<int>("edited");              // the key of the entry changed; 0 adds one
    QTest::addColumn<QString>("employee");        // the combo's item
    QTest::addColumn<QString>("employeeKey");
    QTest::addColumn<QList<int>>("categories");   // hours and minutes, in category order
    QTest::addColumn<QStringList>("times");       // arrival, pause, departure
    // The ten values apart from each other and from the keys, so that two columns swapped in
    // the statement, or a value bound in another's place, shows in the row read back.
    QTest::newRow("added")
        << 0 << u"Петровска Ана-0101990455001"_s << u"11"_s << QList<int>{1, 41, 2, 42, 3, 43, 4, 44, 5, 45}
        << QStringList{u"06:00"_s, u"пауза"_s, u"00:35"_s};
    // The span from 05:00 to 22:50 is 17:50, against 16 hours plus 110 minutes, which is 17:50.
    QTest::newRow("changed, to another employee")
        << 2 << u"Јованов Борис-0202990450002"_s << u"12"_s << QList<int>{6, 20, 1, 21, 3, 23, 2, 22, 4, 24}
        << QStringList{u"05:00"_s, u"друга"_s, u"22:50"_s};
}

// The dialog's every box ends in its own column, adding and changing.
void KnigaTest::everyColumnWritten()
{
    QFETCH(int, edited);
    QFETCH(QString, employee);
    QFETCH(QString, employeeKey);
    QFETCH(QList<int>, categories);
    QFETCH(QStringList, times);
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    // With edited 0, no key equals 0, so before holds every entry. Afterwards every row except the
    // written one must still equal this snapshot.
    const QString others = u"SELECT * FROM Kniga WHERE ID <> ? ORDER BY ID"_s;
    const QList<QStringList> before = shell::SQL(db.db(), others, {edited}).rows;
    book::KNIGA();
    auto* window = bookWindow();
    auto& seam = ScriptedSeam::current();
    seam.dialogs.enqueue([&](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 14));
        auto* combo = box<QComboBox>(d, u"cbKnigaVraboteni"_s);
        combo->setCurrentIndex(combo->findText(employee));
        box<QRadioButton>(d, u"rgKnigaSmena2"_s)->setChecked(true);
        box(d, u"txtKnigaPocetok"_s)->setText(times.at(0));
        box(d, u"txtKnigaPauza"_s)->setText(times.at(1));
        box(d, u"txtKnigaKraj"_s)->setText(times.at(2));
        const char* const stems[] = {"RedovnaRabota", "PrekuvremenaRabota", "RabotaNaPraznik", "NokjnaRabota",
                                     "RabotaVoNedela"};
        for (int i = 0; i < 5; ++i)
            setCategory(d, stems[i], categories.at(2 * i), categories.at(2 * i + 1));
        box<QPlainTextEdit>(d, u"txtKnigaKomentar"_s)->setPlainText(u"забелешка "_s + employeeKey);
        click(d, u"cmdConfirm"_s);
    });
    // An edit selects the entry by key and presses btnIzmeni; an addition presses btnDodaj.
    if (edited) {
        window->selectRow(window->state().findRow(book::kColId, QString::number(edited)));
        click(*window, u"btnIzmeni"_s);
    } else {
        click(*window, u"btnDodaj"_s);
    }
    // A new entry gets key 3, the next after the fixture's keys 1 and 2.
    const QString key = edited ? QString::number(edited) : u"3"_s;
    // The expected row is the date as yyyyMMdd, the employee key, shift 2 from the second radio,
    // the three times as typed, the ten values in stem order and the remark.
    QStringList expected{u"20240314"_s, employeeKey, u"2"_s, times.at(0), times.at(1), times.at(2)};
    for (int value : categories)
        expected << QString::number(value);
    expected << u"забелешка "_s + employeeKey;
    QCOMPARE(shell::SQL(db.db(), u"SELECT Datum, VraboteniID, Smena, Pocetok, Pauza, Kraj, "
                                 "RedovnaRabotaCasovi, RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, "
                                 "PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, "
                                 "NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, "
                                 "RabotaVoNedelaMinuti, Komentar FROM Kniga WHERE ID = ?"_s, {key.toLongLong()}).rows,
             QList<QStringList>{expected});
    QCOMPARE(shell::SQL(db.db(), others, {key.toLongLong()}).rows, before);
}

void KnigaTest::refusedSaveKeepsEverythingTyped()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    auto& seam = ScriptedSeam::current();
    QStringList typed, afterRefusal;
    QString focus;
    bool open = false;
    seam.dialogs.enqueue([&](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 12));
        // 7 hours 90 minutes is 510 minutes against the 480 of the proposed 08:00 to 16:00 span,
        // so Confirm refuses it.
        setCategory(d, "RedovnaRabota", 7, 90);
        // Confirm compares with what the boxes hold now, though no box lost the focus.
        typed = proposal(d);
        click(d, u"cmdConfirm"_s);
        open = stillOpen(d);
        afterRefusal = proposal(d);
        focus = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        // 7 hours 60 minutes is 480 minutes and passes. It is stored as 7 and 60, with no carry
        // into the hours.
        setCategory(d, "RedovnaRabota", 7, 60);
        click(d, u"cmdConfirm"_s);
    });
    // The second Confirm stores a new entry with key 3.
    QCOMPARE(book::openEntryDialog(nullptr, {}), std::optional<QString>(u"3"_s));
    QVERIFY(open);
    QCOMPARE(afterRefusal, typed);
    // After the refusal the focus is on the first category's hours box.
    QCOMPARE(focus, u"txtKnigaRedovnaRabotaCasovi"_s);
    QCOMPARE(seam.texts(), QStringList{T.CPORNESESLAGAATCASOVITE});
    QCOMPARE(seam.messages.first().title, T.CPORGRESKA);
    seam.takeMessages();
    QCOMPARE(shell::SQL(db.db(), u"SELECT RedovnaRabotaCasovi, RedovnaRabotaMinuti FROM Kniga WHERE ID = 3"_s).rows,
             (QList<QStringList>{{u"7"_s, u"60"_s}}));
}

void KnigaTest::failedSaveKeepsTheDialogOpen()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    // The trigger makes every INSERT into Kniga abort with this error text.
    db.exec(u"CREATE TRIGGER KnigaFull BEFORE INSERT ON Kniga BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"_s);
    book::KNIGA();
    auto& seam = ScriptedSeam::current();
    bool open = false;
    QStringList typed, afterFailure;
    seam.dialogs.enqueue([&](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 12));
        box(d, u"txtKnigaPauza"_s)->setText(u"кратка"_s);
        typed = proposal(d);
        // The failed save shows one Stop message holding the database error and the query, and the
        // dialog stays open with what was typed.
        click(d, u"cmdConfirm"_s);
        open = stillOpen(d);
        afterFailure = proposal(d);
        click(d, u"cmdCancel"_s);
    });
    click(*bookWindow(), u"btnDodaj"_s);
    QVERIFY(open);
    QCOMPARE(afterFailure, typed);
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().kind, platform::MessageKind::Stop);
    QVERIFY(seam.messages.first().text.startsWith(u"database or disk is full Query is : INSERT INTO Kniga"_s));
    seam.takeMessages();
    // Nothing is added, neither in the table nor in the grid.
    QCOMPARE(db.count(u"Kniga"_s), 2);
    QCOMPARE(bookWindow()->state().rowCount(), 2);
}

void KnigaTest::editUnchangedAndMoved()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    book::KNIGA();
    auto* window = bookWindow();
    auto& seam = ScriptedSeam::current();
    // Snapshot of every column of every entry before the edits.
    const QList<QStringList> before = shell::SQL(db.db(), u"SELECT * FROM Kniga ORDER BY ID"_s).rows;
    QStringList employees;
    seam.dialogs.enqueue([&](QDialog& d) {
        auto* combo = box<QComboBox>(d, u"cbKnigaVraboteni"_s);
        for (int i = 0; i < combo->count(); ++i)
            employees << combo->itemText(i);
        QCOMPARE(combo->currentText(), u"Петровска Ана-0101990455001"_s);
        // Confirming entry 1 unchanged must rewrite no column and keep key 1 selected.
        click(d, u"cmdConfirm"_s);
    });
    window->selectRow(window->state().findRow(book::kColId, u"1"_s));
    click(*window, u"btnIzmeni"_s);
    // Everybody is offered for an edit, who goes to work or not.
    QCOMPARE(employees, (QStringList{u"Јованов Борис-0202990450002"_s, u"Петровска Ана-0101990455001"_s}));
    QCOMPARE(shell::SQL(db.db(), u"SELECT * FROM Kniga ORDER BY ID"_s).rows, before);
    QCOMPARE(window->row(window->selectedRows().value(0)).value(book::kColId), u"1"_s);

    // Moved onto the day of entry 2, in the other shift.
    bool open = false;
    QString focus;
    seam.dialogs.enqueue([&](QDialog& d) {
        // Entry 2, which belongs to the same employee, is on this day. The book refuses a second
        // entry of that employee on that day whatever the shift, puts the focus on the date and
        // changes no row.
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 6));
        click(d, u"cmdConfirm"_s);
        open = stillOpen(d);
        focus = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        click(d, u"cmdCancel"_s);
    });
    click(*window, u"btnIzmeni"_s);
    QVERIFY(open);
    QCOMPARE(focus, u"txtKnigaDatum"_s);
    QCOMPARE(seam.texts(), QStringList{T.CPORRABOTNIKNADENVEKJEPOSTOI});
    seam.takeMessages();
    QCOMPARE(shell::SQL(db.db(), u"SELECT * FROM Kniga ORDER BY ID"_s).rows, before);
}

void KnigaTest::editKeepsUntouchedBoxes_data()
{
    QTest::addColumn<QString>("pocetok");
    QTest::addColumn<QString>("kraj");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("komentar");
    QTest::addColumn<QString>("typed");      // typed at the end of the remark; empty: untouched
    // Stored values that an untouched Confirm must not rewrite: "7:5" stays unpadded, and 7:05 to
    // 15:05 is still the 8 hours stored.
    QTest::newRow("times without their leading zeros") << u"7:5"_s << u"15:5"_s << 8 << 0 << u""_s << u""_s;
    // 0 hours 240 minutes against 08:00 to 12:00 passes the check and must stay 240 rather than
    // become 4 hours.
    QTest::newRow("240 minutes") << u"08:00"_s << u"12:00"_s << 0 << 240 << u""_s << u""_s;
    // A remark with CR LF between its lines must come back byte for byte.
    QTest::newRow("a remark of two lines") << u"08:00"_s << u"16:00"_s << 8 << 0 << u"ред\r\nдва"_s << u""_s;
    // 7:5 to 11:5 is 4 hours, matching 240 minutes. Only the remark is typed into, and " 2x" is
    // appended.
    QTest::newRow("only the remark typed into")
        << u"7:5"_s << u"11:5"_s << 0 << 240 << u"ред"_s << u" 2x"_s;
}

// Confirm on an entry writes back what the book held for every box the user did not touch.
void KnigaTest::editKeepsUntouchedBoxes()
{
    QFETCH(QString, pocetok);
    QFETCH(QString, kraj);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(QString, komentar);
    QFETCH(QString, typed);
    TempDatabase db;
    orvtest::addBookPeople(db);
    // One entry with key 9 holds the raw values of the data row, for the employee orvtest::kAna.
    db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, "
            "RedovnaRabotaMinuti, Komentar, VraboteniID) VALUES (9, '20240312', ?, '30 мин.', ?, 1, ?, ?, ?, ?)"_s,
            {pocetok, kraj, hours, minutes, komentar, orvtest::kAna});
    book::KNIGA();
    auto* window = bookWindow();
    auto& seam = ScriptedSeam::current();
    bool closed = false;
    seam.dialogs.enqueue([&](QDialog& d) {
        // Moves to the end and types key by key as a user would, so only the remark box is
        // changed.
        if (!typed.isEmpty()) {
            auto* remark = box<QPlainTextEdit>(d, u"txtKnigaKomentar"_s);
            remark->moveCursor(QTextCursor::End);
            QTest::keyClicks(remark, typed);
        }
        click(d, u"cmdConfirm"_s);
        // If Confirm is refused, the script cancels so the test can report the refusal messages,
        // joined by "|".
        closed = !stillOpen(d);
        if (!closed)
            click(d, u"cmdCancel"_s);
    });
    window->selectRow(window->state().findRow(book::kColId, u"9"_s));
    click(*window, u"btnIzmeni"_s);
    QVERIFY2(closed, qPrintable(seam.texts().join(u'|')));
    // Every stored value must come back unchanged, with the remark followed by whatever was typed.
    QCOMPARE(shell::SQL(db.db(), u"SELECT Pocetok, Pauza, Kraj, RedovnaRabotaCasovi, RedovnaRabotaMinuti, "
                                 "Komentar FROM Kniga WHERE ID = 9"_s).rows,
             (QList<QStringList>{{pocetok, u"30 мин."_s, kraj, QString::number(hours), QString::number(minutes),
                                  komentar + typed}}));
}

void KnigaTest::zeroRowKeepsNoShift()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    // A zero row: empty shift, 00:00 times, every category 0 and an empty remark.
    db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, RedovnaRabotaMinuti, "
            "PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, "
            "NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, Komentar, VraboteniID) "
            "VALUES (5, '20240312', '00:00', '', '00:00', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 11)"_s);
    book::KNIGA();
    auto* window = bookWindow();
    auto& seam = ScriptedSeam::current();
    bool neither = false;
    seam.dialogs.enqueue([&](QDialog& d) {
        // An empty Smena leaves both shift radios unchecked.
        neither = !box<QRadioButton>(d, u"rgKnigaSmena1"_s)->isChecked()
                  && !box<QRadioButton>(d, u"rgKnigaSmena2"_s)->isChecked();
        click(d, u"cmdConfirm"_s);
    });
    window->selectRow(0);
    Q_EMIT window->grid()->doubleClicked(window->grid()->model()->index(0, 1));   // a double click edits
    QCOMPARE(seam.dialogNames, QStringList{u"frmKnigaChange"_s});
    QVERIFY(neither);
    // Confirm writes Smena as the integer 0, not as empty text, which typeof shows.
    QCOMPARE(shell::SQL(db.db(), u"SELECT Smena, typeof(Smena) FROM Kniga"_s).rows,
             (QList<QStringList>{{u"0"_s, u"integer"_s}}));
}

void KnigaTest::nobodyGoesToWork()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    // No employee is marked OdiNaRabota, so adding is refused before any dialog opens.
    db.exec(u"UPDATE Vraboteni SET OdiNaRabota = 0"_s);
    book::KNIGA();
    auto* window = bookWindow();
    auto& seam = ScriptedSeam::current();
    click(*window, u"btnDodaj"_s);
    QCOMPARE(seam.texts(), QStringList{T.CPORPRAZNAVRABOTENI});
    QCOMPARE(seam.messages.first().title, T.CPORGRESKA);
    QVERIFY(seam.dialogNames.isEmpty());
    seam.takeMessages();
    // Editing still offers everyone.
    int offered = 0;
    seam.dialogs.enqueue([&](QDialog& d) {
        offered = box<QComboBox>(d, u"cbKnigaVraboteni"_s)->count();
        click(d, u"cmdCancel"_s);
    });
    window->selectRow(0);
    click(*window, u"btnIzmeni"_s);
    // Both fixture employees are offered for the edit.
    QCOMPARE(offered, 2);
}

void KnigaTest::dayKindUnread()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    // Renaming DrzavniPraznici makes reading the day kind fail as soon as the dialog opens.
    db.exec(u"ALTER TABLE DrzavniPraznici RENAME TO Elsewhere"_s);
    auto& seam = ScriptedSeam::current();
    QString label;
    QStringList shown;
    seam.dialogs.enqueue([&](QDialog& d) {
        label = box<QLabel>(d, u"lblKnigaDen"_s)->text();
        shown = proposal(d);
        click(d, u"cmdCancel"_s);
    });
    book::openEntryDialog(nullptr, {});
    // The label shows the unread-day text instead of a day kind.
    QCOMPARE(label, T.CVALUELBLDENNEPROCITAN);
    // Nothing is proposed: no holiday is filled in as a working day.
    QCOMPARE(shown, (QStringList{u"  :  "_s, u""_s, u"  :  "_s} + QStringList(10, QString())));
    // The one failure at the opening of the dialog, once.
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().kind, platform::MessageKind::Stop);
    seam.takeMessages();
}

void KnigaTest::dayKindUnreadAfterChange_data()
{
    // Each row names what changes after the day-kind table is gone: the date or the shift.
    QTest::addColumn<QString>("change");
    QTest::newRow("date") << u"date"_s;
    QTest::newRow("shift") << u"shift"_s;
}

// A day kind that cannot be read after a change keeps nothing of the proposal made before it:
// the boxes are empty and Confirm stores nothing.
void KnigaTest::dayKindUnreadAfterChange()
{
    QFETCH(QString, change);
    TempDatabase db;
    orvtest::addBookPeople(db);
    auto& seam = ScriptedSeam::current();
    QStringList before, after;
    QString label;
    seam.dialogs.enqueue([&](QDialog& d) {
        // A working day first, which proposes 8 regular hours, checked through before.value(3).
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 12));
        before = proposal(d);
        // The table is renamed through the same connection while the dialog is open, so the next
        // day-kind read fails.
        db.exec(u"ALTER TABLE DrzavniPraznici RENAME TO Elsewhere"_s);
        if (change == u"date"_s)
            box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(QDate(2024, 3, 9));
        else
            box<QRadioButton>(d, u"rgKnigaSmena2"_s)->setChecked(true);
        label = box<QLabel>(d, u"lblKnigaDen"_s)->text();
        after = proposal(d);
        click(d, u"cmdConfirm"_s);
        // Confirm with the emptied arrival is refused and the dialog stays open.
        QVERIFY(stillOpen(d));
        click(d, u"cmdCancel"_s);
    });
    QCOMPARE(book::openEntryDialog(nullptr, {}), std::nullopt);
    QCOMPARE(before.value(3), u"8"_s);
    QCOMPARE(label, T.CVALUELBLDENNEPROCITAN);
    QCOMPARE(after, (QStringList{u"  :  "_s, u""_s, u"  :  "_s} + QStringList(10, QString())));
    QCOMPARE(db.count(u"Kniga"_s), 0);
    // The failed query, then the refused arrival.
    const QStringList texts = seam.takeTexts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts.first().contains(u"DrzavniPraznici"_s), qPrintable(texts.first()));
}

void KnigaTest::emptyBookRefusesEdit()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    book::KNIGA();
    auto& seam = ScriptedSeam::current();
    QCOMPARE(bookWindow()->state().rowCount(), 0);
    // Edit with no rows shows one message and opens no dialog.
    click(*bookWindow(), u"btnIzmeni"_s);
    QCOMPARE(seam.texts(), QStringList{T.CPORNEPOSTOINITUEDENRED});
    QVERIFY(seam.dialogNames.isEmpty());
    seam.takeMessages();
}

void KnigaTest::deleteReloads()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    // A second entry on 05.03.2024, of another employee: the date alone names neither.
    db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, VraboteniID) "
            "VALUES (3, '20240305', '07:00', '', '15:00', 1, 8, 12)"_s);
    book::KNIGA();
    auto* window = bookWindow();
    auto& seam = ScriptedSeam::current();
    // Entry 3 shares its date with entry 1, so only the key identifies the row to delete.
    window->selectRow(window->state().findRow(book::kColId, u"3"_s));
    // The queued answer true accepts the question that the delete asks.
    seam.answers.enqueue(true);
    click(*window, u"btnIzbrisi"_s);
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().kind, platform::MessageKind::Question);
    // The question ends with the selected entry's date and employee, first name then surname, and
    // " ?".
    QCOMPARE(seam.messages.first().text, T.CPORDALIBRISEZAPIS + u"05.03.2024 Борис Јованов ?"_s);
    seam.takeMessages();
    QCOMPARE(db.count(u"Kniga"_s), 2);
    // Only key 3 is gone; the other entry of that date stays.
    QCOMPARE(shell::SQL(db.db(), u"SELECT group_concat(ID) FROM Kniga ORDER BY ID"_s).rows.value(0).value(0),
             u"1,2"_s);
    // The grid shows the two remaining rows in key order.
    QCOMPARE(window->state().rowCount(), 2);
    QCOMPARE(window->row(0).value(book::kColId), u"1"_s);
    QCOMPARE(window->row(1).value(book::kColId), u"2"_s);
}

void KnigaTest::singleRowChangesAsReload_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("key");
    // The new entry gets key 20, higher than every other key.
    const QString insertAfter = u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, RedovnaRabotaCasovi, VraboteniID) "
                                "VALUES (20, '20240301', '07:00', '15:00', 8, 12)"_s;
    // Key 5 falls between keys already present.
    const QString insertBetween = u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, RedovnaRabotaCasovi, VraboteniID) "
                                  "VALUES (5, '20240311', '07:00', '15:00', '7', 11)"_s;
    // The update moves entry 8 to another day and sets 75 minutes, which changes where it sorts.
    // The remove statement deletes entry 8.
    const QString update = u"UPDATE Kniga SET Datum = '20240302', RedovnaRabotaMinuti = 75 WHERE ID = 8"_s;
    const QString remove = u"DELETE FROM Kniga WHERE ID = 8"_s;
    // Clicking the employee column twice sorts it descending. The last sort clicks the date, then
    // the total hours.
    const QList<std::pair<const char*, QList<int>>> sorts{
        {"unsorted", {}}, {"by date", {book::kColDatum}}, {"by employee, descending", {book::kColVraboten, book::kColVraboten}},
        {"by total hours, after the date", {book::kColDatum, book::kColVkCasovi}}};
    // Each of the four sorts is combined with each of the four statements, sixteen rows in all.
    for (const auto& [name, clicks] : sorts) {
        QTest::addRow("%s: a new entry last", name) << clicks << insertAfter << u"20"_s;
        QTest::addRow("%s: a new entry between keys", name) << clicks << insertBetween << u"5"_s;
        QTest::addRow("%s: a changed entry", name) << clicks << update << u"8"_s;
        QTest::addRow("%s: a deleted entry", name) << clicks << remove << u"8"_s;
    }
}

// The book reads the entry of a saved or deleted key alone; the grid it leaves is the grid a
// reload of the whole book then gives, under each sort.
void KnigaTest::singleRowChangesAsReload()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, statement);
    QFETCH(QString, key);
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    // Key k gets day 28 − 2k, so key 3 is on day 22 and key 12 on day 04, and dates fall as keys
    // rise. Hours are k % 9, so key 10 has 1. The employee is 11 + k % 2, so key 3 gets 12 and the
    // even keys get 11.
    for (const int id : {3, 4, 6, 8, 10, 12})   // dates out of the keys' order
        db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, RedovnaRabotaCasovi, VraboteniID) "
                "VALUES (?, ?, '08:00', '16:00', ?, ?)"_s,
                {id, u"202403%1"_s.arg(28 - 2 * id, 2, 10, QLatin1Char('0')), id % 9, 11 + id % 2});
    book::KNIGA();
    auto* window = bookWindow();
    // The check only makes sense if the window changes single rows.
    QVERIFY(window->changesSingleRows());
    for (const int column : clicks)
        gridtoolbar::MA_SORTCOLUMN(window->grid(), column);
    // The change goes straight to the database, and reloadKeys reads only that key.
    db.exec(statement);
    window->reloadKeys({key});
    // Each row is captured with its load position, so the comparison covers the order the rows
    // were loaded in, not only their cells.
    const auto rows = [&] {
        QList<QStringList> all;
        for (int r = 0; r < window->state().rowCount(); ++r)
            all.append(window->row(r) << QString::number(window->state().loadPosition(r)));
        return all;
    };
    const QList<QStringList> changed = rows();
    // A full reload must then give the same rows, in the same order, with the same positions.
    window->reload();
    QCOMPARE(changed, rows());
}

void KnigaTest::employeeChangeShown_data()
{
    QTest::addColumn<bool>("bySave");   // the next action: another entry saved, or the window activated
    QTest::newRow("another entry saved") << true;
    QTest::newRow("the window activated") << false;
}

// An employee renamed while the book is open (in the employees' window, through the one
// connection) shows under the new name in every row of his by the book's next action, not only
// in the row that was saved.
void KnigaTest::employeeChangeShown()
{
    QFETCH(bool, bySave);
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    book::KNIGA();
    auto* window = bookWindow();
    // Waits until the window has finished reading before reading names.
    QTRY_VERIFY(!window->reading());
    const auto nameOf = [window](const QString& key) {
        return window->row(window->state().findRow(book::kColId, key)).value(book::kColVraboten);
    };
    QCOMPARE(nameOf(u"1"_s), u"Ана Петровска"_s);
    // Renames employee 11 behind the window. Entries 1 and 2 both belong to that employee.
    db.exec(u"UPDATE Vraboteni SET Ime = 'Анче' WHERE ID = 11"_s);
    if (bySave) {
        // Editing entry 2 and confirming it unchanged is the save.
        ScriptedSeam::current().dialogs.enqueue([](QDialog& d) { click(d, u"cmdConfirm"_s); });
        window->selectRow(window->state().findRow(book::kColId, u"2"_s));
        click(*window, u"btnIzmeni"_s);
    } else {
        // Sending WindowActivate directly is the other trigger for the book to show the change.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
    }
    QTRY_VERIFY(!window->reading());
    // Entry 1 was not saved, yet it shows the new name too.
    QCOMPARE(nameOf(u"1"_s), u"Анче Петровска"_s);
    QCOMPARE(nameOf(u"2"_s), u"Анче Петровска"_s);
}

ORV_TEST(KnigaTest)
#include "tst_kniga.moc"

// A read that stops partway shows no row rather than the rows read before it, as if they were
// the whole book.
// A long book opens with its first rows shown and the rest still to come; once read, the grid
// holds what the loader reads at once, row for row.
void KnigaTest::longBookReadWhileShown()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    // 700 more entries for kAna make the read long enough that the test expects the window to open
    // before the read finishes.
    orvtest::addLongBook(db, orvtest::kAna, 700);
    QList<QStringList> loaded;
    // The loader reads the reference rows in one call.
    QVERIFY(book::KNIGAGETDATA(db.db(), [&](const QStringList& row) { loaded.append(row); }));
    book::KNIGA();
    auto* window = bookWindow();
    QVERIFY(window);
    // Right after KNIGA the window is still reading and shows some of the rows: more than none,
    // fewer than the loader gave.
    QVERIFY(window->reading());
    QVERIFY(window->state().rowCount() > 0 && window->state().rowCount() < loaded.size());
    QTRY_VERIFY(!window->reading());
    // Once reading ends, the count matches and every row equals the loader's row at the same
    // index.
    QCOMPARE(window->state().rowCount(), loaded.size());
    for (int r = 0; r < window->state().rowCount(); ++r)
        QCOMPARE(window->row(r), loaded.at(r));
}

void KnigaTest::damagedBookShowsNoRows()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    // The 600 rows are first read completely, so the later failure comes from the damage alone.
    orvtest::addLongBook(db, orvtest::kAna, 600);
    book::KNIGA();
    auto* window = bookWindow();
    QVERIFY(window);
    QTRY_VERIFY(!window->reading());
    QCOMPARE(window->state().rowCount(), 600);
    db.damageTable(u"Kniga"_s);
    // The damaged page lies in the middle: the first screen shows, the read fails on the way.
    window->reload();
    QVERIFY(window->reading());
    // The first rows are already shown while the read is still going on.
    QVERIFY(window->state().rowCount() > 0);
    QTRY_VERIFY(!window->reading());
    const QStringList texts = ScriptedSeam::current().takeTexts();
    QCOMPARE(texts.size(), 1);
    // Exactly one message, carrying the database's malformed-image error.
    QVERIFY2(texts.first().startsWith(u"database disk image is malformed"_s), qPrintable(texts.first()));
    // The failed read leaves no rows, neither in the window state nor in the grid's model.
    QCOMPARE(window->state().rowCount(), 0);
    QCOMPARE(window->grid()->model()->rowCount(), 0);
}
