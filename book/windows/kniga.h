#pragma once
// The book window frmKniga: every entry of the book, one grid row each, where entries are
// added, changed and deleted one by one through the entry dialog frmKnigaChange.
#include "book/windows/layer.h"
#include "book/bookcolumns.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace shell { class Db; }
namespace gridtoolbar { class ListWindow; class RowReader; class RowSink; struct ListWindowDef; }

namespace book {


// Opens the book window; does nothing when it is already open. The main menu's
// "&Книга на работното време".
void KNIGA();

// The declaration of frmKniga on the list-window component.
gridtoolbar::ListWindowDef bookWindow();

// KNIGAGETDATA without the grid: runs STRKNIGA and hands each row to the sink as the grid
// shows it: the dotted date, "0" for an empty number, the effective hours in the two total
// cells. False when the query failed (its message shown).
bool KNIGAGETDATA(shell::Db* db, const gridtoolbar::RowSink& sink);
// The same rows a slice at a time, as the window reads them while it is shown; nullptr when the
// query could not start (its message shown).
std::unique_ptr<gridtoolbar::RowReader> knigaRowReader(shell::Db* db);
// The same for the entry of one key alone (none when it is gone).
bool knigaRowsOfKey(shell::Db* db, const QString& key, const gridtoolbar::RowSink& sink);

// KNIGACHANGE: the entry dialog for a new entry (row none) or for the grid row given; the key of
// the saved entry, or none when nothing was saved.
std::optional<QString> KNIGACHANGE(gridtoolbar::ListWindow& window, std::optional<int> row);

} // namespace book
