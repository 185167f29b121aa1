#pragma once
// Database access: the only place that runs statements through SQLite. Every value travels as
// a bound parameter; every failure is shown to the user here, so callers only decide whether
// to go on.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_backup;

namespace shell {

// How long a statement that meets another program's lock on the file waits for it before it
// fails with the database's message ("database is locked"): SQLite's own busy handler sleeps
// and tries again meanwhile. Another instance's save holds its lock for a moment; one that
// holds it longer is told of after this.
inline constexpr int kBusyWaitMilliseconds = 5000;

// One SQLite connection, closed when it goes.
class Db {
public:
    // A connection that follows its file is checked for a replacement before each statement;
    // one that only looks into a file (a copy) is not.
    explicit Db(sqlite3* handle, bool followsFile = false);
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    sqlite3* handle() const { return handle_; }

    // How many rows of the employees (Vraboteni) this connection has added, changed or
    // deleted since it opened, whoever wrote them: a window that shows employees' names or
    // flags remembers the count it read its rows at and reads them again when it moved on, so
    // no save of an employee has to know which windows are open, and no save of a window has
    // to reload it whole.
    quint64 employeesVersion() const { return employeesVersion_; }

    // Whether the data file this connection opened has been replaced under it since: another
    // file put under its name (a restore by hand, or by an older program), or the data written
    // over by a restore in another program (its restore mark differs). Checked before every
    // statement: a replaced connection runs none (the first refused one says why, once) and
    // hands the replacement to its follower, if it has one. A connection of no file is never
    // replaced.
    bool replaced();
    // What runs, once, when the replacement is found: the program asks for the login again.
    void followReplacement(std::function<void()> follower) { follower_ = std::move(follower); }
    // The file under the name now, and its restore mark, are this connection's own: after the
    // program's own restore, whose write over the data is no replacement.
    void acceptFile();
    // The file under the name opened anew in place of the one this connection had, as the
    // connection it was (the follower stays): false, and the connection as it was, when it
    // cannot be opened.
    bool reopen();

private:
    static void rowChanged(void* self, int operation, const char* database, const char* table, long long rowId);
    void rememberFile();
    QByteArray restoreMark();
    qint64 dataVersion();

    sqlite3* handle_;
    quint64 employeesVersion_ = 0;
    QString file_;
    quint64 device_ = 0, inode_ = 0;
    QByteArray mark_;
    qint64 dataVersion_ = -1;
    sqlite3_stmt* dataVersionStmt_ = nullptr;
    bool follows_ = false;
    bool replaced_ = false;
    bool told_ = false;
    std::function<void()> follower_;

    friend bool refusedAsReplaced(Db* db);
};

// Whether the statement about to run must not, its connection being replaced (Db::replaced):
// the first refusal says why. For the database access alone.
bool refusedAsReplaced(Db* db);

// The employees' count of the connection; 0 without one.
inline quint64 employeesVersion(const Db* db)
{
    return db ? db->employeesVersion() : 0;
}

// The connection of an existing database file for reading and writing, or none. Without the
// create flag a missing file is never created; a file that is not an SQLite database (or a
// folder of that name) counts as a failed open. Shows nothing.
std::unique_ptr<Db> openDatabase(const QString& fileName, bool create = false);

// Result rows: every value as text (NULL as empty text); a column declared DATE or DATETIME
// gives its date as a dotted date, or empty text when the value holds no date.
struct SqlResult {
    QList<QStringList> rows;
    bool ran = false;
};

// Runs a query. Values are bound in order: a QString as text, a QByteArray as UTF-8 text (a null
// one as NULL), an integer as an integer, a null QVariant as NULL. No connection, a failure, or a refused statement shows a stop box and gives
// no rows, reported as not run.
SqlResult SQL(Db* db, const QString& statement, const QVariantList& values = {});

// Runs a query as SQL does, handing each row to the sink as it is read, so that a long list is
// never held twice. Gives whether the query ran; after a failure the sink may have seen some
// rows, which the caller drops.
bool forEachRow(Db* db, const QString& statement, const QVariantList& values,
             const std::function<void(const QStringList& row)>& sink);

// The same, handing each row as the UTF-8 bytes of its values, one view per column, without
// making a string of them (NULL as no bytes; a date column's dotted date). The views hold only
// while the sink runs. For the long lists, whose values repeat: the sink looks the bytes up
// among the values it already holds.
bool forEachRowUtf8(Db* db, const QString& statement, const QVariantList& values,
                    const std::function<void(std::span<const QByteArrayView> row)>& sink);

// A query read a few rows at a time: its statement stays open between the calls, so that a long
// list is read while the program goes on (the book window shows its first rows at once). Rows
// come as forEachRowUtf8 hands them. A failure shows its box as SQL does. The cursor holds no
// pointer to the Db: a connection closed under it stays open in SQLite until the cursor goes.
class RowCursor {
public:
    using Sink = std::function<void(std::span<const QByteArrayView> row)>;
    enum class Read { More, Done, Failed };

    RowCursor(Db* db, const QString& statement, const QVariantList& values);
    ~RowCursor();
    RowCursor(const RowCursor&) = delete;
    RowCursor& operator=(const RowCursor&) = delete;
    // False when the query could not start (its box shown); every read then fails.
    bool opened() const { return stmt_ != nullptr; }
    // Hands at most count rows to the sink: More while rows may be left, Done after the last,
    // Failed (the box shown) when the statement stopped with an error or never started.
    Read read(int count, const Sink& sink);

private:
    QString statement_;
    sqlite3_stmt* stmt_ = nullptr;
    bool done_ = false;
    std::vector<bool> dates_;              // by column: a DATE column, given as a dotted date
    std::vector<QByteArray> dateBytes_;
    std::vector<QByteArrayView> row_;
};

// Executes any other statement to its end; false (after the stop box) when it failed.
bool MISCSQL1(Db* db, const QString& statement, const QVariantList& values = {});

// The key (ID) of the row the last successful INSERT on this connection made, as the text a
// list shows; empty without a connection or before any insert.
QString insertedKey(Db* db);

// The same key as a number; 0 without a connection or before any insert.
qint64 lastInsertRowId(Db* db);

// CONNECT2DB: opens the file (creating it only with the create flag); an information box
// "Database could not be connected!" when it ends without a connection.
std::unique_ptr<Db> CONNECT2DB(const QString& fileName, bool create);

// C2SQL: a value as an SQL literal by SQLite's own quoting rules. Never used to build a
// statement: values are bound.
QString C2SQL(const QVariant& value);

// Brackets statements that succeed or fail together. Rolls back unless committed; a rollback
// runs only while the transaction is still open, so a failed statement shows one error. It
// takes the file's write lock when it begins, waiting for another program's as any statement
// does, so that a check it reads stands until its write, and no write inside it meets a lock.
class Transaction {
public:
    explicit Transaction(Db* db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool began() const { return began_; }
    // Runs the work given to beforeCommit, in order, then COMMIT. False, and rolled back, when
    // a piece of that work or COMMIT fails.
    bool commit();
    // Work that must reach the database before the transaction commits, such as rows a writer
    // gathers to write many in one statement. The transaction keeps it (and what it holds) until
    // it ends, so no writer can be gone, or forgotten, when COMMIT runs; a rollback drops it.
    void beforeCommit(std::function<bool()> work);

private:
    void rollbackIfOpen();
    Db* db_;
    bool began_ = false;
    bool done_ = false;
    std::vector<std::function<bool()>> beforeCommit_;
};

// A value bound without a QVariant, for the statements a long run executes again and again, or
// a value as a row holds it (ValueCursor): NULL, an integer, or UTF-8 text. The text is viewed,
// not copied: it must outlive the run, or, read from a row, it holds until the next step.
struct SqlValue {
    enum class Kind : unsigned char { Null, Integer, Text };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    QByteArrayView text;

    static SqlValue null() { return {}; }
    static SqlValue number(qint64 value) { return {Kind::Integer, value, {}}; }
    // Text, also when empty: an empty text is stored as '' and never as NULL.
    static SqlValue utf8(QByteArrayView value) { return {Kind::Text, 0, value}; }
    // A null byte array as NULL, any other as its text, as SQL binds a QByteArray.
    static SqlValue bytes(const QByteArray& value) { return value.isNull() ? null() : utf8(value); }
};

// One statement prepared once and run again and again with new values, so that a long run of
// inserts parses its statement once. A failure shows its box as MISCSQL1's does.
class PreparedStatement {
public:
    PreparedStatement(Db* db, const QString& statement);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;
    // False (after the box) when the statement could not be prepared; every run then fails.
    bool prepared() const { return stmt_ != nullptr; }
    // Binds the values in order, runs the statement to its end and readies it for the next run;
    // false after the box when it failed.
    bool run(const QVariantList& values);
    // The same with the values bound as they are given, nothing converted or copied.
    bool run(std::span<const SqlValue> values);

private:
    bool step();
    Db* db_;
    QString statement_;
    sqlite3_stmt* stmt_ = nullptr;
    QByteArray scratch_;   // the texts of the run in UTF-8, bound without a copy
};

// A query stepped row by row for a walk over many rows, its values read as SQLite holds them:
// an integer as an integer, without the text SQLite would make of it, anything else as its text
// (NULL as no bytes). Unlike RowCursor and forEachRowUtf8 it rewrites no date column. A failure
// shows its box as SQL does.
class ValueCursor {
public:
    ValueCursor(Db* db, const QString& statement, const QVariantList& values = {});
    ~ValueCursor();
    ValueCursor(const ValueCursor&) = delete;
    ValueCursor& operator=(const ValueCursor&) = delete;
    // Steps to the next row; false at the end, or after a failure (its box shown; failed()).
    bool next();
    // The same step where no box may be shown (a thread of its own): a failure's reason goes
    // into reason, for showFailure on the program's thread.
    bool next(QString& reason);
    void showFailure(const QString& reason) const;
    bool failed() const { return failed_; }
    int columns() const { return columns_; }
    // The value of a column of the current row; a text holds until the next step.
    SqlValue value(int column) const;

private:
    Db* db_;
    QString statement_;
    sqlite3_stmt* stmt_ = nullptr;
    int columns_ = 0;
    bool failed_ = false;
};

// Turns SQLite's secure_delete on for as long as it lives, so that a rewritten secret leaves
// no old value in free pages.
class SecureDelete {
public:
    explicit SecureDelete(Db* db);
    ~SecureDelete();
    SecureDelete(const SecureDelete&) = delete;
    SecureDelete& operator=(const SecureDelete&) = delete;

private:
    Db* db_;
};

// Runs a script of several statements in order, each as MISCSQL1 would; stops at the first
// that fails. For the database script alone: a window's statements are one at a time.
bool runScript(Db* db, const QString& script);

// The column names of a table, as "PRAGMA table_info" gives them.
QStringList tableColumns(Db* db, const QString& table);

// The copy and the check of a whole database file (shell/db_copy.cpp): SQLite's online backup
// from an open connection, and a quiet look into a file that is not the program's connection.

// The file the connection's main database lies in; empty for a database in memory.
QString databaseFile(Db* db);

// Copies the whole database of the connection, as one consistent state, into a new file at
// target through SQLite's online backup; a link at target is refused. Gives empty text when
// the copy is whole and on disk, otherwise SQLite's reason (the partial file is the caller's
// to remove). Shows nothing.
QString backupDatabase(Db* db, const QString& target);

// Opens an existing database file read-only, never following a link, or gives nullptr (also
// for a file that is not an SQLite database). Shows nothing.
std::unique_ptr<Db> openReadOnly(const QString& fileName);

// How long a write that meets another program's write waits for it before it fails.
inline constexpr int kOtherWriterWaitMs = 5000;

// The whole of one database written over the file of another, as a restore does: SQLite's
// online backup from the source into a connection of its own on the target file, never a
// file renamed over one that other connections hold open. From lock() on it holds the
// target's lock, waiting for another program's write to end, so that the state it replaces
// can be copied first and no other program writes in between; every other connection reads
// the new state at its next statement. Gone before write() ran, it leaves the target as it was.
class DatabaseOverwrite {
public:
    DatabaseOverwrite(Db* source, const QString& target);
    ~DatabaseOverwrite();
    DatabaseOverwrite(const DatabaseOverwrite&) = delete;
    DatabaseOverwrite& operator=(const DatabaseOverwrite&) = delete;
    // Takes the target's lock. Empty text, or SQLite's reason; otherWriter() tells that another
    // program held the file for longer than the wait.
    QString lock();
    bool otherWriter() const { return busy_; }
    // The target's bytes as they stand under the lock, into a new file at copy (the caller's
    // to remove when it fails), through the target connection's own file so that its lock
    // stays; on disk when it returns empty text.
    QString copyTarget(const QString& copy);
    // Every page of the source over the target, in one transaction of the target; the lock
    // ends with it. The source may have been written since lock(): its state now is written.
    QString write();

private:
    sqlite3* target_ = nullptr;
    sqlite3_backup* backup_ = nullptr;
    Db* source_;
    QString targetFile_;
    bool busy_ = false;
};

// Runs a query as SQL does but shows nothing: for a file under check, whose faults the caller
// names in one message of its own. error holds SQLite's reason when it did not run.
struct QuietResult {
    QList<QStringList> rows;
    bool ran = false;
    QString error;
};
QuietResult quietSQL(Db* db, const QString& statement, const QVariantList& values = {});

} // namespace shell
