// A save or a delete in a list window that declares how to read one key and the order of its
// loader changes only the rows of its keys. The grid it leaves is compared, cell by cell, with
// the grid a full reload leaves after the same change on the same rows: under every sort, with
// the selection, the current row, the scroll position, the headers and the search.
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"
#include "tests/gridtoolbar/listfixture.h"

#include "gridtoolbar/listwindow.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <memory>

using gridtoolbar::ListWindow;
using orvtest::ScriptedSeam;

namespace {

enum class Change { Add, EditInPlace, EditMoves, EditSameValues, DeleteOne, DeleteSeveral, DeleteRefused,
                    DeleteAnsweredNo, AddThenDelete };

// What a grid shows and what a reload decides, all of it.
// Eighty rows of few distinct names, dates and numbers, so that every sort has ties.
void makeRows(const orvtest::TempDatabase& db)
{
    db.exec("BEGIN");   // one write to the disk, not eighty
    orvtest::makeProbna(db);
    const QStringList names{"Ана", "Јана", "Бранко", "ана", "Ѓорѓи", "Стојан", "Андреј"};
    const QStringList dates{"01.12.2016", "02.01.2016", "15.03.2015", "20.05.2016"};
    for (int i = 0; i < 75; ++i)
        db.exec("INSERT INTO Probna (Ime, Datum, Broj) VALUES (?, ?, ?)",
                {names.at(i % names.size()), dates.at(i % dates.size()), (i * 7) % 11});
    db.exec("COMMIT");
}

} // namespace

class ListRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init() { ScriptedSeam::current().clear(); }
    void cleanup();
    void sameAsReload_data();
    void sameAsReload();
    void modelUnderTester();
    void heldRowsFollow_data();
    void heldRowsFollow();

private:
    orvtest::SeenList run(bool singleRows, bool byName, const QList<int>& clicks, Change change, int selectedRow);

    std::unique_ptr<orvtest::TempDatabase> db;
    std::unique_ptr<QAbstractItemModelTester> tester;
    QPointer<ListWindow> window;
    int loads = 0;
};

void ListRowsTest::initTestCase()
{
    db = std::make_unique<orvtest::TempDatabase>();
    makeRows(*db);
}

void ListRowsTest::cleanupTestCase()
{
    db.reset();
}

void ListRowsTest::cleanup()
{
    tester.reset();
    delete window.data();
}

orvtest::SeenList ListRowsTest::run(bool singleRows, bool byName, const QList<int>& clicks, Change change, int selectedRow)
{
    tester.reset();
    delete window.data();
    // Each run changes the same rows: what it wrote is rolled back at its end.
    db->exec("BEGIN");
    orvtest::ProbnaCalls calls;
    gridtoolbar::ListWindowDef def = orvtest::probnaWindow(&calls);
    def.size = {1000, 400};   // about fifteen rows in view: the scroll position counts
    const QString order = byName ? QStringLiteral(" ORDER BY Ime, ID") : QStringLiteral(" ORDER BY ID");
    loads = 0;
    def.rows = gridtoolbar::readWhole([this, order](ListWindow&) {
        ++loads;
        return shell::SQL(shell::app().DB(), "SELECT ID, Ime, Datum, Broj FROM Probna" + order).rows;
    });
    if (singleRows) {
        def.loadKey = [](ListWindow&, const QString& key, const gridtoolbar::RowSink& sink) {
            for (const QStringList& row :
                 shell::SQL(shell::app().DB(), "SELECT ID, Ime, Datum, Broj FROM Probna WHERE ID = ?",
                            {key.toLongLong()}).rows)
                sink(row);
            return true;
        };
        def.loadOrder = byName ? QList<gridtoolbar::LoadOrderKey>{{1}, {0, true}}
                               : QList<gridtoolbar::LoadOrderKey>{{0, true}};
    }
    def.change = [this, change](ListWindow&, std::optional<int> row) -> std::optional<QString> {
        Q_UNUSED(row);
        switch (change) {
        case Change::Add:
        case Change::AddThenDelete:
            db->exec("INSERT INTO Probna (Ime, Datum, Broj) VALUES ('Бранко', '15.03.2015', 4)");
            return shell::insertedKey(shell::app().DB());
        case Change::EditInPlace:
            db->exec("UPDATE Probna SET Broj = Broj WHERE ID = 40");
            return QStringLiteral("40");
        case Change::EditMoves:
            db->exec("UPDATE Probna SET Ime = 'Ѓорѓи', Datum = '02.01.2016', Broj = 3 WHERE ID = 40");
            return QStringLiteral("40");
        case Change::EditSameValues:
            return QStringLiteral("40");
        default:
            return std::nullopt;
        }
    };
    window = gridtoolbar::openListWindow(def, nullptr);
    tester = std::make_unique<QAbstractItemModelTester>(window->grid()->model(),
                                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const int column : clicks)
        gridtoolbar::MA_SORTCOLUMN(window->grid(), column);
    window->selectRow(selectedRow);
    window->grid()->verticalScrollBar()->setValue(window->grid()->verticalScrollBar()->maximum() / 2);
    auto& seam = ScriptedSeam::current();
    switch (change) {
    case Change::Add:
        window->addRow();
        break;
    case Change::EditInPlace:
    case Change::EditMoves:
    case Change::EditSameValues:
        window->selectKey(QStringLiteral("40"));
        window->editRow();
        break;
    case Change::AddThenDelete:
        window->addRow();
        seam.answers.enqueue(true);
        window->deleteRows();   // the new row, selected where it was put
        break;
    case Change::DeleteOne:
    case Change::DeleteAnsweredNo:
        seam.answers.enqueue(change == Change::DeleteOne);
        window->deleteRows();
        break;
    case Change::DeleteSeveral:
    case Change::DeleteRefused: {
        if (change == Change::DeleteRefused)   // row 4 is referred to: the database keeps it
            window->selectKey(QStringLiteral("4"));
        QItemSelectionModel* selection = window->grid()->selectionModel();
        for (const int r : {selectedRow + 3, selectedRow + 7})
            selection->select(window->grid()->model()->index(r, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        seam.answers.enqueue(true);
        window->deleteRows();
        if (change == Change::DeleteRefused)   // the database's refusal
            seam.takeMessages();
        break;
    }
    }
    QApplication::processEvents();
    const orvtest::SeenList s = orvtest::seenList(*window);
    tester.reset();
    delete window.data();
    db->exec("ROLLBACK");
    return s;
}

void ListRowsTest::sameAsReload_data()
{
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("selectedRow");
    struct Sort { const char* name; QList<int> clicks; };
    const QList<Sort> sorts{{"unsorted", {}},
                            {"name ascending", {1}},
                            {"name descending", {1, 1}},
                            {"date ascending", {2}},
                            {"date descending", {2, 2}},
                            {"number ascending", {3}},
                            {"number descending", {3, 3}},
                            {"key descending", {0, 0}},
                            {"sorted back to none", {1, 1, 1}},
                            {"date, then number: ties by date", {2, 3}},
                            {"number, then name descending", {3, 1, 1}}};
    struct Kind { const char* name; Change change; };
    const QList<Kind> kinds{{"add", Change::Add},
                            {"edit in place", Change::EditInPlace},
                            {"edit that moves", Change::EditMoves},
                            {"edit saved unchanged", Change::EditSameValues},
                            {"delete one", Change::DeleteOne},
                            {"delete several", Change::DeleteSeveral},
                            {"delete refused by the database", Change::DeleteRefused},
                            {"delete answered No", Change::DeleteAnsweredNo},
                            {"add, then delete it", Change::AddThenDelete}};
    for (const bool byName : {false, true})
        for (const Sort& sort : sorts)
            for (const Kind& kind : kinds)
                QTest::addRow("%s, %s, %s", byName ? "loaded by name" : "loaded by key", sort.name, kind.name)
                    << byName << sort.clicks << int(kind.change) << 30;
    QTest::newRow("first row deleted") << false << QList<int>{1} << int(Change::DeleteOne) << 0;
    QTest::newRow("last row deleted") << false << QList<int>{} << int(Change::DeleteOne) << 79;
    QTest::newRow("first row deleted, by name") << true << QList<int>{2, 2} << int(Change::DeleteOne) << 0;
}

void ListRowsTest::sameAsReload()
{
    QFETCH(bool, byName);
    QFETCH(QList<int>, clicks);
    QFETCH(int, change);
    QFETCH(int, selectedRow);
    const orvtest::SeenList reloaded = run(false, byName, clicks, Change(change), selectedRow);
    QCOMPARE(loads, Change(change) == Change::AddThenDelete ? 3 : 2);
    const orvtest::SeenList changed = run(true, byName, clicks, Change(change), selectedRow);
    QCOMPARE(loads, 1);   // the window loaded once, when it opened
    ORV_COMPARE_SEEN(changed, reloaded);
}

// A list long enough that its key column keeps its cells' bytes end to end, under the tester:
// single rows put in, replaced and taken out give what a load of the same rows gives.
void ListRowsTest::modelUnderTester()
{
    const QList<gridtoolbar::ListColumn> columns{{"ID", 0, Qt::AlignLeft, gridtoolbar::ColumnKind::Number},
                                                 {"Име", 100}};
    QList<QStringList> rows;
    for (int i = 1; i <= 6000; ++i)
        rows.append({QString::number(i), i % 3 ? QStringLiteral("Ана") : QStringLiteral("Дане")});
    gridtoolbar::ListModel model(columns);
    QAbstractItemModelTester watch(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(rows);
    QVERIFY(model.state().bytesPerCell(0) > 4);   // the key column keeps bytes
    model.sortByClick(0);
    model.sortByClick(0);   // descending by key
    model.insertLoaded(6000, {"6001", "Ѓорѓи"});
    model.replaceLoaded(9, {"10", "Жана"});
    model.removeLoaded({0, 4999, 3});
    model.insertLoaded(2, {"2a", ""});
    rows.append(QStringList{"6001", "Ѓорѓи"});
    rows[9] = {"10", "Жана"};
    rows.remove(4999);
    rows.remove(3);
    rows.remove(0);
    rows.insert(2, QStringList{"2a", ""});
    gridtoolbar::ListModel loaded(columns);
    loaded.setRows(rows);
    loaded.sortByClick(0);
    loaded.sortByClick(0);
    QCOMPARE(model.rowCount(), loaded.rowCount());
    for (int r = 0; r < loaded.rowCount(); ++r) {
        QCOMPARE(model.state().row(r), loaded.state().row(r));
        QCOMPARE(model.state().loadPosition(r), loaded.state().loadPosition(r));
    }
    // The search and a later sort read the changed cells too.
    QCOMPARE(model.state().search("60"), loaded.state().search("60"));
    model.sortByClick(1);
    loaded.sortByClick(1);
    for (int r = 0; r < loaded.rowCount(); ++r)
        QCOMPARE(model.state().row(r), loaded.state().row(r));
}

// The rows a view holds (its selection, its current row) follow their rows through a change of
// single rows: a row that moves takes its held index along, the others keep theirs.
void ListRowsTest::heldRowsFollow_data()
{
    QTest::addColumn<int>("change");   // 0 replace, 1 insert, 2 remove
    QTest::addColumn<int>("loadIndex");
    QTest::addColumn<QString>("name");
    QTest::newRow("replaced, moves down") << 0 << 2 << "Ш";
    QTest::newRow("replaced, moves up") << 0 << 17 << "А";
    QTest::newRow("replaced, stays") << 0 << 9 << "Ѕ2";
    QTest::newRow("replaced, in its own place") << 0 << 9 << "Ј2";
    QTest::newRow("replaced, to the last row") << 0 << 0 << "ШШ";
    QTest::newRow("inserted") << 1 << 5 << "Л";
    QTest::newRow("removed") << 2 << 7 << "";
}

void ListRowsTest::heldRowsFollow()
{
    QFETCH(int, change);
    QFETCH(int, loadIndex);
    QFETCH(QString, name);
    const QList<gridtoolbar::ListColumn> columns{{"ID", 0, Qt::AlignLeft, gridtoolbar::ColumnKind::Number},
                                                 {"Име", 100}};
    const QStringList names{"Б", "В", "Г", "Д", "Ѓ", "Е", "Ж", "З", "Ѕ", "И", "Ј", "К", "Л", "Љ", "М", "Н",
                            "Њ", "О", "П", "Р"};
    QList<QStringList> rows;
    for (qsizetype i = 0; i < names.size(); ++i)
        rows.append({QString::number(i + 1), names.at(names.size() - 1 - i)});   // loaded from Р down to Б
    gridtoolbar::ListModel model(columns);
    QAbstractItemModelTester watch(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(rows);
    model.sortByClick(1);   // by name: the load order turned round
    QList<QPersistentModelIndex> held;
    QStringList keys;
    for (int r = 0; r < model.rowCount(); ++r) {
        held.append(QPersistentModelIndex(model.index(r, 1)));
        keys.append(model.state().cell(r, 0));
    }
    // Each cell the model announces as changed, held as a view holds it: through a later move
    // it stays on the row it named, so at the end it stands where the row it named is now.
    QList<QPersistentModelIndex> announced;
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
                    for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
                        announced.append(QPersistentModelIndex(model.index(r, c)));
            });
    switch (change) {
    case 0: model.replaceLoaded(loadIndex, {QString::number(loadIndex + 1), name}); break;
    case 1: model.insertLoaded(loadIndex, {"new", name}); break;
    default: model.removeLoaded({std::uint32_t(loadIndex)}); break;
    }
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (!held.at(i).isValid()) {   // the removed row's index, and it alone, goes
            QCOMPARE(change, 2);
            QCOMPARE(keys.at(i), QString::number(loadIndex + 1));
            continue;
        }
        QCOMPARE(model.state().cell(held.at(i).row(), 0), keys.at(i));
    }
    if (change == 0) {   // the changed row shows its new name, where a sort by name puts it
        const int row = model.state().rowOfLoadIndex(loadIndex);
        QCOMPARE(model.index(row, 1).data().toString(), name);
        // Announced, every cell of it, where it stands now; no other row was told changed.
        QSet<int> rowsTold;
        QSet<int> columnsTold;
        for (const QPersistentModelIndex& cell : announced) {
            QVERIFY(cell.isValid());
            rowsTold.insert(cell.row());
            columnsTold.insert(cell.column());
        }
        QCOMPARE(rowsTold, QSet<int>{row});
        QCOMPARE(columnsTold, (QSet<int>{0, 1}));
        for (int r = 1; r < model.rowCount(); ++r)
            QVERIFY(gridtoolbar::textSortKey(model.state().cell(r - 1, 1))
                        .compare(gridtoolbar::textSortKey(model.state().cell(r, 1))) <= 0);
    }
}

ORV_TEST(ListRowsTest)
#include "tst_listrows.moc"
