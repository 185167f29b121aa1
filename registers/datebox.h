#pragma once
// A date box that may hold no date: a birth date that is not known stays empty instead of
// taking today's date. Shown and read as the dotted date "dd.mm.yyyy".
#include <QDate>
#include <QDateEdit>

namespace registers {

class DateBox final : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The date shown, or an invalid date when the box is empty.
    QDate value() const;
    // Shows the date; an invalid date empties the box.
    void setValue(const QDate& date);
    bool isEmpty() const { return date() == minimumDate(); }

protected:
    // Typing into an empty box starts from today; Delete or Backspace over the whole text
    // empties it again.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace registers
