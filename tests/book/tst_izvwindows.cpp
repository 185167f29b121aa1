// The report by days and the recapitulation over a database: what they load, the employee
// choice, the refusals of a print, and that a print follows the grid's order.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/windows/izvpodenovi.h"
#include "book/windows/izvrekap.h"
#include "book/printbook.h"
#include "gridtoolbar/listgrid.h"
#include "shell/datebox.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <optional>

using gridtoolbar::ListWindow;
using shell::T;

namespace {

// Checks the report by days and the recapitulation on a temporary database: the rows each loads
// for a period, the employee combo, the messages that refuse a print, the layout, and the prints
// made from the grid. Each test adds employees and entries directly with SQL, opens a window
// through book::IZVPODENOVI or book::IZVREKAP, and sets the period pickers, which fills the grid.
// Prints are caught through the scripted seam's onPreview and read back as text operations placed
// at a row's top. cleanup closes and deletes both windows, because opening again returns the open
// window unchanged.
void closeReports()
{
    for (const char* name : {"frmIzvPoDenovi", "frmIzvRekap"})
        if (ListWindow* w = gridtoolbar::findListWindow(QLatin1String(name)))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The employees' keys from 101 on, in the order they are added, apart from the entries' keys,
// so that a join on the wrong key finds nobody.
int addEmployee(const orvtest::TempDatabase& db, const QString& ime, const QString& prezime,
                const QString& maticen)
{
    // IDs start at 101, and each new ID is 101 plus the rows already there. For example, the third
    // employee added gets ID 103, so it never matches the small keys of entries.
    const int id = 101 + db.count(QStringLiteral("Vraboteni"));
    db.exec(QStringLiteral("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) "
                           "VALUES (?, ?, ?, ?, 1)"),
            {id, ime, prezime, maticen});
    return id;
}

// An entry; categories in order regular, overtime, holiday, night, Sunday (hours, minutes).
void addEntry(const orvtest::TempDatabase& db, int employee, const QString& datum,
              const QList<int>& categories, const QString& komentar = QString())
{
    // The values are bound in this order: date, employee, remark, then ten category numbers.
    // value(i) fills any missing category with 0, so {8, 0} is 8:00 regular and nothing else.
    QVariantList values{datum, employee, komentar};
    for (int i = 0; i < 10; ++i)
        values << qlonglong(categories.value(i));
    // Start, break, end and shift are fixed for every entry. Only the categories' hours and
    // minutes vary.
    db.exec(QStringLiteral(
                "INSERT INTO Kniga (Datum, VraboteniID, Komentar, Pocetok, Pauza, Kraj, Smena, "
                "RedovnaRabotaCasovi, RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, "
                "PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, "
                "NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, "
                "RabotaVoNedelaMinuti) VALUES (?, ?, ?, '08:00', '30', '16:00', 1, ?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?)"),
            values);
}

void setPeriod(ListWindow* window, const QString& stem, QDate from, QDate to)
{
    // The pickers are found by the window's stem plus Datum1 (from) and Datum2 (to). Setting a
    // date is what reloads the grid.
    window->control<shell::DateBox>(stem + QStringLiteral("Datum1"))->setValue(from);
    window->control<shell::DateBox>(stem + QStringLiteral("Datum2"))->setValue(to);
}

ListWindow* openReport()
{
    // The command opens the window, or leaves the one already open, and the window is then looked
    // up by its object name.
    book::IZVPODENOVI();
    return gridtoolbar::findListWindow(QStringLiteral("frmIzvPoDenovi"));
}

ListWindow* openRekap()
{
    book::IZVREKAP();
    return gridtoolbar::findListWindow(QStringLiteral("frmIzvRekap"));
}

QString count(ListWindow* window)
{
    return window->control<QLineEdit>(QStringLiteral("txtVkupnoVir"))->text();
}

// The texts of the first printed row, left to right.
QStringList firstPrintedRow(const platform::PrintDocument& document, const book::PrintLayout& layout)
{
    QList<const platform::PrintOp*> ops;
    // Takes only text operations whose y lies within 0.01 of the layout's first row top, then
    // sorts them by x to get the row's left-to-right order.
    for (const platform::PrintOp& op : document.pages().first().ops)
        if (op.kind == platform::PrintOp::Kind::Text
            && qAbs(op.at.y() - book::firstRowTop(layout)) < 0.01)
            ops.append(&op);
    std::sort(ops.begin(), ops.end(), [](auto* a, auto* b) { return a->at.x() < b->at.x(); });
    QStringList texts;
    for (const platform::PrintOp* op : ops)
        texts << op->text;
    return texts;
}

// The texts of a printed page in the order they were placed, with their rows' tops.
struct PlacedText {
    double top;
    QString text;
};
QList<PlacedText> pageTexts(const platform::PrintDocument& document, int page)
{
    QList<PlacedText> texts;
    for (const platform::PrintOp& op : document.page(page).ops)
        if (op.kind == platform::PrintOp::Kind::Text)
            texts.append({op.at.y(), op.text});
    return texts;
}

// The texts of the printed row at top, left to right.
QStringList rowAt(const platform::PrintDocument& document, int page, double top)
{
    QList<const platform::PrintOp*> ops;
    const platform::PrintPage made = document.page(page);
    for (const platform::PrintOp& op : made.ops)
        if (op.kind == platform::PrintOp::Kind::Text && qAbs(op.at.y() - top) < 0.01)
            ops.append(&op);
    std::sort(ops.begin(), ops.end(), [](auto* a, auto* b) { return a->at.x() < b->at.x(); });
    QStringList texts;
    for (const platform::PrintOp* op : ops)
        texts << op->text;
    return texts;
}

QString compact(QDate date)
{
    // The same eight-digit form as the Datum column, so entries can be added for computed days.
    return date.toString(QStringLiteral("yyyyMMdd"));
}

// The period used by most tests is January 2026.
const QDate kJan1(2026, 1, 1);
const QDate kJan31(2026, 1, 31);

} // namespace

class IzvWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { orvtest::ScriptedSeam::current().clear(); }
    // Deleting the windows here makes the next test open new ones instead of finding this test's
    // windows still open.
    void cleanup() { closeReports(); }
    void reportRows();
    void employeeChoice();
    void openAgainChangesNothing();
    void refusals_data();
    void refusals();
    void printFollowsTheGrid();
    void emptyPeriodPrintsOnePage();
    void layoutRule();
    void rekapSums();
    void rekapPrint();
    void periodEdges_data();
    void periodEdges();
    void printHeadedByTheChoice_data();
    void printHeadedByTheChoice();
    void damagedBookReportsNoRows();
};

void IzvWindowsTest::reportRows()
{
    orvtest::TempDatabase db;
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Петровска"), QStringLiteral("0101990450001"));
    // The categories are 4:45 regular and 0:30 night work, with the remark stored on the entry.
    addEntry(db, ana, QStringLiteral("20260105"), {4, 45, 0, 0, 0, 0, 0, 30, 0, 0},
             QStringLiteral("тајна забелешка"));
    addEntry(db, ana, QStringLiteral("20260102"), {8, 0});
    addEntry(db, ana, QStringLiteral("20251231"), {8, 0});   // before the period
    ListWindow* window = openReport();
    QVERIFY(window);
    setPeriod(window, QStringLiteral("txtIzvPoDenovi"), kJan1, kJan31);
    const gridtoolbar::ListState& state = window->state();
    // Only the two January entries appear, ordered by date: the 02.01 entry comes first though it
    // was added second.
    QCOMPARE(state.rowCount(), 2);
    QCOMPARE(count(window), QStringLiteral("2"));
    QCOMPARE(state.cell(0, book::kColDatum), QStringLiteral("02.01.2026"));
    QCOMPARE(state.cell(1, book::kColDatum), QStringLiteral("05.01.2026"));
    QCOMPARE(state.cell(1, book::kColVraboten), QStringLiteral("Ана Петровска"));
    // 4:45 regular and 0:30 night work are 5:15 of effective hours.
    QCOMPARE(state.cell(1, book::kColVkCasovi), QStringLiteral("5"));
    // 45 + 30 minutes make 75, carried as 1 hour and 15 minutes on top of the 4 hours.
    QCOMPARE(state.cell(1, book::kColVkMinuti), QStringLiteral("15"));
    QCOMPARE(state.cell(1, book::kColPrekuvremenaCasovi), QStringLiteral("0"));
    // The stored remark is never shown.
    QCOMPARE(state.cell(1, book::kColKomentar), QString(20, QLatin1Char('_')));
    // The grid has 21 columns.
    QCOMPARE(state.columnCount(), 21);
}

void IzvWindowsTest::employeeChoice()
{
    orvtest::TempDatabase db;
    // Spaces around the first name and the personal number test what the combo and the grid trim.
    const int zoran = addEmployee(db, QStringLiteral(" Зоран "), QStringLiteral("Арсов"), QStringLiteral(" 0202985450002 "));
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Петровска"), QStringLiteral("0101990450001"));
    addEmployee(db, QStringLiteral("Борис"), QStringLiteral("Велков"), QStringLiteral("0303980450003"));
    // Entries of one date come by their key.
    addEntry(db, ana, QStringLiteral("20260110"), {8, 0});
    addEntry(db, zoran, QStringLiteral("20260110"), {7, 0});
    addEntry(db, zoran, QStringLiteral("20260111"), {6, 0});
    ListWindow* window = openReport();
    setPeriod(window, QStringLiteral("txtIzvPoDenovi"), kJan1, kJan31);
    auto* combo = window->control<QComboBox>(QStringLiteral("cbIzvPoDenoviVraboteniOpis"));
    // The combo holds an empty first item plus all three employees, Борис among them though he has
    // no entries. It is ordered by surname.
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(0), QString());
    // Two spaces appear between surname and name because the name's leading space is kept, while
    // the personal number is shown trimmed.
    QCOMPARE(combo->itemText(1), QStringLiteral("Арсов  Зоран-0202985450002"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Велков Борис-0303980450003"));
    QCOMPARE(combo->itemText(3), QStringLiteral("Петровска Ана-0101990450001"));
    QCOMPARE(window->state().rowCount(), 3);
    // Both 10.01 entries come ahead of the 11.01 one, ordered by key: Ана's key 1 before Зоран's
    // key 2.
    QCOMPARE(window->state().cell(0, 0).toInt(), 1);
    QCOMPARE(window->state().cell(1, 0).toInt(), 2);
    combo->setCurrentIndex(1);
    QCOMPARE(window->state().rowCount(), 2);
    // The name is shown as stored, " Зоран " followed by a space and "Арсов".
    QCOMPARE(window->state().cell(0, book::kColVraboten), QStringLiteral(" Зоран  Арсов"));
    combo->setCurrentIndex(0);
    // Choosing the empty item again shows every employee's rows.
    QCOMPARE(window->state().rowCount(), 3);
}

void IzvWindowsTest::openAgainChangesNothing()
{
    orvtest::TempDatabase db;
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Петровска"), QStringLiteral("0101990450001"));
    addEntry(db, ana, QStringLiteral("20260105"), {8, 0});
    ListWindow* window = openReport();
    setPeriod(window, QStringLiteral("txtIzvPoDenovi"), kJan1, kJan31);
    window->control<QComboBox>(QStringLiteral("cbIzvPoDenoviVraboteniOpis"))->setCurrentIndex(1);
    // The new entry and the new employee come after the window has loaded.
    addEntry(db, ana, QStringLiteral("20260106"), {8, 0});
    addEmployee(db, QStringLiteral("Нов"), QStringLiteral("Вработен"), QStringLiteral("0404970450004"));
    // Opening again returns the same window without reloading it. It keeps one row, two combo
    // items, the choice and the period.
    QCOMPARE(openReport(), window);
    QCOMPARE(window->state().rowCount(), 1);
    auto* combo = window->control<QComboBox>(QStringLiteral("cbIzvPoDenoviVraboteniOpis"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(window->control<shell::DateBox>(QStringLiteral("txtIzvPoDenoviDatum1"))->value(), kJan1);

    // The recapitulation behaves the same: its one-day period and its empty grid survive a second
    // open.
    ListWindow* rekap = openRekap();
    setPeriod(rekap, QStringLiteral("txtIzvRekap"), kJan1, kJan1);
    QCOMPARE(rekap->state().rowCount(), 0);
    QCOMPARE(openRekap(), rekap);
    QCOMPARE(rekap->control<shell::DateBox>(QStringLiteral("txtIzvRekapDatum2"))->value(), kJan1);
    QCOMPARE(rekap->state().rowCount(), 0);
}

void IzvWindowsTest::refusals_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("printer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Message kinds are compared as ints so that they fit a QTest column.
    const int plain = int(platform::MessageKind::Plain), stop = int(platform::MessageKind::Stop);
    // With no printer scripted, a printer dialog would add its error box: one message only
    // shows that the refusal came before it.
    QTest::newRow("BR, no item chosen") << "btnPecatiKnigaBR" << -1 << false << plain << QString() << T.CPORNEEIZBRANVRABOTEN;
    // Index 0 is the empty item, which is refused like no choice at all.
    QTest::newRow("BR, empty item") << "btnPecatiKnigaBR" << 0 << false << plain << QString() << T.CPORNEEIZBRANVRABOTEN;
    // Index 1 is the employee with an empty name. The choice passes, so the refusal comes from the
    // missing printer.
    QTest::newRow("BR, no printer") << "btnPecatiKnigaBR" << 1 << false << stop << T.CPORGRESKA << T.CPORNEMAPECATAR;
    // The print of several employees needs no chosen employee, only a printer.
    QTest::newRow("SR, no printer") << "btnPecatiKnigaSR" << 0 << false << stop << T.CPORGRESKA << T.CPORNEMAPECATAR;
    QTest::newRow("recapitulation, no printer") << "btnPecatiRekap" << 0 << false << stop << T.CPORGRESKA << T.CPORNEMAPECATAR;
}

void IzvWindowsTest::refusals()
{
    QFETCH(QString, button);
    QFETCH(int, choice);
    QFETCH(bool, printer);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    orvtest::TempDatabase db;
    // An employee whose name is empty is still chosen: the check goes by the key.
    const int blank = addEmployee(db, QString(), QString(), QStringLiteral("0101990450001"));
    addEntry(db, blank, QStringLiteral("20260105"), {8, 0});
    ListWindow* window = button == "btnPecatiRekap" ? openRekap() : openReport();
    // The recapitulation's window has no such combo, so the choice is set only when the control is
    // found.
    if (auto* combo = window->control<QComboBox>(QStringLiteral("cbIzvPoDenoviVraboteniOpis")))
        combo->setCurrentIndex(choice);
    auto& seam = orvtest::ScriptedSeam::current();
    seam.printerChosen = printer;
    QTest::mouseClick(window->control<QPushButton>(button), Qt::LeftButton);
    // A refused print never reaches a preview.
    QCOMPARE(seam.previews, 0);
    const QList<orvtest::Message> messages = seam.takeMessages();
    // Exactly one message, of the expected kind, title and text.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(int(messages.first().kind), kind);
    QCOMPARE(messages.first().title, title);
    QCOMPARE(messages.first().text, text);
}

void IzvWindowsTest::printFollowsTheGrid()
{
    orvtest::TempDatabase db;
    const int zoran = addEmployee(db, QStringLiteral("Зоран"), QStringLiteral("Арсов"), QStringLiteral("0202985450002"));
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Петровска"), QStringLiteral("0101990450001"));
    addEntry(db, zoran, QStringLiteral("20260105"), {8, 0});
    addEntry(db, ana, QStringLiteral("20260106"), {7, 30});
    addEntry(db, zoran, QStringLiteral("20260107"), {6, 0});
    ListWindow* window = openReport();
    setPeriod(window, QStringLiteral("txtIzvPoDenovi"), kJan1, kJan31);
    auto& seam = orvtest::ScriptedSeam::current();
    QList<QStringList> printed;
    int pages = 0;
    // Records the page count and the first printed row of each preview.
    seam.onPreview = [&](const platform::PrintDocument& document) {
        pages = document.pageCount();
        printed << firstPrintedRow(document, book::bookLayoutSR());
    };
    // Sorted by employee: Ана first.
    gridtoolbar::MA_SORTCOLUMN(window->grid(), book::kColVraboten);
    QTest::mouseClick(window->control<QPushButton>(QStringLiteral("btnPecatiKnigaSR")), Qt::LeftButton);
    QCOMPARE(seam.previews, 1);
    QCOMPARE(pages, 1);
    // The first row printed is Ана's, which is first in the sorted grid, with her 06.01 entry.
    QCOMPARE(printed.last().first(), QStringLiteral("Ана Петровска"));
    QCOMPARE(printed.last().at(1), QStringLiteral("06.01.2026"));

    // "BR" of Зоран sorted by date descending: the running numbers follow the printed order.
    seam.onPreview = [&](const platform::PrintDocument& document) {
        printed << firstPrintedRow(document, book::bookLayoutBR());
    };
    // Index 1 is Зоран, because the combo orders by surname.
    window->control<QComboBox>(QStringLiteral("cbIzvPoDenoviVraboteniOpis"))->setCurrentIndex(1);
    // The third argument sorts descending, so 07.01 is the grid's first row.
    gridtoolbar::MA_SORTCOLUMN(window->grid(), book::kColDatum, 1);
    QCOMPARE(window->state().cell(0, book::kColDatum), QStringLiteral("07.01.2026"));
    QTest::mouseClick(window->control<QPushButton>(QStringLiteral("btnPecatiKnigaBR")), Qt::LeftButton);
    QCOMPARE(seam.previews, 2);
    // The running number 1 goes with 07.01, the first row in the grid's order, not with the
    // earliest date.
    QCOMPARE(printed.last().first(), QStringLiteral("1"));
    QCOMPARE(printed.last().at(1), QStringLiteral("07.01.2026"));
    // The callback is cleared so that it does not outlive the locals it captured.
    seam.onPreview = {};
}

void IzvWindowsTest::emptyPeriodPrintsOnePage()
{
    orvtest::TempDatabase db;
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Петровска"), QStringLiteral("0101990450001"));
    addEntry(db, ana, QStringLiteral("20260105"), {8, 0});
    ListWindow* window = openReport();
    // A from-date after the to-date gives no rows.
    setPeriod(window, QStringLiteral("txtIzvPoDenovi"), kJan31, kJan1);
    // Both the grid and the total show no rows.
    QCOMPARE(window->state().rowCount(), 0);
    QCOMPARE(count(window), QStringLiteral("0"));
    auto& seam = orvtest::ScriptedSeam::current();
    int pages = 0;
    seam.onPreview = [&](const platform::PrintDocument& document) { pages = document.pageCount(); };
    QTest::mouseClick(window->control<QPushButton>(QStringLiteral("btnPecatiKnigaSR")), Qt::LeftButton);
    QCOMPARE(seam.previews, 1);
    // A print with no rows still makes a single page.
    QCOMPARE(pages, 1);
    // A picker without a date holds for every date on its side.
    window->control<shell::DateBox>(QStringLiteral("txtIzvPoDenoviDatum1"))->setValue(QDate());
    window->control<shell::DateBox>(QStringLiteral("txtIzvPoDenoviDatum2"))->setValue(QDate());
    // With both pickers empty, the 05.01 entry is in the period again.
    QCOMPARE(window->state().rowCount(), 1);
    seam.onPreview = {};
}

void IzvWindowsTest::layoutRule()
{
    orvtest::TempDatabase db;
    ListWindow* window = openReport();
    // At 1450 by 600, the grid is 10 narrower than the window and 180 shorter, starting at y 80.
    window->resize(1450, 600);
    QCOMPARE(window->grid()->geometry(), QRect(0, 80, 1440, 420));
    QCOMPARE(window->control<QPushButton>(QStringLiteral("btnPecatiKnigaBR"))->geometry(), QRect(660, 520, 180, 35));
    QCOMPARE(window->control<QPushButton>(QStringLiteral("btnPecatiKnigaSR"))->geometry(), QRect(870, 520, 105, 35));
    QCOMPARE(window->control<QPushButton>(QStringLiteral("btnCancel"))->pos(), QPoint(1010, 520));
    QCOMPARE(window->control<QLineEdit>(QStringLiteral("txtVkupnoVir"))->pos(), QPoint(285, 513));
    window->resize(1200, 700);
    // At 1200 by 700, the same margins hold: 1190 by 520.
    QCOMPARE(window->grid()->geometry(), QRect(0, 80, 1190, 520));
    // The cancel button keeps its x at 1010 and moves down by the 100 the window gained.
    QCOMPARE(window->control<QPushButton>(QStringLiteral("btnCancel"))->pos(), QPoint(1010, 620));
    QCOMPARE(window->windowTitle(), T.CTITIZVPODENOVI);

    ListWindow* rekap = openRekap();
    rekap->resize(1080, 600);
    QCOMPARE(rekap->control<QPushButton>(QStringLiteral("btnPecatiRekap"))->geometry(), QRect(590, 520, 180, 35));
    QCOMPARE(rekap->control<QPushButton>(QStringLiteral("btnCancel"))->pos(), QPoint(800, 520));
    QTest::mouseClick(rekap->control<QPushButton>(QStringLiteral("btnCancel")), Qt::LeftButton);
    // Closing only schedules the window's deletion. Sending the deferred deletes makes the lookup
    // find nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gridtoolbar::findListWindow(QStringLiteral("frmIzvRekap")));
}

void IzvWindowsTest::rekapSums()
{
    orvtest::TempDatabase db;
    // The employee added second has no entries in the period.
    const int zoran = addEmployee(db, QStringLiteral("Зоран"), QStringLiteral("Арсов"), QStringLiteral("0202985450002"));
    const int idle = addEmployee(db, QStringLiteral("Борис"), QStringLiteral("Велков"), QStringLiteral("0303980450003"));
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Бојковска"), QStringLiteral("0101990450001"));
    // Twenty January entries for Ана, each 0:30 regular and 1:25 of Sunday work, so the sums can
    // be checked.
    for (int day = 1; day <= 20; ++day)
        addEntry(db, ana, QStringLiteral("202601%1").arg(day, 2, 10, QLatin1Char('0')),
                 {0, 30, 0, 0, 0, 0, 0, 0, 1, 25});
    // Зоран has 8:00 regular and 1:15 overtime.
    addEntry(db, zoran, QStringLiteral("20260103"), {8, 0, 1, 15});
    addEntry(db, zoran, QStringLiteral("20260201"), {8, 0});   // after the period
    addEntry(db, idle, QStringLiteral("20251231"), {8, 0});    // before it
    ListWindow* window = openRekap();
    setPeriod(window, QStringLiteral("txtIzvRekap"), kJan1, kJan31);
    const gridtoolbar::ListState& state = window->state();
    // Two rows: Борис's only entry is before the period, and Зоран's February entry is after it.
    QCOMPARE(state.rowCount(), 2);
    QCOMPARE(count(window), QStringLiteral("2"));
    QCOMPARE(state.columnCount(), 14);
    // By key, not by name.
    QCOMPARE(state.row(0), (QStringList{"Зоран Арсов", "8", "0", "1", "15", "0", "0", "0", "0",
                                        "0", "0", "9", "15", QString::number(zoran)}));
    // Twenty times 0:30 is 0 hours and 600 minutes, as summed; the Sunday minutes add up
    // like the rest; the effective hours are carried.
    QCOMPARE(state.row(1), (QStringList{"Ана Бојковска", "0", "600", "0", "0", "0", "0", "0", "0",
                                        "20", "500", "38", "20", QString::number(ana)}));
    // Sorting by the name column puts Ана Бојковска first.
    gridtoolbar::MA_SORTCOLUMN(window->grid(), 0);
    QCOMPARE(state.cell(0, 0), QStringLiteral("Ана Бојковска"));
}

void IzvWindowsTest::rekapPrint()
{
    orvtest::TempDatabase db;
    shell::app().MNAZIV = QStringLiteral("Фирма");
    // 39 employees, each with one entry of 0 hours and 90 + i minutes, so every row can be told
    // apart.
    for (int i = 0; i < 39; ++i) {
        const int id = addEmployee(db, QStringLiteral("Име%1").arg(i), QStringLiteral("Презиме"),
                                   QStringLiteral("01019904%1").arg(i, 5, 10, QLatin1Char('0')));
        addEntry(db, id, QStringLiteral("20260105"), {0, 90 + i});
    }
    ListWindow* window = openRekap();
    setPeriod(window, QStringLiteral("txtIzvRekap"), kJan1, kJan31);
    QCOMPARE(count(window), QStringLiteral("39"));
    auto& seam = orvtest::ScriptedSeam::current();
    int pages = 0;
    QStringList first;
    seam.onPreview = [&](const platform::PrintDocument& document) {
        pages = document.pageCount();
        first = firstPrintedRow(document, book::rekapLayout());
    };
    QTest::mouseClick(window->control<QPushButton>(QStringLiteral("btnPecatiRekap")), Qt::LeftButton);
    QCOMPARE(seam.previews, 1);
    // 38 employees on page 1, the 39th on page 2; 0:90 prints carried as 1:30.
    QCOMPARE(pages, 2);
    // The first row is the name, the regular 1:30, four zero categories, and the effective 1:30,
    // with ':' printed as a text of its own.
    QCOMPARE(first, (QStringList{"Име0 Презиме", "1", ":", "30", "0", "0", "0", "0", "1", ":", "30"}));
    seam.onPreview = {};
    // The company name is cleared so that it does not carry into other tests.
    shell::app().MNAZIV.clear();
}

void IzvWindowsTest::periodEdges_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::newRow("within a month") << QDate(2026, 1, 5) << QDate(2026, 1, 20);
    // The period crosses from 31.12.2025 to 01.01.2026, so the date comparison must work across
    // the year.
    QTest::newRow("over the end of a year") << QDate(2025, 12, 31) << QDate(2026, 1, 1);
    // 31.01 to 02.02 crosses a month end, with 30.01 and 03.02 as the days outside.
    QTest::newRow("over the end of a month") << QDate(2026, 1, 31) << QDate(2026, 2, 2);
    QTest::newRow("one day") << QDate(2026, 2, 28) << QDate(2026, 2, 28);
}

// Entries on the first and on the last day of the period are in both reports; those of the day
// before and of the day after are not. Each entry has its own hours, so a sum tells which
// entries it took.
void IzvWindowsTest::periodEdges()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    orvtest::TempDatabase db;
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Петровска"), QStringLiteral("0101990450001"));
    // The hours are 1 the day before, 2 the first day, 4 the last day and 8 the day after. A sum
    // of 6 means exactly the two edge days were taken.
    addEntry(db, ana, compact(first.addDays(-1)), {1, 0});
    addEntry(db, ana, compact(first), {2, 0});
    if (last != first)
        addEntry(db, ana, compact(last), {4, 0});
    addEntry(db, ana, compact(last.addDays(1)), {8, 0});
    // A one-day period has only the 2-hour entry, so the sum is 2.
    const QString inside = QString::number(last != first ? 6 : 2);

    ListWindow* report = openReport();
    setPeriod(report, QStringLiteral("txtIzvPoDenovi"), first, last);
    QStringList dates;
    for (int r = 0; r < report->state().rowCount(); ++r)
        dates << report->state().cell(r, book::kColDatum);
    QStringList expected{first.toString(QStringLiteral("dd.MM.yyyy"))};
    if (last != first)
        expected << last.toString(QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(dates, expected);

    ListWindow* rekap = openRekap();
    setPeriod(rekap, QStringLiteral("txtIzvRekap"), first, last);
    // One employee gives one recapitulation row, and column 1 is its regular hours.
    QCOMPARE(rekap->state().rowCount(), 1);
    QCOMPARE(rekap->state().cell(0, 1), inside);
}

void IzvWindowsTest::printHeadedByTheChoice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("employeeLine");   // empty: the print has none
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("firstRow");   // the first printed row's first two texts
    QTest::addColumn<QStringList>("lastRow");    // those of the last row, on the last page
    // Ана, chosen in the combo, is neither the first employee by key nor by name.
    QTest::newRow("the book of one employee")
        << QStringLiteral("btnPecatiKnigaBR") << T.CVALUELBLVRABOTENI + QStringLiteral("Петровска Ана") << 40
        << QStringList{QStringLiteral("1"), QStringLiteral("05.01.2026")}
        << QStringList{QStringLiteral("40"), QStringLiteral("13.02.2026")};
    // The same 40 rows of Ана, chosen in the combo, but this print has no employee line.
    QTest::newRow("the book of several employees")
        << QStringLiteral("btnPecatiKnigaSR") << QString() << 40
        << QStringList{QStringLiteral("Ана Петровска"), QStringLiteral("05.01.2026")}
        << QStringList{QStringLiteral("Ана Петровска"), QStringLiteral("13.02.2026")};
    // The recapitulation has one row per employee with entries: Зоран with 3 hours, ahead of Ана
    // by key, and Ана with 40.
    QTest::newRow("the recapitulation")
        << QStringLiteral("btnPecatiRekap") << QString() << 2
        << QStringList{QStringLiteral("Зоран Арсов"), QStringLiteral("3")}
        << QStringList{QStringLiteral("Ана Петровска"), QStringLiteral("40")};
}

// A print made by the window itself: each page's header names the company, the employee
// chosen (the book of one employee) and the period of the pickers, and its rows are the
// grid's.
void IzvWindowsTest::printHeadedByTheChoice()
{
    QFETCH(QString, button);
    QFETCH(QString, employeeLine);
    QFETCH(int, rows);
    QFETCH(QStringList, firstRow);
    QFETCH(QStringList, lastRow);
    orvtest::TempDatabase db;
    shell::app().MNAZIV = QStringLiteral("Фирма");
    shell::app().MSEDISTE = QStringLiteral("Скопје");
    const int zoran = addEmployee(db, QStringLiteral("Зоран"), QStringLiteral("Арсов"), QStringLiteral("0202985450002"));
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Петровска"), QStringLiteral("0101990450001"));
    addEmployee(db, QStringLiteral("Борис"), QStringLiteral("Велков"), QStringLiteral("0303980450003"));
    const QDate from(2026, 1, 5), to(2026, 2, 13);
    // Ана every day from the day before the period to the day after it; Зоран three days.
    for (QDate d = from.addDays(-1); d <= to.addDays(1); d = d.addDays(1))
        addEntry(db, ana, compact(d), {1, 0});
    for (int d : {6, 7, 8})
        addEntry(db, zoran, compact(QDate(2026, 1, d)), {1, 0});
    const bool report = button != QLatin1String("btnPecatiRekap");
    ListWindow* window = report ? openReport() : openRekap();
    setPeriod(window, report ? QStringLiteral("txtIzvPoDenovi") : QStringLiteral("txtIzvRekap"), from, to);
    if (report) {
        auto* combo = window->control<QComboBox>(QStringLiteral("cbIzvPoDenoviVraboteniOpis"));
        // Ана is chosen by her item text, not by index.
        combo->setCurrentIndex(combo->findText(QStringLiteral("Петровска Ана-0101990450001")));
        // The combo's choice must already have narrowed the grid to Ана's 40 rows.
        QCOMPARE(window->state().rowCount(), 40);
    }
    const book::PrintLayout layout = button == QLatin1String("btnPecatiKnigaBR") ? book::bookLayoutBR()
                                     : report                                     ? book::bookLayoutSR()
                                                                                  : book::rekapLayout();
    auto& seam = orvtest::ScriptedSeam::current();
    std::optional<platform::PrintDocument> printed;
    // Keeps a copy of the document, so its pages can be read after the click.
    seam.onPreview = [&](const platform::PrintDocument& document) { printed = document; };
    QTest::mouseClick(window->control<QPushButton>(button), Qt::LeftButton);
    seam.onPreview = {};
    QVERIFY(printed);
    // At 38 rows a page, 40 rows take (40 + 37) / 38 = 2 pages and 2 rows take 1.
    const int pages = (rows + 37) / 38;
    QCOMPARE(printed->pageCount(), pages);
    const QString period = T.CVALUELBLDATUMOD + QStringLiteral("05.01.2026    ") + T.CVALUELBLDO
                           + QStringLiteral("13.02.2026");
    for (int page = 0; page < pages; ++page) {
        QStringList header;
        for (const PlacedText& placed : pageTexts(*printed, page))
            if (placed.top < book::firstRowTop(layout) - 0.01)
                header << placed.text;
        QVERIFY2(header.contains(QStringLiteral("Фирма")), qPrintable(header.join(u'|')));
        QVERIFY(header.contains(QStringLiteral("Скопје")));
        QVERIFY(header.contains(layout.heading));
        QVERIFY2(header.contains(period), qPrintable(header.join(u'|')));
        // Only the book of one employee may have a line with the employee label, and that line
        // must name Ана.
        const QStringList named = header.filter(T.CVALUELBLVRABOTENI);
        QCOMPARE(named, employeeLine.isEmpty() ? QStringList() : QStringList{employeeLine});
    }
    QCOMPARE(rowAt(*printed, 0, book::firstRowTop(layout)).mid(0, 2), firstRow);
    // With 40 rows, the last page holds 40 − 38 = 2, so the last row lies one line below the first
    // row's top.
    const int onLast = rows - 38 * (pages - 1);
    QCOMPARE(rowAt(*printed, pages - 1, book::firstRowTop(layout) + (onLast - 1) * book::NLINEHEIGTH).mid(0, 2),
             lastRow);
    // Both company fields are cleared so that they do not carry into other tests.
    shell::app().MNAZIV.clear();
    shell::app().MSEDISTE.clear();
}

ORV_TEST(IzvWindowsTest)
#include "tst_izvwindows.moc"

// The report reads the book row by row: a read that stops partway leaves the grid and the
// count empty.
void IzvWindowsTest::damagedBookReportsNoRows()
{
    orvtest::TempDatabase db;
    const int ana = addEmployee(db, QStringLiteral("Ана"), QStringLiteral("Петровска"), QStringLiteral("0101990450001"));
    // 600 entries within 2020–2021, enough that the report reads many rows before it hits the
    // damage.
    orvtest::addLongBook(db, ana, 600);
    ListWindow* window = openReport();
    QVERIFY(window);
    setPeriod(window, QStringLiteral("txtIzvPoDenovi"), QDate(2020, 1, 1), QDate(2021, 12, 31));
    QCOMPARE(window->state().rowCount(), 600);
    QCOMPARE(count(window), QStringLiteral("600"));
    // Damages the Kniga table on disk, so that a new read fails partway through.
    db.damageTable(QStringLiteral("Kniga"));
    window->reload();
    // Exactly one text is shown, and it starts with SQLite's message for a malformed database.
    const QStringList texts = orvtest::ScriptedSeam::current().takeTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(QStringLiteral("database disk image is malformed")), qPrintable(texts.first()));
    // The grid's state, its model and the total all drop to 0 instead of keeping the 600 rows
    // loaded before.
    QCOMPARE(window->state().rowCount(), 0);
    QCOMPARE(window->grid()->model()->rowCount(), 0);
    QCOMPARE(count(window), QStringLiteral("0"));
}
