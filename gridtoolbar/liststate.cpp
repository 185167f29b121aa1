#include "gridtoolbar/liststate.h"

#include <QStringEncoder>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string_view>
#include <type_traits>

namespace gridtoolbar {

namespace {

// The order ends a load with room for this many rows more, so that a few rows put in
// afterwards never copy the whole order of a long list.
constexpr size_t kRoomRows = 4096;

// Gives every value its place in the order of its keys; values with equal keys share a place,
// so that the sort keeps them in the order they stood in.
template <typename Key>
std::vector<std::uint32_t> rankByKeys(const std::vector<Key>& keys)
{
    std::vector<std::uint32_t> rank;
    // A key column read in its own order (the book by its keys) is ranked without a sort, and
    // its places written once: a million zeros first would cost as much again.
    if (std::is_sorted(keys.begin(), keys.end())) {
        rank.reserve(keys.size());
        std::uint32_t place = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            place += std::uint32_t(i > 0 && keys[i - 1] < keys[i]);
            rank.push_back(place);
        }
        return rank;
    }
    rank.resize(keys.size());
    std::vector<std::uint32_t> byKey(keys.size());
    if constexpr (std::is_trivially_copyable_v<Key>) {
        // Keys sorted beside their indexes, not looked up through them: the sort reads memory
        // in order, which for a million keys is several times faster.
        std::vector<std::pair<Key, std::uint32_t>> sorted(keys.size());
        for (size_t i = 0; i < keys.size(); ++i)
            sorted[i] = {keys[i], std::uint32_t(i)};
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < sorted.size(); ++i)
            byKey[i] = sorted[i].second;
    } else {
        std::iota(byKey.begin(), byKey.end(), 0u);
        std::sort(byKey.begin(), byKey.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    }
    std::uint32_t place = 0;
    for (size_t i = 0; i < byKey.size(); ++i) {
        if (i > 0 && keys[byKey[i - 1]] < keys[byKey[i]])
            ++place;
        rank[byKey[i]] = place;
    }
    return rank;
}

// A number's key straight from its bytes where they are plain (a key column of digits); any
// other form is read as the text it is.
NumberKey numberKeyOf(QByteArrayView bytes)
{
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    while (begin < end && *begin == ' ')
        ++begin;
    while (end > begin && end[-1] == ' ')
        --end;
    // A whole number of up to 15 digits (every key) is exact as a double read digit by digit,
    // several times faster than the general reading below.
    if (begin < end && end - begin <= 15) {
        std::uint64_t whole = 0;
        const char* at = begin;
        for (; at < end && std::uint8_t(*at - '0') < 10; ++at)
            whole = whole * 10 + std::uint64_t(*at - '0');
        if (at == end)
            return NumberKey{true, double(whole)};
    }
    double value = 0;
    if (begin < end && *begin != '+') {
        const auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec == std::errc() && ptr == end)
            return NumberKey{true, value};
    }
    return numberSortKey(QString::fromUtf8(bytes));
}

} // namespace

void RowSink::operator()(const QStringList& values) const
{
    if (text_) {
        text_(values);
        return;
    }
    if (!utf8_)
        return;
    std::vector<QByteArray> bytes;
    bytes.reserve(size_t(values.size()));
    std::vector<QByteArrayView> cells;
    cells.reserve(size_t(values.size()));
    for (const QString& v : values)
        cells.emplace_back(bytes.emplace_back(v.toUtf8()));
    utf8_(cells);
}

void RowSink::utf8(Utf8Cells cells) const
{
    if (utf8_) {
        utf8_(cells);
        return;
    }
    if (!text_)
        return;
    QStringList values;
    values.reserve(qsizetype(cells.size()));
    for (const QByteArrayView cell : cells)
        values.append(QString::fromUtf8(cell));
    text_(values);
}

void feedRows(QList<QStringList>& rows, const RowSink& sink)
{
    for (QStringList& values : rows) {
        sink(values);
        values = QStringList();   // the caller's copy goes as soon as it is taken over
    }
}

// --- ListState -------------------------------------------------------------------------------

ListState::ListState(const QStringList& headers, const QList<ColumnKind>& kinds)
    : headers_(headers), columns_(size_t(headers.size()))
{
    for (qsizetype c = 0; c < headers.size() && c < kinds.size(); ++c)
        columns_[size_t(c)].kind = kinds.at(c);
}

QString ListState::cell(int row, int column) const
{
    return columns_.at(size_t(column)).store.cell(order_.at(size_t(row)));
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
    if (position < 1)
        return -1;
    const auto it = std::find(order_.begin(), order_.end(), std::uint32_t(position - 1));
    return it == order_.end() ? -1 : int(it - order_.begin());
}

int ListState::findRow(int column, const QString& value) const
{
    if (column < 0 || column >= columnCount())
        return -1;
    const ColumnStore& store = columns_[size_t(column)].store;
    if (store.pooled()) {
        // Every cell holds its own bytes, a repeated value among them: the rows are scanned in
        // the order shown.
        const QByteArray wanted = value.toUtf8();
        for (size_t r = 0; r < order_.size(); ++r)
            if (store.pooledBytes(order_[r]) == wanted)
                return int(r);
        return -1;
    }
    const qsizetype index = store.indexOfValue(value);
    if (index < 0)
        return -1;
    for (size_t r = 0; r < order_.size(); ++r)
        if (store.valueOf(order_[r]) == std::uint32_t(index))
            return int(r);
    return -1;
}

QString ListState::header(int column) const
{
    const QString& text = headers_.at(column);
    if (column != sortColumn_)
        return text;
    return text + QLatin1String(sortOrder(column) == SortOrder::Descending ? kDescendingMark : kAscendingMark);
}

double ListState::bytesPerCell(int column) const
{
    return columns_.at(size_t(column)).store.bytesPerCell();
}

void ListState::setRows(QList<QStringList> rows)
{
    beginRows();
    feedRows(rows, RowSink([this](const QStringList& values) { appendRow(values); }));
    endRows();
}

void ListState::beginRows()
{
    for (Column& col : columns_) {
        col.store.clear();
        forgetWorkedOut(col);
    }
    // The column sorted last is sorted again once the rows are in; until then the rows stand
    // in load order and no column counts as sorted. A load begun again keeps what the first
    // beginning kept.
    if (sortColumn_ >= 0)
        sortAfterLoad_ = {sortColumn_, columns_[size_t(sortColumn_)].order};
    for (Column& col : columns_)
        col.order = SortOrder::None;
    sortColumn_ = -1;
    reloadOrder_ = true;
    order_.clear();
    appended_ = 0;
    loaded_ = 0;
    loading_ = true;
}

std::pair<int, SortOrder> ListState::keptSort() const
{
    if (loading_)
        return sortAfterLoad_;
    return {sortColumn_, sortColumn_ >= 0 ? columns_[size_t(sortColumn_)].order : SortOrder::None};
}

void ListState::keepSort(int column, SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    if (loading_)
        sortAfterLoad_ = {column, order};
    else
        applySort(column, order);
}

void ListState::showAppended()
{
    const size_t shown = order_.size();
    order_.resize(size_t(appended_));
    std::iota(order_.begin() + std::ptrdiff_t(shown), order_.end(), std::uint32_t(shown));
    loaded_ = order_.size();
}

void ListState::appendRow(const QStringList& values)
{
    static const QString missing;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    for (size_t c = 0; c < columns_.size(); ++c) {
        const QString& value = qsizetype(c) < values.size() ? values.at(qsizetype(c)) : missing;
        // The bytes go into one buffer kept for the whole load, not a fresh array per cell.
        utf8Buffer_.resize(toUtf8.requiredSpace(value.size()));
        char* end = toUtf8.appendToBuffer(utf8Buffer_.data(), value);
        columns_[c].store.append(QByteArrayView(utf8Buffer_.constData(), end - utf8Buffer_.constData()), &value);
    }
    ++appended_;
}

void ListState::appendUtf8Row(Utf8Cells cells)
{
    for (size_t c = 0; c < columns_.size(); ++c)
        columns_[c].store.append(c < cells.size() ? cells[c] : QByteArrayView());
    ++appended_;
}

void ListState::endRows()
{
    for (Column& col : columns_)
        col.store.endAppend();
    utf8Buffer_ = {};
    order_.reserve(size_t(appended_) + kRoomRows);
    order_.resize(size_t(appended_));
    std::iota(order_.begin(), order_.end(), 0u);
    loaded_ = order_.size();
    appended_ = 0;
    reloadOrder_ = true;
    loading_ = false;
    const auto [sorted, order] = std::exchange(sortAfterLoad_, {-1, SortOrder::None});
    if (sorted >= 0 && order != SortOrder::None)
        applySort(sorted, order);
}

void ListState::setCurrentRow(int row)
{
    if (order_.empty())
        return;
    if (row < 0 || row >= rowCount())
        row = 0;
    currentPosition_ = loadPosition(row);
}

void ListState::sortByClick(int column, SortOrder from)
{
    if (column < 0 || column >= columnCount() || loading_)
        return;
    switch (from) {
    case SortOrder::None: applySort(column, SortOrder::Ascending); break;
    case SortOrder::Ascending: applySort(column, SortOrder::Descending); break;
    case SortOrder::Descending: applySort(column, SortOrder::None); break;
    }
}

void ListState::sortByClick(int column, std::optional<int> from)
{
    if (column < 0 || column >= columnCount())
        return;
    if (!from) {
        sortByClick(column, columns_[size_t(column)].order);
        return;
    }
    sortByClick(column, sortOrderOf(*from));
}

void ListState::applySort(int column, SortOrder order)
{
    Column& col = columns_[size_t(column)];
    // Rows of equal keys keep the order they stood in: the load order when no column was
    // sorted, or when this column was and its ties still stood in load order.
    reloadOrder_ = order == SortOrder::None || sortColumn_ < 0 || (sortColumn_ == column && reloadOrder_);
    col.order = order;
    if (order == SortOrder::None) {
        std::iota(order_.begin(), order_.end(), 0u);
        sortColumn_ = -1;
        return;
    }
    sortColumn_ = column;
    const bool ascending = order == SortOrder::Ascending;
    if (keyInLoadOrder(col) && order_.size() == loaded_) {
        // Every row shown of a key column read in its own order: the sorted order is the load
        // order or its reverse, written in place.
        if (ascending)
            std::iota(order_.begin(), order_.end(), 0u);
        else
            std::iota(order_.rbegin(), order_.rend(), 0u);
        return;
    }
    const std::vector<std::uint32_t>& rank = ranks(col);
    const size_t places = rank.empty() ? 0 : size_t(*std::max_element(rank.begin(), rank.end())) + 1;
    // The new order keeps the room of the old, so that a row put in after the sort does not
    // copy the whole order.
    std::vector<std::uint32_t> sorted;
    sorted.reserve(order_.capacity());
    if (col.store.pooled() && places == rank.size() && order_.size() == rank.size()) {
        // A key column of every row shown, each value its own place: a row's place is where it
        // goes, with no count of places first.
        sorted.resize(order_.size());
        const size_t last = places - 1;
        for (const std::uint32_t loadIndex : order_) {
            const std::uint32_t p = rank[loadIndex];
            sorted[ascending ? p : last - p] = loadIndex;
        }
        order_.swap(sorted);
        return;
    }
    // A counting sort over the values' places: stable, and linear in the rows.
    std::vector<std::uint32_t> start(places + 1, 0);
    for (const std::uint32_t loadIndex : order_) {
        const std::uint32_t p = rank[col.store.valueOf(loadIndex)];
        ++start[ascending ? p + 1 : places - p];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    sorted.resize(order_.size());
    for (const std::uint32_t loadIndex : order_) {
        const std::uint32_t p = rank[col.store.valueOf(loadIndex)];
        sorted[start[ascending ? p : places - 1 - p]++] = loadIndex;
    }
    order_.swap(sorted);
}

bool ListState::keyInLoadOrder(const Column& col) const
{
    const ColumnStore& store = col.store;
    if (col.kind != ColumnKind::Number || !store.pooled() || !col.rank.empty())
        return false;
    if (!col.loadOrderKnown) {
        // Each key read once, none kept: a million keys held to find them in order already
        // would cost more than the sort they spare.
        col.inLoadOrder = true;
        NumberKey previous;
        for (size_t i = 0; i < store.size() && col.inLoadOrder; ++i) {
            const NumberKey key = numberKeyOf(store.pooledBytes(i));
            col.inLoadOrder = i == 0 || previous < key;
            previous = key;
        }
        col.loadOrderKnown = true;
    }
    return col.inLoadOrder;
}

const std::vector<std::uint32_t>& ListState::ranks(const Column& col) const
{
    const ColumnStore& store = col.store;
    const size_t n = store.valueCount();
    if (!col.rank.empty() || n == 0)
        return col.rank;
    if (keyInLoadOrder(col)) {
        // Some rows are not shown: the places are the load indexes, written out.
        col.rank.resize(n);
        std::iota(col.rank.begin(), col.rank.end(), 0u);
        return col.rank;
    }
    switch (col.kind) {
    case ColumnKind::Text: {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(n);
        for (size_t i = 0; i < n; ++i)
            keys.push_back(textSortKey(store.text(i)));
        col.rank = rankByKeys(keys);
        break;
    }
    case ColumnKind::Date: {
        std::vector<std::int64_t> keys(n);
        for (size_t i = 0; i < n; ++i)
            keys[i] = dateSortKey(store.text(i));
        col.rank = rankByKeys(keys);
        break;
    }
    case ColumnKind::Number: {
        std::vector<NumberKey> keys;
        keys.reserve(n);
        for (size_t i = 0; i < n; ++i)
            keys.push_back(store.pooled() ? numberKeyOf(store.pooledBytes(i))
                                          : numberSortKey(store.values().at(qsizetype(i))));
        col.rank = rankByKeys(keys);
        break;
    }
    }
    return col.rank;
}

const QList<QString>& ListState::upperValues(const Column& col) const
{
    const QList<QString>& values = col.store.values();
    if (col.upper.size() != values.size()) {
        col.upper.clear();
        col.upper.reserve(values.size());
        for (const QString& v : values)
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
    if (col.store.pooled())
        return searchPooled(col, wanted);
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
        if (passed[col.store.valueOf(order_[r])])
            return int(r);
    return -1;
}

int ListState::searchPooled(const Column& col, const QString& wanted) const
{
    // UTF-8 keeps a character's bytes together, so a text begins with (or holds) another
    // exactly when its bytes do. The upper-cased bytes are made once, and only when upper-casing
    // changes something (a key column of digits needs none).
    const ColumnStore& store = col.store;
    if (!col.upperKnown) {
        // Bytes below 0x80 other than a to z are their own upper case.
        const QByteArrayView all = store.allPooledBytes();
        const bool plain = std::none_of(all.begin(), all.end(), [](char c) {
            return std::uint8_t(c) >= 0x80 || (c >= 'a' && c <= 'z');
        });
        if (!plain) {
            col.upperEnds.reserve(store.size());
            for (size_t i = 0; i < store.size(); ++i) {
                col.upperPool.append(QString::fromUtf8(store.pooledBytes(i)).toUpper().toStdString());
                col.upperEnds.push_back(col.upperPool.size());
            }
        }
        col.upperKnown = true;
    }
    const bool same = col.upperEnds.empty();
    const std::string key = wanted.toStdString();
    auto bytesOf = [&](size_t i) {
        if (same) {
            const QByteArrayView bytes = store.pooledBytes(i);
            return std::string_view(bytes.data(), size_t(bytes.size()));
        }
        const std::uint64_t begin = i == 0 ? 0 : col.upperEnds[i - 1];
        return std::string_view(col.upperPool.data() + begin, size_t(col.upperEnds[i] - begin));
    };
    for (size_t r = 0; r < order_.size(); ++r)
        if (bytesOf(order_[r]).starts_with(key))
            return int(r);
    for (size_t r = 0; r < order_.size(); ++r)
        if (bytesOf(order_[r]).find(key) != std::string_view::npos)
            return int(r);
    return -1;
}

} // namespace gridtoolbar
