#pragma once
// The orders a list column sorts by. A text column sorts in the Macedonian alphabet ignoring
// case, as ICU's collation for Macedonian orders it; a date column by the date its dotted text
// names; a number column by value. Each value is turned into a key once, so a sort compares
// keys, never texts.
#include <QCollatorSortKey>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <string>

namespace gridtoolbar {

// What a column holds, as its window declares it; it decides the column's order.
enum class ColumnKind {
    Text,     // Macedonian alphabet, case ignored; digits, then Cyrillic, then Latin
    Date,     // dotted date "dd.mm.yyyy"; a text that is no date sorts before every date
    Number,   // a whole or decimal number (point or comma), or hours and minutes "h:mm" by
              // their length; a text that is no number sorts before every number
};

// The collation key of a text in the Macedonian alphabet (Ѓ after Д, Ѕ after З, Ј after И,
// Љ after Л, Њ after Н, Ќ after Т, Џ after Ч); texts that differ only in letter case get
// equal keys.
QCollatorSortKey textSortKey(const QString& text);

// The places of the texts in the order a header click on a text column gives them: by their
// keys, texts of equal keys in the order they came.
QList<qsizetype> textOrder(const QStringList& texts);

// yyyymmdd of a dotted date; -1 for a text that names no date.
std::int64_t dateSortKey(QStringView text);

// A number's key: texts that are no number come first (and are equal), numbers by value.
struct NumberKey {
    bool isNumber = false;
    double value = 0;
    std::partial_ordering operator<=>(const NumberKey& other) const
    {
        if (isNumber != other.isNumber)
            return isNumber <=> other.isNumber;
        return value <=> other.value;
    }
    bool operator==(const NumberKey& other) const
    {
        return isNumber == other.isNumber && (!isNumber || value == other.value);
    }
};
NumberKey numberSortKey(QStringView text);

} // namespace gridtoolbar
