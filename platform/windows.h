#pragma once
// Windows known by name, as the program's windows and controls are named.
#include <QString>

class QWidget;

namespace platform {

// The open window of that name, or nullptr. A window exists once: callers that find it open
// do nothing more.
QWidget* findWindow(const QString& name);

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
