/*
 * Turns the keys typed into a dotted date box into the parts it shows, the cursor and whether a
 * whole date was typed. readTyping handles the short cases itself (nothing typed yet, or digits
 * that fit a start part other than the day) and hands everything else to fromDay, which walks the
 * keys from the day on. partStart, partLength and partAt map parts to places in DateParts::text(),
 * where each part is followed by one dot. partsOf and dateOf convert between QDate and the parts.
 */
#include "platform/datetyping.h"

#include <array>

namespace platform {

namespace {

// The order fromDay fills the parts in; its index at runs from 0 to 2.
constexpr std::array kParts{DatePart::Day, DatePart::Month, DatePart::Year};

int width(DatePart part)
{
    // The year takes four digits and the day and month two; a part that reaches its width ends
    // without a dot.
    return part == DatePart::Year ? 4 : 2;
}

bool onlyDigits(const QString& text)
{
    // An empty text passes here, so dateOf checks for emptiness on its own.
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

// The typing read from the day, part after part.
TypedDate fromDay(const DateTyping& typing)
{
    TypedDate read{.fits = true, .parts = typing.shown};
    int at = 0;             // the part being typed
    QString part;           // its digits so far
    bool full = false;      // the part before ended by being full: a dot after it is its own
    bool yearFull = false;
    for (const QChar c : typing.typed) {
        if (c == QLatin1Char('.')) {
            // A dot right after a part that ended by being full is swallowed, so "10.05" and
            // "1005" move to the month only once: after "10", at is 1 and full is true, and the
            // dot just clears full.
            if (full) {
                full = false;
                continue;
            }
            // A dot after the year would open a fourth part, so the key is refused with a default
            // TypedDate whose fits is false.
            if (at == 2)
                return {};
            ++at;
            part.clear();
            continue;
        }
        // Any digit after a full year is refused, such as the ninth digit in "100520271".
        if (yearFull)
            return {};
        full = false;
        part += c;
        // The part is written as it grows, so typing "1" shows day "1" while the month and year
        // keep what was shown.
        read.parts[kParts[at]] = part;
        if (part.size() == width(kParts[at])) {
            if (at == 2) {
                yearFull = true;
            } else {
                ++at;
                part.clear();
                full = true;
            }
        }
    }
    // For "10.5" the month is at index 1 with "5" typed, so the cursor is partStart(Month) = 2 + 1
    // = 3, plus 1, giving 4; after a full year it goes to the end of the four year digits.
    read.cursor = partStart(read.parts, kParts[at]) + (yearFull ? 4 : int(part.size()));
    // The day and the month were typed (each ended by a dot or by being full), then the year.
    read.whole = yearFull;
    return read;
}

} // namespace

QString DateParts::text() const
{
    // With no digits at all the text is empty rather than "..".
    if (day.isEmpty() && month.isEmpty() && year.isEmpty())
        return {};
    return day + QLatin1Char('.') + month + QLatin1Char('.') + year;
}

QString& DateParts::operator[](DatePart part)
{
    // Any value other than Day or Month reads the year.
    return part == DatePart::Day ? day : part == DatePart::Month ? month : year;
}

const QString& DateParts::operator[](DatePart part) const
{
    return part == DatePart::Day ? day : part == DatePart::Month ? month : year;
}

DateParts partsOf(const QDate& date)
{
    // An invalid date gives three empty parts, so text() is empty too.
    if (!date.isValid())
        return {};
    return {date.toString(QStringLiteral("dd")), date.toString(QStringLiteral("MM")),
            date.toString(QStringLiteral("yyyy"))};
}

QDate dateOf(const DateParts& parts)
{
    const auto number = [](const QString& digits) {
        // An empty or non-digit part becomes -1, which the check below turns into an invalid
        // QDate; QDate itself gives an invalid date for a day that does not exist, such as 31.02.
        return !digits.isEmpty() && onlyDigits(digits) ? digits.toInt() : -1;
    };
    const int d = number(parts.day), m = number(parts.month), y = number(parts.year);
    if (d < 1 || m < 1 || y < 1)
        return {};
    return QDate(y, m, d);
}

int partStart(const DateParts& parts, DatePart part)
{
    switch (part) {
    case DatePart::Day:
        return 0;
    case DatePart::Month:
        // The month starts after the day and its dot: a day of "07" puts it at 3.
        return int(parts.day.size()) + 1;
    case DatePart::Year:
        return int(parts.day.size() + parts.month.size()) + 2;
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

int partLength(const DateParts& parts, DatePart part)
{
    return int(parts[part].size());
}

DatePart partAt(const DateParts& parts, int position)
{
    // The place right after a part, on its dot, belongs to that part: in "07.03.2025", position 2
    // is the day, 3 to 5 the month and 6 on the year.
    if (position <= parts.day.size())
        return DatePart::Day;
    if (position <= partStart(parts, DatePart::Month) + parts.month.size())
        return DatePart::Month;
    return DatePart::Year;
}

TypedDate readTyping(const DateTyping& typing)
{
    const QString& typed = typing.typed;
    // With nothing typed the shown parts stay and the cursor sits at the start of the part the
    // typing began in.
    if (typed.isEmpty())
        return {.fits = true, .parts = typing.shown, .cursor = partStart(typing.shown, typing.start)};
    // Digits that fit the part the typing began in are that part; the day's are the date's.
    if (typing.start != DatePart::Day && onlyDigits(typed) && typed.size() <= width(typing.start)) {
        // "2028" typed with the year as start replaces only the year; a dot or a third month digit
        // falls through to fromDay.
        TypedDate read{.fits = true, .parts = typing.shown};
        read.parts[typing.start] = typed;
        read.cursor = partStart(read.parts, typing.start) + int(typed.size());
        return read;
    }
    // Everything else is read from the day, whatever part the typing began in.
    return fromDay(typing);
}

} // namespace platform
