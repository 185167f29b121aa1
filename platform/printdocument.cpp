#include "platform/printdocument.h"

#include "platform/laidouttexts.h"
#include "platform/seam.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {

namespace {

constexpr double mmPerInch = 25.4;
// Measures are taken at a printer's resolution, where hinting no longer bends the advances,
// so a text measured here takes the same room on paper and in the PDF.
constexpr int measureDpi = 1200;

QFont printFont(const QString& face, double size, bool bold)
{
    QFont font(face);
    font.setPointSizeF(size > 0 ? size : 1);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

const QPaintDevice* measureDevice()
{
    static QImage image = [] {
        QImage img(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(measureDpi / mmPerInch * 1000.0);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return &image;
}

constexpr double measureDotsPerMm = measureDpi / mmPerInch;

} // namespace

PrintDocument::PrintDocument()
    : layout_(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
              QPageLayout::Millimeter)
{
}

PrintDocument PrintDocument::madeOnDemand(int pageCount, PageMaker make)
{
    PrintDocument doc;
    doc.onDemandCount_ = std::max(0, pageCount);
    doc.make_ = std::make_shared<const PageMaker>(make ? std::move(make)
                                                       : PageMaker([](PrintDocument&, int) {}));
    return doc;
}

PrintPage PrintDocument::page(int index) const
{
    if (index < 0 || index >= pageCount())
        return {};
    if (!make_)
        return pages_.at(index);
    if (madeAll_)
        return madeAll_->at(index);
    PrintDocument one;
    one.title_ = title_;
    one.layout_ = layout_;
    one.newPage();
    (*make_)(one, index);
    if (one.pages_.size() == 1)
        return one.pages_.first();
    // A maker that started pages of its own still gives one page: all it placed, in order.
    PrintPage joined;
    for (const PrintPage& p : std::as_const(one.pages_))
        joined.ops += p.ops;
    return joined;
}

const QList<PrintPage>& PrintDocument::pages() const
{
    if (!make_)
        return pages_;
    if (!madeAll_) {
        auto all = std::make_shared<QList<PrintPage>>();
        all->reserve(onDemandCount_);
        for (int i = 0; i < onDemandCount_; ++i)
            all->append(page(i));
        madeAll_ = std::move(all);
    }
    return *madeAll_;
}

void PrintDocument::makeAll()
{
    if (!make_)
        return;
    QList<PrintPage> all = pages();
    make_.reset();
    madeAll_.reset();
    onDemandCount_ = 0;
    pages_ = std::move(all);
}

PrintDocument PrintDocument::relaidOut(const QPageLayout& sheet) const
{
    if (!relayout_)
        return *this;
    PrintDocument doc = relayout_(sheet);
    // The new layout can be laid out again in its turn.
    if (!doc.relayout_)
        doc.relayout_ = relayout_;
    return doc;
}

void PrintDocument::newPage()
{
    makeAll();
    pages_.append(PrintPage{});
}

PrintPage& PrintDocument::current()
{
    makeAll();
    if (pages_.isEmpty())
        newPage();
    return pages_.last();
}

void PrintDocument::text(double x, double y, const QString& text, const QString& face,
                         double size, bool bold, Anchor anchor)
{
    PrintOp op;
    op.kind = PrintOp::Kind::Text;
    op.at = QPointF(x, y);
    op.text = text;
    op.face = face;
    op.size = size;
    op.bold = bold;
    op.anchor = anchor;
    current().ops.append(op);
}

void PrintDocument::line(double x1, double y1, double x2, double y2, double width)
{
    PrintOp op;
    op.kind = PrintOp::Kind::Line;
    op.at = QPointF(x1, y1);
    op.to = QPointF(x2, y2);
    op.width = width;
    current().ops.append(op);
}

double PrintDocument::textWidth(const QString& text, const QString& face, double size, bool bold)
{
    const QFontMetricsF metrics(printFont(face, size, bold), measureDevice());
    return metrics.horizontalAdvance(text) / measureDotsPerMm;
}

double PrintDocument::textHeight(const QString& face, double size, bool bold)
{
    const QFontMetricsF metrics(printFont(face, size, bold), measureDevice());
    return metrics.height() / measureDotsPerMm;
}

QString PrintDocument::fitText(const QString& text, const QString& face, double size, bool bold,
                               double width)
{
    const QFontMetricsF metrics(printFont(face, size, bold), measureDevice());
    const double room = width * measureDotsPerMm;
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    // The advance grows with every character: the longest fitting beginning is found by halving.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= room)
            low = mid;
        else
            high = mid - 1;
    }
    // Never split a character that takes two UTF-16 units.
    if (low > 0 && text.at(low - 1).isHighSurrogate())
        --low;
    return text.left(low);
}

void PrintDocument::paintPage(QPainter& painter, int index, double dotsPerMm, QPointF origin) const
{
    if (index < 0 || index >= pageCount())
        return;
    paint(painter, page(index), dotsPerMm, origin);
}

void PrintDocument::paint(QPainter& painter, const PrintPage& page, double dotsPerMm,
                          QPointF origin)
{
    const auto at = [&](QPointF mm) { return origin + mm * dotsPerMm; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A page sets the same font and pen over and over: each is made only when it changes. The
    // texts are painted as they were laid out the first time, not shaped again.
    struct TextFont {
        QString face;
        double size = -1;
        bool bold = false;
        std::optional<QFont> chosen;
    } font;
    LaidOutTexts& texts = laidOutTexts();
    // The glyphs of all the page's texts in one face are painted together, after the lines: a
    // device such as a PDF writes each painted text with its own state around it, which on a
    // page of short numbers outweighs the texts themselves. All is black, so the order in which
    // ink falls on the sheet does not show.
    struct Glyphs {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    QList<Glyphs> glyphs;
    double penWidth = -2;   // the pen's width in device dots
    for (const PrintOp& op : page.ops) {
        if (op.kind == PrintOp::Kind::Line) {
            const double width = op.width * dotsPerMm;   // 0: the device's thinnest line
            if (width != penWidth) {
                QPen pen(Qt::black);
                pen.setWidthF(width);
                pen.setCapStyle(Qt::FlatCap);
                painter.setPen(pen);
                penWidth = width;
            }
            painter.drawLine(at(op.at), at(op.to));
            continue;
        }
        if (!font.chosen || font.size != op.size || font.bold != op.bold || font.face != op.face)
            font = {op.face, op.size, op.bold, printFont(op.face, op.size, op.bold)};
        const LaidOutText& laid = texts.get(op.text, *font.chosen, painter.device());
        QPointF point = at(op.at);
        if (op.anchor == Anchor::Centre)
            point.rx() -= laid.width / 2;
        for (const QGlyphRun& run : laid.runs) {
            const QRawFont raw = run.rawFont();
            auto same = std::find_if(glyphs.begin(), glyphs.end(),
                                     [&](const Glyphs& g) { return g.font == raw; });
            if (same == glyphs.end())
                same = glyphs.insert(glyphs.end(), Glyphs{raw, {}, {}});
            same->indexes += run.glyphIndexes();
            for (const QPointF& position : run.positions())
                same->positions.append(position + point);
        }
    }
    painter.setPen(Qt::black);
    for (const Glyphs& g : std::as_const(glyphs)) {
        QGlyphRun run;
        run.setRawFont(g.font);
        run.setGlyphIndexes(g.indexes);
        run.setPositions(g.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    painter.restore();
}

namespace {

// Painting a page of a long print allocates and frees the same large buffers thousands of times
// over. Left to its defaults, glibc hands each back to the system and takes it anew, and a year's
// book spends more time in page faults than in painting; kept in the heap, they are reused.
void keepLargeBuffers()
{
#ifdef __GLIBC__
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        return true;
    }();
    (void)kept;
#endif
}

// A file written under a name of its own, "<name>.part", until it is whole: only then does it
// take its name, in one step that replaces what was there. Until then a file already under the
// name stays as it was, and a part that is not finished is removed.
class FileInTheMaking {
public:
    explicit FileInTheMaking(const QString& target)
        : target_(target), part_(target.isEmpty() ? QString() : target + QStringLiteral(".part"))
    {
        // A part left by a print that was killed, or a link planted in its place, goes first.
        if (!part_.isEmpty())
            QFile::remove(part_);
    }
    ~FileInTheMaking()
    {
        if (!part_.isEmpty())
            QFile::remove(part_);
    }
    FileInTheMaking(const FileInTheMaking&) = delete;
    FileInTheMaking& operator=(const FileInTheMaking&) = delete;

    // The name to write to: the part, or none when nothing is written to a file.
    QString writing() const { return part_; }

    // The part becomes the file when the print was done; otherwise it is removed.
    PrintOutcome finish(PrintOutcome outcome)
    {
        if (part_.isEmpty())
            return outcome;
        // rename() replaces the name in one step, a link under it included, never its target.
        if (outcome && std::rename(QFile::encodeName(part_).constData(),
                                   QFile::encodeName(target_).constData()) != 0)
            outcome.kind = PrintOutcome::Failed;
        else if (outcome)
            part_.clear();
        return outcome;
    }

private:
    QString target_;
    QString part_;
};

} // namespace

PrintOutcome PrintDocument::paintRange(QPainter& painter, QPagedPaintDevice& device, int first,
                                       int last, double dotsPerMm, QPointF origin,
                                       QWidget* parent) const
{
    keepLargeBuffers();
    const int count = last - first + 1;
    std::unique_ptr<PrintProgress> progress;
    if (count > kPagesWithoutProgress)
        progress = seam().printProgress(parent, title_, count);
    PrintOutcome outcome;
    outcome.pages = count;
    // One page made, painted and let go at a time: the device keeps what it has written.
    for (int i = first; i <= last; ++i) {
        if (progress && !progress->nextPage(i - first + 1, count)) {
            outcome.kind = PrintOutcome::Cancelled;
            break;
        }
        if (i > first && !device.newPage()) {
            outcome.kind = PrintOutcome::Failed;
            break;
        }
        paintPage(painter, i, dotsPerMm, origin);
        ++outcome.pagesOut;
    }
    // The device closes its file or hands its job over only when the painter ends.
    if (!painter.end() && outcome)
        outcome.kind = PrintOutcome::Failed;
    return outcome;
}

PrintOutcome PrintDocument::print(QPrinter& printer, QWidget* parent) const
{
    if (pageCount() == 0)
        return {};
    int first = 0;
    int last = pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::clamp(printer.fromPage() - 1, 0, last);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : last, first, last);
    }
    printer.setDocName(title_);
    const QString fileName = printer.outputFileName();
    FileInTheMaking file(fileName);
    PrintOutcome outcome{PrintOutcome::Failed};
    if (!fileName.isEmpty())
        printer.setOutputFileName(file.writing());
    QPainter painter;
    if (painter.begin(&printer)) {
        // The painter starts at the printable area's corner; positions count from the sheet's.
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        const QPointF origin = paper.topLeft() - page.topLeft();
        outcome = paintRange(painter, printer, first, last, printer.resolution() / mmPerInch,
                             origin, parent);
    }
    if (!fileName.isEmpty())
        printer.setOutputFileName(fileName);
    return file.finish(outcome);
}

PrintOutcome PrintDocument::writePdf(const QString& fileName, QWidget* parent) const
{
    FileInTheMaking file(fileName);
    PrintOutcome outcome{PrintOutcome::Failed};
    {
        QPdfWriter writer(file.writing());
        writer.setTitle(title_);
        writer.setCreator(QStringLiteral("Orvitane"));
        writer.setResolution(600);
        QPageLayout sheet = layout_;
        sheet.setMode(QPageLayout::FullPageMode);
        writer.setPageLayout(sheet);
        QPainter painter;
        if (painter.begin(&writer)) {
            if (pageCount() == 0) {
                // A PDF holds at least one page: an empty one.
                outcome.kind = painter.end() ? PrintOutcome::Done : PrintOutcome::Failed;
            } else {
                const QPointF origin = -sheet.paintRectPixels(writer.resolution()).topLeft();
                outcome = paintRange(painter, writer, 0, pageCount() - 1,
                                     writer.resolution() / mmPerInch, origin, parent);
            }
        }
    }
    return file.finish(outcome);
}

void presetA4(QPrinter& printer, QPageLayout::Orientation orientation)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
}

} // namespace platform
