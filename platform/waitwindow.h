#pragma once
#include <QString>

namespace platform {

// The small window that says what the program is doing while it reads the database.
// Shown and removed around the work, on the one thread: it paints once before the work.
void WaitWindowShow(const QString& text);
void WaitWindowHide();

// The text of the wait window on screen, empty when none is shown (tests read it).
QString waitWindowText();

// Shows the wait window for as long as it lives.
class WaitWindow {
public:
    explicit WaitWindow(const QString& text) { WaitWindowShow(text); }
    ~WaitWindow() { WaitWindowHide(); }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

} // namespace platform
