/*
 * Sets up the shared test state. prepareContext fills the text table and makes password hashing
 * cheap. TempDatabase builds a database in its temporary folder with the installer's script,
 * installs its connection as the program's and turns foreign keys on. damageTable closes that
 * connection, overwrites one page of the file and opens it again.
 */
#include "tests/common/fixture.h"

#include "installer/dbscript.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QFile>
#include <QTest>

#include <sodium.h>

namespace orvtest {

void prepareContext()
{
    shell::fillTexts(QStringLiteral("MK"), QStringLiteral("1.1"));
    // libsodium's minimum operation and memory limits, so each password hash in a test costs
    // little time.
    shell::app().passwordCost = {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

TempDatabase::TempDatabase()
{
    prepareContext();
    path_ = dir_.filePath(QStringLiteral("Orvitane.db"));
    if (!installer::createDatabase(path_))
        qFatal("the test database could not be made");
    auto& app = shell::app();
    app.db = shell::openDatabase(path_);
    app.BAZA = path_;
    // foreign_keys is a setting of each SQLite connection, so it is set again after every open, as
    // at the end of damageTable.
    exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
}

TempDatabase::~TempDatabase()
{
    // The body runs before the members are destroyed, so the connection closes before the
    // temporary folder with the file is removed.
    shell::app().db.reset();
}

shell::Db* TempDatabase::db() const
{
    return shell::app().DB();
}

void TempDatabase::exec(const QString& statement, const QVariantList& values) const
{
    if (!shell::MISCSQL1(db(), statement, values))
        qFatal("fixture statement failed: %s", qPrintable(statement));
}

void TempDatabase::damageTable(const QString& table)
{
    // The table's leaf pages in file order; fewer than three leave no page with rows both before
    // and after it.
    const QList<QStringList> leaves =
        shell::SQL(db(), QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                                        "ORDER BY pageno"), {table}).rows;
    if (leaves.size() < 3)
        qFatal("%s has %d leaf pages, too few to damage one in the middle", qPrintable(table),
               int(leaves.size()));
    // With leaves 5, 6, 9 and 12, index 4/2 = 2 picks page 9; pages count from 1, so with
    // 4096-byte pages it starts at byte 8 × 4096 = 32768.
    const qint64 page = leaves.at(leaves.size() / 2).value(0).toLongLong();
    const qint64 pageSize = shell::SQL(db(), QStringLiteral("PRAGMA page_size")).rows.value(0).value(0).toLongLong();
    auto& app = shell::app();
    // The connection is closed before the file is written and opened after, so the next read comes
    // from the damaged file.
    app.db.reset();
    QFile file(path_);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * pageSize)
        || file.write(QByteArray(pageSize, '\xff')) != pageSize)
        qFatal("the test database could not be damaged");
    file.close();
    app.db = shell::openDatabase(path_);
    exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
}

int TempDatabase::count(const QString& table) const
{
    // The table name is joined into the text because SQL cannot bind a name; with no row returned
    // the count reads as 0.
    return shell::SQL(db(), QStringLiteral("SELECT count(*) FROM ") + table).rows.value(0).value(0).toInt();
}

} // namespace orvtest
