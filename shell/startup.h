#pragma once
#include <functional>

namespace shell {

class Db;

// The upgrade of the tables that the program adds to an older database, run once the database
// is open and before the company data are read. The program sets it to the book's upgrade;
// without one nothing runs. A failed upgrade has shown its message and ends the start.
void setDatabaseUpgrade(std::function<bool(Db*)> upgrade);
// Runs that upgrade on a connection (a restored database is upgraded as at start).
bool runDatabaseUpgrade(Db* db);

// The data file replaced under the connection (Db::replaced) followed: once no dialog is open,
// every other window closed, the file under the name opened anew and upgraded, its company data
// read, and the login asked for again on it (closing the login ends the program, as at start).
void followReplacement(Db* db);

// The program's entry: the start-up steps, then the main loop until the main window is
// released.
int MAIN(int argc, char** argv);

// Start-up up to the company data: settings file, texts, database connection, interface
// settings. False when the program ends here (the user has seen why).
bool startUp();

// Defines and maximises frmMain, shows it and runs the login over it.
void openMainWindow();

} // namespace shell
