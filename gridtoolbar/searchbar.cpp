/*
 * Adds a search bar to a list window: four buttons that move the grid's selection, a text box
 * whose typing searches the grid, and a flat View button, all kept at fixed distances from the
 * window's right edge by RESIZESEARCH, which must run again whenever the window's width changes.
 * The window's Insert and Delete shortcuts are found again by their object names, so at most one
 * exists per key. While the search box has the focus, those two shortcuts are removed so that the
 * keys edit its text; when it loses the focus, they are bound again to the add and delete actions.
 */
#include "gridtoolbar/searchbar.h"

#include "gridtoolbar/listgrid.h"
#include "platform/controls.h"
#include "shell/texts.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

namespace gridtoolbar {

using shell::T;

namespace {

constexpr int kButtonRow = 12;
constexpr int kBoxRow = 10;

// The shortcut's object name, which is how windowKey finds it again; keys other than Insert and
// Delete are named by their code, so key 65 gives "key65".
QString keyName(int key)
{
    return key == Qt::Key_Insert ? QStringLiteral("keyInsert")
         : key == Qt::Key_Delete ? QStringLiteral("keyDelete")
                                 : QStringLiteral("key%1").arg(key);
}

// Runs the got-focus and lost-focus actions of the search box.
class SearchFocus final : public QObject {
public:
    SearchFocus(QWidget* window, Action add, Action remove, QObject* parent)
        : QObject(parent), window_(window), add_(std::move(add)), remove_(std::move(remove))
    {
    }

protected:
    // The event is never consumed, so the box still handles its focus itself; once the window is
    // gone, the QPointer is null and nothing is bound or released.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (window_ && event->type() == QEvent::FocusIn)
            MA_GOTFOCUS(window_);
        else if (window_ && event->type() == QEvent::FocusOut)
            MA_LOSTFOCUS(window_, add_, remove_);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
    Action add_, remove_;
};

struct Slot { const char* name; const char* image; };
// Their order matches the tips and moves arrays in ADDSEARCH and the left-to-right positions in
// RESIZESEARCH.
const Slot kSlots[] = {{"Next", "img16Next"}, {"Previous", "img16Previous"},
                       {"First", "img16First"}, {"Last", "img16Last"}};

QPushButton* smallButton(QWidget* window, const QString& name, const QString& image, const QString& toolTip)
{
    QPushButton* button = platform::addButton(window, name, QString(), image, {0, kButtonRow, 16, 16}, toolTip);
    button->setIconSize(QSize(12, 12));
    button->setFocusPolicy(Qt::NoFocus);   // navigating leaves the focus where it is
    return button;
}

void moveTo(QWidget* window, const QString& name, int column, int row)
{
    if (auto* w = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly))
        w->move(column, row);
}

// The previous and next buttons move only from a single selected row; with none or several
// selected, they do nothing.
int selectedSingle(const QTableView* grid)
{
    const QList<int> rows = selectedRows(grid);
    return rows.size() == 1 ? rows.first() : -1;
}

} // namespace

QShortcut* windowKey(QWidget* window, int key)
{
    return window ? window->findChild<QShortcut*>(keyName(key), Qt::FindDirectChildrenOnly) : nullptr;
}

void bindWindowKey(QWidget* window, int key, const Action& action)
{
    // Removing the key's old shortcut first keeps one per key, and an empty action leaves the key
    // unbound.
    releaseWindowKey(window, key);
    if (!action)
        return;
    auto* shortcut = new QShortcut(QKeySequence(key), window);
    shortcut->setObjectName(keyName(key));
    shortcut->setContext(Qt::WindowShortcut);
    // A held key runs its action once, not once per repeat.
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, window, action);
}

void releaseWindowKey(QWidget* window, int key)
{
    // When the key is not bound, the lookup gives null and deleting it does nothing.
    delete windowKey(window, key);
}

void ADDSEARCH(QTableView* grid, QWidget* window, const Action& addAction, const Action& deleteAction)
{
    // Each button and the box check this before acting, so a click after the grid is destroyed
    // does nothing.
    QPointer<QTableView> target(grid);
    const QString tips[] = {T.CTOOLTIPSLEDENRED, T.CTOOLTIPPRETHODENRED, T.CTOOLTIPPRVRED, T.CTOOLTIPPOSLEDENRED};
    void (*const moves[])(QTableView*) = {GONEXT, GOPREVIOUS, GOFIRST, GOLAST};
    for (int k = 0; k < 4; ++k) {
        QPushButton* button = smallButton(window, QLatin1String(kSlots[k].name), QLatin1String(kSlots[k].image), tips[k]);
        const auto move = moves[k];
        QObject::connect(button, &QPushButton::clicked, window, [target, move] { if (target) move(target); });
    }
    QLineEdit* box = platform::addTextBox(window, QStringLiteral("tbSearch"), {0, kBoxRow, 100, 20},
                                          T.CTOOLTIPSEARCH, QString());
    QObject::connect(box, &QLineEdit::textChanged, window, [target](const QString& text) {
        if (target)
            MA_SEARCH(target, text);
    });
    // Parented to the box, the filter is deleted with it.
    box->installEventFilter(new SearchFocus(window, addAction, deleteAction, box));
    smallButton(window, QStringLiteral("View"), QStringLiteral("img16View"), QString())->setFlat(true);
    RESIZESEARCH(window);
}

void RESIZESEARCH(QWidget* window)
{
    // For a width of 600: Next at 348, Previous 369, First 390, Last 411 (16 wide, 21 apart), the
    // box from 447 to 547, View at 552.
    const int w = window->width();
    for (int k = 0; k < 4; ++k)
        moveTo(window, QLatin1String(kSlots[k].name), w - 252 + 21 * k, kButtonRow);
    moveTo(window, QStringLiteral("tbSearch"), w - 153, kBoxRow);
    moveTo(window, QStringLiteral("View"), w - 48, kButtonRow);
}

void MA_GOTFOCUS(QWidget* window)
{
    releaseWindowKey(window, Qt::Key_Insert);
    releaseWindowKey(window, Qt::Key_Delete);
}

void MA_LOSTFOCUS(QWidget* window, const Action& addAction, const Action& deleteAction)
{
    if (addAction)
        bindWindowKey(window, Qt::Key_Insert, addAction);
    if (deleteAction)
        bindWindowKey(window, Qt::Key_Delete, deleteAction);
}

void GOFIRST(QTableView* grid)
{
    // An empty grid or one with no model is left as it is.
    if (grid->model() && grid->model()->rowCount() > 0)
        selectRow(grid, 0);
}

void GOLAST(QTableView* grid)
{
    if (grid->model() && grid->model()->rowCount() > 0)
        selectRow(grid, grid->model()->rowCount() - 1);
}

void GOPREVIOUS(QTableView* grid)
{
    const int row = selectedSingle(grid);
    if (row > 0)
        selectRow(grid, row - 1);
}

void GONEXT(QTableView* grid)
{
    const int row = selectedSingle(grid);
    // Next stops at the last row rather than wrapping to the first.
    if (row >= 0 && grid->model() && row < grid->model()->rowCount() - 1)
        selectRow(grid, row + 1);
}

} // namespace gridtoolbar
