// The list state's changes of single rows in place of a reload: a row put in, replaced or taken
// out of the load, and shown or hidden where a reload would show it.
#include "gridtoolbar/liststate.h"

#include <algorithm>

namespace gridtoolbar {

QString ListState::loadedCell(int loadIndex, int column) const
{
    // The load index goes straight to the store without passing through order_, so a row that is
    // not shown can still be read.
    return columns_.at(size_t(column)).store.cell(size_t(loadIndex));
}

void ListState::forgetWorkedOut(Column& col)
{
    // Emptying rank makes ranks() work the places out again, and clearing loadOrderKnown makes
    // keyInLoadOrder read the keys afresh.
    col.rank = {};
    col.loadOrderKnown = false;
    col.upper.clear();
    col.upperPool = {};
    col.upperEnds = {};
    col.upperKnown = false;
}

void ListState::putLoaded(size_t at, const QStringList& values, bool inserted)
{
    // A column the row gives no value for gets an empty text. A column's worked-out orders are
    // dropped only when its store's put reports a change.
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].store.put(at, values.value(qsizetype(c)), inserted))
            forgetWorkedOut(columns_[c]);
}

void ListState::insertLoaded(int loadIndex, const QStringList& values)
{
    const auto at = size_t(loadIndex);
    putLoaded(at, values, true);
    // Each shown load index at or past the new one moves on by one. For example, inserting at 3
    // turns shown indexes 2, 3, 5 into 2, 4, 6. The new row joins order_ only through showLoaded.
    for (std::uint32_t& index : order_)
        index += std::uint32_t(index >= at);
    ++loaded_;
}

void ListState::replaceLoaded(int loadIndex, const QStringList& values)
{
    putLoaded(size_t(loadIndex), values, false);
}

void ListState::eraseLoaded(std::vector<std::uint32_t> loadIndexes)
{
    // Sorted and without duplicates, so that the lower_bound below counts each erased row once.
    std::sort(loadIndexes.begin(), loadIndexes.end());
    loadIndexes.erase(std::unique(loadIndexes.begin(), loadIndexes.end()), loadIndexes.end());
    if (loadIndexes.empty())
        return;
    for (Column& col : columns_)
        if (col.store.erase(loadIndexes))
            forgetWorkedOut(col);
    if (loadIndexes.size() == 1) {
        const std::uint32_t erased = loadIndexes.front();
        for (std::uint32_t& index : order_)
            index -= std::uint32_t(index > erased);
    } else {
        // Each shown index drops by the number of erased indexes below it. For example, erasing
        // {1, 4} turns 5 into 3 and 2 into 1.
        for (std::uint32_t& index : order_)
            index -= std::uint32_t(std::lower_bound(loadIndexes.begin(), loadIndexes.end(), index)
                                   - loadIndexes.begin());
    }
    loaded_ -= loadIndexes.size();
}

bool ListState::reloadBefore(std::uint32_t a, std::uint32_t b) const
{
    // With no sorted column a reload shows rows in load order.
    if (sortColumn_ < 0)
        return a < b;
    const Column& col = columns_[size_t(sortColumn_)];
    const QString textA = col.store.cell(a);
    const QString textB = col.store.cell(b);
    int order = 0;
    switch (col.kind) {
    case ColumnKind::Text: order = textSortKey(textA).compare(textSortKey(textB)); break;
    case ColumnKind::Date: {
        const std::int64_t keyA = dateSortKey(textA), keyB = dateSortKey(textB);
        order = keyA < keyB ? -1 : keyB < keyA ? 1 : 0;
        break;
    }
    case ColumnKind::Number: {
        const NumberKey keyA = numberSortKey(textA), keyB = numberSortKey(textB);
        order = keyA < keyB ? -1 : keyB < keyA ? 1 : 0;
        break;
    }
    }
    // Descending flips only the key comparison, not the tie-break, so rows of equal keys stay in
    // load order either way.
    if (columns_[size_t(sortColumn_)].order == SortOrder::Descending)
        order = -order;
    return order != 0 ? order < 0 : a < b;
}

int ListState::reloadPlaceOf(int loadIndex) const
{
    const auto index = std::uint32_t(loadIndex);
    // A binary search that needs order_ to stand in reload order. It gives the first shown row the
    // new row would stand above.
    const auto place = std::partition_point(order_.begin(), order_.end(),
                                            [&](std::uint32_t shown) { return !reloadBefore(index, shown); });
    return int(place - order_.begin());
}

void ListState::showLoaded(int row, int loadIndex)
{
    order_.insert(order_.begin() + row, std::uint32_t(loadIndex));
}

int ListState::hideRow(int row)
{
    const std::uint32_t index = order_.at(size_t(row));
    order_.erase(order_.begin() + row);
    return int(index);
}

void ListState::restoreReloadOrder()
{
    // A reload sets every column's sort state back to none but the sorted column's.
    const int sorted = sortColumn_;
    const SortOrder order = sorted >= 0 ? columns_[size_t(sorted)].order : SortOrder::None;
    for (size_t c = 0; c < columns_.size(); ++c)
        if (int(c) != sorted)
            columns_[c].order = SortOrder::None;
    if (reloadOrder_)
        return;
    // Load order first, so that the stable sort below leaves ties in load order. With sortColumn_
    // at -1, applySort counts the result as reload order.
    std::sort(order_.begin(), order_.end());
    sortColumn_ = -1;
    if (order != SortOrder::None)
        applySort(sorted, order);
    reloadOrder_ = true;
}

} // namespace gridtoolbar
