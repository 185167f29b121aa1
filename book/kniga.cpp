// The book window frmKniga, declared on the list-window component: its tables, its 21 columns,
// its loader and its dialog. The component gives it the grid with its list state, the three
// buttons, the Insert and Delete keys, the grid toolbar, the search bar, the status bar, the
// guarded delete (KNIGADELETE) and the layout (KNIGAFORMRESIZE: the grid at 0, 40, W - 10,
// H - 140 and the buttons at columns 30, 180, 780 on row H - 98).
#include "book/kniga.h"

#include "book/bookentry.h"
#include "book/knigachange.h"
#include "book/knigaschema.h"
#include "gridtoolbar/listwindow.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QHash>

using shell::T;

namespace book {

namespace {

QList<gridtoolbar::ListColumn> columns()
{
    using gridtoolbar::ColumnKind;
    QList<gridtoolbar::ListColumn> list;
    for (int i = 0; i < kBookColumns; ++i) {
        gridtoolbar::ListColumn c;
        c.header = T.AHEADERSKNIGA.value(i);
        c.width = T.AWIDTHSKNIGA.value(i);
        c.alignment = T.AJUSTKNIGA.value(i) == 1 ? Qt::AlignRight : Qt::AlignLeft;
        if (i == kColId || i == kColSmena || i == kColVraboteniId
            || (i >= kColFirstCategory && i <= kColVkMinuti))
            c.kind = ColumnKind::Number;
        else if (i == kColDatum)
            c.kind = ColumnKind::Date;
        list.append(c);
    }
    return list;
}

// The numbers a book cell holds are small and repeat on every row: one shared text for each
// keeps the loader from making a fresh string per cell.
class NumberTexts {
public:
    NumberTexts()
    {
        for (int i = 0; i < int(std::size(small_)); ++i)
            small_[size_t(i)] = QString::number(i);
    }
    QString text(int n) const
    {
        return n >= 0 && n < int(std::size(small_)) ? small_[size_t(n)] : QString::number(n);
    }

private:
    std::array<QString, 200> small_;
};

} // namespace

bool KNIGAGETDATA(shell::Db* db, const std::function<void(const QStringList& row)>& sink)
{
    const NumberTexts numbers;
    // A day's entries come together; the dotted text of a date is made once.
    QHash<QString, QString> dotted;
    QStringList out;
    return shell::forEachRow(db, T.STRKNIGA, {}, [&](const QStringList& row) {
        out = row;
        while (out.size() < kBookColumns)
            out.append(QString());
        const QString& compact = row.value(kColDatum);
        auto found = dotted.constFind(compact);
        if (found == dotted.constEnd())
            found = dotted.insert(compact, dottedFromCompact(compact));
        out[kColDatum] = *found;
        int hours = 0, minutes = 0;
        for (int c = 0; c < 2 * kCategoryCount; ++c) {
            const int value = row.value(kColFirstCategory + c).trimmed().toInt();
            out[kColFirstCategory + c] = numbers.text(value);
            (c % 2 == 0 ? hours : minutes) += value;
        }
        const registers::HoursMinutes total = registers::KONVERTHHMM(hours, minutes);
        out[kColVkCasovi] = numbers.text(total.hours);
        out[kColVkMinuti] = numbers.text(total.minutes);
        sink(out);
    });
}

gridtoolbar::ListWindowDef bookWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmKniga");
    def.grid = QStringLiteral("grdKniga");
    def.title = T.CTITKNIGA;
    def.size = {1380, 600};
    def.columns = columns();
    // Each statement runs whatever the one before did: a failure has shown its message and the
    // window opens all the same.
    def.prepare = [] { prepareKniga(shell::app().DB()); };
    def.loadRows = [](gridtoolbar::ListWindow&, const gridtoolbar::RowSink& sink) {
        KNIGAGETDATA(shell::app().DB(), sink);
    };
    def.change = [](gridtoolbar::ListWindow& window, std::optional<int> row) { return KNIGACHANGE(window, row); };
    def.deleteFrom = QStringLiteral("Kniga");
    def.buttons.columns = {30, 180, 780};
    def.buttons.sizes = {QSize(115, 35), QSize(105, 35), QSize(105, 35)};
    def.buttons.largeImages = true;
    return def;
}

std::optional<QString> KNIGACHANGE(gridtoolbar::ListWindow& window, std::optional<int> row)
{
    return openEntryDialog(&window, row ? window.row(*row) : QStringList());
}

void KNIGA()
{
    gridtoolbar::openListWindow(bookWindow(), shell::frmMain());
}

} // namespace book
