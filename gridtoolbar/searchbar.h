#pragma once
// The search bar at a list window's top right: Next, Previous, First and Last, the search box
// tbSearch and the View picture. Typing in the box searches the sorted column (MA_SEARCH).
// While the box has the focus the window's Insert and Delete keys are released, so that both
// edit the search text; when it loses the focus the keys are bound again to the actions the
// window handed over.
#include <QString>

#include <functional>

class QShortcut;
class QTableView;
class QWidget;

namespace gridtoolbar {

using Action = std::function<void()>;

// A window-wide key action (Insert or Delete) that acts while any control of the window has
// the focus. Binding replaces the key's action; releasing removes it.
void bindWindowKey(QWidget* window, int key, const Action& action);
void releaseWindowKey(QWidget* window, int key);
// The key's action object, or nullptr when the key is not bound.
QShortcut* windowKey(QWidget* window, int key);

// Creates the search bar of window for grid; either action may be empty (the reports hand
// over none).
void ADDSEARCH(QTableView* grid, QWidget* window, const Action& addAction, const Action& deleteAction);
// Places the search bar for the window's current width W: the buttons at columns
// W - 252 + 21 k on row 12, the box at W - 153 on row 10, View at W - 48 on row 12.
void RESIZESEARCH(QWidget* window);

void MA_GOTFOCUS(QWidget* window);
void MA_LOSTFOCUS(QWidget* window, const Action& addAction, const Action& deleteAction);

// Navigation; selecting makes the row the only selected one and leaves the focus where it is.
void GOFIRST(QTableView* grid);      // row 0; nothing on an empty grid
void GOLAST(QTableView* grid);       // the last row; nothing on an empty grid
void GOPREVIOUS(QTableView* grid);   // with exactly one row selected, not row 0: the row above
void GONEXT(QTableView* grid);       // with exactly one row selected, not the last: the row below

} // namespace gridtoolbar
