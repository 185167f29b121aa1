#pragma once
// The rows of a long load on their way into the column stores. The loading thread copies each
// row's bytes into a batch and goes on reading; a thread of its own puts each full batch into
// the stores, a column at a time. A load shorter than one batch starts no thread: its rows go
// into the stores on the loading thread when they are asked for.
#include "gridtoolbar/columnstore.h"

#include <QByteArrayView>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace gridtoolbar {

class RowBatches {
public:
    // The stores of a load's columns, which must outlive this.
    explicit RowBatches(std::vector<ColumnStore*> stores);
    // Puts the rows handed in into the stores, then ends the thread.
    ~RowBatches();
    RowBatches(const RowBatches&) = delete;
    RowBatches& operator=(const RowBatches&) = delete;

    // One row, a view per column (missing ones are empty, extra ones dropped); the views need
    // to last only for the call.
    void append(std::span<const QByteArrayView> cells);
    // Puts every row handed in so far into the stores and waits until they are there: after
    // it, the stores may be read and changed on this thread until the next append.
    void settle();

private:
    struct Batch {
        std::string bytes;                 // every cell's bytes end to end, row by row
        std::vector<std::uint32_t> ends;   // where each cell's bytes end
        size_t rows = 0;
    };
    void hand();
    void fill(const Batch& batch);
    void run();

    std::vector<ColumnStore*> stores_;
    std::unique_ptr<Batch> filling_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Batch>> queued_;   // for the thread, oldest first
    std::vector<std::unique_ptr<Batch>> spare_;   // filled already, to be filled again
    bool filling_stores_ = false;                 // the thread is putting a batch in
    bool ending_ = false;
    std::thread thread_;
};

} // namespace gridtoolbar
