// A query read on a thread of its own over a second connection: the same rows as on the
// program's connection whatever the slices taken, a failure shown on the program's thread, a
// database in memory left to its caller, a read left before its end.
#include "shell/db.h"
#include "shell/dbthread.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QTest>

#include <array>
#include <charconv>

using orvtest::ScriptedSeam;
using shell::ThreadedRows;

namespace {

// n rows: a key, a Cyrillic text, a NULL and a number that repeats.
QString rowsQuery(int n)
{
    return QStringLiteral("WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r WHERE x < %1) "
                          "SELECT x, 'ред ' || x, NULL, x % 7 FROM r WHERE %1 > 0")
        .arg(n);
}

// Each value as the text a list shows: an integer as its digits, NULL as no bytes.
ThreadedRows::Convert asTexts()
{
    return [buffers = std::array<std::array<char, 24>, 8>()](std::span<const shell::SqlValue> row,
                                                           shell::RowBatch& batch) mutable {
        std::array<QByteArrayView, 8> cells{};
        for (size_t c = 0; c < row.size() && c < cells.size(); ++c) {
            if (row[c].kind == shell::SqlValue::Kind::Integer) {
                const auto end = std::to_chars(buffers[c].data(), buffers[c].data() + 24, row[c].integer).ptr;
                cells[c] = QByteArrayView(buffers[c].data(), end - buffers[c].data());
            } else {
                cells[c] = row[c].text;
            }
        }
        batch.add(std::span<const QByteArrayView>(cells.data(), row.size()));
    };
}

QStringList textsOf(std::span<const QByteArrayView> row)
{
    QStringList texts;
    for (const QByteArrayView cell : row)
        texts << QString::fromUtf8(cell);
    return texts;
}

// Reads to the end in slices of the given size; the last read's answer.
ThreadedRows::Read readAll(ThreadedRows& rows, int slice, QList<QStringList>& got)
{
    ThreadedRows::Read read = ThreadedRows::Read::More;
    while (read == ThreadedRows::Read::More)
        read = rows.read(slice, [&](std::span<const QByteArrayView> row) { got << textsOf(row); });
    return read;
}

} // namespace

class ThreadedRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ScriptedSeam::current().clear(); }
    void sameRowsAsTheProgramsConnection_data();
    void sameRowsAsTheProgramsConnection();
    void databaseInMemoryIsLeftToItsCaller();
    void statementThatCannotStart();
    void failureAfterSomeRows();
    void leftBeforeItsEnd();
};

void ThreadedRowsTest::sameRowsAsTheProgramsConnection_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("slice");
    QTest::newRow("none") << 0 << 200;
    QTest::newRow("one") << 1 << 200;
    QTest::newRow("a batch but one, one at a time") << 2047 << 1;
    QTest::newRow("a batch") << 2048 << 2048;
    QTest::newRow("a batch and one") << 2049 << 2048;
    QTest::newRow("more than the thread may keep waiting") << 100000 << 5000;
}

void ThreadedRowsTest::sameRowsAsTheProgramsConnection()
{
    QFETCH(int, rows);
    QFETCH(int, slice);
    orvtest::TempDatabase fixture;
    QList<QStringList> expected;
    QVERIFY(shell::forEachRowUtf8(fixture.db(), rowsQuery(rows), {},
                                  [&](std::span<const QByteArrayView> row) { expected << textsOf(row); }));
    QCOMPARE(expected.size(), rows);
    ThreadedRows threaded(fixture.db(), rowsQuery(rows), {}, asTexts());
    QCOMPARE(threaded.started(), ThreadedRows::Start::Reading);
    QList<QStringList> got;
    QCOMPARE(readAll(threaded, slice, got), ThreadedRows::Read::Done);
    QCOMPARE(got, expected);
    QCOMPARE(threaded.read(slice, [](std::span<const QByteArrayView>) { QFAIL("a row after the last"); }),
             ThreadedRows::Read::Done);
    QVERIFY(ScriptedSeam::current().takeMessages().isEmpty());
}

// A database in memory has no file to open again: the caller reads it on its own connection.
void ThreadedRowsTest::databaseInMemoryIsLeftToItsCaller()
{
    orvtest::prepareContext();
    const auto memory = shell::openDatabase(QStringLiteral(":memory:"), true);
    QVERIFY(memory);
    ThreadedRows threaded(memory.get(), rowsQuery(10), {}, asTexts());
    QCOMPARE(threaded.started(), ThreadedRows::Start::Unavailable);
    QCOMPARE(threaded.read(10, [](std::span<const QByteArrayView>) {}), ThreadedRows::Read::Failed);
    QVERIFY(ScriptedSeam::current().takeMessages().isEmpty());
}

void ThreadedRowsTest::statementThatCannotStart()
{
    orvtest::TempDatabase fixture;
    ScriptedSeam::current().clear();
    ThreadedRows threaded(fixture.db(), QStringLiteral("SELECT * FROM NoSuchTable"), {}, asTexts());
    QCOMPARE(threaded.started(), ThreadedRows::Start::Failed);
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.contains(QStringLiteral("no such table")));
}

// The rows before the failure come; the failure's box is shown by the read that meets it.
void ThreadedRowsTest::failureAfterSomeRows()
{
    orvtest::TempDatabase fixture;
    ScriptedSeam::current().clear();
    const QString query = QStringLiteral("WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r "
                                         "WHERE x < 5000) SELECT CASE WHEN x = 3000 THEN "
                                         "abs(-9223372036854775807 - 1) ELSE x END FROM r");
    ThreadedRows threaded(fixture.db(), query, {}, asTexts());
    QCOMPARE(threaded.started(), ThreadedRows::Start::Reading);
    QList<QStringList> got;
    QCOMPARE(readAll(threaded, 700, got), ThreadedRows::Read::Failed);
    QCOMPARE(got.size(), 2999);
    QCOMPARE(got.last(), QStringList{"2999"});
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.startsWith(QStringLiteral("integer overflow")));
    QCOMPARE(threaded.read(10, [](std::span<const QByteArrayView>) {}), ThreadedRows::Read::Failed);
    QVERIFY(ScriptedSeam::current().takeMessages().isEmpty());
}

// A read left with most rows still to come ends its thread when it goes, though the thread
// waits for room.
void ThreadedRowsTest::leftBeforeItsEnd()
{
    orvtest::TempDatabase fixture;
    auto threaded = std::make_unique<ThreadedRows>(fixture.db(), rowsQuery(200000), QVariantList(), asTexts());
    QList<QStringList> got;
    QCOMPARE(threaded->read(10, [&](std::span<const QByteArrayView> row) { got << textsOf(row); }),
             ThreadedRows::Read::More);
    QCOMPARE(got.size(), 10);
    threaded.reset();
    // The file is free for a write once the reading connection went.
    QVERIFY(shell::MISCSQL1(fixture.db(), QStringLiteral("CREATE TABLE AfterTheRead (x INTEGER)")));
}

ORV_TEST(ThreadedRowsTest)

#include "tst_dbthread.moc"
