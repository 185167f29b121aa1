#include "gridtoolbar/rowbatches.h"

namespace gridtoolbar {

namespace {

// Rows a batch: enough that handing one over costs nothing beside filling it, few enough that
// the batches on their way stay small.
constexpr size_t kBatchRows = 4096;
// The loading thread waits when this many batches wait for the stores, so that a loader much
// faster than the stores never holds the whole list twice.
constexpr size_t kMostQueued = 4;

} // namespace

RowBatches::RowBatches(std::vector<ColumnStore*> stores)
    : stores_(std::move(stores)), filling_(std::make_unique<Batch>())
{
}

RowBatches::~RowBatches()
{
    settle();
    if (thread_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
}

void RowBatches::append(std::span<const QByteArrayView> cells)
{
    Batch& batch = *filling_;
    for (size_t c = 0; c < stores_.size(); ++c) {
        if (c < cells.size())
            batch.bytes.append(cells[c].data(), size_t(cells[c].size()));
        batch.ends.push_back(std::uint32_t(batch.bytes.size()));
    }
    if (++batch.rows == kBatchRows)
        hand();
}

void RowBatches::hand()
{
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.size() < kMostQueued; });
    queued_.push_back(std::move(filling_));
    if (!spare_.empty()) {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
    }
    lock.unlock();
    changed_.notify_all();
    if (!filling_)
        filling_ = std::make_unique<Batch>();
}

void RowBatches::settle()
{
    if (!thread_.joinable()) {
        // A short load: its rows go in here, with no thread.
        fill(*filling_);
        *filling_ = Batch();
        return;
    }
    if (filling_->rows > 0)
        hand();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.empty() && !filling_stores_; });
}

void RowBatches::fill(const Batch& batch)
{
    // A column at a time: its look-up table stays in the cache for the whole batch.
    const size_t columns = stores_.size();
    for (size_t c = 0; c < columns; ++c) {
        ColumnStore& store = *stores_[c];
        for (size_t r = 0; r < batch.rows; ++r) {
            const size_t cell = r * columns + c;
            const std::uint32_t begin = cell == 0 ? 0 : batch.ends[cell - 1];
            store.append(QByteArrayView(batch.bytes.data() + begin, qsizetype(batch.ends[cell] - begin)));
        }
    }
}

void RowBatches::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queued_.empty() || ending_; });
        if (queued_.empty())
            return;
        std::unique_ptr<Batch> batch = std::move(queued_.front());
        queued_.pop_front();
        filling_stores_ = true;
        lock.unlock();
        changed_.notify_all();   // a loader waiting for room goes on
        fill(*batch);
        batch->bytes.clear();
        batch->ends.clear();
        batch->rows = 0;
        lock.lock();
        filling_stores_ = false;
        spare_.push_back(std::move(batch));
        changed_.notify_all();
    }
}

} // namespace gridtoolbar
