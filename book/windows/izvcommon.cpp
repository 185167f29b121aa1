/*
 * Builders shared by the report windows. Each add function creates controls on the window at fixed
 * positions. addReportFilter bundles the period, the combo and the count into the ReportControls
 * the window keeps. On every resize, placeReportControls moves the count and the buttons relative
 * to the bottom edge and refreshes the count from the grid. The print helpers read the grid's
 * state and the application context at the moment they are called.
 */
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

QString ReportControls::employeeId() const
{
    // A window without a combo gives the empty key, the same as every employee.
    return employee ? registers::chosenEmployeeKey(employee) : QString();
}

QComboBox* addEmployeeCombo(gridtoolbar::ListWindow& window, const ComboNames& names)
{
    // The label sits at 600 and the combo at 800 on row 10. -1 means no employee is chosen at
    // first.
    return registers::addEmployeeFilter(window, {names.label, {600, 10, 200, 20}, names.combo, {800, 10, 300, 20}},
                                        employeeChoices(), -1);
}

RowCount addRowCount(gridtoolbar::ListWindow& window, const QString& caption)
{
    QLabel* label = platform::addLabel(&window, QStringLiteral("lblVkupnoVir"), caption,
                                       {170, 0, 115, 24});
    makeBold(label);
    QLineEdit* count = platform::addTextBox(&window, QStringLiteral("txtVkupnoVir"),
                                            {285, 0, 90, 24}, QString(), caption);
    count->setReadOnly(true);
    count->setAlignment(Qt::AlignRight);
    // NoFocus keeps the tab order off the read-only count.
    count->setFocusPolicy(Qt::NoFocus);
    makeBold(count);
    return {label, count};
}

ReportControls addReportFilter(gridtoolbar::ListWindow& window, const PeriodNames& period,
                               const ComboNames& employee, const QString& countCaption, QDate from, QDate to)
{
    ReportControls c;
    c.period = addPeriodPickers(window, period, from, to);
    c.employee = addEmployeeCombo(window, employee);
    c.count = addRowCount(window, countCaption);
    return c;
}

QPushButton* addReportButton(gridtoolbar::ListWindow& window, const QString& name,
                             const QString& caption, const QString& image, int width,
                             const QString& toolTip)
{
    return platform::addButton(&window, name, caption, image, {0, 0, width, 35}, toolTip);
}

QPushButton* addCancelButton(gridtoolbar::ListWindow& window)
{
    using shell::T;
    QPushButton* cancel = addReportButton(window, QStringLiteral("btnCancel"), T.CCAPTIONOTKAZI,
                                          QStringLiteral("img24Cancel"), 100, T.CTOOLTIPOTKAZI);
    QObject::connect(cancel, &QPushButton::clicked, &window, &QWidget::close);
    return cancel;
}

void placeReportControls(const gridtoolbar::ListWindow& window, const ReportControls& controls, int H)
{
    // With H = 600, B is 550: the label goes to row 515, the box to 513 and the buttons to 520.
    const int B = H - 50;
    // A window without a count has a null box and skips this step.
    if (controls.count.box) {
        controls.count.label->move(170, B - 35);
        controls.count.box->move(285, B - 37);
        // The count is refreshed only here, at resize, from the rows the grid holds.
        controls.count.box->setText(groupedCount(window.state().rowCount()));
    }
    for (const BottomButton& b : controls.buttons)
        b.button->move(b.column, B - 30);
}

QList<gridtoolbar::ListColumn> tableColumns(const QStringList& headers, const QList<int>& widths,
                                            const std::function<void(int, gridtoolbar::ListColumn&)>& shape)
{
    QList<gridtoolbar::ListColumn> list;
    for (int i = 0; i < headers.size(); ++i) {
        gridtoolbar::ListColumn c;
        c.header = headers.at(i);
        // A header without a width gets 0 from value().
        c.width = widths.value(i);
        shape(i, c);
        list.append(c);
    }
    return list;
}

PrintRows gridRows(const gridtoolbar::ListWindow& window)
{
    const gridtoolbar::ListState* state = &window.state();
    // The print runs inside the button's action, while the window and its rows stand still.
    return {state->rowCount(), [state](int row, int cell) { return state->cell(row, cell); }};
}

QStringList printHeading(const ReportControls& controls)
{
    using shell::T;
    const shell::AppContext& context = shell::app();
    QString firm = context.MNAZIV.trimmed();
    if (!context.MSEDISTE.trimmed().isEmpty())
        firm += (firm.isEmpty() ? QString() : QStringLiteral(", ")) + context.MSEDISTE.trimmed();
    const QString period = T.CVALUELBLDATUMOD + QLatin1Char(' ') + platform::dateToText(controls.period.first())
                           + QStringLiteral("    ") + T.CVALUELBLDO + QLatin1Char(' ')
                           + platform::dateToText(controls.period.last());
    // Index 0, the empty item, and -1, no item, both print as every employee.
    const QString chosen = controls.employee && controls.employee->currentIndex() > 0
                               ? controls.employee->currentText()
                               : T.CVALUESITEVRABOTENI;
    return {firm, period, T.CVALUELBLVRABOTENI + QLatin1Char(' ') + chosen};
}

PrintHeader periodHeader(const QDate& from, const QDate& to)
{
    const shell::AppContext& context = shell::app();
    // Unlike printHeading, the name and the seat are passed untrimmed, and the third field is left
    // empty.
    return {context.MNAZIV, context.MSEDISTE, QString(), platform::dateToText(from), platform::dateToText(to)};
}

} // namespace book
