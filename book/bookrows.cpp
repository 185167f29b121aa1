/*
 * Turns rows of the book query into the cells the grids display, working on byte views. BookCells
 * reuses fixed per-column buffers for every row and brings each row to one shape: a dotted date,
 * each category cell as its whole number, totals recomputed from the categories, and the remark
 * kept or replaced by a line. Rows arrive either as UTF-8 views (readBookRows and the cursor path)
 * or as typed SQLite values (the threaded path), and both routes end in finish. BookRowReader
 * tries ThreadedRows first and opens a RowCursor only when that reports Unavailable.
 */
#include "book/bookrows.h"

#include "book/bookcolumns.h"
#include "book/bookgrid.h"
#include "gridtoolbar/rowreader.h"
#include "registers/timefunc.h"
#include "shell/db.h"
#include "shell/dbthread.h"

#include <array>
#include <charconv>
#include <optional>
#include <span>

namespace book {

namespace {

// Digits of the numbers a book cell holds: the small ones, which repeat on every row, from one
// table; any other written into the cell's own buffer.
class Digits {
public:
    using Buffer = std::array<char, 24>;
    // Writes the text of 0 to 199 once; three digits fit the four-byte slots.
    Digits()
    {
        for (int i = 0; i < kSmall; ++i) {
            const auto end = std::to_chars(table_[size_t(i)].data(), table_[size_t(i)].data() + 4, i).ptr;
            sizes_[size_t(i)] = int(end - table_[size_t(i)].data());
        }
    }
    // The view points into the shared table or into the caller's buffer, so it lasts only until
    // that buffer is written again. Negative values and values of 200 or more use the buffer,
    // whose 24 bytes hold any long long.
    QByteArrayView of(long long value, Buffer& buffer) const
    {
        if (value >= 0 && value < kSmall)
            return QByteArrayView(table_[size_t(value)].data(), sizes_[size_t(value)]);
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
        return QByteArrayView(buffer.data(), end - buffer.data());
    }

private:
    static constexpr int kSmall = 200;
    std::array<std::array<char, 4>, kSmall> table_{};
    std::array<int, kSmall> sizes_{};
};

// Turns a row of STRKNIGA's bytes into the cells the grids show and hands them on; its buffers
// serve every row.
class BookCells {
public:
    explicit BookCells(RemarkCell remark) : remark_(remark) {}
    template <typename Out>
    void hand(std::span<const QByteArrayView> row, Out&& out)
    {
        for (size_t c = 0; c < cells_.size(); ++c) {
            // Cells past the row's end become empty views. With isNumber_ cleared, finish parses
            // every category cell as text.
            cells_[c] = c < row.size() ? row[c] : QByteArrayView();
            isNumber_[c] = false;
        }
        finish(out);
    }
    // The same row as SQLite holds its values: a number stored as an integer is taken as the
    // number it is, not read back from the text SQLite would make of it.
    template <typename Out>
    void hand(std::span<const shell::SqlValue> row, Out&& out)
    {
        for (size_t c = 0; c < cells_.size(); ++c) {
            const shell::SqlValue value = c < row.size() ? row[c] : shell::SqlValue::null();
            // An integer value keeps its number for finish, and its digits are written into the
            // column's own buffer.
            isNumber_[c] = value.kind == shell::SqlValue::Kind::Integer;
            numbers_[c] = value.integer;
            cells_[c] = isNumber_[c] ? digits().of(value.integer, buffers_[c]) : value.text;
        }
        finish(out);
    }

private:
    static const Digits& digits()
    {
        // The table is built on the first call, and C++ makes that initialization thread-safe.
        // This matters because the threaded reader's BookCells runs on a thread of its own.
        static const Digits table;
        return table;
    }
    template <typename Out>
    void finish(Out&& out)
    {
        static constexpr char line[] = "____________________";   // twenty
        const QByteArrayView datum = cells_[kColDatum];
        // Only an eight-byte compact date is rearranged, turning "yyyymmdd" into "dd.mm.yyyy" in
        // dotted_, which every row reuses. A date of any other length is shown as stored.
        if (datum.size() == 8) {
            dotted_ = {datum[6], datum[7], '.', datum[4], datum[5], '.', datum[0], datum[1], datum[2], datum[3]};
            cells_[kColDatum] = QByteArrayView(dotted_.data(), dotted_.size());
        }
        long long hours = 0, minutes = 0;
        // Category cells alternate hours and minutes. Each is rewritten as its whole number, so
        // "8.5" shows 8, and is added to the matching sum.
        for (int c = kColFirstCategory; c < kColFirstCategory + 2 * kCategoryCount; ++c) {
            const auto at = size_t(c);
            const long long value = isNumber_[at] ? numbers_[at] : storedNumber(cells_[at]);
            cells_[at] = digits().of(value, buffers_[at]);
            ((c - kColFirstCategory) % 2 == 0 ? hours : minutes) += value;
        }
        // The sums are narrowed to int and passed through KONVERTHHMM. Its hours and minutes fill
        // the two total cells, replacing whatever the row held there.
        const registers::HoursMinutes total = registers::KONVERTHHMM(int(hours), int(minutes));
        cells_[kColVkCasovi] = digits().of(total.hours, buffers_[kColVkCasovi]);
        cells_[kColVkMinuti] = digits().of(total.minutes, buffers_[kColVkMinuti]);
        if (remark_ == RemarkCell::Line)
            cells_[kColKomentar] = QByteArrayView(line, 20);
        // The views point into this object's buffers, dotted_ and the digit table, so the sink
        // must copy them before the next hand call.
        out(std::span<const QByteArrayView>(cells_));
    }

    RemarkCell remark_;
    std::array<QByteArrayView, kBookColumns> cells_{};
    std::array<bool, kBookColumns> isNumber_{};
    std::array<long long, kBookColumns> numbers_{};
    std::array<char, 10> dotted_{};
    std::array<Digits::Buffer, kBookColumns> buffers_{};
};

// The rows read on a thread of their own where the database lies in a file, else on the
// program's connection a slice at a time.
class BookRowReader final : public gridtoolbar::RowReader {
public:
    BookRowReader(shell::Db* db, const QString& statement, const QVariantList& values, RemarkCell remark)
        : cells_(remark)
    {
        // The thread's callback owns a separate BookCells, so its buffers never meet cells_, which
        // only the cursor path uses.
        threaded_ = std::make_unique<shell::ThreadedRows>(
            db, statement, values,
            [cells = BookCells(remark)](std::span<const shell::SqlValue> row, shell::RowBatch& batch) mutable {
                cells.hand(row, [&](std::span<const QByteArrayView> out) { batch.add(out); });
            });
        switch (threaded_->started()) {
        case shell::ThreadedRows::Start::Reading: return;
        case shell::ThreadedRows::Start::Failed: failed_ = true; return;
        // Only Unavailable falls back to a RowCursor on the calling connection. Failed leaves
        // failed_ set and opens no cursor.
        case shell::ThreadedRows::Start::Unavailable: break;
        }
        threaded_.reset();
        cursor_.emplace(db, statement, values);
        failed_ = !cursor_->opened();
    }
    bool opened() const { return !failed_; }
    Read read(int count, const gridtoolbar::RowSink& sink) override
    {
        const auto toSink = [&](std::span<const QByteArrayView> row) { sink.utf8(row); };
        // Threaded rows arrive already converted and go straight to the sink; cursor rows are
        // converted here through cells_.
        if (threaded_) {
            switch (threaded_->read(count, toSink)) {
            case shell::ThreadedRows::Read::More: return Read::More;
            case shell::ThreadedRows::Read::Done: return Read::Done;
            case shell::ThreadedRows::Read::Failed: return Read::Failed;
            }
        }
        switch (cursor_->read(count, [&](std::span<const QByteArrayView> row) { cells_.hand(row, toSink); })) {
        case shell::RowCursor::Read::More: return Read::More;
        case shell::RowCursor::Read::Done: return Read::Done;
        case shell::RowCursor::Read::Failed: break;
        }
        return Read::Failed;
    }

private:
    std::unique_ptr<shell::ThreadedRows> threaded_;
    std::optional<shell::RowCursor> cursor_;
    BookCells cells_;
    bool failed_ = false;
};

} // namespace

bool readBookRows(shell::Db* db, const QString& statement, const QVariantList& values, RemarkCell remark,
                  const gridtoolbar::RowSink& sink)
{
    BookCells cells(remark);
    const auto toSink = [&](std::span<const QByteArrayView> row) { sink.utf8(row); };
    // Reads every row in one pass through a local BookCells and returns forEachRowUtf8's result.
    return shell::forEachRowUtf8(db, statement, values,
                                 [&](std::span<const QByteArrayView> row) { cells.hand(row, toSink); });
}

std::unique_ptr<gridtoolbar::RowReader> bookRowReader(shell::Db* db, const QString& statement,
                                                      const QVariantList& values, RemarkCell remark)
{
    auto reader = std::make_unique<BookRowReader>(db, statement, values, remark);
    // The result is null when the threaded start failed or the cursor did not open.
    if (!reader->opened())
        return nullptr;
    return reader;
}

} // namespace book
