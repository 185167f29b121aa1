#pragma once
// setup: the installer's one dialog frmMain, over the installation steps.
#include <QString>

#include <memory>

class QWidget;

namespace installer {

// Where the dialog's confirm finds the installer's files and writes its script.
struct SetupFolders {
    QString sourceFolder;   // the installer's own folder
    QString workFolder;     // its current folder
};

// Defines frmMain with its default folders, not shown. Its confirm runs the installation steps
// (the settings file is Orvitane.mem) and tells what came of them: a refused folder text keeps
// the dialog open on its box; otherwise the window closes itself when the installation ends,
// successful or not, and on Cancel. A "..." button puts the chosen folder, trimmed, into its box.
std::unique_ptr<QWidget> defineFrmMain(const SetupFolders& folders);

// The installer's entry: the dialog, until it closes.
int MAIN(int argc, char** argv);

} // namespace installer
