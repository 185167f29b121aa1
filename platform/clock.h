#pragma once
// The program's clock: the day it is and the time now, in local time. Every rule and window
// asks it instead of the system clock, so that a test fixes the day it runs on and a run across
// midnight reads one day throughout.
#include <QDate>
#include <QDateTime>

namespace platform {

// The time now: the system clock's, unless a fixed moment was set.
QDateTime now();
// Today's date, by now().
QDate today();

// Fixes the clock at `moment` (tests); an invalid moment puts the system clock back.
void setNow(const QDateTime& moment);

} // namespace platform
