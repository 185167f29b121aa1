#include "registers/timefunc.h"

namespace registers {

namespace {

// Larger numbers cannot be a time of day; capping them keeps the arithmetic of a nonsense
// text (a stored value never typed through the mask) far from overflow.
constexpr int kNumberCap = 1000000;

// Empty, or blanks only: the untyped places of a masked box.
bool isBlank(const QString& text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

} // namespace

int readLeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    int value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        if (value < kNumberCap)
            value = value * 10 + (c.unicode() - '0');
    }
    return value < kNumberCap ? value : kNumberCap;
}

TimeText readTime(const QString& text)
{
    TimeText t;
    t.colon = int(text.indexOf(QLatin1Char(':')));
    if (t.colon < 0) {
        t.minutePart = text;
    } else {
        t.hourPart = text.left(t.colon);
        t.minutePart = text.mid(t.colon + 1);
    }
    t.hours = readLeadingNumber(t.hourPart);
    t.minutes = readLeadingNumber(t.minutePart);
    return t;
}

bool VALIDTIME(const QString& text)
{
    const TimeText t = readTime(text);
    if (t.colon <= 0 || t.colon == text.size() - 1)
        return false;
    if (isBlank(t.hourPart) || isBlank(t.minutePart))
        return false;
    return t.hours < 24 && t.minutes < 60;
}

HoursMinutes KONVERTHHMM(int hours, int minutes)
{
    int carry = minutes / 60;
    int rest = minutes % 60;
    if (rest < 0) {
        rest += 60;
        --carry;
    }
    return {hours + carry, rest};
}

HoursMinutes KRAJMINUSPOCETOK(const QString& arrival, const QString& departure)
{
    const TimeText from = readTime(arrival);
    const TimeText to = readTime(departure);
    int hours = to.hours - from.hours;
    int minutes = to.minutes - from.minutes;
    if (minutes < 0) {
        --hours;
        minutes += 60;
    }
    if (hours < 0)
        hours += 24;
    return KONVERTHHMM(hours, minutes);
}

WeekTotals IZRVKCASOVIMINUTIPOCKRAJVRABOTENI(const ShiftWeek& shift)
{
    WeekTotals t;
    t.ponPet = KRAJMINUSPOCETOK(shift.pocetokPonPet, shift.krajPonPet);
    t.sab = KRAJMINUSPOCETOK(shift.pocetokSab, shift.krajSab);
    t.week = KONVERTHHMM(5 * t.ponPet.hours + t.sab.hours, 5 * t.ponPet.minutes + t.sab.minutes);
    return t;
}

} // namespace registers
