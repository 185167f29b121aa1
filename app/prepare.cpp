// orvitane-prepare FOLDER: installs into FOLDER through the installer's own steps, without the
// dialog and without a shortcut: the program, the settings file and the database, all in FOLDER.
#include "installer/setupsteps.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvitane-prepare FOLDER\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    installer::InstallChoice choice{folder, folder + QLatin1Char('/'), QStringLiteral("MK"), false};
    // Beside setup, as it is started from the build folder.
    const QString own = QCoreApplication::applicationDirPath();
    const installer::InstallOutcome outcome = installer::install(choice, {own, own, {}});
    std::fprintf(outcome.kind == installer::InstallOutcome::Installed ? stdout : stderr, "%s\n",
                 qPrintable(outcome.text));
    return outcome.kind == installer::InstallOutcome::Installed ? 0 : 1;
}
