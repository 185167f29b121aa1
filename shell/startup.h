#pragma once

namespace shell {

// The program's entry: settings file, texts, database, interface settings, company data, the
// main window and its login; then the main loop until the main window is released.
int MAIN(int argc, char** argv);

} // namespace shell
