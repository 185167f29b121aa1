#include "shell/restore.h"

#include "platform/messages.h"
#include "platform/seam.h"
#include "platform/waitwindow.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/logon.h"
#include "shell/mainwindow.h"
#include "shell/parametri.h"
#include "shell/startup.h"
#include "shell/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace shell {

namespace {

RestoreRules& rules()
{
    static RestoreRules current;
    return current;
}

// Whether a file begins as every SQLite database does: one that does and still will not open
// is damaged, not some other file.
bool hasDatabaseHeader(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

QString whenMade(const QString& file)
{
    const std::optional<BackupName> name = parseBackupName(QFileInfo(file).fileName());
    return name ? name->made.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QFileInfo(file).fileName();
}

// The copy's bytes written over the database file: into a new file beside it, on disk, then
// renamed over the old, so that the database is whole at every moment, the old one or the new.
QString replaceFile(const QString& copy, const QString& database)
{
    QFile source(copy);
    if (!source.open(QIODevice::ReadOnly))
        return source.errorString();
    QSaveFile target(database);
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly))
        return target.errorString();
    QByteArray chunk;
    while (!(chunk = source.read(1 << 20)).isEmpty())
        if (target.write(chunk) != chunk.size())
            return target.errorString();
    if (source.error() != QFileDevice::NoError)
        return source.errorString();
    return target.commit() ? QString() : target.errorString();
}

// The connection of the run on the file again, as start-up opens it. False, after the boxes,
// when the program cannot go on.
bool reopen(const QString& database)
{
    AppContext& context = app();
    context.db = openDatabase(database);
    MISCSQL1(context.DB(), QStringLiteral("PRAGMA foreign_keys = ON;"));
    if (!context.db) {
        platform::MsgBox(T.CPORNEMOZEOTVORIBAZA);
        return false;
    }
    return runDatabaseUpgrade(context.DB());
}

} // namespace

void setRestoreRules(RestoreRules replacement)
{
    rules() = std::move(replacement);
}

const RestoreRules& restoreRules()
{
    return rules();
}

QString checkCopy(const QString& file, const RestoreRules& required)
{
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo info(file);
    // An empty file would open as a new, empty database.
    if (info.isSymLink() || !info.isFile() || info.size() == 0)
        return T.CPORKOPIJANEEBAZA + shown;
    const std::unique_ptr<Db> copy = openReadOnly(file);
    if (!copy)
        return (hasDatabaseHeader(file) ? T.CPORKOPIJAOSTETENA : T.CPORKOPIJANEEBAZA) + shown;

    const QuietResult integrity = quietSQL(copy.get(), QStringLiteral("PRAGMA integrity_check"));
    // A file cut at a page boundary can pass the check of the pages it still holds: its size
    // must also be the size its header gives.
    const QuietResult pages = quietSQL(copy.get(), QStringLiteral("SELECT page_count * page_size FROM "
                                                                  "pragma_page_count(), pragma_page_size()"));
    if (!integrity.ran || integrity.rows.size() != 1 || integrity.rows.value(0).value(0) != QLatin1String("ok")
        || !pages.ran || pages.rows.value(0).value(0).toLongLong() != info.size())
        return T.CPORKOPIJAOSTETENA + shown;

    const QuietResult tables =
        quietSQL(copy.get(), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    QStringList present;
    for (const QStringList& row : tables.rows)
        present.append(row.value(0).toUpper());
    QStringList missing;
    for (const QString& table : required.tables)
        if (!present.contains(table.toUpper()))
            missing.append(table);
    if (!tables.ran || !missing.isEmpty())
        return T.CPORKOPIJABEZTABELI + missing.join(QStringLiteral(", "));

    const QuietResult version = quietSQL(copy.get(), QStringLiteral("PRAGMA user_version"));
    if (!version.ran || version.rows.value(0).value(0).toInt() > required.schemaVersion)
        return T.CPORKOPIJAPONOVA + shown;
    return {};
}

RestoreOutcome restoreBackup(const QString& file)
{
    if (const QString refusal = checkCopy(file, rules()); !refusal.isEmpty()) {
        platform::MsgStop(refusal, T.CPORGRESKA);
        return RestoreOutcome::Refused;
    }
    const QString lineEnd = QStringLiteral("\r\n");
    if (!platform::MsgYesNo({T.CPORVRATIKOPIJA, whenMade(file), QStringLiteral("."), lineEnd,
                             T.CPORVRATIKOPIJAPRED, lineEnd, T.CPORSIGURNI}))
        return RestoreOutcome::Declined;

    AppContext& context = app();
    const QString database = databaseFile(context.DB());
    QString failure;
    {
        platform::WaitWindow wait(QString(T.CMENUVRAKJANJEKOPIJA).remove(QLatin1Char('&')) + QStringLiteral("..."));
        // The data in use stay as a copy by hand, which no count of kept copies removes.
        const BackupOutcome before = makeBackup(context.DB(), BackupKind::ByHand);
        if (!before.made()) {
            failure = before.error;
        } else {
            // No window may go on reading the connection that is about to close.
            platform::closeOtherWindows(frmMain());
            context.db.reset();
            failure = replaceFile(file, database);
            if (!failure.isEmpty())
                failure = T.CPORKOPIJAZAPIS + QDir::toNativeSeparators(database) + QStringLiteral(" (") + failure
                          + QLatin1Char(')');
        }
    }
    const bool replaced = failure.isEmpty();
    if (!replaced)
        platform::MsgStop(T.CPORVRAKJANJENEUSPESNO + failure, T.CPORGRESKA);
    // The old file when the replacement failed, the restored one otherwise.
    if (!context.db && !reopen(database)) {
        platform::seam().endProgram();
        return RestoreOutcome::Failed;
    }
    if (!replaced)
        return RestoreOutcome::Failed;

    PARAMETRIGETDATA();
    context.CUSER.clear();
    context.CUSEROPIS.clear();
    context.CUSERNIVO.clear();
    context.CUSERID.clear();
    if (MainWindow* main = frmMain())
        main->setStatusText(T.CMAINSTATUSITEM);
    platform::MsgInfo(T.CPORKOPIJAVRATENA);
    // The users are those of the restored data: closing the login ends the program, as at start.
    LOGON(LogonOccasion::StartUp);
    return RestoreOutcome::Restored;
}

} // namespace shell
