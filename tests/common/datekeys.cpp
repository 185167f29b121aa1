/*
 * Drives a date box through QTest as a user would. enterDateBox picks one of six ways in: a click
 * in the day, month or year part, Tab from the control before it, a click in the month followed by
 * select-all, or a double-click in the year. typeIntoDateBox then types the keys and Return into
 * whichever widget holds the focus. Clicks work on the box's line edit, which is the box itself or
 * a child of it. Each step gives false rather than failing when no point or control is found.
 */
#include "tests/common/datekeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace orvtest {

namespace {

QLineEdit* textOf(QWidget* box)
{
    // When the box is not itself a line edit, its first QLineEdit child is used; with none, the
    // result is null and clickPart gives false.
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        return edit;
    return box->findChild<QLineEdit*>();
}

// A point between the first and second digit of the part ("dd.mm.yyyy": day 0, month 1, year 2).
QPoint inPart(QLineEdit* edit, int part)
{
    // Part must be 0, 1 or 2. Cursor positions 1, 4 and 7 lie between the two first characters of
    // "dd", "mm" and "yyyy", which start at 0, 3 and 6.
    const int inside = QList<int>{1, 4, 7}.at(part);
    const int y = edit->height() / 2;
    // Scans the middle row pixel by pixel and takes the leftmost x that puts the cursor there;
    // {-1, -1} when no x does, as with text too short for the part.
    for (int x = 0; x < edit->width(); ++x)
        if (edit->cursorPositionAt(QPoint(x, y)) == inside)
            return {x, y};
    return {-1, -1};
}

bool clickPart(QWidget* box, int part, bool twice = false)
{
    QLineEdit* edit = textOf(box);
    if (!edit)
        return false;
    const QPoint at = inPart(edit, part);
    if (at.x() < 0)
        return false;
    if (twice)
        QTest::mouseDClick(edit, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(edit, Qt::LeftButton, {}, at);
    return true;
}

// The control a Tab leaves for the box.
QWidget* before(QWidget* box)
{
    // Walks the focus chain backwards and stops on wrapping round to the box. It skips the box's
    // own children, such as its line edit, and anything hidden, disabled, in another window or not
    // reached by Tab.
    for (QWidget* w = box->previousInFocusChain(); w && w != box; w = w->previousInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !box->isAncestorOf(w)
            && w->window() == box->window())
            return w;
    return nullptr;
}

} // namespace

bool enterDateBox(QWidget* box, DateWay way)
{
    switch (way) {
    case DateWay::ClickDay:
        return clickPart(box, 0);
    case DateWay::ClickMonth:
        return clickPart(box, 1);
    case DateWay::ClickYear:
        return clickPart(box, 2);
    case DateWay::Tab: {
        QWidget* from = before(box);
        if (!from)
            return false;
        // The focus is put on the earlier control first, so that the Tab moves forward from there
        // into the box.
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Tab);
        return true;
    }
    case DateWay::SelectAll:
        if (!clickPart(box, 1))
            return false;
        // Sent to the focus widget the click left, not to box, since the key must reach the editor
        // that took the click.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::SelectAll);
        return true;
    case DateWay::DoubleClick:
        return clickPart(box, 2, true);
    }
    // Reached only for a value outside the enum.
    return false;
}

bool typeIntoDateBox(QWidget* box, DateWay way, const QString& keys)
{
    if (!enterDateBox(box, way))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keyClicks(focus, keys);
    // The focus widget is looked up again, since the typed keys may have moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return true;
}

} // namespace orvtest
