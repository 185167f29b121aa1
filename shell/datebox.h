#pragma once
// The date box of every window: it shows and reads the dotted date "dd.mm.yyyy" and takes a date
// as the user types it, or refuses it with a message; it never keeps another date in silence.
//   - A click selects the part under it, a double-click, Tab or select-all the whole date.
//     Typing then replaces that part, or gives the whole date typed, with or without its dots
//     (the rule is platform/datetyping.h); a key that fits no part is refused.
//   - A date is taken when it is finished: when its year is typed after its day and month, on
//     Enter or Tab (both leave the box), when the box is left, on a step of the arrow keys and
//     from the calendar (Alt+Down or the button). Only then does valueChanged come, so nothing
//     is loaded for a date half typed.
//   - A finished text that is no date, or a date before 01.01.1900 or after 31.12.2099, is
//     refused at once with a message, and the box shows again the date it holds.
// The box may also hold no date: a stored date that cannot be read opens empty, so the user has
// to choose one instead of saving a date nobody picked, and a birth date that is not known stays
// empty (Delete or Backspace over the whole date empties it).
#include "platform/datetyping.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

class QCalendarWidget;
class QFrame;

namespace shell {

class DateBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The date the box holds; an invalid date while it is empty.
    QDate value() const;
    // Holds and shows the date; an invalid date, or one the box does not take, empties it (a box
    // that must hold a date keeps the one it has). Signals valueChanged when the date changes.
    void setValue(const QDate& date);
    bool isEmpty() const;
    // Whether the box may be empty (it may unless told otherwise).
    void setEmptyAllowed(bool allowed);

    // Takes what is typed now, as leaving the box does: false when it was refused, and the box
    // holds the date it held before. True when nothing was being typed.
    bool take();

    // The calendar of the box, opened on the date held (today for an empty box).
    void openCalendar();
    QCalendarWidget* calendar() const;

Q_SIGNALS:
    // A finished date taken, or the box emptied; never for a date still being typed.
    void valueChanged(const QDate& date);

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void display(const platform::DateParts& parts);
    void type(QChar key);
    void erase();
    void step(int steps);
    void movePart(int by);
    void selectPart(platform::DatePart part);
    platform::DatePart currentPart() const;
    bool wholeSelected() const;
    bool refuse(const QString& message);
    void hold(const QDate& date);
    void paste();

    QDate held_;
    bool emptyAllowed_ = true;
    platform::DateParts shown_;                  // what the box shows
    bool typed_ = false;                         // shown_ was typed and is not taken yet
    std::optional<platform::DateTyping> typing_; // the keys typed since the typing began
    bool updating_ = false;                      // the box moves its own cursor
    QFrame* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};

} // namespace shell
