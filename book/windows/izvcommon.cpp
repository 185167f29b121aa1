#include "book/windows/izvcommon.h"

#include "book/bookgrid.h"
#include "book/windows/izvpodenovi.h"
#include "platform/controls.h"
#include "platform/uisettings.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace book {

namespace {

void makeBold(QWidget* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace

QComboBox* addEmployeeCombo(gridtoolbar::ListWindow& window, const ComboNames& names)
{
    using shell::T;
    platform::addLabel(&window, names.label, T.CVALUELBLVRABOTENI, {600, 10, 200, 20});
    QComboBox* combo = platform::addComboBox(&window, names.combo, {800, 10, 300, 20},
                                             T.CTOOLTIPVRABOTENI, T.CVALUELBLVRABOTENI);
    combo->addItem(QString());
    for (const EmployeeChoice& choice : employeeChoices()) {
        combo->addItem(choice.item, choice.id);
        combo->setItemData(combo->count() - 1, choice.name, kEmployeeNameRole);
    }
    combo->setCurrentIndex(-1);
    QPointer<gridtoolbar::ListWindow> self(&window);
    QObject::connect(combo, &QComboBox::currentIndexChanged, &window,
                     [self] { if (self) self->reload(); });
    return combo;
}

QString chosenEmployeeId(const gridtoolbar::ListWindow& window, const QString& combo)
{
    auto* box = window.control<QComboBox>(combo);
    return box && box->currentIndex() > 0 ? box->currentData(kEmployeeIdRole).toString() : QString();
}

void addRowCount(gridtoolbar::ListWindow& window, const QString& caption)
{
    QLabel* label = platform::addLabel(&window, QStringLiteral("lblVkupnoVir"), caption,
                                       {170, 0, 115, 24});
    makeBold(label);
    QLineEdit* count = platform::addTextBox(&window, QStringLiteral("txtVkupnoVir"),
                                            {285, 0, 90, 24}, QString(), caption);
    count->setReadOnly(true);
    count->setAlignment(Qt::AlignRight);
    count->setFocusPolicy(Qt::NoFocus);
    makeBold(count);
}

void placeRowCount(gridtoolbar::ListWindow& window, int H)
{
    const int B = H - 50;
    if (auto* label = window.control<QLabel>(QStringLiteral("lblVkupnoVir")))
        label->move(170, B - 35);
    if (auto* count = window.control<QLineEdit>(QStringLiteral("txtVkupnoVir"))) {
        count->move(285, B - 37);
        count->setText(groupedCount(window.state().rowCount()));
    }
}

QPushButton* addReportButton(gridtoolbar::ListWindow& window, const QString& name,
                             const QString& caption, const QString& image, int width,
                             const QString& toolTip)
{
    return platform::addButton(&window, name, caption, image, {0, 0, width, 35}, toolTip);
}

void addCancelButton(gridtoolbar::ListWindow& window)
{
    using shell::T;
    QPushButton* cancel = addReportButton(window, QStringLiteral("btnCancel"), T.CCAPTIONOTKAZI,
                                          QStringLiteral("img24Cancel"), 100, T.CTOOLTIPOTKAZI);
    QObject::connect(cancel, &QPushButton::clicked, &window, &QWidget::close);
}

void placeButton(gridtoolbar::ListWindow& window, const QString& name, int column, int H)
{
    if (auto* button = window.control<QPushButton>(name))
        button->move(column, H - 50 - 30);
}

PrintRows gridRows(const gridtoolbar::ListWindow& window)
{
    const gridtoolbar::ListState* state = &window.state();
    // The print runs inside the button's action, while the window and its rows stand still.
    return {state->rowCount(), [state](int row, int cell) { return state->cell(row, cell); }};
}

PrintHeader periodHeader(const QDate& from, const QDate& to)
{
    const shell::AppContext& context = shell::app();
    return {context.MNAZIV, context.MSEDISTE, QString(), platform::dateToText(from), platform::dateToText(to)};
}

} // namespace book
