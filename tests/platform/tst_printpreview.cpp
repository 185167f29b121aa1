/*
 * Qt Test checks of the print preview dialog and the print progress window. RowsPrint builds a
 * document whose page count depends on the sheet's orientation, and it records each page it makes
 * and each layout it runs. Most tests wrap that document in a PrintPreview with an A4-preset
 * printer, then reach the dialog's widgets by object name. They check its texts, lazy page making,
 * paging, zoom, relayout when the paper changes, and printing to PDF. ScriptedSeam is cleared
 * before every test and holds what the progress and message calls recorded, plus any queued
 * cancels.
 */
#include "platform/printpreview.h"
#include "platform/printprogress.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using platform::PrintDocument;
using platform::PrintPreview;

namespace {

// A print of rows laid out for its sheet: a portrait sheet holds more rows to a page.
struct RowsPrint {
    // Number of rows to lay out; the page count is this divided by the rows per page, rounded up.
    int rows = 0;
    // Indexes of the pages made so far, in the order they were made. It is a shared pointer, so
    // copies of RowsPrint (such as the one the relayout lambda captures) and every page callback
    // append to the same list the test reads.
    std::shared_ptr<QList<int>> made = std::make_shared<QList<int>>();
    // How many times forSheet has run. It is shared across copies, so relayouts done through a
    // captured copy are counted here too.
    std::shared_ptr<int> layouts = std::make_shared<int>(0);

    // With 1000 rows, a portrait sheet gives (1000+39)/40 = 25 pages and any other orientation
    // gives (1000+24)/25 = 40 pages. The page size never changes the count.
    PrintDocument forSheet(const QPageLayout& sheet) const
    {
        ++*layouts;
        const int perPage = sheet.orientation() == QPageLayout::Portrait ? 40 : 25;
        const int pages = (rows + perPage - 1) / perPage;
        // Pages are made only when the document asks for index i. Each made page logs i and writes
        // its first row's number: page 2 of a landscape layout reads "Ред 51".
        PrintDocument doc = PrintDocument::madeOnDemand(pages, [made = made, perPage](PrintDocument& page, int i) {
            made->append(i);
            page.text(10, 10, QStringLiteral("Ред %1").arg(i * perPage + 1), QStringLiteral("Arial"), 10);
        });
        // Keeps the sheet on the document, so the preview and the printer see the layout this
        // count was computed for.
        doc.setPageLayout(sheet);
        // The title reaches the preview's window title and the progress record checked below.
        doc.setTitle(QStringLiteral("Редови"));
        return doc;
    }
};

// Counts page objects by matching "/Type /Page" in the raw bytes, and returns -1 when the file
// cannot be opened.
int pdfPages(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead skips "/Type /Pages", the page tree node, so only leaf pages are counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s])"));
    // Latin-1 maps each byte to one character, so binary streams cannot break the decoding before
    // the count.
    return int(QString::fromLatin1(file.readAll()).count(page));
}

// Text of the label after the page spin box, such as "од 40" with the default texts.
QString pagesLabel(const PrintPreview& preview)
{
    return preview.findChild<QLabel*>(QStringLiteral("lblPreviewStrani"))->text();
}

} // namespace

// Each private slot is a test; init runs before each one.
class PrintPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Clears recorded progress, queued cancels and messages, so one test's records cannot reach
    // the next.
    void init() { orvtest::ScriptedSeam::current().clear(); }
    void showsTheTextsItIsGiven();
    void paintsOnlyThePagesInView();
    void turnsThePages();
    void zooms();
    void textsGrowWithTheZoom();
    void anotherSheetLaysThePrintOutAgain_data();
    void anotherSheetLaysThePrintOutAgain();
    void printsOnTheChosenPrinterWithoutAskingAgain();
    void longPdfShowsItsProgressAndCanBeCancelled_data();
    void longPdfShowsItsProgressAndCanBeCancelled();
    void shortPrintShowsNoProgress();
    void progressWindowCountsThePagesAndStops_data();
    void progressWindowCountsThePagesAndStops();
};

// Every text of the preview is the one handed to it: none is written into the window itself.
void PrintPreviewTest::showsTheTextsItIsGiven()
{
    // The destructor of Restore puts the saved texts back even when a failed QCOMPARE returns
    // early, so later tests still see the default texts such as "од %1".
    const platform::PreviewTexts kept = platform::previewTexts();
    struct Restore {
        platform::PreviewTexts texts;
        ~Restore() { platform::setPreviewTexts(texts); }
    } restore{kept};
    platform::PreviewTexts given;
    given.title = QStringLiteral("Preview");
    given.pages = QStringLiteral("Pages to print");
    given.first = QStringLiteral("First");
    given.firstTip = QStringLiteral("First page");
    given.previous = QStringLiteral("Previous");
    given.previousTip = QStringLiteral("Previous page");
    given.next = QStringLiteral("Next");
    given.nextTip = QStringLiteral("Next page");
    given.last = QStringLiteral("Last");
    given.lastTip = QStringLiteral("Last page");
    given.page = QStringLiteral("Page");
    given.ofPages = QStringLiteral("of %1");
    given.zoomOut = QStringLiteral("Smaller");
    given.zoomIn = QStringLiteral("Larger");
    given.wholePage = QStringLiteral("Whole page");
    given.wholePageTip = QStringLiteral("The whole page in the window");
    given.pageWidth = QStringLiteral("Width");
    given.pageWidthTip = QStringLiteral("The page across the window");
    given.paper = QStringLiteral("P&aper:");
    given.portrait = QStringLiteral("Portrait");
    given.landscape = QStringLiteral("Landscape");
    given.print = QStringLiteral("&Print");
    given.printTip = QStringLiteral("Print on the chosen printer");
    given.close = QStringLiteral("&Close");
    given.closeTip = QStringLiteral("Close the preview");
    // Set before the preview is built, so the window made below shows these texts.
    platform::setPreviewTexts(given);

    RowsPrint rows{100};   // titled "Редови"
    QPrinter printer;
    platform::presetA4(printer);
    PrintPreview preview(rows.forSheet(PrintDocument().pageLayout()), printer);
    // The window title is the given title, " - ", then the document's title.
    QCOMPARE(preview.windowTitle(), QStringLiteral("Preview - Редови"));
    QCOMPARE(preview.view()->accessibleName(), given.pages);
    // ofPages keeps its %1, filled with the page count: "of 3" for 100 rows at 25 to a page.
    QCOMPARE(pagesLabel(preview), QStringLiteral("of %1").arg(preview.view()->pageCount()));
    // Returns the button's text and tooltip, or an empty list when no button has that name, so a
    // missing button fails the comparison instead of crashing.
    const auto tool = [&](const char* name) {
        const auto* button = preview.findChild<QToolButton*>(QString::fromLatin1(name));
        return button ? QStringList{button->text(), button->toolTip()} : QStringList();
    };
    QCOMPARE(tool("btnPreviewFirst"), (QStringList{given.first, given.firstTip}));
    QCOMPARE(tool("btnPreviewPrevious"), (QStringList{given.previous, given.previousTip}));
    QCOMPARE(tool("btnPreviewNext"), (QStringList{given.next, given.nextTip}));
    QCOMPARE(tool("btnPreviewLast"), (QStringList{given.last, given.lastTip}));
    // Only the tooltips of the zoom buttons are compared; value(1) gives an empty string if the
    // button is missing.
    QCOMPARE(tool("btnPreviewNamali").value(1), given.zoomOut);
    QCOMPARE(tool("btnPreviewZgolemi").value(1), given.zoomIn);
    QCOMPARE(tool("btnPreviewCelaStrana"), (QStringList{given.wholePage, given.wholePageTip}));
    QCOMPARE(tool("btnPreviewSirina"), (QStringList{given.pageWidth, given.pageWidthTip}));
    QCOMPARE(preview.findChild<QSpinBox*>(QStringLiteral("spnPreviewStrana"))->toolTip(), given.page);
    const auto* paper = preview.findChild<QWidget*>(QStringLiteral("cmbPreviewHartija"));
    // The accessible name is the plain word, not given.paper with its mnemonic and colon.
    QCOMPARE(paper->accessibleName(), QStringLiteral("Paper"));
    bool paperLabelled = false;
    // Passes if any label is the paper box's buddy and shows the given text.
    for (const QLabel* label : preview.findChildren<QLabel*>())
        paperLabelled |= label->buddy() == paper && label->text() == given.paper;
    QVERIFY(paperLabelled);
    QCOMPARE(preview.findChild<QRadioButton*>(QStringLiteral("optPreviewPortret"))->text(), given.portrait);
    QCOMPARE(preview.findChild<QRadioButton*>(QStringLiteral("optPreviewPejzaz"))->text(), given.landscape);
    const auto* print = preview.findChild<QPushButton*>(QStringLiteral("btnPreviewPecati"));
    QCOMPARE((QStringList{print->text(), print->toolTip()}), (QStringList{given.print, given.printTip}));
    const auto* close = preview.findChild<QPushButton*>(QStringLiteral("btnPreviewZatvori"));
    QCOMPARE((QStringList{close->text(), close->toolTip()}), (QStringList{given.close, given.closeTip}));
}

void PrintPreviewTest::paintsOnlyThePagesInView()
{
    // 250000 rows at 25 to a page of the default layout give 10000 pages.
    RowsPrint rows{250000};
    QPrinter printer;
    platform::presetA4(printer);
    PrintPreview preview(rows.forSheet(PrintDocument().pageLayout()), printer);
    preview.resize(900, 700);
    preview.show();
    // grab() forces a paint, and only a paint makes pages; at most three are made, out of 10000.
    preview.view()->viewport()->grab();
    QCOMPARE(preview.view()->pageCount(), 10000);
    QCOMPARE(pagesLabel(preview), QStringLiteral("од 10000"));
    QVERIFY(!rows.made->isEmpty());
    QVERIFY2(rows.made->size() <= 3, qPrintable(QString::number(rows.made->size())));
    QCOMPARE(rows.made->first(), 0);
    rows.made->clear();
    // Jumping far ahead makes the page shown and its neighbours only, not the pages in between.
    preview.view()->showPage(7777);
    preview.view()->viewport()->grab();
    QVERIFY(rows.made->contains(7777));
    QVERIFY(rows.made->size() <= 3);
    // Back to a page in view a moment ago: kept, not made again.
    rows.made->clear();
    preview.view()->viewport()->grab();
    QVERIFY(rows.made->isEmpty());
}

void PrintPreviewTest::turnsThePages()
{
    // 1000 rows at 25 to a page give 40 pages. currentPage counts from 0 while the spin box counts
    // from 1.
    RowsPrint rows{1000};   // 40 pages
    QPrinter printer;
    platform::presetA4(printer);
    PrintPreview preview(rows.forSheet(PrintDocument().pageLayout()), printer);
    preview.resize(900, 700);
    preview.show();
    auto* page = preview.findChild<QSpinBox*>(QStringLiteral("spnPreviewStrana"));
    const auto click = [&](const char* name) {
        preview.findChild<QToolButton*>(QString::fromLatin1(name))->click();
        return preview.view()->currentPage();
    };
    QCOMPARE(preview.view()->currentPage(), 0);
    QCOMPARE(page->value(), 1);
    QCOMPARE(click("btnPreviewNext"), 1);
    QCOMPARE(page->value(), 2);
    QCOMPARE(click("btnPreviewLast"), 39);
    QCOMPARE(page->value(), 40);
    // Next on the last page and Previous on the first both leave the page where it is.
    QCOMPARE(click("btnPreviewNext"), 39);
    QCOMPARE(click("btnPreviewPrevious"), 38);
    QCOMPARE(click("btnPreviewFirst"), 0);
    QCOMPARE(click("btnPreviewPrevious"), 0);
    // Spin box value 17 is page index 16.
    page->setValue(17);
    QCOMPARE(preview.view()->currentPage(), 16);
    // Page Down moves one page, 17 to 18; End goes to page 40.
    QTest::keyClick(preview.view(), Qt::Key_PageDown);
    QCOMPARE(page->value(), 18);
    QTest::keyClick(preview.view(), Qt::Key_End);
    QCOMPARE(page->value(), 40);
}

void PrintPreviewTest::zooms()
{
    RowsPrint rows{100};
    QPrinter printer;
    platform::presetA4(printer);
    PrintPreview preview(rows.forSheet(PrintDocument().pageLayout()), printer);
    preview.resize(900, 700);
    preview.show();
    auto* view = preview.view();
    // It opens with the whole page in the window.
    const double pageHeight = 210 * view->logicalDpiX() / 25.4 * view->zoom();
    QVERIFY(pageHeight <= view->viewport()->height());
    preview.findChild<QToolButton*>(QStringLiteral("btnPreviewSirina"))->click();
    const double wide = view->zoom();
    // Page width fits the 297 mm side to the viewport less 32 pixels, within 2 pixels.
    QVERIFY(std::abs(297 * view->logicalDpiX() / 25.4 * wide - (view->viewport()->width() - 32)) < 2);
    preview.findChild<QToolButton*>(QStringLiteral("btnPreviewZgolemi"))->click();
    // Each zoom-in step multiplies by 1.25, and the label shows the rounded percent: a width zoom
    // of 0.8 reads "100 %".
    QVERIFY(std::abs(view->zoom() - wide * 1.25) < 1e-9);
    QCOMPARE(preview.findChild<QLabel*>(QStringLiteral("lblPreviewGolemina"))->text(),
             QStringLiteral("%1 %").arg(std::lround(wide * 125)));
    // The zoom is held between 0.1 and 5.0: 100 becomes 5 and 0 becomes 0.1.
    view->setZoom(100);
    QCOMPARE(view->zoom(), 5.0);
    view->setZoom(0);
    QCOMPARE(view->zoom(), 0.1);
}

// The width of the dark ink on a grab of the view, in pixels.
int inkWidth(const QImage& image)
{
    // Starting left past the right edge and right at -1 makes an image with no dark pixel give a
    // negative width. Ink from x=100 to x=399 gives 300.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 40) {   // the text, not the sheet's shadow
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

void PrintPreviewTest::textsGrowWithTheZoom()
{
    PrintDocument doc;
    // Bold 20 pt text at 20 mm by 20 mm on the only page.
    doc.text(20, 20, QStringLiteral("КНИГА НА"), QStringLiteral("Arial"), 20, true);
    QPrinter printer;
    platform::presetA4(printer);
    PrintPreview preview(doc, printer);
    preview.resize(900, 700);
    preview.show();
    const double mmWidth = PrintDocument::textWidth(QStringLiteral("КНИГА НА"),
                                                    QStringLiteral("Arial"), 20, true);
    for (double zoom : {0.5, 1.0, 2.0}) {
        preview.view()->setZoom(zoom);
        preview.view()->showPage(0);
        const int ink = inkWidth(preview.view()->viewport()->grab().toImage());
        // At zoom 1 and 96 dpi, a 50 mm text expects about 189 px, with a tolerance of 8% plus 3,
        // about 18 px.
        const double expected = mmWidth * zoom * preview.view()->logicalDpiX() / 25.4;
        QVERIFY2(std::abs(ink - expected) < expected * 0.08 + 3,
                 qPrintable(QStringLiteral("zoom %1: %2 px, %3 expected").arg(zoom).arg(ink).arg(expected)));
    }
}

void PrintPreviewTest::anotherSheetLaysThePrintOutAgain_data()
{
    // Whether the document is given a relayout callback.
    QTest::addColumn<bool>("canRelayout");
    QTest::addColumn<int>("pagesAfter");
    QTest::newRow("laid out again") << true << 25;    // 1000 rows, 40 to a portrait page
    QTest::newRow("shown as it is") << false << 40;
}

void PrintPreviewTest::anotherSheetLaysThePrintOutAgain()
{
    QFETCH(bool, canRelayout);
    QFETCH(int, pagesAfter);
    RowsPrint rows{1000};
    QPrinter printer;
    platform::presetA4(printer);
    // presetA4 leaves the printer in landscape, so the preview opens at 40 pages with the
    // landscape option checked.
    PrintDocument doc = rows.forSheet(printer.pageLayout());
    if (canRelayout)
        doc.setRelayout([rows](const QPageLayout& sheet) { return rows.forSheet(sheet); });
    PrintPreview preview(doc, printer);
    preview.resize(900, 700);
    preview.show();
    QCOMPARE(preview.view()->pageCount(), 40);
    QVERIFY(preview.findChild<QRadioButton*>(QStringLiteral("optPreviewPejzaz"))->isChecked());
    preview.findChild<QRadioButton*>(QStringLiteral("optPreviewPortret"))->click();
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(preview.view()->pageCount(), pagesAfter);
    QCOMPARE(pagesLabel(preview), QStringLiteral("од %1").arg(pagesAfter));
    // One layout at the start, plus one per relayout; without a callback the document keeps its 40
    // pages.
    QCOMPARE(*rows.layouts, canRelayout ? 2 : 1);
    if (canRelayout) {
        QCOMPARE(preview.document().pageLayout().orientation(), QPageLayout::Portrait);
        // Landscape again, so 25 rows to a page and 40 pages; the A3 size reaches both the printer
        // and the relaid document.
        preview.setPaper(QPageSize::A3, QPageLayout::Landscape);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A3);
        QCOMPARE(preview.document().pageLayout().pageSize().id(), QPageSize::A3);
        QCOMPARE(preview.view()->pageCount(), 40);
    }
}

void PrintPreviewTest::printsOnTheChosenPrinterWithoutAskingAgain()
{
    RowsPrint rows{1000};
    QTemporaryDir dir;
    // The PDF goes to a temporary directory that is removed with the test.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("preview.pdf")));
    platform::presetA4(printer);
    PrintPreview preview(rows.forSheet(printer.pageLayout()), printer);
    preview.show();
    // Cleared after the preview has painted, so only pages made for printing are counted: 40, one
    // per page.
    rows.made->clear();
    // The strict seam fails this test if a printer dialog or a message comes.
    preview.findChild<QPushButton*>(QStringLiteral("btnPreviewPecati"))->click();
    // Printing closes the preview as accepted.
    QCOMPARE(preview.result(), int(QDialog::Accepted));
    QCOMPARE(pdfPages(printer.outputFileName()), 40);
    QCOMPARE(rows.made->size(), 40);
}

void PrintPreviewTest::longPdfShowsItsProgressAndCanBeCancelled_data()
{
    // -1 means no cancel; otherwise the number of pages written before the cancel.
    QTest::addColumn<int>("cancelAfter");     // -1: never
    QTest::addColumn<bool>("fileBefore");     // a file of the name was there before
    QTest::newRow("finished") << -1 << false;
    QTest::newRow("finished over an older file") << -1 << true;
    QTest::newRow("cancelled after 5 pages") << 5 << false;
    QTest::newRow("cancelled before the first page") << 0 << false;
    QTest::newRow("cancelled, the older file stays") << 12 << true;
}

void PrintPreviewTest::longPdfShowsItsProgressAndCanBeCancelled()
{
    QFETCH(int, cancelAfter);
    QFETCH(bool, fileBefore);
    auto& seam = orvtest::ScriptedSeam::current();
    RowsPrint rows{1000};   // 40 pages
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("книга.pdf"));
    const QByteArray older("an older file of the same name");
    if (fileBefore) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    platform::presetA4(printer);
    PrintPreview preview(rows.forSheet(printer.pageLayout()), printer);
    preview.show();
    rows.made->clear();
    if (cancelAfter >= 0)
        seam.printCancels.enqueue(cancelAfter);
    preview.findChild<QPushButton*>(QStringLiteral("btnPreviewPecati"))->click();

    QCOMPARE(seam.progress.size(), 1);
    const orvtest::PrintProgressRecord& progress = seam.progress.first();
    QCOMPARE(progress.title, QStringLiteral("Редови"));
    QCOMPARE(progress.pageCount, 40);
    // Pages written: the cancel point, or all 40. Page numbers start at 1, so cancelling after 5
    // records pages 1 to 5 and the last is 5.
    const int out = cancelAfter >= 0 ? cancelAfter : 40;
    QCOMPARE(progress.pages.size(), out);
    if (out > 0)
        QCOMPARE(progress.pages.last(), out);
    // The record notes whether the run was cancelled.
    QCOMPARE(progress.cancelled, cancelAfter >= 0);
    // It stops at the next page: no page is made after the one it was cancelled at.
    QCOMPARE(rows.made->size(), out);
    // The printer's file name is unchanged after the print, whatever the end.
    QCOMPARE(printer.outputFileName(), pdf);
    // Never a part left beside the file, whatever the end.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (fileBefore || cancelAfter < 0) ? QStringList{QStringLiteral("книга.pdf")} : QStringList{});
    if (cancelAfter < 0) {
        QCOMPARE(preview.result(), int(QDialog::Accepted));
        QCOMPARE(pdfPages(pdf), 40);
        return;
    }
    // Cancelled: the preview stays, the message says the PDF was not written.
    QVERIFY(preview.isVisible());
    // The one message is the cancel text followed by the full path of the PDF.
    QCOMPARE(seam.takeTexts(), QStringList{platform::printTexts().pdfCancelled + pdf});
    QVERIFY(platform::printTexts().pdfCancelled.contains(QStringLiteral("PDF")));
    if (fileBefore) {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After a cancel, the older file keeps its exact bytes.
        QCOMPARE(file.readAll(), older);
    }
}

void PrintPreviewTest::shortPrintShowsNoProgress()
{
    auto& seam = orvtest::ScriptedSeam::current();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kratko.pdf"));
    // 75 rows at 25 to a page give 3 pages: no progress window.
    RowsPrint three{75};
    QCOMPARE(three.forSheet(PrintDocument().pageLayout()).writePdf(pdf).kind,
             platform::PrintOutcome::Done);
    QVERIFY(seam.progress.isEmpty());
    // 76 rows give 4 pages: one progress window, which counts pages 1 to 4.
    RowsPrint four{76};
    // The writePdf outcome is tested as a bool here, and through its kind above.
    QVERIFY(four.forSheet(PrintDocument().pageLayout()).writePdf(pdf));
    QCOMPARE(seam.progress.size(), 1);
    QCOMPARE(seam.progress.first().pages, (QList<int>{1, 2, 3, 4}));
    QCOMPARE(pdfPages(pdf), 4);
}

// A window that counts its paintings.
class PaintCounter final : public QWidget {
public:
    // Bumped by each paintEvent, so the test can see whether this window was painted.
    int painted = 0;
protected:
    void paintEvent(QPaintEvent*) override { ++painted; }
};

void PrintPreviewTest::progressWindowCountsThePagesAndStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close box") << "close box";
}

void PrintPreviewTest::progressWindowCountsThePagesAndStops()
{
    QFETCH(QString, how);
    PaintCounter other;
    other.resize(200, 100);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Built without a parent, with a title and 120 pages; it is visible and application modal at
    // once.
    platform::ProgressWindow progress(nullptr, QStringLiteral("Книга"), 120);
    QVERIFY(progress.isVisible());
    QCOMPARE(progress.windowTitle(), QStringLiteral("Книга"));
    QCOMPARE(progress.windowModality(), Qt::ApplicationModal);
    auto* label = progress.findChild<QLabel*>(QStringLiteral("lblPrintStranica"));
    auto* cancel = progress.findChild<QPushButton*>(QStringLiteral("btnPrintOtkazi"));
    QCOMPARE(cancel->text(), QStringLiteral("&Откажи"));
    // The program's other windows are painted while the pages go out.
    const int paintedBefore = other.painted;
    // The update is only painted if nextPage lets pending events run, which the counter then
    // shows.
    other.update();
    // nextPage returns true while the window has not been cancelled, and writes "Страница N од
    // 120".
    QVERIFY(progress.nextPage(1, 120));
    QCOMPARE(label->text(), QStringLiteral("Страница 1 од 120"));
    QVERIFY(other.painted > paintedBefore);
    QVERIFY(progress.nextPage(2, 120));
    QCOMPARE(label->text(), QStringLiteral("Страница 2 од 120"));
    if (how == "button")
        cancel->click();
    else if (how == "Escape")
        QTest::keyClick(&progress, Qt::Key_Escape);
    else
        progress.close();
    // Button, Escape and the close box all cancel the window; after that, nextPage returns false.
    QVERIFY(progress.cancelled());
    QVERIFY(!progress.nextPage(3, 120));
}

ORV_TEST(PrintPreviewTest)
#include "tst_printpreview.moc"
