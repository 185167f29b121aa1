// The employee list window frmVraboteni, declared on the list-window component: its tables,
// its 23 columns, its loader and its dialog. The component gives it the grid with its list
// state, the buttons, the Insert and Delete keys, the grid toolbar, the search bar, the status
// bar, the guarded delete (VRABOTENIDELETE) and the layout (VRABOTENIFORMRESIZE: the grid at
// 0, 40, W - 10, H - 140 and the buttons at columns 30, 180, 330 on row H - 98).
#include "registers/vraboteni.h"

#include "gridtoolbar/listwindow.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"
#include "shell/udfs.h"

#include <memory>

using shell::T;

namespace registers {

namespace {

constexpr int kTickColumn = kVraOdiNaRabota;

QList<gridtoolbar::ListColumn> columns()
{
    QList<gridtoolbar::ListColumn> list;
    for (qsizetype i = 0; i < T.AHEADERSVRABOTENI.size(); ++i) {
        gridtoolbar::ListColumn c;
        c.header = T.AHEADERSVRABOTENI.at(i);
        c.width = T.AWIDTHSVRABOTENI.value(i);
        c.alignment = Qt::AlignLeft;
        if (i == 0)
            c.kind = gridtoolbar::ColumnKind::Number;
        else if (i == kVraDatumNaRadjanje)
            c.kind = gridtoolbar::ColumnKind::Date;
        list.append(c);
    }
    return list;
}

// The rows as the grid shows them: the goes-to-work flag as its tick.
QList<QStringList> VRABOTENIGETDATA()
{
    QList<QStringList> rows = shell::SQL(shell::app().DB(), T.STRSELECTVRA).rows;
    for (QStringList& row : rows)
        if (row.size() > kTickColumn)
            row[kTickColumn] = shell::CHKINTTOCH(row.at(kTickColumn).trimmed().toInt());
    return rows;
}

} // namespace

gridtoolbar::ListWindowDef employeeWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmVraboteni");
    def.grid = QStringLiteral("grdVraboteni");
    def.title = T.CTITVRABOTENI;
    def.size = {1100, 550};
    def.columns = columns();
    def.prepare = [] {
        shell::Db* db = shell::app().DB();
        createEmployeeTables(db);
        AZURTABELAVRABOTENI(db);
    };
    def.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&) { return VRABOTENIGETDATA(); });
    // The schedule a new employee starts with lives as long as this window: every opening of
    // the window starts from the fixed defaults again.
    auto defaults = std::make_shared<EmployeeDefaults>();
    // VRABOTENICHANGE: the dialog for a new employee or the selected one.
    def.change = [defaults](gridtoolbar::ListWindow& window, std::optional<int> row) {
        return openEmployeeDialog(&window, !row, row ? window.row(*row) : QStringList(), *defaults);
    };
    def.deleteFrom = QStringLiteral("Vraboteni");
    return def;
}

void VRABOTENI()
{
    gridtoolbar::openListWindow(employeeWindow(), shell::frmMain());
}

} // namespace registers
