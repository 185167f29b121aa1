/*
 * Describes the book grid's columns from the text tables and reads back what the cells hold:
 * leading whole numbers from UTF-16 or UTF-8 text, row counts with thousands commas, and dotted
 * dates in compact form. Both storedNumber overloads pass their range to one scanner template, so
 * the two encodings parse alike.
 */
#include "book/bookgrid.h"

#include "platform/uisettings.h"
#include "shell/texts.h"

namespace book {

namespace {

bool isNumberColumn(int column)
{
    // The range is inclusive, so it takes in the category cells and the two total cells after
    // them.
    return column == kColId || column == kColSmena || column == kColVraboteniId
           || (column >= kColFirstCategory && column <= kColVkMinuti);
}

// Stops well before the digits could overflow; no hours or minutes come near it.
constexpr long long kStoredNumberLimit = 1LL << 50;

template <typename Char>
long long leadingNumber(const Char* begin, const Char* end)
{
    const auto blank = [](Char c) { return c == Char(' ') || c == Char('\t') || c == Char('\r') || c == Char('\n'); };
    while (begin != end && blank(*begin))
        ++begin;
    const bool negative = begin != end && *begin == Char('-');
    if (negative)
        ++begin;
    long long value = 0;
    // Digits stop being read once the value reaches the limit. A minus with no digits, or no
    // digits at all, gives 0; " -42x" gives -42 and "8.5" gives 8.
    for (; begin != end && *begin >= Char('0') && *begin <= Char('9') && value < kStoredNumberLimit; ++begin)
        value = value * 10 + (*begin - Char('0'));
    return negative ? -value : value;
}

} // namespace

QList<gridtoolbar::ListColumn> bookGridColumns(GridAlignment alignment)
{
    const shell::Texts& t = shell::T;
    QList<gridtoolbar::ListColumn> list;
    list.reserve(kBookColumns);
    for (int i = 0; i < kBookColumns; ++i) {
        gridtoolbar::ListColumn c;
        c.header = t.AHEADERSKNIGA.value(i);
        c.width = t.AWIDTHSKNIGA.value(i);
        // Only a table value of exactly 1 right-aligns a column. AllLeft ignores the table.
        if (alignment == GridAlignment::FromTable && t.AJUSTKNIGA.value(i) == 1)
            c.alignment = Qt::AlignRight;
        if (i == kColDatum)
            c.kind = gridtoolbar::ColumnKind::Date;
        else if (isNumberColumn(i))
            c.kind = gridtoolbar::ColumnKind::Number;
        list.append(c);
    }
    return list;
}

long long storedNumber(QStringView text)
{
    return leadingNumber(text.utf16(), text.utf16() + text.size());
}

long long storedNumber(QByteArrayView utf8)
{
    return leadingNumber(utf8.data(), utf8.data() + utf8.size());
}

BookEntry gridRowEntry(const QStringList& row)
{
    return gridRowEntry([&row](int column) { return row.value(column); });
}

QString groupedCount(int count)
{
    QString digits = QString::number(count);
    // Commas go in from the right every three digits, never straight after a leading minus.
    // 1234567 takes one at 4 and then at 1, giving 1,234,567; -123456 stops at 1, giving -123,456.
    for (qsizetype at = digits.size() - 3; at > (digits.startsWith(QLatin1Char('-')) ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

QString compactFromDotted(const QString& dotted)
{
    const QStringView d(dotted);
    // Only the shape is checked, not the digits: "dd.mm.yyyy" becomes "yyyymmdd", and any other
    // text goes through textToDate.
    if (d.size() == 10 && d[2] == u'.' && d[5] == u'.') {
        QString compact;
        compact.reserve(8);
        compact.append(d.mid(6, 4)).append(d.mid(3, 2)).append(d.mid(0, 2));
        return compact;
    }
    return compactDate(platform::textToDate(dotted));
}

} // namespace book
