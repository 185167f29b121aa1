// A list window's changes of single rows: after a save or a delete only the rows of the keys
// concerned are read again and put where a reload would show them, so that a save in a list of
// millions of rows costs what a few rows cost.
#include "gridtoolbar/listwindow.h"

#include <QScrollBar>
#include <QTableView>

namespace gridtoolbar {

namespace {

// SQLite's default order: NULL (here: empty) first, then numbers by value, then texts.
int compareCells(const QString& a, const QString& b, bool number)
{
    if (number) {
        bool isNumberA = false, isNumberB = false;
        const double valueA = a.toDouble(&isNumberA), valueB = b.toDouble(&isNumberB);
        if (isNumberA && isNumberB)
            return valueA < valueB ? -1 : valueB < valueA ? 1 : 0;
        if (isNumberA != isNumberB && !a.isEmpty() && !b.isEmpty())
            return isNumberA ? -1 : 1;
    }
    const int order = QString::compare(a, b, Qt::CaseSensitive);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int compareInLoadOrder(const QList<LoadOrderKey>& keys, const QStringList& values, const ListState& state,
                       int loadIndex)
{
    for (const LoadOrderKey& key : keys) {
        const int order = compareCells(values.value(key.column), state.loadedCell(loadIndex, key.column), key.number);
        if (order != 0)
            return key.descending ? -order : order;
    }
    return 0;
}

} // namespace

int ListWindow::loadIndexOfKey(const QString& key) const
{
    const ListState& list = state();
    const QList<LoadOrderKey>& keys = def_.loadOrder;
    if (!keys.isEmpty() && keys.first().column == 0) {
        // The load is ordered by the key first: its row is found by halving.
        const LoadOrderKey& first = keys.first();
        int low = 0, high = list.loadedCount();
        while (low < high) {
            const int mid = low + (high - low) / 2;
            int order = compareCells(list.loadedCell(mid, 0), key, first.number);
            if (first.descending)
                order = -order;
            if (order < 0)
                low = mid + 1;
            else
                high = mid;
        }
        return low < list.loadedCount() && list.loadedCell(low, 0) == key ? low : -1;
    }
    for (int i = 0; i < list.loadedCount(); ++i)
        if (list.loadedCell(i, 0) == key)
            return i;
    return -1;
}

int ListWindow::rowOfKey(const QString& key) const
{
    const ListState& list = state();
    if (!changesSingleRows() || def_.loadOrder.first().column != 0)
        return list.findRow(0, key);
    // The rows of one key stand together in load order; the first of them shown is the one.
    int row = -1;
    for (int i = loadIndexOfKey(key); i >= 0 && i < list.loadedCount() && list.loadedCell(i, 0) == key; ++i) {
        const int shown = list.rowOfLoadIndex(i);
        if (shown >= 0 && (row < 0 || shown < row))
            row = shown;
    }
    return row;
}

int ListWindow::loadPlaceOf(const QStringList& values) const
{
    const ListState& list = state();
    int low = 0, high = list.loadedCount();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (compareInLoadOrder(def_.loadOrder, values, list, mid) >= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

bool ListWindow::fitsAtLoadIndex(int at, const QStringList& values) const
{
    const ListState& list = state();
    return (at == 0 || compareInLoadOrder(def_.loadOrder, values, list, at - 1) >= 0)
           && (at + 1 >= list.loadedCount() || compareInLoadOrder(def_.loadOrder, values, list, at + 1) <= 0);
}

bool ListWindow::refreshKey(const QString& key)
{
    ListModel* model = listModel(grid_);
    QList<QStringList> rows;
    if (!def_.loadKey(*this, key, RowSink([&rows](const QStringList& values) { rows.append(values); })))
        return false;
    int held = loadIndexOfKey(key);
    if (held >= 0 && rows.size() == 1 && fitsAtLoadIndex(held, rows.first())) {
        model->replaceLoaded(held, rows.first());
        return true;
    }
    for (; held >= 0; held = loadIndexOfKey(key))
        model->removeLoaded({std::uint32_t(held)});
    for (const QStringList& values : std::as_const(rows))
        model->insertLoaded(loadPlaceOf(values), values);
    return true;
}

void ListWindow::reloadKeys(const QStringList& keys)
{
    // Rows of other keys may show an employee's old name: all of them are read again.
    if (!changesSingleRows() || employeesChanged()) {
        reload();
        return;
    }
    ListModel* model = listModel(grid_);
    // As a reload: the row selected before is selected again when it is still there.
    const QList<int> selected = selectedRows();
    const QString was = selected.isEmpty() ? QString() : state().cell(selected.first(), 0);
    // A reload leaves the view scrolled as far as it was (before the selection scrolls it); the
    // rows that go and come above the view must not move it.
    const int scrolled = grid_->verticalScrollBar()->value();
    model->restoreReloadOrder();
    QStringList done;
    for (const QString& key : keys) {
        if (done.contains(key))
            continue;
        done.append(key);
        // A key that cannot be read leaves the list as a reload would: read whole, or empty.
        if (!refreshKey(key)) {
            reload();
            return;
        }
    }
    grid_->verticalScrollBar()->setValue(scrolled);
    const int row = selected.isEmpty() ? -1 : rowOfKey(was);
    selectRow(row >= 0 ? std::optional<int>(row) : std::nullopt);
    layOut();
}

} // namespace gridtoolbar
