#pragma once
// The program-wide state built at start and read by every window. It lives for the whole run.
#include "shell/db.h"

#include <QHash>
#include <QString>

#include <memory>

namespace shell {

// The cost of the password hash (libsodium's Argon2id limits); tests lower it.
struct PasswordCost {
    unsigned long long opsLimit;
    size_t memLimit;
};
PasswordCost interactivePasswordCost();

struct AppContext {
    QString FAJLZ = QStringLiteral("Orvitane.mem");

    // The logged-in user: empty until a login sets them.
    QString CUSER, CUSEROPIS, CUSERNIVO;
    // The logged-in user's key in Korisnici: a name alone may be another user's.
    QString CUSERID;

    // The settings in use, from the settings file.
    QString CJAZIK, CVERZIJA, CFOLDERNAINSTALACIJABAZA;
    int backupsKept = 30;       // automatic copies of the database kept in its Backup folder
    QString backupsKeptRefused; // a BACKUPKEEP of the settings file that is no count, as written
    // Its number records beyond those, by name in upper case (the working-time limits).
    QHash<QString, double> settingNumbers;
    QHash<QString, QString> settingOthers;   // its other records of those names, as texts

    // The maker's web page and contact address, shown as links by the About window.
    QString CWEBLINK = QStringLiteral("https://orvitane.mk");
    QString CEMAIL = QStringLiteral("podrska@orvitane.mk");

    QString BAZA;               // full path of the database file
    std::unique_ptr<Db> db;     // the one connection of the run
    Db* DB() const { return db.get(); }

    // The company data, loaded from Parametri at start.
    QString MNAZIV, MADRESA, MSEDISTE, MMATICENBROJ, MDANOCENBROJ;

    PasswordCost passwordCost = interactivePasswordCost();
};

AppContext& app();

// Whether the logged-in user's level is the administrator's: "0", or empty or blanks only.
bool isAdministratorLevel(const QString& level);

} // namespace shell
