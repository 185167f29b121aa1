/*
 * Reads hh:mm texts and works out the spans and weekly totals of a shift. split cuts each text at
 * its first colon and leadingNumber reads each part, and readTime, VALIDTIME and KRAJMINUSPOCETOK
 * all use these same two steps. shownTotals keeps a computed span only when VALIDTIME accepts both
 * of its times.
 */
#include "registers/timefunc.h"

namespace registers {

namespace {

// Larger numbers cannot be a time of day; capping them keeps the arithmetic of a nonsense
// text (a stored value never typed through the mask) far from overflow.
constexpr int kNumberCap = 1000000;

// Empty, or blanks only: the untyped places of a masked box.
bool isBlank(QStringView text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// Skips leading blanks, then reads digits up to the first non-digit; " 7x" reads 7, and an empty
// part reads 0. Digits stop adding once the value reaches the cap, and the result never exceeds
// it.
int leadingNumber(QStringView text)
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

// The split every reader shares; views into the caller's text, so no copy is made.
struct Parts {
    qsizetype colon;
    QStringView hour, minute;
};

Parts split(QStringView text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Without a colon, the hour part is empty and the whole text is the minute part.
    if (colon < 0)
        return {colon, {}, text};
    return {colon, text.left(colon), text.mid(colon + 1)};
}

} // namespace

TimeText readTime(const QString& text)
{
    const Parts p = split(text);
    TimeText t;
    t.colon = int(p.colon);
    t.hourPart = p.hour.toString();
    t.minutePart = p.minute.toString();
    t.hours = leadingNumber(p.hour);
    t.minutes = leadingNumber(p.minute);
    return t;
}

bool VALIDTIME(const QString& text)
{
    const Parts p = split(text);
    // A colon at position 0 leaves no hour part, and a last colon leaves no minute part.
    if (p.colon <= 0 || p.colon == text.size() - 1)
        return false;
    if (isBlank(p.hour) || isBlank(p.minute))
        return false;
    return leadingNumber(p.hour) < 24 && leadingNumber(p.minute) < 60;
}

HoursMinutes KONVERTHHMM(int hours, int minutes)
{
    // C++ division truncates toward zero, so a negative rest is borrowed from the hours: 2 h and
    // -30 min give carry 0 and rest -30, then 1 h 30 min.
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
    const Parts from = split(arrival);
    const Parts to = split(departure);
    // From 22:30 to 06:15: hours -16 and minutes -15, then -17 and 45 after the borrow, then 7
    // after adding a day, so 7:45.
    int hours = leadingNumber(to.hour) - leadingNumber(from.hour);
    int minutes = leadingNumber(to.minute) - leadingNumber(from.minute);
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
    // Weekdays of 8:30 and a Saturday of 5:00 give 42 h and 150 min, which carries to 44:30.
    t.week = KONVERTHHMM(5 * t.ponPet.hours + t.sab.hours, 5 * t.ponPet.minutes + t.sab.minutes);
    return t;
}

ShownTotals shownTotals(const ShiftWeek& shift)
{
    const WeekTotals all = IZRVKCASOVIMINUTIPOCKRAJVRABOTENI(shift);
    ShownTotals shown;
    if (VALIDTIME(shift.pocetokPonPet) && VALIDTIME(shift.krajPonPet))
        shown.ponPet = all.ponPet;
    if (VALIDTIME(shift.pocetokSab) && VALIDTIME(shift.krajSab))
        shown.sab = all.sab;
    // The week is shown only when both day spans are.
    if (shown.ponPet && shown.sab)
        shown.week = all.week;
    return shown;
}

} // namespace registers
