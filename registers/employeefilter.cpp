/*
 * Builds the shared employee filter and orders employee rows for it. addEmployeeFilter adds the
 * label, then a combo with an empty first item, then one item per employee. Employees are sorted
 * by gridtoolbar::textOrder over their item texts, and each carries its id and name in two data
 * roles. The reload connection is made only after the initial index is set. inItemOrder sorts
 * query rows by the same "name-number" text, and chosenEmployeeKey reads the id role back.
 */
#include "registers/employeefilter.h"

#include "gridtoolbar/sortkeys.h"
#include "shell/texts.h"

#include <QComboBox>
#include <QPointer>

namespace registers {

QComboBox* addEmployeeFilter(gridtoolbar::ListWindow& window, const EmployeeFilterPlace& place,
                             const QList<EmployeeItem>& items, int current)
{
    using shell::T;
    platform::addLabel(&window, place.labelName, T.CVALUELBLVRABOTENI, place.label);
    QComboBox* combo = platform::addComboBox(&window, place.comboName, place.combo,
                                             T.CTOOLTIPVRABOTENI, T.CVALUELBLVRABOTENI);
    // Index 0 is the empty item, which stands for every employee.
    combo->addItem(QString());
    // In the order of the item as shown, as a header click on a name orders a list.
    QStringList shown;
    for (const EmployeeItem& employee : items)
        shown << employee.item;
    // textOrder returns indexes into shown, so each index also picks the matching entry of items.
    for (const qsizetype at : gridtoolbar::textOrder(shown)) {
        const EmployeeItem& employee = items.at(at);
        combo->addItem(employee.item, employee.id);
        combo->setItemData(combo->count() - 1, employee.name, kEmployeeNameRole);
    }
    combo->setCurrentIndex(current);
    // Wired once the choice is set, so that setting it up loads nothing.
    QPointer<gridtoolbar::ListWindow> self(&window);
    // Connected after setCurrentIndex, so only later changes of the choice reload the list.
    QObject::connect(combo, &QComboBox::currentIndexChanged, &window,
                     [self] { if (self) self->reload(); });
    return combo;
}

QList<QStringList> inItemOrder(const QList<QStringList>& rows)
{
    QStringList items;
    items.reserve(rows.size());
    // Builds each row's combo text from columns 1 and 2 trimmed, so a name "A " and a number " 12"
    // give "A-12".
    for (const QStringList& row : rows)
        items << row.value(1).trimmed() + QLatin1Char('-') + row.value(2).trimmed();
    QList<QStringList> ordered;
    ordered.reserve(rows.size());
    for (const qsizetype at : gridtoolbar::textOrder(items))
        ordered.append(rows.at(at));
    return ordered;
}

QString chosenEmployeeKey(const QComboBox* combo)
{
    // Index 0 (the empty item) and -1 (no item) both give an empty key.
    return combo->currentIndex() > 0 ? combo->currentData(kEmployeeIdRole).toString() : QString();
}

} // namespace registers
