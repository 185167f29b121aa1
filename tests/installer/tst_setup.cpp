// The installer in a temporary home: HOME and the XDG folders of this process point into a
// temporary folder for every test, so nothing of the real home is read or written. The
// installer's own folder is a temporary copy of the two scripts with a stand-in program.
#include "installer/dbscript.h"
#include "installer/setup.h"
#include "installer/setupsteps.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "shell/db.h"
#include "shell/settingsfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>

using installer::InstallOutcome;

namespace {

// Tests the installer in three layers: the pure helpers (defaultFolder, shellQuoted,
// desktopFolder), install() run against a fresh temporary tree, and the dialog from defineFrmMain,
// whose messages and folder-dialog answers go through the scripted seam. init builds a new root
// for each test function and row. The root holds a home folder, a work folder and a source folder
// with copies of the two SQL scripts and a small shell program, and init repoints HOME, the XDG
// variables and PATH at it. Refusal tests snapshot tree(root) before the call and compare after,
// to prove nothing was written. checkInstalled is the shared proof that an install is complete.
const QByteArray kProgramBytes = "#!/bin/sh\necho Orvitane\n";
// Every variable that init or fakeSqlite changes. initTestCase saves each one and cleanupTestCase
// writes it back, so any new qputenv target must be added here.
const char* const kEnvironment[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                    "XDG_STATE_HOME", "PATH"};

// An unreadable or absent file gives "<missing>" rather than an empty array, so a missing file
// never compares equal to an empty one and a failed QCOMPARE prints a readable value.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The parent folders are made first, so a file can go into folders no test has created yet,
    // e.g. home/.config/user-dirs.dirs.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // QVERIFY2 in a helper returns only from this helper; the calling test records the failure but
    // runs on.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(bytes);
}

// Every entry below a folder with its size: what a refused install must leave unchanged.
QStringList tree(const QString& folder)
{
    QStringList entries;
    // Hidden and System are included so dot-files, links and other special entries also show in a
    // snapshot; NoDotAndDotDot keeps "." and ".." out of every level.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Each entry is its path plus its size; content is not compared, so a change shows through
        // a new, removed or resized entry.
        entries << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    // The list is sorted so two snapshots of an unchanged tree are equal whatever order the
    // iterator walked in.
    entries.sort();
    return entries;
}

// A text record as the settings format lays it out, built here by hand.
QByteArray textRecord(const QByteArray& name, const QByteArray& value)
{
    // The header is 32 zero bytes, and the name is written over its leading bytes, so a short name
    // such as ZVAR6 is zero-padded.
    QByteArray header(32, '\0');
    header.replace(0, name.size(), name);
    // Byte 11 holds the same fixed value in every record built here, whatever the name.
    header[11] = char(0xC3);
    // The length counts the value plus its closing zero byte and is stored low byte first at
    // offsets 16 and 17. For "MK" it is 3, giving bytes 3 and 0; for a 300-byte path it is 301,
    // giving 0x2D and 0x01.
    const int length = int(value.size()) + 1;
    header[16] = char(length & 0xFF);
    header[17] = char(length >> 8);
    // A full record is the header, the value bytes and one zero byte; checkInstalled concatenates
    // three such records and a final byte 26.
    return header + value + '\0';
}

// The string escapes of a freedesktop key file, undone.
QString keyFileValue(const QString& value)
{
    // A backslash before s, n or t becomes a blank, a new line or a tab; before any other
    // character it keeps that character alone, so "\\\\" gives one backslash. A backslash in the
    // last position is kept as it is. Example: "a\\sb" gives "a b".
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // The pre-increment consumes the escaped character, so it is not read again as the start
        // of a new escape.
        const QChar next = value[++i];
        out += next == QLatin1Char('s') ? QChar(' ') : next == QLatin1Char('n') ? QChar('\n')
             : next == QLatin1Char('t') ? QChar('\t') : next;
    }
    return out;
}

// The one quoted argument of an Exec line, as a launcher reads it; a path holding "%" is
// handed to env.
QString execProgram(QString exec)
{
    // Thirteen characters is the length of "/usr/bin/env ", so only the quoted argument is left.
    // This prefix is stripped only when the line also holds "%%"; any other Exec line must already
    // be a single quoted argument.
    if (exec.startsWith(QLatin1String("/usr/bin/env ")) && exec.contains(QLatin1String("%%")))
        exec = exec.mid(13);
    // Requiring a size of at least 2 stops a lone quote character from passing both the
    // starts-with and the ends-with test.
    if (exec.size() < 2 || !exec.startsWith(QLatin1Char('"')) || !exec.endsWith(QLatin1Char('"')))
        return QStringLiteral("<not one quoted argument: %1>").arg(exec);
    QString out;
    const QString inner = exec.mid(1, exec.size() - 2);
    for (int i = 0; i < inner.size(); ++i) {
        // Inside the quotes a backslash keeps the next character, "%%" gives one "%", and a bare
        // quote returns a marker string that a QCOMPARE prints. Example: "\"/h/a\\\"b/x%%\"" gives
        // /h/a"b/x%.
        if (inner[i] == QLatin1Char('\\') && i + 1 < inner.size())
            out += inner[++i];
        else if (inner[i] == QLatin1Char('%') && i + 1 < inner.size() && inner[i + 1] == QLatin1Char('%'))
            out += inner[++i];
        else if (inner[i] == QLatin1Char('"'))
            return QStringLiteral("<unescaped quote>");
        else
            out += inner[i];
    }
    return out;
}

// Each line is split at its first '=', so a value may hold more '=' signs. Lines with no '=' or
// with it in the first position, such as the group header, are skipped. A later duplicate key
// replaces an earlier one, and keys of all groups are merged into one map.
QMap<QString, QString> desktopKeys(const QString& file)
{
    QMap<QString, QString> keys;
    const QStringList lines = QString::fromUtf8(readFile(file)).split(QLatin1Char('\n'));
    for (const QString& line : lines)
        if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0)
            keys.insert(line.left(eq), keyFileValue(line.mid(eq + 1)));
    return keys;
}

} // namespace

// Qt Test runs each slot pairing X_data with X once per row, with init before and cleanup after
// every row. The private helpers build all paths from root_, so they are valid only between init
// and cleanup.
class SetupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void defaultFolder_data();
    void defaultFolder();
    void shellQuotedReachesTheShellWhole_data();
    void shellQuotedReachesTheShellWhole();
    void desktopFolder_data();
    void desktopFolder();

    void freshInstall_data();
    void freshInstall();
    void shortcutUnticked();
    void leftOverScriptRunAgainChangesNothing();
    void existingInstallationRefused_data();
    void existingInstallationRefused();
    void existingDatabaseKeptByteForByte();
    void existingFileNotTheDatabase_data();
    void existingFileNotTheDatabase();
    void plantedLinksReplacedNotFollowed();
    void hangingSqliteEndedWithItsGroup();
    void percentInFolderLaunches();
    void folderTextRefused_data();
    void folderTextRefused();
    void plainFileWhereAFolderIsWanted_data();
    void plainFileWhereAFolderIsWanted();
    void missingProgramFileFails();
    void failingDatabaseStep_data();
    void failingDatabaseStep();

    void dialogLayout_data();
    void dialogLayout();
    void dialogDefaults();
    void browse_data();
    void browse();
    void confirmInstallsAndCloses();
    void confirmReportsAFailedStep();
    void confirmKeepsARefusedFolderText();
    void renamedBoxesStillServe();
    void confirmEndsAfterARefusal_data();
    void confirmEndsAfterARefusal();
    void cancelDoesNothing_data();
    void cancelDoesNothing();

private:
    QString home() const { return root_->filePath(QStringLiteral("home")); }
    QString source() const { return root_->filePath(QStringLiteral("source")); }
    QString work() const { return root_->filePath(QStringLiteral("work")); }
    // A non-ASCII desktop folder that install() receives through places(); the dialog tests use
    // desktop lookup instead.
    QString desktop() const { return home() + QStringLiteral("/Десктоп"); }
    // The default limit is 60000 ms; tests that expect sqlite3 to hang pass 2000 or 1000 so the
    // failure comes quickly.
    installer::InstallPlaces places(int timeoutMs = 60000) const
    {
        return {source(), work(), desktop(), timeoutMs};
    }
    // The language code is always "MK" here, and the shortcut is ticked unless a test passes
    // false.
    installer::InstallChoice choice(const QString& program, const QString& database, bool shortcut = true) const
    {
        return {program, database, QStringLiteral("MK"), shortcut};
    }
    // A fake sqlite3 first on the search path.
    void fakeSqlite(const QByteArray& body);
    std::unique_ptr<QWidget> openDialog();
    void checkInstalled(const QString& programFolder, const QString& databaseFolder);

    // Recreated by init and reset by cleanup, which deletes the whole temporary tree.
    std::unique_ptr<QTemporaryDir> root_;
    // Environment values as they were before the first test; PATH is also the base that init and
    // fakeSqlite build on.
    QMap<QByteArray, QByteArray> saved_;
    // Folder of the real scripts, given by the build through ORV_INSTALLER_SOURCES; init copies
    // from it for each test.
    QByteArray scriptsFolder_ = ORV_INSTALLER_SOURCES;
};

void SetupTest::initTestCase()
{
    // Captured before any test changes the environment; qgetenv gives an empty array for an unset
    // variable.
    for (const char* name : kEnvironment)
        saved_.insert(name, qgetenv(name));
    // A failure in initTestCase skips every test, so a missing script or a missing sqlite3 stops
    // the run once, with a clear message.
    QVERIFY(QFileInfo(QString::fromUtf8(scriptsFolder_) + "/dbskripta.sql").isFile());
    QVERIFY2(!QStandardPaths::findExecutable("sqlite3").isEmpty(), "sqlite3 is needed");
}

void SetupTest::init()
{
    // A fresh root for each row, so no row sees files left by another.
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    QVERIFY(QDir().mkpath(home()) && QDir().mkpath(work()));
    // HOME and all four XDG folders point into the temporary home, so QStandardPaths and
    // xdg-user-dir read and write only there.
    qputenv("HOME", home().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home() + "/.local/share").toUtf8());
    qputenv("XDG_CACHE_HOME", (home() + "/.cache").toUtf8());
    qputenv("XDG_STATE_HOME", (home() + "/.local/state").toUtf8());
    // PATH is reset on every row because fakeSqlite prepends to it and failingDatabaseStep
    // replaces it.
    qputenv("PATH", saved_.value("PATH"));
    const QString scripts = QString::fromUtf8(scriptsFolder_);
    // Copies, so a test can overwrite or delete a script without touching the real sources.
    writeFile(source() + "/dbskripta.sql", readFile(scripts + "/dbskripta.sql"));
    writeFile(source() + "/ocistitabele.sql", readFile(scripts + "/ocistitabele.sql"));
    writeFile(source() + "/Orvitane", kProgramBytes);
    // The seam's queued answers and recorded messages are cleared, so one test's leftovers never
    // reach the next.
    orvtest::ScriptedSeam::current().clear();
}

void SetupTest::cleanup()
{
    // Deletes the temporary tree. The environment keeps pointing at the removed folders until the
    // next init sets it again.
    root_.reset();
}

void SetupTest::cleanupTestCase()
{
    for (auto it = saved_.cbegin(); it != saved_.cend(); ++it)
        qputenv(it.key().constData(), it.value());
}

void SetupTest::fakeSqlite(const QByteArray& body)
{
    // The fake sits in root/bin, gets an sh shebang added to the given body, and is executable by
    // its owner only.
    const QString bin = root_->filePath(QStringLiteral("bin"));
    writeFile(bin + "/sqlite3", "#!/bin/sh\n" + body);
    QFile::setPermissions(bin + "/sqlite3", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Prepended to the saved PATH so this sqlite3 is found before any real one; the bodies passed
    // in treat their third argument as the database file.
    qputenv("PATH", bin.toUtf8() + ':' + saved_.value("PATH"));
}

// ---------------------------------------------------------------------------------------------

void SetupTest::defaultFolder_data()
{
    // With no mark a candidate is only named; "*" makes it a plain file.
    QTest::addColumn<QStringList>("candidates");   // "+" before a name: that folder exists
    QTest::addColumn<QString>("expected");
    // The expected result is the first candidate that exists as a folder, plus "/Orvitane"; if
    // none exists, the last candidate plus "/Orvitane".
    QTest::newRow("first present") << QStringList{"+d", "+e", "c"} << "d/Orvitane";
    QTest::newRow("only the second") << QStringList{"d", "+e", "c"} << "e/Orvitane";
    QTest::newRow("neither: the last") << QStringList{"d", "e", "c"} << "c/Orvitane";
    // A plain file named d does not count as present, so the last candidate c wins.
    QTest::newRow("a plain file is no folder") << QStringList{"*d", "c"} << "c/Orvitane";
    QTest::newRow("the home folder alone") << QStringList{"+home"} << "home/Orvitane";
}

void SetupTest::defaultFolder()
{
    QFETCH(QStringList, candidates);
    QFETCH(QString, expected);
    QStringList paths;
    // Taken by value so the mark can be removed from the copy.
    for (QString c : candidates) {
        const QChar mark = c.at(0);
        if (mark == '+' || mark == '*')
            c.remove(0, 1);
        // Candidates resolve under root_; "home" already exists from init, so its mkpath changes
        // nothing.
        const QString path = root_->filePath(c);
        if (mark == '+')
            QVERIFY(QDir().mkpath(path));
        if (mark == '*')
            writeFile(path, "file");
        paths << path;
    }
    QCOMPARE(installer::defaultFolder(paths), root_->filePath(expected));
}

void SetupTest::shellQuotedReachesTheShellWhole_data()
{
    QTest::addColumn<QString>("text");
    // Each row holds characters a shell would split, expand, glob or treat as a command;
    // shellQuoted must turn every one into a single literal word.
    QTest::newRow("blanks") << "/home/a b/  c";
    QTest::newRow("single quotes") << "/x/it's 'quoted'";
    QTest::newRow("double quotes") << "/x/\"y\"";
    QTest::newRow("dollar") << "/x/$HOME/${PATH}";
    QTest::newRow("backquote and command") << "/x/`id`/$(id)";
    QTest::newRow("globs and separators") << "/x/*;&|<>?";
    QTest::newRow("backslash and percent") << "/x\\y/%d%%";
    QTest::newRow("cyrillic") << "/дома/Фирма „Орвитане“";
    QTest::newRow("empty") << "";
}

void SetupTest::shellQuotedReachesTheShellWhole()
{
    QFETCH(QString, text);
    QProcess shell;
    // The quoted text follows the format '%s', so the output equals the text only if the shell saw
    // one unexpanded argument. If the blanks row were split into words, printf would print
    // "/home/ab/c".
    shell.start("/bin/sh", {"-c", "printf '%s' " + installer::shellQuoted(text)});
    // Ten seconds for sh; a hang counts as a failure, not as a pass.
    QVERIFY(shell.waitForFinished(10000));
    QCOMPARE(shell.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), text);
}

void SetupTest::desktopFolder_data()
{
    QTest::addColumn<QByteArray>("userDirs");   // user-dirs.dirs, or empty for none
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");      // below the home folder
    // The configured row relies on XDG_CONFIG_HOME from init and on $HOME being expanded to the
    // temporary home.
    QTest::newRow("configured") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Работна површина\"\n")
                                << "xdg-user-dir" << "/Работна површина";
    QTest::newRow("not configured") << QByteArray() << "xdg-user-dir" << "/Desktop";
    // A configured file is ignored when the named command cannot run; the result falls back to
    // home/Desktop.
    QTest::newRow("no such command") << QByteArray("XDG_DESKTOP_DIR=\"$HOME/Elsewhere\"\n")
                                     << "orvitane-no-such-command" << "/Desktop";
}

void SetupTest::desktopFolder()
{
    QFETCH(QByteArray, userDirs);
    QFETCH(QString, command);
    QFETCH(QString, expected);
    // With an empty column no user-dirs.dirs is written, so the temporary home has no desktop
    // setting.
    if (!userDirs.isEmpty())
        writeFile(home() + "/.config/user-dirs.dirs", userDirs);
    QCOMPARE(installer::desktopFolder(command), home() + expected);
}

// ---------------------------------------------------------------------------------------------

void SetupTest::checkInstalled(const QString& programFolder, const QString& databaseFolder)
{
    // The copied program must equal the source bytes exactly and carry an executable bit.
    const QString program = QDir(programFolder).filePath("Orvitane");
    QCOMPARE(readFile(program), kProgramBytes);
    QVERIFY(QFileInfo(program).isExecutable());

    const QByteArray settings = readFile(QDir(programFolder).filePath("Orvitane.mem"));
    // The settings file must hold exactly three records in this order (database folder, language,
    // version "1.1") and then byte 26. The folder is written as given, so the "/Податоци/" row
    // keeps its trailing slash.
    QCOMPARE(settings, textRecord("ZVAR16", databaseFolder.toUtf8()) + textRecord("ZVAR6", "MK")
                           + textRecord("ZVAR8", "1.1") + char(26));
    // The same bytes are then parsed by the shell's own reader, so the writer and the reader are
    // checked to agree.
    const shell::SettingsReading read = shell::readSettings(settings);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.settings.databaseFolder, databaseFolder);
    QCOMPARE(read.settings.language, QString("MK"));
    QCOMPARE(read.settings.version, QString("1.1"));

    const QString database = QDir(databaseFolder).filePath("Orvitane.db");
    const auto db = shell::openDatabase(database);
    QVERIFY2(db, qPrintable(database));
    // Each listed table must exist, since rows.ran fails on a missing one, and must be empty after
    // a fresh install.
    const QStringList tables{"Parametri", "Korisnici", "Vraboteni", "VraboteniReligiiZaednici",
                             "ReligiiZaednici", "DrzavniPraznici", "NerabotniDenovi", "Kniga"};
    for (const QString& table : tables) {
        const shell::SqlResult rows = shell::SQL(db.get(), "SELECT count(*) FROM " + table);
        QVERIFY2(rows.ran, qPrintable(table));
        QCOMPARE(rows.rows.value(0).value(0), QString("0"));
    }
    // install() itself shows no message; only the dialog turns outcomes into messages.
    QVERIFY(orvtest::ScriptedSeam::current().messages.isEmpty());
}

void SetupTest::freshInstall_data()
{
    QTest::addColumn<QString>("programFolder");   // below the home folder
    QTest::addColumn<QString>("databaseFolder");
    QTest::newRow("one folder") << "/Orvitane" << "/Orvitane";
    QTest::newRow("apart, the database folder with its slash") << "/Програма" << "/Податоци/";
    // Quotes, $HOME, backquotes, "%d" and a backslash, all of which a path must survive in the
    // script, the settings file and the shortcut.
    const QString hostile = "/Фирма 'a' \"b\" $HOME `id` %d \\x";
    QTest::newRow("hostile names, one folder") << hostile << hostile;
    // Appending " база" gives two different folders with the same hostile characters.
    QTest::newRow("hostile names, apart") << hostile << hostile + " база";
}

void SetupTest::freshInstall()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, databaseFolder);
    const QString program = home() + programFolder;
    const QString database = home() + databaseFolder;

    const InstallOutcome outcome = installer::install(choice(program, database), places());
    QCOMPARE(outcome.kind, InstallOutcome::Installed);
    checkInstalled(program, database);
    // instalDb.sh is left in the work folder after success; leftOverScriptRunAgainChangesNothing
    // runs it again.
    QVERIFY(QFileInfo(work() + "/instalDb.sh").isFile());

    const QString shortcut = desktop() + "/Orvitane.desktop";
    QVERIFY(QFileInfo(shortcut).isExecutable());
    const QMap<QString, QString> keys = desktopKeys(shortcut);
    // The home then holds only the program folder, the desktop folder and, when apart, the
    // database folder: 2 entries when they share a folder and 3 otherwise. Any extra entry means a
    // path was split or "$HOME" was expanded.
    QCOMPARE(keys.value("Type"), QString("Application"));
    QCOMPARE(keys.value("Name"), QString("Orvitane"));
    // cleanPath removes doubled or trailing separators, so the expected path matches what the
    // shortcut holds.
    QCOMPARE(execProgram(keys.value("Exec")), QDir::cleanPath(program + "/Orvitane"));
    // The program finds its settings file in its working folder.
    QCOMPARE(keys.value("Path"), QDir::cleanPath(program));
    // Nothing went anywhere a badly quoted "$HOME" or a split path would have put it.
    QCOMPARE(QDir(home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
             programFolder == databaseFolder ? 2 : 3);
}

void SetupTest::shortcutUnticked()
{
    const QString folder = home() + "/Orvitane";
    QCOMPARE(installer::install(choice(folder, folder, false), places()).kind, InstallOutcome::Installed);
    checkInstalled(folder, folder);
    // With the shortcut unticked, not even the desktop folder is made.
    QVERIFY(!QFileInfo::exists(desktop()));
}

void SetupTest::leftOverScriptRunAgainChangesNothing()
{
    const QString folder = home() + "/Orvitane";
    QCOMPARE(installer::install(choice(folder, folder, false), places()).kind, InstallOutcome::Installed);
    {
        const auto db = shell::openDatabase(folder + "/Orvitane.db");
        QVERIFY(db);
        QVERIFY(shell::MISCSQL1(db.get(), "INSERT INTO Korisnici (UserName, Password) VALUES ('a', 'b')"));
        QVERIFY(shell::MISCSQL1(db.get(), "INSERT INTO Parametri (Naziv, Sediste) VALUES ('Фирма', 'Битола')"));
    }
    QProcess again;
    // The script runs with the test's own working folder, not the install folder.
    again.start("/bin/sh", {work() + "/instalDb.sh"});
    QVERIFY(again.waitForFinished(60000));
    QCOMPARE(again.exitCode(), 0);
    const auto db = shell::openDatabase(folder + "/Orvitane.db");
    // Both rows survive a second run, so the script neither recreates nor empties a database that
    // is already filled.
    QCOMPARE(shell::SQL(db.get(), "SELECT UserName FROM Korisnici").rows, QList<QStringList>{{"a"}});
    QCOMPARE(shell::SQL(db.get(), "SELECT Naziv FROM Parametri").rows, QList<QStringList>{{"Фирма"}});
}

void SetupTest::existingInstallationRefused_data()
{
    QTest::addColumn<QString>("present");
    QTest::newRow("the program") << "Orvitane";
    QTest::newRow("only the settings file") << "Orvitane.mem";
}

void SetupTest::existingInstallationRefused()
{
    QFETCH(QString, present);
    const QString folder = home() + "/Orvitane";
    // Either the program or just its settings file is enough for a folder to count as an
    // installation.
    writeFile(folder + "/" + present, "old");
    const QStringList before = tree(root_->path());

    const InstallOutcome outcome =
        installer::install(choice(folder, home() + "/База"), places());
    QCOMPARE(outcome.kind, InstallOutcome::Refused);
    QCOMPARE(outcome.text, QString("Постои веќе инсталација во овој фолдер!!"));
    // The database folder home/База was not created either; the unchanged tree proves that the
    // refusal comes before any write.
    QCOMPARE(tree(root_->path()), before);
}

void SetupTest::existingDatabaseKeptByteForByte()
{
    const QString folder = home() + "/Orvitane";
    const QString database = folder + "/Orvitane.db";
    QVERIFY(QDir().mkpath(folder));
    // A real database made by the installer's own function, then given one row so that its bytes
    // are distinctive.
    QVERIFY(installer::createDatabase(database));
    {
        auto db = shell::openDatabase(database);
        QVERIFY(db);
        QVERIFY(shell::MISCSQL1(db.get(), "INSERT INTO Parametri (Naziv, Sediste) VALUES ('Фирма', 'Битола')"));
    }
    const QByteArray before = readFile(database);
    // The scripts are not needed when the database is there.
    QVERIFY(QFile::remove(source() + "/dbskripta.sql"));

    QCOMPARE(installer::install(choice(folder, folder), places()).kind, InstallOutcome::Installed);
    QCOMPARE(readFile(database), before);
    // No script is written when the database is kept.
    QVERIFY(!QFileInfo::exists(work() + "/instalDb.sh"));
    QCOMPARE(readFile(folder + "/Orvitane"), kProgramBytes);
}

void SetupTest::existingFileNotTheDatabase_data()
{
    // "-" in this column stands for a file of zero bytes, because an empty array already means the
    // database-with-one-table case.
    QTest::addColumn<QByteArray>("bytes");      // the file's bytes; empty: a database with one table
    QTest::addColumn<QString>("told");
    QTest::newRow("no database") << QByteArray("Фирма;Битола\n") << "не е база на податоци";
    QTest::newRow("an empty file") << QByteArray("-") << "не е база на податоци";
    QTest::newRow("a database of something else") << QByteArray() << "Korisnici";
}

// An Orvitane.db already there that is not the program's database is reported and left as it
// is; nothing is installed beside it.
void SetupTest::existingFileNotTheDatabase()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    const QString folder = home() + "/Orvitane";
    const QString database = folder + "/Orvitane.db";
    // A real SQLite file that holds only a Kniga table, so the check must name a missing table
    // such as Korisnici.
    if (bytes.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        auto db = shell::openDatabase(database, true);
        QVERIFY(db);
        QVERIFY(shell::MISCSQL1(db.get(), "CREATE TABLE Kniga (ID INTEGER PRIMARY KEY, Datum TEXT)"));
    } else {
        writeFile(database, bytes == "-" ? QByteArray() : bytes);
    }
    const QByteArray before = readFile(database);
    const QStringList treeBefore = tree(root_->path());

    const InstallOutcome outcome = installer::install(choice(folder, folder), places());
    QCOMPARE(outcome.kind, InstallOutcome::Refused);
    // The message must name both the file and the reason.
    QVERIFY2(outcome.text.contains(database) && outcome.text.contains(told), qPrintable(outcome.text));
    QCOMPARE(readFile(database), before);
    QCOMPARE(tree(root_->path()), treeBefore);
}

// A link planted where instalDb.sh or the shortcut goes is replaced by the file itself; what it
// points at is neither written, nor made executable, nor run.
void SetupTest::plantedLinksReplacedNotFollowed()
{
    const QString victim = root_->filePath("victim.txt");
    const QString victimDesktop = root_->filePath("victim2.txt");
    // If the link were followed and the victim run, it would leave a file named ran in the home
    // folder.
    writeFile(victim, "echo ran > \"$HOME/ran\"\n");
    writeFile(victimDesktop, "keep");
    QVERIFY(QDir().mkpath(desktop()));
    // Links are planted at both paths install() writes to, before it runs.
    QVERIFY(QFile::link(victim, work() + "/instalDb.sh"));
    QVERIFY(QFile::link(victimDesktop, desktop() + "/Orvitane.desktop"));
    const QString folder = home() + "/Orvitane";

    QCOMPARE(installer::install(choice(folder, folder), places()).kind, InstallOutcome::Installed);
    QCOMPARE(readFile(victim), QByteArray("echo ran > \"$HOME/ran\"\n"));
    QCOMPARE(readFile(victimDesktop), QByteArray("keep"));
    QVERIFY(!QFileInfo(victim).isExecutable());
    QVERIFY(!QFileInfo(victimDesktop).isExecutable());
    // Both outputs must be regular executable files where the links were, and not links that still
    // point elsewhere.
    for (const QString& written : QStringList{work() + "/instalDb.sh", desktop() + "/Orvitane.desktop"}) {
        QVERIFY2(!QFileInfo(written).isSymLink() && QFileInfo(written).isFile(), qPrintable(written));
        QVERIFY(QFileInfo(written).isExecutable());
    }
    // The script content is new, and the work folder ends up holding instalDb.sh alone, with no
    // temporary files beside it.
    QVERIFY(readFile(work() + "/instalDb.sh").contains("sqlite3"));
    QVERIFY(readFile(desktop() + "/Orvitane.desktop").startsWith("[Desktop Entry]"));
    checkInstalled(folder, folder);
    // Nothing else was left in the folders written into.
    QCOMPARE(QDir(work()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"instalDb.sh"});
}

// A stand-in sqlite3 that would write its database only after the limit: the limit ends it with
// the shell that started it before the failure is told, so no database can appear after it.
void SetupTest::hangingSqliteEndedWithItsGroup()
{
    // The fake records the PID of its shell, sleeps 60 s and would then write "late" to the
    // database path.
    fakeSqlite("echo $$ > \"$HOME/sqlite3.pid\"\nsleep 60\nprintf late > \"$3\"\n");
    const QString folder = home() + "/Orvitane";
    // A 2000 ms limit, far below the 60 s sleep.
    const InstallOutcome outcome = installer::install(choice(folder, folder), places(2000));
    QCOMPARE(outcome.kind, InstallOutcome::Failed);
    QVERIFY2(outcome.text.contains("не заврши"), qPrintable(outcome.text));
    bool started = false;
    // toInt reports false when the PID file is absent ("<missing>") or empty.
    const pid_t standIn = pid_t(readFile(home() + "/sqlite3.pid").trimmed().toInt(&started));
    QVERIFY2(started && standIn > 0, "the stand-in sqlite3 did not start within the limit");
    // errno is cleared first so a value left from earlier cannot pass. Signal 0 only probes, and
    // ESRCH means the process is gone, so it was ended and not merely abandoned.
    errno = 0;
    QVERIFY2(::kill(standIn, 0) != 0 && errno == ESRCH, "the stand-in sqlite3 outlived the failure");
    QVERIFY(!QFileInfo::exists(folder + "/Orvitane.db"));
    // The program folder exists but is empty: no database, no settings file and no late write.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// GLib, which the desktop's launcher uses, loads and starts a shortcut to a folder with "%".
void SetupTest::percentInFolderLaunches()
{
    const QString gio = QStandardPaths::findExecutable("gio");
    // Without gio the test fails rather than skips.
    QVERIFY2(!gio.isEmpty(), "gio (libglib2.0-bin) is needed");
    // The program is replaced with a script that writes its working folder to $HOME/ran, which
    // proves the shortcut's Path key.
    writeFile(source() + "/Orvitane", "#!/bin/sh\npwd > \"$HOME/ran\"\n");
    const QString folder = home() + "/Фирма 100% 'a'";
    QCOMPARE(installer::install(choice(folder, folder), places()).kind, InstallOutcome::Installed);
    const QString shortcut = desktop() + "/Orvitane.desktop";
    // A single "%" in the folder must appear doubled in Exec.
    QVERIFY(desktopKeys(shortcut).value("Exec").contains("100%%"));
    QProcess launch;
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(gio, {"launch", shortcut});
    QVERIFY(launch.waitForFinished(20000));
    QVERIFY2(launch.exitCode() == 0, launch.readAll().constData());
    // gio may return before the program writes, so the file is polled for up to 10 s; pwd ends its
    // output with a new line.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(home() + "/ran"), folder.toUtf8() + '\n', 10000);
}

void SetupTest::folderTextRefused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("box");
    // "@" stands for the home folder; the box column names the line edit that the refusal must
    // blame.
    QTest::newRow("empty program folder") << "" << "@/db" << "txtFolder";
    QTest::newRow("relative program folder") << "Orvitane" << "@/db" << "txtFolder";
    QTest::newRow("leading blank") << " @/p" << "@/db" << "txtFolder";
    QTest::newRow("empty database folder") << "@/p" << "" << "txtFolderBaza";
    QTest::newRow("relative database folder") << "@/p" << "./db" << "txtFolderBaza";
    QTest::newRow("a new line") << "@/p\n/etc" << "@/db" << "txtFolder";
    QTest::newRow("a tab") << "@/p" << "@/d\tb" << "txtFolderBaza";
}

void SetupTest::folderTextRefused()
{
    QFETCH(QString, program);
    QFETCH(QString, database);
    QFETCH(QString, box);
    // Only "@" is replaced, so rows without it stay empty or relative.
    program.replace("@", home());
    database.replace("@", home());
    const QStringList before = tree(root_->path());
    const InstallOutcome outcome = installer::install(choice(program, database), places());
    QCOMPARE(outcome.kind, InstallOutcome::Refused);
    QCOMPARE(outcome.faultyBox, box);
    QVERIFY(!outcome.text.isEmpty());
    QCOMPARE(tree(root_->path()), before);
}

void SetupTest::plainFileWhereAFolderIsWanted_data()
{
    QTest::addColumn<bool>("databaseFolder");
    QTest::newRow("the program folder") << false;
    QTest::newRow("the database folder") << true;
}

void SetupTest::plainFileWhereAFolderIsWanted()
{
    QFETCH(bool, databaseFolder);
    const QString file = home() + "/file";
    writeFile(file, "a plain file");
    const QString other = home() + "/Orvitane";
    const InstallOutcome outcome = databaseFolder ? installer::install(choice(other, file), places())
                                                  : installer::install(choice(file, other), places());
    QCOMPARE(outcome.kind, InstallOutcome::Refused);
    // The same refusal text is expected for either folder.
    QCOMPARE(outcome.text, QString("Не може да се креира фолдерот за инсталација!!"));
    QCOMPARE(readFile(file), QByteArray("a plain file"));
    QVERIFY(!QFileInfo::exists(work() + "/instalDb.sh"));
    QVERIFY(!QFileInfo::exists(other + "/Orvitane.mem"));
}

void SetupTest::missingProgramFileFails()
{
    // The source program is removed, so only the copy step can fail.
    QVERIFY(QFile::remove(source() + "/Orvitane"));
    const QStringList before = tree(root_->path());
    const QString folder = home() + "/Orvitane";
    const InstallOutcome outcome = installer::install(choice(folder, folder), places());
    QCOMPARE(outcome.kind, InstallOutcome::Failed);
    QVERIFY2(outcome.text.contains("копирањето на програмата"), qPrintable(outcome.text));
    QVERIFY(outcome.text.contains(source() + "/Orvitane"));
    // The unchanged tree shows the program file is checked before any folder is made.
    QCOMPARE(tree(root_->path()), before);
}

void SetupTest::failingDatabaseStep_data()
{
    QTest::addColumn<QByteArray>("fake");        // a stand-in sqlite3, or empty for the real one
    QTest::addColumn<QByteArray>("script");      // dbskripta.sql, or empty for the real one
    QTest::addColumn<QString>("told");           // a piece of the message
    QTest::newRow("sqlite3 writes half a file and fails")
        << QByteArray("printf half > \"$3\"\necho disk full >&2\nexit 1\n") << QByteArray() << "disk full";
    // "-" points PATH at a folder that was never made, so sqlite3 cannot be found and the shell
    // reports 127.
    QTest::newRow("sqlite3 missing") << QByteArray("-") << QByteArray() << "127";
    // exec replaces the shell with sleep, which ends after 3 s, so only the 1000 ms limit chosen
    // below can report it as unfinished.
    QTest::newRow("sqlite3 does not end") << QByteArray("printf half > \"$3\"\nexec sleep 3\n")
                                          << QByteArray() << "не заврши";
    // The script column replaces dbskripta.sql and empties ocistitabele.sql; "syntax error" comes
    // from sqlite3's own message.
    QTest::newRow("a fault in the script") << QByteArray() << QByteArray("CREATE TABLE Parametri (ID);\nCREATE TABL x;\n")
                                           << "syntax error";
    // A script that runs cleanly but leaves out Korisnici must still fail, naming that table.
    QTest::newRow("a table missing") << QByteArray()
                                     << QByteArray("CREATE TABLE Parametri (ID);\nCREATE TABLE Kniga (ID);\n")
                                     << "Korisnici";
}

void SetupTest::failingDatabaseStep()
{
    QFETCH(QByteArray, fake);
    QFETCH(QByteArray, script);
    QFETCH(QString, told);
    if (fake == "-")
        qputenv("PATH", root_->filePath("empty").toUtf8());
    else if (!fake.isEmpty())
        fakeSqlite(fake);
    if (!script.isEmpty()) {
        writeFile(source() + "/dbskripta.sql", script);
        writeFile(source() + "/ocistitabele.sql", "");
    }
    const QString folder = home() + "/Orvitane";
    // Only the rows whose fake sleeps get the 1000 ms limit.
    const bool hangs = fake.contains("sleep");
    const InstallOutcome outcome = installer::install(choice(folder, folder), places(hangs ? 1000 : 60000));
    QCOMPARE(outcome.kind, InstallOutcome::Failed);
    QVERIFY2(outcome.text.contains("креирањето на базата на податоци"), qPrintable(outcome.text));
    QVERIFY2(outcome.text.contains(told), qPrintable(outcome.text));
    // The half-made database is gone; the folder made before stays; nothing after was done.
    QVERIFY(QFileInfo(folder).isDir());
    // Whatever sqlite3 wrote is removed, leaving the folder made before it empty.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // No desktop folder, so the shortcut step was never reached.
    QVERIFY(!QFileInfo::exists(desktop()));
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<QWidget> SetupTest::openDialog()
{
    // Only the source and work folders are given, so the dialog finds the desktop through the
    // desktop lookup in the temporary home.
    auto window = installer::defineFrmMain({source(), work()});
    // Shown so that visibility, focus and key presses can be tested.
    window->show();
    return window;
}

void SetupTest::dialogLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Each row gives an object name, the expected geometry and the expected text; "&" marks a
    // keyboard mnemonic.
    QTest::newRow("lblPateka") << "lblPateka" << QRect(30, 20, 150, 20) << "Фолдер за инсталацијата:";
    QTest::newRow("cmdBrowseToFolder") << "cmdBrowseToFolder" << QRect(200, 20, 20, 20) << "...";
    QTest::newRow("txtFolder") << "txtFolder" << QRect(230, 20, 320, 20) << "";
    QTest::newRow("lblPatekaBaza") << "lblPatekaBaza" << QRect(30, 60, 150, 30) << "Фолдер за базата на податоци:";
    QTest::newRow("cmdBrowseToFolderBaza") << "cmdBrowseToFolderBaza" << QRect(200, 60, 20, 20) << "...";
    QTest::newRow("txtFolderBaza") << "txtFolderBaza" << QRect(230, 60, 320, 20) << "";
    QTest::newRow("lblJazik") << "lblJazik" << QRect(30, 100, 150, 20) << "Јазик на апликацијата:";
    QTest::newRow("cbKreiraShortCut") << "cbKreiraShortCut" << QRect(150, 220, 300, 24)
                                      << "Се креира кратенка (shortcut)";
    QTest::newRow("cmdConfirm") << "cmdConfirm" << QRect(60, 305, 115, 35) << "&Потврди";
    QTest::newRow("cmdCancel") << "cmdCancel" << QRect(410, 305, 115, 35) << "&Откажи";
}

void SetupTest::dialogLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    const auto window = openDialog();
    // Every row also checks the window's name, title and 600x400 size.
    QCOMPARE(window->objectName(), QString("frmMain"));
    QCOMPARE(window->windowTitle(), QString("Инсталација за Orvitane верзија: 1.1"));
    QCOMPARE(window->size(), QSize(600, 400));
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Text is compared only for labels and buttons; a line edit must instead have a non-empty
    // accessible name and tooltip.
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    if (auto* box = qobject_cast<QLineEdit*>(control))
        QVERIFY(!box->accessibleName().isEmpty() && !box->toolTip().isEmpty());
}

void SetupTest::dialogDefaults()
{
    const auto window = openDialog();
    // Both boxes open on the same default folder in the temporary home.
    QCOMPARE(window->findChild<QLineEdit*>("txtFolder")->text(), home() + "/Orvitane");
    QCOMPARE(window->findChild<QLineEdit*>("txtFolderBaza")->text(), home() + "/Orvitane");
    auto* language = window->findChild<QComboBox*>("cbJazik");
    // One language only, shown as a name and carrying "MK" as its data.
    QCOMPARE(language->count(), 1);
    QCOMPARE(language->currentText(), QString("македонски"));
    QCOMPARE(language->currentData().toString(), QString("MK"));
    QCOMPARE(language->geometry().topLeft(), QPoint(230, 100));
    QCOMPARE(language->width(), 200);
    QVERIFY(window->findChild<QCheckBox*>("cbKreiraShortCut")->isChecked());
}

void SetupTest::browse_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("program folder, trimmed") << "cmdBrowseToFolder" << "txtFolder" << "  /opt/Фирма  " << "/opt/Фирма";
    QTest::newRow("database folder") << "cmdBrowseToFolderBaza" << "txtFolderBaza" << "/srv/db" << "/srv/db";
    QTest::newRow("cancel empties the box") << "cmdBrowseToFolderBaza" << "txtFolderBaza" << "" << "";
}

void SetupTest::browse()
{
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    const auto window = openDialog();
    const QString other = box == "txtFolder" ? "txtFolderBaza" : "txtFolder";
    const QString otherBefore = window->findChild<QLineEdit*>(other)->text();
    // The queued answer is what the folder dialog returns for this click.
    orvtest::ScriptedSeam::current().fileNames.enqueue(answer);
    window->findChild<QPushButton*>(button)->click();
    // The answer is trimmed, and an empty one (a cancelled dialog) empties the box.
    QCOMPARE(window->findChild<QLineEdit*>(box)->text(), expected);
    QCOMPARE(window->findChild<QLineEdit*>(other)->text(), otherBefore);
    // An empty queue shows exactly one folder dialog was asked.
    QVERIFY(orvtest::ScriptedSeam::current().fileNames.isEmpty());
}

void SetupTest::confirmInstallsAndCloses()
{
    // The desktop resolves to a non-ASCII folder in the temporary home; the shortcut is later
    // looked for there.
    writeFile(home() + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Работна површина\"\n");
    const auto window = openDialog();
    window->findChild<QPushButton*>("cmdConfirm")->click();

    auto& seam = orvtest::ScriptedSeam::current();
    const QList<orvtest::Message> shown = seam.takeMessages();
    // Exactly one Information message appears, and the window is hidden after the install.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, platform::MessageKind::Information);
    QCOMPARE(shown[0].title, QString("Успешна инсталација!"));
    QVERIFY(!window->isVisible());
    checkInstalled(home() + "/Orvitane", home() + "/Orvitane");
    QVERIFY(QFileInfo(home() + "/Работна површина/Orvitane.desktop").isFile());
    QVERIFY(QFileInfo(work() + "/instalDb.sh").isFile());
}

void SetupTest::confirmReportsAFailedStep()
{
    // A broken script makes the database step fail; the shortcut is unticked so only that step can
    // fail.
    writeFile(source() + "/dbskripta.sql", "CREATE TABL x;\n");
    const auto window = openDialog();
    window->findChild<QCheckBox*>("cbKreiraShortCut")->setChecked(false);
    window->findChild<QPushButton*>("cmdConfirm")->click();

    auto& seam = orvtest::ScriptedSeam::current();
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);   // and no success box
    // One Stop message, and the window closes even though the install failed.
    QCOMPARE(shown[0].kind, platform::MessageKind::Stop);
    QCOMPARE(shown[0].title, QString("Грешка!!!"));
    QVERIFY(shown[0].text.contains("креирањето на базата на податоци"));
    QVERIFY(!window->isVisible());
    QVERIFY(!QFileInfo::exists(home() + "/Orvitane/Orvitane.db"));
    // No settings file appears when the database step fails.
    QVERIFY(!QFileInfo::exists(home() + "/Orvitane/Orvitane.mem"));
}

void SetupTest::confirmKeepsARefusedFolderText()
{
    const auto window = openDialog();
    auto* box = window->findChild<QLineEdit*>("txtFolderBaza");
    // A relative database folder, which the dialog must refuse.
    box->setText("podatoci");
    // The focus starts on the other box, so the following check proves the focus moved.
    window->findChild<QLineEdit*>("txtFolder")->setFocus();
    window->findChild<QPushButton*>("cmdConfirm")->click();

    auto& seam = orvtest::ScriptedSeam::current();
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    // A refusal that names a box gives a Plain message; the window stays open and the text is kept
    // for editing.
    QCOMPARE(shown[0].kind, platform::MessageKind::Plain);
    QVERIFY(shown[0].text.startsWith("Фолдер за базата на податоци:"));
    QVERIFY(window->isVisible());
    QCOMPARE(window->focusWidget(), box);
    QCOMPARE(box->text(), QString("podatoci"));
    // The refusal comes before any folder is made.
    QVERIFY(!QFileInfo::exists(home() + "/Orvitane"));
}

// The dialog holds its boxes itself: renamed, they are still read, and the refused one still
// takes the focus.
void SetupTest::renamedBoxesStillServe()
{
    const auto window = openDialog();
    auto* program = window->findChild<QLineEdit*>("txtFolder");
    auto* database = window->findChild<QLineEdit*>("txtFolderBaza");
    // New object names, so a lookup by name would fail.
    program->setObjectName("renamedProgram");
    database->setObjectName("renamedDatabase");
    database->setText("podatoci");
    program->setFocus();
    window->findChild<QPushButton*>("cmdConfirm")->click();

    const QList<orvtest::Message> shown = orvtest::ScriptedSeam::current().takeMessages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.startsWith("Фолдер за базата на податоци:"));
    QVERIFY(window->isVisible());
    // The focus still goes to the refused box.
    QCOMPARE(window->focusWidget(), database);
}

void SetupTest::confirmEndsAfterARefusal_data()
{
    QTest::addColumn<QString>("folder");      // below the home folder
    QTest::addColumn<QString>("told");
    QTest::newRow("an installation already there") << "/Orvitane" << "Постои веќе инсталација во овој фолдер!!";
    // The parent folder нема does not exist; the row expects the refusal for a folder that cannot
    // be made.
    QTest::newRow("a folder that cannot be made") << "/нема/Orvitane"
                                                  << "Не може да се креира фолдерот за инсталација!!";
}

// A refusal that names no box ends the installer after its message.
void SetupTest::confirmEndsAfterARefusal()
{
    QFETCH(QString, folder);
    QFETCH(QString, told);
    // An existing program file makes home/Orvitane an installation for the first row.
    writeFile(home() + "/Orvitane/Orvitane", "old");
    const auto window = openDialog();
    window->findChild<QLineEdit*>("txtFolder")->setText(home() + folder);
    window->findChild<QLineEdit*>("txtFolderBaza")->setText(home() + folder);
    window->findChild<QPushButton*>("cmdConfirm")->click();
    // Exactly one message with exactly this text, and the window then closes.
    QCOMPARE(orvtest::ScriptedSeam::current().takeTexts(), QStringList{told});
    QVERIFY(!window->isVisible());
}

void SetupTest::cancelDoesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void SetupTest::cancelDoesNothing()
{
    QFETCH(bool, escape);
    const QStringList before = tree(root_->path());
    const auto window = openDialog();
    // The window must be active for the Escape key to reach it.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (escape)
        QTest::keyClick(window->findChild<QLineEdit*>("txtFolder"), Qt::Key_Escape);
    else
        window->findChild<QPushButton*>("cmdCancel")->click();
    QVERIFY(!window->isVisible());
    // Cancelling writes nothing and shows no message.
    QCOMPARE(tree(root_->path()), before);
    QVERIFY(orvtest::ScriptedSeam::current().messages.isEmpty());
}

ORV_TEST(SetupTest)
#include "tst_setup.moc"
