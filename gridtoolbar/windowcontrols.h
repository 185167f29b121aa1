#pragma once
// A window with more than a grid (pickers, combos, a count, buttons of its own) keeps those
// controls as a struct of typed pointers, made once after the grid and the edit buttons, and
// handed to its loader and its resize: no callback looks a control up by its name, so a
// control renamed or missing fails to compile rather than at the first resize.
//
//     struct RekapControls { QDateEdit* from; QDateEdit* to; QLineEdit* count; };
//     gridtoolbar::WindowControls<RekapControls> controls;
//     controls.make = [](ListWindow& w) { return RekapControls{...the controls it adds...}; };
//     controls.rows = readWhole([](ListWindow&, const RekapControls& c) { return rowsOf(c.from->date(), ...); });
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
    std::function<std::unique_ptr<RowReader>(ListWindow&, const C&)> rows;
    std::function<void(ListWindow&, const C&, int W, int H)> resize;
};

// Sets def's addControls, rows and resize from the typed ones.
template <typename C>
void declareControls(ListWindowDef& def, WindowControls<C> controls)
{
    def.addControls = [make = std::move(controls.make)](ListWindow& window) {
        window.keepControls(make(window));
    };
    if (controls.rows)
        def.rows = [rows = std::move(controls.rows)](ListWindow& window) -> std::unique_ptr<RowReader> {
            const C* c = window.controls<C>();
            return c ? rows(window, *c) : nullptr;
        };
    if (controls.resize)
        def.resize = [resize = std::move(controls.resize)](ListWindow& window, int W, int H) {
            if (const C* c = window.controls<C>())
                resize(window, *c, W, H);
        };
}

} // namespace gridtoolbar
