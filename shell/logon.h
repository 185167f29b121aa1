#pragma once
// The login: the upkeep of Korisnici, the login window frmLogon and its decision.
#include <QString>
#include <QStringList>

namespace shell {

// When the login runs: at start-up closing it ends the program as Cancel does; asked for again
// from the menu, closing it keeps the user who is logged in.
enum class LogonOccasion { StartUp, Again };

// Table upkeep, then the modal login window; returns when it closes.
void LOGON(LogonOccasion occasion = LogonOccasion::Again);

// The upkeep that runs at every opening of the login window: the unique index, the level
// column, and every password not yet in its stored form replaced by it. Gives whether users
// are present (also when counting them failed).
bool upkeepUsers();

// What the typed pair finds among the users.
struct LoginLookup {
    int matches = 0;
    QStringList user;   // UserName, Opis, Nivo of the one match
    QString id;         // its key
};
LoginLookup findLogin(const QString& userName, const QString& password);

} // namespace shell
