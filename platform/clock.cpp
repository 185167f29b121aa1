#include "platform/clock.h"

namespace platform {

namespace {
// Set and read on the GUI thread only; the history check's worker never asks the clock.
QDateTime& fixedMoment()
{
    static QDateTime moment;
    return moment;
}
}

QDateTime now()
{
    const QDateTime& fixed = fixedMoment();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setNow(const QDateTime& moment)
{
    fixedMoment() = moment;
}

} // namespace platform
