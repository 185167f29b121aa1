#include "platform/macedonian.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool useMacedonian()
{
    QLocale::setDefault(QLocale(QStringLiteral("mk_MK")));
    // Qt ships no Macedonian catalogue of its own; this one is built with the program.
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QString::fromLatin1(kQtTranslation)) || !QCoreApplication::installTranslator(loaded)) {
        delete loaded;
        return false;
    }
    translator = loaded;
    return true;
}

} // namespace platform
