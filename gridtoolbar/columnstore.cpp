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

constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;

// Up to eight bytes as one word, the first byte lowest, zeros past the end.
std::uint64_t wordOf(const char* bytes, size_t size)
{
    std::uint64_t word = 0;
    if (size == 8) {
        std::memcpy(&word, bytes, 8);
        return word;
    }
    for (size_t i = 0; i < size; ++i)
        word |= std::uint64_t(std::uint8_t(bytes[i])) << (8 * i);
    return word;
}

} // namespace

// A value of up to seven bytes is its tag exactly: its bytes in the low seven bytes of the word
// and its length in the top one, so two such values are equal exactly when their tags are. A
// longer value's tag is a hash of its bytes eight at a time, with the top byte 8 or more.
std::uint64_t ColumnStore::tagOf(QByteArrayView bytes)
{
    const auto size = size_t(bytes.size());
    if (size < 8)
        return wordOf(bytes.data(), size) | (std::uint64_t(size) << 56);
    std::uint64_t h = std::uint64_t(size) * kMix;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        h = (h ^ wordOf(bytes.data() + at, 8)) * kMix;
        h ^= h >> 29;
    }
    if (at < size) {
        h = (h ^ wordOf(bytes.data() + at, size - at)) * kMix;
        h ^= h >> 29;
    }
    // The top byte says "long", so that no long value's tag is a short value's.
    return (h & 0x00FFFFFFFFFFFFFFull) | (std::uint64_t(8 + (h >> 61)) << 56);
}

bool ColumnStore::isValue(std::uint32_t index, std::uint64_t tag, QByteArrayView bytes) const
{
    return tags_[index] == tag && (tag >> 56 < 8 || bytesOf_[index] == bytes);
}

size_t ColumnStore::slotOf(std::uint64_t tag, size_t mask)
{
    const std::uint64_t h = tag * kMix;
    return size_t(h ^ (h >> 32)) & mask;
}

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
    tags_ = {};
}

void ColumnStore::append(QByteArrayView bytes, const QString* text)
{
    if (pooled_) {
        pool_.append(viewOf(bytes));
        ends_.push_back(pool_.size());
        return;
    }
    // Most cells of a list are short (a time, an hour, a code): their tag is their value, so
    // they are found with no walk over their bytes and no comparison of them.
    const std::uint64_t tag = tagOf(bytes);
    // A value equal to the one above it needs no look-up.
    if (cells_.size() > 0) {
        const std::uint32_t last = cells_.at(cells_.size() - 1);
        if (isValue(last, tag, bytes)) {
            cells_.push(last);
            return;
        }
    }
    // The bytes are looked up as they are; a string is made only for a value not seen before.
    if (slots_.empty())
        growSlots();
    const size_t mask = slots_.size() - 1;
    size_t slot = slotOf(tag, mask);
    while (const std::uint32_t held = slots_[slot]) {
        if (isValue(held - 1, tag, bytes)) {
            cells_.push(held - 1);
            return;
        }
        slot = (slot + 1) & mask;
    }
    const auto index = std::uint32_t(values_.size());
    slots_[slot] = index + 1;
    bytesOf_.push_back(bytes.toByteArray());
    tags_.push_back(tag);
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
    for (size_t i = 0; i < tags_.size(); ++i) {
        size_t slot = slotOf(tags_[i], mask);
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
    tags_ = {};
}

void ColumnStore::endAppend()
{
    slots_ = {};
    bytesOf_ = {};
    tags_ = {};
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
