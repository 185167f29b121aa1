#pragma once
// Reads a grid as the exports see it: the header texts as the grid shows them (a sorted
// column's header with its indicator), then every row in the grid's current order, one text
// per column, the hidden columns included. Everything goes through the view's model, so the
// order is the one on screen even when the view sorts through a proxy.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAbstractItemModel;
class QTableView;

namespace gridtoolbar {

// The text a cell value becomes: text unchanged, a number as its digits, a date as the
// dotted date, a logical value as "TRUE" or "FALSE", nothing as empty text.
QString cellText(const QVariant& value);

// The rows of an exported table, handed out one at a time so that a long list is never
// copied whole before it is written.
struct ExportRows {
    int count = 0;
    std::function<QStringList(int row)> at;

    static ExportRows of(const QList<QStringList>& rows);   // rows must outlive the result
};

class ListState;

// A list grid is read from its list state, whose cells are the texts its model shows, with no
// value made for each cell on the way.
class GridReader {
public:
    explicit GridReader(const QTableView* grid);

    int rowCount() const;
    int columnCount() const;
    QStringList header() const;
    QStringList row(int row) const;
    ExportRows rows() const;            // valid while the grid lives

private:
    const QAbstractItemModel* model_ = nullptr;
    const ListState* state_ = nullptr;   // a list grid's
};

// The exported table: the header row first when asked for, then the first rowCount grid
// rows (fewer when the grid has fewer).
QList<QStringList> VCITAJODGRID(const QTableView* grid, bool withHeader, int rowCount);

} // namespace gridtoolbar
