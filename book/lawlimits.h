#pragma once
// The limits the working-time rules check the book against, in minutes. Their defaults are the
// figures commonly cited for North Macedonia's labour law; a firm that must keep other ones
// (the law in force may differ) sets them as number records of the settings file, in hours:
//
//   ZPREKNED   overtime in a calendar week                 8   (at most 168)
//   ZPREKGOD   overtime in a calendar year               190   (at most 8784)
//   ZNOKJNA    night work of one entry                     8   (at most 24)
//   ZODMORDEN  rest between two entries                   12   (at most 24)
//   ZODMORNED  uninterrupted rest within a calendar week  24   (at most 168)
//   ZNOKJOD    the hour night begins                      22   (at most 24)
//   ZNOKJDO    the hour night ends                         6   (at most 24)
//
// An older file without them reads as before, with the defaults. A record that is there but
// cannot be used (not a number, negative, infinite, beyond its most) is not silently replaced:
// it is named beside the default used in its place.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace book {

struct WorkLimits {
    int weeklyOvertime = 8 * 60;
    int yearlyOvertime = 190 * 60;
    int nightWork = 8 * 60;
    int dailyRest = 12 * 60;
    int weeklyRest = 24 * 60;
    int nightFrom = 22 * 60;        // minutes after midnight; night runs over midnight when
    int nightTo = 6 * 60;           // it ends before it begins, and is empty when both agree
    friend bool operator==(const WorkLimits&, const WorkLimits&) = default;
};

// The records' names, in the order of WorkLimits' members.
inline constexpr std::array<const char*, 7> kLimitRecords{"ZPREKNED", "ZPREKGOD", "ZNOKJNA", "ZODMORDEN",
                                                          "ZODMORNED", "ZNOKJOD", "ZNOKJDO"};

// A record that could not be used: its name, what it held as the file gives it, and the
// default (h:mm) used instead.
struct LimitFault {
    QString record, value, used;
    friend bool operator==(const LimitFault&, const LimitFault&) = default;
};

struct LimitsReading {
    WorkLimits limits;
    QList<LimitFault> faults;       // in the order of kLimitRecords
};

// The limits a settings file's records set, each rounded to the minute. numbers are its number
// records; others its records of other types by name, each as its text (see shell/settingsfile.h).
LimitsReading readLimits(const QHash<QString, double>& numbers, const QHash<QString, QString>& others = {});
WorkLimits limitsFrom(const QHash<QString, double>& numbers);
// The limits of the settings file read at start.
LimitsReading limitsReadingInUse();
WorkLimits limitsInUse();

// The line that names the limits in force, as the check's window and its print show it.
QString limitsText(const WorkLimits& limits);
// One line per record that could not be used, naming it, what it held and the default used.
QStringList limitFaultLines(const QList<LimitFault>& faults);

} // namespace book
