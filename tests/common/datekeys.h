#pragma once
// A date box entered as a user enters it, then typed into: a click in one of its parts, Tab
// from the control before it, select-all over a part clicked, or a double-click. It asks the
// box nothing but what every line of text answers, so it reaches any date box.
#include <QMetaType>
#include <QString>

class QWidget;

namespace orvtest {

enum class DateWay { ClickDay, ClickMonth, ClickYear, Tab, SelectAll, DoubleClick };

// Every way, each with its name for a data row.
struct NamedDateWay {
    const char* name;
    DateWay way;
};
inline constexpr NamedDateWay kDateWays[] = {
    {"click in the day", DateWay::ClickDay}, {"click in the month", DateWay::ClickMonth},
    {"click in the year", DateWay::ClickYear}, {"Tab", DateWay::Tab},
    {"select-all", DateWay::SelectAll}, {"double-click", DateWay::DoubleClick}};

// Enters the box of an active window the way given. False when it could not (no part to click,
// no control before it).
bool enterDateBox(QWidget* box, DateWay way);
// Enters the box, types the keys and presses Enter, as the widget with the focus takes them.
bool typeIntoDateBox(QWidget* box, DateWay way, const QString& keys);

} // namespace orvtest

Q_DECLARE_METATYPE(orvtest::DateWay)
