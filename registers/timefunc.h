#pragma once
// Times of day as the schedules and the book hold them: "hh:mm" texts typed through a
// two-by-two digit mask or copied from a schedule. One reader splits and reads every such
// text, so the check, the span and the totals can never disagree about what a text says.
#include <QString>

#include <optional>

namespace registers {

// A pair of whole numbers, hours then minutes; normalised, the minutes lie in 0..59.
struct HoursMinutes {
    int hours = 0;
    int minutes = 0;
    friend bool operator==(const HoursMinutes&, const HoursMinutes&) = default;
};

// What a time text says: the parts around its first colon, each read as a number.
struct TimeText {
    int colon = -1;            // position of the first colon, -1 when there is none
    QString hourPart, minutePart;
    int hours = 0, minutes = 0;
};

// Splits at the first colon; a text without one has no hour part and is all minutes. A part is
// read from the left, leading blanks skipped, up to the first character that is not a digit;
// an empty or blank part, or one that does not start with a digit, reads as 0.
TimeText readTime(const QString& text);

// True when the text is a time of day: a colon that is neither first nor last, neither part
// blank, the hour below 24 and the minute below 60.
bool VALIDTIME(const QString& text);

// Carries every 60 minutes into an hour, so that the minutes lie in 0..59. The total number of
// minutes is kept also for negative minutes, which only invalid times can give.
HoursMinutes KONVERTHHMM(int hours, int minutes);

// The span from arrival to departure; a departure earlier than the arrival lies on the next
// day. No pause is ever deducted.
HoursMinutes KRAJMINUSPOCETOK(const QString& arrival, const QString& departure);

// One shift of a weekly schedule: Monday to Friday and Saturday, each start, pause and end.
// The pauses are free text and never computed with.
struct ShiftWeek {
    QString pocetokPonPet, pauzaPonPet, krajPonPet;
    QString pocetokSab, pauzaSab, krajSab;
    friend bool operator==(const ShiftWeek&, const ShiftWeek&) = default;
};

// The daily spans of a shift and its week: five weekdays and the Saturday, minutes carried.
struct WeekTotals {
    HoursMinutes ponPet, sab, week;
};

// The totals the employee dialog shows for one shift; display only, never stored.
WeekTotals IZRVKCASOVIMINUTIPOCKRAJVRABOTENI(const ShiftWeek& shift);

// The same totals as far as the times allow: a day's span only when its start and end are both
// times of day, the week's only when all four are. An impossible time (25:99) would otherwise
// give a negative total, which the dialog must not show.
struct ShownTotals {
    std::optional<HoursMinutes> ponPet, sab, week;
};
ShownTotals shownTotals(const ShiftWeek& shift);

} // namespace registers
