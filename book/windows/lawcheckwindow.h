#pragma once
// The book checked against the working-time rules (frmProverkaKniga): one row per finding of
// a period, for every employee or the one chosen, under the limits in force, which its header
// names and its print repeats; "Нема отстапувања." when there is none.
#include "book/windows/layer.h"
#include "book/lawcheck.h"
#include "gridtoolbar/listwindow.h"

#include <QStringList>

namespace book {

// A finding as the grid shows it: the dotted date, the employee, the rule's text, what was
// found and the limit as hours and minutes, the employee's key.
QStringList findingRow(const Finding& finding, const QString& employee);

gridtoolbar::ListWindowDef proverkaKnigaWindow();

// Opens the window from the menu; an open one is left as it is.
void PROVERKAKNIGA();

} // namespace book
