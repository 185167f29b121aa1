#include "shell/texts.h"

namespace shell {

Texts macedonianTexts(const QString& version)
{
    Texts t;
    t.CVALUELBLPROGRAMA = QStringLiteral("Програма книга на работно време: ") + version;
    return t;
}

} // namespace shell
