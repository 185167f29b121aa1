// The book's one grid: its columns for the three windows that show it, a grid row read back
// as an entry, and the reader of stored numbers.
#include "tests/common/fixture.h"
#include "tests/common/testregistry.h"

#include "book/bookgrid.h"
#include "shell/texts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using gridtoolbar::ColumnKind;

class BookGridTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The context is prepared once, before every test here reads shell::T's headers, widths and
    // alignments.
    void initTestCase() { orvtest::prepareContext(); }
    void columns();
    void storedNumbers_data();
    void storedNumbers();
    void rowAsEntry();
};

void BookGridTest::columns()
{
    // Both layouts have kBookColumns columns with the same headers and kinds. FromTable
    // right-aligns a column where AJUSTKNIGA holds 1, and AllLeft left-aligns them all.
    const auto table = book::bookGridColumns(book::GridAlignment::FromTable);
    const auto left = book::bookGridColumns(book::GridAlignment::AllLeft);
    QCOMPARE(table.size(), book::kBookColumns);
    QCOMPARE(left.size(), book::kBookColumns);
    for (int i = 0; i < book::kBookColumns; ++i) {
        QCOMPARE(table.at(i).header, shell::T.AHEADERSKNIGA.at(i));
        QCOMPARE(table.at(i).width, shell::T.AWIDTHSKNIGA.at(i));
        QCOMPARE(table.at(i).alignment,
                 shell::T.AJUSTKNIGA.at(i) == 1 ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(left.at(i).alignment, Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(left.at(i).kind, table.at(i).kind);
        QCOMPARE(left.at(i).header, table.at(i).header);
    }
    // The hours and minutes, the keys and the shift sort as numbers; the date as a date.
    QCOMPARE(table.at(book::kColDatum).kind, ColumnKind::Date);
    for (int i : {book::kColId, book::kColSmena, book::kColRedovnaCasovi, book::kColNedelaMinuti,
                  book::kColVkMinuti, book::kColVraboteniId})
        QCOMPARE(table.at(i).kind, ColumnKind::Number);
    for (int i : {book::kColVraboten, book::kColPocetok, book::kColPauza, book::kColKraj, book::kColKomentar})
        QCOMPARE(table.at(i).kind, ColumnKind::Text);
    // Every number column is right-aligned from the table: hidden keys aside.
    for (int i = book::kColFirstCategory; i <= book::kColVkMinuti; ++i)
        QCOMPARE(table.at(i).alignment, Qt::Alignment(Qt::AlignRight));
}

void BookGridTest::storedNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long long>("value");
    QTest::newRow("digits") << u"42"_s << 42LL;
    // storedNumber skips leading blanks, reads the digits and an optional minus sign, and stops at
    // the first other character. So " 8" gives 8, "12.75" gives 12 and "7ч" gives 7, while text
    // with no digits gives 0.
    QTest::newRow("right-aligned") << u" 8"_s << 8LL;
    QTest::newRow("a blank place after") << u"5 "_s << 5LL;
    QTest::newRow("empty") << u""_s << 0LL;
    QTest::newRow("no digits") << u"x"_s << 0LL;
    QTest::newRow("negative") << u"-3"_s << -3LL;
    QTest::newRow("a real sum: its whole part") << u"12.75"_s << 12LL;
    QTest::newRow("digits and then text") << u"7ч"_s << 7LL;
}

void BookGridTest::storedNumbers()
{
    QFETCH(QString, text);
    QFETCH(long long, value);
    QCOMPARE(book::storedNumber(text), value);
    // The UTF-8 byte form must read the same value as the QString form.
    QCOMPARE(book::storedNumber(QByteArrayView(text.toUtf8())), value);
}

void BookGridTest::rowAsEntry()
{
    // The row is laid out as key, dotted date, name, shift, start, pause and end, then five hours
    // and minutes pairs, the total, the remark and the employee key. The categories add up to 15
    // hours and 215 minutes, which make the total of 18:35.
    QStringList row{u"7"_s, u"14.03.2024"_s, u"Ана Петровска"_s, u"2"_s, u"06:00"_s, u"пауза"_s,
                    u"00:35"_s, u" 1"_s, u"41"_s, u" 2"_s, u"42"_s, u" 3"_s, u"43"_s, u" 4"_s, u"44"_s,
                    u" 5"_s, u"45"_s, u"18"_s, u"35"_s, u"забелешка"_s, u"11"_s};
    book::BookEntry entry = book::gridRowEntry(row);
    QCOMPARE(entry.id, u"7"_s);
    // The dotted 14.03.2024 becomes the compact 20240314.
    QCOMPARE(entry.datum, u"20240314"_s);
    QCOMPARE(entry.vraboteniId, 11);
    QCOMPARE(entry.smena, std::optional<int>(2));
    QCOMPARE(entry.pocetok, u"06:00"_s);
    QCOMPARE(entry.pauza, u"пауза"_s);
    QCOMPARE(entry.kraj, u"00:35"_s);
    for (int c = 0; c < book::kCategoryCount; ++c)
        QCOMPARE(entry.categories[size_t(c)], (registers::HoursMinutes{c + 1, 41 + c}));
    QCOMPARE(entry.komentar, u"забелешка"_s);
    // A generated zero row belongs to no shift; a date in no dotted form gives none.
    row[book::kColSmena] = QString();
    // "14.3.2024" lacks the two-digit month, so no compact date is made from it.
    row[book::kColDatum] = u"14.3.2024"_s;
    entry = book::gridRowEntry(row);
    QCOMPARE(entry.smena, std::nullopt);
    QCOMPARE(entry.datum, QString());
}

ORV_TEST(BookGridTest)
#include "tst_bookgrid.moc"
