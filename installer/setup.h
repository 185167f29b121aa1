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

// Defines frmMain with its default folders, not shown. The window closes itself when the
// installation ends, successful or not, and on Cancel.
std::unique_ptr<QWidget> defineFrmMain(const SetupFolders& folders);

// The confirm action: the installation steps (the settings file is Orvitane.mem), then what came of them. A refused folder text
// keeps the dialog open on its box; anything else ends the installer.
void POTVRDI(QWidget& window);

// A "..." button: the chosen folder, trimmed, replaces the box's text; cancelling empties it.
void FOLDERZACOPY(QWidget& window, const QString& box);

// The installer's entry: the dialog, until it closes.
int MAIN(int argc, char** argv);

} // namespace installer
