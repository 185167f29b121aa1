#pragma once
// The date picker of the holiday, non-working-day and employee dialogs. It shows and reads the
// dotted date "dd.mm.yyyy" and may also hold no date at all: a stored date that cannot be read
// opens empty, so the user has to choose one instead of saving a date nobody picked, and a
// birth date that is not known stays empty. It takes digits and nothing else: free text never
// reaches it.
#include <QDate>
#include <QDateEdit>

namespace shell {

class DateBox final : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The date shown; an invalid date while the box is empty.
    QDate value() const;
    // Shows the date; an invalid date (or one before every date the box takes) empties it.
    void setValue(const QDate& date);
    bool isEmpty() const;

    // A step from an empty box lands on today rather than on the day after the stand-in.
    void stepBy(int steps) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Enter leave the box, as they leave every other box, instead of walking through
    // its day, month and year (an empty box would hold the focus for good).
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace shell
