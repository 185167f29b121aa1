// Padded numbers and month texts. Positions count characters; a text too short for a position
// gives empty pieces rather than reading past its end.
#include "shell/udfs.h"

#include "platform/uisettings.h"

#include <QDate>

namespace shell {

QString DODAJ0(const QString& text, int length)
{
    QString padded = text.trimmed();
    int bytes = int(padded.toUtf8().size());
    if (bytes >= length)
        return padded;
    padded.prepend(QString(length - bytes, QLatin1Char('0')));
    return padded;
}

bool VALIDENMESEC(const QString& yearMonth)
{
    const QString month = yearMonth.mid(5, 2).trimmed();
    if (month.isEmpty())
        return false;
    for (const QChar c : month)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return month >= QLatin1String("01") && month <= QLatin1String("12");
}

QString MESODDAT(const QDate& date)
{
    return platform::dateToText(date).mid(3, 7);
}

QString GODUMES(const QString& monthYear)
{
    return monthYear.mid(3, 2) + QLatin1Char('.') + monthYear.left(2);
}

QString MESUGOD(const QString& monthYear)
{
    return monthYear.mid(3, 4) + QLatin1Char('.') + monthYear.left(2);
}

} // namespace shell
