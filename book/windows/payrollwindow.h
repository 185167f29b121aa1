#pragma once
// The totals for payroll (frmZbirPlata): per employee with entries in a period, or the one
// chosen, each category and the effective hours as hours and minutes and as decimal hours,
// and the days with entries; searched, sorted, printed and exported as every list.
#include "book/windows/layer.h"
#include "gridtoolbar/listwindow.h"

namespace book {

gridtoolbar::ListWindowDef zbirPlataWindow();

// Opens the window from the menu; an open one is left as it is.
void ZBIRPLATA();
// Places the controls for the window's size.
struct ReportControls;
void ZBIRPLATAFORMRESIZE(gridtoolbar::ListWindow& window, const ReportControls& controls, int W, int H);

} // namespace book
