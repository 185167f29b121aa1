// orvitane-prepare FOLDER: writes Orvitane.mem and Orvitane.db into FOLDER as the installer
// leaves them, with the database in the same folder.
#include "installer/dbscript.h"
#include "shell/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvitane-prepare FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return 1;
    const QString dbFolder = folder.absolutePath() + QLatin1Char('/');
    QFile mem(folder.filePath(QStringLiteral("Orvitane.mem")));
    if (!mem.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || mem.write(shell::settingsFile({QStringLiteral("MK"), QStringLiteral("1.1"), dbFolder})) < 0)
        return 1;
    mem.close();
    const QString db = folder.filePath(QStringLiteral("Orvitane.db"));
    if (!QFile::exists(db) && !installer::createDatabase(db))
        return 1;
    std::printf("prepared %s\n", qPrintable(folder.absolutePath()));
    return 0;
}
