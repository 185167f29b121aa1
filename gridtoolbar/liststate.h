#pragma once
// The list state of a list window: the rows it loaded, in the order its grid shows them, and
// what the header-click sort and the search need. It is the one owner of the rows; the grid's
// model reads them from here, so row i of the list state is grid row i at every moment.
//
// Rows and columns are counted from 0. A row's load position is its place in load order
// counted from 1 (the extra last element of a row in the list-window contract).
//
// Each column's cells stand in a column store (gridtoolbar/columnstore.h), a few bytes a cell.
#include "gridtoolbar/columnstore.h"
#include "gridtoolbar/sortkeys.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace gridtoolbar {

// The sort indicators appended to the header of the sorted column.
inline constexpr const char* kAscendingMark = " ^";
inline constexpr const char* kDescendingMark = " v";

// Where a column stands in the header-click cycle (ACOLORDER's 0, 1 and 2).
enum class SortOrder { None = 0, Ascending = 1, Descending = 2 };
// A sort state given as a number: 0 none, 1 ascending; any other counts as descending, the
// last of the cycle, so that a click from it gives none.
constexpr SortOrder sortOrderOf(int state)
{
    return state == 0 ? SortOrder::None : state == 1 ? SortOrder::Ascending : SortOrder::Descending;
}

// One row of a load as the UTF-8 bytes of its cells, one view per column; the views need to
// last only for the call.
using Utf8Cells = std::span<const QByteArrayView>;

// Takes one row of a load, in load order, either as texts or as the UTF-8 bytes of its cells.
// Bytes are looked up among the column's values before any string is made, so a loader that
// reads them straight from the database makes no string for a value already seen.
class RowSink {
public:
    using TextRow = std::function<void(const QStringList& values)>;
    using Utf8Row = std::function<void(Utf8Cells cells)>;

    RowSink() = default;
    // A sink that takes texts only; rows handed as bytes reach it as texts.
    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, RowSink>
                 && std::is_invocable_v<const std::remove_cvref_t<F>&, const QStringList&>)
    RowSink(F&& text) : text_(std::forward<F>(text))
    {
    }
    RowSink(TextRow text, Utf8Row utf8) : text_(std::move(text)), utf8_(std::move(utf8)) {}

    void operator()(const QStringList& values) const;
    void utf8(Utf8Cells cells) const;
    explicit operator bool() const { return bool(text_) || bool(utf8_); }

private:
    TextRow text_;
    Utf8Row utf8_;
};

// Hands every row of a list to the sink, each row's texts let go as soon as it is taken over.
void feedRows(QList<QStringList>& rows, const RowSink& sink);

class ListState {
public:
    // NBRKOL is the number of headers; a column without a kind is Text.
    explicit ListState(const QStringList& headers, const QList<ColumnKind>& kinds = {});

    int columnCount() const { return int(columns_.size()); }     // NBRKOL
    int rowCount() const { return int(order_.size()); }

    // The value of a cell of row (in the current order), as the grid shows it.
    QString cell(int row, int column) const;
    // The values of a row, one per column, without its load position.
    QStringList row(int row) const;
    // The load position of a row, from 1.
    int loadPosition(int row) const { return int(order_.at(size_t(row))) + 1; }
    // The row that holds a load position, or -1.
    int rowOfLoadPosition(int position) const;
    // The first row, in the order shown, whose cell in column holds exactly value, or -1.
    int findRow(int column, const QString& value) const;

    // The header of a column as the grid shows it: the sorted column's carries its indicator.
    QString header(int column) const;
    const QStringList& originalHeaders() const { return headers_; }   // AORGHEADERS
    ColumnKind kind(int column) const { return columns_.at(size_t(column)).kind; }

    SortOrder sortOrder(int column) const { return columns_.at(size_t(column)).order; }
    // The same as a number: 0 none, 1 ascending, 2 descending (ACOLORDER).
    int sortState(int column) const { return int(sortOrder(column)); }
    // The column the rows are sorted by, or -1 (NSORTCOL).
    int sortColumn() const { return sortColumn_; }
    // The load position of the current row, 0 before one was recorded (NCURFRN).
    int currentLoadPosition() const { return currentPosition_; }

    // The bytes a cell of the column takes in memory: its value's index (1, 2 or 4), or for a
    // column of mostly new values its UTF-8 bytes and their end, on average.
    double bytesPerCell(int column) const;

    // A load: the rows replace the old ones in load order. Each row gives one value per column
    // (missing values are empty, extra ones are dropped). Every column's sort state becomes
    // none, except that the column sorted last keeps its state and the rows are sorted by it
    // again, so that the header's indicator tells the order the rows stand in.
    void setRows(QList<QStringList> rows);
    // The same load handed over row by row, for a list too long to hold twice: beginRows,
    // appendRow (or appendUtf8Row) for each row in load order, endRows. The rows count from
    // endRows on. beginRows again before endRows drops the rows appended so far (a load that
    // failed partway).
    void beginRows();
    void appendRow(const QStringList& values);
    void appendUtf8Row(Utf8Cells cells);
    void endRows();
    int appendedRows() const { return appended_; }
    // A list read while it is shown: the rows appended since the last call count as rows, at
    // the end in load order. Until endRows no column is sorted and a header click does nothing;
    // endRows sorts them by the column sorted last.
    void showAppended();
    // Between beginRows and endRows.
    bool loading() const { return loading_; }
    // The sorted column and its order, or during a load the one endRows sorts by; -1 and none
    // when there is none.
    std::pair<int, SortOrder> keptSort() const;
    // Sorts the rows by column in that order, or during a load has endRows sort them by it.
    void keepSort(int column, SortOrder order);

    // Changes of a few rows in place of a reload, for a list whose loader gives its rows in an
    // order the window can tell: afterwards the list stands as a reload that read the same rows
    // would leave it. The rows of the load (by load index, from 0) and the rows shown (by row)
    // change in separate steps, so that the grid's model can tell its views of each.
    //
    // Whether the rows stand as a reload orders them: by the sorted column, rows of equal keys
    // in load order. A click on a column while another one is sorted keeps the order the rows
    // had among equal keys, which a reload does not.
    bool inReloadOrder() const { return reloadOrder_; }
    // Puts the rows in the order a reload gives them, and every column's sort state but the
    // sorted column's to none, as a reload does.
    void restoreReloadOrder();
    // The number of rows of the load, shown or not.
    int loadedCount() const { return int(loaded_); }
    // A cell of the row of a load index, shown or not.
    QString loadedCell(int loadIndex, int column) const;
    // The row that shows the row of a load index, or -1.
    int rowOfLoadIndex(int loadIndex) const { return rowOfLoadPosition(loadIndex + 1); }
    // Puts a row into the load at loadIndex (the rows from it on move one place on in load
    // order); it is not shown until showLoaded.
    void insertLoaded(int loadIndex, const QStringList& values);
    // Gives the row of a load index new values; it must not be shown meanwhile.
    void replaceLoaded(int loadIndex, const QStringList& values);
    // Takes rows of the load out, none of them shown; the others close up in load order.
    void eraseLoaded(std::vector<std::uint32_t> loadIndexes);
    // The row at which a reload would show the (not shown) row of a load index, the rows
    // standing in reload order; showLoaded puts it there.
    int reloadPlaceOf(int loadIndex) const;
    void showLoaded(int row, int loadIndex);
    // Takes a row out of the rows shown (its load stays); gives its load index.
    int hideRow(int row);

    // Records the current row (MA_SETFRN): its load position becomes NCURFRN. Nothing happens
    // without rows; a row outside the list counts as row 0.
    void setCurrentRow(int row);

    // The header click on column (MA_SORTCOLUMN without the grid): moves the column's order
    // through none, ascending, descending, none, starting from the given order when there is
    // one, and re-orders the rows. None gives back the load order. The sort is stable.
    void sortByClick(int column) { sortByClick(column, std::optional<int>()); }
    void sortByClick(int column, SortOrder from);
    // The starting order as a number (0, 1, 2), as the header-click actions may pass it.
    void sortByClick(int column, std::optional<int> from);

    // The incremental search (MA_SEARCH without the grid): the first row whose text in the
    // sorted column begins with text, else the first that contains it, both upper-cased; -1
    // when none does, when text is empty or when no column is sorted.
    int search(const QString& text) const;

private:
    struct Column {
        ColumnKind kind = ColumnKind::Text;
        SortOrder order = SortOrder::None;
        ColumnStore store;

        // Worked out when first needed and kept until the values change, by value (by load
        // index when pooled):
        mutable std::vector<std::uint32_t> rank;   // its place in the column's order
        // Whether a number column of a key each row holds its keys ascending in load order.
        mutable bool inLoadOrder = false;
        mutable bool loadOrderKnown = false;
        mutable QList<QString> upper;              // upper-cased, for the search
        mutable std::string upperPool;             // the same, when pooled
        mutable std::vector<std::uint64_t> upperEnds;
        mutable bool upperKnown = false;
    };

    // Puts a row's values into every column at load index at: a new cell there (the cells from
    // it on move one place on) when inserted, else in place of the cell there.
    void putLoaded(size_t at, const QStringList& values, bool inserted);
    // After a change of single rows: the orders and upper-cased values worked out for the old
    // values are let go.
    static void forgetWorkedOut(Column& col);
    // Whether the row of load index a stands above that of b in reload order.
    bool reloadBefore(std::uint32_t a, std::uint32_t b) const;
    void applySort(int column, SortOrder order);
    // Whether the column's places are its load indexes: a pooled number column whose keys
    // rise from each row to the next (the book by its keys).
    bool keyInLoadOrder(const Column& column) const;
    const std::vector<std::uint32_t>& ranks(const Column& column) const;
    const QList<QString>& upperValues(const Column& column) const;
    int searchPooled(const Column& column, const QString& wanted) const;

    QStringList headers_;
    std::vector<Column> columns_;
    QByteArray utf8Buffer_;   // a text cell's bytes, made without a fresh array each time
    int appended_ = 0;
    std::vector<std::uint32_t> order_;   // by row: its load index
    size_t loaded_ = 0;                  // rows of the load, shown or not
    int sortColumn_ = -1;
    int currentPosition_ = 0;
    bool reloadOrder_ = true;
    bool loading_ = false;
    // The column, and its order, that endRows sorts by.
    std::pair<int, SortOrder> sortAfterLoad_{-1, SortOrder::None};
};

} // namespace gridtoolbar
