#pragma once
// Windows known by name, as the program's windows and controls are named.
#include <QString>
#include <Qt>

class QWidget;

namespace platform {

// The open window of that name, or nullptr. A window exists once: callers that find it open
// do nothing more.
QWidget* findWindow(const QString& name);

// The open window of that name brought to the front, active, with the focus, and out of the
// minimised state (maximised again when it was); nullptr when none is open. A menu item whose
// window is open shows it so, since it opens no second one.
QWidget* showOpenWindow(const QString& name);

// The frame of a child window of the main window: a window of its own, not modal (the main
// window's menu stays usable), with minimise, maximise and close boxes, that the desktop keeps
// above its parent. X11 window managers keep a window above another only when it is transient
// for it, and Qt marks a window transient for its parent only when it is of the dialog type: a
// plain window went behind the maximised main window as soon as its menu was used.
Qt::WindowFlags childWindowFlags();

// A control of a window by its name, or nullptr.
template <typename T = QWidget>
T* control(QWidget* window, const QString& name);

// Closes and destroys every top-level window but the one given (a change of user).
void closeOtherWindows(QWidget* keep);

// Places a window in the middle of the screen.
void centreOnScreen(QWidget* window);

} // namespace platform

#include <QWidget>

template <typename T>
T* platform::control(QWidget* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}
