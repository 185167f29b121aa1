#pragma once
// The window frmZatvoreniMeseci: the closed months of the book, the latest first, with the two
// buttons that close the next month and reopen the latest one, each after asking why.
#include "book/windows/layer.h"
#include "book/closedmonths.h"

#include <QString>

#include <functional>

class QWidget;

namespace gridtoolbar { struct ListWindowDef; }

namespace book {

// Opens the window; does nothing when it is already open. The menu's "Затворени &месеци",
// for the users who see the users' window.
void ZATVORENIMESECI();

// Its declaration on the list-window component.
gridtoolbar::ListWindowDef closedMonthsWindow();

// The small dialog frmPricina: the box txtPricina ("Причина"), "Потврди" and "Откажи". Confirm
// hands the reason to the rule; a refusal shows its message and keeps what was typed, and only
// a rule that did its work closes the dialog. True when it did.
bool askReason(QWidget* parent, const QString& title,
               const std::function<CloseOutcome(const QString& reason)>& rule);

} // namespace book
