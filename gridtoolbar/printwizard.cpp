// Not built yet: the button does nothing.
#include "gridtoolbar/toolbaractions.h"

namespace gridtoolbar {

void PRINTGRID(QWidget*, QTableView*) {}

} // namespace gridtoolbar
