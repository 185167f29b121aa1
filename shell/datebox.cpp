#include "shell/datebox.h"

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/uisettings.h"
#include "shell/texts.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace shell {

using platform::DatePart;
using platform::DateParts;

namespace {

bool digit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The dot, and the signs a date is often typed with in its place.
bool separator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('/') || c == QLatin1Char('-');
}

constexpr auto kCommand = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The keys the box keeps for itself; any other may end the typing (a mnemonic, a window key).
// Tab and Enter end it themselves, and stay in the box when the date is refused.
bool ownKey(const QKeyEvent& key)
{
    switch (key.key()) {
    // A modifier pressed alone is the start of a key, not a key of its own.
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Meta:
        return true;
    default:
        break;
    }
    if (key.modifiers() & kCommand)
        return false;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        break;
    }
    // A printable key is typed into the box, or refused by it; it is no window's key.
    const QString text = key.text();
    return text.size() == 1 && text.at(0).isPrint();
}

} // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    // Only the box's own keys change its text: no input method, no drop, no menu of edits.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(drop, &QAction::triggered, this, &DateBox::openCalendar);
    // A click, a selection or a move of the cursor begins the typing afresh where it now is.
    const auto moved = [this] {
        if (!updating_)
            typing_.reset();
    };
    connect(this, &QLineEdit::selectionChanged, this, moved);
    connect(this, &QLineEdit::cursorPositionChanged, this, moved);
}

QDate DateBox::value() const
{
    return held_;
}

void DateBox::setValue(const QDate& date)
{
    typing_.reset();
    typed_ = false;
    if (date.isValid() && platform::inDateRange(date))
        hold(date);
    else if (emptyAllowed_)
        hold(QDate());
    else
        display(platform::partsOf(held_));
}

bool DateBox::isEmpty() const
{
    return !held_.isValid();
}

void DateBox::setEmptyAllowed(bool allowed)
{
    emptyAllowed_ = allowed;
    if (!allowed && isEmpty())
        hold(platform::today());
}

bool DateBox::take()
{
    typing_.reset();
    if (!typed_)
        return true;
    typed_ = false;
    const QDate date = platform::dateOf(shown_);
    const QString text = shown_.text();
    if (!date.isValid())
        return refuse(T.CPORNEPOSTOIDATUM.arg(text));
    if (!platform::inDateRange(date))
        return refuse(T.CPORDATUMNADVORGRANICI.arg(text));
    hold(date);
    return true;
}

bool DateBox::refuse(const QString& message)
{
    // The box shows the date it holds before the message comes, so that what it shows is what
    // it holds, whatever the message box does to the focus.
    display(platform::partsOf(held_));
    selectAll();
    platform::MsgInfo(message, T.CPORGRESKA);
    // The date is typed again where it was refused.
    if (isVisible() && !hasFocus())
        QMetaObject::invokeMethod(this, [this] { setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    return false;
}

void DateBox::hold(const QDate& date)
{
    const bool changed = date != held_;
    held_ = date;
    typed_ = false;
    display(platform::partsOf(date));
    if (changed)
        Q_EMIT valueChanged(date);
}

void DateBox::display(const DateParts& parts)
{
    shown_ = parts;
    updating_ = true;
    setText(parts.text());
    updating_ = false;
}

bool DateBox::wholeSelected() const
{
    return hasSelectedText() && selectedText() == text();
}

DatePart DateBox::currentPart() const
{
    if (wholeSelected())
        return DatePart::Day;
    return platform::partAt(shown_, hasSelectedText() ? selectionStart() : cursorPosition());
}

void DateBox::selectPart(DatePart part)
{
    typing_.reset();
    updating_ = true;
    setSelection(platform::partStart(shown_, part), platform::partLength(shown_, part));
    updating_ = false;
}

void DateBox::type(QChar key)
{
    if (!typing_) {
        // An empty box is typed into as if it showed today.
        const DateParts shown = shown_.text().isEmpty() ? platform::partsOf(platform::today()) : shown_;
        typing_ = platform::DateTyping{shown, shown_.text().isEmpty() ? DatePart::Day : currentPart(), {}};
    }
    platform::DateTyping next = *typing_;
    next.typed += separator(key) ? QLatin1Char('.') : key;
    const platform::TypedDate read = platform::readTyping(next);
    if (!read.fits)
        return;
    display(read.parts);
    typed_ = true;
    updating_ = true;
    setCursorPosition(read.cursor);
    updating_ = false;
    typing_ = next;
    // A whole date is finished at its last digit.
    if (read.whole && take())
        selectAll();
}

void DateBox::erase()
{
    if (typing_ && !typing_->typed.isEmpty()) {
        typing_->typed.chop(1);
        const platform::TypedDate read = platform::readTyping(*typing_);
        // All of it erased, the box shows again the date it holds.
        const bool none = typing_->typed.isEmpty();
        display(none ? platform::partsOf(held_) : read.parts);
        typed_ = !none;
        updating_ = true;
        setCursorPosition(read.cursor);
        updating_ = false;
        return;
    }
    // Delete or Backspace over the whole date empties the box: a date that is not known (a
    // birth date) can be taken back.
    if (wholeSelected() && emptyAllowed_ && !typed_ && !isEmpty())
        hold(QDate());
}

void DateBox::step(int steps)
{
    const DatePart part = currentPart();
    if (!take())
        return;
    if (isEmpty()) {
        hold(platform::today());
        selectPart(DatePart::Day);
        return;
    }
    const QDate next = part == DatePart::Day     ? held_.addDays(steps)
                       : part == DatePart::Month ? held_.addMonths(steps)
                                                 : held_.addYears(steps);
    if (!platform::inDateRange(next)) {
        refuse(T.CPORDATUMNADVORGRANICI.arg(platform::dateToText(next)));
        return;
    }
    hold(next);
    selectPart(part);
}

void DateBox::movePart(int by)
{
    const int part = std::clamp(int(currentPart()) + by, 0, 2);
    selectPart(DatePart(part));
}

void DateBox::paste()
{
    const QString pasted = QApplication::clipboard()->text().trimmed();
    typing_.reset();
    selectAll();
    for (const QChar c : pasted)
        if (digit(c) || separator(c))
            type(c);
}

void DateBox::openCalendar()
{
    if (!take())
        return;
    if (!popup_) {
        popup_ = new QFrame(this, Qt::Popup);
        popup_->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(0, 0, 0, 0);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setMinimumDate(platform::kFirstDate);
        calendar_->setMaximumDate(platform::kLastDate);
        layout->addWidget(calendar_);
        const auto chosen = [this](const QDate& date) {
            popup_->hide();
            hold(date);
            setFocus(Qt::PopupFocusReason);
            selectAll();
        };
        connect(calendar_, &QCalendarWidget::clicked, this, chosen);
        connect(calendar_, &QCalendarWidget::activated, this, chosen);
    }
    const QDate on = isEmpty() ? platform::today() : held_;
    calendar_->setSelectedDate(on);
    calendar_->setCurrentPage(on.year(), on.month());
    popup_->adjustSize();
    popup_->move(mapToGlobal(rect().bottomLeft()));
    popup_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

QCalendarWidget* DateBox::calendar() const
{
    return calendar_;
}

bool DateBox::event(QEvent* event)
{
    // A key that is not the box's own (a mnemonic, a window's key) acts on the date typed so
    // far: it is taken first, and a refused one keeps the key from acting at all.
    if (event->type() == QEvent::ShortcutOverride && typed_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!ownKey(*key) && !take()) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    // Tab leaves the box only with the date typed taken.
    if (!take())
        return true;
    return QLineEdit::focusNextPrevChild(next);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        typing_.reset();
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event == QKeySequence::Paste) {
        paste();
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_F4 || (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier))) {
        openCalendar();
        return;
    }
    if (event->modifiers() & kCommand) {
        event->ignore();
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter leaves the box as Tab does.
        if (take())
            focusNextChild();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        erase();
        return;
    case Qt::Key_Up:
        step(1);
        return;
    case Qt::Key_Down:
        step(-1);
        return;
    case Qt::Key_Left:
        movePart(-1);
        return;
    case Qt::Key_Right:
        movePart(1);
        return;
    case Qt::Key_Home:
        selectPart(DatePart::Day);
        return;
    case Qt::Key_End:
        selectPart(DatePart::Year);
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        // A letter or a sign is no part of a date: refused, as a key that fits no part is.
        if (digit(text.at(0)) || separator(text.at(0)))
            type(text.at(0));
        return;
    }
    // Escape and the rest belong to the window (Escape cancels a dialog).
    event->ignore();
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Tab, a mnemonic or the program put the focus here: the whole date is selected, to be typed over.
    typing_.reset();
    selectAll();
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The calendar is the box's own; everywhere else the box is left and the date typed taken.
    if (event->reason() != Qt::PopupFocusReason)
        take();
}

void DateBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !hasSelectedText())
        selectPart(platform::partAt(shown_, cursorPosition()));
}

void DateBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    typing_.reset();
    selectAll();
}

void DateBox::inputMethodEvent(QInputMethodEvent* event)
{
    event->ignore();
}

} // namespace shell
