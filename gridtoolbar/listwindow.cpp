#include "gridtoolbar/listwindow.h"

#include "gridtoolbar/guardeddelete.h"
#include "gridtoolbar/searchbar.h"
#include "gridtoolbar/toolbar.h"
#include "platform/controls.h"
#include "platform/waitwindow.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "shell/udfs.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

namespace gridtoolbar {

using shell::T;

ListWindow* findListWindow(const QString& name)
{
    return qobject_cast<ListWindow*>(platform::findWindow(name));
}

ListWindow* openListWindow(const ListWindowDef& def, QWidget* parent)
{
    if (QWidget* open = platform::showOpenWindow(def.window))
        return qobject_cast<ListWindow*>(open);
    if (def.prepare) {
        platform::WaitWindow wait(T.CPORSEPREZEMAATPODATOCITEODBAZA);
        def.prepare();
    }
    auto* window = new ListWindow(def, parent);
    window->build();
    return window;
}

ListWindow::ListWindow(const ListWindowDef& def, QWidget* parent)
    : QWidget(parent, parent ? platform::childWindowFlags() : Qt::WindowFlags(Qt::Window)), def_(def)
{
    setObjectName(def_.window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(def_.title);
    resize(def_.size);
}

void ListWindow::build()
{
    // The grid comes with its list state and its header-click actions.
    grid_ = addListGrid(this, def_.grid, def_.columns);
    if (def_.change && def_.doubleClickEdits)
        connect(grid_, &QTableView::doubleClicked, this, [this] { editRow(); });

    const bool canDelete = !def_.deleteFrom.isEmpty() || bool(def_.remove);
    if (def_.change) {
        const QString large = def_.buttons.largeImages ? QStringLiteral("img24") : QStringLiteral("img16");
        const QString captions[] = {T.CCAPTIONDODAJNOV, T.CCAPTIONIZMENI, T.CCAPTIONIZBRISI};
        const QString tips[] = {T.CTOOLTIPDODAJNOV, T.CTOOLTIPIZMENI, T.CTOOLTIPIZBRISI};
        const char* const names[] = {"btnDodaj", "btnIzmeni", "btnIzbrisi"};
        const char* const images[] = {"Add", "Edit", "Delete"};
        for (int i = 0; i < 3; ++i) {
            const QSize size = def_.buttons.sizes.at(size_t(i));
            buttons_[size_t(i)] = platform::addButton(this, QLatin1String(names[i]), captions[i],
                                                      large + QLatin1String(images[i]),
                                                      {0, 0, size.width(), size.height()}, tips[i]);
        }
        connect(buttons_[0], &QPushButton::clicked, this, [this] { addRow(); });
        connect(buttons_[1], &QPushButton::clicked, this, [this] { editRow(); });
        connect(buttons_[2], &QPushButton::clicked, this, [this] { deleteRows(); });
        buttons_[2]->setEnabled(canDelete);
    }
    if (def_.addControls)
        def_.addControls(*this);

    // The actions hold the window weakly: a key or a search bar never outlives it, but a
    // queued event must not run on a window being torn down.
    QPointer<ListWindow> self(this);
    Action add, remove;
    if (def_.change)
        add = [self] { if (self) self->addRow(); };
    if (canDelete)
        remove = [self] { if (self) self->deleteRows(); };
    bindWindowKey(this, Qt::Key_Insert, add);
    bindWindowKey(this, Qt::Key_Delete, remove);

    ADDGRIDTOOLBAR(grid_, this);
    if (def_.searchBar)
        ADDSEARCH(grid_, this, add, remove);
    if (def_.statusBar)
        statusBar_ = shell::STATUSBARB(this);
    built_ = true;
    layOut();
    platform::centreOnScreen(this);
    show();
    reload();
    if (def_.selectFirstRow && selectedRows().isEmpty() && state().rowCount() > 0)
        selectRow(0);
}

const ListState& ListWindow::state() const
{
    return *listState(grid_);
}

void ListWindow::reload()
{
    employeesAt_ = shell::employeesVersion(shell::app().DB());
    startReading();
}

void ListWindow::setColumns(const QList<ListColumn>& columns)
{
    setListColumns(grid_, columns);
}

QList<int> ListWindow::selectedRows() const
{
    return gridtoolbar::selectedRows(grid_);
}

void ListWindow::selectRow(std::optional<int> row)
{
    gridtoolbar::selectRow(grid_, row);
}

QStringList ListWindow::row(int row) const
{
    return state().row(row);
}

void ListWindow::selectKey(const QString& key)
{
    const int row = rowOfKey(key);
    selectRow(row >= 0 ? std::optional<int>(row) : std::nullopt);
}

void ListWindow::addRow()
{
    // A row changed while the list is read could not be put in its place: the keys wait.
    if (reading())
        return;
    if (def_.change && PROVERIGRID(true, state().rowCount(), grid_))
        change(std::nullopt);
}

void ListWindow::editRow()
{
    if (reading() || !def_.change || !PROVERIGRID(false, state().rowCount(), grid_))
        return;
    // The check refused an empty selection with its message; this holds only should a
    // selection vanish between the check and the dialog.
    const QList<int> selected = selectedRows();
    if (!selected.isEmpty())
        change(selected.first());
}

void ListWindow::change(std::optional<int> row)
{
    // Only a save reloads: a cancelled dialog leaves the list, its order and its selection.
    const QString before = row ? state().cell(*row, 0) : QString();
    const std::optional<QString> saved = def_.change(*this, row);
    if (!saved)
        return;
    // An edit may have given the row another key: the old one is read again too.
    QStringList keys{*saved};
    if (row && before != *saved)
        keys.prepend(before);
    reloadKeys(keys);
    selectKey(*saved);
}

void ListWindow::deleteRows()
{
    if (reading())
        return;
    if (def_.remove) {
        def_.remove(*this);
        return;
    }
    if (def_.deleteFrom.isEmpty())
        return;
    const ReferenceCheck& reference = def_.reference;
    if (!reference.table.isEmpty()
        && !PROVERIPREDBRISENJE(reference.table, grid_, reference.column, reference.message))
        return;
    for (const ReferencingColumn& further : reference.more)
        if (!PROVERIPREDBRISENJE(further.table, grid_, further.column, reference.message))
            return;
    QStringList keys;
    QHash<QString, QStringList> shown;
    for (const int selected : selectedRows()) {
        keys.append(state().cell(selected, 0));
        if (def_.deleteShown)
            shown.insert(keys.last(), row(selected));
    }
    RowDescriber describe;
    if (def_.deleteDescription)
        describe = [this](int gridRow) { return def_.deleteDescription(row(gridRow)); };
    KeysDeleter deleter = def_.deleteKeys;
    if (def_.deleteShown)
        deleter = [this, &shown](const QStringList& confirmed) {
            QList<QStringList> rows;
            for (const QString& key : confirmed)
                rows.append(shown.value(key));
            def_.deleteShown(rows);
        };
    const std::optional<int> next = TABLEDELETE(def_.deleteFrom, grid_, QString(), deleter, describe);
    // Whatever was answered, and whichever delete the database refused, the rows are read again.
    reloadKeys(keys);
    selectRow(next);
}

void ListWindow::layOut()
{
    if (!built_)
        return;
    const int w = width(), h = height();
    if (statusBar_) {
        const int barHeight = statusBar_->sizeHint().height();
        statusBar_->setGeometry(0, h - barHeight, w, barHeight);
    }
    grid_->setGeometry(0, def_.gridTop, w - 10, h - def_.gridBottom);
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i])
            buttons_[i]->move(def_.buttons.columns.at(i), h - def_.buttons.fromBottom);
    if (def_.resize)
        def_.resize(*this, w, h);
    RESIZEGRIDTOOLBAR(this);
    if (def_.searchBar)
        RESIZESEARCH(this);
}

bool ListWindow::employeesChanged() const
{
    return shell::employeesVersion(shell::app().DB()) != employeesAt_;
}

bool ListWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && built_ && !reading() && employeesChanged())
        reload();
    // A closed window reads no more: the read it was in lets go of the database now, not when
    // the window is deleted later, so a restore that follows finds no read holding the file.
    if (event->type() == QEvent::Close && reading()) {
        reader_.reset();
        readTimer_->stop();
    }
    return QWidget::event(event);
}

void ListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

} // namespace gridtoolbar
