// One column's store without a list: values kept once or cells pooled, index widths, cells put
// in, replaced and taken out in both forms.
#include "tests/common/testregistry.h"

#include "gridtoolbar/columnstore.h"

#include <QTest>

using gridtoolbar::ColumnStore;

namespace {

// A column of rows cells, cell i the text of value(i).
template <typename Value>
ColumnStore storeOf(int rows, Value value)
{
    ColumnStore store;
    for (int i = 0; i < rows; ++i) {
        const QByteArray bytes = value(i).toUtf8();
        store.append(bytes);
    }
    store.endAppend();
    return store;
}

QStringList cellsOf(const ColumnStore& store)
{
    QStringList cells;
    for (size_t i = 0; i < store.size(); ++i)
        cells.append(store.cell(i));
    return cells;
}

// Cell i of the fixtures below: a few values that repeat, or a key.
QString repeated(int i)
{
    return QStringList{"а", "б", "в"}.at(i % 3);
}
QString key(int i)
{
    return QStringLiteral("ѓ%1").arg(i);
}

} // namespace

class ColumnStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsEachValueOnceOrPools_data();
    void keepsEachValueOnceOrPools();
    void textGivenIsTheValueOfItsBytes();
    void valuesAreTheirBytes_data();
    void valuesAreTheirBytes();
    void putInAndReplace_data();
    void putInAndReplace();
    void eraseClosesUp_data();
    void eraseClosesUp();
    void clearStartsAfresh();
};

// A column keeps its distinct values once with an index of 1, 2 or 4 bytes a cell, until a new
// value in most of its cells past the probe makes it keep the cells' bytes.
void ColumnStoreTest::keepsEachValueOnceOrPools_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("repeats");   // cell i holds value i / repeats
    QTest::addColumn<bool>("pooled");
    QTest::addColumn<double>("bytesPerCell");
    QTest::newRow("one value") << 10 << 10 << false << 1.0;
    QTest::newRow("256 values") << 768 << 3 << false << 1.0;
    QTest::newRow("257 values") << 771 << 3 << false << 2.0;
    QTest::newRow("65,537 values, each thrice") << 196611 << 3 << false << 4.0;
    QTest::newRow("4,096 keys stay values") << 4096 << 1 << false << 2.0;
    QTest::newRow("4,097 keys are pooled") << 4097 << 1 << true << 0.0;
    QTest::newRow("5,000 values, each thrice") << 15000 << 3 << false << 2.0;
    QTest::newRow("5,000 values, each twice, count as keys") << 10000 << 2 << true << 0.0;
}

void ColumnStoreTest::keepsEachValueOnceOrPools()
{
    QFETCH(int, rows);
    QFETCH(int, repeats);
    QFETCH(bool, pooled);
    QFETCH(double, bytesPerCell);
    const ColumnStore store = storeOf(rows, [&](int i) { return QString::number(i / repeats); });
    QCOMPARE(store.size(), size_t(rows));
    QCOMPARE(store.pooled(), pooled);
    QCOMPARE(store.valueCount(), size_t(pooled ? rows : (rows + repeats - 1) / repeats));
    if (pooled)
        QCOMPARE_GT(store.bytesPerCell(), 8.0);   // its bytes and their end
    else
        QCOMPARE(store.bytesPerCell(), bytesPerCell);
    for (const int i : {0, 1, 767, 768, 770, 4095, 4096, 12288, 196610})
        if (i < rows)
            QCOMPARE(store.cell(size_t(i)), QString::number(i / repeats));
}

// A value handed with its text and the same value handed as bytes alone are one value; no
// bytes are the empty text.
void ColumnStoreTest::textGivenIsTheValueOfItsBytes()
{
    ColumnStore store;
    const QString ana = QStringLiteral("Ана");
    const QByteArray anaBytes = ana.toUtf8();
    store.append(anaBytes, &ana);
    store.append(QByteArrayView("x"));
    store.append(anaBytes);
    store.append(QByteArrayView());
    store.endAppend();
    QCOMPARE(store.valueCount(), size_t(3));
    QCOMPARE(store.valueOf(0), store.valueOf(2));
    QCOMPARE(cellsOf(store), (QStringList{"Ана", "x", "Ана", ""}));
    QCOMPARE(store.indexOfValue(""), qsizetype(store.valueOf(3)));
}

// Values are told apart by every byte they hold and by their length, short or long, and the
// same bytes are one value wherever they come: a value of seven bytes and one of eight with the
// same beginning, values that differ only in their last byte past the eighth, a zero byte, the
// empty value.
void ColumnStoreTest::valuesAreTheirBytes_data()
{
    QTest::addColumn<QList<QByteArray>>("cells");
    QTest::addColumn<int>("distinct");
    const QByteArray zero("\0", 1), aZero("a\0", 2), zeroA("\0a", 2);
    QTest::newRow("empty, a zero byte, and around it")
        << QList<QByteArray>{"", zero, "a", aZero, zeroA, "", zero, aZero, zeroA, "a"} << 5;
    QTest::newRow("seven, eight and nine bytes of one beginning")
        << QList<QByteArray>{"1234567", "12345678", "123456789", "1234567", "12345678", "123456789"} << 3;
    QTest::newRow("long values apart only at the end")
        << QList<QByteArray>{"01.01.2020", "01.01.2021", "01.01.2020", "01.01.2021", "01.01.2021"} << 2;
    QTest::newRow("long values apart only at the beginning")
        << QList<QByteArray>{"Ана Петровски0", "Ена Петровски0", "Ана Петровски0"} << 2;
    QTest::newRow("a long value and its first eight bytes")
        << QList<QByteArray>{"абвгдѓ", "абвг", "абвгдѓ", "абвг"} << 2;
    QTest::newRow("a long value with a zero byte")
        << QList<QByteArray>{QByteArray("12345678\0", 9), "12345678", QByteArray("12345678\0", 9)} << 2;
}

void ColumnStoreTest::valuesAreTheirBytes()
{
    QFETCH(QList<QByteArray>, cells);
    QFETCH(int, distinct);
    ColumnStore store;
    // Each cell twice over, in order and then from the last, so that each is met again both
    // right below itself and further on.
    QList<QByteArray> loaded = cells;
    for (qsizetype i = cells.size() - 1; i >= 0; --i)
        loaded << cells.at(i) << cells.at(i);
    for (const QByteArray& cell : std::as_const(loaded))
        store.append(cell);
    store.endAppend();
    QVERIFY(!store.pooled());
    QCOMPARE(store.valueCount(), size_t(distinct));
    for (qsizetype i = 0; i < loaded.size(); ++i) {
        QCOMPARE(store.cell(size_t(i)), QString::fromUtf8(loaded.at(i)));
        for (qsizetype j = 0; j < i; ++j)
            QCOMPARE(store.valueOf(size_t(i)) == store.valueOf(size_t(j)), loaded.at(i) == loaded.at(j));
    }
}

// A cell put in moves the cells from it one place on; one replaced keeps the others; what was
// worked out from the values is told to go when the values changed.
void ColumnStoreTest::putInAndReplace_data()
{
    QTest::addColumn<bool>("keys");
    QTest::addColumn<bool>("inserted");
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changed");
    QTest::newRow("values: a known value put in first") << false << true << 0 << "б" << false;
    QTest::newRow("values: a new value put in last") << false << true << 5000 << "г" << true;
    QTest::newRow("values: a known value replaced") << false << false << 7 << "в" << false;
    QTest::newRow("values: a new value replaced") << false << false << 4999 << "џ" << true;
    QTest::newRow("keys: put in first") << true << true << 0 << "ѓ-1" << true;
    QTest::newRow("keys: put in amid") << true << true << 2500 << "долг клуч" << true;
    QTest::newRow("keys: put in last") << true << true << 5000 << "ѓ5000" << true;
    QTest::newRow("keys: replaced by a longer") << true << false << 10 << "ѓ10 подолг" << true;
    QTest::newRow("keys: replaced by a shorter") << true << false << 4999 << "" << true;
}

void ColumnStoreTest::putInAndReplace()
{
    QFETCH(bool, keys);
    QFETCH(bool, inserted);
    QFETCH(int, at);
    QFETCH(QString, text);
    QFETCH(bool, changed);
    constexpr int kRows = 5000;
    ColumnStore store = keys ? storeOf(kRows, key) : storeOf(kRows, repeated);
    QCOMPARE(store.pooled(), keys);
    QStringList expected = cellsOf(store);
    if (inserted)
        expected.insert(at, text);
    else
        expected[at] = text;
    QCOMPARE(store.put(size_t(at), text, inserted), changed);
    QCOMPARE(cellsOf(store), expected);
}

// Cells taken out close up in either form, the first, the last and runs of them.
void ColumnStoreTest::eraseClosesUp_data()
{
    QTest::addColumn<bool>("keys");
    QTest::addColumn<QList<int>>("erased");
    for (const bool keys : {false, true}) {
        const char* form = keys ? "keys" : "values";
        QTest::addRow("%s: the first", form) << keys << QList<int>{0};
        QTest::addRow("%s: the last", form) << keys << QList<int>{4999};
        QTest::addRow("%s: one amid", form) << keys << QList<int>{2500};
        QTest::addRow("%s: neighbours and runs", form) << keys << QList<int>{0, 1, 2, 10, 11, 400, 4998, 4999};
    }
}

void ColumnStoreTest::eraseClosesUp()
{
    QFETCH(bool, keys);
    QFETCH(QList<int>, erased);
    constexpr int kRows = 5000;
    ColumnStore store = keys ? storeOf(kRows, key) : storeOf(kRows, repeated);
    QStringList expected = cellsOf(store);
    std::vector<std::uint32_t> indexes;
    for (qsizetype k = erased.size() - 1; k >= 0; --k)
        expected.removeAt(erased.at(k));
    for (const int i : erased)
        indexes.push_back(std::uint32_t(i));
    QCOMPARE(store.erase(indexes), keys);   // a pooled column's values are by load index
    QCOMPARE(store.size(), size_t(expected.size()));
    QCOMPARE(cellsOf(store), expected);
    QVERIFY(!store.erase({}));
}

// A load begun again over a pooled column keeps values once until it pools again.
void ColumnStoreTest::clearStartsAfresh()
{
    ColumnStore store = storeOf(5000, key);
    QVERIFY(store.pooled());
    store.clear();
    QCOMPARE(store.size(), size_t(0));
    for (int i = 0; i < 300; ++i)
        store.append(QByteArray::number(i % 2));
    store.endAppend();
    QVERIFY(!store.pooled());
    QCOMPARE(store.valueCount(), size_t(2));
    QCOMPARE(store.cell(299), QStringLiteral("1"));
}

ORV_TEST(ColumnStoreTest)

#include "tst_columnstore.moc"
