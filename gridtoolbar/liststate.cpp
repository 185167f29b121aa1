#include "gridtoolbar/liststate.h"

#include <algorithm>
#include <numeric>

namespace gridtoolbar {

namespace {

// After this many distinct values a column that has a new value in most rows is taken to be
// a key column, whose values are not looked up any more.
constexpr qsizetype kDistinctProbe = 4096;

// Gives every value its place in the order of its keys; values with equal keys share a place,
// so that the sort keeps them in the order they stood in.
template <typename Key>
std::vector<std::uint32_t> rankByKeys(const std::vector<Key>& keys)
{
    std::vector<std::uint32_t> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), 0u);
    std::sort(byKey.begin(), byKey.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    std::vector<std::uint32_t> rank(keys.size());
    std::uint32_t place = 0;
    for (size_t i = 0; i < byKey.size(); ++i) {
        if (i > 0 && keys[byKey[i - 1]] < keys[byKey[i]])
            ++place;
        rank[byKey[i]] = place;
    }
    return rank;
}

} // namespace

ListState::ListState(const QStringList& headers, const QList<ColumnKind>& kinds)
    : headers_(headers), columns_(size_t(headers.size()))
{
    for (qsizetype c = 0; c < headers.size() && c < kinds.size(); ++c)
        columns_[size_t(c)].kind = kinds.at(c);
}

const QString& ListState::cell(int row, int column) const
{
    const Column& col = columns_.at(size_t(column));
    return col.values.at(col.cells.at(size_t(order_.at(size_t(row)))));
}

QStringList ListState::row(int row) const
{
    QStringList values;
    values.reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c)
        values.append(cell(row, c));
    return values;
}

int ListState::rowOfLoadPosition(int position) const
{
    const auto it = std::find(order_.begin(), order_.end(), position - 1);
    return it == order_.end() ? -1 : int(it - order_.begin());
}

int ListState::findRow(int column, const QString& value) const
{
    if (column < 0 || column >= columnCount())
        return -1;
    const Column& col = columns_[size_t(column)];
    const qsizetype index = col.values.indexOf(value);
    if (index < 0)
        return -1;
    for (size_t r = 0; r < order_.size(); ++r)
        if (col.cells[size_t(order_[r])] == std::uint32_t(index))
            return int(r);
    return -1;
}

QString ListState::header(int column) const
{
    const QString& text = headers_.at(column);
    if (column != sortColumn_)
        return text;
    return text + QLatin1String(sortState(column) == 2 ? kDescendingMark : kAscendingMark);
}

void ListState::setRows(QList<QStringList> rows)
{
    beginRows();
    for (QStringList& values : rows) {
        appendRow(values);
        values = QStringList();   // the caller's copy goes as soon as it is taken over
    }
    endRows();
}

void ListState::beginRows()
{
    for (Column& col : columns_) {
        col.distinct = true;
        col.values.clear();
        col.cells.clear();
        col.rank.clear();
        col.upper.clear();
    }
    order_.clear();
    seen_.assign(columns_.size(), {});
    appended_ = 0;
}

void ListState::appendRow(const QStringList& values)
{
    // Each distinct value of a column is kept once and the cells hold its index: a book of a
    // year repeats its dates, times and hours thousands of times. A value equal to the one
    // above it needs no look-up, and a column that turns out to hold a new value in most rows
    // (a key) stops looking its values up at all.
    static const QString missing;
    for (size_t c = 0; c < columns_.size(); ++c) {
        Column& col = columns_[c];
        const QString& value = qsizetype(c) < values.size() ? values.at(qsizetype(c)) : missing;
        if (!col.cells.empty() && col.values.at(col.cells.back()) == value) {
            col.cells.push_back(col.cells.back());
            continue;
        }
        auto& index = seen_[c];
        if (col.distinct) {
            auto it = index.constFind(value);
            if (it != index.cend()) {
                col.cells.push_back(*it);
                continue;
            }
            index.insert(value, std::uint32_t(col.values.size()));
            if (index.size() > kDistinctProbe && index.size() * 2 > qsizetype(col.cells.size())) {
                col.distinct = false;
                index = {};
            }
        }
        col.cells.push_back(std::uint32_t(col.values.size()));
        col.values.append(value);
    }
    ++appended_;
}

void ListState::endRows()
{
    seen_.clear();
    for (Column& col : columns_)
        col.cells.shrink_to_fit();
    order_.resize(size_t(appended_));
    std::iota(order_.begin(), order_.end(), 0);
    appended_ = 0;

    const int sorted = sortColumn_;
    const int state = sorted >= 0 ? columns_[size_t(sorted)].state : 0;
    for (Column& col : columns_)
        col.state = 0;
    sortColumn_ = -1;
    if (state == 1 || state == 2)
        applySort(sorted, state);
}

void ListState::setCurrentRow(int row)
{
    if (order_.empty())
        return;
    if (row < 0 || row >= rowCount())
        row = 0;
    currentPosition_ = loadPosition(row);
}

void ListState::sortByClick(int column, std::optional<int> state)
{
    if (column < 0 || column >= columnCount())
        return;
    const int s = state.value_or(columns_[size_t(column)].state);
    applySort(column, (s == 0 || s == 1) ? s + 1 : 0);
}

void ListState::applySort(int column, int state)
{
    Column& col = columns_[size_t(column)];
    col.state = state;
    if (state == 0) {
        std::iota(order_.begin(), order_.end(), 0);
        sortColumn_ = -1;
        return;
    }
    sortColumn_ = column;
    // A counting sort over the values' places: stable, and linear in the rows.
    const std::vector<std::uint32_t>& rank = ranks(col);
    const size_t places = rank.empty() ? 0 : size_t(*std::max_element(rank.begin(), rank.end())) + 1;
    std::vector<size_t> start(places + 1, 0);
    for (const int loadIndex : order_) {
        const std::uint32_t p = rank[col.cells[size_t(loadIndex)]];
        ++start[state == 1 ? p + 1 : places - p];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> sorted(order_.size());
    for (const int loadIndex : order_) {
        const std::uint32_t p = rank[col.cells[size_t(loadIndex)]];
        sorted[start[state == 1 ? p : places - 1 - p]++] = loadIndex;
    }
    order_.swap(sorted);
}

const std::vector<std::uint32_t>& ListState::ranks(const Column& col) const
{
    if (!col.rank.empty() || col.values.isEmpty())
        return col.rank;
    const size_t n = size_t(col.values.size());
    switch (col.kind) {
    case ColumnKind::Text: {
        std::vector<std::u16string> keys(n);
        for (size_t i = 0; i < n; ++i)
            keys[i] = textSortKey(col.values.at(qsizetype(i)));
        col.rank = rankByKeys(keys);
        break;
    }
    case ColumnKind::Date: {
        std::vector<std::int64_t> keys(n);
        for (size_t i = 0; i < n; ++i)
            keys[i] = dateSortKey(col.values.at(qsizetype(i)));
        col.rank = rankByKeys(keys);
        break;
    }
    case ColumnKind::Number: {
        std::vector<NumberKey> keys(n);
        for (size_t i = 0; i < n; ++i)
            keys[i] = numberSortKey(col.values.at(qsizetype(i)));
        col.rank = rankByKeys(keys);
        break;
    }
    }
    return col.rank;
}

const QList<QString>& ListState::upperValues(const Column& col) const
{
    if (col.upper.size() != col.values.size()) {
        col.upper.clear();
        col.upper.reserve(col.values.size());
        for (const QString& v : col.values)
            col.upper.append(v.toUpper());
    }
    return col.upper;
}

int ListState::search(const QString& text) const
{
    if (text.isEmpty() || sortColumn_ < 0)
        return -1;
    const QString wanted = text.toUpper();
    const Column& col = columns_[size_t(sortColumn_)];
    const QList<QString>& upper = upperValues(col);
    // Each distinct value is tested once; the rows are then scanned from the top for the first
    // whose value passed.
    std::vector<char> begins(size_t(upper.size())), contains(size_t(upper.size()));
    bool anyBegins = false;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        begins[size_t(i)] = upper.at(i).startsWith(wanted);
        contains[size_t(i)] = begins[size_t(i)] || upper.at(i).contains(wanted);
        anyBegins = anyBegins || begins[size_t(i)];
    }
    const std::vector<char>& passed = anyBegins ? begins : contains;
    for (size_t r = 0; r < order_.size(); ++r)
        if (passed[col.cells[size_t(order_[r])]])
            return int(r);
    return -1;
}

} // namespace gridtoolbar
