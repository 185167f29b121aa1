#include "book/bookrows.h"

#include "book/bookcolumns.h"
#include "book/bookgrid.h"
#include "gridtoolbar/rowreader.h"
#include "registers/timefunc.h"
#include "shell/db.h"

#include <array>
#include <charconv>
#include <span>

namespace book {

namespace {

// Digits of the numbers a book cell holds: the small ones, which repeat on every row, from one
// table; any other written into the cell's own buffer.
class Digits {
public:
    using Buffer = std::array<char, 24>;
    Digits()
    {
        for (int i = 0; i < kSmall; ++i) {
            const auto end = std::to_chars(table_[size_t(i)].data(), table_[size_t(i)].data() + 4, i).ptr;
            sizes_[size_t(i)] = int(end - table_[size_t(i)].data());
        }
    }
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
    void hand(std::span<const QByteArrayView> row, const gridtoolbar::RowSink& sink)
    {
        static const Digits digits;
        static constexpr char line[] = "____________________";   // twenty
        for (size_t c = 0; c < cells_.size(); ++c)
            cells_[c] = c < row.size() ? row[c] : QByteArrayView();
        const QByteArrayView datum = cells_[kColDatum];
        if (datum.size() == 8) {
            dotted_ = {datum[6], datum[7], '.', datum[4], datum[5], '.', datum[0], datum[1], datum[2], datum[3]};
            cells_[kColDatum] = QByteArrayView(dotted_.data(), dotted_.size());
        }
        long long hours = 0, minutes = 0;
        for (int c = kColFirstCategory; c < kColFirstCategory + 2 * kCategoryCount; ++c) {
            const long long value = storedNumber(cells_[size_t(c)]);
            cells_[size_t(c)] = digits.of(value, buffers_[size_t(c)]);
            ((c - kColFirstCategory) % 2 == 0 ? hours : minutes) += value;
        }
        const registers::HoursMinutes total = registers::KONVERTHHMM(int(hours), int(minutes));
        cells_[kColVkCasovi] = digits.of(total.hours, buffers_[kColVkCasovi]);
        cells_[kColVkMinuti] = digits.of(total.minutes, buffers_[kColVkMinuti]);
        if (remark_ == RemarkCell::Line)
            cells_[kColKomentar] = QByteArrayView(line, 20);
        sink.utf8(cells_);
    }

private:
    RemarkCell remark_;
    std::array<QByteArrayView, kBookColumns> cells_{};
    std::array<char, 10> dotted_{};
    std::array<Digits::Buffer, kBookColumns> buffers_{};
};

class BookRowReader final : public gridtoolbar::RowReader {
public:
    BookRowReader(shell::Db* db, const QString& statement, const QVariantList& values, RemarkCell remark)
        : cursor_(db, statement, values), cells_(remark)
    {
    }
    bool opened() const { return cursor_.opened(); }
    Read read(int count, const gridtoolbar::RowSink& sink) override
    {
        switch (cursor_.read(count, [&](std::span<const QByteArrayView> row) { cells_.hand(row, sink); })) {
        case shell::RowCursor::Read::More: return Read::More;
        case shell::RowCursor::Read::Done: return Read::Done;
        case shell::RowCursor::Read::Failed: break;
        }
        return Read::Failed;
    }

private:
    shell::RowCursor cursor_;
    BookCells cells_;
};

} // namespace

bool readBookRows(shell::Db* db, const QString& statement, const QVariantList& values, RemarkCell remark,
                  const gridtoolbar::RowSink& sink)
{
    BookCells cells(remark);
    return shell::forEachRowUtf8(db, statement, values,
                                 [&](std::span<const QByteArrayView> row) { cells.hand(row, sink); });
}

std::unique_ptr<gridtoolbar::RowReader> bookRowReader(shell::Db* db, const QString& statement,
                                                      const QVariantList& values, RemarkCell remark)
{
    auto reader = std::make_unique<BookRowReader>(db, statement, values, remark);
    if (!reader->opened())
        return nullptr;
    return reader;
}

} // namespace book
