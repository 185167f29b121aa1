// A list window that reads its rows while it is shown: the first screen is there when the
// window opens, the status bar counts the rows read, what needs the whole list waits, a read
// that fails on the way leaves the grid empty, and the grid it ends with is the grid a load of
// the same rows gives, row for row.
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"
#include "tests/gridtoolbar/listfixture.h"

#include "gridtoolbar/rowreader.h"
#include "platform/messages.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using gridtoolbar::ListWindow;
using gridtoolbar::RowReader;
using orvtest::ScriptedSeam;

namespace {

constexpr int kRows = 3000;

// Rows of few distinct names, dates and numbers, keyed 1 to n in load order.
QList<QStringList> longList(int n)
{
    const QStringList names{"Ана", "Јана", "Бранко", "ана", "Ѓорѓи", "Стојан", "Андреј"};
    const QStringList dates{"01.12.2016", "02.01.2016", "15.03.2015", "20.05.2016"};
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows.append({QString::number(i + 1), names.at(i % names.size()), dates.at(i % dates.size()),
                     QString::number((i * 7) % 11)});
    return rows;
}

// Hands its rows a slice at a time; at failAt it stops with a message, as the database does.
class ListReader final : public RowReader {
public:
    ListReader(QList<QStringList> rows, int failAt, std::shared_ptr<int> open)
        : rows_(std::move(rows)), failAt_(failAt), open_(std::move(open))
    {
        ++*open_;
    }
    ~ListReader() override { --*open_; }
    Read read(int count, const gridtoolbar::RowSink& sink) override
    {
        for (int n = 0; n < count; ++n, ++next_) {
            if (next_ == failAt_) {
                platform::MsgStop(QStringLiteral("database disk image is malformed"));
                return Read::Failed;
            }
            if (next_ == rows_.size())
                return Read::Done;
            sink(rows_.at(next_));
        }
        return Read::More;
    }

private:
    QList<QStringList> rows_;
    qsizetype next_ = 0;
    qsizetype failAt_;
    std::shared_ptr<int> open_;
};


} // namespace

class ListReadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firstScreenAtOnce();
    void sameAsALoad_data();
    void sameAsALoad();
    void wholeListWaits();
    void failedReadEmpties_data();
    void failedReadEmpties();
    void closedWhileReading();

private:
    // A window over the probna table's columns whose rows come from a reader of rows.
    gridtoolbar::ListWindowDef readingWindow(const QList<QStringList>& rows, int failAt = -1);
    void open(const gridtoolbar::ListWindowDef& def);
    QLabel* countLabel() const { return window->control<QLabel>(QStringLiteral("StatusReading")); }

    std::unique_ptr<orvtest::TempDatabase> db;
    orvtest::ProbnaCalls calls;
    std::shared_ptr<int> openReaders = std::make_shared<int>(0);
    std::shared_ptr<int> failAt = std::make_shared<int>(-1);
    QPointer<ListWindow> window;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

void ListReadingTest::init()
{
    ScriptedSeam::current().clear();
    db = std::make_unique<orvtest::TempDatabase>();
    orvtest::makeProbna(*db);
    calls = {};
    *failAt = -1;
}

void ListReadingTest::cleanup()
{
    tester.reset();
    delete window.data();
    QCOMPARE(*openReaders, 0);   // a closed window lets its read go
    db.reset();
}

gridtoolbar::ListWindowDef ListReadingTest::readingWindow(const QList<QStringList>& rows, int failAtRow)
{
    *failAt = failAtRow;
    gridtoolbar::ListWindowDef def = orvtest::probnaWindow(&calls);
    def.rows = [rows, open = openReaders, fail = failAt](ListWindow&) -> std::unique_ptr<RowReader> {
        if (*fail == 0) {   // the query does not start
            platform::MsgStop(QStringLiteral("no such table: Probna"));
            return nullptr;
        }
        return std::make_unique<ListReader>(rows, *fail, open);
    };
    return def;
}

void ListReadingTest::open(const gridtoolbar::ListWindowDef& def)
{
    tester.reset();
    delete window.data();
    window = gridtoolbar::openListWindow(def, nullptr);
    QVERIFY(window);
    tester = std::make_unique<QAbstractItemModelTester>(window->grid()->model(),
                                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
}

// The window is shown with the first rows in its grid while the rest are still to come, and the
// status bar says how many it holds so far; once all are in, the count goes.
void ListReadingTest::firstScreenAtOnce()
{
    open(readingWindow(longList(kRows)));
    QVERIFY(window->isVisible());
    QVERIFY(window->reading());
    const int shown = window->grid()->model()->rowCount();
    QVERIFY(shown >= 30 && shown < kRows);   // at least a screen, not the whole list
    QCOMPARE(window->state().cell(0, 0), QStringLiteral("1"));
    QVERIFY(countLabel() && countLabel()->isVisible());
    QCOMPARE(countLabel()->text(), QStringLiteral("Се вчитува… %1").arg(shown));
    QTRY_VERIFY(!window->reading());
    QCOMPARE(window->grid()->model()->rowCount(), kRows);
    QVERIFY(!countLabel()->isVisible());
}

void ListReadingTest::sameAsALoad_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("selectedKey");
    QTest::addColumn<bool>("readAgainWhileReading");
    QTest::newRow("unsorted") << QList<int>{} << 0 << false;
    QTest::newRow("sorted by name") << QList<int>{1} << 0 << false;
    QTest::newRow("sorted by date descending, a row selected") << QList<int>{2, 2} << 2500 << false;
    QTest::newRow("sorted by number, read again while reading") << QList<int>{3} << 40 << true;
}

// A reload of the reading window and of a window that loads the same rows at once, after the
// same header clicks and selection: the same rows in the same order, the same load positions,
// headers, sort states and selection.
void ListReadingTest::sameAsALoad()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, selectedKey);
    QFETCH(bool, readAgainWhileReading);
    const QList<QStringList> rows = longList(kRows);
    const auto prepare = [&] {
        for (const int column : clicks)
            gridtoolbar::MA_SORTCOLUMN(window->grid(), column);
        if (selectedKey > 0)
            window->selectKey(QString::number(selectedKey));
    };

    gridtoolbar::ListWindowDef loading = orvtest::probnaWindow(&calls);
    loading.rows = gridtoolbar::readWhole([rows](ListWindow&) { return rows; });
    // Each window has come up, its grid with the focus, before the clicks: the grid selects
    // the row it makes current as it takes the focus, in both alike.
    const auto comeUp = [&] {
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCoreApplication::processEvents();
    };
    open(loading);
    comeUp();
    prepare();
    window->reload();
    const orvtest::SeenList loaded = orvtest::seenList(*window);

    open(readingWindow(rows));
    QTRY_VERIFY(!window->reading());
    comeUp();
    prepare();
    window->reload();
    if (readAgainWhileReading) {
        QVERIFY(window->reading());
        window->reload();
    }
    QVERIFY(window->reading());
    QTRY_VERIFY(!window->reading());
    QCOMPARE(*openReaders, 0);
    const orvtest::SeenList read = orvtest::seenList(*window);
    ORV_COMPARE_SEEN(read, loaded);
}

// While the rows come in: the header click, the search, the way to the last row, the exports,
// the print and the three buttons (and the keys and double click behind them) wait; afterwards they all act again.
void ListReadingTest::wholeListWaits()
{
    open(readingWindow(longList(kRows)));
    QVERIFY(window->reading());
    const QList<QWidget*> waiting{window->control<QPushButton>("btnDodaj"), window->control<QPushButton>("btnIzmeni"),
                                  window->control<QPushButton>("btnIzbrisi"), window->control<QPushButton>("Csv"),
                                  window->control<QPushButton>("Excel"), window->control<QPushButton>("Print"),
                                  window->control<QLineEdit>("tbSearch"), window->control<QPushButton>("Last")};
    for (QWidget* control : waiting) {
        QVERIFY(control);
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }
    QVERIFY(!window->grid()->horizontalHeader()->sectionsClickable());
    const QString firstKey = window->state().cell(0, 0);
    gridtoolbar::MA_SORTCOLUMN(window->grid(), 1);
    QCOMPARE(window->state().sortColumn(), -1);
    QCOMPARE(window->state().cell(0, 0), firstKey);
    window->selectRow(5);
    window->addRow();
    window->editRow();
    window->deleteRows();   // no question asked: the scripted seam holds no answer
    QCOMPARE(calls.adds + calls.edits, 0);

    QTRY_VERIFY(!window->reading());
    for (QWidget* control : waiting)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(window->grid()->horizontalHeader()->sectionsClickable());
    QCOMPARE(window->selectedRows(), QList<int>{5});   // the row chosen meanwhile stays chosen
    gridtoolbar::MA_SORTCOLUMN(window->grid(), 1);
    QCOMPARE(window->state().sortColumn(), 1);
    window->addRow();
    QCOMPARE(calls.adds, 1);
}

void ListReadingTest::failedReadEmpties_data()
{
    QTest::addColumn<int>("failAtRow");
    QTest::newRow("the query does not start") << 0;
    QTest::newRow("within the first screen") << 10;
    QTest::newRow("after the first screen") << 2000;
}

// A read that stops on the way: after the database's message the grid and the count are empty,
// also when the window showed rows before; the sort stays for the next read.
void ListReadingTest::failedReadEmpties()
{
    QFETCH(int, failAtRow);
    const QList<QStringList> rows = longList(kRows);
    open(readingWindow(rows));
    QTRY_VERIFY(!window->reading());
    gridtoolbar::MA_SORTCOLUMN(window->grid(), 1);
    window->selectRow(3);
    *failAt = failAtRow;
    window->reload();
    QTRY_VERIFY(!window->reading());
    const QStringList texts = ScriptedSeam::current().takeTexts();
    QCOMPARE(texts.size(), 1);
    QCOMPARE(window->state().rowCount(), 0);
    QCOMPARE(window->grid()->model()->rowCount(), 0);
    QCOMPARE(window->selectedRows(), QList<int>{});
    QVERIFY(!countLabel()->isVisible());
    QCOMPARE(window->state().sortColumn(), 1);
    QVERIFY(window->control<QPushButton>("btnDodaj")->isEnabled());

    *failAt = -1;
    window->reload();
    QTRY_VERIFY(!window->reading());
    QCOMPARE(window->state().rowCount(), kRows);
    QCOMPARE(window->state().sortColumn(), 1);
}

// A window closed while its rows come in lets its read go at once.
void ListReadingTest::closedWhileReading()
{
    open(readingWindow(longList(kRows)));
    QVERIFY(window->reading());
    QCOMPARE(*openReaders, 1);
    tester.reset();
    window->close();   // deletes itself
    QTRY_VERIFY(window.isNull());
    QCOMPARE(*openReaders, 0);
}

ORV_TEST(ListReadingTest)
#include "tst_listreading.moc"
