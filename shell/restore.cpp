#include "shell/restore.h"

#include "platform/clock.h"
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
#include "shell/schema.h"
#include "shell/startup.h"
#include "shell/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <optional>

namespace shell {

namespace {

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

// The copy being taken back, in a file of its own beside the database, where it is upgraded
// and recorded before it is written over the database: beside it, so that the upgrade finds
// the same folder of copies as the database's own would. Removed when it goes.
class StagedCopy {
public:
    explicit StagedCopy(const QString& database) : path_(database + QStringLiteral(".restore")) {}
    ~StagedCopy()
    {
        db_.reset();
        QFile::remove(path_);
    }
    StagedCopy(const StagedCopy&) = delete;
    StagedCopy& operator=(const StagedCopy&) = delete;

    // The copy's bytes into the staged file, opened; empty text or why not.
    QString stage(const QString& copy)
    {
        QFile::remove(path_);
        if (!QFile::copy(copy, path_))
            return QDir::toNativeSeparators(path_);
        db_ = openDatabase(path_);
        if (!db_)
            return QDir::toNativeSeparators(path_);
        // Its own rollbacks work without a journal file beside it; a failed stage is thrown away.
        MISCSQL1(db_.get(), QStringLiteral("PRAGMA journal_mode = MEMORY;"));
        return {};
    }
    Db* db() const { return db_.get(); }

private:
    QString path_;
    std::unique_ptr<Db> db_;
};

QString writeFailure(const QString& database, const QString& reason)
{
    return T.CPORKOPIJAZAPIS + QDir::toNativeSeparators(database) + QStringLiteral(" (") + reason + QLatin1Char(')');
}

// The staged copy written over the database, after the data in use are kept and the restore
// recorded. Nothing when done, otherwise the message (empty when the record has shown its own).
std::optional<QString> putInPlace(const StagedCopy& staged, const QString& database, const QString& copy, const RestorePlan& plan)
{
    DatabaseOverwrite overwrite(staged.db(), database);
    if (const QString reason = overwrite.lock(); !reason.isEmpty())
        return overwrite.otherWriter() ? T.CPORDRUGAPROGRAMAPISUVA : writeFailure(database, reason);
    // Under the lock: what is kept is what is replaced, and no other program writes in between.
    const BackupOutcome kept = makeBackupWith(database, BackupKind::ByHand,
                                              [&](const QString& part) { return overwrite.copyTarget(part); });
    if (!kept.made())
        return kept.error;
    auto dropKept = qScopeGuard([&] { QFile::remove(kept.file); });
    const std::unique_ptr<Db> replaced = openReadOnly(kept.file);
    if (!replaced)
        return T.CPORKOPIJAOSTETENA + QDir::toNativeSeparators(kept.file);
    const std::optional<BackupName> name = parseBackupName(QFileInfo(copy).fileName());
    if (!plan.record(staged.db(), replaced.get(), {copy, name ? name->made : QDateTime(), kept.file}))
        return QString();
    // A mark of this restore of its own, by which another program that has the data open finds
    // them written over.
    const QByteArray mark = QByteArray::number(QRandomGenerator::system()->generate64(), 16)
                            + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    if (!MISCSQL1(staged.db(), QLatin1String(schema::kVrakjanja))
        || !MISCSQL1(staged.db(), QStringLiteral("INSERT INTO Vrakjanja (Vreme, Kopija, Oznaka) VALUES (?, ?, ?)"),
                     {platform::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QFileInfo(copy).fileName(),
                      QString::fromLatin1(mark)}))
        return QString();
    if (const QString reason = overwrite.write(); !reason.isEmpty())
        return overwrite.otherWriter() ? T.CPORDRUGAPROGRAMAPISUVA : writeFailure(database, reason);
    dropKept.dismiss();
    return std::nullopt;
}

} // namespace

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

    // A table without a column the program reads would answer every window with an error.
    QStringList lacking;
    for (auto it = required.columns.cbegin(); it != required.columns.cend(); ++it) {
        if (!present.contains(it.key().toUpper()))
            continue;   // a table the upgrade adds whole
        const QuietResult columns = quietSQL(copy.get(), QStringLiteral("SELECT name FROM pragma_table_info(?)"), {it.key()});
        if (!columns.ran)
            return T.CPORKOPIJAOSTETENA + shown;
        QStringList names;
        for (const QStringList& row : columns.rows)
            names.append(row.value(0).toUpper());
        for (const QString& column : it.value())
            if (!names.contains(column.toUpper()))
                lacking.append(it.key() + QLatin1Char('.') + column);
    }
    if (!lacking.isEmpty()) {
        lacking.sort();
        return T.CPORKOPIJABEZKOLONI + lacking.join(QStringLiteral(", "));
    }

    const QuietResult version = quietSQL(copy.get(), QStringLiteral("PRAGMA user_version"));
    if (!version.ran || version.rows.value(0).value(0).toInt() > required.schemaVersion)
        return T.CPORKOPIJAPONOVA + shown;
    return {};
}

RestoreOutcome restoreBackup(const QString& file, const RestorePlan& plan)
{
    if (const QString refusal = checkCopy(file, plan.rules()); !refusal.isEmpty()) {
        platform::MsgStop(refusal, T.CPORGRESKA);
        return RestoreOutcome::Refused;
    }
    const QString lineEnd = QStringLiteral("\r\n");
    if (!platform::MsgYesNo({T.CPORVRATIKOPIJA, whenMade(file), QStringLiteral("."), lineEnd,
                             T.CPORVRATIKOPIJAPRED, lineEnd, T.CPORSIGURNI}))
        return RestoreOutcome::Declined;

    AppContext& context = app();
    const QString database = databaseFile(context.DB());
    std::optional<QString> failure;
    {
        platform::WaitWindow wait(QString(T.CMENUVRAKJANJEKOPIJA).remove(QLatin1Char('&')) + QStringLiteral("..."));
        StagedCopy staged(database);
        if (const QString reason = staged.stage(file); !reason.isEmpty())
            failure = writeFailure(database, reason);
        // An older copy becomes one of this program's as an old database does; its messages
        // are its own.
        else if (!plan.upgrade(staged.db()))
            failure = QString();
        else {
            // No window may go on reading the database while it is written over.
            platform::closeOtherWindows(frmMain());
            failure = putInPlace(staged, database, file, plan);
            // This program's own write over the data is no replacement under it.
            if (!failure)
                context.DB()->acceptFile();
        }
    }
    if (failure) {
        platform::MsgStop(T.CPORVRAKJANJENEUSPESNO + *failure, T.CPORGRESKA);
        return RestoreOutcome::Failed;
    }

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
