#include "book/bookrows.h"

#include "book/bookcolumns.h"
#include "book/bookgrid.h"
#include "gridtoolbar/liststate.h"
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

} // namespace

bool readBookRows(shell::Db* db, const QString& statement, const QVariantList& values, RemarkCell remark,
                  const gridtoolbar::RowSink& sink)
{
    static const Digits digits;
    static constexpr char line[] = "____________________";   // twenty
    std::array<QByteArrayView, kBookColumns> cells{};
    std::array<char, 10> dotted{};
    std::array<Digits::Buffer, kBookColumns> buffers{};
    return shell::forEachRowUtf8(db, statement, values, [&](std::span<const QByteArrayView> row) {
        for (size_t c = 0; c < cells.size(); ++c)
            cells[c] = c < row.size() ? row[c] : QByteArrayView();
        const QByteArrayView datum = cells[kColDatum];
        if (datum.size() == 8) {
            dotted = {datum[6], datum[7], '.', datum[4], datum[5], '.', datum[0], datum[1], datum[2], datum[3]};
            cells[kColDatum] = QByteArrayView(dotted.data(), dotted.size());
        }
        long long hours = 0, minutes = 0;
        for (int c = kColFirstCategory; c < kColFirstCategory + 2 * kCategoryCount; ++c) {
            const long long value = storedNumber(cells[size_t(c)]);
            cells[size_t(c)] = digits.of(value, buffers[size_t(c)]);
            ((c - kColFirstCategory) % 2 == 0 ? hours : minutes) += value;
        }
        const registers::HoursMinutes total = registers::KONVERTHHMM(int(hours), int(minutes));
        cells[kColVkCasovi] = digits.of(total.hours, buffers[kColVkCasovi]);
        cells[kColVkMinuti] = digits.of(total.minutes, buffers[kColVkMinuti]);
        if (remark == RemarkCell::Line)
            cells[kColKomentar] = QByteArrayView(line, 20);
        sink.utf8(cells);
    });
}

} // namespace book
