// The copies of the data file: whole and equal to the database, never under a copy's name
// when cut off, refused in a folder they cannot go to, and only the oldest automatic ones
// removed.
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "tests/common/filesizelimit.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"
#include "tests/shell/backupfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

using orvtest::FileSizeLimit;
using orvtest::ScriptedSeam;
using shell::BackupKind;
using shell::T;

namespace {

const QDateTime kNow(QDate(2027, 3, 15), QTime(9, 30, 41));

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A small tmpfs mounted on a folder for as long as it lives (the super-user only).
class SmallDisk {
public:
    SmallDisk(const QString& folder, const QString& options) : folder_(folder)
    {
        if (geteuid() == 0)
            mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                                  QStringLiteral("-o"), options, QStringLiteral("tmpfs"),
                                                                  folder}) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_});
    }
    bool mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { shell::app().backupsKept = 30; }

    void names_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("isCopy");
        QTest::addColumn<QDateTime>("made");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<bool>("byHand");
        const QDateTime t(QDate(2027, 3, 15), QTime(9, 30));
        QTest::newRow("automatic") << "Orvitane-2027-03-15-0930.db" << true << t << 1 << false;
        QTest::newRow("by hand") << "Orvitane-2027-03-15-0930-rachna.db" << true << t << 1 << true;
        QTest::newRow("second of the minute") << "Orvitane-2027-03-15-0930-2.db" << true << t << 2 << false;
        QTest::newRow("twelfth, by hand") << "Orvitane-2027-03-15-0930-12-rachna.db" << true << t << 12 << true;
        QTest::newRow("being written") << "Orvitane-2027-03-15-0930.db.part" << false << QDateTime() << 0 << false;
        QTest::newRow("no such month") << "Orvitane-2027-13-15-0930.db" << false << QDateTime() << 0 << false;
        QTest::newRow("no such hour") << "Orvitane-2027-03-15-2460.db" << false << QDateTime() << 0 << false;
        QTest::newRow("first is no sequence") << "Orvitane-2027-03-15-0930-1.db" << false << QDateTime() << 0 << false;
        QTest::newRow("the database") << "Orvitane.db" << false << QDateTime() << 0 << false;
    }
    void names()
    {
        QFETCH(QString, file);
        QFETCH(bool, isCopy);
        const std::optional<shell::BackupName> name = shell::parseBackupName(file);
        QCOMPARE(name.has_value(), isCopy);
        if (!isCopy)
            return;
        QFETCH(QDateTime, made);
        QFETCH(int, sequence);
        QFETCH(bool, byHand);
        QCOMPARE(name->made, made);
        QCOMPARE(name->sequence, sequence);
        QCOMPARE(name->kind == BackupKind::ByHand, byHand);
        QCOMPARE(shell::backupFileName(*name), file);
    }

    // Every table row for row, the version stamp too, in a copy under its final name in
    // Backup beside the database; a second copy of the same minute gets a name of its own.
    void copyEqualsDatabase()
    {
        orvtest::TempDatabase db;
        orvtest::fillBook(db, 600);
        db.exec(QStringLiteral("PRAGMA user_version = 7"));
        const shell::BackupOutcome first = shell::makeBackup(db.db(), BackupKind::Automatic, kNow);
        QVERIFY2(first.made(), qPrintable(first.error));
        const QString folder = db.folder() + QStringLiteral("/Backup");
        QCOMPARE(first.file, folder + QStringLiteral("/Orvitane-2027-03-15-0930.db"));
        const auto expected = orvtest::tablesOf(db.db());
        QCOMPARE(expected.value(QStringLiteral("Kniga")).size(), 600);
        QCOMPARE(orvtest::tablesOfFile(first.file), expected);

        const shell::BackupOutcome second = shell::makeBackup(db.db(), BackupKind::Automatic, kNow);
        const shell::BackupOutcome byHand = shell::makeBackup(db.db(), BackupKind::ByHand, kNow);
        QCOMPARE(filesIn(folder), (QStringList{"Orvitane-2027-03-15-0930-2.db", "Orvitane-2027-03-15-0930-rachna.db",
                                               "Orvitane-2027-03-15-0930.db"}));
        QCOMPARE(orvtest::tablesOfFile(byHand.file), expected);
        QCOMPARE(shell::listBackups(folder).first().path, second.file);   // newest first
    }

    // A Backup the copies cannot go into: the reason named, nothing written anywhere, the
    // database as it was.
    void refusedFolder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("a file") << "file" << T.CPORBACKUPEFAJL;
        QTest::newRow("a link to a folder") << "link" << T.CPORBACKUPELINK;
        QTest::newRow("a dangling link") << "dangling" << T.CPORBACKUPELINK;
        QTest::newRow("unwritable") << "unwritable" << T.CPORKOPIJAZAPIS;
    }
    void refusedFolder()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        orvtest::TempDatabase db;
        orvtest::fillBook(db, 30);
        const QString backup = db.folder() + QStringLiteral("/Backup");
        const QString elsewhere = db.folder() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkdir(elsewhere));
        if (how == QLatin1String("file")) {
            writeFile(backup);
        } else if (how == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere, backup));
        } else if (how == QLatin1String("dangling")) {
            QVERIFY(QFile::link(db.folder() + QStringLiteral("/nowhere"), backup));
        } else {
            QVERIFY(QDir().mkdir(backup));
            QVERIFY(QFile::setPermissions(backup, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // The super-user writes into any folder: for him, a folder on a disk mounted read-only.
        const SmallDisk readOnly(backup, QStringLiteral("ro,size=64k"));
        if (how == QLatin1String("unwritable") && geteuid() == 0 && !readOnly.mounted())
            QSKIP("no read-only disk can be mounted here");
        const QByteArray before = orvtest::hashOf(db.path());
        const shell::BackupOutcome outcome = shell::makeBackup(db.db(), BackupKind::ByHand, kNow);
        QFile::setPermissions(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!outcome.made());
        QVERIFY2(outcome.error.startsWith(T.CPORKOPIJANENAPRAVENA + message), qPrintable(outcome.error));
        QVERIFY(outcome.file.isEmpty());
        QCOMPARE(filesIn(elsewhere), QStringList());
        if (how == QLatin1String("unwritable"))
            QCOMPARE(filesIn(backup), QStringList());
        QVERIFY(!QFileInfo::exists(db.folder() + QStringLiteral("/nowhere")));
        QCOMPARE(orvtest::hashOf(db.path()), before);
    }

    // A disk that fills during the copy (a limit on the size of files written, and a small
    // disk where one can be mounted): refused, no file left under any name, the database
    // untouched and still usable.
    void fullDisk_data()
    {
        QTest::addColumn<bool>("smallDisk");
        QTest::newRow("file-size limit") << false;
        QTest::newRow("small disk") << true;
    }
    void fullDisk()
    {
        QFETCH(bool, smallDisk);
        orvtest::TempDatabase db;
        orvtest::fillBook(db, 3000);
        const QString folder = db.folder() + QStringLiteral("/Backup");
        QVERIFY(QDir().mkdir(folder));
        const QByteArray before = orvtest::hashOf(db.path());
        QVERIFY(QFileInfo(db.path()).size() > 128 * 1024);
        shell::BackupOutcome outcome;
        {
            std::optional<FileSizeLimit> limit;
            std::optional<SmallDisk> disk;
            if (smallDisk) {
                disk.emplace(folder, QStringLiteral("size=64k"));
                if (!disk->mounted())
                    QSKIP("no small disk can be mounted here");
            } else {
                limit.emplace(64 * 1024);
            }
            outcome = shell::makeBackup(db.db(), BackupKind::Automatic, kNow);
            QCOMPARE(filesIn(folder), QStringList());
        }
        QVERIFY(!outcome.made());
        QVERIFY2(outcome.error.startsWith(T.CPORKOPIJANENAPRAVENA + T.CPORKOPIJAZAPIS), qPrintable(outcome.error));
        QCOMPARE(filesIn(folder), QStringList());
        QCOMPARE(orvtest::hashOf(db.path()), before);
        QCOMPARE(db.count(QStringLiteral("Kniga")), 3000);
        // The next copy, with room again, is whole.
        QVERIFY(shell::makeBackup(db.db(), BackupKind::Automatic, kNow).made());
    }

    // A copy whose process is killed in the middle of writing it: nothing under a copy's name,
    // the database untouched.
    void killedCopy()
    {
        orvtest::TempDatabase db;
        orvtest::fillBook(db, 3000);
        const QByteArray before = orvtest::hashOf(db.path());
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORV_BACKUP_DATABASE"), db.path());
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-class"), QStringLiteral("BackupKillProbe")});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
        const QString folder = db.folder() + QStringLiteral("/Backup");
        QVERIFY(QFileInfo(folder).isDir());   // the copy had begun
        QCOMPARE(shell::listBackups(folder).size(), 0);
        for (const QString& file : filesIn(folder))
            QVERIFY2(file.endsWith(QLatin1String(".part")), qPrintable(file));
        QCOMPARE(orvtest::hashOf(db.path()), before);
        // The cut-off part is no obstacle to the next copy, which removes it.
        const shell::BackupOutcome next = shell::makeBackup(db.db(), BackupKind::Automatic, kNow);
        QVERIFY2(next.made(), qPrintable(next.error));
        QCOMPARE(orvtest::tablesOfFile(next.file), orvtest::tablesOf(db.db()));
        QCOMPARE(filesIn(folder), QStringList{QFileInfo(next.file).fileName()});
    }

    // A part whose copy stopped goes with the next copy; one that another program is still
    // writing (it holds the part locked) stays, and so does a file that is no copy's part.
    void partsOfStoppedCopies_data()
    {
        QTest::addColumn<bool>("beingWritten");
        QTest::newRow("stopped") << false;
        QTest::newRow("being written") << true;
    }
    void partsOfStoppedCopies()
    {
        QFETCH(bool, beingWritten);
        orvtest::TempDatabase db;
        const QString folder = db.folder() + QStringLiteral("/Backup");
        QVERIFY(QDir().mkdir(folder));
        const QString part = QDir(folder).filePath(QStringLiteral("Orvitane-2027-03-14-0800.db.part"));
        writeFile(part, QByteArray(5000, 'p'));
        writeFile(QDir(folder).filePath(QStringLiteral("notes.part")));
        const int fd = ::open(QFile::encodeName(part).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        if (beingWritten)
            QCOMPARE(::flock(fd, LOCK_EX | LOCK_NB), 0);
        const shell::BackupOutcome copy = shell::makeBackup(db.db(), BackupKind::Automatic, kNow);
        ::close(fd);
        QVERIFY2(copy.made(), qPrintable(copy.error));
        QStringList expected{QFileInfo(copy.file).fileName(), QStringLiteral("notes.part")};
        if (beingWritten)
            expected << QFileInfo(part).fileName();
        expected.sort();
        QCOMPARE(filesIn(folder), expected);
    }

    // A wrong clock dated thirty copies in the future: each new copy is still kept, in the
    // place of the newest-dated one beyond the count.
    void newCopyOutlivesFutureDates()
    {
        orvtest::TempDatabase db;
        const QString folder = db.folder() + QStringLiteral("/Backup");
        QVERIFY(QDir().mkdir(folder));
        for (int i = 0; i < 30; ++i) {
            shell::BackupName name;
            name.made = QDateTime(QDate(2031, 1, 1).addDays(i), QTime(8, 0));
            writeFile(QDir(folder).filePath(shell::backupFileName(name)));
        }
        for (int day = 0; day < 3; ++day) {
            const shell::BackupOutcome copy = shell::makeBackup(db.db(), BackupKind::Automatic, kNow.addDays(day));
            QVERIFY2(copy.made(), qPrintable(copy.error));
            QVERIFY2(QFileInfo::exists(copy.file), qPrintable(copy.file));
            QCOMPARE(shell::listBackups(folder).size(), 30);
        }
        // The copy before the last is an ordinary old one by now, and goes in its turn.
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Orvitane-2027-03-15-0930.db"))));
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Orvitane-2031-01-30-0800.db"))));
    }

    // Keeping 30: the oldest automatic copies go, those by hand stay whatever their age, and
    // so do files that are no copies.
    void keepsNewestAutomatic()
    {
        orvtest::TempDatabase db;
        const QString folder = db.folder() + QStringLiteral("/Backup");
        QVERIFY(QDir().mkdir(folder));
        const QDateTime start(QDate(2027, 1, 1), QTime(8, 0));
        for (int i = 0; i < 32; ++i) {
            shell::BackupName name;
            name.made = start.addDays(i);
            writeFile(QDir(folder).filePath(shell::backupFileName(name)));
        }
        for (int i = 0; i < 3; ++i) {
            shell::BackupName name;
            name.made = start.addDays(-100 + i);
            name.kind = BackupKind::ByHand;
            writeFile(QDir(folder).filePath(shell::backupFileName(name)));
        }
        writeFile(QDir(folder).filePath(QStringLiteral("notes.txt")));
        // The day's copy makes 33 automatic: the three oldest go.
        QVERIFY(shell::makeBackup(db.db(), BackupKind::Automatic, start.addDays(40)).made());
        const QStringList left = filesIn(folder);
        QCOMPARE(left.size(), 30 + 3 + 1);
        for (const char* gone : {"Orvitane-2027-01-01-0800.db", "Orvitane-2027-01-02-0800.db", "Orvitane-2027-01-03-0800.db"})
            QVERIFY2(!left.contains(QLatin1String(gone)), gone);
        QVERIFY(left.contains(QStringLiteral("Orvitane-2027-01-04-0800.db")));
        QVERIFY(left.contains(QStringLiteral("Orvitane-2026-09-23-0800-rachna.db")));
        QVERIFY(left.contains(QStringLiteral("notes.txt")));
        // A copy by hand removes nothing; a smaller count takes effect at the next automatic one.
        QVERIFY(shell::makeBackup(db.db(), BackupKind::ByHand, start.addDays(41)).made());
        QCOMPARE(filesIn(folder).size(), 35);
        shell::app().backupsKept = 2;
        QVERIFY(shell::makeBackup(db.db(), BackupKind::Automatic, start.addDays(42)).made());
        QCOMPARE(filesIn(folder).size(), 2 + 4 + 1);
    }

    // The day's copy at start: once a day, silent when made, shown when it cannot be.
    void dailyCopy()
    {
        orvtest::TempDatabase db;
        const QString folder = db.folder() + QStringLiteral("/Backup");
        shell::dailyBackup(db.db(), kNow);
        shell::dailyBackup(db.db(), kNow.addSecs(3600));
        QCOMPARE(filesIn(folder), QStringList{"Orvitane-2027-03-15-0930.db"});
        // A copy by hand is not the day's copy.
        QVERIFY(shell::makeBackup(db.db(), BackupKind::ByHand, kNow.addDays(1)).made());
        shell::dailyBackup(db.db(), kNow.addDays(1).addSecs(60));
        QCOMPARE(shell::listBackups(folder).size(), 3);
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(folder);
        shell::dailyBackup(db.db(), kNow);
        const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().kind, platform::MessageKind::Stop);
        QVERIFY(shown.first().text.startsWith(T.CPORKOPIJANENAPRAVENA + T.CPORBACKUPEFAJL));
    }
};

ORV_TEST(BackupTest)

// Run by killedCopy in a process of its own: a copy that the kernel ends half-way, as a crash
// or a power cut would.
class BackupKillProbe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyKilled()
    {
        const QString path = qEnvironmentVariable("ORV_BACKUP_DATABASE");
        shell::app().db = shell::openDatabase(path);
        QVERIFY(shell::app().db);
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 32 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        shell::makeBackup(shell::app().DB(), BackupKind::Automatic, kNow);
        QFAIL("the copy was not cut off");
    }
};

ORV_PROBE(BackupKillProbe)

#include "tst_backup.moc"
