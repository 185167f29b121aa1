#pragma once
#include <QString>

namespace installer {

// The text of dbskripta.sql, as built into the programs.
QString databaseScript();

// Makes a new database file holding every table of the system, empty. False (with the
// database's message shown) when the file could not be made; an existing file is not touched.
bool createDatabase(const QString& fileName);

} // namespace installer
