#pragma once
// The stored form of a password: a libsodium Argon2id string ("$argon2id$..."), which names the
// function and holds its cost, its own random salt and the hash. A password is never stored as
// typed, never read back into a window and never listed.
#include <QString>

namespace shell {

// The stored form of a typed password, at the cost of the application context.
QString hashPassword(const QString& password);

// Whether a stored value is in the stored form (anything else is an old plain value).
bool isStoredForm(const QString& stored);

// Whether a typed password matches a stored value; a value not in the stored form never does.
bool passwordMatches(const QString& stored, const QString& typed);

} // namespace shell
