/*
 * Builds the schema's statements from its header's constants and vets names before they are quoted
 * into SQL. quoted relies on isPlainIdentifier, and allStatements uses codeTable for the two code
 * tables.
 */
#include "shell/schema.h"

namespace shell::schema {

QString codeTable(const QString& table)
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + table + QLatin1String(kCodeTableColumns);
}

bool isPlainIdentifier(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool letter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        // A digit counts only from the second character on, so "_a1" passes, "1a" fails at once,
        // and any non-ASCII letter fails.
        if (!(letter || (i > 0 && digit)))
            return false;
    }
    return true;
}

QString quoted(const QString& name)
{
    if (!isPlainIdentifier(name)) {
        qWarning("not a plain table or column name: %s", qPrintable(name));
        return {};
    }
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QStringList allStatements()
{
    // Each code table comes before the tables whose foreign keys name it: ReligiiZaednici before
    // VraboteniReligiiZaednici and NerabotniDenovi, VidoviOtsustva before Otsustva.
    return {QLatin1String(kParametri),
            QLatin1String(kKorisnici),
            QLatin1String(kKorisniciIndex),
            codeTable(QLatin1String(kReligiiZaednici)),
            QLatin1String(kVraboteni),
            QLatin1String(kVraboteniReligiiZaednici),
            QLatin1String(kVraboteniReligiiZaedniciIndex),
            QLatin1String(kDrzavniPraznici),
            QLatin1String(kNerabotniDenovi),
            QLatin1String(kKniga),
            QLatin1String(kKnigaIndex),
            codeTable(QLatin1String(kVidoviOtsustva)),
            QLatin1String(kOtsustva),
            QLatin1String(kOtsustvaIndex)};
}

} // namespace shell::schema
