#pragma once
// The list state of a list window: the rows it loaded, in the order its grid shows them, and
// what the header-click sort and the search need. It is the one owner of the rows; the grid's
// model reads them from here, so row i of the list state is grid row i at every moment.
//
// Rows and columns are counted from 0. A row's load position is its place in load order
// counted from 1 (the extra last element of a row in the list-window contract).
#include "gridtoolbar/sortkeys.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace gridtoolbar {

// The sort indicators appended to the header of the sorted column.
inline constexpr const char* kAscendingMark = " ^";
inline constexpr const char* kDescendingMark = " v";

class ListState {
public:
    // NBRKOL is the number of headers; a column without a kind is Text.
    explicit ListState(const QStringList& headers, const QList<ColumnKind>& kinds = {});

    int columnCount() const { return int(columns_.size()); }     // NBRKOL
    int rowCount() const { return int(order_.size()); }

    // The value of a cell of row (in the current order), as the grid shows it.
    const QString& cell(int row, int column) const;
    // The values of a row, one per column, without its load position.
    QStringList row(int row) const;
    // The load position of a row, from 1.
    int loadPosition(int row) const { return order_.at(size_t(row)) + 1; }
    // The row that holds a load position, or -1.
    int rowOfLoadPosition(int position) const;
    // The first row whose cell in column holds exactly value, or -1.
    int findRow(int column, const QString& value) const;

    // The header of a column as the grid shows it: the sorted column's carries its indicator.
    QString header(int column) const;
    const QStringList& originalHeaders() const { return headers_; }   // AORGHEADERS
    ColumnKind kind(int column) const { return columns_.at(size_t(column)).kind; }

    // 0 none, 1 ascending, 2 descending (ACOLORDER).
    int sortState(int column) const { return columns_.at(size_t(column)).state; }
    // The column the rows are sorted by, or -1 (NSORTCOL).
    int sortColumn() const { return sortColumn_; }
    // The load position of the current row, 0 before one was recorded (NCURFRN).
    int currentLoadPosition() const { return currentPosition_; }

    // A load: the rows replace the old ones in load order. Each row gives one value per column
    // (missing values are empty, extra ones are dropped). Every column's sort state becomes 0,
    // except that the column sorted last keeps its state and the rows are sorted by it again,
    // so that the header's indicator tells the order the rows stand in.
    void setRows(QList<QStringList> rows);
    // The same load handed over row by row, for a list too long to hold twice: beginRows,
    // appendRow for each row in load order, endRows. The rows count from endRows on.
    void beginRows();
    void appendRow(const QStringList& values);
    void endRows();
    int appendedRows() const { return appended_; }

    // Records the current row (MA_SETFRN): its load position becomes NCURFRN. Nothing happens
    // without rows; a row outside the list counts as row 0.
    void setCurrentRow(int row);

    // The header click on column (MA_SORTCOLUMN without the grid): moves the column's state
    // through none, ascending, descending, none, starting from the given state when there is
    // one, and re-orders the rows. State 0 gives back the load order. The sort is stable.
    void sortByClick(int column, std::optional<int> state = std::nullopt);

    // The incremental search (MA_SEARCH without the grid): the first row whose text in the
    // sorted column begins with text, else the first that contains it, both upper-cased; -1
    // when none does, when text is empty or when no column is sorted.
    int search(const QString& text) const;

private:
    struct Column {
        ColumnKind kind = ColumnKind::Text;
        int state = 0;
        bool distinct = true;               // values are looked up, each kept once
        QList<QString> values;              // each distinct value once (unless not distinct)
        std::vector<std::uint32_t> cells;   // by load index: the index of its value
        // Worked out when first needed and kept until the next load:
        mutable std::vector<std::uint32_t> rank;   // by value: its place in the column's order
        mutable QList<QString> upper;              // by value: upper-cased, for the search
    };

    void applySort(int column, int state);
    const std::vector<std::uint32_t>& ranks(const Column& column) const;
    const QList<QString>& upperValues(const Column& column) const;

    QStringList headers_;
    std::vector<Column> columns_;
    std::vector<QHash<QString, std::uint32_t>> seen_;   // by column, while a load runs
    int appended_ = 0;
    std::vector<int> order_;   // by row: its load index
    int sortColumn_ = -1;
    int currentPosition_ = 0;
};

} // namespace gridtoolbar
