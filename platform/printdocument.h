#pragma once
// A print recorded page by page: texts and lines placed in millimetres from the sheet's top-left
// corner, all black. The recording is what tests read; the same pages are painted onto a printer
// (the preview and the print) or written to a PDF file, so what is tested is what is printed.
// A long print is not recorded whole: it is made on demand, each page recorded when it is
// painted or read, so that a year's book of thousands of pages never sits in memory at once.
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace platform {

class PrintProgress;

// A print of more pages than this goes out with its progress shown and can be stopped.
inline constexpr int kPagesWithoutProgress = 3;

// How a print ended. True only when every page went out.
struct PrintOutcome {
    enum Kind { Done, Cancelled, Failed };
    Kind kind = Done;
    int pagesOut = 0;            // the pages painted before it ended
    int pages = 0;               // the pages it was to paint
    explicit operator bool() const { return kind == Done; }
};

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
    using PageMaker = std::function<void(PrintDocument& page, int index)>;
    // Lays the print out again for another sheet (the paper or orientation changed in the
    // preview); the document it gives is painted in place of this one.
    using Relayout = std::function<PrintDocument(const QPageLayout& sheet)>;

    // A document for A4 in landscape, the sheet every layout of the program is made for.
    PrintDocument();

    // A document of pageCount pages, each recorded by make() onto an empty one-page
    // document when it is painted or read; nothing holds every page at once. The empty
    // document handed to make() carries this one's title and sheet.
    static PrintDocument madeOnDemand(int pageCount, PageMaker make);
    bool isMadeOnDemand() const { return bool(make_); }

    // Starts a new page; what is placed next goes on it. Placing before any page starts the first.
    // Recording onto a document made on demand first makes all its pages.
    void newPage();
    // Places a text with its top at y (mm), by its top-left corner or centred across on x.
    void text(double x, double y, const QString& text, const QString& face, double size,
              bool bold = false, Anchor anchor = Anchor::TopLeft);
    // A straight line from (x1, y1) to (x2, y2), width in mm (0 gives the device's thinnest).
    void line(double x1, double y1, double x2, double y2, double width);

    // One page, recorded or made on demand (what tests read); an empty page outside the range.
    PrintPage page(int index) const;
    // Every page. A document made on demand makes them all and keeps them for as long as it
    // lives: meant for tests of short prints; painting goes through page().
    const QList<PrintPage>& pages() const;
    int pageCount() const { return make_ ? onDemandCount_ : int(pages_.size()); }

    // A print that can be laid out again for another sheet (see Relayout).
    void setRelayout(Relayout relayout) { relayout_ = std::move(relayout); }
    bool canRelayout() const { return bool(relayout_); }
    // The print laid out for the sheet; without a relayout, this document as it is.
    PrintDocument relaidOut(const QPageLayout& sheet) const;

    // The name of the print job and of the PDF's title.
    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    // The sheet the pages were laid out for; a PDF is written on it.
    QPageLayout pageLayout() const { return layout_; }
    void setPageLayout(const QPageLayout& layout) { layout_ = layout; }

    // Paints the pages onto the printer one after another (one sheet per page, the printer's
    // own paper), only those of the printer's page range when one was chosen. Failed when the
    // printer cannot be painted on. A print of more than kPagesWithoutProgress pages shows its
    // progress over parent and stops before the next page when the user cancels.
    // A printer that writes a file writes "<name>.part" and renames it to its name once the
    // last page is in; a print cancelled or failed removes the part, and a file already under
    // the name stays as it was.
    PrintOutcome print(QPrinter& printer, QWidget* parent = nullptr) const;
    // Writes the pages to a PDF file on the document's sheet, as print() writes a file.
    PrintOutcome writePdf(const QString& fileName, QWidget* parent = nullptr) const;
    // Paints one page; origin is the device point of the sheet's top-left corner.
    void paintPage(QPainter& painter, int page, double dotsPerMm, QPointF origin) const;
    static void paint(QPainter& painter, const PrintPage& page, double dotsPerMm, QPointF origin);

    // Text measures in millimetres, the same as the painting uses on paper.
    static double textWidth(const QString& text, const QString& face, double size, bool bold);
    static double textHeight(const QString& face, double size, bool bold);
    // The longest beginning of text that fits in width mm (whole characters).
    static QString fitText(const QString& text, const QString& face, double size, bool bold,
                           double width);

private:
    PrintPage& current();
    void makeAll();
    PrintOutcome paintRange(QPainter& painter, QPagedPaintDevice& device, int first, int last,
                            double dotsPerMm, QPointF origin, QWidget* parent) const;

    QList<PrintPage> pages_;
    QString title_;
    QPageLayout layout_;
    int onDemandCount_ = 0;
    std::shared_ptr<const PageMaker> make_;
    // pages() of a document made on demand, made at the first call and shared by its copies.
    mutable std::shared_ptr<QList<PrintPage>> madeAll_;
    Relayout relayout_;
};

// Sets the printer to A4 in the given orientation before the printer dialog offers it.
void presetA4(QPrinter& printer, QPageLayout::Orientation orientation = QPageLayout::Landscape);

} // namespace platform
