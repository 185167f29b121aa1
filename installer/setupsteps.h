#pragma once
// The installation steps as plain functions: the dialog of setup and the preparing of a ready
// folder both run install(), so the two can never leave different folders behind. Nothing
// here shows a window; the caller tells the user what the outcome says.
#include <QString>
#include <QStringList>

namespace installer {

// The installer's own fixed texts.
inline const QString kVersion = QStringLiteral("1.1");
inline const QString kFolderName = QStringLiteral("Orvitane");               // CVALUETXBFOLDER
inline const QString kProgramFile = QStringLiteral("Orvitane");
inline const QString kSettingsFile = QStringLiteral("Orvitane.mem");         // FAJLZ
inline const QString kDatabaseFile = QStringLiteral("Orvitane.db");
inline const QString kScriptFile = QStringLiteral("instalDb.sh");
inline const QString kCreateScript = QStringLiteral("dbskripta.sql");
inline const QString kCheckScript = QStringLiteral("ocistitabele.sql");
inline const QString kShortcutFile = QStringLiteral("Orvitane.desktop");     // CCAPTIONSHORTCUT
inline const QString PORINSTALACIJAVEKJEPOSTOI = QStringLiteral("Постои веќе инсталација во овој фолдер!!");
inline const QString PORNEMOZEDAKREIRAFOLDER = QStringLiteral("Не може да се креира фолдерот за инсталација!!");
inline const QString CTITUSPESNAINSTALACIJA = QStringLiteral("Успешна инсталација!");

// What the user chose in the dialog: both folders as typed, untrimmed.
struct InstallChoice {
    QString programFolder;    // CFOLDERZAINSTALACIJA
    QString databaseFolder;   // CFOLDERZAINSTALACIJABAZA, stored in the settings file as typed
    QString language;         // the code of the chosen language
    bool shortcut = true;
};

// Where the installer finds what it installs and where it may write.
struct InstallPlaces {
    QString sourceFolder;     // the installer's own folder: the two scripts and the program
    QString workFolder;       // where instalDb.sh is written (the installer's current folder)
    QString desktopFolder;    // where the shortcut goes
    int databaseTimeoutMs = 60000;
};

struct InstallOutcome {
    enum Kind {
        Installed,   // every step done
        Refused,     // nothing written: an existing installation or a folder text refused
        Failed,      // a step failed; the steps before it stay done
    };
    Kind kind = Failed;
    QString text;            // what the user is told
    QString faultyBox;       // the dialog's box holding a refused folder text, else empty
};

// The default folder: the first candidate but the last that IMAFOLDER finds, else the last,
// followed by the folder name "Orvitane".
QString defaultFolder(const QStringList& candidates);

// Why a folder text cannot be installed into (empty when it can): it must be an absolute
// path without control characters, so that it means one place whatever the current folder.
QString folderTextFault(const QString& folder);

// A text quoted for the POSIX shell: taken literally whatever it holds.
QString shellQuoted(const QString& text);

// The text of instalDb.sh: sqlite3 runs the two scripts, in order, on the database file.
QString databaseScriptText(const QString& databaseFile, const QString& sourceFolder);

// The freedesktop entry of the shortcut: starts the program in its folder.
QByteArray desktopEntry(const QString& programFolder);

// The user's desktop folder: what `xdg-user-dir DESKTOP` says, else "Desktop" in the home
// folder. The command is a parameter so that a missing one can be tried.
QString desktopFolder(const QString& command = QStringLiteral("xdg-user-dir"));

// The tables that a new database must hold, each read by some window before its own window
// may have made it.
QStringList requiredTables();

// The installation steps, in their fixed order.
InstallOutcome install(const InstallChoice& choice, const InstallPlaces& places);

} // namespace installer
