#pragma once
// A small list window over a little table of its own, for the tests of the list machinery.
#include "gridtoolbar/listwindow.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"

#include <QTableView>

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
    def.load = [calls](gridtoolbar::ListWindow&) {
        ++calls->loads;
        return shell::SQL(shell::app().DB(), "SELECT ID, Ime, Datum, Broj FROM Probna ORDER BY ID").rows;
    };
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

} // namespace orvtest
