#pragma once
// The limits the working-time rules check the book against, in minutes. Their defaults are the
// figures commonly cited for North Macedonia's labour law; a firm that must keep other ones
// (the law in force may differ) sets them as number records of the settings file, in hours:
//
//   ZPREKNED   overtime in a calendar week                 8
//   ZPREKGOD   overtime in a calendar year               190
//   ZNOKJNA    night work of one entry                     8
//   ZODMORDEN  rest between two entries                   12
//   ZODMORNED  uninterrupted rest within a calendar week  24
//
// An older file without them reads as before, with the defaults.
#include <QHash>
#include <QString>

#include <array>

namespace book {

struct WorkLimits {
    int weeklyOvertime = 8 * 60;
    int yearlyOvertime = 190 * 60;
    int nightWork = 8 * 60;
    int dailyRest = 12 * 60;
    int weeklyRest = 24 * 60;
    friend bool operator==(const WorkLimits&, const WorkLimits&) = default;
};

// The records' names, in the order of WorkLimits' members.
inline constexpr std::array<const char*, 5> kLimitRecords{"ZPREKNED", "ZPREKGOD", "ZNOKJNA",
                                                          "ZODMORDEN", "ZODMORNED"};

// The limits a settings file's number records set, each rounded to the minute; a record that
// is missing, negative or not a finite number leaves its default.
WorkLimits limitsFrom(const QHash<QString, double>& numbers);
// The limits of the settings file read at start.
WorkLimits limitsInUse();

// The line that names the limits in force, as the check's window and its print show it.
QString limitsText(const WorkLimits& limits);

} // namespace book
