#pragma once
// What the two report windows share: the period pickers, the count of rows under the grid, the
// cancel button, and the rows and page header a print reads from the window.
#include "book/printbook.h"
#include "gridtoolbar/listwindow.h"
#include "registers/periodpickers.h"

#include <QDate>
#include <QString>

class QComboBox;
class QPushButton;

namespace book {

// The two pickers with their labels, both on today's date; a change of either reloads.
using registers::PeriodNames;
using registers::addPeriodPickers;
// The dates of a window's pickers; invalid for a picker without a date.
using registers::pickedDate;

// The employee combo of the report by days, with its label: an empty first item (every
// employee), then "name-personal number" per employee, none chosen at first; a change reloads.
struct ComboNames {
    QString label, combo;
};
inline constexpr int kEmployeeIdRole = Qt::UserRole;
inline constexpr int kEmployeeNameRole = Qt::UserRole + 1;
QComboBox* addEmployeeCombo(gridtoolbar::ListWindow& window, const ComboNames& names);
// The key of the chosen employee; empty for the empty item or none.
QString chosenEmployeeId(const gridtoolbar::ListWindow& window, const QString& combo);

// lblVkupnoVir and txtVkupnoVir: the caption and the number of rows, bold.
void addRowCount(gridtoolbar::ListWindow& window, const QString& caption);
// Shows the number of rows as the mask "999,999" does (groupedCount), and places both under
// the grid.
void placeRowCount(gridtoolbar::ListWindow& window, int H);

// A button with the 24-pixel image left of its caption.
QPushButton* addReportButton(gridtoolbar::ListWindow& window, const QString& name,
                             const QString& caption, const QString& image, int width,
                             const QString& toolTip);
// btnCancel, which closes the window.
void addCancelButton(gridtoolbar::ListWindow& window);
// Moves a button to its row over the bottom edge.
void placeButton(gridtoolbar::ListWindow& window, const QString& name, int column, int H);

// The rows of the window's grid, in the order the grid shows them now.
PrintRows gridRows(const gridtoolbar::ListWindow& window);
// The company, its seat and the period of the pickers.
PrintHeader periodHeader(const QDate& from, const QDate& to);

} // namespace book
