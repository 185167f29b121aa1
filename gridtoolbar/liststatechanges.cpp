// The list state's changes of single rows in place of a reload: a row put in, replaced or taken
// out of the load, and shown or hidden where a reload would show it.
#include "gridtoolbar/liststate.h"

#include <algorithm>
#include <cstring>

namespace gridtoolbar {

QString ListState::loadedCell(int loadIndex, int column) const
{
    const Column& col = columns_.at(size_t(column));
    return col.text(col.valueOf(size_t(loadIndex)));
}

std::uint32_t ListState::valueIndexOf(Column& col, const QString& text)
{
    const qsizetype index = col.values.indexOf(text);
    if (index >= 0)
        return std::uint32_t(index);
    col.values.append(text);
    forgetWorkedOut(col);
    return std::uint32_t(col.values.size() - 1);
}

void ListState::forgetWorkedOut(Column& col)
{
    col.rank = {};
    col.upper.clear();
    col.upperPool = {};
    col.upperEnds = {};
    col.upperKnown = false;
}

void ListState::putLoaded(size_t at, const QStringList& values, bool inserted)
{
    for (size_t c = 0; c < columns_.size(); ++c) {
        Column& col = columns_[c];
        const QString text = values.value(qsizetype(c));
        if (!col.pooled) {
            const std::uint32_t value = valueIndexOf(col, text);
            if (inserted)
                col.cells.insert(at, value);
            else
                col.cells.set(at, value);
            continue;
        }
        // The cell's bytes take the place of those it had (none, when it is new); every end
        // from it on moves by the difference.
        const QByteArray bytes = text.toUtf8();
        const std::uint64_t begin = at == 0 ? 0 : col.ends[at - 1];
        if (inserted)
            col.ends.insert(col.ends.begin() + std::ptrdiff_t(at), begin);
        const std::uint64_t was = col.ends[at] - begin;
        col.pool.replace(size_t(begin), size_t(was), bytes.constData(), size_t(bytes.size()));
        const std::uint64_t grown = std::uint64_t(bytes.size()) - was;   // modulo 2^64 when it shrank
        for (size_t i = at; i < col.ends.size(); ++i)
            col.ends[i] += grown;
        forgetWorkedOut(col);   // its orders are by load index
    }
}

void ListState::insertLoaded(int loadIndex, const QStringList& values)
{
    const auto at = size_t(loadIndex);
    putLoaded(at, values, true);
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
    std::sort(loadIndexes.begin(), loadIndexes.end());
    loadIndexes.erase(std::unique(loadIndexes.begin(), loadIndexes.end()), loadIndexes.end());
    if (loadIndexes.empty())
        return;
    for (Column& col : columns_) {
        if (!col.pooled) {
            col.cells.erase(loadIndexes);   // the values and their orders stay as they are
            continue;
        }
        // Closed up in place, a run of kept cells at a time: a long list's arrays are never
        // made anew, nor walked cell by cell, for a few rows.
        std::uint64_t gone = 0;   // bytes taken out so far
        size_t to = loadIndexes.front();
        for (size_t k = 0; k < loadIndexes.size(); ++k) {
            const size_t erased = loadIndexes[k];
            const size_t next = k + 1 < loadIndexes.size() ? loadIndexes[k + 1] : col.ends.size();
            const std::uint64_t begin = erased == 0 ? 0 : col.ends[erased - 1];
            gone += col.ends[erased] - begin;
            // The kept run after the erased cell: its bytes move down by what went before it.
            const std::uint64_t runBegin = col.ends[erased];
            const std::uint64_t runEnd = next == erased + 1 ? runBegin : col.ends[next - 1];
            std::memmove(col.pool.data() + (runBegin - gone), col.pool.data() + runBegin, size_t(runEnd - runBegin));
            for (size_t i = erased + 1; i < next; ++i)
                col.ends[to++] = col.ends[i] - gone;
        }
        col.pool.resize(col.pool.size() - size_t(gone));
        col.ends.resize(to);
        forgetWorkedOut(col);
    }
    if (loadIndexes.size() == 1) {
        const std::uint32_t erased = loadIndexes.front();
        for (std::uint32_t& index : order_)
            index -= std::uint32_t(index > erased);
    } else {
        for (std::uint32_t& index : order_)
            index -= std::uint32_t(std::lower_bound(loadIndexes.begin(), loadIndexes.end(), index)
                                   - loadIndexes.begin());
    }
    loaded_ -= loadIndexes.size();
}

bool ListState::reloadBefore(std::uint32_t a, std::uint32_t b) const
{
    if (sortColumn_ < 0)
        return a < b;
    const Column& col = columns_[size_t(sortColumn_)];
    const QString textA = col.text(col.valueOf(a));
    const QString textB = col.text(col.valueOf(b));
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
    if (columns_[size_t(sortColumn_)].order == SortOrder::Descending)
        order = -order;
    return order != 0 ? order < 0 : a < b;
}

int ListState::reloadPlaceOf(int loadIndex) const
{
    const auto index = std::uint32_t(loadIndex);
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
    std::sort(order_.begin(), order_.end());
    sortColumn_ = -1;
    if (order != SortOrder::None)
        applySort(sorted, order);
    reloadOrder_ = true;
}

} // namespace gridtoolbar
