/*
 * Handles libsodium Argon2id password strings. hashPassword makes one at the cost held in the
 * application context, and isStoredForm tells such a string from an old plain value.
 * passwordMatches verifies a typed password only against a value that passes isStoredForm. Each
 * entry runs initialise first, whose static runs sodium_init once.
 */
#include "shell/passwords.h"

#include "shell/appcontext.h"

#include <sodium.h>

#include <stdexcept>

namespace shell {

namespace {
void initialise()
{
    // A failed start is kept too, so every later call throws again.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}
}

QString hashPassword(const QString& password)
{
    initialise();
    const QByteArray bytes = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const PasswordCost cost = app().passwordCost;
    if (crypto_pwhash_str_alg(out, bytes.constData(), size_t(bytes.size()), cost.opsLimit,
                              cost.memLimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool isStoredForm(const QString& stored)
{
    initialise();
    // The length check keeps the text within the library's string size, its terminating zero
    // included.
    if (!stored.startsWith(QLatin1String("$argon2id$")) || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray bytes = stored.toLatin1();
    // -1 means the text is no hash string this library can read.
    return crypto_pwhash_str_needs_rehash(bytes.constData(), crypto_pwhash_OPSLIMIT_MIN,
                                          crypto_pwhash_MEMLIMIT_MIN) != -1;
}

bool passwordMatches(const QString& stored, const QString& typed)
{
    if (!isStoredForm(stored))
        return false;
    const QByteArray hash = stored.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), bytes.constData(), size_t(bytes.size())) == 0;
}

} // namespace shell
