// Not built yet: the button does nothing.
#include "gridtoolbar/toolbaractions.h"

namespace gridtoolbar {

void _GRID2CSV(QWidget*, QTableView*) {}

} // namespace gridtoolbar
