/*
 * Reads a long query's rows on a second thread over a read-only connection of its own, packing
 * them into batches that the program's thread takes in order. The constructor opens that
 * connection and prepares the cursor before starting the thread. run() converts each row into the
 * current batch and queues it once full, waiting while 32 batches are queued. read() takes batches
 * from the queue's front and hands rows out of the one it holds. Both threads share the queue and
 * the finished and failure fields under one mutex and condition variable.
 */
#include "shell/dbthread.h"

#include <algorithm>
#include <utility>

namespace shell {

void RowBatch::add(std::span<const QByteArrayView> row)
{
    // Offsets are batch-wide: cells "ab" and "c" give ends 2 and 3, and the row's end is the cell
    // count so far, here 2.
    for (const QByteArrayView cell : row) {
        bytes_.append(cell);
        ends_.push_back(std::uint32_t(bytes_.size()));
    }
    rowEnds_.push_back(std::uint32_t(ends_.size()));
    ++rows_;
}

size_t RowBatch::hand(size_t first, size_t count, const std::function<void(std::span<const QByteArrayView>)>& sink,
                      std::vector<QByteArrayView>& row) const
{
    const size_t last = std::min(rows_, first + count);
    for (size_t r = first; r < last; ++r) {
        // A row's cells run from the previous row's end to its own, and each cell's bytes from the
        // previous cell's end to its own, both starting at 0.
        const size_t cellBegin = r == 0 ? 0 : rowEnds_[r - 1];
        const size_t cellEnd = rowEnds_[r];
        row.clear();
        for (size_t c = cellBegin; c < cellEnd; ++c) {
            const std::uint32_t begin = c == 0 ? 0 : ends_[c - 1];
            row.emplace_back(bytes_.constData() + begin, qsizetype(ends_[c] - begin));
        }
        sink(row);
    }
    // Fewer than count when the batch runs out, so read() goes on with the next one.
    return last - first;
}

ThreadedRows::ThreadedRows(Db* db, const QString& statement, const QVariantList& values, Convert convert)
    : convert_(std::move(convert))
{
    // A database in memory has no file for a second connection to open.
    const QString file = databaseFile(db);
    // Without a second connection start_ stays Unavailable and no thread starts.
    if (!db || file.isEmpty())
        return;
    db_ = openReadOnly(file);
    if (!db_)
        return;
    // Prepared and bound here, so that a statement that cannot start shows its box on the
    // program's thread, as any query's does.
    cursor_ = std::make_unique<ValueCursor>(db_.get(), statement, values);
    if (cursor_->failed()) {
        start_ = Start::Failed;
        return;
    }
    start_ = Start::Reading;
    thread_ = std::thread([this] { run(); });
}

ThreadedRows::~ThreadedRows()
{
    {
        const std::lock_guard lock(mutex_);
        // Setting stop_ under the mutex, then notifying, wakes a thread waiting for room, so join
        // does not wait on a full queue.
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void ThreadedRows::run()
{
    std::vector<SqlValue> values(size_t(cursor_->columns()));
    RowBatch batch;
    QString reason;
    bool more = true;
    bool firstBatch = true;
    while (more) {
        // No box here: a failure's reason waits in failure_ for read() to show on the program's
        // thread.
        more = cursor_->next(reason);
        if (more) {
            for (size_t c = 0; c < values.size(); ++c)
                values[c] = cursor_->value(int(c));
            convert_(values, batch);
            // The first batch is a screen's worth, so that the first rows are shown at once.
            if (batch.rows() < (firstBatch ? kFirstBatchRows : kBatchRows))
                continue;
            firstBatch = false;
        }
        // Reached with a full batch, or with the last one, possibly empty, once the cursor ends or
        // fails.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || queued_.size() < kQueuedBatches; });
        if (stop_)
            break;
        if (batch.rows() > 0)
            queued_.push_back(std::exchange(batch, RowBatch()));
        // Set in the same locked step that queues the last batch, so read() sees finished_ only
        // with every batch already queued.
        if (!more) {
            finished_ = true;
            readFailed_ = cursor_->failed();
            failure_ = reason;
        }
        lock.unlock();
        changed_.notify_all();
    }
}

ThreadedRows::Read ThreadedRows::read(int count, const Sink& sink)
{
    if (start_ != Start::Reading || failed_)
        return Read::Failed;
    if (done_)
        return Read::Done;
    // A count of zero or less hands nothing and gives More.
    auto left = size_t(std::max(count, 0));
    while (left > 0) {
        if (taken_ == taking_.rows()) {
            QString failure;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return !queued_.empty() || finished_; });
                // Empty after the wait means the thread finished: its failure counts only after
                // every queued row was handed.
                if (queued_.empty()) {
                    done_ = true;
                    failed_ = readFailed_;
                    failure = failure_;
                } else {
                    taking_ = std::move(queued_.front());
                    queued_.pop_front();
                    taken_ = 0;
                }
            }
            if (failed_) {
                cursor_->showFailure(failure);
                return Read::Failed;
            }
            if (done_)
                return Read::Done;
            changed_.notify_all();   // room for the thread's next batch
        }
        const size_t handed = taking_.hand(taken_, left, sink, row_);
        taken_ += handed;
        left -= handed;
    }
    return Read::More;
}

} // namespace shell
