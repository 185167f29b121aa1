#include "tests/common/fixture.h"

#include "installer/dbscript.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QTest>

#include <sodium.h>

namespace orvtest {

void prepareContext()
{
    shell::fillTexts(QStringLiteral("MK"), QStringLiteral("1.1"));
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
    exec(QStringLiteral("PRAGMA foreign_keys = ON;"));
}

TempDatabase::~TempDatabase()
{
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

int TempDatabase::count(const QString& table) const
{
    return shell::SQL(db(), QStringLiteral("SELECT count(*) FROM ") + table).rows.value(0).value(0).toInt();
}

} // namespace orvtest
