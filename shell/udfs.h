#pragma once
// Small functions the windows share.
#include <QString>

class QStatusBar;
class QWidget;

namespace shell {

// Gives a list window being defined its status bar: one item showing CSTATUSITEM, no clock,
// date or keyboard items. The window places the bar at its bottom when it lays itself out.
QStatusBar* STATUSBARB(QWidget* window);

} // namespace shell
