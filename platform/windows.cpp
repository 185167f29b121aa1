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
