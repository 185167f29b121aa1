#pragma once
// The generation window frmGenkniga: the period, the employee, the preview of the rows the
// rules in book/genknigadata.h build, and their save.
#include "book/windows/layer.h"
#include "book/genknigadata.h"

namespace book {

// Opens frmGenkniga; does nothing while it is open. The main menu's
// "&Автоматско генерирање на книга".
void GENKNIGA();

} // namespace book
