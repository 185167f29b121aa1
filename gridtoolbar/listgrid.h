#pragma once
// The grid of a list window: a table view over a model that reads the window's list state.
// There are no per-cell items and no proxy between the two, so grid row i is list-state row i
// at every moment; the exports and the print read the grid through its model (headers with
// their sort indicator through headerData, cells through data).
//
// Rows and columns are counted from 0 here, as Qt counts them.
#include "gridtoolbar/liststate.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QTableView;
class QWidget;

namespace gridtoolbar {

// How the spreadsheet export writes a column's cells. The CSV writes every cell as the text
// the grid shows, whatever the kind.
enum class ExportKind {
    Text,     // the cell's text exactly, a number's leading blanks included
    Number,   // a number (decimal comma or point) the sheet can compute with, shown with two
              // places; any other text as text
    WholeNumber,   // the same, shown without places: a count
};

// One column of a list grid, as its window declares it.
struct ListColumn {
    QString header;
    int width = 100;                             // pixels; 0 hides the column
    Qt::Alignment alignment = Qt::AlignLeft;
    ColumnKind kind = ColumnKind::Text;          // decides the header-click order
    ExportKind exportAs = ExportKind::Text;
    QString toolTip{};                           // what the header says on hover; none when empty

    friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

// The grid's model. It owns the window's list state; every change of the rows goes through
// it so that the grid follows.
class ListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListModel(const QList<ListColumn>& columns, QObject* parent = nullptr);

    const ListState& state() const { return state_; }
    const QList<ListColumn>& columns() const { return columns_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // A load: see ListState::setRows; or row by row between beginLoad and endLoad, through
    // appendRow, appendUtf8Row or the sink.
    void setRows(QList<QStringList> rows);
    void beginLoad();
    void appendRow(const QStringList& values) { state_.appendRow(values); }
    void appendUtf8Row(Utf8Cells cells) { state_.appendUtf8Row(cells); }
    RowSink sink();
    // Shows the rows taken so far that are not shown yet, at the end in load order: a long list
    // read while its window is shown. Until endLoad no column is sorted.
    void showRead();
    // Drops the rows taken since beginLoad, shown or not: a load that failed partway ends with
    // none.
    void dropLoaded();
    void endLoad();
    // A header click: see ListState::sortByClick.
    void sortByClick(int column, std::optional<int> state = std::nullopt);
    void sortByClick(int column, SortOrder from);
    void setCurrentRow(int row) { state_.setCurrentRow(row); }
    // Other columns for the list: the rows go (during a load, those taken so far), and the
    // sort goes on by the column of the same header when there is one. False when the columns
    // are those already shown, which changes nothing.
    bool setColumns(const QList<ListColumn>& columns);

    // Changes of single rows in place of a reload (see ListState): each leaves the list as a
    // reload that read the same rows would, the views told of every row that goes or comes.
    // Puts the rows in reload order again where a header click left them otherwise.
    void restoreReloadOrder();
    // Takes the rows of these load indexes out of the list.
    void removeLoaded(const std::vector<std::uint32_t>& loadIndexes);
    // Puts a row in at a load index (the rows from it on move one place on in load order) and
    // shows it where a reload would; gives its row.
    int insertLoaded(int loadIndex, const QStringList& values);
    // Gives the row of a load index new values, shown where a reload would show it; gives its row.
    int replaceLoaded(int loadIndex, const QStringList& values);

private:
    // Re-orders the rows through change, the selection and current index following their rows.
    void reorder(const std::function<void()>& change);
    // Shows the (hidden) row of a load index where a reload would; gives its row.
    int showAtReloadPlace(int loadIndex);

    QList<ListColumn> columns_;
    ListState state_;
};

// Defines a multi-select list grid named name on window, with its columns (widths, hidden
// columns, alignments) and an empty list state. Its header clicks sort (CREATECHEADCLICK);
// every change of its selection records the current row (MA_SETFRN).
QTableView* addListGrid(QWidget* window, const QString& name, const QList<ListColumn>& columns);
// Gives a list grid other columns (see ListModel::setColumns), with their widths, hidden
// columns and header clicks; the same columns again change nothing.
void setListColumns(QTableView* grid, const QList<ListColumn>& columns);

// The model and list state of a list grid; nullptr for a grid without list state.
ListModel* listModel(const QTableView* grid);
const ListState* listState(const QTableView* grid);

// A column's header as the window defined it, without the sort indicator the grid shows on
// the sorted column (any other grid: its header as shown).
QString definedHeader(const QTableView* grid, int column);

// A header-click action; it acts on the grid whose header was clicked.
using HeaderAction = std::function<void(QTableView* grid)>;
// n header-click actions: action i sorts by column i (MA_SORTCOLUMN).
QList<HeaderAction> CREATECHEADCLICK(int n);
// Wires a grid's header clicks to its actions (a click on column i runs action i).
void setHeaderActions(QTableView* grid, const QList<HeaderAction>& actions);

// The header click on column: records the current row, moves the column's sort state on (or
// from state when given), re-orders the rows, and selects the current row at its new place.
void MA_SORTCOLUMN(QTableView* grid, int column, std::optional<int> state = std::nullopt);
void MA_SORTCOLUMN(QTableView* grid, int column, SortOrder from);
// Records the current row. The grid shows the list state itself, so there are no cell texts
// to copy back into the rows.
void MA_GRD2DATA(QTableView* grid);
// Records the current row: the first selected row, or row 0 when none is selected.
void MA_SETFRN(QTableView* grid);
// The incremental search of the search box: selects the row that ListState::search finds;
// when none is found the selection stays as it was.
void MA_SEARCH(QTableView* grid, const QString& text);

// Loads rows into a list grid (the loader's part of the contract) and selects again the row
// whose key (column 0) was selected before, when it is still there. The second form hands
// produce a sink (RowSink) that takes the rows one by one, so that a long list is never held
// twice; produce gives whether it read the whole list, and after false the grid is left with
// no rows rather than with those read before the failure.
void loadListGrid(QTableView* grid, QList<QStringList> rows);
void loadListGrid(QTableView* grid, const std::function<bool(const RowSink&)>& produce);

// The selected row numbers, ascending.
QList<int> selectedRows(const QTableView* grid);
// Makes row the only selected row and scrolls it into view; no row, or a number that names
// no row, leaves no row selected. The focus does not move.
void selectRow(QTableView* grid, std::optional<int> row);

} // namespace gridtoolbar
