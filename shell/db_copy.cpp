// The copy and the check of a whole database file, over SQLite's C API like the rest of the
// database access: the online backup from an open connection, and quiet queries on a file that
// is only looked into.
#include "shell/db.h"

#include <sqlite3.h>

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
