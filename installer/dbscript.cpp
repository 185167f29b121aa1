/*
 * Creates a new database file by running the script text compiled into the library.
 */
#include "installer/dbscript.h"

#include "shell/db.h"

#include <QFileInfo>

namespace installer {

extern const char* const kDatabaseScript;   // generated from dbskripta.sql

QString databaseScript()
{
    return QString::fromUtf8(kDatabaseScript);
}

bool createDatabase(const QString& fileName)
{
    // Refuses an existing file, so the script never runs over existing data.
    if (QFileInfo::exists(fileName))
        return false;
    auto db = shell::openDatabase(fileName, true);
    // False when the database could not be opened or the script failed.
    return db && shell::runScript(db.get(), databaseScript());
}

} // namespace installer
