#include "shell/datebox.h"

#include "platform/clock.h"
#include "platform/uisettings.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace shell {

namespace {
// The box's lowest date stands for "no date" and is shown as a blank; no holiday is that old.
const QDate kNoDate(1752, 9, 14);
}

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QLatin1String(platform::kDateFormat));
    setCalendarPopup(true);
    setMinimumDate(kNoDate);
    // Qt shows this text, not the date, while the value is the minimum; an empty text would
    // switch the feature off, so it is one blank.
    setSpecialValueText(QStringLiteral(" "));
    setDate(kNoDate);
    calendarWidget()->installEventFilter(this);
}

QDate DateBox::value() const
{
    return isEmpty() ? QDate() : date();
}

void DateBox::setValue(const QDate& date)
{
    setDate(date.isValid() && date > kNoDate ? date : kNoDate);
}

bool DateBox::isEmpty() const
{
    return date() <= kNoDate;
}

void DateBox::stepBy(int steps)
{
    if (isEmpty()) {
        setDate(platform::today());
        return;
    }
    QDateEdit::stepBy(steps);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // Delete or Backspace over the whole text empties the box again: a date that is not known
    // (a birth date) can be taken back.
    const bool clears = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (clears && !isEmpty() && lineEdit()->selectedText() == lineEdit()->text()) {
        setDate(kNoDate);
        return;
    }
    // A date is typed as digits; a letter or a sign is no part of one, and the box would keep it
    // as text over the blank. The separators are the box's own.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isDigit()) {
        event->accept();
        return;
    }
    // Typing a digit into the blank starts from today with the day selected, so the digits
    // overwrite the day as they would in a filled box.
    if (isEmpty() && !typed.isEmpty() && typed.at(0).isDigit()) {
        setDate(platform::today());
        setCurrentSection(QDateTimeEdit::DaySection);
        lineEdit()->setSelection(0, 2);
    }
    QDateEdit::keyPressEvent(event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    // The calendar of an empty box opens on this month, not on the stand-in's September 1752.
    if (watched == calendarWidget() && event->type() == QEvent::Show && isEmpty()) {
        const QDate today = platform::today();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace shell
