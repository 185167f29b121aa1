#pragma once
// A small list window over a little table of its own, for the tests of the list machinery.
#include "gridtoolbar/listwindow.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"

#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace orvtest {

// Probna: five rows; ProbnaRef refers to row 4.
inline void makeProbna(const TempDatabase& db)
{
    db.exec("CREATE TABLE Probna (ID INTEGER PRIMARY KEY AUTOINCREMENT, Ime TEXT, Datum TEXT, Broj INTEGER)");
    db.exec("CREATE TABLE ProbnaRef (ID INTEGER PRIMARY KEY AUTOINCREMENT, ProbnaID INTEGER, "
            "FOREIGN KEY(ProbnaID) REFERENCES Probna(ID))");
    const QList<QVariantList> rows = {{"Јана", "01.12.2016", 10}, {"Ана", "02.01.2016", 9},
                                      {"Стојан", "15.03.2015", 100}, {"Андреј", "01.12.2016", 2},
                                      {"Бранко", "20.05.2016", 9}};
    for (const QVariantList& row : rows)
        db.exec("INSERT INTO Probna (Ime, Datum, Broj) VALUES (?, ?, ?)", row);
    db.exec("INSERT INTO ProbnaRef (ProbnaID) VALUES (4)");
}

struct ProbnaCalls {
    int loads = 0;
    int adds = 0;
    int edits = 0;
    QList<std::optional<int>> rows;        // the row each change was given
    std::optional<QString> savedKey;       // what the dialog gives back
};

inline gridtoolbar::ListWindowDef probnaWindow(ProbnaCalls* calls)
{
    using gridtoolbar::ColumnKind;
    gridtoolbar::ListWindowDef def;
    def.window = "frmProbna";
    def.grid = "grdProbna";
    def.title = "Probna";
    def.size = {1000, 600};
    def.columns = {{"ID", 0, Qt::AlignLeft, ColumnKind::Number},
                   {"Име", 150},
                   {"Датум", 100, Qt::AlignLeft, ColumnKind::Date},
                   {"Број", 80, Qt::AlignRight, ColumnKind::Number}};
    def.rows = gridtoolbar::readWhole([calls](gridtoolbar::ListWindow&) {
        ++calls->loads;
        return shell::SQL(shell::app().DB(), "SELECT ID, Ime, Datum, Broj FROM Probna ORDER BY ID").rows;
    });
    def.change = [calls](gridtoolbar::ListWindow&, std::optional<int> row) {
        ++(row ? calls->edits : calls->adds);
        calls->rows.append(row);
        return calls->savedKey;
    };
    def.deleteFrom = "Probna";
    return def;
}

// The keys (column 0) of the grid's rows, top to bottom.
inline QStringList gridKeys(const QTableView* grid)
{
    QStringList keys;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        keys.append(grid->model()->index(r, 0).data().toString());
    return keys;
}

// What a list window shows, as far as a user can tell two of them apart: its rows in order
// with their load positions, headers and sort marks, the selection, the current row, the
// scroll position, the sort column and where a search for "ан" lands.
struct SeenList {
    QList<QStringList> rows;
    QStringList headers;
    QList<int> selected;
    int current = 0;
    int scroll = 0;
    int sortColumn = -1;
    QList<int> sortStates;
    int search = -1;
    QList<int> loadPositions;
};

inline SeenList seenList(const gridtoolbar::ListWindow& window)
{
    SeenList s;
    const gridtoolbar::ListState& list = window.state();
    for (int r = 0; r < list.rowCount(); ++r) {
        s.rows.append(list.row(r));
        s.loadPositions.append(list.loadPosition(r));
    }
    for (int c = 0; c < list.columnCount(); ++c) {
        s.headers.append(window.grid()->model()->headerData(c, Qt::Horizontal).toString());
        s.sortStates.append(list.sortState(c));
    }
    s.selected = window.selectedRows();
    s.current = list.currentLoadPosition();
    s.scroll = window.grid()->verticalScrollBar()->value();
    s.sortColumn = list.sortColumn();
    s.search = list.search(QStringLiteral("ан"));
    return s;
}

// Compares two pictures field by field; at the first difference the test fails there and this
// gives false. Use through ORV_COMPARE_SEEN, which ends the test function then.
inline bool sameList(const SeenList& got, const SeenList& want, const char* file, int line)
{
    const auto same = [&](const auto& a, const auto& b, const char* what) {
        return QTest::qCompare(a, b, what, what, file, line);
    };
    if (!same(got.rows.size(), want.rows.size(), "rows"))
        return false;
    for (qsizetype r = 0; r < want.rows.size(); ++r)
        if (!same(got.rows.at(r), want.rows.at(r), "row"))
            return false;
    return same(got.loadPositions, want.loadPositions, "loadPositions") && same(got.headers, want.headers, "headers")
           && same(got.sortStates, want.sortStates, "sortStates") && same(got.sortColumn, want.sortColumn, "sortColumn")
           && same(got.selected, want.selected, "selected") && same(got.current, want.current, "current")
           && same(got.scroll, want.scroll, "scroll") && same(got.search, want.search, "search");
}

} // namespace orvtest

#define ORV_COMPARE_SEEN(got, want)                                                            \
    do {                                                                                       \
        if (!::orvtest::sameList(got, want, __FILE__, __LINE__))                               \
            return;                                                                            \
    } while (false)
