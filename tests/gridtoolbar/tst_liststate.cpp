// The list state without a window: the three-state sort, the orders of the column kinds, the
// load order, stability, the search, and a reload that keeps the sort.
#include "tests/common/testregistry.h"

#include "gridtoolbar/liststate.h"

#include <QTest>

#include <algorithm>
#include <numeric>

using gridtoolbar::ColumnKind;
using gridtoolbar::ListState;

namespace {

// Column 0 is the key; the column under test is column 1.
ListState listOf(const QStringList& values, ColumnKind kind)
{
    ListState list({QStringLiteral("ID"), QStringLiteral("Value")}, {ColumnKind::Number, kind});
    QList<QStringList> rows;
    for (qsizetype i = 0; i < values.size(); ++i)
        rows.append({QString::number(i + 1), values.at(i)});
    list.setRows(rows);
    return list;
}

QStringList column(const ListState& list, int c)
{
    QStringList values;
    for (int r = 0; r < list.rowCount(); ++r)
        values.append(list.cell(r, c));
    return values;
}

QStringList headers(const ListState& list)
{
    QStringList texts;
    for (int c = 0; c < list.columnCount(); ++c)
        texts.append(list.header(c));
    return texts;
}

} // namespace

class ListStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void order_data();
    void order();
    void cycle_data();
    void cycle();
    void eachColumnKeepsItsState();
    void stable();
    void search_data();
    void search();
    void reloadKeepsTheSort();
    void emptyList();
    void shortAndLongRows();
    void keyColumnOfALongList();
    void keyColumnOrders_data();
    void keyColumnOrders();
    void keyColumnOrderFollowsChangedRows();
    void findRowInAKeyColumn_data();
    void findRowInAKeyColumn();
    void searchInAKeyColumn_data();
    void searchInAKeyColumn();
    void cellsWidenWithTheirValues();
    void bytesAndTextsAreOneValue();
};

void ListStateTest::order_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QStringList>("ascending");
    const auto text = int(ColumnKind::Text), date = int(ColumnKind::Date), number = int(ColumnKind::Number);
    // The letters Ѓ Ѕ Ј Љ Њ Ќ Џ stand where the alphabet has them, not before А: Ѓ after Д
    // (not beside Г), Ќ after Т (not beside К).
    QTest::newRow("Macedonian alphabet")
        << text
        << QStringList{"Шишко", "Џеки", "Ќерка", "Њива", "Љубе", "Јана", "Ѕвезда", "Ѓорѓи", "Гоце", "Ана",
                       "Ефто", "Жана", "Зоки", "Ива", "Тоде", "Уна", "Цане", "Чедо", "Дане", "Коле"}
        << QStringList{"Ана", "Гоце", "Дане", "Ѓорѓи", "Ефто", "Жана", "Зоки", "Ѕвезда", "Ива", "Јана",
                       "Коле", "Љубе", "Њива", "Тоде", "Ќерка", "Уна", "Цане", "Чедо", "Џеки", "Шишко"};
    // Macedonian orders Cyrillic before Latin; numbers in a text column sort as their text.
    QTest::newRow("case ignored, digits, Cyrillic, then Latin")
        << text << QStringList{"бранко", "Ана", "Zoran", "ana", "9", "10", "", "Ѓ"}
        << QStringList{"", "10", "9", "Ана", "бранко", "Ѓ", "ana", "Zoran"};
    QTest::newRow("a letter's accented form beside it, before the next letter")
        << text << QStringList{"Ѝван", "Иван", "Ѐла", "Жана", "Ема", "Ѕвонко"}
        << QStringList{"Ѐла", "Ема", "Жана", "Ѕвонко", "Иван", "Ѝван"};
    QTest::newRow("Л before Љ, Н before Њ")
        << text << QStringList{"Љупчо", "Лазо", "Њутн", "Нада", "Лука"}
        << QStringList{"Лазо", "Лука", "Љупчо", "Нада", "Њутн"};
    QTest::newRow("dates by date, not by day")
        << date << QStringList{"01.12.2016", "02.01.2016", "", "31.12.2015", "15.06.2016"}
        << QStringList{"", "31.12.2015", "02.01.2016", "15.06.2016", "01.12.2016"};
    QTest::newRow("numbers by value")
        << number << QStringList{"10", "9", "", "100", "-1", "2"}
        << QStringList{"", "-1", "2", "9", "10", "100"};
    QTest::newRow("decimal hours with the decimal comma")
        << number << QStringList{"10,00", "9,50", "0,33", "-0,50", "100,25"}
        << QStringList{"-0,50", "0,33", "9,50", "10,00", "100,25"};
    QTest::newRow("hours and minutes by their length")
        << number << QStringList{"10:00", "8:30", "8:05", "-1:30", "190:01", "x"}
        << QStringList{"x", "-1:30", "8:05", "8:30", "10:00", "190:01"};
}

void ListStateTest::order()
{
    QFETCH(int, kind);
    QFETCH(QStringList, loaded);
    QFETCH(QStringList, ascending);
    ListState list = listOf(loaded, ColumnKind(kind));
    list.sortByClick(1);
    QCOMPARE(column(list, 1), ascending);
    list.sortByClick(1);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(column(list, 1), descending);
}

void ListStateTest::cycle_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("sortColumn");
    // Loaded as 1 Ива, 2 Ана, 3 Бојан; the keys are numbers so that "10" could not pass as "1".
    QTest::newRow("one click") << 1 << QStringList{"Ана", "Бојан", "Ива"} << "Value ^" << 1 << 1;
    QTest::newRow("two clicks") << 2 << QStringList{"Ива", "Бојан", "Ана"} << "Value v" << 2 << 1;
    QTest::newRow("three clicks: load order") << 3 << QStringList{"Ива", "Ана", "Бојан"} << "Value" << 0 << -1;
    QTest::newRow("four clicks") << 4 << QStringList{"Ана", "Бојан", "Ива"} << "Value ^" << 1 << 1;
}

void ListStateTest::cycle()
{
    QFETCH(int, clicks);
    QFETCH(QStringList, order);
    QFETCH(QString, header);
    QFETCH(int, state);
    QFETCH(int, sortColumn);
    ListState list = listOf({"Ива", "Ана", "Бојан"}, ColumnKind::Text);
    for (int i = 0; i < clicks; ++i)
        list.sortByClick(1);
    QCOMPARE(column(list, 1), order);
    QCOMPARE(list.header(1), header);
    QCOMPARE(list.header(0), QStringLiteral("ID"));
    QCOMPARE(list.sortState(1), state);
    QCOMPARE(list.sortColumn(), sortColumn);
}

void ListStateTest::eachColumnKeepsItsState()
{
    ListState list({"ID", "B", "C"}, {ColumnKind::Number, ColumnKind::Text, ColumnKind::Text});
    list.setRows({{"1", "б", "x"}, {"2", "а", "z"}, {"3", "в", "y"}});
    list.sortByClick(1);   // B ascending
    list.sortByClick(2);   // C ascending
    list.sortByClick(1);   // B goes on to descending
    QCOMPARE(column(list, 1), (QStringList{"в", "б", "а"}));
    QCOMPARE(headers(list), (QStringList{"ID", "B v", "C"}));
    QCOMPARE(list.sortState(2), 1);
    QCOMPARE(list.sortColumn(), 1);
    // The given state stands in for the column's own.
    list.sortByClick(2, 0);
    QCOMPARE(column(list, 2), (QStringList{"x", "y", "z"}));
}

void ListStateTest::stable()
{
    ListState list({"ID", "Name", "Town"}, {ColumnKind::Number, ColumnKind::Text, ColumnKind::Text});
    list.setRows({{"1", "Ана", "Битола"}, {"2", "Борис", "Охрид"}, {"3", "АНА", "Скопје"},
                  {"4", "ана", "Битола"}, {"5", "Борис", "Битола"}});
    list.sortByClick(2);   // by town: 1, 4, 5, 2, 3
    list.sortByClick(1);   // by name, ties keep the town order
    QCOMPARE(column(list, 0), (QStringList{"1", "4", "3", "5", "2"}));
    list.sortByClick(1);   // descending, ties still in the order they stood in
    QCOMPARE(column(list, 0), (QStringList{"5", "2", "1", "4", "3"}));
}

void ListStateTest::search_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    // Sorted descending: Стојан, Јана, Бранко, Андреј, Ана; "ан" stands inside the first two.
    QTest::newRow("prefix below a name that contains it") << true << "ан" << "Андреј";
    QTest::newRow("either case") << true << "АН" << "Андреј";
    QTest::newRow("only inside") << true << "ој" << "Стојан";
    QTest::newRow("nowhere") << true << "xyz" << "";
    QTest::newRow("empty text") << true << "" << "";
    QTest::newRow("never sorted") << false << "ан" << "";
}

void ListStateTest::search()
{
    QFETCH(bool, sorted);
    QFETCH(QString, text);
    QFETCH(QString, found);
    ListState list = listOf({"Јана", "Ана", "Стојан", "Андреј", "Бранко"}, ColumnKind::Text);
    if (sorted) {
        list.sortByClick(1);
        list.sortByClick(1);
    }
    const int row = list.search(text);
    QCOMPARE(row >= 0 ? list.cell(row, 1) : QString(), found);
}

void ListStateTest::reloadKeepsTheSort()
{
    ListState list({"ID", "Name", "Town"}, {ColumnKind::Number, ColumnKind::Text, ColumnKind::Text});
    list.setRows({{"1", "Ана", "Битола"}, {"2", "Борис", "Охрид"}});
    list.sortByClick(2);   // Town ascending: only the column sorted last keeps its state
    list.sortByClick(1);
    list.sortByClick(1);   // Name descending
    list.setRows({{"1", "Ана", "Битола"}, {"2", "Борис", "Охрид"}, {"3", "Вера", "Струга"}});
    QCOMPARE(column(list, 1), (QStringList{"Вера", "Борис", "Ана"}));
    QCOMPARE(headers(list), (QStringList{"ID", "Name v", "Town"}));
    QCOMPARE(list.sortState(2), 0);
    QCOMPARE(list.search("бор"), 1);
    QCOMPARE(list.loadPosition(0), 3);
    list.sortByClick(1);   // the indicator said descending: the next click gives none
    QCOMPARE(column(list, 1), (QStringList{"Ана", "Борис", "Вера"}));
    QCOMPARE(list.sortColumn(), -1);
}

void ListStateTest::emptyList()
{
    ListState list({"ID", "Name"});
    list.setRows({});
    list.sortByClick(1);
    QCOMPARE(list.header(1), QStringLiteral("Name ^"));
    QCOMPARE(list.rowCount(), 0);
    list.setCurrentRow(0);
    QCOMPARE(list.currentLoadPosition(), 0);
    QCOMPARE(list.search("а"), -1);
}

void ListStateTest::shortAndLongRows()
{
    ListState list({"ID", "Name"});
    list.setRows({{"1"}, {"2", "Ана", "extra"}});
    QCOMPARE(list.row(0), (QStringList{"1", ""}));
    QCOMPARE(list.row(1), (QStringList{"2", "Ана"}));
    list.setCurrentRow(1);
    QCOMPARE(list.currentLoadPosition(), 2);
}

// A column with a new value in most rows is kept without look-ups; it sorts, searches and
// finds its rows as any other.
void ListStateTest::keyColumnOfALongList()
{
    ListState list({"ID", "Group"}, {ColumnKind::Number, ColumnKind::Text});
    QList<QStringList> rows;
    for (int i = 1; i <= 10000; ++i)
        rows.append({QString::number(i), i % 2 ? "б" : "а"});
    list.setRows(rows);
    list.sortByClick(0);
    list.sortByClick(0);
    QCOMPARE(list.cell(0, 0), QStringLiteral("10000"));
    QCOMPARE(list.cell(9999, 0), QStringLiteral("1"));
    QCOMPARE(list.findRow(0, "9990"), 10);
    QCOMPARE(list.search("999"), 1);     // 9999 stands second
    list.sortByClick(1);                 // by group, the ties in their descending order
    QCOMPARE(list.cell(0, 0), QStringLiteral("10000"));
    QCOMPARE(list.cell(5000, 0), QStringLiteral("9999"));
}

// A key column of 5,000 rows (each value its own, so its bytes are pooled) sorts as the
// kind's order says whatever order its keys were read in: the load order by value, its
// reverse, both mixed, a key that comes twice, texts that are no number.
void ListStateTest::keyColumnOrders_data()
{
    QTest::addColumn<QString>("keys");   // how the key of load index i is made
    QTest::addColumn<int>("clicks");
    QTest::newRow("rising, ascending") << "rising" << 1;
    QTest::newRow("rising, descending") << "rising" << 2;
    QTest::newRow("rising by their value, not their text") << "digits" << 2;
    QTest::newRow("falling, ascending") << "falling" << 1;
    QTest::newRow("mixed, descending") << "mixed" << 2;
    QTest::newRow("one key twice in a row, descending") << "repeat" << 2;
    QTest::newRow("one key twice, ascending") << "twice" << 1;
    QTest::newRow("one key twice, descending") << "twice" << 2;
    QTest::newRow("texts among them, ascending") << "texts" << 1;
    QTest::newRow("texts among them, descending") << "texts" << 2;
}

void ListStateTest::keyColumnOrders()
{
    QFETCH(QString, keys);
    QFETCH(int, clicks);
    constexpr int kRows = 5000;
    const auto keyOf = [&](int i) {
        if (keys == QLatin1String("falling"))
            return QString::number(kRows - i);
        if (keys == QLatin1String("mixed"))
            return QString::number((i * 7919) % kRows);
        if (keys == QLatin1String("repeat"))
            return QString::number(i == 2000 ? i : i + 1);
        if (keys == QLatin1String("twice"))
            return QString::number(i == 4000 ? 17 : i);
        if (keys == QLatin1String("texts") && i % 1000 == 3)
            return QStringLiteral("x%1").arg(i);
        if (keys == QLatin1String("digits"))
            return QString::number(i * 3).rightJustified(i % 2 ? 5 : 1, u'0');   // "0", "00003", "6"..
        return QString::number(i + 1);
    };
    ListState list({"ID", "Group"}, {ColumnKind::Number, ColumnKind::Text});
    list.beginRows();
    for (int i = 0; i < kRows; ++i)
        list.appendRow({keyOf(i), "а"});
    list.endRows();
    QCOMPARE_GT(list.bytesPerCell(0), 4.0);   // pooled
    for (int i = 0; i < clicks; ++i)
        list.sortByClick(0);

    // The order a stable sort by the keys gives: ties, and the texts that are no number, in
    // load order in either direction.
    std::vector<int> expected(kRows);
    std::iota(expected.begin(), expected.end(), 0);
    const auto keyValue = [&](int i) { return gridtoolbar::numberSortKey(keyOf(i)); };
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return clicks == 1 ? keyValue(a) < keyValue(b) : keyValue(b) < keyValue(a);
    });
    QCOMPARE(list.rowCount(), kRows);
    for (int r = 0; r < kRows; ++r)
        QCOMPARE(list.loadPosition(r), expected[size_t(r)] + 1);
}

// A key column sorted once, then a row given another key and a row not shown: the next sorts
// place the rows by the keys they hold now.
void ListStateTest::keyColumnOrderFollowsChangedRows()
{
    constexpr int kRows = 5000;
    ListState list({"ID", "Group"}, {ColumnKind::Number, ColumnKind::Text});
    list.beginRows();
    for (int i = 0; i < kRows; ++i)
        list.appendRow({QString::number(i + 1), "а"});
    list.endRows();
    list.sortByClick(0);   // ascending
    QCOMPARE(list.cell(0, 0), QStringLiteral("1"));

    // Load index 10 ("11") becomes the highest key; it goes where a reload shows it, the last.
    list.hideRow(list.rowOfLoadIndex(10));
    list.replaceLoaded(10, {"99999", "а"});
    list.showLoaded(list.reloadPlaceOf(10), 10);
    QCOMPARE(list.cell(kRows - 1, 0), QStringLiteral("99999"));
    list.sortByClick(0);   // descending
    QCOMPARE(list.cell(0, 0), QStringLiteral("99999"));
    QCOMPARE(list.cell(1, 0), QStringLiteral("5000"));
    QCOMPARE(list.cell(kRows - 1, 0), QStringLiteral("1"));

    // A row taken out of the rows shown, the rest sorted without it.
    list.sortByClick(0);   // none
    list.hideRow(list.rowOfLoadIndex(0));
    list.sortByClick(0);   // ascending
    QCOMPARE(list.rowCount(), kRows - 1);
    QCOMPARE(list.cell(0, 0), QStringLiteral("2"));
    QCOMPARE(list.cell(kRows - 2, 0), QStringLiteral("99999"));
    list.sortByClick(0);   // descending
    QCOMPARE(list.cell(0, 0), QStringLiteral("99999"));
    QCOMPARE(list.cell(kRows - 2, 0), QStringLiteral("2"));
}

// Past the probe the key column keeps each cell's bytes; a value that comes back later in the
// load is found where it is shown first, not at the first place it was loaded.
void ListStateTest::findRowInAKeyColumn_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("loadPosition");
    // Loaded: keys 1 to 10000, and "7" once more at load position 9001; the rows from 9000 on
    // are of group а, the others of group б.
    QTest::newRow("load order: the first load") << 0 << "7" << 7;
    QTest::newRow("group ascending: the later one stands higher") << 1 << "7" << 9001;
    QTest::newRow("group descending: the earlier one again") << 2 << "7" << 7;
    QTest::newRow("a key once") << 1 << "9999" << 9999;
    QTest::newRow("no such key") << 1 << "10001" << 0;
}

void ListStateTest::findRowInAKeyColumn()
{
    QFETCH(int, clicks);
    QFETCH(QString, value);
    QFETCH(int, loadPosition);
    ListState list({"ID", "Group"}, {ColumnKind::Number, ColumnKind::Text});
    QList<QStringList> rows;
    for (int i = 1; i <= 10000; ++i)
        rows.append({QString::number(i == 9001 ? 7 : i), i >= 9000 ? "а" : "б"});
    list.setRows(rows);
    QCOMPARE_GT(list.bytesPerCell(0), 4.0);   // the key column stopped keeping each value once
    for (int i = 0; i < clicks; ++i)
        list.sortByClick(1);
    const int row = list.findRow(0, value);
    QCOMPARE(row >= 0 ? list.loadPosition(row) : 0, loadPosition);
    // No row above the one found holds the value.
    for (int r = 0; r < row; ++r)
        QVERIFY(list.cell(r, 0) != value);
}

// A column of names, each new, past the probe: the search upper-cases the kept bytes as it
// does the values of any column.
void ListStateTest::searchInAKeyColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    // Odd keys are "шишко", even ones "ана", sorted descending as text: "шишко 999", "шишко 997",
    // ... "ана 0"; "ко 49" begins no name but stands inside "шишко 49..".
    QTest::newRow("prefix, either case") << "АНА 12" << "ана 1298";
    QTest::newRow("prefix: the first shown") << "ШИШ" << "шишко 999";
    QTest::newRow("only inside") << "КО 49" << "шишко 4999";
    QTest::newRow("nowhere") << "ѕ" << "";
}

void ListStateTest::searchInAKeyColumn()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    ListState list({"ID", "Name"}, {ColumnKind::Number, ColumnKind::Text});
    QList<QStringList> rows;
    for (int i = 0; i < 5000; ++i)
        rows.append({QString::number(i), (i % 2 ? "шишко " : "ана ") + QString::number(i)});
    list.setRows(rows);
    QCOMPARE_GT(list.bytesPerCell(1), 4.0);
    list.sortByClick(1);
    list.sortByClick(1);
    const int row = list.search(text);
    QCOMPARE(row >= 0 ? list.cell(row, 1) : QString(), found);
}

// The index of a cell widens as its column's distinct values pass 256 and 65,536; every cell
// reads back the value it was given, before and after the widening.
void ListStateTest::cellsWidenWithTheirValues()
{
    ListState list({"ID", "Few", "Some", "Many"},
                   {ColumnKind::Number, ColumnKind::Text, ColumnKind::Number, ColumnKind::Number});
    constexpr int kRows = 280000;   // every value of "Many" four times, so it stays distinct
    list.beginRows();
    for (int i = 0; i < kRows; ++i)
        list.appendRow({QString::number(i), i % 3 ? "а" : "б", QString::number(i % 300),
                        QString::number((i / 4) % 70000)});
    list.endRows();
    QCOMPARE(list.bytesPerCell(1), 1.0);
    QCOMPARE(list.bytesPerCell(2), 2.0);
    QCOMPARE(list.bytesPerCell(3), 4.0);
    for (const int r : {0, 255, 256, 299, 65535, 65536, 262143, 262144, 279999}) {
        QCOMPARE(list.cell(r, 1), QString(r % 3 ? "а" : "б"));
        QCOMPARE(list.cell(r, 2), QString::number(r % 300));
        QCOMPARE(list.cell(r, 3), QString::number((r / 4) % 70000));
    }
    list.sortByClick(3);
    list.sortByClick(3);   // descending by value
    QCOMPARE(list.cell(0, 3), QStringLiteral("69999"));
    QCOMPARE(list.cell(kRows - 1, 3), QStringLiteral("0"));
    QCOMPARE(list.findRow(3, "69998"), 4);
}

// A value handed as bytes and the same value handed as text are one value of the column; a
// NULL (no bytes) and a missing cell are the empty text.
void ListStateTest::bytesAndTextsAreOneValue()
{
    ListState list({"ID", "Name", "Time"}, {ColumnKind::Number, ColumnKind::Text, ColumnKind::Text});
    list.beginRows();
    const QByteArray ana = QStringLiteral("Ана").toUtf8();
    const QByteArray gjorgji = QStringLiteral("Ѓорѓи").toUtf8();
    const std::vector<QByteArrayView> first{"1", ana, "08:00"};
    list.appendUtf8Row(first);
    list.appendRow({"2", "Ѓорѓи", "08:00"});
    const std::vector<QByteArrayView> third{"3", gjorgji, QByteArrayView()};
    list.appendUtf8Row(third);
    const std::vector<QByteArrayView> shortRow{"4", ana};
    list.appendUtf8Row(shortRow);
    list.appendRow({"5", "Ана", ""});
    list.endRows();
    QCOMPARE(list.rowCount(), 5);
    QCOMPARE(list.row(0), (QStringList{"1", "Ана", "08:00"}));
    QCOMPARE(list.row(2), (QStringList{"3", "Ѓорѓи", ""}));
    QCOMPARE(list.row(3), (QStringList{"4", "Ана", ""}));
    QCOMPARE(list.findRow(1, "Ѓорѓи"), 1);
    QCOMPARE(list.findRow(2, ""), 2);
    list.sortByClick(1);   // one value each: ties stay in load order
    QCOMPARE(column(list, 0), (QStringList{"1", "4", "5", "2", "3"}));

    // A sink that takes texts gets a row handed as bytes as texts.
    QStringList got;
    const gridtoolbar::RowSink texts([&got](const QStringList& values) { got = values; });
    texts.utf8(third);
    QCOMPARE(got, (QStringList{"3", "Ѓорѓи", ""}));
}

ORV_TEST(ListStateTest)
#include "tst_liststate.moc"
