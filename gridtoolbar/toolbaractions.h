#pragma once
// What the grid toolbar's buttons do with the grid of a window: print it through the grid
// print wizard, write it to a CSV file, or hand it to the spreadsheet program. Each reads the
// grid's current headers and rows through its model, in their current order.
class QTableView;
class QWidget;

namespace gridtoolbar {

void PRINTGRID(QWidget* window, QTableView* grid);   // the grid print wizard
void GRID2CSV(QWidget* window, QTableView* grid);   // CSV export
void GRID2XLS(QWidget* window, QTableView* grid);   // spreadsheet export

} // namespace gridtoolbar
