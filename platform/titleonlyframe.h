#pragma once
// A title bar with no buttons on X11. The window manager there takes a window's buttons from
// its Motif hints, and Qt writes no list of allowed functions for a window that asks for none
// of its buttons: the manager then allows them all and draws the close, minimise and maximise
// boxes anyway. A dialog that ends only by its own buttons writes the hints itself.
#include <cstdint>

class QWidget;

namespace platform {

// The five words of the _MOTIF_WM_HINTS property, in their order on the wire.
struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::int32_t inputMode = 0;
    std::uint32_t status = 0;
};

// Border and title; the window may be moved, and resized when sizable; nothing else.
MotifHints titleOnlyHints(bool sizable);

// Writes titleOnlyHints for window each time it is shown, before it is mapped. Nothing on a
// platform other than X11.
void keepTitleOnly(QWidget& window, bool sizable);

} // namespace platform
