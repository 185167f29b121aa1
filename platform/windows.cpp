#include "platform/windows.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

QWidget* findWindow(const QString& name)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

QWidget* showOpenWindow(const QString& name)
{
    QWidget* window = findWindow(name);
    if (!window)
        return nullptr;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    // Activation gives the focus back to the control that had it in the window, else to its
    // first control.
    window->activateWindow();
    return window;
}

Qt::WindowFlags childWindowFlags()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint;
}

void closeOtherWindows(QWidget* keep)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // Only the program's own windows and dialogs: the menus of the kept window are popups.
        const Qt::WindowType type = w->windowType();
        if (w == keep || (type != Qt::Window && type != Qt::Dialog) || w->objectName().isEmpty())
            continue;
        w->close();
        w->deleteLater();
    }
}

void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace platform
