#include "registers/employeefilter.h"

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
    combo->addItem(QString());
    for (const EmployeeItem& employee : items) {
        combo->addItem(employee.item, employee.id);
        combo->setItemData(combo->count() - 1, employee.name, kEmployeeNameRole);
    }
    combo->setCurrentIndex(current);
    // Wired once the choice is set, so that setting it up loads nothing.
    QPointer<gridtoolbar::ListWindow> self(&window);
    QObject::connect(combo, &QComboBox::currentIndexChanged, &window,
                     [self] { if (self) self->reload(); });
    return combo;
}

QString chosenEmployeeKey(const QComboBox* combo)
{
    return combo->currentIndex() > 0 ? combo->currentData(kEmployeeIdRole).toString() : QString();
}

} // namespace registers
