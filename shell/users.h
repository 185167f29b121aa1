#pragma once
// The rules of saving a user, kept apart from the user dialog so that they can be checked
// without a window. Passwords travel only as typed text into the hash; nothing reads one back.
#include <QString>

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

// Checks and writes one user, showing each refusal. The administrator level is required.
UserSave KORISNICISAVE(const UserInput& input);

// Whether another row than the edited one holds the same user name with a password that the
// typed one matches.
bool userPairExists(const UserInput& input);

// Whether the logged-in user may keep users (level "0" or empty); shows the refusal when not.
bool mayKeepUsers();

} // namespace shell
