#pragma once
// The entry dialog frmKnigaChange: one entry of the book, with the day kind of its date and,
// when adding, the times and hours proposed from the employee's shift schedule.
#include "book/windows/layer.h"
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace book {

// Runs the modal dialog over parent, for a new entry (row empty) or for the entry of a grid
// row of the book. The key of the saved entry, or none when nothing was saved: cancelled, or
// no employee to offer (its message shown, no dialog). A save refused because another program
// changed or deleted the entry since its row was read calls rowStale, so that the list shows it
// as it is now; the dialog stays open with what was typed.
std::optional<QString> openEntryDialog(QWidget* parent, const QStringList& row, std::function<void()> rowStale = {});

} // namespace book
