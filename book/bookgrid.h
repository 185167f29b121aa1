#pragma once
// The book's grid, as the book window, the generation preview and the report by days show it:
// one list of its columns, one reading of a grid row as a book entry, one reader of the
// numbers the book stores.
#include "book/bookcolumns.h"
#include "book/bookentry.h"
#include "gridtoolbar/listgrid.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace book {

// Whether the columns take their alignment from the book's alignment table (the book window
// and the generation preview) or are all left-aligned (the report by days, which has none).
enum class GridAlignment { FromTable, AllLeft };

// The 21 columns: headers and widths from the text table; the date sorts as a date, the keys,
// the shift and the twelve hours and minutes as numbers.
QList<gridtoolbar::ListColumn> bookGridColumns(GridAlignment alignment);

// The whole number a stored hours or minutes value stands for: the blanks around it skipped,
// then an optional minus and the leading digits; 0 when there are none. A value that is no
// whole number (a sum over reals, "8.5") counts for its whole part.
long long storedNumber(QStringView text);
long long storedNumber(QByteArrayView utf8);

// The entry a grid row shows, its cells read through cell(column): the key, the compact date
// of the dotted one, the employee, the shift (none for an empty cell, as a generated zero row
// has), the times, the ten numbers and the remark.
template <typename CellOf>
BookEntry gridRowEntry(const CellOf& cell);
// The same for a row held as a list of its cells.
BookEntry gridRowEntry(const QStringList& row);

// A number of rows as the mask "999,999" shows it, a comma between thousands, but never cut
// short.
QString groupedCount(int count);

// The compact date of a dotted "dd.mm.yyyy" text, its characters moved rather than read through
// a calendar (a generated year is saved row by row); empty for anything else but a date.
QString compactFromDotted(const QString& dotted);

template <typename CellOf>
BookEntry gridRowEntry(const CellOf& cell)
{
    BookEntry entry;
    entry.id = cell(kColId);
    entry.datum = compactFromDotted(cell(kColDatum));
    entry.vraboteniId = storedNumber(cell(kColVraboteniId));
    const QString smena = cell(kColSmena).trimmed();
    entry.smena = smena.isEmpty() ? std::nullopt : std::optional<int>(int(storedNumber(smena)));
    entry.pocetok = cell(kColPocetok);
    entry.pauza = cell(kColPauza);
    entry.kraj = cell(kColKraj);
    for (int c = 0; c < kCategoryCount; ++c)
        entry.categories[size_t(c)] = {int(storedNumber(cell(kColFirstCategory + 2 * c))),
                                       int(storedNumber(cell(kColFirstCategory + 2 * c + 1)))};
    entry.komentar = cell(kColKomentar);
    return entry;
}

} // namespace book
