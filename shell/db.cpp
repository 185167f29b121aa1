#include "shell/db.h"

#include "platform/messages.h"
#include "platform/uisettings.h"

#include "shell/texts.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QStringEncoder>

#include <sqlite3.h>

#include <cstring>
#include <sys/stat.h>
#include <limits>
#include <utility>
#include <vector>

namespace shell {

namespace {

const QString kNoConnection = QStringLiteral("Database Connection Error!");

void showFailure(const QString& reason, const QString& statement)
{
    platform::MsgStop({reason, QStringLiteral(" Query is : "), statement});
}

struct Finalizer {
    sqlite3_stmt* stmt = nullptr;
    ~Finalizer() { sqlite3_finalize(stmt); }
};

// Whether what follows the first statement is only blanks, semicolons and comments.
bool onlyTrivia(const char* tail)
{
    const char* p = tail;
    while (*p) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            if (!end)
                return true;
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// Prepares one statement. On refusal or error shows the box and gives false.
bool compile(Db* db, const QString& statement, Finalizer& f)
{
    if (refusedAsReplaced(db))
        return false;
    const QByteArray text = statement.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db->handle(), text.constData(), int(text.size()) + 1, &f.stmt, &tail)
        != SQLITE_OK) {
        showFailure(QString::fromUtf8(sqlite3_errmsg(db->handle())), statement);
        return false;
    }
    if (!f.stmt) {
        showFailure(QStringLiteral("the statement text holds no statement"), statement);
        return false;
    }
    if (tail && !onlyTrivia(tail)) {
        showFailure(QStringLiteral("the statement text holds more than one statement"), statement);
        return false;
    }
    return true;
}

// Binds the values of a prepared statement in order. On error shows the box and gives false.
// With a scratch buffer the texts are encoded into it and bound without a copy, so a statement
// run again and again allocates nothing per value; the buffer must outlive the statement's step.
bool bindValues(Db* db, sqlite3_stmt* stmt, const QString& statement, const QVariantList& values,
                QByteArray* scratch = nullptr)
{
    const int parameters = sqlite3_bind_parameter_count(stmt);
    if (parameters != values.size()) {
        showFailure(QStringLiteral("%1 values given for %2 parameters").arg(values.size()).arg(parameters),
                    statement);
        return false;
    }
    char* next = nullptr;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    if (scratch) {
        // Three bytes of UTF-8 at most for each UTF-16 unit; sized once, so no pointer moves.
        qsizetype needed = 0;
        for (const QVariant& v : values)
            if (v.typeId() == QMetaType::QString)
                needed += 3 * static_cast<const QString*>(v.constData())->size();
        if (scratch->size() < needed)
            scratch->resize(needed);
        next = scratch->data();
    }
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
            break;
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt, i + 1, v.toBool() ? 1 : 0);
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            // Text already in UTF-8, bound as it is; the values outlive the statement's step.
            const auto* bytes = static_cast<const QByteArray*>(v.constData());
            rc = bytes->isNull() ? sqlite3_bind_null(stmt, i + 1)
                                 : sqlite3_bind_text(stmt, i + 1, bytes->constData(), int(bytes->size()),
                                                     SQLITE_STATIC);
            break;
        }
        default:
            if (v.isNull()) {
                rc = sqlite3_bind_null(stmt, i + 1);
            } else if (next && v.typeId() == QMetaType::QString) {
                char* start = next;
                next = toUtf8.appendToBuffer(next, *static_cast<const QString*>(v.constData()));
                rc = sqlite3_bind_text(stmt, i + 1, start, int(next - start), SQLITE_STATIC);
            } else {
                const QByteArray bytes = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, i + 1, bytes.constData(), int(bytes.size()),
                                       SQLITE_TRANSIENT);
            }
        }
        if (rc != SQLITE_OK) {
            showFailure(QString::fromUtf8(sqlite3_errmsg(db->handle())), statement);
            return false;
        }
    }
    return true;
}

// Prepares one statement and binds its values. On refusal or error shows the box and gives false.
bool prepare(Db* db, const QString& statement, const QVariantList& values, Finalizer& f)
{
    return compile(db, statement, f) && bindValues(db, f.stmt, statement, values);
}

bool isDateType(const char* declared)
{
    if (!declared)
        return false;
    const QString type = QString::fromUtf8(declared).trimmed().toUpper();
    return type == QLatin1String("DATE") || type == QLatin1String("DATETIME");
}

// Characters 1-4, 6-7 and 9-10 are year, month and day: "2016-01-15 08:30" is 15.01.2016.
QString dateValue(const QString& text)
{
    if (text.size() < 10)
        return {};
    bool y = false, m = false, d = false;
    const QDate date(text.mid(0, 4).toInt(&y), text.mid(5, 2).toInt(&m), text.mid(8, 2).toInt(&d));
    return (y && m && d && date.isValid()) ? platform::dateToText(date) : QString();
}

} // namespace

Db::Db(sqlite3* handle, bool followsFile) : handle_(handle), follows_(followsFile)
{
    if (handle_)
        sqlite3_update_hook(handle_, &Db::rowChanged, this);
    rememberFile();
}

void Db::rememberFile()
{
    if (!follows_)
        return;
    const char* name = handle_ ? sqlite3_db_filename(handle_, "main") : nullptr;
    file_ = name ? QString::fromUtf8(name) : QString();
    struct stat info{};
    if (!file_.isEmpty() && ::stat(QFile::encodeName(file_).constData(), &info) == 0) {
        device_ = quint64(info.st_dev);
        inode_ = quint64(info.st_ino);
    }
    dataVersion_ = handle_ && !file_.isEmpty() ? dataVersion() : -1;
    mark_ = restoreMark();
    replaced_ = false;
    told_ = false;
}

QByteArray Db::restoreMark()
{
    if (file_.isEmpty() || !handle_)
        return {};
    sqlite3_stmt* stmt = nullptr;
    QByteArray mark;
    // Each restore leaves a mark of its own (shell/schema.h); data never restored have none.
    if (sqlite3_prepare_v2(handle_, "SELECT Oznaka FROM Vrakjanja ORDER BY ID DESC LIMIT 1", -1, &stmt, nullptr)
            == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        mark = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return mark;
}

qint64 Db::dataVersion()
{
    if (!dataVersionStmt_)
        sqlite3_prepare_v2(handle_, "PRAGMA data_version", -1, &dataVersionStmt_, nullptr);
    qint64 version = -1;
    if (dataVersionStmt_ && sqlite3_step(dataVersionStmt_) == SQLITE_ROW)
        version = sqlite3_column_int64(dataVersionStmt_, 0);
    if (dataVersionStmt_)
        sqlite3_reset(dataVersionStmt_);
    return version;
}

bool Db::replaced()
{
    if (replaced_ || file_.isEmpty() || !handle_)
        return replaced_;
    struct stat info{};
    if (::stat(QFile::encodeName(file_).constData(), &info) != 0 || quint64(info.st_dev) != device_
        || quint64(info.st_ino) != inode_) {
        replaced_ = true;
        return true;
    }
    // Only a commit of another connection can bring another mark: the mark is read again when
    // the data's version says one came.
    const qint64 version = dataVersion();
    if (version != dataVersion_) {
        dataVersion_ = version;
        if (restoreMark() != mark_)
            replaced_ = true;
    }
    return replaced_;
}

void Db::acceptFile()
{
    rememberFile();
}

bool Db::reopen()
{
    if (file_.isEmpty())
        return false;
    std::unique_ptr<Db> fresh = openDatabase(file_);
    if (!fresh)
        return false;
    sqlite3_finalize(std::exchange(dataVersionStmt_, nullptr));
    sqlite3_close_v2(handle_);
    handle_ = std::exchange(fresh->handle_, nullptr);
    sqlite3_update_hook(handle_, &Db::rowChanged, this);
    rememberFile();
    return true;
}

bool refusedAsReplaced(Db* db)
{
    if (!db->replaced())
        return false;
    if (!db->told_) {
        db->told_ = true;
        platform::MsgStop(T.CPORBAZAZAMENETA, T.CPORGRESKA);
        // The follower runs once the statement that found it has given up.
        if (db->follower_)
            QTimer::singleShot(0, db->follower_);
    }
    return true;
}

void Db::rowChanged(void* self, int, const char*, const char* table, long long)
{
    // Called for every row written, a generated year's many thousands among them: one compare.
    if (std::strcmp(table, "Vraboteni") == 0)
        ++static_cast<Db*>(self)->employeesVersion_;
}

Db::~Db()
{
    sqlite3_finalize(dataVersionStmt_);
    if (handle_)
        sqlite3_close_v2(handle_);
}

std::unique_ptr<Db> openDatabase(const QString& fileName, bool create)
{
    const QFileInfo info(fileName);
    // An empty file holds no database: SQLite would take it for a new one.
    if (info.isDir() || (!create && (!info.exists() || info.size() == 0)))
        return nullptr;
    sqlite3* handle = nullptr;
    // One thread uses the connection, so SQLite need not lock it on every call: reading a long
    // list takes a value from it 38 million times.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(fileName.toUtf8().constData(), &handle, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(handle);
        return nullptr;
    }
    sqlite3_extended_result_codes(handle, 1);
    // Another instance on the same file holds its lock for the moment of its save: wait for it.
    sqlite3_busy_timeout(handle, kBusyWaitMilliseconds);
    // SQLite opens lazily: read the schema once so that a file that is no database fails here.
    // A file that cannot be written opens read-only without a word; every save would fail later.
    if (sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr)
            != SQLITE_OK
        || sqlite3_db_readonly(handle, "main") == 1) {
        sqlite3_close_v2(handle);
        return nullptr;
    }
    return std::make_unique<Db>(handle, true);
}

RowCursor::RowCursor(Db* db, const QString& statement, const QVariantList& values) : statement_(statement)
{
    if (!db) {
        platform::MsgStop(kNoConnection);
        return;
    }
    Finalizer f;
    if (!prepare(db, statement, values, f))
        return;
    stmt_ = std::exchange(f.stmt, nullptr);
    const auto columns = size_t(sqlite3_column_count(stmt_));
    dates_.resize(columns);
    for (size_t c = 0; c < columns; ++c)
        dates_[c] = isDateType(sqlite3_column_decltype(stmt_, int(c)));
    dateBytes_.resize(columns);
    row_.resize(columns);
}

RowCursor::~RowCursor()
{
    sqlite3_finalize(stmt_);
}

RowCursor::Read RowCursor::read(int count, const Sink& sink)
{
    if (!stmt_)
        return Read::Failed;
    if (done_)
        return Read::Done;
    for (int n = 0; n < count; ++n) {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_DONE) {
            done_ = true;
            return Read::Done;
        }
        if (rc != SQLITE_ROW) {
            showFailure(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt_))), statement_);
            sqlite3_finalize(std::exchange(stmt_, nullptr));
            return Read::Failed;
        }
        for (size_t c = 0; c < row_.size(); ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, int(c)));
            const QByteArrayView bytes(text, text ? sqlite3_column_bytes(stmt_, int(c)) : 0);
            if (dates_[c]) {
                dateBytes_[c] = dateValue(QString::fromUtf8(bytes)).toUtf8();
                row_[c] = dateBytes_[c];
            } else {
                row_[c] = bytes;
            }
        }
        sink(row_);
    }
    return Read::More;
}

bool forEachRowUtf8(Db* db, const QString& statement, const QVariantList& values,
                    const std::function<void(std::span<const QByteArrayView> row)>& sink)
{
    RowCursor cursor(db, statement, values);
    return cursor.opened() && cursor.read(std::numeric_limits<int>::max(), sink) == RowCursor::Read::Done;
}

bool forEachRow(Db* db, const QString& statement, const QVariantList& values,
             const std::function<void(const QStringList& row)>& sink)
{
    QStringList texts;
    return forEachRowUtf8(db, statement, values, [&](std::span<const QByteArrayView> row) {
        texts.clear();
        texts.reserve(qsizetype(row.size()));
        for (const QByteArrayView value : row)
            texts.append(QString::fromUtf8(value));
        sink(texts);
    });
}

SqlResult SQL(Db* db, const QString& statement, const QVariantList& values)
{
    SqlResult result;
    result.ran = forEachRow(db, statement, values, [&](const QStringList& row) { result.rows.append(row); });
    // Nothing of the rows read before a failure is given back.
    if (!result.ran)
        result.rows.clear();
    return result;
}

bool MISCSQL1(Db* db, const QString& statement, const QVariantList& values)
{
    if (!db) {
        platform::MsgStop(kNoConnection);
        return false;
    }
    Finalizer f;
    if (!prepare(db, statement, values, f))
        return false;
    int rc;
    while ((rc = sqlite3_step(f.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        showFailure(QString::fromUtf8(sqlite3_errmsg(db->handle())), statement);
        return false;
    }
    return true;
}

QString insertedKey(Db* db)
{
    if (!db)
        return {};
    const sqlite3_int64 key = sqlite3_last_insert_rowid(db->handle());
    return key == 0 ? QString() : QString::number(key);
}

qint64 lastInsertRowId(Db* db)
{
    return db ? sqlite3_last_insert_rowid(db->handle()) : 0;
}

std::unique_ptr<Db> CONNECT2DB(const QString& fileName, bool create)
{
    auto db = openDatabase(fileName, create);
    if (!db)
        platform::MsgInfo(QStringLiteral("Database could not be connected!"));
    return db;
}

QString C2SQL(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toString().trimmed();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        return date.isValid() ? QLatin1Char('\'') + date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'')
                              : QStringLiteral("''");
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.trimmed().isEmpty())
            return QStringLiteral("''");
        char* quoted = sqlite3_mprintf("%Q", text.toUtf8().constData());
        const QString result = QString::fromUtf8(quoted);
        sqlite3_free(quoted);
        return result;
    }
    default:
        return QStringLiteral("''");
    }
}

Transaction::Transaction(Db* db) : db_(db)
{
    // A deferred transaction that reads first asks for the write lock only at its first write,
    // and SQLite then refuses it at once, without its busy handler, while another program
    // holds that lock (waiting could deadlock the two): taken at BEGIN, it is waited for.
    began_ = MISCSQL1(db_, QStringLiteral("BEGIN IMMEDIATE TRANSACTION"));
}

Transaction::~Transaction()
{
    if (!done_)
        rollbackIfOpen();
}

bool Transaction::commit()
{
    if (!began_ || done_)
        return false;
    done_ = true;
    for (const std::function<bool()>& work : beforeCommit_)
        if (!work()) {
            rollbackIfOpen();
            return false;
        }
    if (MISCSQL1(db_, QStringLiteral("COMMIT;")))
        return true;
    rollbackIfOpen();
    return false;
}

void Transaction::beforeCommit(std::function<bool()> work)
{
    beforeCommit_.push_back(std::move(work));
}

void Transaction::rollbackIfOpen()
{
    done_ = true;
    // A failed statement may already have ended the transaction; a second ROLLBACK would only
    // show a second error.
    if (began_ && db_ && !sqlite3_get_autocommit(db_->handle()))
        MISCSQL1(db_, QStringLiteral("ROLLBACK;"));
}

PreparedStatement::PreparedStatement(Db* db, const QString& statement)
    : db_(db), statement_(statement)
{
    if (!db_) {
        platform::MsgStop(kNoConnection);
        return;
    }
    Finalizer f;
    if (compile(db_, statement_, f))
        std::swap(stmt_, f.stmt);
}

PreparedStatement::~PreparedStatement()
{
    sqlite3_finalize(stmt_);
}

bool PreparedStatement::run(const QVariantList& values)
{
    if (!stmt_)
        return false;
    // Every run binds every parameter anew (bindValues insists on the count), and the step
    // below always ends in a reset, so the run starts from a clean statement.
    if (!bindValues(db_, stmt_, statement_, values, &scratch_))
        return false;
    return step();
}

bool PreparedStatement::run(std::span<const SqlValue> values)
{
    if (!stmt_)
        return false;
    const int parameters = sqlite3_bind_parameter_count(stmt_);
    if (parameters != int(values.size())) {
        showFailure(QStringLiteral("%1 values given for %2 parameters").arg(values.size()).arg(parameters),
                    statement_);
        return false;
    }
    for (int i = 0; i < parameters; ++i) {
        const SqlValue& v = values[size_t(i)];
        int rc = SQLITE_OK;
        switch (v.kind) {
        case SqlValue::Kind::Null:
            rc = sqlite3_bind_null(stmt_, i + 1);
            break;
        case SqlValue::Kind::Integer:
            rc = sqlite3_bind_int64(stmt_, i + 1, v.integer);
            break;
        case SqlValue::Kind::Text:
            // SQLite binds a text without bytes as NULL: an empty one points at "".
            rc = sqlite3_bind_text(stmt_, i + 1, v.text.data() ? v.text.data() : "", int(v.text.size()),
                                   SQLITE_STATIC);
            break;
        }
        if (rc != SQLITE_OK) {
            showFailure(QString::fromUtf8(sqlite3_errmsg(db_->handle())), statement_);
            sqlite3_clear_bindings(stmt_);
            return false;
        }
    }
    return step();
}

bool PreparedStatement::step()
{
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    const bool done = rc == SQLITE_DONE;
    if (!done)
        showFailure(QString::fromUtf8(sqlite3_errmsg(db_->handle())), statement_);
    // Resetting now releases what the run holds of the database before the caller goes on.
    sqlite3_reset(stmt_);
    return done;
}

ValueCursor::ValueCursor(Db* db, const QString& statement, const QVariantList& values)
    : db_(db), statement_(statement)
{
    if (!db_) {
        platform::MsgStop(kNoConnection);
        failed_ = true;
        return;
    }
    Finalizer f;
    if (!prepare(db_, statement_, values, f)) {
        failed_ = true;
        return;
    }
    std::swap(stmt_, f.stmt);
    columns_ = sqlite3_column_count(stmt_);
}

ValueCursor::~ValueCursor()
{
    sqlite3_finalize(stmt_);
}

bool ValueCursor::next()
{
    QString reason;
    const bool row = next(reason);
    if (failed_ && !reason.isEmpty())
        showFailure(reason);
    return row;
}

bool ValueCursor::next(QString& reason)
{
    if (!stmt_ || failed_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        reason = QString::fromUtf8(sqlite3_errmsg(db_->handle()));
    }
    // Finished: what the query holds of the database is let go now.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return false;
}

void ValueCursor::showFailure(const QString& reason) const
{
    shell::showFailure(reason, statement_);
}

SqlValue ValueCursor::value(int column) const
{
    // One look-up of the column, then its value read directly: each sqlite3_column_* call pays
    // the statement's checks again, and a walk over a million rows makes tens of millions of
    // them. The value is unprotected, which is sound on the one thread that uses a connection.
    sqlite3_value* v = sqlite3_column_value(stmt_, column);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return SqlValue::null();
    case SQLITE_INTEGER:
        return SqlValue::number(sqlite3_value_int64(v));
    default: {
        // A real as the text SQLite makes of it, a blob as its bytes: what SQL would give.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return SqlValue::utf8(QByteArrayView(text, text ? sqlite3_value_bytes(v) : 0));
    }
    }
}

SecureDelete::SecureDelete(Db* db) : db_(db)
{
    MISCSQL1(db_, QStringLiteral("PRAGMA secure_delete = ON;"));
}

SecureDelete::~SecureDelete()
{
    MISCSQL1(db_, QStringLiteral("PRAGMA secure_delete = OFF;"));
}

bool runScript(Db* db, const QString& script)
{
    if (!db) {
        platform::MsgStop(kNoConnection);
        return false;
    }
    if (refusedAsReplaced(db))
        return false;
    const QByteArray text = script.toUtf8();
    const char* next = text.constData();
    while (next && *next) {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db->handle(), next, -1, &stmt, &tail) != SQLITE_OK) {
            showFailure(QString::fromUtf8(sqlite3_errmsg(db->handle())), QString::fromUtf8(next));
            return false;
        }
        const QString one = QString::fromUtf8(next, int(tail - next)).trimmed();
        next = tail;
        if (!stmt)
            continue;   // only blanks or comments were left
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            showFailure(QString::fromUtf8(sqlite3_errmsg(db->handle())), one);
            return false;
        }
    }
    return true;
}

QStringList tableColumns(Db* db, const QString& table)
{
    QStringList names;
    // PRAGMA arguments cannot be bound; the table-valued form takes the name as a value.
    const SqlResult r = SQL(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    for (const QStringList& row : r.rows)
        names.append(row.value(0));
    return names;
}

} // namespace shell
