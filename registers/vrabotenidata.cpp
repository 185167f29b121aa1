// The employee table and what the dialog derives without the database: the birth date in a
// personal number, and the photo copied into the program's own folder.
#include "registers/vrabotenidata.h"

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/uisettings.h"
#include "shell/db.h"
#include "shell/schema.h"
#include "shell/texts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using shell::T;

namespace registers {

void createEmployeeTables(shell::Db* db)
{
    // Each runs on its own: a failure shows its message and the next still runs.
    shell::MISCSQL1(db, QLatin1String(shell::schema::kVraboteni));
    shell::MISCSQL1(db, QLatin1String(shell::schema::kVraboteniReligiiZaednici));
    shell::MISCSQL1(db, QLatin1String(shell::schema::kVraboteniReligiiZaedniciIndex));
}

QStringList AZURTABELAVRABOTENI(shell::Db* db)
{
    static const char* const secondShift[] = {"PocetokPonPet2", "PauzaPonPet2", "KrajPonPet2",
                                              "PocetokSab2",    "PauzaSab2",    "KrajSab2"};
    const shell::SqlResult info = shell::SQL(db, QStringLiteral("PRAGMA table_info(Vraboteni)"));
    if (!info.ran)
        return {};
    QStringList present;
    for (const QStringList& row : info.rows)
        present.append(row.value(1).trimmed().toUpper());
    QStringList added;
    for (const char* column : secondShift) {
        const QString name = QLatin1String(column);
        if (present.contains(name.toUpper()))
            continue;
        // The names are the program's own constants; no value is spliced.
        if (shell::MISCSQL1(db, QStringLiteral("ALTER TABLE Vraboteni ADD COLUMN ") + name
                                    + QStringLiteral(" TEXT")))
            added.append(name);
    }
    return added;
}

QDate birthDateFromNumber(const QString& maticenBroj)
{
    const QString century = maticenBroj.mid(4, 1) == QLatin1String("9") ? QStringLiteral("19")
                                                                        : QStringLiteral("20");
    const QString dotted = maticenBroj.mid(0, 2) + QLatin1Char('.') + maticenBroj.mid(2, 2)
        + QLatin1Char('.') + century + maticenBroj.mid(5, 2);
    return platform::textToDate(dotted);
}

std::optional<QDate> BirthDateFollower::leave(const QString& maticenBroj)
{
    if (maticenBroj == seen_)
        return std::nullopt;
    seen_ = maticenBroj;
    const QDate date = birthDateFromNumber(maticenBroj);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

namespace {

// The chosen file's own name as the readable end of the new one: no separators, no leading
// dot, nothing outside letters, digits, "-", "_" and ".".
QString readableName(const QString& chosenPath)
{
    QString name = chosenPath;
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(cut + 1);
    QString clean;
    for (const QChar c : name)
        clean.append(c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
                             || c == QLatin1Char('.')
                         ? c
                         : QLatin1Char('_'));
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    return clean.right(80);
}

void copyFailed()
{
    platform::MsgInfo(T.CPORSLIKANEMOZEKOPIRA, T.CPORGRESKA);
}

} // namespace

QString copyPhoto(const QString& chosenPath)
{
    if (chosenPath.contains(QLatin1Char(' '))) {
        platform::MsgInfo(QStringLiteral("Името на фајлот содржи празно место! Преименувај го и обиди се пак!"),
                          QStringLiteral("Грешка!!!"));
        return {};
    }
    const QFileInfo source(chosenPath);
    const QString folder = QLatin1String(kPhotosFolder);
    if (!source.isFile() || !source.isReadable() || !QDir().mkpath(folder)) {
        copyFailed();
        return {};
    }
    const QString readable = readableName(chosenPath);
    const QString stamp = platform::now().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    // QFile::copy never replaces a file: a name already taken, also by a photo copied a moment
    // ago, moves on to the next number.
    for (int n = 1; n <= 1000; ++n) {
        const QString target = folder + QLatin1Char('/') + stamp + QLatin1Char('-') + QString::number(n)
            + QLatin1Char('-') + readable;
        if (QFileInfo::exists(target))
            continue;
        if (QFile::copy(chosenPath, target))
            return target;
        if (!QFileInfo::exists(target))
            break;
    }
    copyFailed();
    return {};
}

QString photoFile(const QString& linkFoto)
{
    QString path = linkFoto;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace registers
