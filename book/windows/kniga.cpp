// The book window frmKniga, declared on the list-window component: its tables, its 21 columns,
// its loader and its dialog. The component gives it the grid with its list state, the three
// buttons, the Insert and Delete keys, the grid toolbar, the search bar, the status bar, the
// guarded delete (KNIGADELETE) and the layout (KNIGAFORMRESIZE: the grid at 0, 40, W - 10,
// H - 140 and the buttons at columns 30, 180, 780 on row H - 98).
#include "book/windows/kniga.h"

#include "book/bookentry.h"
#include "book/bookgrid.h"
#include "book/bookrows.h"
#include "book/windows/knigachange.h"
#include "book/knigaschema.h"
#include "gridtoolbar/listwindow.h"
#include "platform/messages.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <array>
#include <charconv>
#include <span>

using shell::T;

namespace book {

bool KNIGAGETDATA(shell::Db* db, const gridtoolbar::RowSink& sink)
{
    return readBookRows(db, T.STRKNIGA, {}, RemarkCell::Stored, sink);
}

std::unique_ptr<gridtoolbar::RowReader> knigaRowReader(shell::Db* db)
{
    return bookRowReader(db, T.STRKNIGA, {}, RemarkCell::Stored);
}

bool knigaRowsOfKey(shell::Db* db, const QString& key, const gridtoolbar::RowSink& sink)
{
    bool isNumber = false;
    const qlonglong id = key.toLongLong(&isNumber);
    return readBookRows(db, T.STRKNIGA + QStringLiteral(" WHERE k.ID = ?"), {isNumber ? QVariant(id) : QVariant(key)},
                        RemarkCell::Stored, sink);
}

gridtoolbar::ListWindowDef bookWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmKniga");
    def.grid = QStringLiteral("grdKniga");
    def.title = T.CTITKNIGA;
    def.size = {1380, 600};
    def.columns = bookGridColumns(GridAlignment::FromTable);
    // Each statement runs whatever the one before did: a failure has shown its message and the
    // window opens all the same.
    def.prepare = [] { prepareKniga(shell::app().DB()); };
    // KNIGAGETDATA a slice at a time: five years are 1.8 million rows, and the window shows
    // the first of them at once.
    def.rows = [](gridtoolbar::ListWindow&) { return knigaRowReader(shell::app().DB()); };
    // STRKNIGA asks for no order: SQLite walks the book, the outer table of its join, in the
    // order of its key, so a save or a delete changes only the rows of its keys.
    def.loadKey = [](gridtoolbar::ListWindow&, const QString& key, const gridtoolbar::RowSink& sink) {
        return knigaRowsOfKey(shell::app().DB(), key, sink);
    };
    def.loadOrder = {{kColId, true}};
    def.change = [](gridtoolbar::ListWindow& window, std::optional<int> row) { return KNIGACHANGE(window, row); };
    def.deleteFrom = QStringLiteral("Kniga");
    // KNIGADELETE: through the book's own write, so a closed month refuses it and the history
    // records it.
    def.deleteKeys = [](const QStringList& keys) {
        const EntryRemoval removed = removeEntries(shell::app().DB(), keys);
        if (removed.fault == WriteFault::ClosedMonth)
            platform::MsgInfo(removalMessage(removed), T.CPORGRESKA);
    };
    // A day may hold several entries: the question names whose entry goes beside its date.
    def.deleteDescription = [](const QStringList& row) -> QString {
        return row.value(kColDatum) + QLatin1Char(' ') + row.value(kColVraboten);
    };
    def.buttons.columns = {30, 180, 780};
    def.buttons.sizes = {QSize(115, 35), QSize(105, 35), QSize(105, 35)};
    def.buttons.largeImages = true;
    return def;
}

std::optional<QString> KNIGACHANGE(gridtoolbar::ListWindow& window, std::optional<int> row)
{
    return openEntryDialog(&window, row ? window.row(*row) : QStringList());
}

void KNIGA()
{
    gridtoolbar::openListWindow(bookWindow(), shell::frmMain());
}

} // namespace book
