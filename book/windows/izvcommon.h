#pragma once
// What the report windows share: the period pickers, the employee combo, the count of rows
// under the grid, the buttons under it, and the rows and page header a print reads from the
// window. Each window keeps the controls it made as its ReportControls (or a struct holding
// one), which its loader and its resize are handed.
#include "book/windows/layer.h"
#include "book/printbook.h"
#include "gridtoolbar/windowcontrols.h"
#include "platform/clock.h"
#include "registers/employeefilter.h"
#include "registers/periodpickers.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace book {

// The two pickers with their labels, both on today's date; a change of either reloads.
using registers::PeriodNames;
using registers::PeriodPickers;
using registers::addPeriodPickers;

// lblVkupnoVir and txtVkupnoVir: the caption and the number of rows, bold.
struct RowCount {
    QLabel* label = nullptr;
    QLineEdit* box = nullptr;
};

// A button under the grid and its column.
struct BottomButton {
    QPushButton* button = nullptr;
    int column = 0;
};

// The controls of a report window, made once with the window: its period, its employee (none
// in the recapitulation), its count (none in the closed months) and its buttons under the grid.
struct ReportControls {
    PeriodPickers period;
    QComboBox* employee = nullptr;
    RowCount count;
    QList<BottomButton> buttons;
    // The key of the chosen employee; empty for the empty item, for none, and without a combo.
    QString employeeId() const;
};

// The employee combo, with its label: an empty first item (every employee), then
// "name-personal number" per employee holding its key and its name, none chosen at first; a
// change reloads.
struct ComboNames {
    QString label, combo;
};
QComboBox* addEmployeeCombo(gridtoolbar::ListWindow& window, const ComboNames& names);

RowCount addRowCount(gridtoolbar::ListWindow& window, const QString& caption);

// The period pickers on from and to, the employee combo and the count with its caption: the
// filter most report windows open with, as the start of their controls.
ReportControls addReportFilter(gridtoolbar::ListWindow& window, const PeriodNames& period,
                               const ComboNames& employee, const QString& countCaption,
                               QDate from = platform::today(), QDate to = platform::today());

// A button with the 24-pixel image left of its caption.
QPushButton* addReportButton(gridtoolbar::ListWindow& window, const QString& name,
                             const QString& caption, const QString& image, int width,
                             const QString& toolTip);
// btnCancel, which closes the window.
QPushButton* addCancelButton(gridtoolbar::ListWindow& window);

// Places the count under the grid, showing the number of rows as the mask "999,999" does
// (groupedCount), and each button at its column over the bottom edge of height H.
void placeReportControls(const gridtoolbar::ListWindow& window, const ReportControls& controls, int H);

// One column per header of a text table, at the width the table gives it; shape then sets the
// kind and the alignment of a column by its number.
QList<gridtoolbar::ListColumn> tableColumns(const QStringList& headers, const QList<int>& widths,
                                            const std::function<void(int, gridtoolbar::ListColumn&)>& shape);

// The rows of the window's grid, in the order the grid shows them now.
PrintRows gridRows(const gridtoolbar::ListWindow& window);
// The company, its seat and the period of the pickers.
PrintHeader periodHeader(const QDate& from, const QDate& to);
// What a grid print of the report covers, as lines over its table: the company and its seat,
// the period of the pickers, and the employee chosen ("сите" for every employee).
QStringList printHeading(const ReportControls& controls);

} // namespace book
