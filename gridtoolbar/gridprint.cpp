#include "gridtoolbar/gridprint.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace gridtoolbar {

namespace {

constexpr double mmPerPoint = 25.4 / 72.0;

const QString fileHeader = QStringLiteral(
    "# Orvitane: the layouts of the grid print wizard, one section per window and grid.\n");

QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

// A value stays on its one line whatever the user typed.
QString oneLine(QString value)
{
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.trimmed();
}

QStringList sectionLines(const QString& section, const GridPrintLayout& layout)
{
    QStringList lines;
    lines << QLatin1Char('[') + section + QLatin1Char(']');
    lines << QStringLiteral("title=") + oneLine(layout.title);
    lines << QStringLiteral("fontsize=") + QString::number(layout.fontSize);
    lines << QStringLiteral("orientation=")
                 + (layout.orientation == QPageLayout::Portrait ? QStringLiteral("portrait")
                                                                : QStringLiteral("landscape"));
    for (const GridPrintColumn& c : layout.columns)
        lines << (c.printed ? QStringLiteral("column=") : QStringLiteral("skipped="))
                     + oneLine(c.header);
    return lines;
}

QString cellText(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return oneLine(text);
}

} // namespace

QString layoutFileName() { return QDir::current().filePath(QStringLiteral("reports.cfg")); }

QString layoutSection(const QString& window, const QString& grid)
{
    return window + QLatin1Char('/') + grid;
}

std::optional<GridPrintLayout> parseLayout(const QString& fileText, const QString& section)
{
    std::optional<GridPrintLayout> found;
    bool inside = false;
    const QStringList lines = fileText.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A section written twice by hand: the first one counts.
            if (found && inside)
                break;
            inside = sectionName(line) == section;
            if (inside)
                found = GridPrintLayout{};
            continue;
        }
        if (!inside)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("title")) {
            found->title = value;
        } else if (key == QLatin1String("fontsize")) {
            bool ok = false;
            const int size = value.toInt(&ok);
            if (ok)
                found->fontSize = std::clamp(size, minFontSize, maxFontSize);
        } else if (key == QLatin1String("orientation")) {
            found->orientation = value.compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0
                                     ? QPageLayout::Portrait
                                     : QPageLayout::Landscape;
        } else if (key == QLatin1String("column") || key == QLatin1String("skipped")) {
            found->columns.append({value, key == QLatin1String("column")});
        }
    }
    return found;
}

QString replaceLayout(const QString& fileText, const QString& section, const GridPrintLayout& layout)
{
    QStringList out;
    bool replaced = false;
    bool skipping = false;
    QStringList lines = fileText.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& line : lines) {
        if (line.trimmed().startsWith(QLatin1Char('['))) {
            skipping = sectionName(line) == section;
            if (skipping && !replaced) {
                out << sectionLines(section, layout);
                replaced = true;
            }
            if (skipping)
                continue;
        }
        if (!skipping)
            out << line;
    }
    if (out.isEmpty())
        out << fileHeader.trimmed();
    if (!replaced) {
        if (!out.last().trimmed().isEmpty())
            out << QString();
        out << sectionLines(section, layout);
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<GridPrintLayout> loadLayout(const QString& fileName, const QString& section)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseLayout(QString::fromUtf8(file.readAll()), section);
}

bool saveLayout(const QString& fileName, const QString& section, const GridPrintLayout& layout)
{
    QString old;
    QFile in(fileName);
    if (in.exists()) {
        // A file that is there but cannot be read must not be replaced by one section alone.
        if (!in.open(QIODevice::ReadOnly))
            return false;
        old = QString::fromUtf8(in.readAll());
        in.close();
    }
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    out.write(replaceLayout(old, section, layout).toUtf8());
    return out.commit();
}

double printWidthOf(int pixels, int fontSize)
{
    // The screen's columns were sized for its own font of about 9 points at 96 dots per inch.
    return std::max(0, pixels) * 25.4 / 96.0 * fontSize / 9.0;
}

GridPrintMetrics gridPrintMetrics(const GridPrintJob& job)
{
    GridPrintMetrics m;
    const double size = std::clamp(job.fontSize, minFontSize, maxFontSize);
    m.lineHeight = size * mmPerPoint * 1.6;
    const double titleHeight = (size + 4) * mmPerPoint * 1.6;
    m.tableTop = m.margin + titleHeight + m.lineHeight * 0.5;
    m.firstRowTop = m.tableTop + m.lineHeight;
    m.footerTop = job.paper.height() - m.margin - m.lineHeight;
    const double room = m.footerTop - m.lineHeight * 0.5 - m.firstRowTop;
    m.rowsPerPage = std::max(1, int(std::floor(room / m.lineHeight + 1e-9)));

    const double usable = job.paper.width() - 2 * m.margin;
    double wished = 0;
    for (double w : job.widths)
        wished += std::max(0.0, w);
    // A table wider than the sheet shrinks, every column in proportion; a narrower one stays.
    const double scale = wished > usable ? usable / wished : 1.0;
    double x = m.margin;
    for (qsizetype i = 0; i < job.headers.size(); ++i) {
        const double w = i < job.widths.size() ? std::max(0.0, job.widths.at(i)) * scale : 0;
        m.columnLeft << x;
        m.columnWidth << w;
        x += w;
    }
    return m;
}

platform::PrintDocument paginateGrid(const GridPrintJob& job)
{
    const GridPrintMetrics m = gridPrintMetrics(job);
    const double size = std::clamp(job.fontSize, minFontSize, maxFontSize);
    const QString& face = gridPrintFace;
    const double left = m.margin;
    const double right = m.columnLeft.isEmpty() ? left : m.columnLeft.last() + m.columnWidth.last();
    // Title and page number stand over the middle of the table, which may be narrower than the sheet.
    const double middle = right > left ? (left + right) / 2 : job.paper.width() / 2;
    const double textDrop = m.lineHeight * 0.18;   // text top below the row's top: centred by eye
    const double pad = 1.0;                        // room between a column's edge and its text
    const qsizetype rowCount = job.rows.size();
    const int pages = std::max<qsizetype>(1, (rowCount + m.rowsPerPage - 1) / m.rowsPerPage);

    const auto cells = [&](platform::PrintDocument& doc, double top, const QStringList& row, bool bold) {
        for (qsizetype c = 0; c < job.headers.size(); ++c) {
            const double width = m.columnWidth.at(c) - 2 * pad;
            if (width <= 0)
                continue;
            const QString text = cellText(c < row.size() ? row.at(c) : QString());
            const QString fitted = platform::PrintDocument::fitText(text, face, size, bold, width);
            if (!fitted.isEmpty())
                doc.text(m.columnLeft.at(c) + pad, top + textDrop, fitted, face, size, bold);
        }
    };

    platform::PrintDocument doc;
    doc.setTitle(job.title);
    QPageLayout sheet(QPageSize(job.paper, QPageSize::Millimeter), QPageLayout::Portrait,
                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // A sheet wider than high is a landscape sheet of the same paper.
    if (job.paper.width() > job.paper.height())
        sheet = QPageLayout(QPageSize(job.paper.transposed(), QPageSize::Millimeter),
                            QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    doc.setPageLayout(sheet);

    for (int page = 0; page < pages; ++page) {
        doc.newPage();
        const QString title = oneLine(job.title);
        if (!title.isEmpty())
            doc.text(middle, m.margin, title, face, size + 4, true,
                     platform::Anchor::Centre);
        doc.line(left, m.tableTop, right, m.tableTop, 0.3);
        cells(doc, m.tableTop, job.headers, true);
        doc.line(left, m.firstRowTop, right, m.firstRowTop, 0.3);
        double top = m.firstRowTop;
        const qsizetype first = qsizetype(page) * m.rowsPerPage;
        const qsizetype last = std::min<qsizetype>(rowCount, first + m.rowsPerPage);
        for (qsizetype r = first; r < last; ++r) {
            cells(doc, top, job.rows.at(r), false);
            top += m.lineHeight;
        }
        if (last > first)
            doc.line(left, top, right, top, 0.1);
        doc.text(middle, m.footerTop,
                 QStringLiteral("Страна %1 од %2").arg(page + 1).arg(pages), face, size, false,
                 platform::Anchor::Centre);
    }
    return doc;
}

} // namespace gridtoolbar
