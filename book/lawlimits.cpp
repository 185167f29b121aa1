/*
 * Reads the working-time limits from a settings file's records, looked up by the names in
 * kLimitRecords and taken as hours, into the whole minutes of WorkLimits. Each record is paired by
 * index with kRecords, so both arrays must keep the same order. A record that cannot be used
 * leaves the default in place and is listed as a fault; the other functions wrap readLimits for
 * the settings in use or turn limits and faults into display lines.
 */
#include "book/lawlimits.h"

#include "book/payrolltotals.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <cmath>

namespace book {

namespace {

// Pairs a WorkLimits member with the most hours its record may hold.
struct LimitRecord {
    int WorkLimits::* member;
    double mostHours;               // beyond it the figure cannot be a limit of its kind
};

// In the order of kLimitRecords. A week has 168 hours, a leap year 8784, a day 24.
constexpr std::array<LimitRecord, 7> kRecords{{
    {&WorkLimits::weeklyOvertime, 168}, {&WorkLimits::yearlyOvertime, 8784}, {&WorkLimits::nightWork, 24},
    {&WorkLimits::dailyRest, 24}, {&WorkLimits::weeklyRest, 168}, {&WorkLimits::nightFrom, 24},
    {&WorkLimits::nightTo, 24}}};

} // namespace

LimitsReading readLimits(const QHash<QString, double>& numbers, const QHash<QString, QString>& others)
{
    LimitsReading reading;
    for (size_t i = 0; i < kLimitRecords.size(); ++i) {
        const QString name = QLatin1String(kLimitRecords[i]);
        int& value = reading.limits.*(kRecords[i].member);
        // Taken before any overwrite, so a fault names the default that stays.
        const QString used = hoursMinutesText(value);
        const auto other = others.constFind(name);
        // A record of another type is a fault even when a number of the same name exists.
        if (other != others.constEnd()) {
            reading.faults.append({name, *other, used});
            continue;
        }
        const auto found = numbers.constFind(name);
        if (found == numbers.constEnd())
            continue;
        if (!std::isfinite(*found) || *found < 0 || *found > kRecords[i].mostHours) {
            reading.faults.append({name, QString::number(*found), used});
            continue;
        }
        // Hours become rounded minutes: 7.5 gives 450; for nightFrom and nightTo, 24 gives 1440,
        // which the modulo turns into 0.
        value = int(std::lround(*found * 60));
        // An hour of the day: 24 is the midnight that 0 names.
        if (kRecords[i].member == &WorkLimits::nightFrom || kRecords[i].member == &WorkLimits::nightTo)
            value %= 24 * 60;
    }
    return reading;
}

WorkLimits limitsFrom(const QHash<QString, double>& numbers)
{
    // No other records are passed, so only the number checks apply, and faults are dropped.
    return readLimits(numbers).limits;
}

LimitsReading limitsReadingInUse()
{
    return readLimits(shell::app().settingNumbers, shell::app().settingOthers);
}

WorkLimits limitsInUse()
{
    return limitsReadingInUse().limits;
}

QString limitsText(const WorkLimits& limits)
{
    return shell::T.CVALUEGRANICI.arg(hoursMinutesText(limits.weeklyOvertime),
                                      hoursMinutesText(limits.yearlyOvertime),
                                      hoursMinutesText(limits.nightWork),
                                      hoursMinutesText(limits.dailyRest),
                                      hoursMinutesText(limits.weeklyRest),
                                      hoursMinutesText(limits.nightFrom),
                                      hoursMinutesText(limits.nightTo));
}

QStringList limitFaultLines(const QList<LimitFault>& faults)
{
    QStringList lines;
    for (const LimitFault& f : faults)
        lines << shell::T.CVALUEGRANICANEVAZI.arg(f.record, f.value, f.used);
    return lines;
}

} // namespace book
