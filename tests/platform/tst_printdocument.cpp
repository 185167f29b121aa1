/*
 * Checks PrintDocument, which records text and line operations page by page in millimetres, then
 * paints, prints or writes them as a PDF. It also checks the on-demand form, which builds each
 * page from a callback only when that page is asked for. Helpers paint one page onto a white A4
 * landscape image at 10 dots per mm, measure the box of dark pixels back in mm, and count the
 * pages in PDF bytes. CountedPrint logs every page index its callback builds, so tests can check
 * which pages are made, how often and in what order. The last test checks a document rebuilt by
 * its own builder for another page layout.
 */
#include "platform/printdocument.h"
#include "tests/common/testregistry.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using platform::Anchor;
using platform::PrintDocument;
using platform::PrintOp;

namespace {

constexpr double dotsPerMm = 10;   // 254 dots per inch: fine enough to find the ink within 0.1 mm

// One page painted on an A4 landscape picture, white, at a known resolution.
QImage paint(const PrintDocument& doc, int page)
{
    // 297 by 210 mm at 10 dots per mm gives 2970 by 2100 pixels.
    QImage image(int(297 * dotsPerMm), int(210 * dotsPerMm), QImage::Format_RGB32);
    // The resolution is stored on the image, so fonts sized in points scale to it: 10 dots per mm
    // is 10000 per metre.
    const int dotsPerMeter = int(dotsPerMm * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    // paintPage gets the scale in dots per mm and the page origin at the image's corner.
    doc.paintPage(painter, page, dotsPerMm, QPointF(0, 0));
    painter.end();
    return image;
}

// Where the ink lies, in mm.
QRectF ink(const QImage& image)
{
    // The bounds start inverted, so the first dark pixel sets all four. right stays -1 on a blank
    // image.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels darker than mid-grey count, so faint antialiased edges are left out.
            if (qGray(line[x]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A blank page gives a null rectangle, which callers test with isNull.
    if (right < 0)
        return {};
    // The +1 counts the last pixel: a lone dark pixel at x 120 gives left 12.0 mm and width 0.1
    // mm.
    return QRectF(left / dotsPerMm, top / dotsPerMm, (right + 1 - left) / dotsPerMm,
                  (bottom + 1 - top) / dotsPerMm);
}

int pdfPages(const QByteArray& pdf)
{
    // Every page object says "/Type /Page"; the page tree says "/Type /Pages".
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s])"));
    // Latin-1 keeps every byte as one character, so binary streams in the PDF cannot break the
    // count.
    return int(QString::fromLatin1(pdf).count(page));
}

PrintDocument twoPages()
{
    PrintDocument doc;
    doc.setTitle(QStringLiteral("Проба"));
    doc.newPage();
    doc.text(10, 10, QStringLiteral("Прва страна"), QStringLiteral("Arial"), 12, true);
    doc.line(10, 20, 287, 20, 0.3);
    doc.newPage();
    // 148.5 mm is half of the 297 mm sheet, its horizontal centre.
    doc.text(148.5, 10, QStringLiteral("Втора страна"), QStringLiteral("Verdana"), 15, true,
             Anchor::Centre);
    return doc;
}

// A long print made on demand that counts the pages it was asked for.
struct CountedPrint {
    // Indices are 0-based, while the printed page text is 1-based.
    QList<int> made;
    PrintDocument doc(int pages)
    {
        // The callback gets an empty page to draw into and that page's 0-based index.
        PrintDocument d = PrintDocument::madeOnDemand(pages, [this](PrintDocument& page, int i) {
            made.append(i);
            page.text(10, 10, QStringLiteral("Страна %1").arg(i + 1), QStringLiteral("Arial"), 10);
            page.line(10, 20, 100, 20, 0.2);
        });
        d.setTitle(QStringLiteral("Долго"));
        return d;
    }
};

} // namespace

class PrintDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordsPagesInOrder();
    void placingBeforeAPageStartsOne();
    void textStandsAtItsAnchor_data();
    void textStandsAtItsAnchor();
    void lineRunsFromPointToPoint();
    void textsPaintAsQtDrawsThem_data();
    void textsPaintAsQtDrawsThem();
    void fitTextKeepsTheBeginningThatFits_data();
    void fitTextKeepsTheBeginningThatFits();
    void writesOnePdf();
    void pdfToAFolderThatIsNotThereFails();
    void printsOnAPdfPrinter();
    void presetsA4Landscape();

    void onDemandMakesOnlyThePagesAsked();
    void onDemandPdfMakesEachPageOnceInOrder();
    void printerPageRange_data();
    void printerPageRange();
    void recordingOntoAnOnDemandDocumentKeepsItsPages();
    void relayoutGivesThePrintForTheNewSheet();
};

void PrintDocumentTest::recordsPagesInOrder()
{
    const PrintDocument doc = twoPages();
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.pages().at(0).ops.size(), 2);
    const PrintOp& title = doc.pages().at(0).ops.at(0);
    QCOMPARE(title.kind, PrintOp::Kind::Text);
    QCOMPARE(title.at, QPointF(10, 10));
    QCOMPARE(title.text, QStringLiteral("Прва страна"));
    QCOMPARE(title.face, QStringLiteral("Arial"));
    QCOMPARE(title.size, 12.0);
    QVERIFY(title.bold);
    // With no anchor given, text stands by its top-left corner.
    QCOMPARE(title.anchor, Anchor::TopLeft);
    const PrintOp& rule = doc.pages().at(0).ops.at(1);
    QCOMPARE(rule.kind, PrintOp::Kind::Line);
    QCOMPARE(rule.at, QPointF(10, 20));
    QCOMPARE(rule.to, QPointF(287, 20));
    QCOMPARE(rule.width, 0.3);
    const PrintOp& second = doc.pages().at(1).ops.at(0);
    QCOMPARE(second.text, QStringLiteral("Втора страна"));
    QCOMPARE(second.anchor, Anchor::Centre);
}

void PrintDocumentTest::placingBeforeAPageStartsOne()
{
    PrintDocument doc;
    QCOMPARE(doc.pageCount(), 0);
    // The first operation with no page yet opens page 1, and the second joins the same page.
    doc.line(0, 0, 1, 1, 0);
    doc.text(5, 5, QStringLiteral("x"), QStringLiteral("Arial"), 10);
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.pages().at(0).ops.size(), 2);
}

void PrintDocumentTest::textStandsAtItsAnchor_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("by its corner") << int(Anchor::TopLeft) << 40.0 << 30.0;
    QTest::newRow("centred") << int(Anchor::Centre) << 148.5 << 100.0;
}

void PrintDocumentTest::textStandsAtItsAnchor()
{
    QFETCH(int, anchor);
    QFETCH(double, x);
    QFETCH(double, y);
    PrintDocument doc;
    const QString text = QStringLiteral("КНИГА НА РАБОТНОТО ВРЕМЕ");
    doc.text(x, y, text, QStringLiteral("Verdana"), 15, true, Anchor(anchor));
    const QRectF box = ink(paint(doc, 0));
    QVERIFY(!box.isNull());
    const double width = PrintDocument::textWidth(text, QStringLiteral("Verdana"), 15, true);
    const double height = PrintDocument::textHeight(QStringLiteral("Verdana"), 15, true);
    // Capitals start a little below the top of the line and a little right of the pen.
    QVERIFY2(box.top() >= y && box.top() < y + height / 2, qPrintable(QString::number(box.top())));
    QVERIFY(box.bottom() < y + height);
    if (Anchor(anchor) == Anchor::Centre) {
        // Centred text must have its ink centre within 0.5 mm of x. Top-left text must start
        // within 1 mm right of x.
        QVERIFY2(qAbs(box.center().x() - x) < 0.5, qPrintable(QString::number(box.center().x())));
    } else {
        QVERIFY2(box.left() >= x && box.left() < x + 1, qPrintable(QString::number(box.left())));
    }
    // Painted and measured widths must agree within 2 mm.
    QVERIFY(qAbs(box.width() - width) < 2);
}

void PrintDocumentTest::textsPaintAsQtDrawsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("anchor");
    QTest::newRow("Cyrillic heading") << "КНИГА НА РАБОТНОТО ВРЕМЕ" << "Verdana" << int(Anchor::Centre);
    QTest::newRow("a name") << "Ѓорѓиевска-Љубеновска Ѕвезда" << "Arial" << int(Anchor::TopLeft);
    QTest::newRow("digits and colon") << "07:30 12.03.2026" << "Verdana" << int(Anchor::TopLeft);
    QTest::newRow("kerned Latin beside Cyrillic") << "AVAW Тоа To 11" << "Arial" << int(Anchor::Centre);
}

void PrintDocumentTest::textsPaintAsQtDrawsThem()
{
    // A text that repeats is painted from the glyphs laid out the first time: each time, and in
    // each size and weight, it must stand as QPainter::drawText puts it from its top.
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(int, anchor);
    struct Place { double size; bool bold; double y; };
    // Sizes and weights repeat (8 plain twice, 8 bold twice), and the rows stand 20 mm apart so
    // their bands do not overlap.
    const QList<Place> places{{8, false, 10}, {8, true, 30}, {12, false, 50}, {8, false, 70},
                              {12, true, 90}, {8, true, 110}};
    PrintDocument doc;
    for (const Place& at : places)
        doc.text(148.5, at.y, text, face, at.size, at.bold, Anchor(anchor));
    // Two rounds: the second paint reuses what the first laid out and must still match.
    for (int round = 0; round < 2; ++round) {
        QImage expected(int(297 * dotsPerMm), int(210 * dotsPerMm), QImage::Format_RGB32);
        const int dotsPerMeter = int(dotsPerMm * 1000);
        expected.setDotsPerMeterX(dotsPerMeter);
        expected.setDotsPerMeterY(dotsPerMeter);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        // The reference is drawn antialiased, in black and unhinted, which is the look the
        // document's painting must match.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        for (const Place& at : places) {
            QFont font(face);
            font.setPointSizeF(at.size);
            font.setBold(at.bold);
            font.setHintingPreference(QFont::PreferNoHinting);
            painter.setFont(font);
            const QFontMetricsF metrics(font, &expected);
            // drawText places the baseline, so ascent is added to put the top of the line at y.
            QPointF point(148.5 * dotsPerMm, at.y * dotsPerMm + metrics.ascent());
            if (Anchor(anchor) == Anchor::Centre)
                point.rx() -= metrics.horizontalAdvance(text) / 2;
            painter.drawText(point, text);
        }
        painter.end();
        const QImage painted = paint(doc, 0);
        QCOMPARE(ink(painted), ink(expected));
        for (const Place& at : places) {
            // Each text's band is 15 mm tall from its y, so it is compared on its own as well as
            // in the whole.
            const QRect band(0, int(at.y * dotsPerMm), painted.width(), int(15 * dotsPerMm));
            QCOMPARE(ink(painted.copy(band)), ink(expected.copy(band)));
        }
    }
}

void PrintDocumentTest::lineRunsFromPointToPoint()
{
    PrintDocument doc;
    doc.line(12, 50, 277.03, 50, 1);
    const QRectF box = ink(paint(doc, 0));
    QVERIFY(qAbs(box.left() - 12) < 0.15);
    QVERIFY(qAbs(box.right() - 277.03) < 0.15);
    // A 1 mm line centred on y 50 spans 49.5 to 50.5 mm. The 0.15 mm allowance is about one and a
    // half pixels.
    QVERIFY(qAbs(box.top() - 49.5) < 0.15);
    QVERIFY(qAbs(box.bottom() - 50.5) < 0.15);
}

void PrintDocumentTest::fitTextKeepsTheBeginningThatFits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::newRow("fits whole") << QStringLiteral("Петровски") << 100.0;
    QTest::newRow("cut") << QStringLiteral("Петровски Александар Методија") << 20.0;
    QTest::newRow("no room") << QStringLiteral("Ана") << 0.0;
    QTest::newRow("empty") << QString() << 10.0;
}

void PrintDocumentTest::fitTextKeepsTheBeginningThatFits()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    const QString face = QStringLiteral("Arial");
    const QString fitted = PrintDocument::fitText(text, face, 10, false, width);
    // The result must be a prefix no wider than the width. When it is cut short, one more
    // character must overflow. A zero width and an empty text must still pass.
    QVERIFY(text.startsWith(fitted));
    QVERIFY(PrintDocument::textWidth(fitted, face, 10, false) <= width);
    if (fitted.size() < text.size())
        QVERIFY(PrintDocument::textWidth(text.left(fitted.size() + 1), face, 10, false) > width);
}

void PrintDocumentTest::writesOnePdf()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("proba.pdf"));
    QVERIFY(twoPages().writePdf(name));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(pdfPages(bytes), 2);
}

void PrintDocumentTest::pdfToAFolderThatIsNotThereFails()
{
    QTemporaryDir dir;
    // The folder "nema" does not exist, so writePdf must report failure.
    QVERIFY(!twoPages().writePdf(dir.filePath(QStringLiteral("nema/proba.pdf"))));
}

void PrintDocumentTest::printsOnAPdfPrinter()
{
    // The printer path, with the printer's own margins: the same pages reach the sheet.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printer.pdf")));
    platform::presetA4(printer);
    // Margins of 5 mm are set after the preset, so the printer's own margins are in force when
    // printing.
    printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    QVERIFY(twoPages().print(printer));
    QFile file(printer.outputFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(pdfPages(bytes), 2);
}

void PrintDocumentTest::presetsA4Landscape()
{
    QPrinter printer;
    platform::presetA4(printer);
    // fullRect is the whole sheet, regardless of margins.
    const QSizeF sheet = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    QVERIFY(qAbs(sheet.width() - 297) < 0.5);
    QVERIFY(qAbs(sheet.height() - 210) < 0.5);
    // A new PrintDocument starts out in landscape.
    QCOMPARE(PrintDocument().pageLayout().orientation(), QPageLayout::Landscape);
}

void PrintDocumentTest::onDemandMakesOnlyThePagesAsked()
{
    CountedPrint counted;
    // The count is known without building any page.
    const PrintDocument doc = counted.doc(10000);
    QCOMPARE(doc.pageCount(), 10000);
    QVERIFY(doc.isMadeOnDemand());
    QVERIFY(counted.made.isEmpty());
    // page builds only the index asked for. Index 4711 prints as "Страна 4712".
    const platform::PrintPage page = doc.page(4711);
    QCOMPARE(counted.made, QList<int>{4711});
    QCOMPARE(page.ops.size(), 2);
    QCOMPARE(page.ops.first().text, QStringLiteral("Страна 4712"));
    // Outside the range: an empty page, nothing made.
    QVERIFY(doc.page(-1).ops.isEmpty());
    QVERIFY(doc.page(10000).ops.isEmpty());
    QCOMPARE(counted.made.size(), 1);
    // Painting one page makes that page alone.
    const QRectF box = ink(paint(doc, 9999));
    QCOMPARE(counted.made, (QList<int>{4711, 9999}));
    QVERIFY(qAbs(box.left() - 10) < 0.5);
    // A recorded document gives its pages the same way.
    const PrintDocument recorded = twoPages();
    // A recorded document gives the same page from page as from pages.
    QCOMPARE(recorded.page(1).ops.first().text, recorded.pages().at(1).ops.first().text);
    QVERIFY(!recorded.isMadeOnDemand());
}

void PrintDocumentTest::onDemandPdfMakesEachPageOnceInOrder()
{
    CountedPrint counted;
    const PrintDocument doc = counted.doc(25);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("dolgo.pdf"));
    QVERIFY(doc.writePdf(name));
    QList<int> order;
    for (int i = 0; i < 25; ++i)
        order << i;
    // Writing the PDF builds each of the 25 pages exactly once, in order 0 to 24.
    QCOMPARE(counted.made, order);
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(pdfPages(file.readAll()), 25);
    // pages() makes them all, for a test to read, once.
    QCOMPARE(doc.pages().size(), 25);
    QCOMPARE(doc.pages().at(24).ops.first().text, QStringLiteral("Страна 25"));
    QCOMPARE(doc.page(3).ops.first().text, QStringLiteral("Страна 4"));
    // 50 is 25 builds for the PDF plus 25 for pages(). page(3) read afterwards adds none.
    QCOMPARE(counted.made.size(), 50);
}

void PrintDocumentTest::printerPageRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("made");
    // A from of 0 leaves the whole range. Printer pages are 1-based, so pages 2 to 3 build indices
    // 1 and 2. A range of 4 to 9 past the end builds only 3 and 4.
    QTest::newRow("all") << 0 << 0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("2 to 3") << 2 << 3 << QList<int>{1, 2};
    QTest::newRow("past the end") << 4 << 9 << QList<int>{3, 4};
}

void PrintDocumentTest::printerPageRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, made);
    CountedPrint counted;
    const PrintDocument doc = counted.doc(5);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("range.pdf")));
    if (from > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    QVERIFY(doc.print(printer));
    QCOMPARE(counted.made, made);
    QFile file(printer.outputFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PDF holds exactly the pages that were built.
    QCOMPARE(pdfPages(file.readAll()), int(made.size()));
}

void PrintDocumentTest::recordingOntoAnOnDemandDocumentKeepsItsPages()
{
    CountedPrint counted;
    PrintDocument doc = counted.doc(3);
    // Adding a page to an on-demand document makes it recorded: its three built pages stay, and
    // the new one becomes page 4.
    doc.newPage();
    doc.text(5, 5, QStringLiteral("Додадена"), QStringLiteral("Arial"), 10);
    QVERIFY(!doc.isMadeOnDemand());
    QCOMPARE(doc.pageCount(), 4);
    QCOMPARE(doc.page(2).ops.first().text, QStringLiteral("Страна 3"));
    QCOMPARE(doc.page(3).ops.first().text, QStringLiteral("Додадена"));
}

void PrintDocumentTest::relayoutGivesThePrintForTheNewSheet()
{
    // The builder gives 7 pages for portrait and 5 otherwise, and carries the layout it was given.
    const auto forSheet = [](const QPageLayout& sheet) {
        const bool portrait = sheet.orientation() == QPageLayout::Portrait;
        PrintDocument doc = PrintDocument::madeOnDemand(portrait ? 7 : 5, [](PrintDocument&, int) {});
        doc.setPageLayout(sheet);
        return doc;
    };
    PrintDocument doc = forSheet(PrintDocument().pageLayout());
    // A document with no builder keeps its two pages when laid out for another sheet.
    QCOMPARE(twoPages().relaidOut(doc.pageLayout()).pageCount(), 2);   // nothing to lay out again
    // relaidOut calls this builder with the new layout.
    doc.setRelayout(forSheet);
    QVERIFY(doc.canRelayout());
    QPageLayout portrait = doc.pageLayout();
    portrait.setOrientation(QPageLayout::Portrait);
    const PrintDocument again = doc.relaidOut(portrait);
    QCOMPARE(again.pageCount(), 7);
    QCOMPARE(again.pageLayout().orientation(), QPageLayout::Portrait);
    // The rebuilt document keeps the builder, so it can be laid out again, here back to 5 pages.
    QVERIFY(again.canRelayout());
    QCOMPARE(again.relaidOut(doc.pageLayout()).pageCount(), 5);
}

ORV_TEST(PrintDocumentTest)
#include "tst_printdocument.moc"
