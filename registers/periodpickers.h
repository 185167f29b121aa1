#pragma once
// The period of a list window: two date pickers with their labels, "Датум од:" and "до:", at
// the top left; a change of either reloads the list. The report windows and the absences
// share them.
#include "gridtoolbar/listwindow.h"

#include <QDate>
#include <QString>

namespace registers {

struct PeriodNames {
    QString labelFrom, pickerFrom, labelTo, pickerTo;
};

// The pickers on from and to (both today unless given).
void addPeriodPickers(gridtoolbar::ListWindow& window, const PeriodNames& names,
                      QDate from = QDate::currentDate(), QDate to = QDate::currentDate());

// The date of a window's picker; invalid for a picker without a date.
QDate pickedDate(const gridtoolbar::ListWindow& window, const QString& picker);

} // namespace registers
