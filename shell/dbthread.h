#pragma once
// A long query read on a thread of its own, over a read-only connection of its own to the same
// file, while the program's thread takes the rows already read: SQLite's stepping and what the
// caller does with each row go on side by side. Rows travel as their cells' bytes, many rows to
// one array, made on the reading thread by the caller's conversion.
#include "shell/db.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace shell {

// Rows of cells as bytes, their bytes end to end.
class RowBatch {
public:
    void add(std::span<const QByteArrayView> row);
    size_t rows() const { return rows_; }
    // Hands the rows from the first'th on, at most count, to the sink; gives how many it handed.
    size_t hand(size_t first, size_t count, const std::function<void(std::span<const QByteArrayView>)>& sink,
                std::vector<QByteArrayView>& row) const;

private:
    QByteArray bytes_;
    std::vector<std::uint32_t> ends_;      // by cell: where its bytes end
    std::vector<std::uint32_t> rowEnds_;   // by row: where its cells end
    size_t rows_ = 0;
};

class ThreadedRows {
public:
    // Turns a row of values as SQLite holds them (an integer as an integer) into the cells
    // handed on; runs on the reading thread.
    using Convert = std::function<void(std::span<const SqlValue> row, RowBatch& batch)>;
    using Sink = std::function<void(std::span<const QByteArrayView> row)>;
    enum class Start {
        Reading,       // the rows come from the thread
        Unavailable,   // the database has no file to open again (one in memory): read it yourself
        Failed,        // the query could not start (its box shown)
    };
    enum class Read { More, Done, Failed };

    ThreadedRows(Db* db, const QString& statement, const QVariantList& values, Convert convert);
    // Stops the reading thread and waits for it.
    ~ThreadedRows();
    ThreadedRows(const ThreadedRows&) = delete;
    ThreadedRows& operator=(const ThreadedRows&) = delete;
    Start started() const { return start_; }

    // Hands at most count rows to the sink, waiting for the thread where it has read none yet:
    // More while rows may be left, Done after the last, Failed (its box shown here) when the
    // statement stopped with an error.
    Read read(int count, const Sink& sink);

private:
    void run();
    // The batches read and not yet taken, at most this many: the thread waits for the program
    // beyond them, so that what waits between the two stays small.
    static constexpr size_t kQueuedBatches = 32;
    static constexpr size_t kBatchRows = 2048;
    static constexpr size_t kFirstBatchRows = 256;

    Start start_ = Start::Unavailable;
    std::unique_ptr<Db> db_;
    std::unique_ptr<ValueCursor> cursor_;
    Convert convert_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RowBatch> queued_;
    bool finished_ = false;   // the thread has read its last row, or failed
    bool stop_ = false;       // the program wants no more rows
    bool readFailed_ = false;
    QString failure_;

    RowBatch taking_;         // the batch the program takes its rows from
    size_t taken_ = 0;
    std::vector<QByteArrayView> row_;
    bool done_ = false;
    bool failed_ = false;
    std::thread thread_;
};

} // namespace shell
