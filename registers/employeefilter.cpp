#include "registers/employeefilter.h"

#include "shell/appcontext.h"
#include "gridtoolbar/sortkeys.h"
#include "shell/texts.h"
#include "shell/udfs.h"

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace registers {

shell::SqlResult readEmployees(shell::Db* db, bool onlyAtWork)
{
    return shell::SQL(db, onlyAtWork ? QStringLiteral("select ID, Prezime || ' ' || Ime, MaticenBroj from Vraboteni "
                                                      "where OdiNaRabota = 1 order by Prezime, Ime")
                                     : QStringLiteral("select ID, Prezime || ' ' || Ime, MaticenBroj from Vraboteni "
                                                      "order by Prezime, Ime"));
}

QList<EmployeeItem> employeeItems(shell::Db* db, bool onlyAtWork)
{
    QList<EmployeeItem> items;
    for (const QStringList& row : readEmployees(db, onlyAtWork).rows)
        items.append({row.value(0), row.value(1), shell::comboItemText(row)});
    return items;
}

namespace {

void fill(QComboBox* combo, const QList<EmployeeItem>& items)
{
    combo->clear();
    combo->addItem(QString());
    // In the order of the item as shown, as a header click on a name orders a list.
    QStringList shown;
    for (const EmployeeItem& employee : items)
        shown << employee.item;
    for (const qsizetype at : gridtoolbar::textOrder(shown)) {
        const EmployeeItem& employee = items.at(at);
        combo->addItem(employee.item, employee.id);
        combo->setItemData(combo->count() - 1, employee.name, kEmployeeNameRole);
    }
}

// Fills the combo again when its window comes to the front after the employees changed; runs
// before the window reads its rows again for the same change.
class EmployeeFilterRefresh final : public QObject {
public:
    EmployeeFilterRefresh(QComboBox* combo, std::function<QList<EmployeeItem>()> read)
        : QObject(combo), combo_(combo), read_(std::move(read)),
          filledAt_(shell::employeesVersion(shell::app().DB()))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            const quint64 now = shell::employeesVersion(shell::app().DB());
            if (now != filledAt_) {
                filledAt_ = now;
                const QString chosen = chosenEmployeeKey(combo_);
                const bool none = combo_->currentIndex() < 0;
                const QSignalBlocker quiet(combo_);
                fill(combo_, read_());
                const int at = chosen.isEmpty() ? -1 : combo_->findData(chosen, kEmployeeIdRole);
                combo_->setCurrentIndex(at > 0 ? at : (none ? -1 : 0));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* combo_;
    std::function<QList<EmployeeItem>()> read_;
    quint64 filledAt_;
};

} // namespace

QComboBox* addEmployeeFilter(gridtoolbar::ListWindow& window, const EmployeeFilterPlace& place,
                             const std::function<QList<EmployeeItem>()>& read, int current)
{
    using shell::T;
    platform::addLabel(&window, place.labelName, T.CVALUELBLVRABOTENI, place.label);
    QComboBox* combo = platform::addComboBox(&window, place.comboName, place.combo,
                                             T.CTOOLTIPVRABOTENI, T.CVALUELBLVRABOTENI);
    auto* refresh = new EmployeeFilterRefresh(combo, read);
    fill(combo, read());
    window.installEventFilter(refresh);
    combo->setCurrentIndex(current);
    // Wired once the choice is set, so that setting it up loads nothing.
    QPointer<gridtoolbar::ListWindow> self(&window);
    QObject::connect(combo, &QComboBox::currentIndexChanged, &window,
                     [self] { if (self) self->reload(); });
    return combo;
}

QList<QStringList> inItemOrder(const QList<QStringList>& rows)
{
    QStringList items;
    items.reserve(rows.size());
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
    return combo->currentIndex() > 0 ? combo->currentData(kEmployeeIdRole).toString() : QString();
}

} // namespace registers
