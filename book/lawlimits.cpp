#include "book/lawlimits.h"

#include "book/payrolltotals.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <cmath>

namespace book {

namespace {

std::array<int*, 5> members(WorkLimits& limits)
{
    return {&limits.weeklyOvertime, &limits.yearlyOvertime, &limits.nightWork, &limits.dailyRest,
            &limits.weeklyRest};
}

} // namespace

WorkLimits limitsFrom(const QHash<QString, double>& numbers)
{
    WorkLimits limits;
    const std::array<int*, 5> set = members(limits);
    for (size_t i = 0; i < kLimitRecords.size(); ++i) {
        const auto found = numbers.constFind(QLatin1String(kLimitRecords[i]));
        // A year has fewer than nine thousand hours: anything beyond is no limit of this kind.
        if (found == numbers.constEnd() || !std::isfinite(*found) || *found < 0 || *found > 10000)
            continue;
        *set[i] = int(std::lround(*found * 60));
    }
    return limits;
}

WorkLimits limitsInUse()
{
    return limitsFrom(shell::app().settingNumbers);
}

QString limitsText(const WorkLimits& limits)
{
    return shell::T.CVALUEGRANICI.arg(hoursMinutesText(limits.weeklyOvertime),
                                      hoursMinutesText(limits.yearlyOvertime),
                                      hoursMinutesText(limits.nightWork),
                                      hoursMinutesText(limits.dailyRest),
                                      hoursMinutesText(limits.weeklyRest));
}

} // namespace book
