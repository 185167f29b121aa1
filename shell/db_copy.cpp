// The copy and the check of a whole database file, over SQLite's C API like the rest of the
// database access: the online backup from an open connection, and quiet queries on a file that
// is only looked into.
#include "shell/db.h"

#include <QFile>

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace shell {

namespace {

QString reasonOf(sqlite3* handle)
{
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

} // namespace

QString databaseFile(Db* db)
{
    if (!db)
        return {};
    const char* name = sqlite3_db_filename(db->handle(), "main");
    return name ? QString::fromUtf8(name) : QString();
}

QString backupDatabase(Db* db, const QString& target)
{
    if (!db)
        return QStringLiteral("Database Connection Error!");
    sqlite3* copy = nullptr;
    // A link planted at the copy's name would send the data elsewhere.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(target.toUtf8().constData(), &copy, flags, nullptr) != SQLITE_OK) {
        const QString reason = copy ? reasonOf(copy) : QStringLiteral("out of memory");
        sqlite3_close_v2(copy);
        return reason;
    }
    sqlite3_extended_result_codes(copy, 1);
    // Nobody reads the new file before it is renamed, and one cut short is thrown away whole:
    // it needs no journal of its own. Its commit still reaches the disk before the rename.
    sqlite3_exec(copy, "PRAGMA journal_mode = OFF;", nullptr, nullptr, nullptr);
    QString reason;
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db->handle(), "main");
    if (!backup) {
        reason = reasonOf(copy);
    } else {
        // All pages in one step: the copy is of one state of the database, and the program's one
        // thread writes nothing meanwhile.
        const int step = sqlite3_backup_step(backup, -1);
        const int finish = sqlite3_backup_finish(backup);
        if (step != SQLITE_DONE)
            reason = QString::fromUtf8(sqlite3_errstr(step));
        else if (finish != SQLITE_OK)
            reason = reasonOf(copy);
    }
    if (sqlite3_close_v2(copy) != SQLITE_OK && reason.isEmpty())
        reason = QStringLiteral("the copy could not be closed");
    return reason;
}

std::unique_ptr<Db> openReadOnly(const QString& fileName)
{
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(fileName.toUtf8().constData(), &handle, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(handle);
        return nullptr;
    }
    sqlite3_extended_result_codes(handle, 1);
    // A reader too meets another program's lock while that one commits.
    sqlite3_busy_timeout(handle, kBusyWaitMilliseconds);
    // SQLite opens lazily: reading the schema tells a database from any other file.
    if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(handle);
        return nullptr;
    }
    return std::make_unique<Db>(handle);
}

DatabaseOverwrite::DatabaseOverwrite(Db* source, const QString& target) : source_(source), targetFile_(target) {}

DatabaseOverwrite::~DatabaseOverwrite()
{
    // A backup not stepped to its end rolls the target's transaction back.
    if (backup_)
        sqlite3_backup_finish(backup_);
    sqlite3_close_v2(target_);
}

QString DatabaseOverwrite::lock()
{
    if (!source_)
        return QStringLiteral("Database Connection Error!");
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(targetFile_.toUtf8().constData(), &target_, flags, nullptr) != SQLITE_OK)
        return target_ ? reasonOf(target_) : QStringLiteral("out of memory");
    sqlite3_extended_result_codes(target_, 1);
    sqlite3_busy_timeout(target_, kOtherWriterWaitMs);
    // The target file alone is the database only outside write-ahead logging.
    sqlite3_stmt* mode = nullptr;
    QString journal;
    if (sqlite3_prepare_v2(target_, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK
        && sqlite3_step(mode) == SQLITE_ROW)
        journal = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)));
    const int modeStep = sqlite3_errcode(target_);
    sqlite3_finalize(mode);
    if (journal.isEmpty()) {
        busy_ = (modeStep & 0xFF) == SQLITE_BUSY || (modeStep & 0xFF) == SQLITE_LOCKED;
        return reasonOf(target_);
    }
    if (journal.compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("the database is in write-ahead logging");
    backup_ = sqlite3_backup_init(target_, "main", source_->handle(), "main");
    if (!backup_)
        return reasonOf(target_);
    // No page yet: the first step takes the target's exclusive lock and holds it to the end.
    const int step = sqlite3_backup_step(backup_, 0);
    if (step == SQLITE_OK)
        return {};
    busy_ = (step & 0xFF) == SQLITE_BUSY || (step & 0xFF) == SQLITE_LOCKED;
    return QString::fromUtf8(sqlite3_errstr(step));
}

QString DatabaseOverwrite::copyTarget(const QString& copy)
{
    if (!backup_)
        return QStringLiteral("the target is not locked");
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(target_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return QStringLiteral("the target's file cannot be read");
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return QStringLiteral("the target's size cannot be read");
    const int out = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    QString reason;
    std::vector<char> chunk(size_t(1) << 20);
    for (sqlite3_int64 at = 0; at < size && reason.isEmpty();) {
        const int n = int(std::min<sqlite3_int64>(sqlite3_int64(chunk.size()), size - at));
        if (file->pMethods->xRead(file, chunk.data(), n, at) != SQLITE_OK) {
            reason = QStringLiteral("the target cannot be read");
            break;
        }
        for (int written = 0; written < n;) {
            const ssize_t w = ::write(out, chunk.data() + written, size_t(n - written));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                reason = QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            written += int(w);
        }
        at += n;
    }
    if (reason.isEmpty() && ::fsync(out) != 0)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    if (::close(out) != 0 && reason.isEmpty())
        reason = QString::fromLocal8Bit(std::strerror(errno));
    return reason;
}

QString DatabaseOverwrite::write()
{
    if (!backup_)
        return QStringLiteral("the target is not locked");
    const int step = sqlite3_backup_step(backup_, -1);
    const int finish = sqlite3_backup_finish(backup_);
    backup_ = nullptr;
    if (step != SQLITE_DONE) {
        busy_ = (step & 0xFF) == SQLITE_BUSY || (step & 0xFF) == SQLITE_LOCKED;
        return QString::fromUtf8(sqlite3_errstr(step));
    }
    return finish == SQLITE_OK ? QString() : reasonOf(target_);
}

QuietResult quietSQL(Db* db, const QString& statement, const QVariantList& values)
{
    QuietResult result;
    if (!db) {
        result.error = QStringLiteral("Database Connection Error!");
        return result;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = statement.toUtf8();
    if (sqlite3_prepare_v2(db->handle(), text.constData(), int(text.size()) + 1, &stmt, nullptr) != SQLITE_OK
        || !stmt) {
        result.error = reasonOf(db->handle());
        sqlite3_finalize(stmt);
        return result;
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        const int rc = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                           ? sqlite3_bind_int64(stmt, i + 1, v.toLongLong())
                           : sqlite3_bind_text(stmt, i + 1, v.toString().toUtf8().constData(), -1,
                                               SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) {
            result.error = reasonOf(db->handle());
            sqlite3_finalize(stmt);
            return result;
        }
    }
    const int columns = sqlite3_column_count(stmt);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
        result.rows.append(row);
    }
    result.ran = rc == SQLITE_DONE;
    if (!result.ran) {
        result.error = reasonOf(db->handle());
        result.rows.clear();
    }
    sqlite3_finalize(stmt);
    return result;
}

} // namespace shell
