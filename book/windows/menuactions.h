#pragma once
// The windows the main menu's items open.
#include "book/windows/layer.h"

namespace book {

// Gives each item of the main menu the opening function of its window (shell::setMenuAction);
// called once, before the first menu is built.
void setMenuActions();

} // namespace book
