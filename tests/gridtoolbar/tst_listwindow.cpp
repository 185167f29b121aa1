// A list window declared from the component, over a little table: it opens once, sorts on a
// header click with the selection following its row, reloads in the order its header shows,
// checks the selection, deletes under guard, and carries its toolbar and search bar.
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"
#include "tests/gridtoolbar/listfixture.h"

#include "gridtoolbar/guardeddelete.h"
#include "gridtoolbar/searchbar.h"
#include "gridtoolbar/windowcontrols.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

#include <memory>

using gridtoolbar::ListWindow;
using orvtest::ScriptedSeam;

// Each test starts from init: a new temporary database holding the Probna table, zeroed call
// counters and a freshly opened list window whose grid model is watched by a
// QAbstractItemModelTester. The helpers below reopen the window from an altered definition, click
// a header as a user would, set the selection and move the keyboard focus.
class ListWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnce();
    void headerClickSorts_data();
    void headerClickSorts();
    void reloadKeepsSortAndSelection();
    void rowByRowLoader();
    void utf8Loader();
    void failedLoadShowsNoRows_data();
    void failedLoadShowsNoRows();
    void modelThroughLoadsAndSorts();
    void gridColumns();
    void selectionCheck_data();
    void selectionCheck();
    void editPath_data();
    void editPath();
    void guardedDelete_data();
    void guardedDelete();
    void referenceCheckFirst();
    void searchBox();
    void keysSuspendedInSearchBox();
    void reportWindowHasNoKeys();
    void navigation_data();
    void navigation();
    void resizePositions();
    void typedControls();
    void currentRowIsSelected_data();
    void currentRowIsSelected();

private:
    // Reopens from a definition. openListWindow hands back the window already open instead of
    // loading again (opensOnce shows this), so the old window is deleted first. The tester goes
    // before the window whose model it watches, and a new tester is made over the new grid's
    // model.
    void open(const gridtoolbar::ListWindowDef& def);
    // Clicks 5 pixels inside the section's left edge at half the header's height.
    // sectionViewportPosition already allows for horizontal scrolling, so the point always lands
    // on the given column.
    void clickHeader(int column);
    // Clears first, so the list given becomes the whole selection and an empty list leaves no row
    // selected. Each row is selected through its column 0 index with the Rows flag, which takes in
    // the whole row.
    void select(const QList<int>& rows);
    // The window must be active before setFocus can take effect. QTRY_VERIFY then waits, because
    // the focus change arrives through events.
    void focus(QWidget* widget);
    QTableView* grid() const { return window->grid(); }

    // Made anew in init for each test. It is dropped in cleanup only after the window that reads
    // it is gone.
    std::unique_ptr<orvtest::TempDatabase> db;
    // The Probna window definition reports its loads, adds, edits, the rows it was handed and the
    // key it saves into this. It is reset before each opening, so the first load counts as one.
    orvtest::ProbnaCalls calls;
    // A QPointer becomes null if the window is deleted elsewhere, and deleting the null data() is
    // then a no-op.
    QPointer<ListWindow> window;
    // Watches the grid's model through every sort and reload a test makes.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The seam is cleared first, so queued answers and shown messages from an earlier test cannot leak
// into this one. The counters are zeroed before open, so opensOnce sees exactly the opening load.
void ListWindowTest::init()
{
    ScriptedSeam::current().clear();
    db = std::make_unique<orvtest::TempDatabase>();
    orvtest::makeProbna(*db);
    calls = {};
    open(orvtest::probnaWindow(&calls));
}

// The order is tester, then window, then database, the reverse of the order in which each one came
// to depend on the next.
void ListWindowTest::cleanup()
{
    tester.reset();
    delete window.data();
    db.reset();
}

void ListWindowTest::open(const gridtoolbar::ListWindowDef& def)
{
    tester.reset();
    delete window.data();
    window = gridtoolbar::openListWindow(def, nullptr);
    QVERIFY(window);
    tester = std::make_unique<QAbstractItemModelTester>(
        grid()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void ListWindowTest::clickHeader(int column)
{
    QHeaderView* header = grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

void ListWindowTest::select(const QList<int>& rows)
{
    grid()->clearSelection();
    for (const int r : rows)
        grid()->selectionModel()->select(grid()->model()->index(r, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void ListWindowTest::focus(QWidget* widget)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    widget->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(widget->hasFocus());
}

// Opening the same definition again returns the open window and does not load it a second time.
void ListWindowTest::opensOnce()
{
    QCOMPARE(calls.loads, 1);
    QCOMPARE(gridtoolbar::openListWindow(orvtest::probnaWindow(&calls), nullptr), window.data());
    QCOMPARE(calls.loads, 1);
    QCOMPARE(window->objectName(), QStringLiteral("frmProbna"));
    QCOMPARE(window->size(), QSize(1000, 600));
    // Before any sort the grid shows the rows in load order.
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"1", "2", "3", "4", "5"}));
}

// A header click cycles through three states: ascending (^), descending (v), then back to load
// order with a plain header. Worked example for the first row: row 2 is key 3 (Стојан). The
// ascending name order is 2, 4, 5, 1, 3, which puts key 3 at row 4; descending puts it at row 0;
// the third click puts it back at row 2.
void ListWindowTest::headerClickSorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QList<int>>("selectedAfter");
    // Loaded: 1 Јана 01.12.2016 10, 2 Ана 02.01.2016 9, 3 Стојан 15.03.2015 100,
    //         4 Андреј 01.12.2016 2, 5 Бранко 20.05.2016 9.
    QTest::newRow("name, selected row follows")
        << 1 << 1 << QList<int>{2} << QStringList{"2", "4", "5", "1", "3"} << "Име ^" << QList<int>{4};
    QTest::newRow("name descending")
        << 1 << 2 << QList<int>{2} << QStringList{"3", "1", "5", "4", "2"} << "Име v" << QList<int>{0};
    QTest::newRow("name, third click: load order")
        << 1 << 3 << QList<int>{2} << QStringList{"1", "2", "3", "4", "5"} << "Име" << QList<int>{2};
    // Keys 1 and 4 share 01.12.2016 and keep their load order, 1 before 4. With no row selected,
    // the selection after the sort is key 1, the row that was first before the sort, and it now
    // stands at row 3.
    QTest::newRow("date by date, ties stable, none selected: the first row")
        << 2 << 1 << QList<int>{} << QStringList{"3", "2", "5", "1", "4"} << "Датум ^" << QList<int>{3};
    // Sorting is by numeric value: 2, 9, 9, 10, 100, which gives keys 4, 2, 5, 1, 3. As text, 10
    // and 100 would come before 2. Of the two selected keys, 2 and 4, only key 2 is followed, and
    // it ends up at row 1.
    QTest::newRow("number by value, several selected: only the first")
        << 3 << 1 << QList<int>{1, 3} << QStringList{"4", "2", "5", "1", "3"} << "Број ^" << QList<int>{1};
}

void ListWindowTest::headerClickSorts()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, keys);
    QFETCH(QString, header);
    QFETCH(QList<int>, selectedAfter);
    // Selecting before the clicks is what lets the test see the selection move with its row.
    select(selected);
    for (int i = 0; i < clicks; ++i)
        clickHeader(column);
    QCOMPARE(orvtest::gridKeys(grid()), keys);
    QCOMPARE(grid()->model()->headerData(column, Qt::Horizontal).toString(), header);
    QCOMPARE(window->selectedRows(), selectedAfter);
    // Row i of the list state is grid row i.
    for (int r = 0; r < grid()->model()->rowCount(); ++r)
        QCOMPARE(window->row(r).first(), keys.at(r));
}

// The same key keeps the same selection through a reload that adds a row. Worked example: Ѓорѓи
// (key 6) joins, the name order stays descending and gives 3, 1, 6, 5, 4, 2, and key 1 is still at
// row 1.
void ListWindowTest::reloadKeepsSortAndSelection()
{
    clickHeader(1);
    clickHeader(1);            // name descending
    select({1});               // Јана, key 1
    db->exec("INSERT INTO Probna (Ime, Datum, Broj) VALUES ('Ѓорѓи', '01.01.2017', 1)");
    window->reload();
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"3", "1", "6", "5", "4", "2"}));
    QCOMPARE(grid()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Име v"));
    QCOMPARE(window->selectedRows(), QList<int>{1});
    // A row that is gone leaves no row selected.
    db->exec("DELETE FROM Probna WHERE ID = 1");
    window->reload();
    QCOMPARE(window->selectedRows(), QList<int>{});
}

// The loader hands rows to the sink one at a time and returns true when the read succeeds. Its
// query has no ORDER BY, so the order checked comes from the date sort alone. That sort, and the
// selected row 4 (key 4), survive the reload.
void ListWindowTest::rowByRowLoader()
{
    gridtoolbar::ListWindowDef def = orvtest::probnaWindow(&calls);
    def.rows = gridtoolbar::readWhole([](ListWindow&, const gridtoolbar::RowSink& sink) {
        for (const QStringList& row : shell::SQL(shell::app().DB(), "SELECT ID, Ime, Datum, Broj FROM Probna").rows)
            sink(row);
        return true;
    });
    open(def);
    clickHeader(2);   // by date: 15.03.2015 first
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"3", "2", "5", "1", "4"}));
    select({4});
    window->reload();
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"3", "2", "5", "1", "4"}));
    QCOMPARE(window->selectedRows(), QList<int>{4});
}

// The book's way: the rows come from the database as bytes, straight into the list state,
// and show, sort and reload as the text rows do; a NULL shows as empty text.
void ListWindowTest::utf8Loader()
{
    db->exec("INSERT INTO Probna (Ime, Datum, Broj) VALUES ('Ана', NULL, NULL)");
    gridtoolbar::ListWindowDef def = orvtest::probnaWindow(&calls);
    def.rows = gridtoolbar::readWhole([](ListWindow&, const gridtoolbar::RowSink& sink) {
        return shell::forEachRowUtf8(shell::app().DB(), "SELECT ID, Ime, Datum, Broj FROM Probna", {},
                                     [&sink](std::span<const QByteArrayView> row) { sink.utf8(row); });
    });
    open(def);
    // The extra row with NULL date and number becomes the sixth row. Its key 6 was assigned by the
    // insert.
    QCOMPARE(window->state().rowCount(), 6);
    QCOMPARE(window->row(5), (QStringList{"6", "Ана", "", ""}));
    QCOMPARE(window->row(1), (QStringList{"2", "Ана", "02.01.2016", "9"}));
    clickHeader(1);   // by name: Ана, Ана, Андреј, Бранко, Јана, Стојан
    // Key 2 and key 6 are both Ана and keep their load order, 2 before 6. Row 4 is key 1, and it
    // stays at row 4 after the reload.
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"2", "6", "4", "5", "1", "3"}));
    select({4});
    window->reload();
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"2", "6", "4", "5", "1", "3"}));
    QCOMPARE(window->selectedRows(), QList<int>{4});
}

void ListWindowTest::failedLoadShowsNoRows_data()
{
    QTest::addColumn<bool>("utf8");
    QTest::newRow("texts") << false;
    QTest::newRow("bytes") << true;
}

// A statement that stops with an error at the fourth row: the three rows before it are not
// shown as if they were the whole list, neither on opening nor on a reload of a full grid.
void ListWindowTest::failedLoadShowsNoRows()
{
    QFETCH(bool, utf8);
    // The loader lambda is copied into the definition, so a shared flag is how the test switches
    // the later loads between failing and succeeding.
    auto failing = std::make_shared<bool>(true);
    gridtoolbar::ListWindowDef def = orvtest::probnaWindow(&calls);
    def.rows = gridtoolbar::readWhole([failing, utf8](ListWindow&, const gridtoolbar::RowSink& sink) {
        // abs() of the smallest integer is an integer overflow, an error of the step.
        const QString select = *failing
            ? "SELECT ID, Ime, Datum, CASE WHEN ID = 4 THEN abs(-9223372036854775807 - 1) ELSE Broj END "
              "FROM Probna ORDER BY ID"
            : "SELECT ID, Ime, Datum, Broj FROM Probna ORDER BY ID";
        if (utf8)
            return shell::forEachRowUtf8(shell::app().DB(), select, {},
                                         [&sink](std::span<const QByteArrayView> row) { sink.utf8(row); });
        return shell::forEachRow(shell::app().DB(), select, {}, [&sink](const QStringList& row) { sink(row); });
    });
    auto& seam = ScriptedSeam::current();
    open(def);
    // A failed load shows exactly one text through the seam. The grid model and the list state
    // both end up empty.
    QCOMPARE(seam.takeTexts().size(), 1);
    QCOMPARE(window->state().rowCount(), 0);
    QCOMPARE(grid()->model()->rowCount(), 0);

    *failing = false;
    window->reload();
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"1", "2", "3", "4", "5"}));
    // This sorts by name ascending and selects row 2 (key 5), so the failing reload below has a
    // sort and a selection to drop.
    clickHeader(1);
    select({2});
    *failing = true;
    window->reload();
    const QStringList texts = seam.takeTexts();
    QCOMPARE(texts.size(), 1);
    // The shown text begins with the database's own error message.
    QVERIFY2(texts.first().startsWith("integer overflow"), qPrintable(texts.first()));
    QCOMPARE(window->state().rowCount(), 0);
    QCOMPARE(grid()->model()->rowCount(), 0);
    QCOMPARE(window->selectedRows(), QList<int>{});
    // The sort stays for the next load that reads the whole list.
    *failing = false;
    window->reload();
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"2", "4", "5", "1", "3"}));
}

// The model alone under the tester: loads longer, shorter and empty, as texts and as bytes,
// and every header click between them.
void ListWindowTest::modelThroughLoadsAndSorts()
{
    // The ID column has width 0, left alignment and kind Number. Име has width 100 and takes the
    // defaults for the rest.
    gridtoolbar::ListModel model({{"ID", 0, Qt::AlignLeft, gridtoolbar::ColumnKind::Number}, {"Име", 100}});
    QAbstractItemModelTester watch(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTableView view;
    view.setModel(&model);
    model.setRows({{"1", "Јана"}, {"2", "Ана"}, {"3", "Ѓорѓи"}});
    view.selectionModel()->select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Four clicks go ascending, descending, load order, then ascending again. The selected row,
    // key 2, is checked after each one.
    for (int click = 0; click < 4; ++click) {
        model.sortByClick(1);
        // The selection follows its row through the sort.
        QCOMPARE(view.selectionModel()->selectedRows().value(0).data().toString(), QStringLiteral("2"));
    }
    model.beginLoad();
    const gridtoolbar::RowSink sink = model.sink();
    // 5000 rows go through the byte sink. Odd keys carry Ана and even keys carry Дане, so after
    // the load the ascending name sort puts an Ана row first.
    for (int i = 1; i <= 5000; ++i) {
        const QByteArray key = QByteArray::number(i);
        const std::vector<QByteArrayView> row{key, i % 2 ? QByteArrayView("Ана") : QByteArrayView("Дане")};
        sink.utf8(row);
    }
    model.endLoad();
    QCOMPARE(model.rowCount(), 5000);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Ана"));   // still sorted ascending
    model.sortByClick(0, gridtoolbar::SortOrder::Ascending);   // from ascending: descending
    // The ID column is of kind Number, so descending starts at 5000. A text sort would put "999"
    // first.
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("5000"));
    model.setRows({{"9", "Ива"}});
    QCOMPARE(model.rowCount(), 1);
    model.setRows({});
    QCOMPARE(model.rowCount(), 0);
    model.sortByClick(1);   // a load set every column but the sorted one back to none
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Име ^"));
    // Sorting another column returns the formerly sorted column 0 to its plain header.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
}

void ListWindowTest::gridColumns()
{
    // The reload comes first, so the column setup is checked as it stands after a load and not
    // only at opening.
    window->reload();
    QVERIFY(grid()->isColumnHidden(0));
    QCOMPARE(grid()->columnWidth(1), 150);
    QCOMPARE(grid()->columnWidth(3), 80);
    QVERIFY(grid()->model()->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    QCOMPARE(grid()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// Edit needs exactly one row, and the empty-list message takes precedence over the none-selected
// one. Add ignores the selection and runs even on an empty list.
void ListWindowTest::selectionCheck_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("adds");
    const QString none, edit = "btnIzmeni", add = "btnDodaj";
    QTest::newRow("edit, empty list: no row at all first")
        << edit << true << QList<int>{} << "Не постои ниту еден ред!" << 0 << 0;
    QTest::newRow("edit, none selected") << edit << false << QList<int>{} << "Ниту еден ред не е селектиран!" << 0 << 0;
    QTest::newRow("edit, two selected") << edit << false << QList<int>{0, 2} << "Селектирани се повеќе редови!" << 0 << 0;
    QTest::newRow("edit, one selected") << edit << false << QList<int>{2} << none << 1 << 0;
    QTest::newRow("add, two selected") << add << false << QList<int>{0, 2} << none << 0 << 1;
    QTest::newRow("add, empty list") << add << true << QList<int>{} << none << 0 << 1;
}

void ListWindowTest::selectionCheck()
{
    QFETCH(QString, button);
    QFETCH(bool, empty);
    QFETCH(QList<int>, selected);
    QFETCH(QString, message);
    QFETCH(int, edits);
    QFETCH(int, adds);
    if (empty) {
        // ProbnaRef rows refer to Probna rows, and a referred row is refused on delete, so the
        // referring rows are removed first.
        db->exec("DELETE FROM ProbnaRef");
        db->exec("DELETE FROM Probna");
        window->reload();
    }
    select(selected);
    QTest::mouseClick(window->control<QPushButton>(button), Qt::LeftButton);
    auto& seam = ScriptedSeam::current();
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(orvtest::textsOf(shown), message.isEmpty() ? QStringList{} : QStringList{message});
    // The selection messages are Information boxes under the title Грешка!!!.
    if (!message.isEmpty()) {
        QCOMPARE(shown.first().kind, platform::MessageKind::Information);
        QCOMPARE(shown.first().title, QStringLiteral("Грешка!!!"));
    }
    QCOMPARE(calls.edits, edits);
    QCOMPARE(calls.adds, adds);
}

// given is the row the change handler receives: the selected grid row for edit, and nullopt for
// add. saved is the key the handler reports as saved, with nullopt standing for cancel. Only a
// saved key triggers the second load.
void ListWindowTest::editPath_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<std::optional<QString>>("saved");
    QTest::addColumn<std::optional<int>>("given");
    QTest::addColumn<int>("loads");
    QTest::addColumn<QList<int>>("selectedAfter");
    // Sorted by name: Ана 2, Андреј 4, Бранко 5, Јана 1, Стојан 3; row 2 (Бранко) is selected.
    const std::optional<QString> none;
    QTest::newRow("edit saved: reload, the saved row selected")
        << "btnIzmeni" << std::optional<QString>("5") << std::optional<int>(2) << 2 << QList<int>{2};
    // After the reload, key 1 (Јана) sorts to row 3.
    QTest::newRow("add saved: the new key selected where the sort put it")
        << "btnDodaj" << std::optional<QString>("1") << std::optional<int>() << 2 << QList<int>{3};
    QTest::newRow("edit cancelled: no reload, the selection stays")
        << "btnIzmeni" << none << std::optional<int>(2) << 1 << QList<int>{2};
    QTest::newRow("add cancelled") << "btnDodaj" << none << std::optional<int>() << 1 << QList<int>{2};
    QTest::newRow("saved key no longer listed: no row selected")
        << "btnIzmeni" << std::optional<QString>("99") << std::optional<int>(2) << 2 << QList<int>{};
}

void ListWindowTest::editPath()
{
    QFETCH(QString, button);
    QFETCH(std::optional<QString>, saved);
    QFETCH(std::optional<int>, given);
    QFETCH(int, loads);
    QFETCH(QList<int>, selectedAfter);
    clickHeader(1);
    select({2});
    // The fixture's change handler reports this key back as the saved one.
    calls.savedKey = saved;
    QTest::mouseClick(window->control<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(calls.rows, QList<std::optional<int>>{given});
    QCOMPARE(calls.loads, loads);
    // The reload kept the sort.
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"2", "4", "5", "1", "3"}));
    QCOMPARE(window->selectedRows(), selectedAfter);
    QVERIFY(ScriptedSeam::current().messages.isEmpty());
}

// The question names the row's Име when one row is deleted, and uses the general wording for
// several rows. Worked example for one row answered Yes: key 2 at row 1 goes, and key 3 moves up
// into row 1, which is then selected. A No on several rows leaves none selected; a No on one row
// keeps it.
void ListWindowTest::guardedDelete_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<int>("stops");
    const QString several = "Дали навистина сакате да ги избришете сите селектирани редови ?";
    const QStringList all{"1", "2", "3", "4", "5"};
    QTest::newRow("rows 3 and 5: row 3") << QList<int>{2, 4} << true << several
                                         << QStringList{"1", "2", "4"} << QList<int>{2} << 0;
    QTest::newRow("rows 1 and 2: none") << QList<int>{0, 1} << true << several
                                        << QStringList{"3", "4", "5"} << QList<int>{} << 0;
    QTest::newRow("several, No: none") << QList<int>{1, 3} << false << several << all << QList<int>{} << 0;
    QTest::newRow("one, No: the same row")
        << QList<int>{1} << false << "Дали навистина сакате да го избришете записот Ана ?" << all
        << QList<int>{1} << 0;
    QTest::newRow("one, Yes") << QList<int>{1} << true << "Дали навистина сакате да го избришете записот Ана ?"
                              << QStringList{"1", "3", "4", "5"} << QList<int>{1} << 0;
    // Row 4 is referred to: the database refuses it, the other row goes.
    QTest::newRow("a refused row stays") << QList<int>{2, 3} << true << several
                                         << QStringList{"1", "2", "4", "5"} << QList<int>{1} << 1;
}

void ListWindowTest::guardedDelete()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QStringList, left);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, stops);
    auto& seam = ScriptedSeam::current();
    select(selected);
    // The queued answer is consumed by the delete question the click raises.
    seam.answers.enqueue(yes);
    QTest::mouseClick(window->control<QPushButton>("btnIzbrisi"), Qt::LeftButton);
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.first().kind, platform::MessageKind::Question);
    QCOMPARE(shown.first().text, question);
    // Each refused row adds one Stop message after the question.
    QCOMPARE(int(std::count_if(shown.begin(), shown.end(),
                               [](const orvtest::Message& m) { return m.kind == platform::MessageKind::Stop; })),
             stops);
    QCOMPARE(orvtest::gridKeys(grid()), left);
    QCOMPARE(window->selectedRows(), selectedAfter);
}

void ListWindowTest::referenceCheckFirst()
{
    gridtoolbar::ListWindowDef def = orvtest::probnaWindow(&calls);
    // The reference check names the referring table, its key column and the text to show.
    def.reference = {"ProbnaRef", "ProbnaID", "Упатен запис"};
    open(def);
    auto& seam = ScriptedSeam::current();
    select({1, 3});   // keys 2 and 4; the second is referred to
    // Key 4 is referred to, so the check stops the delete before any question is asked. The single
    // message is the reference text, and all five rows remain.
    window->deleteRows();
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList{"Упатен запис"});
    QCOMPARE(shown.first().title, QStringLiteral("Грешка!!!"));
    QCOMPARE(db->count("Probna"), 5);
    // When the column name carries a second statement, the check answers false.
    QCOMPARE(gridtoolbar::PROVERIPREDBRISENJE("ProbnaRef", grid(), "ProbnaID; DROP TABLE Probna", "x"), false);
    // None referred to: the guarded delete asks.
    select({0});
    seam.answers.enqueue(false);
    window->deleteRows();
    QCOMPARE(seam.takeTexts(), QStringList{"Дали навистина сакате да го избришете записот Јана ?"});
    // No row selected at all: the delete itself refuses.
    grid()->clearSelection();
    // With nothing selected the delete returns nullopt and shows the none-selected message itself.
    QCOMPARE(gridtoolbar::TABLEDELETE("Probna", grid()), std::nullopt);
    QCOMPARE(seam.takeTexts(), QStringList{"Ниту еден ред не е селектиран!"});
}

// Types text as key presses (QTest::keyClicks takes ASCII only).
static void type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // Key_unknown matches no shortcut. The character travels in the event's text, which the
        // line edit inserts.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// The search box selects the first row, in grid order, whose sorted-column text starts with what
// has been typed, ignoring case. Before any sort it selects nothing.
void ListWindowTest::searchBox()
{
    auto* box = window->control<QLineEdit>("tbSearch");
    type(box, "ан");   // never sorted: nothing
    QCOMPARE(window->selectedRows(), QList<int>{});
    box->clear();
    clickHeader(1);
    clickHeader(1);                // Стојан, Јана, Бранко, Андреј, Ана
    select({0});
    // Both Андреј and Ана start with "ан". Андреј stands above Ана in the descending order, so
    // Андреј is selected.
    type(box, "АН");
    QCOMPARE(window->row(window->selectedRows().value(0)).value(1), QStringLiteral("Андреј"));
    // This appends to the box, so the search text becomes АНxyz. Nothing matches it, and the
    // earlier selection stays.
    type(box, "xyz");              // found nowhere: the selection stays
    QCOMPARE(window->row(window->selectedRows().value(0)).value(1), QStringLiteral("Андреј"));
    box->clear();                  // cleared: nothing
    QCOMPARE(window->row(window->selectedRows().value(0)).value(1), QStringLiteral("Андреј"));
}

void ListWindowTest::keysSuspendedInSearchBox()
{
    auto* box = window->control<QLineEdit>("tbSearch");
    auto& seam = ScriptedSeam::current();
    // windowKey reports whether the window takes the key as a command. Insert is taken while the
    // grid or window has the focus.
    QVERIFY(gridtoolbar::windowKey(window, Qt::Key_Insert));
    focus(box);
    QVERIFY(!gridtoolbar::windowKey(window, Qt::Key_Insert));
    QVERIFY(!gridtoolbar::windowKey(window, Qt::Key_Delete));
    box->setText("аб");
    box->home(false);
    // With the focus in the box, Delete and Insert stay with the line edit. Delete at the start
    // removes "а", and Insert neither changes the text nor adds a row.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Insert);
    QCOMPARE(box->text(), QStringLiteral("б"));
    QCOMPARE(calls.adds, 0);
    QVERIFY(seam.messages.isEmpty());

    focus(grid());
    QVERIFY(gridtoolbar::windowKey(window, Qt::Key_Insert));
    select({0});
    seam.answers.enqueue(false);
    // Back in the grid, Delete asks the delete question (answered No) and Insert starts an add.
    QTest::keyClick(grid(), Qt::Key_Delete);
    QCOMPARE(seam.texts(), QStringList{"Дали навистина сакате да го избришете записот Јана ?"});
    QTest::keyClick(grid(), Qt::Key_Insert);
    QCOMPARE(calls.adds, 1);
}

void ListWindowTest::reportWindowHasNoKeys()
{
    // Without a change handler or a table to delete from, the window has no add button and takes
    // neither key, whichever control has the focus.
    gridtoolbar::ListWindowDef def = orvtest::probnaWindow(&calls);
    def.change = nullptr;
    def.deleteFrom.clear();
    def.statusBar = false;
    open(def);
    QVERIFY(!window->control<QPushButton>("btnDodaj"));
    focus(window->control<QLineEdit>("tbSearch"));
    focus(grid());
    QVERIFY(!gridtoolbar::windowKey(window, Qt::Key_Insert));
    QVERIFY(!gridtoolbar::windowKey(window, Qt::Key_Delete));
}

// Next and Previous move a single selected row and stop at the ends. They do nothing when two rows
// or no row are selected. First and Last select one row whatever the selection was. On an empty
// list all of them select nothing.
void ListWindowTest::navigation_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("next") << false << QList<int>{1} << "Next" << QList<int>{2};
    QTest::newRow("next at the last row") << false << QList<int>{4} << "Next" << QList<int>{4};
    QTest::newRow("previous") << false << QList<int>{2} << "Previous" << QList<int>{1};
    QTest::newRow("previous at row 1") << false << QList<int>{0} << "Previous" << QList<int>{0};
    QTest::newRow("next, two selected") << false << QList<int>{1, 3} << "Next" << QList<int>{1, 3};
    QTest::newRow("previous, two selected") << false << QList<int>{1, 3} << "Previous" << QList<int>{1, 3};
    QTest::newRow("first, two selected") << false << QList<int>{1, 3} << "First" << QList<int>{0};
    QTest::newRow("last, two selected") << false << QList<int>{1, 3} << "Last" << QList<int>{4};
    QTest::newRow("next, none selected") << false << QList<int>{} << "Next" << QList<int>{};
    QTest::newRow("first, empty") << true << QList<int>{} << "First" << QList<int>{};
    QTest::newRow("last, empty") << true << QList<int>{} << "Last" << QList<int>{};
}

void ListWindowTest::navigation()
{
    QFETCH(bool, empty);
    QFETCH(QList<int>, selected);
    QFETCH(QString, button);
    QFETCH(QList<int>, after);
    if (empty) {
        db->exec("DELETE FROM ProbnaRef");
        db->exec("DELETE FROM Probna");
        window->reload();
    }
    auto* box = window->control<QLineEdit>("tbSearch");
    // The grid that takes the focus as the window comes up selects its current row: the
    // selection is made once the focus is in the box.
    focus(box);
    select(selected);
    QTest::mouseClick(window->control<QPushButton>(button), Qt::LeftButton);
    QCOMPARE(window->selectedRows(), after);
    // The navigation buttons leave the keyboard focus where it was.
    QVERIFY(box->hasFocus());
}

// Worked example: at 1000 px Csv sits at x 898; at 1100 px it sits at 998. The right-hand controls
// and the grid's width follow the window's width, while the three bottom-left buttons keep their
// place.
void ListWindowTest::resizePositions()
{
    auto at = [this](const char* name) { return window->control(QLatin1String(name))->pos(); };
    for (const int wider : {0, 100}) {
        window->resize(1000 + wider, 600);
        QCOMPARE(at("Csv"), QPoint(898 + wider, 505));
        QCOMPARE(at("Excel"), QPoint(927 + wider, 505));
        QCOMPARE(at("Print"), QPoint(956 + wider, 505));
        QCOMPARE(at("tbSearch"), QPoint(847 + wider, 10));
        QCOMPARE(at("Next"), QPoint(748 + wider, 12));
        QCOMPARE(at("Previous"), QPoint(769 + wider, 12));
        QCOMPARE(at("First"), QPoint(790 + wider, 12));
        QCOMPARE(at("Last"), QPoint(811 + wider, 12));
        QCOMPARE(at("View"), QPoint(952 + wider, 12));
        QCOMPARE(grid()->geometry(), QRect(0, 40, 990 + wider, 460));
        QCOMPARE(at("btnDodaj"), QPoint(30, 502));
        QCOMPARE(at("btnIzmeni"), QPoint(180, 502));
        QCOMPARE(at("btnIzbrisi"), QPoint(330, 502));
    }
    QVERIFY(!window->control("Pdf")->isVisible());
    QCOMPARE(window->control("tbSearch")->size(), QSize(100, 20));
    QCOMPARE(window->control("Csv")->size(), QSize(24, 24));
    QCOMPARE(window->control("Next")->size(), QSize(16, 16));
}

// A window's own controls, declared as a struct: made once, then handed to the loader and the
// resize whatever their names; a reload that a control asks for while they are made loads
// nothing and does not fail.
void ListWindowTest::typedControls()
{
    // The struct holds the controls the window makes. The loader and the resize reach them through
    // it, not by object name.
    struct Filter {
        QLineEdit* name = nullptr;
        QLabel* count = nullptr;
    };
    int makes = 0;
    gridtoolbar::ListWindowDef def = orvtest::probnaWindow(&calls);
    gridtoolbar::WindowControls<Filter> controls;
    controls.make = [&makes](ListWindow& w) {
        ++makes;
        Filter f;
        f.name = new QLineEdit(&w);
        f.name->setObjectName("txtIme");
        // Setting the text inside make fires textChanged while the controls are being made. The
        // reload this asks for loads nothing and does not fail.
        QObject::connect(f.name, &QLineEdit::textChanged, &w, [&w] { w.reload(); });
        f.name->setText("Ан");
        f.count = new QLabel(&w);
        f.count->setObjectName("lblBroj");
        return f;
    };
    controls.rows = gridtoolbar::readWhole([](ListWindow&, const Filter& f) {
        // The filter text plus "%" gives a prefix match. Worked example: Ан% matches Ана (key 2)
        // and Андреј (key 4), ordered by ID.
        return shell::SQL(shell::app().DB(), "SELECT ID, Ime, Datum, Broj FROM Probna WHERE Ime LIKE ? ORDER BY ID",
                          QVariantList{QString(f.name->text() + QLatin1Char('%'))})
            .rows;
    });
    controls.resize = [](ListWindow& w, const Filter& f, int, int H) {
        // The label is placed 30 px above the given height and shows the row count. Worked
        // example: a height of 700 puts it at y 670.
        f.count->move(10, H - 30);
        f.count->setText(QString::number(w.state().rowCount()));
    };
    gridtoolbar::declareControls(def, std::move(controls));
    open(def);
    QCOMPARE(makes, 1);
    auto* name = window->control<QLineEdit>("txtIme");
    auto* count = window->control<QLabel>("lblBroj");
    QVERIFY(name && count);
    QCOMPARE(window->controls<Filter>()->name, name);
    // controls<T>() gives null when T is not the struct that was declared.
    QVERIFY(!window->controls<int>());
    QCOMPARE(orvtest::gridKeys(grid()), (QStringList{"2", "4"}));
    QCOMPARE(count->text(), QString("2"));

    // The renames show that the reload and the resize still reach the controls through the struct.
    // make runs only once.
    name->setObjectName("renamed");
    count->setObjectName("renamed too");
    name->setText("Б");
    QCOMPARE(orvtest::gridKeys(grid()), QStringList{"5"});
    window->resize(1000, 700);
    QCOMPARE(count->pos(), QPoint(10, 670));
    QCOMPARE(count->text(), QString("1"));
    QCOMPARE(makes, 1);
}

ORV_TEST(ListWindowTest)
#include "tst_listwindow.moc"

// The row that looks chosen is the one the buttons act on: a row made current while none is
// selected (by the focus, or by the view) is selected with it, and a selection cleared leaves
// no row current.
void ListWindowTest::currentRowIsSelected_data()
{
    QTest::addColumn<bool>("byFocus");
    QTest::addColumn<int>("row");
    QTest::newRow("the grid takes the focus") << true << 0;
    QTest::newRow("the view moves the current row") << false << 3;
}

void ListWindowTest::currentRowIsSelected()
{
    QFETCH(bool, byFocus);
    QFETCH(int, row);
    // Clearing with nullopt also leaves no current index, so the test starts with neither a
    // current row nor a selection.
    window->selectRow(std::nullopt);
    QVERIFY(!grid()->currentIndex().isValid());
    QCOMPARE(window->selectedRows(), QList<int>{});
    if (byFocus)
        focus(grid());
    else
        grid()->selectionModel()->setCurrentIndex(grid()->model()->index(row, 1), QItemSelectionModel::NoUpdate);
    // The selection that follows a focus change or a current-index change is made during event
    // processing, so events are processed before the check.
    QCoreApplication::processEvents();
    QCOMPARE(grid()->currentIndex().row(), row);
    QCOMPARE(window->selectedRows(), QList<int>{row});
    // The edit runs without a message and is handed the current row, which shows that the current
    // row counts as selected.
    window->control<QPushButton>("btnIzmeni")->click();
    QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList());
    QCOMPARE(calls.rows, QList<std::optional<int>>{row});
}
