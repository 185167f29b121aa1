#pragma once
// The rows of a list read a slice at a time, for a window that shows the first rows of a long
// list at once and takes the rest while it is shown.
#include "gridtoolbar/liststate.h"

namespace gridtoolbar {

class RowReader {
public:
    enum class Read { More, Done, Failed };
    virtual ~RowReader() = default;
    // Hands at most count further rows to the sink, in load order: More while rows may be left,
    // Done after the last, Failed when the read stopped (its reason already shown).
    virtual Read read(int count, const RowSink& sink) = 0;
};

} // namespace gridtoolbar
