#pragma once
// One column of a long list's cells, by load index, in as few bytes as its values allow.
//
// A book of five years is 1.8 million rows of 21 columns, and its dates, times and hours
// repeat thousands of times: a column keeps its distinct values once and each cell only the
// index of its value, one, two or four bytes wide as the column's distinct values ask. A
// column with a new value in most rows (a key) keeps its cells' UTF-8 bytes end to end
// instead ("pooled"): there each cell is a value of its own, and its value index is its load
// index.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace gridtoolbar {

class ColumnStore {
public:
    // The number of cells.
    size_t size() const { return pooled_ ? ends_.size() : cells_.size(); }
    // The number of distinct values; for a pooled column, one per cell.
    size_t valueCount() const { return pooled_ ? ends_.size() : size_t(values_.size()); }
    // The value index of a cell.
    std::uint32_t valueOf(size_t loadIndex) const
    {
        return pooled_ ? std::uint32_t(loadIndex) : cells_.at(loadIndex);
    }
    // The text of a value.
    QString text(size_t valueIndex) const;
    QString cell(size_t loadIndex) const { return text(valueOf(loadIndex)); }

    bool pooled() const { return pooled_; }
    // The distinct values, when not pooled.
    const QList<QString>& values() const { return values_; }
    // A pooled cell's bytes; every pooled cell's bytes end to end.
    QByteArrayView pooledBytes(size_t loadIndex) const;
    QByteArrayView allPooledBytes() const { return QByteArrayView(pool_.data(), qsizetype(pool_.size())); }
    // The index of a value, or -1; not for a pooled column.
    qsizetype indexOfValue(const QString& text) const { return values_.indexOf(text); }

    // The bytes a cell takes in memory: its value's index (1, 2 or 4), or for a pooled column
    // its bytes and their end, on average.
    double bytesPerCell() const;

    // A load: clear, then append each cell in load order, then endAppend. A value is looked
    // up by its bytes; its text, when the caller has it, saves making one for a new value.
    void clear();
    void append(QByteArrayView bytes, const QString* text = nullptr);
    // Lets go of what the look-ups needed and keeps room for a few cells more, so that a row
    // put in afterwards never copies a whole array of a long list.
    void endAppend();

    // A single cell put in at loadIndex (the cells from it on move one place on) or put in
    // place of the cell there. True when the values' indexes or their number changed, so that
    // what was worked out from them (orders, upper-cased texts) no longer holds.
    bool put(size_t loadIndex, const QString& text, bool inserted);
    // Takes out the cells of these load indexes (ascending, each once); the others close up, a
    // run at a time. True when what was worked out by load index no longer holds.
    bool erase(const std::vector<std::uint32_t>& sortedIndexes);

private:
    // The value indexes of the cells, as narrow as the distinct values allow.
    class Indexes {
    public:
        size_t size() const { return size_; }
        int width() const { return width_; }
        std::uint32_t at(size_t i) const
        {
            switch (width_) {
            case 1: return narrow_[i];
            case 2: return middle_[i];
            default: return wide_[i];
            }
        }
        void push(std::uint32_t value);
        void set(size_t i, std::uint32_t value);
        void insert(size_t i, std::uint32_t value);
        void erase(const std::vector<std::uint32_t>& sortedIndexes);
        void clear();
        void shrink();

    private:
        void widen(int width);
        void widenFor(std::uint32_t value);
        // One of the three is in use, the one of width_ bytes.
        std::vector<std::uint8_t> narrow_;
        std::vector<std::uint16_t> middle_;
        std::vector<std::uint32_t> wide_;
        size_t size_ = 0;
        int width_ = 1;
    };

    // A value's tag: the value itself when it is short, else a hash of it (see tagOf).
    static std::uint64_t tagOf(QByteArrayView bytes);
    static size_t slotOf(std::uint64_t tag, size_t mask);
    // Whether value index holds these bytes, whose tag is tag.
    bool isValue(std::uint32_t index, std::uint64_t tag, QByteArrayView bytes) const;
    void growSlots();
    void toPool();

    // Each distinct value once, and each cell its index ...
    QList<QString> values_;
    Indexes cells_;
    // ... or the cells' bytes end to end.
    bool pooled_ = false;
    std::string pool_;
    std::vector<std::uint64_t> ends_;   // by load index: where its bytes end in pool_

    // While a load runs: each distinct value's bytes and tag, and an open-addressed table of
    // their indexes (plus one; 0 is a free slot) by the tag.
    std::vector<QByteArray> bytesOf_;   // by value
    std::vector<std::uint64_t> tags_;   // by value
    std::vector<std::uint32_t> slots_;
};

} // namespace gridtoolbar
