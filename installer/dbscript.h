#pragma once
#include <QString>

namespace installer {

// The text of dbskripta.sql, built into the installer's library: the tests make their
// databases from it in the process, without running sqlite3.
QString databaseScript();

// Makes a new database file holding every table of the system, empty. False (with the
// database's message shown) when the file could not be made; an existing file is not touched.
bool createDatabase(const QString& fileName);

} // namespace installer
