#pragma once
// A window with more than a grid (pickers, combos, a count, buttons of its own) keeps those
// controls as a struct of typed pointers, made once after the grid and the edit buttons, and
// handed to its loader and its resize: no callback looks a control up by its name, so a
// control renamed or missing fails to compile rather than at the first resize.
//
//     struct RekapControls { QDateEdit* from; QDateEdit* to; QLineEdit* count; };
//     gridtoolbar::WindowControls<RekapControls> controls;
//     controls.make = [](ListWindow& w) { return RekapControls{...the controls it adds...}; };
//     controls.load = [](ListWindow&, const RekapControls& c) { return rowsOf(c.from->date(), ...); };
//     controls.resize = [](ListWindow&, const RekapControls& c, int, int H) { c.count->move(285, H - 87); };
//     gridtoolbar::declareControls(def, std::move(controls));
//
// A load or a resize asked for while make still runs (a signal of a control being set up)
// gives no rows and places nothing: the window loads and lays itself out once it is built.
#include "gridtoolbar/listwindow.h"

#include <functional>
#include <utility>

namespace gridtoolbar {

template <typename C>
struct WindowControls {
    std::function<C(ListWindow&)> make;
    std::function<QList<QStringList>(ListWindow&, const C&)> load;
    std::function<bool(ListWindow&, const C&, const RowSink&)> loadRows;
    std::function<void(ListWindow&, const C&, int W, int H)> resize;
};

// Sets def's addControls, load or loadRows, and resize from the typed ones.
template <typename C>
void declareControls(ListWindowDef& def, WindowControls<C> controls)
{
    def.addControls = [make = std::move(controls.make)](ListWindow& window) {
        window.keepControls(make(window));
    };
    if (controls.load)
        def.load = [load = std::move(controls.load)](ListWindow& window) {
            const C* c = window.controls<C>();
            return c ? load(window, *c) : QList<QStringList>();
        };
    if (controls.loadRows)
        def.loadRows = [loadRows = std::move(controls.loadRows)](ListWindow& window, const RowSink& sink) {
            const C* c = window.controls<C>();
            return c ? loadRows(window, *c, sink) : true;
        };
    if (controls.resize)
        def.resize = [resize = std::move(controls.resize)](ListWindow& window, int W, int H) {
            if (const C* c = window.controls<C>())
                resize(window, *c, W, H);
        };
}

} // namespace gridtoolbar
