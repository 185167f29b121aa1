#pragma once
// The grid toolbar at a list window's bottom right: export to a CSV file, to the spreadsheet
// program, and print through the grid print wizard. The buttons are named alike in every
// window (Pdf, Csv, Excel, Print); Pdf is made hidden and never shown, so its slot stays empty.
#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

class QTableView;
class QWidget;

namespace gridtoolbar {

// Creates the four toolbar buttons of window for grid, at their places for its size.
void ADDGRIDTOOLBAR(QTableView* grid, QWidget* window);
// Places the toolbar buttons for the window's current width W and height H: row H - 95,
// slot k (Pdf 0 ... Print 3) at column W - 131 + 29 k.
void RESIZEGRIDTOOLBAR(QWidget* window);

// An extra toolbar button that a window defines itself.
struct ToolbarButton {
    QString name;
    QString image;                       // an img24* role
    QString toolTip;
    std::function<void()> action;
};
// Adds extra buttons left of slot 0: entry i (from 1) at column W - 131 - 29 i, row H - 95.
void ADDTOGRIDTOOLBAR(QTableView* grid, QWidget* window, const QList<ToolbarButton>& buttons);
// Places those extra buttons again for the window's current width and height.
void RESIZETOGRIDTOOLBAR(QWidget* window, const QList<ToolbarButton>& buttons);

} // namespace gridtoolbar
