#include "gridtoolbar/listgrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>

namespace gridtoolbar {

namespace {

QStringList headersOf(const QList<ListColumn>& columns)
{
    QStringList headers;
    for (const ListColumn& c : columns)
        headers.append(c.header);
    return headers;
}

QList<ColumnKind> kindsOf(const QList<ListColumn>& columns)
{
    QList<ColumnKind> kinds;
    for (const ListColumn& c : columns)
        kinds.append(c.kind);
    return kinds;
}

// The first column the user can see, for the current index and the scrolling.
int firstVisibleColumn(const QTableView* grid)
{
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c)
        if (!grid->isColumnHidden(c))
            return c;
    return 0;
}

// The property of a grid that counts the columns its header clicks are wired for.
const char* const kWiredColumns = "orvWiredHeaderColumns";

void applyWidths(QTableView* grid, const QList<ListColumn>& columns)
{
    for (int c = 0; c < int(columns.size()); ++c) {
        grid->setColumnHidden(c, columns.at(c).width <= 0);
        if (columns.at(c).width > 0)
            grid->setColumnWidth(c, columns.at(c).width);
    }
}

// Header clicks for the columns from the first not yet wired to count.
void wireHeaderClicks(QTableView* grid, int count)
{
    const int wired = grid->property(kWiredColumns).toInt();
    if (count <= wired)
        return;
    QList<HeaderAction> actions = CREATECHEADCLICK(count);
    for (int c = 0; c < wired; ++c)
        actions[c] = {};
    setHeaderActions(grid, actions);
    grid->setProperty(kWiredColumns, count);
}

} // namespace

ListModel::ListModel(const QList<ListColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), state_(headersOf(columns), kindsOf(columns))
{
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : state_.rowCount();
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : state_.columnCount();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return state_.cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columns_.at(index.column()).alignment | Qt::AlignVCenter);
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= state_.columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return state_.header(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(columns_.at(section).alignment | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && !columns_.at(section).toolTip.isEmpty())
        return columns_.at(section).toolTip;
    return {};
}

bool ListModel::setColumns(const QList<ListColumn>& columns)
{
    if (columns == columns_)
        return false;
    const auto [sorted, order] = state_.keptSort();
    const QString sortedHeader = sorted >= 0 ? state_.originalHeaders().value(sorted) : QString();
    const bool loading = state_.loading();
    beginResetModel();
    columns_ = columns;
    state_ = ListState(headersOf(columns), kindsOf(columns));
    if (loading)
        state_.beginRows();
    // Sorted again on the rows of the load that follows, as a reload keeps its sort.
    const int at = sorted >= 0 ? int(state_.originalHeaders().indexOf(sortedHeader)) : -1;
    if (at >= 0 && order != SortOrder::None)
        state_.keepSort(at, order);
    endResetModel();
    return true;
}

void ListModel::setRows(QList<QStringList> rows)
{
    beginLoad();
    feedRows(rows, sink());
    endLoad();
}

RowSink ListModel::sink()
{
    return RowSink([this](const QStringList& values) { state_.appendRow(values); },
                   [this](Utf8Cells cells) { state_.appendUtf8Row(cells); });
}

void ListModel::beginLoad()
{
    // The rows go out and come in as two row ranges rather than a model reset, which would
    // also reset the header: the column widths and hidden columns stay as the window set them.
    dropLoaded();
    // Until the load ends no column is sorted: the header drops its indicator meanwhile.
    if (state_.columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, state_.columnCount() - 1);
}

void ListModel::showRead()
{
    const int shown = state_.rowCount(), read = state_.appendedRows();
    if (read <= shown)
        return;
    beginInsertRows({}, shown, read - 1);
    state_.showAppended();
    endInsertRows();
}

void ListModel::dropLoaded()
{
    if (state_.rowCount() > 0) {
        beginRemoveRows({}, 0, state_.rowCount() - 1);
        state_.beginRows();
        endRemoveRows();
    } else {
        state_.beginRows();
    }
}

void ListModel::endLoad()
{
    if (state_.rowCount() > 0) {
        // Rows shown while they were read: the last of them come in, then the sort of the
        // column sorted last re-orders them as a header click would.
        showRead();
        reorder([&] { state_.endRows(); });
        return;
    }
    if (const int count = state_.appendedRows(); count > 0) {
        beginInsertRows({}, 0, count - 1);
        state_.endRows();
        endInsertRows();
    } else {
        state_.endRows();
    }
    if (state_.columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, state_.columnCount() - 1);
}

void ListModel::sortByClick(int column, std::optional<int> state)
{
    if (column < 0 || column >= state_.columnCount())
        return;
    sortByClick(column, state ? sortOrderOf(*state) : state_.sortOrder(column));
}

void ListModel::sortByClick(int column, SortOrder from)
{
    if (column < 0 || column >= state_.columnCount() || state_.loading())
        return;
    reorder([&] { state_.sortByClick(column, from); });
}

void ListModel::reorder(const std::function<void()>& change)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Indexes held elsewhere (the selection, the current index) follow their rows.
    const QModelIndexList held = persistentIndexList();
    std::vector<int> loadPositions;
    loadPositions.reserve(size_t(held.size()));
    for (const QModelIndex& index : held)
        loadPositions.push_back(state_.loadPosition(index.row()));
    change();
    if (!held.isEmpty()) {
        std::vector<int> rowOf(size_t(state_.loadedCount()) + 1, -1);
        for (int r = 0; r < state_.rowCount(); ++r)
            rowOf[size_t(state_.loadPosition(r))] = r;
        QModelIndexList moved;
        moved.reserve(held.size());
        for (qsizetype i = 0; i < held.size(); ++i)
            moved.append(index(rowOf[size_t(loadPositions[size_t(i)])], held.at(i).column()));
        changePersistentIndexList(held, moved);
    }
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    if (state_.columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, state_.columnCount() - 1);
}

void ListModel::restoreReloadOrder()
{
    if (state_.inReloadOrder())
        state_.restoreReloadOrder();   // the sort states alone
    else
        reorder([&] { state_.restoreReloadOrder(); });
}

void ListModel::removeLoaded(const std::vector<std::uint32_t>& loadIndexes)
{
    std::vector<int> rows;
    for (const std::uint32_t index : loadIndexes)
        if (const int row = state_.rowOfLoadIndex(int(index)); row >= 0)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Each run of adjacent rows goes at once, from the bottom up, so that the rows above keep
    // their numbers: a view's work for a removal grows with the list, not with the run.
    for (size_t i = 0; i < rows.size();) {
        size_t j = i + 1;
        while (j < rows.size() && rows[j] == rows[j - 1] - 1)
            ++j;
        const int first = rows[j - 1], last = rows[i];
        beginRemoveRows({}, first, last);
        for (int row = last; row >= first; --row)
            state_.hideRow(row);
        endRemoveRows();
        i = j;
    }
    // What is shown does not change: the rows left close up in load order underneath.
    state_.eraseLoaded(loadIndexes);
}

int ListModel::showAtReloadPlace(int loadIndex)
{
    const int row = state_.reloadPlaceOf(loadIndex);
    beginInsertRows({}, row, row);
    state_.showLoaded(row, loadIndex);
    endInsertRows();
    return row;
}

int ListModel::insertLoaded(int loadIndex, const QStringList& values)
{
    state_.insertLoaded(loadIndex, values);
    return showAtReloadPlace(loadIndex);
}

int ListModel::replaceLoaded(int loadIndex, const QStringList& values)
{
    const int row = state_.rowOfLoadIndex(loadIndex);
    if (row < 0) {
        state_.replaceLoaded(loadIndex, values);
        return showAtReloadPlace(loadIndex);
    }
    // The row is told to the views as changed where it stays, or as moved where it goes: never
    // as taken out and put in again, which costs a view a walk over every row.
    state_.hideRow(row);
    state_.replaceLoaded(loadIndex, values);
    const int place = state_.reloadPlaceOf(loadIndex);
    state_.showLoaded(row, loadIndex);
    if (place != row) {
        // The place counts the rows without this one; the move names the row it goes before.
        beginMoveRows({}, row, row, {}, place > row ? place + 1 : place);
        state_.hideRow(row);
        state_.showLoaded(place, loadIndex);
        endMoveRows();
    }
    if (state_.columnCount() > 0)
        Q_EMIT dataChanged(index(place, 0), index(place, state_.columnCount() - 1), {Qt::DisplayRole});
    return place;
}

QTableView* addListGrid(QWidget* window, const QString& name, const QList<ListColumn>& columns)
{
    auto* grid = new QTableView(window);
    grid->setObjectName(name);
    auto* model = new ListModel(columns, grid);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSortingEnabled(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    // Every row is one line high: a fixed height keeps a long list as cheap as a short one.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    QHeaderView* header = grid->horizontalHeader();
    header->setSortIndicatorShown(false);   // the indicator is in the header text
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    applyWidths(grid, columns);
    wireHeaderClicks(grid, int(columns.size()));
    // The row that looks chosen is the row the buttons act on: a selection emptied leaves no
    // row current, and a row made current with nothing selected (the view makes the first row
    // current as it takes the focus) is selected too, once the event that moved it is done (a
    // Ctrl+click selects its row itself).
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, grid, [grid] {
        MA_SETFRN(grid);
        if (!grid->selectionModel()->hasSelection() && grid->selectionModel()->currentIndex().isValid())
            grid->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    });
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
                     [grid](const QModelIndex& current) {
                         if (!current.isValid())
                             return;
                         QMetaObject::invokeMethod(grid, [grid] {
                             const QModelIndex now = grid->selectionModel()->currentIndex();
                             if (now.isValid() && !grid->selectionModel()->hasSelection())
                                 selectRow(grid, now.row());
                         }, Qt::QueuedConnection);
                     });
    return grid;
}

void setListColumns(QTableView* grid, const QList<ListColumn>& columns)
{
    ListModel* model = listModel(grid);
    // A reset model lays its header out afresh, so the widths are set again.
    if (!model || !model->setColumns(columns))
        return;
    applyWidths(grid, columns);
    wireHeaderClicks(grid, int(columns.size()));
}

ListModel* listModel(const QTableView* grid)
{
    return grid ? qobject_cast<ListModel*>(grid->model()) : nullptr;
}

const ListState* listState(const QTableView* grid)
{
    const ListModel* model = listModel(grid);
    return model ? &model->state() : nullptr;
}

QString definedHeader(const QTableView* grid, int column)
{
    if (const ListState* state = listState(grid))
        return state->originalHeaders().value(column);
    return grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QList<HeaderAction> CREATECHEADCLICK(int n)
{
    QList<HeaderAction> actions;
    for (int i = 0; i < n; ++i)
        actions.append([i](QTableView* grid) { MA_SORTCOLUMN(grid, i); });
    return actions;
}

void setHeaderActions(QTableView* grid, const QList<HeaderAction>& actions)
{
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, grid,
                     [grid, actions](int section) {
                         if (section >= 0 && section < actions.size() && actions.at(section))
                             actions.at(section)(grid);
                     });
}

void MA_SORTCOLUMN(QTableView* grid, int column, std::optional<int> state)
{
    const ListModel* model = listModel(grid);
    if (!model || column < 0 || column >= model->columnCount())
        return;
    MA_SORTCOLUMN(grid, column, state ? sortOrderOf(*state) : model->state().sortOrder(column));
}

void MA_SORTCOLUMN(QTableView* grid, int column, SortOrder from)
{
    ListModel* model = listModel(grid);
    // A list still being read is not sorted: its rows come on in load order.
    if (!model || column < 0 || column >= model->columnCount() || model->state().loading())
        return;
    MA_GRD2DATA(grid);
    model->sortByClick(column, from);
    const ListState& list = model->state();
    const int place = list.rowOfLoadPosition(list.currentLoadPosition());
    selectRow(grid, list.rowCount() > 0 ? std::optional<int>(std::max(place, 0)) : std::nullopt);
}

void MA_GRD2DATA(QTableView* grid)
{
    MA_SETFRN(grid);
}

void MA_SETFRN(QTableView* grid)
{
    ListModel* model = listModel(grid);
    if (!model || model->state().rowCount() == 0)
        return;
    const QList<int> rows = selectedRows(grid);
    model->setCurrentRow(rows.isEmpty() ? 0 : rows.first());
}

void MA_SEARCH(QTableView* grid, const QString& text)
{
    const ListState* list = listState(grid);
    if (!list)
        return;
    const int row = list->search(text);
    if (row >= 0)
        selectRow(grid, row);
}

void loadListGrid(QTableView* grid, QList<QStringList> rows)
{
    loadListGrid(grid, [&rows](const RowSink& sink) {
        feedRows(rows, sink);
        return true;
    });
}

void loadListGrid(QTableView* grid, const std::function<bool(const RowSink&)>& produce)
{
    ListModel* model = listModel(grid);
    if (!model)
        return;
    const QList<int> selected = selectedRows(grid);
    const bool hadSelection = !selected.isEmpty() && model->state().columnCount() > 0;
    const QString key = hadSelection ? model->state().cell(selected.first(), 0) : QString();
    model->beginLoad();
    if (produce && !produce(model->sink()))
        model->dropLoaded();
    model->endLoad();
    const int row = hadSelection ? model->state().findRow(0, key) : -1;
    selectRow(grid, row >= 0 ? std::optional<int>(row) : std::nullopt);
}

QList<int> selectedRows(const QTableView* grid)
{
    QList<int> rows;
    if (!grid || !grid->selectionModel())
        return rows;
    const QItemSelection selection = grid->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection)
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.append(r);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void selectRow(QTableView* grid, std::optional<int> row)
{
    QItemSelectionModel* selection = grid->selectionModel();
    QAbstractItemModel* model = grid->model();
    if (!selection || !model)
        return;
    if (!row || *row < 0 || *row >= model->rowCount() || model->columnCount() == 0) {
        // No row stays marked as the current one either: it would look chosen while the
        // buttons find nothing selected.
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex first = model->index(*row, 0);
    const QModelIndex last = model->index(*row, model->columnCount() - 1);
    selection->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    const QModelIndex shown = model->index(*row, firstVisibleColumn(grid));
    selection->setCurrentIndex(shown, QItemSelectionModel::NoUpdate);
    grid->scrollTo(shown);
}

} // namespace gridtoolbar
