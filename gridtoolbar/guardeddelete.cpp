/*
 * Guards a list grid's add, edit and delete with three steps: a selection check, a check that no
 * selected key is still referenced in another table, and a confirmed delete by key. Each step
 * reads the selection through selectedRows and the cells through the grid's model, with column 0
 * as the key and column 1 as the description. Names pass through quoted before entering a
 * statement, and cell values are bound. The delete builds its one-row question with oneRowQuestion
 * and gives back the row to select after the reload.
 */
#include "gridtoolbar/guardeddelete.h"

#include "gridtoolbar/listgrid.h"
#include "platform/messages.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/schema.h"
#include "shell/texts.h"

#include <QTableView>
#include <QTextBoundaryFinder>

namespace gridtoolbar {

using shell::T;

namespace {

using shell::schema::quoted;

QString cellText(const QTableView* grid, int row, int column)
{
    // A grid without a model reads every cell as empty text.
    const QAbstractItemModel* model = grid->model();
    return model ? model->index(row, column).data(Qt::DisplayRole).toString() : QString();
}

bool deleteRow(const QString& table, const QString& key, const QString& value)
{
    // The key value is bound as a parameter, never spliced into the text; table and key arrive
    // already quoted by the caller.
    return shell::MISCSQL1(shell::app().DB(),
                           QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + key
                               + QStringLiteral(" = ?"),
                           {value});
}

} // namespace

bool PROVERIGRID(bool isNew, int rowCount, const QTableView* grid)
{
    if (isNew)
        return true;
    if (rowCount == 0) {
        platform::MsgInfo(T.CPORNEPOSTOINITUEDENRED, T.CPORGRESKA);
        return false;
    }
    const QList<int> selection = selectedRows(grid);
    if (selection.isEmpty()) {
        platform::MsgInfo(T.CPORNITUEDENREDSELEKTIRAN, T.CPORGRESKA);
        return false;
    }
    if (selection.size() > 1) {
        platform::MsgInfo(T.CPORSELEKTIRANISEPOVECEREDOVI, T.CPORGRESKA);
        return false;
    }
    return true;
}

bool PROVERIPREDBRISENJE(const QString& table, const QTableView* grid, const QString& column,
                         const QString& message)
{
    // quoted gives empty for a name it refuses; then no query runs and the answer is false.
    const QString from = quoted(table), where = quoted(column);
    if (from.isEmpty() || where.isEmpty())
        return false;
    const QString statement = QStringLiteral("SELECT * FROM ") + from + QStringLiteral(" WHERE ")
                              + where + QStringLiteral(" = ?");
    // One query runs per selected row, in ascending order. The first referenced row stops the
    // loop, so the rows after it are not queried.
    for (const int row : selectedRows(grid)) {
        const shell::SqlResult found = shell::SQL(shell::app().DB(), statement, {cellText(grid, row, 0)});
        // A failed query also refuses the delete, without a further message here.
        if (!found.ran)
            return false;
        if (!found.rows.isEmpty()) {
            platform::MsgInfo(message, T.CPORGRESKA);
            return false;
        }
    }
    return true;
}

std::optional<int> TABLEDELETE(const QString& table, const QTableView* grid, const QString& keyColumn,
                               const KeysDeleter& deleter, const RowDescriber& describe)
{
    const QList<int> selection = selectedRows(grid);
    if (selection.isEmpty()) {
        platform::MsgInfo(T.CPORNITUEDENREDSELEKTIRAN, T.CPORGRESKA);
        return std::nullopt;
    }
    const QString from = quoted(table);
    // An empty keyColumn falls back to the column "ID".
    const QString key = quoted(keyColumn.isEmpty() ? QStringLiteral("ID") : keyColumn);
    if (selection.size() > 1) {
        if (!platform::MsgYesNo(T.CPORDALIBRISESITEREDOVI))
            return std::nullopt;
        if (deleter) {
            QStringList keys;
            for (const int row : selection)
                keys << cellText(grid, row, 0);
            deleter(keys);
        }
        // Each row on its own: a row the database refuses (a foreign key) stays, the others go.
        else if (!from.isEmpty() && !key.isEmpty())
            for (const int row : selection)
                deleteRow(from, key, cellText(grid, row, 0));
        // Rows 3, 4 and 5 selected give 5 - 3 = 2. Rows 0 and 1 give 1 - 2 = -1, which means no
        // row.
        const int row = selection.last() - int(selection.size());
        return row >= 0 ? std::optional<int>(row) : std::nullopt;
    }
    const int row = selection.first();
    // Without a describer, column 1's text names the row.
    const QString description = describe ? describe(row) : cellText(grid, row, 1);
    if (platform::MsgYesNo(oneRowQuestion(description))) {
        if (deleter)
            deleter({cellText(grid, row, 0)});
        else if (!from.isEmpty() && !key.isEmpty())
            deleteRow(from, key, cellText(grid, row, 0));
    }
    return row;
}

QString oneRowQuestion(const QString& description)
{
    // When no line break is found, end stays at the full length and the whole text is kept.
    qsizetype end = description.size();
    for (qsizetype i = 0; i < description.size(); ++i) {
        const char16_t c = description.at(i).unicode();
        if (c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029) {
            end = i;
            break;
        }
    }
    QString line = description.left(end);
    bool cut = end < description.size();
    // A single line of 50 characters keeps its first 40, or fewer when position 40 falls inside a
    // grapheme, and then gets "…".
    if (line.size() > kQuotedLength) {
        // Cut between characters as the user sees them, never inside a pair or an accent.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
        graphemes.setPosition(kQuotedLength);
        if (!graphemes.isAtBoundary())
            graphemes.toPreviousBoundary();
        // qMax keeps the truncation length from going below zero.
        line.truncate(qMax<qsizetype>(graphemes.position(), 0));
        cut = true;
    }
    // The ellipsis marks either kind of cut: a dropped further line or a shortened first line.
    if (cut)
        line += QChar(0x2026);
    return T.CPORDALIBRISEZAPIS + line + QStringLiteral(" ?");
}

} // namespace gridtoolbar
