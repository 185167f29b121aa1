/*
 * One shared label serves as the wait window for nested Show and Hide calls. depth counts the open
 * calls, and the label goes only when the last Hide comes. Each Show replaces the text, then
 * resizes and recentres the label.
 */
#include "platform/waitwindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

namespace platform {

namespace {
QPointer<QLabel> window;
int depth = 0;
}

void WaitWindowShow(const QString& text)
{
    ++depth;
    if (!window) {
        window = new QLabel;
        window->setObjectName(QStringLiteral("WaitWindow"));
        window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window->setTextFormat(Qt::PlainText);
        window->setAlignment(Qt::AlignCenter);
        window->setMargin(20);
        window->setFrameStyle(QFrame::Box | QFrame::Plain);
        window->setAutoFillBackground(true);
    }
    window->setText(text);
    window->adjustSize();
    if (QScreen* screen = QApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
    // Painted at once, because the work that follows holds the event loop.
    window->repaint();
}

void WaitWindowHide()
{
    // A Hide when depth is already 0 still removes any label on screen.
    if (depth > 0 && --depth > 0)
        return;
    if (window) {
        window->hide();
        window->deleteLater();
        window = nullptr;
    }
}

QString waitWindowText()
{
    return window && window->isVisible() ? window->text() : QString();
}

} // namespace platform
