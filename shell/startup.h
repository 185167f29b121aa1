#pragma once

namespace shell {

// The program's entry: the start-up steps, then the main loop until the main window is
// released.
int MAIN(int argc, char** argv);

// Start-up up to the company data: settings file, texts, database connection, interface
// settings. False when the program ends here (the user has seen why).
bool startUp();

// Defines and maximises frmMain, shows it and runs the login over it.
void openMainWindow();

} // namespace shell
