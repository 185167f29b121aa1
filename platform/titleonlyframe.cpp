/*
 * Builds the Motif hint words for a frame with only a border and title, and on X11 with xcb built
 * in writes them to a window's _MOTIF_WM_HINTS property each time the window is shown.
 * keepTitleOnly attaches a filter that the window owns; the filter's Show handler passes
 * titleOnlyHints to writeHints. Built without xcb, the filter lets every event through untouched.
 */
#include "platform/titleonlyframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb) && defined(ORV_WITH_XCB)
#include <xcb/xcb.h>
#define ORV_HAS_XCB 1
#endif

namespace platform {

namespace {

// The bits of the Motif hints as window managers read them.
constexpr std::uint32_t kHintFunctions = 1u << 0;
constexpr std::uint32_t kHintDecorations = 1u << 1;
constexpr std::uint32_t kFunctionResize = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorBorder = 1u << 1;
constexpr std::uint32_t kDecorResizeHandle = 1u << 2;
constexpr std::uint32_t kDecorTitle = 1u << 3;

#ifdef ORV_HAS_XCB
// Looks up the atom by its name and replaces the property with the five words, 32 bits each, typed
// as that same atom. It returns without writing when there is no X11 connection or no atom reply,
// and frees the reply after the flush.
void writeHints(QWidget& window, const MotifHints& hints)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return;
    const std::uint32_t words[5] = {hints.flags, hints.functions, hints.decorations,
                                    std::uint32_t(hints.inputMode), hints.status};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom->atom,
                        atom->atom, 32, 5, words);
    xcb_flush(connection);
    free(atom);
}
#endif

// Qt writes its own hints when it makes the native window and when the flags change; these go
// after them, on every show, before the window is mapped.
class TitleOnlyFilter : public QObject {
public:
    TitleOnlyFilter(QWidget& window, bool sizable) : QObject(&window), sizable_(sizable) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
#ifdef ORV_HAS_XCB
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
                writeHints(*window, titleOnlyHints(sizable_));
#else
        Q_UNUSED(watched);
        Q_UNUSED(event);
#endif
        // False lets the Show event, and every other event, go on to the window as usual.
        return false;
    }

private:
    bool sizable_;
};

} // namespace

// For example, not sizable gives flags 1|2 = 3, functions 4 and decorations 2|8 = 10; sizable
// gives functions 6 and decorations 14. inputMode and status stay 0.
MotifHints titleOnlyHints(bool sizable)
{
    MotifHints hints;
    hints.flags = kHintFunctions | kHintDecorations;
    hints.functions = kFunctionMove | (sizable ? kFunctionResize : 0u);
    hints.decorations = kDecorBorder | kDecorTitle | (sizable ? kDecorResizeHandle : 0u);
    return hints;
}

void keepTitleOnly(QWidget& window, bool sizable)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The filter's parent is the window, so it is destroyed with it; a non-X11 platform gets no
    // filter at all.
    window.installEventFilter(new TitleOnlyFilter(window, sizable));
}

} // namespace platform
