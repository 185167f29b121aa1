#pragma once
// The list window frmOtsustva of the absences and its edit dialog frmOtsustvaChange. The list
// shows the absences that share a day with the period of its pickers, of the employee of its
// combo or of all; the dialog adds or changes one absence (employee, kind, first and last day,
// remark) and refuses one that breaks a rule of book/otsustvadata.h.
#include "book/windows/layer.h"
#include "gridtoolbar/listwindow.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace book {

// Opens the window from the main menu (once: an open window is left as it is).
void OTSUSTVA();

// The window as a declaration: its pickers (the current year), its employee combo, the grid,
// the dialog, and the guarded delete on Otsustva by ID.
gridtoolbar::ListWindowDef otsustvaWindow();

// The modal dialog over parent for a new absence (row empty; employee the key of the one to
// choose first, empty for the first offered) or for a row of the list. The key of the absence
// saved, or nullopt: cancelled, or nothing to choose from (its message shown, no dialog). A
// save refused because another program changed or deleted the absence since its row was read
// calls rowStale, so that the list shows it as it is now; the dialog stays open.
std::optional<QString> editAbsence(QWidget* parent, const QStringList& row,
                                   const QString& employee = {}, std::function<void()> rowStale = {});

} // namespace book
