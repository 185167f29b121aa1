// Two programs on one file: the fixture's connection and a second one on the same file, as
// another instance of the program would hold it. The tests' VFS sleeps no time, so a wait is
// counted rather than waited.
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/sleeplessvfs.h"
#include "tests/common/testregistry.h"

#include "shell/db.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;

namespace {

const QString kInsert = u"INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES (?, 'x', '', 1)"_s;

QStringList users(const TempDatabase& db)
{
    QStringList names;
    for (const QStringList& row : shell::SQL(db.db(), u"SELECT UserName FROM Korisnici ORDER BY ID"_s).rows)
        names << row.value(0);
    return names;
}

} // namespace

class TwoProgramsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ScriptedSeam::current().clear();
        orvtest::resetSleep();
    }
    void cleanup() { orvtest::onSleep({}); }
    void connectionsWait_data();
    void connectionsWait();
    void transactionHoldsTheWriteLock();
    void waitEndsWithTheDatabasesMessage();
};

void TwoProgramsTest::connectionsWait_data()
{
    QTest::addColumn<bool>("readFirst");   // the waiting transaction reads before it writes
    QTest::newRow("a write") << false;
    // A transaction that read first and only then asks for the write lock would be refused at
    // once, without a wait, while the other program holds it.
    QTest::newRow("a read, then a write") << true;
}

// The other program holds the write lock of its save when this one writes: this one waits,
// the other commits meanwhile, and both saves are in the file.
void TwoProgramsTest::connectionsWait()
{
    QFETCH(bool, readFirst);
    TempDatabase db;
    const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
    QVERIFY(other);
    QVERIFY(shell::MISCSQL1(other.get(), u"BEGIN IMMEDIATE"_s));
    QVERIFY(shell::MISCSQL1(other.get(), kInsert, {u"друг"_s}));
    bool committed = false;
    orvtest::onSleep([&] {
        if (!committed)
            committed = shell::MISCSQL1(other.get(), u"COMMIT"_s);
    });

    {
        shell::Transaction tx(db.db());
        QVERIFY(tx.began());
        if (readFirst)
            QVERIFY(shell::SQL(db.db(), u"SELECT count(*) FROM Korisnici"_s).ran);
        QVERIFY(shell::MISCSQL1(db.db(), kInsert, {u"овој"_s}));
        QVERIFY(tx.commit());
    }
    QVERIFY(committed);
    QVERIFY(orvtest::sleptMicroseconds() > 0);
    QCOMPARE(users(db), (QStringList{u"друг"_s, u"овој"_s}));
}

// A transaction holds the write lock from its start: the other program's write waits for it
// and is refused once the wait is over, so nothing written inside the transaction can meet a
// lock taken after it began.
void TwoProgramsTest::transactionHoldsTheWriteLock()
{
    TempDatabase db;
    const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
    QVERIFY(other);
    shell::Transaction tx(db.db());
    QVERIFY(tx.began());
    QVERIFY(!shell::MISCSQL1(other.get(), kInsert, {u"друг"_s}));
    QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList{u"database is locked Query is : "_s + kInsert});
    QVERIFY(shell::MISCSQL1(db.db(), kInsert, {u"овој"_s}));
    QVERIFY(tx.commit());
    QCOMPARE(users(db), QStringList{u"овој"_s});
}

// The other program keeps its write open: this one's write waits the whole busy time, then
// fails with the database's own message and writes nothing.
void TwoProgramsTest::waitEndsWithTheDatabasesMessage()
{
    TempDatabase db;
    const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
    QVERIFY(other);
    QVERIFY(shell::MISCSQL1(other.get(), u"BEGIN IMMEDIATE"_s));
    QVERIFY(!shell::MISCSQL1(db.db(), kInsert, {u"овој"_s}));
    QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList{u"database is locked Query is : "_s + kInsert});
    const long long waited = orvtest::sleptMicroseconds();
    QVERIFY2(waited >= shell::kBusyWaitMilliseconds * 1000LL && waited < (shell::kBusyWaitMilliseconds + 1000) * 1000LL,
             qPrintable(QString::number(waited)));
    QVERIFY(shell::MISCSQL1(other.get(), u"ROLLBACK"_s));
    QVERIFY(users(db).isEmpty());
}

ORV_TEST(TwoProgramsTest)
#include "tst_twoprograms.moc"
