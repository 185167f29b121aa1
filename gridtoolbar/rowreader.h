#pragma once
// The rows of a list read a slice at a time, for a window that shows the first rows of a long
// list at once and takes the rest while it is shown; a short list is read whole, in one go.
#include "gridtoolbar/liststate.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace gridtoolbar {

class RowReader {
public:
    enum class Read { More, Done, Failed };
    virtual ~RowReader() = default;
    // Hands at most count further rows to the sink, in load order: More while rows may be left,
    // Done after the last, Failed when the read stopped (its reason already shown). A reader of
    // a short list (wholeListReader) hands all of it in its first read, whatever count asks.
    virtual Read read(int count, const RowSink& sink) = 0;
};

// A short list read whole in the first read, so that the window holds all of it when that read
// returns: the rows a loader gave, or those a loader hands to the sink when the read asks for
// them (it gives whether it read the whole list; after false the window drops what it took).
std::unique_ptr<RowReader> wholeListReader(QList<QStringList> rows);
std::unique_ptr<RowReader> wholeListReader(std::function<bool(const RowSink&)> produce);

} // namespace gridtoolbar
