#pragma once
// The login: the upkeep of Korisnici, the login window frmLogon and its decision.
#include <QString>
#include <QStringList>

namespace shell {

// Table upkeep, then the modal login window; returns when it closes.
void LOGON();

// The upkeep that runs at every opening of the login window: the unique index, the level
// column, and every password not yet in its stored form replaced by it. Gives whether users
// are present (also when counting them failed).
bool upkeepUsers();

// What the typed pair finds among the users.
struct LoginLookup {
    int matches = 0;
    QStringList user;   // UserName, Opis, Nivo of the one match
};
LoginLookup findLogin(const QString& userName, const QString& password);

} // namespace shell
