// Not built yet: the button does nothing.
#include "gridtoolbar/toolbaractions.h"

namespace gridtoolbar {

void _GRID2XLS(QWidget*, QTableView*) {}

} // namespace gridtoolbar
