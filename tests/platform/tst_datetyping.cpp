// What typing makes of a date box, apart from the widget: which part the keys replace, when a
// whole date is typed, and which key fits no part.
#include "platform/datetyping.h"
#include "tests/common/testregistry.h"

#include <QTest>

using platform::DatePart;

// Each check slot reads its rows from the matching _data slot. Typing is tried against parts of
// the shown date 16.08.2026, and dateOf is tried on loose day, month and year texts.
class DateTypingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typed_data();
    void typed();
    void dates_data();
    void dates();
    void partAtCursor_data();
    void partAtCursor();
};

// Registers DatePart with Qt's meta-type system, so QTest columns and QFETCH can carry it.
Q_DECLARE_METATYPE(platform::DatePart)

void DateTypingTest::typed_data()
{
    QTest::addColumn<DatePart>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // empty: the last key is refused
    // whole: the keys spelled out a full day, month and year. When it is false, only the typed
    // parts replace those of the box.
    QTest::addColumn<bool>("whole");
    // The box showed 16.08.2026.
    const auto day = DatePart::Day, month = DatePart::Month, year = DatePart::Year;
    // From any starting part, a full date replaces all three parts.
    QTest::newRow("day: whole date") << day << "10.05.2027" << "10.05.2027" << true;
    // Eight digits without dots split 2-2-4: "10052027" gives 10, 05 and 2027.
    QTest::newRow("day: no dots") << day << "10052027" << "10.05.2027" << true;
    QTest::newRow("day: one-digit parts") << day << "1.5.2027" << "1.5.2027" << true;
    // A partial date replaces only the parts typed, so the year 2026 stays from the box.
    QTest::newRow("day: half a date") << day << "10.05" << "10.05.2026" << false;
    QTest::newRow("day: the day alone") << day << "5" << "5.08.2026" << false;
    // A leading dot moves past the day, so the digits after it land in the month.
    QTest::newRow("day: a dot keeps the day") << day << ".11" << "16.11.2026" << false;
    QTest::newRow("month: its part") << month << "11" << "16.11.2026" << false;
    QTest::newRow("month: a whole date") << month << "10.05.2027" << "10.05.2027" << true;
    QTest::newRow("month: no dots") << month << "10052027" << "10.05.2027" << true;
    // In the month, a third digit makes the first two digits the day and starts the month again.
    // "180" gives day 18 and month "0", shown as typed.
    QTest::newRow("month: a third digit starts the day") << month << "180" << "18.0.2026" << false;
    QTest::newRow("year: its part") << year << "2028" << "16.08.2028" << false;
    QTest::newRow("year: a whole date") << year << "18.06.2027" << "18.06.2027" << true;
    // The year is shown as typed, with no range check at this stage.
    QTest::newRow("year: a mistyped year stays as typed") << year << "1752" << "16.08.1752" << false;
    // These three rows are refused: more than eight digits, a fourth part after a third dot, and a
    // five-digit year.
    QTest::newRow("a ninth digit") << day << "100520271" << "" << false;
    QTest::newRow("a fourth part") << day << "1.2.3." << "" << false;
    QTest::newRow("a fifth year digit") << day << "1.2.20271" << "" << false;
}

void DateTypingTest::typed()
{
    QFETCH(DatePart, start);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, whole);
    // readTyping gets the parts of the shown date, the part holding the cursor and the keys typed.
    const platform::TypedDate read =
        platform::readTyping({platform::partsOf(QDate(2026, 8, 16)), start, typed});
    // fits must be false exactly when the row's shown is empty. Text and whole are compared only
    // for keys that fit.
    QCOMPARE(read.fits, !shown.isEmpty());
    if (!read.fits)
        return;
    QCOMPARE(read.parts.text(), shown);
    QCOMPARE(read.whole, whole);
}

void DateTypingTest::dates_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QDate>("date");
    QTest::newRow("a date") << "10" << "05" << "2027" << QDate(2027, 5, 10);
    QTest::newRow("one digit each") << "1" << "5" << "2027" << QDate(2027, 5, 1);
    // 31 February, month 0 and month 13 all give an invalid QDate rather than a rolled-over date.
    QTest::newRow("no such day") << "31" << "02" << "2027" << QDate();
    QTest::newRow("month 0") << "10" << "0" << "2027" << QDate();
    QTest::newRow("month 13") << "10" << "13" << "2027" << QDate();
    // An empty year also gives an invalid date.
    QTest::newRow("no year") << "10" << "05" << "" << QDate();
}

void DateTypingTest::dates()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QDate, date);
    QCOMPARE(platform::dateOf({day, month, year}), date);
}

void DateTypingTest::partAtCursor_data()
{
    // Positions are cursor offsets in "16.08.2026". Offset 2 sits just before the first dot and
    // still counts as the day, 4 falls between the month's digits, and 6 is just after the second
    // dot.
    QTest::addColumn<int>("position");
    QTest::addColumn<DatePart>("part");
    QTest::newRow("before the day") << 0 << DatePart::Day;
    QTest::newRow("in the day") << 1 << DatePart::Day;
    QTest::newRow("before the dot") << 2 << DatePart::Day;
    QTest::newRow("the month") << 4 << DatePart::Month;
    QTest::newRow("the year") << 6 << DatePart::Year;
    QTest::newRow("the end") << 10 << DatePart::Year;
}

void DateTypingTest::partAtCursor()
{
    QFETCH(int, position);
    QFETCH(DatePart, part);
    QCOMPARE(platform::partAt(platform::partsOf(QDate(2026, 8, 16)), position), part);
}

ORV_TEST(DateTypingTest)
#include "tst_datetyping.moc"
