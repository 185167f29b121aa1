/*
 * Readers that hand a whole list to the sink in their first read, whatever count is asked; later
 * reads return Done at once. Rows already loaded are wrapped in a producer that feeds them and
 * always reports the whole list read.
 */
#include "gridtoolbar/rowreader.h"

#include <utility>

namespace gridtoolbar {

namespace {

class WholeListReader final : public RowReader {
public:
    explicit WholeListReader(std::function<bool(const RowSink&)> produce) : produce_(std::move(produce)) {}

    Read read(int, const RowSink& sink) override
    {
        if (!produce_)
            return Read::Done;
        // The producer is taken out before it runs, so it runs at most once, even if the sink
        // reads again; its false becomes Failed.
        const bool whole = std::exchange(produce_, nullptr)(sink);
        return whole ? Read::Done : Read::Failed;
    }

private:
    std::function<bool(const RowSink&)> produce_;
};

} // namespace

std::unique_ptr<RowReader> wholeListReader(QList<QStringList> rows)
{
    return wholeListReader([rows = std::move(rows)](const RowSink& sink) mutable {
        feedRows(rows, sink);
        return true;
    });
}

std::unique_ptr<RowReader> wholeListReader(std::function<bool(const RowSink&)> produce)
{
    return std::make_unique<WholeListReader>(std::move(produce));
}

} // namespace gridtoolbar
