#pragma once
// The checks before a list's dialog opens or its rows go: the selection check, the reference
// check and the guarded delete. They read the grid's selection and, through its model, the key
// (column 0) and the description (column 1) of each selected row, so they serve a list grid
// and any other grid alike (the memberships of the employee dialog).
//
// Table and column names are the program's own constants, never a user's text: each is
// checked as a plain identifier and quoted; every value is bound.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTableView;

namespace gridtoolbar {

// The selection check before an add or edit dialog opens. A new row always passes; an edit
// passes only with exactly one selected row. Otherwise shows, in this order of checks, "no
// row at all" (rowCount 0), "no row selected", "several rows selected" and gives false.
bool PROVERIGRID(bool isNew, int rowCount, const QTableView* grid);

// The reference check: true when no selected row's key occurs in column of table (or no row
// is selected); otherwise shows message under the error title and gives false. The rows are
// checked in ascending order and the check stops at the first referenced one. A query that
// fails (its own error box was shown) refuses the delete as well.
bool PROVERIPREDBRISENJE(const QString& table, const QTableView* grid, const QString& column,
                         const QString& message);

// The guarded delete of the selected rows from table by keyColumn ("ID" when empty). Asks
// first; each row is deleted by its own statement. Gives the row the caller selects after
// reloading: for one selected row that row (whatever the answer); for several, when
// confirmed, the last selected row less the number of selected rows; none otherwise.
// With a deleter the confirmed keys (column 0), in the order of the selection, go to it in
// place of one statement each: a table whose every write passes one place of its own (the
// book) deletes them there. With a describer the one-row question names what it gives for the
// grid row, in place of the text of column 1 (the book names the employee beside the date).
using KeysDeleter = std::function<void(const QStringList& keys)>;
using RowDescriber = std::function<QString(int row)>;
std::optional<int> TABLEDELETE(const QString& table, const QTableView* grid,
                               const QString& keyColumn = QString(), const KeysDeleter& deleter = {},
                               const RowDescriber& describe = {});

// The most of a row's description that the one-row question quotes.
inline constexpr int kQuotedLength = 40;

// The one-row delete question for a description: its first line and at most kQuotedLength
// characters of it, cut with "…", so that a long text cannot push the box's buttons off the
// screen.
QString oneRowQuestion(const QString& description);

} // namespace gridtoolbar
