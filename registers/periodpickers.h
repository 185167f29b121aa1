#pragma once
// The period of a list window: two date pickers with their labels, "Датум од:" and "до:", at
// the top left; a change of either reloads the list. The report windows and the absences
// share them.
#include "gridtoolbar/listwindow.h"
#include "platform/clock.h"

#include <QDate>
#include <QString>

namespace shell {
class DateBox;
}

namespace registers {

struct PeriodNames {
    QString labelFrom, pickerFrom, labelTo, pickerTo;
};

// The two pickers, as the window keeps them; a picker without a date gives an invalid one.
struct PeriodPickers {
    shell::DateBox* from = nullptr;
    shell::DateBox* to = nullptr;
    QDate first() const;
    QDate last() const;
};

// The pickers on from and to (both today unless given).
PeriodPickers addPeriodPickers(gridtoolbar::ListWindow& window, const PeriodNames& names,
                               QDate from = platform::today(), QDate to = platform::today());

} // namespace registers
