#pragma once
// A list window is a declaration: its name, its grid, its title and size, its columns, its
// loader and its actions. openListWindow builds it in the order every list window follows:
//
//   1. the list state (no rows, no sorted column) and one header-click action per column;
//   2. the window (a child window of the main window), its multi-select grid, the buttons
//      btnDodaj / btnIzmeni / btnIzbrisi when it has an edit dialog, then its extra controls;
//   3. the Insert and Delete keys bound to its add and delete actions;
//   4. the grid toolbar, and the search bar with the same two actions;
//   5. the status bar; the layout; the window is centred and shown; the loader runs.
//
// A window that reads its rows while it is shown (a reader of its own, the book) has its first
// screen of rows when it opens and the rest from the event loop; what needs the whole list
// waits for it. A short list is read whole before the window goes on.
//
// A load that fails partway (a damaged file, a statement that stops with an error) shows no
// rows at all: the database access has said why, and rows read before the failure would look
// like the whole list. The grid is left empty, and so is every count read from it.
//
// The actions the component builds:
//   add    = PROVERIGRID(new), then def.change(window, nullopt)
//   edit   = PROVERIGRID(edit), then def.change(window, the selected row)   (also a double click)
//            and, when the dialog saved, a reload that selects the saved row by its key
//   delete = [PROVERIPREDBRISENJE], TABLEDELETE, reload, select the row it gave
// A reload keeps the last sort (the header's indicator tells the order) and selects again the
// row whose key (column 0) was selected.
//
// Example:
//     gridtoolbar::ListWindowDef def;
//     def.window = "frmKorisnici"; def.grid = "grdKorisnici"; def.title = T.CTITKORISNICI;
//     def.size = {700, 400};
//     def.columns = {{"ID", 0}, {T.AHEADERSKORISNICI[1], 120}, {..., 300},
//                    {..., 80, Qt::AlignRight, gridtoolbar::ColumnKind::Number}};
//     def.prepare = [] { shell::MISCSQL1(db, shell::schema::kKorisnici); };
//     def.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&) { return shell::SQL(db, "SELECT ...").rows; });
//     // (a failed SQL gives no rows, so the grid stays empty)
//     def.change = [](gridtoolbar::ListWindow& w, std::optional<int> row) {
//         return openUserDialog(&w, row ? w.row(*row) : QStringList());   // the saved key
//     };
//     def.deleteFrom = "Korisnici";
//     gridtoolbar::openListWindow(def, mainWindow);
#include "gridtoolbar/listgrid.h"
#include "gridtoolbar/rowreader.h"

#include <QElapsedTimer>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

class QLabel;
class QPushButton;
class QTimer;
class QStatusBar;
class QTableView;

namespace gridtoolbar {

class ListWindow;

// The three buttons of a window with an edit dialog, placed at row H - fromBottom.
struct EditButtons {
    int fromBottom = 98;
    std::array<int, 3> columns{30, 180, 330};          // btnDodaj, btnIzmeni, btnIzbrisi
    std::array<QSize, 3> sizes{QSize(105, 25), QSize(105, 25), QSize(105, 25)};
    bool largeImages = false;                          // img24Add... instead of img16Add...
};

// A table and its column that hold the key of a list's rows.
struct ReferencingColumn {
    QString table;
    QString column;
};

// The reference check run before the guarded delete (the code table).
struct ReferenceCheck {
    QString table;      // the referencing table; empty: no check
    QString column;     // its column that holds the key
    QString message;    // shown when a selected row is referred to
    // Further tables that refer to the key, checked after the first with the same message: a
    // row that any of them names is not deleted.
    QList<ReferencingColumn> more{};
};

// One column of the order a loader gives its rows in (its ORDER BY, or the table's own order):
// a number column by value, any other as SQLite's default order compares texts.
struct LoadOrderKey {
    int column = 0;
    bool number = false;
    bool descending = false;
};

using RowsOpener = std::function<std::unique_ptr<RowReader>(ListWindow&)>;

// A loader of a short list as the reader of its window: load(window, ...) gives the rows, or
// load(window, ..., sink) hands them to the sink and gives whether it read them all. What the
// reader is opened with (the window, and the typed controls of gridtoolbar/windowcontrols.h)
// is handed on; a loader that hands rows runs in the reader's first read, the other at once.
template <typename F>
auto readWhole(F load)
{
    return [load = std::move(load)](auto&... args) -> std::unique_ptr<RowReader> {
        if constexpr (std::is_invocable_v<const F&, decltype(args)..., const RowSink&>)
            return wholeListReader([load, &args...](const RowSink& sink) { return bool(load(args..., sink)); });
        else
            return wholeListReader(QList<QStringList>(load(args...)));
    };
}

struct ListWindowDef {
    QString window;                 // objectName of the window, e.g. "frmKorisnici"
    QString grid;                   // objectName of the grid, e.g. "grdKorisnici"
    QString title;
    QSize size{700, 400};           // the client area; W and H of the layout are its size
    QList<ListColumn> columns;      // header, width (0 hides), alignment, kind; a loader
                                    // whose columns follow what it reads sets them with
                                    // ListWindow::setColumns before its first row

    // Runs once, under the wait window, before the window is made (creating its tables).
    std::function<void()> prepare;
    // Opens a reader of the rows in load order, one value per column as the grid shows them;
    // column 0 is the key of the table row, column 1 the text the one-row delete question names.
    // A short list is read whole at once (readWhole); a list too long to wait for (the book)
    // gives a reader of its own: the window shows the first screen of its rows at once and reads
    // the rest from the event loop, a slice at a time, while it is shown; meanwhile the status
    // bar counts the rows read ("Се вчитува… 250000"), and the header-click sort, the search and
    // its Last, the print, the exports and the buttons that change rows wait until the last row
    // is in, when the column sorted last sorts them. nullptr: the query did not start (its
    // message shown) and the grid stays empty; a read that fails on the way empties it.
    RowsOpener rows;
    // A change of single rows in place of a reload: the rows of one key (column 0) as the
    // loader reads them, and the order the loader gives its rows in. With both, a save puts
    // only the saved row into the grid and a delete takes out only the rows that went, each
    // where a reload would show it, the sort, selection and search as a reload leaves them;
    // without them every save and delete reloads the whole list. loadKey gives whether its rows
    // were read; after false the whole list is loaded again.
    std::function<bool(ListWindow&, const QString& key, const RowSink& sink)> loadKey;
    QList<LoadOrderKey> loadOrder;

    // The edit dialog, for a new row (row is nullopt) or for the selected one (its number);
    // the component has run the selection check. Gives the key (column 0) of the row it saved,
    // or nullopt when nothing was saved; after a save the component reloads and selects the
    // row of that key. Set: the window has its three buttons, a double click edits, and the
    // Insert key and the search bar's insert action add.
    std::function<std::optional<QString>(ListWindow&, std::optional<int> row)> change;
    // The guarded delete of the selected rows from this table by its ID (empty: no delete
    // action). The Delete key, btnIzbrisi and the search bar's delete action run it.
    QString deleteFrom;
    // The guarded delete hands the confirmed keys to this in place of deleting them from
    // deleteFrom itself: for a table whose writes all pass one place of its own.
    std::function<void(const QStringList& keys)> deleteKeys;
    // The same with the confirmed rows' cells as the grid shows them, in the order of the
    // selection: for a delete that leaves a row another program changed since it was read.
    std::function<void(const QList<QStringList>& rows)> deleteShown;
    // What the one-row delete question names for a row's cells (empty: the text of column 1).
    std::function<QString(const QStringList& row)> deleteDescription;
    ReferenceCheck reference;
    // A delete of the window's own in place of the guarded delete (it reloads itself).
    std::function<void(ListWindow&)> remove;

    EditButtons buttons;
    bool searchBar = true;          // the generation preview has none
    bool statusBar = true;          // the reports have none
    // The first row current and selected once the window has read its rows, for a window
    // whose button acts on one row and where the newest, first, is the usual choice.
    bool selectFirstRow = false;
    bool doubleClickEdits = true;   // when change is set
    int gridTop = 40;               // the grid at (0, gridTop, W - 10, H - gridBottom)
    int gridBottom = 140;

    // Defines the window's own further controls (date boxes, combos, its own buttons),
    // after the grid and the buttons.
    std::function<void(ListWindow&)> addControls;
    // Places those controls for the client size; runs before the toolbar and search bar are
    // placed, on every resize and at the end of every load.
    std::function<void(ListWindow&, int W, int H)> resize;
    // The lines the grid print wizard prints under the title of every page: what the rows
    // cover (the firm, the period, the employee, the limits a check applied); none when not set.
    std::function<QStringList(const ListWindow&)> printHeading;
    // A row the print adds after the grid's rows, by the grid's columns (a row of totals);
    // none when not set or empty.
    std::function<QStringList(const ListWindow&)> printClosingRow;
};

// Opens the window unless one of that name is open; gives the open window either way.
// parent is the main window (nullptr: a top-level window of its own).
ListWindow* openListWindow(const ListWindowDef& def, QWidget* parent);

// The open list window of that name, or nullptr.
ListWindow* findListWindow(const QString& name);

class ListWindow final : public QWidget {
    Q_OBJECT
public:
    const ListWindowDef& def() const { return def_; }
    QTableView* grid() const { return grid_; }
    const ListState& state() const;

    // A control of this window by name (its own, the toolbar's, the search bar's).
    template <typename T = QWidget>
    T* control(const QString& name) const { return findChild<T*>(name); }

    // The window's own controls as its declaration made them (gridtoolbar/windowcontrols.h):
    // null before they are made, and for any other type than theirs.
    template <typename C>
    const C* controls() const { return std::any_cast<C>(&controls_); }
    void keepControls(std::any controls) { controls_ = std::move(controls); }

    // Opens the reader and puts its rows into the list state and the grid (see above), then
    // lays the window out. With a reader of a long list the first screen of rows is shown when
    // it returns and the rest follow from the event loop (a read still running gives way to the
    // new one).
    void reload();
    // Whether rows are still being read (a long list): the list is not whole yet.
    bool reading() const { return bool(reader_); }
    // Other columns, for a loader whose columns follow what it reads (a column per kind of
    // something the period holds): called before it hands its first row. The same columns
    // again change nothing; the sort goes on by the column of the same header.
    void setColumns(const QList<ListColumn>& columns);
    // The selected rows, ascending; making one the only selected row (none: no row).
    QList<int> selectedRows() const;
    void selectRow(std::optional<int> row);
    // Makes the first row whose key (column 0) is key the only selected one; none when no row
    // holds it.
    void selectKey(const QString& key);
    // The values of a row as the grid shows it.
    QStringList row(int row) const;

    // Whether a save or a delete changes single rows (loadKey and loadOrder are declared).
    bool changesSingleRows() const { return def_.loadKey && !def_.loadOrder.isEmpty(); }
    // Reads the rows of these keys again in place of a reload: a row that is gone leaves the
    // grid, a new or changed one stands where a reload would show it; the row selected before
    // is selected again, as a reload does. Without loadKey and loadOrder: a reload.
    void reloadKeys(const QStringList& keys);

    // The window's actions, as its buttons and keys run them.
    void addRow();
    void editRow();
    void deleteRows();

    // The resize routine: the grid, the buttons, the window's own controls, the toolbar,
    // the search bar, the status bar.
    void layOut();

    // Whether the employees changed since the rows were read (shell::employeesVersion).
    bool employeesChanged() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A window coming back to the front reads its rows again when the employees changed
    // while another window had the focus.
    bool event(QEvent* event) override;

private:
    friend ListWindow* openListWindow(const ListWindowDef&, QWidget*);
    ListWindow(const ListWindowDef& def, QWidget* parent);
    void build();
    void change(std::optional<int> row);
    // The row of the load that holds key in column 0 (the first of them), or -1.
    int loadIndexOfKey(const QString& key) const;
    // The first row, in the order shown, whose key (column 0) is key, or -1.
    int rowOfKey(const QString& key) const;
    // Where in load order a row of these values goes: after every row it does not come before.
    int loadPlaceOf(const QStringList& values) const;
    // Whether a row of these values may keep load index at.
    bool fitsAtLoadIndex(int at, const QStringList& values) const;
    // False when the key's rows could not be read (nothing changed then).
    bool refreshKey(const QString& key);
    // The read of the rows: begun by reload, a slice at a time, ended once all rows are in or
    // the read failed. What a read longer than its first slice needs is made when one is.
    void prepareReading();
    void startReading();
    void readSlice(bool firstScreen);
    void endReading();
    // Enables or disables what needs the whole list while it is read.
    void enableWholeList(bool enabled);
    void showReadCount();

    ListWindowDef def_;
    QTableView* grid_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    std::array<QPushButton*, 3> buttons_{};
    std::any controls_;
    bool built_ = false;

    std::unique_ptr<RowReader> reader_;
    QTimer* readTimer_ = nullptr;        // the next slice, once the events before it ran
    QLabel* readCount_ = nullptr;        // in the status bar while rows are read
    QElapsedTimer shownSince_;           // since the rows read last came into the grid
    QList<QWidget*> wholeList_;          // the controls that wait for the whole list
    std::optional<QString> selectAfterRead_;   // the key selected before the read
    quint64 employeesAt_ = 0;            // shell::employeesVersion when the rows were read
};

} // namespace gridtoolbar
