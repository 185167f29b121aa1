// The book window frmKniga, declared on the list-window component: its tables, its 21 columns,
// its loader and its dialog. The component gives it the grid with its list state, the three
// buttons, the Insert and Delete keys, the grid toolbar, the search bar, the status bar, the
// guarded delete (KNIGADELETE) and the layout (KNIGAFORMRESIZE: the grid at 0, 40, W - 10,
// H - 140 and the buttons at columns 30, 180, 780 on row H - 98).
#include "book/windows/kniga.h"

#include "book/bookentry.h"
#include "book/bookgrid.h"
#include "book/windows/knigachange.h"
#include "book/knigaschema.h"
#include "gridtoolbar/listwindow.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <array>
#include <charconv>
#include <span>

using shell::T;

namespace book {

namespace {

// Digits of the numbers a book cell holds: the small ones, which repeat on every row, from one
// table; any other written into the cell's own buffer.
class Digits {
public:
    Digits()
    {
        for (int i = 0; i < kSmall; ++i) {
            const auto end = std::to_chars(table_[size_t(i)].data(), table_[size_t(i)].data() + 4, i).ptr;
            sizes_[size_t(i)] = int(end - table_[size_t(i)].data());
        }
    }
    QByteArrayView of(int value, std::array<char, 12>& buffer) const
    {
        if (value >= 0 && value < kSmall)
            return QByteArrayView(table_[size_t(value)].data(), sizes_[size_t(value)]);
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        return QByteArrayView(buffer.data(), end - buffer.data());
    }

private:
    static constexpr int kSmall = 200;
    std::array<std::array<char, 4>, kSmall> table_{};
    std::array<int, kSmall> sizes_{};
};

} // namespace

bool KNIGAGETDATA(shell::Db* db, const gridtoolbar::RowSink& sink)
{
    // The cells go on as the bytes SQLite holds, so that a value the list already holds (a
    // date, a time, an hour) never becomes a string of its own.
    const Digits digits;
    std::array<QByteArrayView, kBookColumns> cells{};
    std::array<char, 10> dotted{};
    std::array<std::array<char, 12>, kBookColumns> buffers{};
    return shell::forEachRowUtf8(db, T.STRKNIGA, {}, [&](std::span<const QByteArrayView> row) {
        for (size_t c = 0; c < cells.size(); ++c)
            cells[c] = c < row.size() ? row[c] : QByteArrayView();
        const QByteArrayView datum = cells[kColDatum];
        if (datum.size() == 8) {
            dotted = {datum[6], datum[7], '.', datum[4], datum[5], '.', datum[0], datum[1], datum[2], datum[3]};
            cells[kColDatum] = QByteArrayView(dotted.data(), dotted.size());
        }
        int hours = 0, minutes = 0;
        for (int c = kColFirstCategory; c < kColFirstCategory + 2 * kCategoryCount; ++c) {
            const int value = int(storedNumber(cells[size_t(c)]));
            cells[size_t(c)] = digits.of(value, buffers[size_t(c)]);
            ((c - kColFirstCategory) % 2 == 0 ? hours : minutes) += value;
        }
        const registers::HoursMinutes total = registers::KONVERTHHMM(hours, minutes);
        cells[kColVkCasovi] = digits.of(total.hours, buffers[kColVkCasovi]);
        cells[kColVkMinuti] = digits.of(total.minutes, buffers[kColVkMinuti]);
        sink.utf8(cells);
    });
}

gridtoolbar::ListWindowDef bookWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmKniga");
    def.grid = QStringLiteral("grdKniga");
    def.title = T.CTITKNIGA;
    def.size = {1380, 600};
    def.columns = bookGridColumns(GridAlignment::FromTable);
    // Each statement runs whatever the one before did: a failure has shown its message and the
    // window opens all the same.
    def.prepare = [] { prepareKniga(shell::app().DB()); };
    def.loadRows = [](gridtoolbar::ListWindow&, const gridtoolbar::RowSink& sink) {
        return KNIGAGETDATA(shell::app().DB(), sink);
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
