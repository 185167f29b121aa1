#include "registers/datebox.h"

#include "platform/uisettings.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace registers {

namespace {
// The day below every date the box accepts stands for "no date"; it is never shown.
const QDate kEmpty(1800, 1, 1);
}

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QLatin1String(platform::kDateFormat));
    setCalendarPopup(true);
    setMinimumDate(kEmpty);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kEmpty);
    // An empty box opens its calendar on today's month, not on the stand-in day.
    calendarWidget()->installEventFilter(this);
}

QDate DateBox::value() const
{
    return isEmpty() ? QDate() : date();
}

void DateBox::setValue(const QDate& value)
{
    setDate(value.isValid() && value > kEmpty ? value : kEmpty);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const bool clears = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (clears && !isEmpty() && lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(kEmpty);
        return;
    }
    if (isEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        setDate(QDate::currentDate());
        setCurrentSection(QDateTimeEdit::DaySection);
        lineEdit()->setSelection(0, 2);
    }
    QDateEdit::keyPressEvent(event);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calendarWidget() && event->type() == QEvent::Show && isEmpty()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace registers
