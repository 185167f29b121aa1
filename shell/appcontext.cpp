/*
 * Gives libsodium's interactive hash limits, the one AppContext of the run (built on first call)
 * and the administrator-level test.
 */
#include "shell/appcontext.h"

#include <sodium.h>

namespace shell {

PasswordCost interactivePasswordCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

AppContext& app()
{
    static AppContext context;
    return context;
}

bool isAdministratorLevel(const QString& level)
{
    return level.trimmed().isEmpty() || level == QLatin1String("0");
}

} // namespace shell
