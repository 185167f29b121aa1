#pragma once
// The rules of saving a user, kept apart from the user dialog so that they can be checked
// without a window. Passwords travel only as typed text into the hash; nothing reads one back.
#include <QString>
#include <QStringList>

namespace shell {

struct UserInput {
    bool isNew = true;
    QString id;              // the edited row's ID, for a change
    QString userName;        // as typed, not trimmed
    QString password;        // as typed; empty for a change keeps the stored one
    QString description;
    QString level;           // one digit, or empty
};

enum class UserSave {
    Saved,        // written: the dialog closes and the list reloads
    Refused,      // a rule refused it (its message was shown): the dialog stays open
    Failed,       // the database refused the write (its message was shown): the dialog stays open
};

// The box a refusal names, so that the dialog can put the focus there.
enum class UserField { None, UserName, Password, Level };

// Checks and writes one user, showing each refusal. The administrator level is required. The
// level must be one digit, 0 to 9, whatever reached its box. A save that would leave the table
// without an administrator (level "0" or empty) is refused. A refusal gives in atFault the box
// at fault (None when no box is: the logged-in user may not keep users).
UserSave KORISNICISAVE(const UserInput& input, UserField* atFault = nullptr);

// The level the dialog offers a new user: "0" while no user is an administrator (the first
// user of an empty table), else "1".
QString offeredLevel();

// Whether the users of these keys may go: not when the users left would hold none of level
// "0" or the empty level (shows the refusal). A table left empty may be, since its next login
// enters without a user, at the empty level.
bool mayDeleteUsers(const QStringList& ids);

// Whether another row than the edited one holds the same user name with a password that the
// typed one matches.
bool userPairExists(const UserInput& input);

// Whether the logged-in user may keep users (level "0" or empty); shows the refusal when not.
bool mayKeepUsers();

} // namespace shell
