#include "shell/texts.h"

namespace shell {

namespace {
Texts current;
}

const Texts& T = current;

void fillTexts(const QString& language, const QString& version)
{
    // Only "MK" exists; another code (or "mk", "MK ") would otherwise leave every window blank.
    Q_UNUSED(language);
    current = macedonianTexts(version);
}

} // namespace shell
