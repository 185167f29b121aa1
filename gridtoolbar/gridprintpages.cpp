// The pages of the grid print: the columns measured once over every row, the sheet divided
// into pages, and each page made from its rows only when it is painted.
#include "gridtoolbar/gridprint.h"

#include "shell/texts.h"

#include <QPageSize>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace gridtoolbar {

namespace {

constexpr double mmPerPoint = 25.4 / 72.0;

// A cell prints on its one line, or wraps at its spaces: tabs and line ends are spaces.
QString cellText(QString text)
{
    // Most cells hold none: the text is shared, not copied, unless one must go.
    const auto breaks = [](QChar ch) {
        return ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
    };
    if (std::any_of(text.cbegin(), text.cend(), breaks))
        std::replace_if(text.begin(), text.end(), breaks, QLatin1Char(' '));
    return text.trimmed();
}

// Widths of texts as the sum of their characters' advances, so that a year's list is measured
// in seconds, not minutes. Kerning only ever narrows a text of the scripts a list holds, so the
// sum is never short of the printed width; a text with other characters is measured whole.
class TextMeter {
public:
    TextMeter(double size, bool bold) : size_(size), bold_(bold), advance_(tableSize, -1.0) {}

    double width(const QString& text) { return measure(text, nullptr); }

    // The text's width, and the widest of its words (parts between spaces) in word.
    double measure(const QString& text, double* word)
    {
        double sum = 0;
        double part = 0;
        double widestPart = 0;
        for (const QChar ch : text) {
            const char16_t code = ch.unicode();
            if (code >= tableSize)
                return measureWhole(text, word);
            if (code == u' ') {
                widestPart = std::max(widestPart, part);
                part = 0;
            }
            double& advance = advance_[code];
            if (advance < 0)
                advance = platform::PrintDocument::textWidth(QString(ch), gridPrintFace, size_,
                                                             bold_);
            sum += advance;
            if (code != u' ')
                part += advance;
        }
        if (word)
            *word = std::max(widestPart, part);
        return sum;
    }

private:
    double measureWhole(const QString& text, double* word) const
    {
        if (word) {
            *word = 0;
            for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                *word = std::max(*word, platform::PrintDocument::textWidth(part, gridPrintFace,
                                                                           size_, bold_));
        }
        return platform::PrintDocument::textWidth(text, gridPrintFace, size_, bold_);
    }

    static constexpr char16_t tableSize = 0x0530;   // Latin, Greek and Cyrillic
    double size_;
    bool bold_;
    std::vector<double> advance_;
};

TextMeter& meter(double size, bool bold)
{
    static std::map<std::pair<long, bool>, TextMeter> meters;
    const std::pair<long, bool> key{std::lround(size * 100), bold};
    auto it = meters.find(key);
    if (it == meters.end())
        it = meters.emplace(key, TextMeter(size, bold)).first;
    return it->second;
}

double chosenSize(const GridPrintJob& job)
{
    return std::clamp(job.fontSize, minFontSize, maxFontSize);
}

qsizetype gridRowTotal(const GridPrintJob& job)
{
    return job.cell ? std::max<qsizetype>(0, job.rowCount) : job.rows.size();
}

// The grid's rows and the closing row after them, which is measured and paged as one of them.
qsizetype rowTotal(const GridPrintJob& job)
{
    return gridRowTotal(job) + (job.closing.isEmpty() ? 0 : 1);
}

QString cellOf(const GridPrintJob& job, qsizetype row, qsizetype column)
{
    if (row >= gridRowTotal(job))
        return cellText(job.closing.value(column));
    if (job.cell)
        return cellText(job.cell(row, column));
    const QStringList& cells = job.rows.at(row);
    return cellText(column < cells.size() ? cells.at(column) : QString());
}

// Shares room out among columns that want more than they hold: those that want little get all
// they want, the others the same share of what is left.
QList<double> shareOut(const QList<double>& wants, double room)
{
    const qsizetype n = wants.size();
    QList<double> given(n, 0);
    QList<bool> settled(n, false);
    qsizetype open = n;
    for (bool moved = true; moved && open > 0;) {
        moved = false;
        const double share = room / double(open);
        for (qsizetype c = 0; c < n; ++c) {
            if (!settled.at(c) && wants.at(c) <= share) {
                settled[c] = true;
                given[c] = wants.at(c);
                room -= wants.at(c);
                --open;
                moved = true;
            }
        }
    }
    for (qsizetype c = 0; c < n; ++c)
        if (!settled.at(c))
            given[c] = std::max(0.0, room / double(open));
    return given;
}

// The width of every column: all its widest text needs when the table fits, widened alike so
// that the table spans the sheet. When it does not fit even at the smallest size, every
// column gets its widest word and the rest is shared out towards its widest text; only when the
// words alone are too wide do they break, each column then sharing the sheet alike.
QList<double> columnWidths(const QList<double>& needs, const QList<double>& leasts, double usable,
                           bool wrapped)
{
    const qsizetype n = needs.size();
    QList<double> widths = needs;
    if (n == 0)
        return widths;
    double total = 0;
    double least = 0;
    for (qsizetype c = 0; c < n; ++c) {
        total += needs.at(c);
        least += leasts.at(c);
    }
    if (!wrapped) {
        // In proportion, so that a column of short codes stays narrow beside one of names.
        const double scale = total > 0 && usable > total ? usable / total : 1.0;
        for (double& w : widths)
            w *= scale;
        return widths;
    }
    if (least > usable)
        return shareOut(needs, usable);
    QList<double> wants;
    for (qsizetype c = 0; c < n; ++c)
        wants << std::max(0.0, needs.at(c) - leasts.at(c));
    const QList<double> extra = shareOut(wants, usable - least);
    for (qsizetype c = 0; c < n; ++c)
        widths[c] = leasts.at(c) + extra.at(c);
    return widths;
}

int linesOf(const QString& text, double size, bool bold, double room)
{
    if (text.isEmpty() || meter(size, bold).width(text) <= room)
        return 1;
    return int(wrapCell(text, size, bold, room).size());
}

struct Plan {
    GridPrintJob job;
    GridPrintMetrics m;
};

void makePage(const Plan& plan, platform::PrintDocument& doc, int page)
{
    const GridPrintJob& job = plan.job;
    const GridPrintMetrics& m = plan.m;
    const QString& face = gridPrintFace;
    const double size = m.fontSize;
    const double left = m.margin;
    const double right = m.columnLeft.isEmpty() ? left : m.columnLeft.last() + m.columnWidth.last();
    const double middle = right > left ? (left + right) / 2 : job.paper.width() / 2;
    const double textDrop = m.lineHeight * 0.18;   // text top below the line's top: centred by eye
    const qsizetype columns = job.headers.size();
    const int pages = int(m.pageStarts.size());

    // Places a row's cells from top and gives the lines it took.
    const auto cells = [&](double top, const auto& textOf, bool bold) {
        int lines = 1;
        for (qsizetype c = 0; c < columns; ++c) {
            const QString text = textOf(c);
            if (text.isEmpty())
                continue;
            const double x = m.columnLeft.at(c) + gridCellPad;
            if (!m.wrapped) {
                doc.text(x, top + textDrop, text, face, size, bold);
                continue;
            }
            const double room = m.columnWidth.at(c) - 2 * gridCellPad;
            const QStringList wrapped = wrapCell(text, size, bold, room);
            const int shown = std::min<int>(int(wrapped.size()), m.rowsPerPage);
            for (int i = 0; i < shown; ++i)
                doc.text(x, top + textDrop + i * m.lineHeight, wrapped.at(i), face, size, bold);
            lines = std::max(lines, shown);
        }
        return lines;
    };

    const QString title = cellText(job.title);
    if (!title.isEmpty())
        doc.text(middle, m.margin, title, face, chosenSize(job) + 4, true, platform::Anchor::Centre);
    for (qsizetype i = 0; i < m.headingLines.size(); ++i)
        doc.text(left, m.headingTop + textDrop + double(i) * m.lineHeight, m.headingLines.at(i), face,
                 size, false);
    doc.line(left, m.tableTop, right, m.tableTop, 0.3);
    cells(m.tableTop, [&](qsizetype c) { return cellText(job.headers.at(c)); }, true);
    doc.line(left, m.firstRowTop, right, m.firstRowTop, 0.3);

    const qsizetype first = m.pageStarts.value(page, 0);
    const qsizetype last = page + 1 < pages ? m.pageStarts.at(page + 1) : rowTotal(job);
    double top = m.firstRowTop;
    const qsizetype closingRow = job.closing.isEmpty() ? -1 : gridRowTotal(job);
    for (qsizetype r = first; r < last; ++r) {
        // The closing row stands apart from the rows it sums.
        if (r == closingRow)
            doc.line(left, top, right, top, 0.3);
        top += cells(top, [&](qsizetype c) { return cellOf(job, r, c); }, false) * m.lineHeight;
        // Rows of several lines need a rule between them to be read apart.
        if (m.wrapped && r + 1 < last)
            doc.line(left, top, right, top, 0.1);
    }
    if (last > first)
        doc.line(left, top, right, top, 0.1);
    doc.text(middle, m.footerTop, shell::T.CVALUESTRANAOD.arg(page + 1).arg(pages), face,
             size, false, platform::Anchor::Centre);
}

QPageLayout sheetOf(QSizeF paper)
{
    // A sheet wider than high is a landscape sheet of the same paper.
    if (paper.width() > paper.height())
        return QPageLayout(QPageSize(paper.transposed(), QPageSize::Millimeter),
                           QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return QPageLayout(QPageSize(paper, QPageSize::Millimeter), QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

platform::PrintDocument paginate(const GridPrintJob& job, const GridPrintWidths& widest)
{
    auto plan = std::make_shared<Plan>(Plan{job, gridPrintMetrics(job, widest)});
    platform::PrintDocument doc = platform::PrintDocument::madeOnDemand(
        int(plan->m.pageStarts.size()),
        [plan](platform::PrintDocument& page, int index) { makePage(*plan, page, index); });
    doc.setTitle(job.title);
    doc.setPageLayout(sheetOf(job.paper));
    // Another sheet gives other pages of the same columns: the texts are not measured again.
    doc.setRelayout([job, widest](const QPageLayout& sheet) {
        GridPrintJob again = job;
        again.paper = sheet.fullRect(QPageLayout::Millimeter).size();
        return paginate(again, widest);
    });
    return doc;
}

} // namespace

QStringList wrapCell(const QString& text, double size, bool bold, double width)
{
    TextMeter& measure = meter(size, bold);
    if (text.isEmpty() || measure.width(text) <= width)
        return {text};
    QStringList lines;
    QString current;
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (measure.width(joined) <= width) {
            current = joined;
            continue;
        }
        if (!current.isEmpty())
            lines << current;
        // A word longer than its column is broken where it fills a line.
        while (word.size() > 1 && measure.width(word) > width) {
            qsizetype take = 1;
            while (take < word.size() && measure.width(word.left(take + 1)) <= width)
                ++take;
            if (take < word.size() && word.at(take - 1).isHighSurrogate() && take > 1)
                --take;
            lines << word.left(take);
            word = word.mid(take);
        }
        current = word;
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

GridPrintWidths measureColumns(const GridPrintJob& job)
{
    const double size = chosenSize(job);
    const qsizetype columns = job.headers.size();
    TextMeter& plain = meter(size, false);
    TextMeter& bold = meter(size, true);
    GridPrintWidths widest{QList<double>(columns, 0), QList<double>(columns, 0)};
    QStringList text(columns);
    QList<bool> isHeader(columns, true);
    for (qsizetype c = 0; c < columns; ++c) {
        text[c] = cellText(job.headers.at(c));
        widest.text[c] = bold.measure(text.at(c), &widest.word[c]);
    }
    const qsizetype rows = rowTotal(job);
    for (qsizetype r = 0; r < rows; ++r) {
        for (qsizetype c = 0; c < columns; ++c) {
            QString cell = cellOf(job, r, c);
            double word = 0;
            const double w = plain.measure(cell, &word);
            widest.word[c] = std::max(widest.word.at(c), word);
            if (w > widest.text.at(c)) {
                widest.text[c] = w;
                text[c] = std::move(cell);
                isHeader[c] = false;
            }
        }
    }
    // The widest text of each column measured whole as well, so that no column falls short of it.
    for (qsizetype c = 0; c < columns; ++c)
        widest.text[c] = std::max(widest.text.at(c), platform::PrintDocument::textWidth(
                                                         text.at(c), gridPrintFace, size, isHeader.at(c)));
    return widest;
}

GridPrintMetrics gridPrintMetrics(const GridPrintJob& job)
{
    return gridPrintMetrics(job, measureColumns(job));
}

GridPrintMetrics gridPrintMetrics(const GridPrintJob& job, const GridPrintWidths& widest)
{
    GridPrintMetrics m;
    const double chosen = chosenSize(job);
    const qsizetype columns = job.headers.size();
    const double usable = job.paper.width() - 2 * m.margin;
    const double pads = 2 * gridCellPad * double(columns);
    double needed = 0;
    for (qsizetype c = 0; c < columns; ++c)
        needed += std::max(0.0, widest.text.value(c));

    // Text widths grow with the size in proportion, so the size that fits is found at once.
    double size = chosen;
    if (needed > 0 && needed + pads > usable) {
        size = std::floor(chosen * (usable - pads) / (needed * 1.01) * 10) / 10;
        const double smallest = std::min(chosen, minReadableSize);
        if (size < smallest) {
            size = smallest;
            m.wrapped = true;
        }
    }
    m.fontSize = size;
    // Advances scale with the size to a few thousandths: a hundredth more keeps every text that
    // fitted at the chosen size on its one line at the smaller one.
    QList<double> needs, leasts;
    for (qsizetype c = 0; c < columns; ++c) {
        needs << std::max(0.0, widest.text.value(c)) * size / chosen * 1.01 + 2 * gridCellPad;
        leasts << std::max(0.0, widest.word.value(c)) * size / chosen * 1.01 + 2 * gridCellPad;
    }
    m.columnWidth = columnWidths(needs, leasts, usable, m.wrapped);
    double x = m.margin;
    for (double w : std::as_const(m.columnWidth)) {
        m.columnLeft << x;
        x += w;
    }

    m.lineHeight = size * mmPerPoint * 1.6;
    const double titleHeight = (chosen + 4) * mmPerPoint * 1.6;
    m.tableTop = m.margin + titleHeight + m.lineHeight * 0.5;
    for (const QString& line : job.heading) {
        const QString text = cellText(line);
        if (!text.isEmpty())
            m.headingLines << wrapCell(text, size, false, usable);
    }
    if (!m.headingLines.isEmpty()) {
        m.headingTop = m.margin + titleHeight;
        m.tableTop += double(m.headingLines.size()) * m.lineHeight;
    }
    int headerLines = 1;
    if (m.wrapped)
        for (qsizetype c = 0; c < columns; ++c)
            headerLines = std::max(headerLines,
                                   linesOf(cellText(job.headers.at(c)), size, true,
                                           m.columnWidth.at(c) - 2 * gridCellPad));
    m.firstRowTop = m.tableTop + headerLines * m.lineHeight;
    m.footerTop = job.paper.height() - m.margin - m.lineHeight;
    const double room = m.footerTop - m.lineHeight * 0.5 - m.firstRowTop;
    m.rowsPerPage = std::max(1, int(std::floor(room / m.lineHeight + 1e-9)));

    const qsizetype rows = rowTotal(job);
    m.pageStarts << 0;
    if (!m.wrapped) {
        for (qsizetype r = m.rowsPerPage; r < rows; r += m.rowsPerPage)
            m.pageStarts << r;
        return m;
    }
    // Wrapped rows take their tallest cell's lines: the page breaks follow from every row's height.
    int used = 0;
    for (qsizetype r = 0; r < rows; ++r) {
        int lines = 1;
        for (qsizetype c = 0; c < columns; ++c)
            lines = std::max(lines, linesOf(cellOf(job, r, c), size, false,
                                            m.columnWidth.at(c) - 2 * gridCellPad));
        lines = std::min(lines, m.rowsPerPage);
        if (used > 0 && used + lines > m.rowsPerPage) {
            m.pageStarts << r;
            used = 0;
        }
        used += lines;
    }
    return m;
}

platform::PrintDocument paginateGrid(const GridPrintJob& job)
{
    return paginate(job, measureColumns(job));
}

} // namespace gridtoolbar
