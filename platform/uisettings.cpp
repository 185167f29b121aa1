#include "platform/uisettings.h"

#include "platform/images.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace platform {

namespace {

// Enter in a text box, check box, date picker, combo or option moves the focus on as Tab does.
// A button takes Enter as a press, a grid as its own key, a multi-line box as a new line.
class EnterMovesOn final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget != QApplication::focusWidget() || !programWindow(widget))
            return false;
        // Enter on a button presses it, as Space does, whatever the window's default button.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (!button->isEnabled())
                return false;
            button->click();
            return true;
        }
        if (!movesOn(widget))
            return false;
        if (auto* combo = qobject_cast<QComboBox*>(widget->parentWidget()))
            if (combo->view() && combo->view()->isVisible())
                return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(widget, &tab);
        return true;
    }

private:
    // Only the program's own windows (all named frm...): Qt's file and printer dialogs keep
    // Enter as their accept key.
    static bool programWindow(QWidget* w)
    {
        return w->window()->objectName().startsWith(QLatin1String("frm"));
    }

    static bool movesOn(QWidget* w)
    {
        if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<QAbstractItemView*>(w))
            return false;
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            return true;
        if (qobject_cast<QAbstractButton*>(w))
            return false;
        if (qobject_cast<QComboBox*>(w)) {
            auto* combo = static_cast<QComboBox*>(w);
            return !(combo->view() && combo->view()->isVisible());
        }
        return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w);
    }
};

} // namespace

void applyInterfaceSettings(QApplication& app)
{
    static EnterMovesOn enter;
    app.installEventFilter(&enter);
    // Balloon-like tips: a rounded, pale-yellow bubble.
    app.setStyleSheet(app.styleSheet()
                      + QStringLiteral("QToolTip { color: black; background-color: #ffffe1;"
                                       " border: 1px solid #767676; border-radius: 6px; padding: 4px; }"));
    app.setWindowIcon(icon(QStringLiteral("myIcon")));
    // The windows are drawn for Arial 9 (Liberation Sans has its metrics): labels sized for it.
    QFont font(QStringLiteral("Arial"), 9);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
}

QString dateToText(const QDate& date)
{
    return date.isValid() ? date.toString(QLatin1String(kDateFormat)) : QString();
}

QDate textToDate(const QString& text)
{
    if (text.size() != 10)
        return {};
    return QDate::fromString(text, QLatin1String(kDateFormat));
}

} // namespace platform
