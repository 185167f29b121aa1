// Each setting of Orvitane.mem followed from the file to where it is used, through the start
// as the program runs it: the working-time limits to the book's check, BACKUPKEEP to the
// removal of old copies, the database folder to the connection and what it reads.
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/lawlimits.h"
#include "book/windows/lawcheckwindow.h"
#include "gridtoolbar/listwindow.h"
#include "installer/dbscript.h"
#include "shell/datebox.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/settingsfile.h"
#include "shell/startup.h"
#include "shell/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using gridtoolbar::ListWindow;

namespace {

// A settings file of the three records the installer writes and the extra ones given.
void writeSettings(const QString& databaseFolder, const QByteArray& extra = {})
{
    QFile mem(u"Orvitane.mem"_s);
    QVERIFY(mem.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray bytes = shell::textRecord(u"ZVAR16"_s, databaseFolder) + shell::textRecord(u"ZVAR6"_s, u"MK"_s)
        + shell::textRecord(u"ZVAR8"_s, u"1.1"_s) + extra;
    bytes.append(char(26));
    QCOMPARE(mem.write(bytes), bytes.size());
}

QStringList automaticCopies(const QString& folder)
{
    QStringList names;
    for (const shell::BackupFile& copy : shell::listBackups(folder))
        if (copy.name.kind == shell::BackupKind::Automatic)
            names << QFileInfo(copy.path).fileName();
    return names;
}

void closeCheckWindow()
{
    if (ListWindow* w = gridtoolbar::findListWindow(u"frmProverkaKniga"_s))
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class SettingPathsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        orvtest::ScriptedSeam::current().clear();
        work_ = std::make_unique<QTemporaryDir>();
        QVERIFY(work_->isValid());
        previous_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work_->path()));
    }
    void cleanup()
    {
        closeCheckWindow();
        shell::app().db.reset();
        shell::app().backupsKept = shell::Settings::kDefaultBackupsKept;
        shell::app().settingNumbers.clear();
        QDir::setCurrent(previous_);
        work_.reset();
    }

    // The weekly overtime limit of the file is the one the check holds the book to: nine hours
    // of overtime in a week pass a limit of ten and break the default eight, and one of 4,5
    // hours, rounded to the minute.
    void limitsReachTheCheck_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QStringList>("limitsFound");   // the limit of each finding
        QTest::addColumn<int>("weeklyLimit");           // minutes, in the window's header
        QTest::newRow("no record: the default") << QByteArray() << QStringList{u"8:00"_s} << 8 * 60;
        QTest::newRow("ten hours: nothing found") << shell::numberRecord(u"ZPREKNED"_s, 10, 0) << QStringList()
                                                  << 10 * 60;
        QTest::newRow("four and a half hours") << shell::numberRecord(u"ZPREKNED"_s, 4.5, 1)
                                               << QStringList{u"4:30"_s} << 4 * 60 + 30;
    }
    void limitsReachTheCheck()
    {
        QFETCH(QByteArray, records);
        QFETCH(QStringList, limitsFound);
        QFETCH(int, weeklyLimit);
        writeSettings(QString(), records);
        QVERIFY(installer::createDatabase(u"Orvitane.db"_s));
        QVERIFY(shell::startUp());
        // An employee who does not go to work (no day is missing), nine hours of overtime on
        // the Tuesday of the week of 16.03.2026 and nothing else that week.
        QVERIFY(shell::MISCSQL1(shell::app().DB(),
            u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
            "KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES (47, 'Борис', 'Петров', '0202990450002', 0, "
            "'08:00', '', '16:00', '', '', '')"_s));
        QVERIFY(shell::MISCSQL1(shell::app().DB(),
            u"INSERT INTO Kniga (Datum, VraboteniID, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, "
            "RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, "
            "RabotaNaPraznikMinuti, NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, "
            "RabotaVoNedelaMinuti, Komentar) VALUES ('20260317', 47, '08:00', '', '17:00', 1, 0, 0, 9, 0, "
            "0, 0, 0, 0, 0, 0, '')"_s));

        book::PROVERKAKNIGA();
        ListWindow* window = gridtoolbar::findListWindow(u"frmProverkaKniga"_s);
        QVERIFY(window);
        window->control<shell::DateBox>(u"txtProverkaKnigaDatum2"_s)->setValue(QDate(2026, 3, 22));
        window->control<shell::DateBox>(u"txtProverkaKnigaDatum1"_s)->setValue(QDate(2026, 3, 16));
        QStringList limits;
        for (int r = 0; r < window->state().rowCount(); ++r) {
            QCOMPARE(window->state().cell(r, 2), u"Прекувремена работа над неделната граница"_s);
            QCOMPARE(window->state().cell(r, 3), u"9:00"_s);
            limits << window->state().cell(r, 4);
        }
        QCOMPARE(limits, limitsFound);
        book::WorkLimits expected;
        expected.weeklyOvertime = weeklyLimit;
        QCOMPARE(window->control<QLabel>(u"lblProverkaKnigaGranici"_s)->text(), book::limitsText(expected));
    }

    // The number of automatic copies kept is the file's: the start's copy of the day comes,
    // and only the newest of the automatic ones stay; a copy by hand is never removed.
    // The number of automatic copies kept is the file's: the start's copy of the day comes,
    // and only the newest of the automatic ones stay; a copy by hand is never removed. A record
    // that is no count is named at start, before any copy, and 30 are kept.
    void backupKeepReachesTheRotation_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("named");
        QTest::newRow("as text") << shell::textRecord(u"BACKUPKEEP"_s, u"2"_s) << 2 << QString();
        QTest::newRow("as a number") << shell::numberRecord(u"BACKUPKEEP"_s, 3, 0) << 3 << QString();
        QTest::newRow("none: thirty") << QByteArray() << 5 << QString();   // all five there are
        QTest::newRow("two million") << shell::numberRecord(u"BACKUPKEEP"_s, 2e6, 0) << 5 << QString();
        QTest::newRow("zero: named, thirty") << shell::textRecord(u"BACKUPKEEP"_s, u"0"_s) << 5 << u"0"_s;
        QTest::newRow("a word: named, thirty") << shell::textRecord(u"BACKUPKEEP"_s, u"сите"_s) << 5 << u"сите"_s;
    }
    void backupKeepReachesTheRotation()
    {
        QFETCH(QByteArray, records);
        QFETCH(int, kept);
        QFETCH(QString, named);
        writeSettings(QString(), records);
        QVERIFY(installer::createDatabase(u"Orvitane.db"_s));
        QVERIFY(QDir().mkpath(u"Backup"_s));
        const QStringList older{u"Orvitane-2027-03-16-0930.db"_s, u"Orvitane-2027-03-15-0930.db"_s,
                                u"Orvitane-2027-03-14-0930.db"_s, u"Orvitane-2027-03-13-0930.db"_s};
        for (const QString& name : older + QStringList{u"Orvitane-2027-03-01-0930-rachna.db"_s})
            QVERIFY(QFile::copy(u"Orvitane.db"_s, u"Backup/"_s + name));

        QVERIFY(shell::startUp());
        const QString today = shell::backupFileName({orvtest::kNow, 1, shell::BackupKind::Automatic});
        QCOMPARE(automaticCopies(u"Backup"_s), (QStringList{today} + older).mid(0, kept));
        QVERIFY(QFileInfo::exists(u"Backup/Orvitane-2027-03-01-0930-rachna.db"_s));
        QCOMPARE(orvtest::ScriptedSeam::current().takeTexts(),
                 named.isEmpty() ? QStringList() : QStringList{shell::T.CPORBACKUPKEEPNEVAZI.arg(named).arg(30)});
    }

    // The folder of the file is where the database is opened, read and copied: its company
    // name comes to the program, and nothing is made in the current folder.
    void databaseFolderReachesTheOpen_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("database");
        QTest::newRow("a folder beside") << u"data"_s << u"data/Orvitane.db"_s;
        QTest::newRow("with its slash") << u"data/"_s << u"data/Orvitane.db"_s;
        QTest::newRow("a folder below") << u"a/b"_s << u"a/b/Orvitane.db"_s;
    }
    void databaseFolderReachesTheOpen()
    {
        QFETCH(QString, folder);
        QFETCH(QString, database);
        QVERIFY(QDir().mkpath(QFileInfo(database).path()));
        writeSettings(folder);
        QVERIFY(installer::createDatabase(database));
        {
            auto db = shell::openDatabase(database);
            QVERIFY(db);
            QVERIFY(shell::MISCSQL1(db.get(), u"INSERT INTO Parametri (Naziv, Adresa, Sediste, MaticenBroj, "
                                              "DanocenBroj) VALUES ('Фирма во папката', '', '', '', '')"_s));
        }
        QVERIFY(shell::startUp());
        QCOMPARE(shell::app().MNAZIV, u"Фирма во папката"_s);
        const QString opened = shell::SQL(shell::app().DB(), u"SELECT file FROM pragma_database_list "
                                                             "WHERE name = 'main'"_s).rows.value(0).value(0);
        QCOMPARE(QFileInfo(opened).canonicalFilePath(), QFileInfo(database).canonicalFilePath());
        QCOMPARE(automaticCopies(QFileInfo(database).path() + u"/Backup"_s).size(), 1);
        QVERIFY(!QFileInfo::exists(u"Orvitane.db"_s));
        QVERIFY(!QFileInfo::exists(u"Backup"_s));
    }

private:
    std::unique_ptr<QTemporaryDir> work_;
    QString previous_;
};

ORV_TEST(SettingPathsTest)
#include "tst_settingpaths.moc"
