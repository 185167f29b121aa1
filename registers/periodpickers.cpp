/*
 * Builds the from and to date pickers, with their labels, on a list window and makes a change of
 * either picker reload it.
 */
#include "registers/periodpickers.h"

#include "platform/controls.h"
#include "shell/datebox.h"
#include "shell/texts.h"

#include <QPointer>

namespace registers {

namespace {

// The picker is a child of the window, which owns it, and its accessible name comes from the
// label's text.
shell::DateBox* addPicker(gridtoolbar::ListWindow& window, const QString& name, platform::Box at,
                       const QString& toolTip, const QString& label, QDate date)
{
    auto* picker = new shell::DateBox(&window);
    picker->setObjectName(name);
    picker->setGeometry(at.col, at.row, at.width, at.height);
    picker->setToolTip(toolTip);
    picker->setAccessibleName(platform::accessibleFromLabel(label));
    picker->setValue(date);
    return picker;
}

} // namespace

// Reads the picker's current date each time, so it always follows what the user set.
QDate PeriodPickers::first() const
{
    return from->value();
}

QDate PeriodPickers::last() const
{
    return to->value();
}

PeriodPickers addPeriodPickers(gridtoolbar::ListWindow& window, const PeriodNames& names, QDate from, QDate to)
{
    using shell::T;
    platform::addLabel(&window, names.labelFrom, T.CVALUELBLDATUMOD, {30, 10, 100, 40});
    auto* first = addPicker(window, names.pickerFrom, {130, 10, 120, 20}, T.CTOOLTIPDATUMOD,
                            T.CVALUELBLDATUMOD, from);
    platform::addLabel(&window, names.labelTo, T.CVALUELBLDO, {300, 10, 40, 20});
    auto* last = addPicker(window, names.pickerTo, {350, 10, 120, 20}, T.CTOOLTIPDATUMDO,
                           T.CVALUELBLDO, to);
    // Wired once both hold their dates, so that setting them up loads nothing.
    QPointer<gridtoolbar::ListWindow> self(&window);
    // If the window is gone, the QPointer is null and the reload is skipped.
    const auto reload = [self] { if (self) self->reload(); };
    QObject::connect(first, &QDateEdit::dateChanged, &window, reload);
    QObject::connect(last, &QDateEdit::dateChanged, &window, reload);
    return {first, last};
}

} // namespace registers
