/*
 * Turns a grid into rows of text for the exports. cellText converts each model value to text, and
 * GridReader takes the header and rows from the grid's list state when one is found for the grid,
 * otherwise from the view's model in display role. rows() hands rows out one at a time, and
 * VCITAJODGRID gathers the optional header and a capped number of rows into one table.
 */
#include "gridtoolbar/gridread.h"

#include "gridtoolbar/listgrid.h"

#include "platform/uisettings.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QTableView>

namespace gridtoolbar {

QString cellText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QDate:
        return platform::dateToText(value.toDate());
    default:
        // Numbers come out as their digits, with no padding to a column width.
        return value.toString();
    }
}

ExportRows ExportRows::of(const QList<QStringList>& rows)
{
    // The lambda holds a reference to rows, not a copy, so the list must outlive the result.
    return {int(rows.size()), [&rows](int row) { return rows.at(row); }};
}

GridReader::GridReader(const QTableView* grid)
    : model_(grid ? grid->model() : nullptr), state_(listState(grid))
{
}

int GridReader::rowCount() const
{
    // With no grid or model the grid reads as empty, so header() and row() loop over no columns.
    return model_ ? model_->rowCount() : 0;
}

int GridReader::columnCount() const
{
    return model_ ? model_->columnCount() : 0;
}

QStringList GridReader::header() const
{
    QStringList texts;
    const int columns = columnCount();
    texts.reserve(columns);
    for (int column = 0; column < columns; ++column)
        texts.append(state_ ? state_->header(column)
                            : cellText(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole)));
    return texts;
}

QStringList GridReader::row(int row) const
{
    if (state_)
        return state_->row(row);
    QStringList texts;
    const int columns = columnCount();
    texts.reserve(columns);
    for (int column = 0; column < columns; ++column)
        texts.append(cellText(model_->data(model_->index(row, column), Qt::DisplayRole)));
    return texts;
}

ExportRows GridReader::rows() const
{
    // The reader is copied into the function, but it holds only pointers, so the rows stay
    // readable only while the grid lives.
    return {rowCount(), [reader = *this](int row) { return reader.row(row); }};
}

QList<QStringList> VCITAJODGRID(const QTableView* grid, bool withHeader, int rowCount)
{
    const GridReader reader(grid);
    // For example, asking for 100 rows of a 40-row grid gives 40, and a negative count gives none.
    const int rows = qMin(rowCount, reader.rowCount());
    QList<QStringList> table;
    table.reserve(qMax(0, rows) + (withHeader ? 1 : 0));
    if (withHeader)
        table.append(reader.header());
    for (int row = 0; row < rows; ++row)
        table.append(reader.row(row));
    return table;
}

} // namespace gridtoolbar
