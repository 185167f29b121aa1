#include "installer/setupsteps.h"

#include "shell/db.h"
#include "shell/settingsfile.h"
#include "shell/udfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <signal.h>
#include <unistd.h>

namespace installer {

namespace {

// Longest piece of a failing command's output that a message quotes: enough for sqlite3's
// first errors, short enough that the box stays on the screen.
constexpr int kQuotedOutput = 1200;

const QFileDevice::Permissions kRunnable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

InstallOutcome refused(const QString& text, const QString& box = {})
{
    return {InstallOutcome::Refused, text, box};
}

InstallOutcome failed(const QString& step, const QString& why)
{
    return {InstallOutcome::Failed,
            QStringLiteral("Инсталацијата застана при %1:\n%2").arg(step, why), {}};
}

const QString kStepDatabase = QStringLiteral("креирањето на базата на податоци");
const QString kStepProgram = QStringLiteral("копирањето на програмата");
const QString kStepSettings = QStringLiteral("запишувањето на Orvitane.mem");
const QString kStepShortcut = QStringLiteral("креирањето на кратенката");

// One level, as the folder dialog offers it: the parent must exist. A plain file of that name
// leaves the listing of the folder empty, so it counts as a folder that cannot be made.
bool prepareFolder(const QString& folder)
{
    const QString listed = shell::FOLDERSOSLASH(folder);
    if (!shell::IMAFOLDER(listed))
        QDir().mkdir(folder);
    return shell::IMAFOLDER(listed);
}

QString quotedOutput(const QByteArray& output)
{
    QString text = QString::fromUtf8(output).trimmed();
    if (text.size() > kQuotedOutput)
        text = text.left(kQuotedOutput) + QStringLiteral("…");
    return text;
}

// The key-file escapes of a freedesktop string value; a blank is written as "\s" so that no
// reader can drop one at either end.
QString keyFileEscaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char(' '))
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

// A program path as one quoted argument of an Exec line: inside the quotes '"', '`', '$' and
// '\' are escaped, and '%' is doubled so that it is no field code.
QString execArgument(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Writes a file as a new one beside its place and renames it into the place, so that whatever
// stood there, a link planted in its name above all, is replaced itself and never followed:
// what a link points at stays as it was. The permissions are the new file's from the start.
// Gives why it failed, empty when it did not.
QString writeReplacing(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QTemporaryFile out(path + QStringLiteral(".XXXXXX"));
    if (!out.open() || out.write(bytes) != bytes.size() || !out.flush() || !out.setPermissions(permissions))
        return out.errorString();
    if (std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    out.setAutoRemove(false);
    return {};
}

// Ends the script's whole process group, the shell and the sqlite3 it started, and waits until
// none of it is left, so that no database file appears after the failure was reported.
void endProcessGroup(QProcess& process)
{
    const pid_t group = pid_t(process.processId());
    if (group > 0)
        ::kill(-group, SIGKILL);
    process.waitForFinished(5000);
    QElapsedTimer waited;
    waited.start();
    while (group > 0 && ::kill(-group, 0) == 0 && waited.elapsed() < 5000)
        QThread::msleep(10);
}

QString missingTables(const QString& databaseFile)
{
    const auto db = shell::openDatabase(databaseFile);
    if (!db)
        return QStringLiteral("sqlite3 не остави база на податоци во „%1“.").arg(databaseFile);
    const shell::SqlResult result =
        shell::SQL(db.get(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    if (!result.ran)
        return QStringLiteral("Табелите на базата не можат да се прочитаат.");
    QStringList present;
    for (const QStringList& row : result.rows)
        present << row.value(0);
    QStringList missing;
    for (const QString& table : requiredTables())
        if (!present.contains(table))
            missing << table;
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Во базата недостасуваат табелите: %1.").arg(missing.join(QStringLiteral(", ")));
}

// Why an Orvitane.db found in the database folder is not taken as the program's database (empty
// when it is): a file that is no database, or a database without the program's tables.
QString existingDatabaseFault(const QString& databaseFile)
{
    const QString found = QStringLiteral("Во фолдерот за базата веќе постои „%1“, ").arg(databaseFile);
    const QString kept = QStringLiteral(" Датотеката е оставена како што е.");
    if (!shell::openDatabase(databaseFile))
        return found + QStringLiteral("но тоа не е база на податоци.") + kept;
    if (const QString missing = missingTables(databaseFile); !missing.isEmpty())
        return found + QStringLiteral("но тоа не е база на Orvitane: ") + missing + kept;
    return {};
}

// Writes instalDb.sh, runs it and waits for it; gives why it failed, empty when the database
// file holds every table.
QString runDatabaseScript(const QString& databaseFile, const InstallPlaces& places)
{
    const QString script = QDir(places.workFolder).absoluteFilePath(kScriptFile);
    if (const QString why = writeReplacing(script, databaseScriptText(databaseFile, places.sourceFolder).toUtf8(),
                                           kRunnable);
        !why.isEmpty())
        return QStringLiteral("„%1“ не може да се запише: %2").arg(script, why);

    QProcess process;
    // A group of its own, so that a script that does not end is ended with all it started.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QFileInfo(script).absolutePath());
    process.start(QStringLiteral("/bin/sh"), {script});
    if (!process.waitForStarted())
        return QStringLiteral("„%1“ не може да се стартува: %2").arg(script, process.errorString());
    if (!process.waitForFinished(places.databaseTimeoutMs)) {
        endProcessGroup(process);
        return QStringLiteral("sqlite3 не заврши за %1 секунди.").arg(places.databaseTimeoutMs / 1000);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("sqlite3 заврши со грешка (излезен код %1):\n%2")
            .arg(process.exitCode())
            .arg(quotedOutput(process.readAll()));
    return missingTables(databaseFile);
}

// The half-made file of a failed run goes, with the journal sqlite3 may have left beside it,
// so that the next run makes the database anew instead of keeping a broken one.
void removeHalfMadeDatabase(const QString& databaseFile)
{
    QFile::remove(databaseFile);
    QFile::remove(databaseFile + QStringLiteral("-journal"));
}

} // namespace

QString defaultFolder(const QStringList& candidates)
{
    QString chosen = candidates.value(candidates.size() - 1);
    for (int i = 0; i + 1 < candidates.size(); ++i) {
        if (shell::IMAFOLDER(shell::FOLDERSOSLASH(candidates.at(i)))) {
            chosen = candidates.at(i);
            break;
        }
    }
    return shell::FOLDERSOSLASH(chosen) + kFolderName;
}

QString folderTextFault(const QString& folder)
{
    if (folder.isEmpty())
        return QStringLiteral("фолдерот не е внесен!!");
    for (const QChar c : folder)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("фолдерот содржи контролен знак!!");
    if (!folder.startsWith(QLatin1Char('/')))
        return QStringLiteral("фолдерот мора да биде цела патека, што почнува со „/“!!");
    return {};
}

QString shellQuoted(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString databaseScriptText(const QString& databaseFile, const QString& sourceFolder)
{
    const QDir source(sourceFolder);
    const QString db = shellQuoted(databaseFile);
    // -bail stops at the first failing statement with a non-zero exit, which the installer
    // reads; each line hands on sqlite3's own exit code.
    return QStringLiteral("#!/bin/sh\n"
                          "# Creates Orvitane.db: every table of the program, empty.\n")
        + QStringLiteral("sqlite3 -batch -bail ") + db + QStringLiteral(" < ")
        + shellQuoted(source.absoluteFilePath(kCreateScript)) + QStringLiteral(" || exit\n")
        + QStringLiteral("sqlite3 -batch -bail ") + db + QStringLiteral(" < ")
        + shellQuoted(source.absoluteFilePath(kCheckScript)) + QStringLiteral(" || exit\n");
}

QByteArray desktopEntry(const QString& programFolder)
{
    const QString folder = QDir::cleanPath(programFolder);
    const QString program = QDir::cleanPath(folder + QLatin1Char('/') + kProgramFile);
    // GLib looks for the first word of Exec as it stands, before "%%" is read as "%", and does
    // not load an entry whose program it cannot find: a path holding "%" is handed to env as
    // its argument instead, where the launcher undoes the "%%".
    const QString exec = program.contains(QLatin1Char('%'))
        ? QStringLiteral("/usr/bin/env ") + execArgument(program)
        : execArgument(program);
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Version=1.0\n"
                                        "Name=Orvitane\n"
                                        "Comment=Orvitane\n"
                                        "Exec=")
        + keyFileEscaped(exec) + QStringLiteral("\nPath=")
        + keyFileEscaped(folder) + QStringLiteral("\nTerminal=false\n");
    return text.toUtf8();
}

QString desktopFolder(const QString& command)
{
    QProcess process;
    process.start(command, {QStringLiteral("DESKTOP")});
    if (process.waitForStarted(5000) && process.waitForFinished(5000)
        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        QString folder = QString::fromUtf8(process.readAllStandardOutput());
        if (folder.endsWith(QLatin1Char('\n')))
            folder.chop(1);
        if (folder.startsWith(QLatin1Char('/')) && folderTextFault(folder).isEmpty())
            return folder;
    } else if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }
    return QDir::homePath() + QStringLiteral("/Desktop");
}

QStringList requiredTables()
{
    return {QStringLiteral("Parametri"), QStringLiteral("Korisnici"),
            QStringLiteral("Vraboteni"), QStringLiteral("VraboteniReligiiZaednici"),
            QStringLiteral("ReligiiZaednici"), QStringLiteral("DrzavniPraznici"),
            QStringLiteral("NerabotniDenovi"), QStringLiteral("Kniga")};
}

InstallOutcome install(const InstallChoice& choice, const InstallPlaces& places)
{
    // Only a whole path names the same place for the script, the settings file and the
    // shortcut; a control character could end a line of either file.
    const struct { const char* box; const char* label; const QString& folder; } texts[] = {
        {"txtFolder", "Фолдер за инсталацијата: ", choice.programFolder},
        {"txtFolderBaza", "Фолдер за базата на податоци: ", choice.databaseFolder},
    };
    for (const auto& t : texts)
        if (const QString fault = folderTextFault(t.folder); !fault.isEmpty())
            return refused(QString::fromUtf8(t.label) + fault, QLatin1String(t.box));

    const QString programFolder = shell::FOLDERSOSLASH(choice.programFolder);
    if (QFileInfo::exists(programFolder + kProgramFile)
        || QFileInfo::exists(programFolder + kSettingsFile))
        return refused(PORINSTALACIJAVEKJEPOSTOI);

    const QString databaseFile = shell::FOLDERSOSLASH(choice.databaseFolder) + kDatabaseFile;
    // Noted before any folder is made: an existing database is never run against.
    const bool databaseExisted = QFileInfo::exists(databaseFile);
    // Kept as it is, it must be the program's database, or the success would be a lie.
    if (databaseExisted)
        if (const QString fault = existingDatabaseFault(databaseFile); !fault.isEmpty())
            return refused(fault);

    // What the installer brings must lie beside it before anything is written.
    const QDir source(places.sourceFolder);
    if (!QFileInfo(source.filePath(kProgramFile)).isFile())
        return failed(kStepProgram, QStringLiteral("Програмата „%1“ ја нема до инсталацијата.")
                                        .arg(source.absoluteFilePath(kProgramFile)));
    if (!databaseExisted)
        for (const QString& script : {kCreateScript, kCheckScript})
            if (!QFileInfo(source.filePath(script)).isFile())
                return failed(kStepDatabase, QStringLiteral("Скриптата „%1“ ја нема до инсталацијата.")
                                                 .arg(source.absoluteFilePath(script)));

    if (!prepareFolder(choice.programFolder) || !prepareFolder(choice.databaseFolder))
        return refused(PORNEMOZEDAKREIRAFOLDER);

    if (!databaseExisted) {
        if (const QString why = runDatabaseScript(databaseFile, places); !why.isEmpty()) {
            removeHalfMadeDatabase(databaseFile);
            return failed(kStepDatabase, why);
        }
    }

    const QString program = programFolder + kProgramFile;
    if (!QFile::copy(source.filePath(kProgramFile), program))
        return failed(kStepProgram, QStringLiteral("„%1“ не може да се копира во „%2“.")
                                        .arg(source.absoluteFilePath(kProgramFile), program));
    QFile::setPermissions(program, kRunnable);

    {
        QFile settings(programFolder + kSettingsFile);
        const QByteArray bytes =
            shell::settingsFile({choice.language, kVersion, choice.databaseFolder});
        if (!settings.open(QIODevice::WriteOnly | QIODevice::NewOnly)
            || settings.write(bytes) != bytes.size() || !settings.flush())
            return failed(kStepSettings, settings.errorString());
    }

    if (choice.shortcut) {
        const QString desktop = places.desktopFolder;
        if (!folderTextFault(desktop).isEmpty() || !QDir().mkpath(desktop))
            return failed(kStepShortcut,
                          QStringLiteral("Фолдерот на десктопот „%1“ не постои.").arg(desktop));
        const QString link = QDir(desktop).filePath(kShortcutFile);
        if (const QString why = writeReplacing(link, desktopEntry(choice.programFolder), kRunnable);
            !why.isEmpty())
            return failed(kStepShortcut, QStringLiteral("„%1“: %2").arg(link, why));
    }

    return {InstallOutcome::Installed,
            QStringLiteral("Orvitane е инсталиран во фолдерот „%1“.").arg(choice.programFolder), {}};
}

} // namespace installer
