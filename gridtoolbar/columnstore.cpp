#include "gridtoolbar/columnstore.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace gridtoolbar {

namespace {

// After this many distinct values a column that has a new value in most rows is taken to be
// a key column, whose values are not looked up any more.
constexpr size_t kDistinctProbe = 4096;

// A load ends with its arrays cut to their size and room for this many cells more.
constexpr size_t kRoomCells = 4096;

template <typename Array>
void keepRoom(Array& array, size_t room)
{
    if (array.capacity() <= array.size() + room && array.capacity() >= array.size() + room / 2)
        return;
    Array cut;
    cut.reserve(array.size() + room);
    cut.assign(array.begin(), array.end());
    array.swap(cut);
}

std::string_view viewOf(QByteArrayView bytes)
{
    return {bytes.data(), size_t(bytes.size())};
}

// FNV-1a: the cells are short (a date, a time, a name), where it is as good as any and cheap.
std::uint64_t hashOf(QByteArrayView bytes)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) {
        h ^= std::uint8_t(c);
        h *= 1099511628211ull;
    }
    return h ^ (h >> 29);
}

} // namespace

// --- Indexes ---------------------------------------------------------------------------------

void ColumnStore::Indexes::widenFor(std::uint32_t value)
{
    if (width_ == 1 && value > 0xFF)
        widen(value > 0xFFFF ? 4 : 2);
    else if (width_ == 2 && value > 0xFFFF)
        widen(4);
}

void ColumnStore::Indexes::push(std::uint32_t value)
{
    widenFor(value);
    switch (width_) {
    case 1: narrow_.push_back(std::uint8_t(value)); break;
    case 2: middle_.push_back(std::uint16_t(value)); break;
    default: wide_.push_back(value); break;
    }
    ++size_;
}

void ColumnStore::Indexes::set(size_t i, std::uint32_t value)
{
    widenFor(value);
    switch (width_) {
    case 1: narrow_[i] = std::uint8_t(value); break;
    case 2: middle_[i] = std::uint16_t(value); break;
    default: wide_[i] = value; break;
    }
}

void ColumnStore::Indexes::insert(size_t i, std::uint32_t value)
{
    widenFor(value);
    switch (width_) {
    case 1: narrow_.insert(narrow_.begin() + std::ptrdiff_t(i), std::uint8_t(value)); break;
    case 2: middle_.insert(middle_.begin() + std::ptrdiff_t(i), std::uint16_t(value)); break;
    default: wide_.insert(wide_.begin() + std::ptrdiff_t(i), value); break;
    }
    ++size_;
}

void ColumnStore::Indexes::erase(const std::vector<std::uint32_t>& sortedIndexes)
{
    const auto closeUp = [&](auto& cells) {
        // Each run of kept cells between two erased ones moves down at once.
        auto to = cells.begin() + std::ptrdiff_t(sortedIndexes.front());
        for (size_t k = 0; k < sortedIndexes.size(); ++k) {
            const auto from = cells.begin() + std::ptrdiff_t(sortedIndexes[k]) + 1;
            const auto until = k + 1 < sortedIndexes.size() ? cells.begin() + std::ptrdiff_t(sortedIndexes[k + 1])
                                                              : cells.end();
            to = std::move(from, until, to);
        }
        cells.erase(to, cells.end());
        size_ = cells.size();
    };
    switch (width_) {
    case 1: closeUp(narrow_); break;
    case 2: closeUp(middle_); break;
    default: closeUp(wide_); break;
    }
}

void ColumnStore::Indexes::widen(int width)
{
    // A column only widens, at most twice a load, when its 257th and 65,537th values come.
    if (width == 2) {
        middle_.assign(narrow_.begin(), narrow_.end());
    } else if (width_ == 1) {
        wide_.assign(narrow_.begin(), narrow_.end());
    } else {
        wide_.assign(middle_.begin(), middle_.end());
        middle_ = {};
    }
    narrow_ = {};
    width_ = width;
}

void ColumnStore::Indexes::clear()
{
    narrow_ = {};
    middle_ = {};
    wide_ = {};
    size_ = 0;
    width_ = 1;
}

void ColumnStore::Indexes::shrink()
{
    keepRoom(narrow_, kRoomCells);
    keepRoom(middle_, kRoomCells);
    keepRoom(wide_, kRoomCells);
}

// --- ColumnStore -----------------------------------------------------------------------------

QByteArrayView ColumnStore::pooledBytes(size_t loadIndex) const
{
    const std::uint64_t begin = loadIndex == 0 ? 0 : ends_[loadIndex - 1];
    return QByteArrayView(pool_.data() + begin, qsizetype(ends_[loadIndex] - begin));
}

QString ColumnStore::text(size_t valueIndex) const
{
    return pooled_ ? QString::fromUtf8(pooledBytes(valueIndex)) : values_.at(qsizetype(valueIndex));
}

double ColumnStore::bytesPerCell() const
{
    if (!pooled_)
        return cells_.width();
    return ends_.empty() ? 0 : double(pool_.size()) / double(ends_.size()) + sizeof(std::uint64_t);
}

void ColumnStore::clear()
{
    values_.clear();
    cells_.clear();
    pooled_ = false;
    pool_ = {};
    ends_ = {};
    slots_ = {};
    bytesOf_ = {};
}

void ColumnStore::append(QByteArrayView bytes, const QString* text)
{
    if (pooled_) {
        pool_.append(viewOf(bytes));
        ends_.push_back(pool_.size());
        return;
    }
    // A value equal to the one above it needs no look-up.
    if (cells_.size() > 0) {
        const std::uint32_t last = cells_.at(cells_.size() - 1);
        if (bytesOf_[last] == bytes) {
            cells_.push(last);
            return;
        }
    }
    // The bytes are looked up as they are; a string is made only for a value not seen before.
    if (slots_.empty())
        growSlots();
    const size_t mask = slots_.size() - 1;
    size_t slot = size_t(hashOf(bytes)) & mask;
    while (const std::uint32_t held = slots_[slot]) {
        if (bytesOf_[held - 1] == bytes) {
            cells_.push(held - 1);
            return;
        }
        slot = (slot + 1) & mask;
    }
    const auto index = std::uint32_t(values_.size());
    slots_[slot] = index + 1;
    bytesOf_.push_back(bytes.toByteArray());
    values_.append(text ? *text : QString::fromUtf8(bytes));
    cells_.push(index);
    if (bytesOf_.size() > kDistinctProbe && bytesOf_.size() * 2 > cells_.size())
        toPool();
    else if (bytesOf_.size() * 2 > slots_.size())
        growSlots();
}

void ColumnStore::growSlots()
{
    // At most half the slots are taken, so a look-up finds a free slot soon.
    std::vector<std::uint32_t> slots(std::max<size_t>(16, slots_.size() * 2), 0);
    const size_t mask = slots.size() - 1;
    for (size_t i = 0; i < bytesOf_.size(); ++i) {
        size_t slot = size_t(hashOf(bytesOf_[i])) & mask;
        while (slots[slot])
            slot = (slot + 1) & mask;
        slots[slot] = std::uint32_t(i + 1);
    }
    slots_.swap(slots);
}

void ColumnStore::toPool()
{
    // A column with a new value in most rows (a key) keeps each cell's bytes instead: a value
    // once and an index per cell would cost more than the bytes themselves.
    pooled_ = true;
    ends_.reserve(cells_.size());
    for (size_t i = 0; i < cells_.size(); ++i) {
        pool_.append(viewOf(bytesOf_[cells_.at(i)]));
        ends_.push_back(pool_.size());
    }
    cells_.clear();
    values_.clear();
    slots_ = {};
    bytesOf_ = {};
}

void ColumnStore::endAppend()
{
    slots_ = {};
    bytesOf_ = {};
    cells_.shrink();
    keepRoom(pool_, ends_.empty() ? 0 : kRoomCells * (pool_.size() / ends_.size() + 1));
    keepRoom(ends_, kRoomCells);
}

bool ColumnStore::put(size_t at, const QString& text, bool inserted)
{
    if (!pooled_) {
        qsizetype index = values_.indexOf(text);
        const bool added = index < 0;
        if (added) {
            values_.append(text);
            index = values_.size() - 1;
        }
        if (inserted)
            cells_.insert(at, std::uint32_t(index));
        else
            cells_.set(at, std::uint32_t(index));
        return added;
    }
    // The cell's bytes take the place of those it had (none, when it is new); every end from
    // it on moves by the difference.
    const QByteArray bytes = text.toUtf8();
    const std::uint64_t begin = at == 0 ? 0 : ends_[at - 1];
    if (inserted)
        ends_.insert(ends_.begin() + std::ptrdiff_t(at), begin);
    const std::uint64_t was = ends_[at] - begin;
    pool_.replace(size_t(begin), size_t(was), bytes.constData(), size_t(bytes.size()));
    const std::uint64_t grown = std::uint64_t(bytes.size()) - was;   // modulo 2^64 when it shrank
    for (size_t i = at; i < ends_.size(); ++i)
        ends_[i] += grown;
    return true;   // a pooled column's values are by load index
}

bool ColumnStore::erase(const std::vector<std::uint32_t>& sortedIndexes)
{
    if (sortedIndexes.empty())
        return false;
    if (!pooled_) {
        cells_.erase(sortedIndexes);   // the values and what was worked out from them stay
        return false;
    }
    // Closed up in place, a run of kept cells at a time: a long list's arrays are never made
    // anew, nor walked cell by cell, for a few rows.
    std::uint64_t gone = 0;   // bytes taken out so far
    size_t to = sortedIndexes.front();
    for (size_t k = 0; k < sortedIndexes.size(); ++k) {
        const size_t erased = sortedIndexes[k];
        const size_t next = k + 1 < sortedIndexes.size() ? sortedIndexes[k + 1] : ends_.size();
        const std::uint64_t begin = erased == 0 ? 0 : ends_[erased - 1];
        gone += ends_[erased] - begin;
        // The kept run after the erased cell: its bytes move down by what went before it.
        const std::uint64_t runBegin = ends_[erased];
        const std::uint64_t runEnd = next == erased + 1 ? runBegin : ends_[next - 1];
        std::memmove(pool_.data() + (runBegin - gone), pool_.data() + runBegin, size_t(runEnd - runBegin));
        for (size_t i = erased + 1; i < next; ++i)
            ends_[to++] = ends_[i] - gone;
    }
    pool_.resize(pool_.size() - size_t(gone));
    ends_.resize(to);
    return true;
}

} // namespace gridtoolbar
