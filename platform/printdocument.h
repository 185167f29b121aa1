#pragma once
// A print recorded page by page: texts and lines placed in millimetres from the sheet's top-left
// corner, all black. The recording is what tests read; the same pages are painted onto a printer
// (the preview and the print) or written to a PDF file, so what is tested is what is printed.
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QString>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace platform {

// Where a text stands relative to its position: by the top-left corner of its first character,
// or centred across on the position (the position's y is still the top of the text).
enum class Anchor { TopLeft, Centre };

struct PrintOp {
    enum class Kind { Text, Line };
    Kind kind = Kind::Text;
    QPointF at;                  // text: its anchor point; line: its start (mm)
    QPointF to;                  // line: its end (mm)
    QString text;
    QString face;
    double size = 0;             // text: points
    bool bold = false;
    Anchor anchor = Anchor::TopLeft;
    double width = 0;            // line: width (mm)
};

struct PrintPage {
    QList<PrintOp> ops;          // in the order they were placed
};

class PrintDocument {
public:
    // A document for A4 in landscape, the sheet every layout of the program is made for.
    PrintDocument();

    // Starts a new page; what is placed next goes on it. Placing before any page starts the first.
    void newPage();
    // Places a text with its top at y (mm), by its top-left corner or centred across on x.
    void text(double x, double y, const QString& text, const QString& face, double size,
              bool bold = false, Anchor anchor = Anchor::TopLeft);
    // A straight line from (x1, y1) to (x2, y2), width in mm (0 gives the device's thinnest).
    void line(double x1, double y1, double x2, double y2, double width);

    const QList<PrintPage>& pages() const { return pages_; }
    int pageCount() const { return int(pages_.size()); }

    // The name of the print job and of the PDF's title.
    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    // The sheet the pages were laid out for; a PDF is written on it.
    QPageLayout pageLayout() const { return layout_; }
    void setPageLayout(const QPageLayout& layout) { layout_ = layout; }

    // Paints every page onto the printer (one sheet per page, the printer's own paper).
    // False when the printer cannot be painted on.
    bool print(QPrinter& printer) const;
    // Writes the pages to a PDF file on the document's sheet; false when it cannot be written.
    bool writePdf(const QString& fileName) const;
    // Paints one page; origin is the device point of the sheet's top-left corner.
    void paintPage(QPainter& painter, int page, double dotsPerMm, QPointF origin) const;

    // Text measures in millimetres, the same as the painting uses on paper.
    static double textWidth(const QString& text, const QString& face, double size, bool bold);
    static double textHeight(const QString& face, double size, bool bold);
    // The longest beginning of text that fits in width mm (whole characters).
    static QString fitText(const QString& text, const QString& face, double size, bool bold,
                           double width);

private:
    PrintPage& current();
    bool paintAll(QPainter& painter, QPagedPaintDevice& device, double dotsPerMm,
                  QPointF origin) const;

    QList<PrintPage> pages_;
    QString title_;
    QPageLayout layout_;
};

// Sets the printer to A4 in the given orientation before the printer dialog offers it.
void presetA4(QPrinter& printer, QPageLayout::Orientation orientation = QPageLayout::Landscape);

} // namespace platform
