/*
 * Shows a print in a dialog before it goes out. PageView is a scroll area that paints the
 * document's pages one under another with gaps, scaled by its zoom, and keeps the pages it has
 * made. PrintPreview builds the toolbar around a PageView and keeps its page number, zoom, paper
 * and orientation in step through refresh(), which the view calls through onChange whenever it
 * scrolls vertically or changes its layout. A change of paper or orientation sets the printer,
 * lays the print out again when the document allows it, and hands the view the new document.
 * Printing goes through PrintDocument::print and reports a cancelled or failed print.
 */
#include "platform/printpreview.h"

#include "platform/controls.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/printprogress.h"
#include "platform/seam.h"
#include "platform/waitwindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// The texts of every preview, replaced whole by setPreviewTexts; a PageView reads its accessible
// name from them when it is made, so they must be set before any view exists.
PreviewTexts shown;

constexpr double mmPerInch = 25.4;
constexpr int gap = 16;              // pixels around and between the pages
constexpr double minZoom = 0.1;
constexpr double maxZoom = 5;
// Each step multiplies or divides the zoom: from 100 %, two steps in give 156 %, and setZoom
// clamps every result to 10 % to 500 %.
constexpr double zoomStep = 1.25;

// The sheet of a printer's paper in its orientation, in mm.
QSizeF sheetOf(const QPrinter& printer)
{
    // The whole sheet, margins included, with width and height swapped for landscape: A4 landscape
    // gives 297 x 210 mm.
    return printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text,
                        const QString& image, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    // A button with a picture shows only the picture; without one, or when the picture cannot be
    // found, its text is shown.
    const QIcon picture = image.isEmpty() ? QIcon() : icon(image);
    if (!picture.isNull()) {
        button->setIcon(picture);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    button->setToolTip(toolTip);
    // The tooltip doubles as the accessible name, so a button showing only its picture still has a
    // name to read out.
    button->setAccessibleName(toolTip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

void setPreviewTexts(const PreviewTexts& texts)
{
    shown = texts;
}

const PreviewTexts& previewTexts()
{
    return shown;
}

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("pgvPreview"));
    setAccessibleName(previewTexts().pages);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
    // Only vertical scrolling is reported, because the current page depends on the vertical
    // position alone; the dialog refreshes its page number from it.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

void PageView::setDocument(const PrintDocument* document, QSizeF sheetMm)
{
    document_ = document;
    // An empty size keeps the sheet already in use.
    if (!sheetMm.isEmpty())
        sheet_ = sheetMm;
    // Pages kept from the previous document must not be painted for the new one.
    made_.clear();
    layoutPages();
    viewport()->update();
    if (onChange)
        onChange();
}

int PageView::pageCount() const { return document_ ? document_->pageCount() : 0; }

// Screen dots per millimetre times the zoom: at 96 dpi and zoom 1, 96 / 25.4 ≈ 3.78, so an A4
// landscape sheet 297 mm wide is about 1123 pixels.
double PageView::pixelsPerMm() const { return zoom_ * logicalDpiX() / mmPerInch; }

QSizeF PageView::pagePixels() const { return sheet_ * pixelsPerMm(); }

// Page i's top lies at gap + i * pageStep() from the top of the scrolled content.
double PageView::pageStep() const { return pagePixels().height() + gap; }

int PageView::currentPage() const
{
    if (pageCount() == 0)
        return 0;
    // The page that holds the line a third down the view: the one the user is reading.
    const double y = verticalScrollBar()->value() + viewport()->height() / 3.0 - gap;
    // Example: view 600 px high, scrolled to 0, A4 landscape at zoom 1 and 96 dpi (step about
    // 810): y = 200 - 16 = 184, giving page 0.
    return std::clamp(int(std::floor(y / pageStep())), 0, pageCount() - 1);
}

void PageView::showPage(int index)
{
    if (pageCount() == 0)
        return;
    index = std::clamp(index, 0, pageCount() - 1);
    // Scrolling to index * step leaves one gap above the page's top; the scroll bar clamps the
    // value for the last pages.
    verticalScrollBar()->setValue(int(std::lround(index * pageStep())));
}

void PageView::setZoom(double zoom)
{
    // An explicit zoom leaves any fit mode, so a later resize keeps this zoom.
    fit_ = Fit::None;
    // The page is taken before the zoom changes, since currentPage() depends on the old page step.
    const int page = currentPage();
    zoom_ = std::clamp(zoom, minZoom, maxZoom);
    layoutPages();
    showPage(page);
    viewport()->update();
    if (onChange)
        onChange();
}

void PageView::fitWidth()
{
    const int page = currentPage();
    // As in setZoom, the page is read before the new zoom alters the step; fitPage follows the
    // same order.
    fit_ = Fit::Width;
    layoutPages();
    showPage(page);
    viewport()->update();
    if (onChange)
        onChange();
}

void PageView::fitPage()
{
    const int page = currentPage();
    fit_ = Fit::Page;
    layoutPages();
    showPage(page);
    viewport()->update();
    if (onChange)
        onChange();
}

void PageView::layoutPages()
{
    const double dotsPerMm = logicalDpiX() / mmPerInch;
    const QSize room = viewport()->size() - QSize(2 * gap, 2 * gap);
    // With no room yet, as before the view is first shown, the zoom stays as it was.
    if (fit_ != Fit::None && room.width() > 0 && room.height() > 0) {
        const double byWidth = room.width() / (sheet_.width() * dotsPerMm);
        const double byHeight = room.height() / (sheet_.height() * dotsPerMm);
        // Fitting the page takes the smaller ratio so the whole sheet shows. Example: room 968 x
        // 668 px, A4 landscape at 96 dpi (1122.5 x 793.7 px): by width 0.862, by height 0.842, so
        // a whole page gives 0.842.
        zoom_ = std::clamp(fit_ == Fit::Width ? byWidth : std::min(byWidth, byHeight), minZoom,
                           maxZoom);
    }
    const QSizeF page = pagePixels();
    // The height is capped well below the int limit, since thousands of pages at a high zoom could
    // overflow the int the scroll bar range takes.
    const double total = std::min(2e9, std::max(0, pageCount()) * pageStep() + gap);
    const double width = page.width() + 2 * gap;
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The range lets the last page and the gap below it reach the bottom of the view.
    verticalScrollBar()->setRange(0, std::max(0, int(total) - viewport()->height()));
    horizontalScrollBar()->setRange(0, std::max(0, int(width) - viewport()->width()));
}

const PrintPage& PageView::pageAt(int index) const
{
    // document_->page() records a page afresh on each call for a document made on demand; a page
    // made once is kept here so scrolling back needs no remaking.
    if (PrintPage* page = made_.object(index))
        return *page;
    auto* page = new PrintPage(document_->page(index));
    made_.insert(index, page);
    return *page;
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
    if (pageCount() == 0)
        return;
    const QSizeF size = pagePixels();
    const double step = pageStep();
    const double top = verticalScrollBar()->value();
    // A sheet narrower than the view is centred; a wider one starts one gap in and scrolls
    // sideways.
    const double left = std::max(double(gap), (viewport()->width() - size.width()) / 2)
                        - horizontalScrollBar()->value();
    // Pages above the view are skipped: scrolled to 1620 with a step of 810, (1620 - 16) / 810 =
    // 1.98 gives page 1 as the first one painted.
    const int first = std::max(0, int(std::floor((top - gap) / step)));
    for (int i = first; i < pageCount(); ++i) {
        const QRectF sheet(left, gap + i * step - top, size.width(), size.height());
        // Pages lie in order, so the first one below the view ends the loop.
        if (sheet.top() > viewport()->height())
            break;
        // A darker copy offset by 3 pixels gives the sheet a shadow.
        painter.fillRect(sheet.translated(3, 3), QColor(0x50, 0x50, 0x50));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.setClipRect(sheet);
        // Fonts are sized in points for the screen's own resolution: the zoom scales the painter,
        // so that the texts grow and shrink with the sheet.
        painter.translate(sheet.topLeft());
        painter.scale(zoom_, zoom_);
        // The painter is already at the sheet's corner and scaled by the zoom, so the page is
        // painted at zoom 1 from the origin.
        PrintDocument::paint(painter, pageAt(i), logicalDpiX() / mmPerInch, QPointF(0, 0));
        painter.restore();
    }
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int page = currentPage();
    layoutPages();
    // Only a fit mode changes the zoom on a resize, so only then is the view moved back to the
    // page being read.
    if (fit_ != Fit::None)
        showPage(page);
    if (onChange)
        onChange();
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // Paging keys go by whole pages rather than by the view's height; showPage clamps, so paging
    // past either end stays on the end page, and with no pages nothing moves.
    case Qt::Key_PageDown: showPage(currentPage() + 1); return;
    case Qt::Key_PageUp:   showPage(currentPage() - 1); return;
    case Qt::Key_Home:     showPage(0); return;
    case Qt::Key_End:      showPage(pageCount() - 1); return;
    case Qt::Key_Plus:     setZoom(zoom_ * zoomStep); return;
    case Qt::Key_Minus:    setZoom(zoom_ / zoomStep); return;
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // Each wheel event with Ctrl held is one zoom step, whatever the size of its delta.
        setZoom(event->angleDelta().y() > 0 ? zoom_ * zoomStep : zoom_ / zoomStep);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

PrintPreview::PrintPreview(const PrintDocument& document, QPrinter& printer, QWidget* parent)
    : QDialog(parent), document_(document), printer_(printer)
{
    // build() makes view_, so it must run before the view is given the document.
    build();
    // The print was laid out for the paper chosen in the printer dialog: shown as it falls there.
    view_->setDocument(&document_, sheetOf(printer_));
    refresh();
}

void PrintPreview::build()
{
    const PreviewTexts& texts = previewTexts();
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(document_.title().isEmpty() ? texts.title
                                               : texts.title + QStringLiteral(" - ") + document_.title());
    setWindowIcon(icon(QStringLiteral("myIcon")));
    setSizeGripEnabled(true);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(4);
    auto* first = toolButton(this, QStringLiteral("btnPreviewFirst"), texts.first,
                             QStringLiteral("img16First"), texts.firstTip);
    auto* previous = toolButton(this, QStringLiteral("btnPreviewPrevious"),
                                texts.previous, QStringLiteral("img16Previous"), texts.previousTip);
    page_ = new QSpinBox(this);
    page_->setObjectName(QStringLiteral("spnPreviewStrana"));
    page_->setAccessibleName(texts.page);
    page_->setToolTip(texts.page);
    page_->setKeyboardTracking(false);
    pages_ = new QLabel(this);
    pages_->setObjectName(QStringLiteral("lblPreviewStrani"));
    auto* next = toolButton(this, QStringLiteral("btnPreviewNext"), texts.next,
                            QStringLiteral("img16Next"), texts.nextTip);
    auto* last = toolButton(this, QStringLiteral("btnPreviewLast"), texts.last,
                            QStringLiteral("img16Last"), texts.lastTip);
    auto* zoomOut = toolButton(this, QStringLiteral("btnPreviewNamali"), QStringLiteral("−"),
                               QString(), texts.zoomOut);
    zoom_ = new QLabel(this);
    zoom_->setObjectName(QStringLiteral("lblPreviewGolemina"));
    zoom_->setMinimumWidth(48);
    zoom_->setAlignment(Qt::AlignCenter);
    auto* zoomIn = toolButton(this, QStringLiteral("btnPreviewZgolemi"), QStringLiteral("+"),
                              QString(), texts.zoomIn);
    auto* wholePage = toolButton(this, QStringLiteral("btnPreviewCelaStrana"),
                                 texts.wholePage, QString(), texts.wholePageTip);
    auto* pageWidth = toolButton(this, QStringLiteral("btnPreviewSirina"),
                                 texts.pageWidth, QString(), texts.pageWidthTip);

    auto* paperLabel = new QLabel(texts.paper, this);
    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("cmbPreviewHartija"));
    paper_->setAccessibleName(accessibleFromLabel(texts.paper));
    paperLabel->setBuddy(paper_);
    const QPageSize::PageSizeId sizes[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5,
                                           QPageSize::B5, QPageSize::Letter, QPageSize::Legal};
    for (const QPageSize::PageSizeId id : sizes)
        paper_->addItem(QPageSize::name(id), int(id));
    // The printer's own paper, when it is not among the offered sizes, is added so that refresh()
    // can select it.
    const QPageSize::PageSizeId chosen = printer_.pageLayout().pageSize().id();
    if (paper_->findData(int(chosen)) < 0)
        paper_->addItem(printer_.pageLayout().pageSize().name(), int(chosen));
    portrait_ = new QRadioButton(texts.portrait, this);
    portrait_->setObjectName(QStringLiteral("optPreviewPortret"));
    landscape_ = new QRadioButton(texts.landscape, this);
    landscape_->setObjectName(QStringLiteral("optPreviewPejzaz"));
    auto* orientation = new QButtonGroup(this);
    orientation->addButton(portrait_);
    orientation->addButton(landscape_);

    auto* print = new QPushButton(icon(QStringLiteral("img24Print")), texts.print, this);
    print->setObjectName(QStringLiteral("btnPreviewPecati"));
    print->setToolTip(texts.printTip);
    auto* close = new QPushButton(icon(QStringLiteral("img24Cancel")), texts.close, this);
    close->setObjectName(QStringLiteral("btnPreviewZatvori"));
    close->setToolTip(texts.closeTip);

    for (QWidget* w : std::initializer_list<QWidget*>{first, previous, page_, pages_, next, last})
        bar->addWidget(w);
    bar->addSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{zoomOut, zoom_, zoomIn, wholePage, pageWidth})
        bar->addWidget(w);
    bar->addSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{paperLabel, paper_, portrait_, landscape_})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(print);
    bar->addWidget(close);

    view_ = new PageView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);

    // Every change in the view brings the toolbar up to date.
    view_->onChange = [this] { refresh(); };
    connect(first, &QToolButton::clicked, this, [this] { view_->showPage(0); });
    connect(previous, &QToolButton::clicked, this,
            [this] { view_->showPage(view_->currentPage() - 1); });
    connect(next, &QToolButton::clicked, this,
            [this] { view_->showPage(view_->currentPage() + 1); });
    connect(last, &QToolButton::clicked, this,
            [this] { view_->showPage(view_->pageCount() - 1); });
    // Without keyboard tracking the value is taken once typing ends; the guard keeps refresh()'s
    // own setValue from scrolling the view. The spin box counts from 1, the view from 0.
    connect(page_, &QSpinBox::valueChanged, this, [this](int value) {
        if (!updating_)
            view_->showPage(value - 1);
    });
    connect(zoomOut, &QToolButton::clicked, this,
            [this] { view_->setZoom(view_->zoom() / zoomStep); });
    connect(zoomIn, &QToolButton::clicked, this,
            [this] { view_->setZoom(view_->zoom() * zoomStep); });
    connect(wholePage, &QToolButton::clicked, this, [this] { view_->fitPage(); });
    connect(pageWidth, &QToolButton::clicked, this, [this] { view_->fitWidth(); });
    // activated and clicked come only from the user, not from refresh() setting the combo box or
    // the buttons.
    connect(paper_, &QComboBox::activated, this, [this] { sheetChanged(); });
    connect(portrait_, &QRadioButton::clicked, this, [this] { sheetChanged(); });
    connect(landscape_, &QRadioButton::clicked, this, [this] { sheetChanged(); });
    connect(print, &QPushButton::clicked, this, [this] { printPages(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog opens at 85 % of the free area of its parent's screen, or the primary one.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen()
                                               : QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 0.85);
    view_->setFocus();
}

void PrintPreview::refresh()
{
    updating_ = true;
    const int count = view_->pageCount();
    // With no pages the spin box holds only 0.
    page_->setRange(count > 0 ? 1 : 0, std::max(count, 0));
    page_->setValue(count > 0 ? view_->currentPage() + 1 : 0);
    pages_->setText(previewTexts().ofPages.arg(count));
    // A zoom of 0.842 reads as "84 %".
    zoom_->setText(QStringLiteral("%1 %").arg(std::lround(view_->zoom() * 100)));
    const QPageLayout sheet = printer_.pageLayout();
    // A paper not in the list falls back to the first entry.
    paper_->setCurrentIndex(std::max(0, paper_->findData(int(sheet.pageSize().id()))));
    (sheet.orientation() == QPageLayout::Portrait ? portrait_ : landscape_)->setChecked(true);
    updating_ = false;
}

void PrintPreview::sheetChanged()
{
    if (updating_)
        return;
    setPaper(QPageSize::PageSizeId(paper_->currentData().toInt()),
             portrait_->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void PrintPreview::setPaper(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    const int page = view_->currentPage();
    // At least 1, so the division below never divides by zero.
    const double wasPages = std::max(1, view_->pageCount());
    printer_.setPageSize(QPageSize(paper));
    printer_.setPageOrientation(orientation);
    if (document_.canRelayout()) {
        // The new layout has no margins and the printer's paper and orientation, as the pages are
        // placed from the sheet's corner.
        QPageLayout sheet(printer_.pageLayout().pageSize(), orientation, QMarginsF(0, 0, 0, 0),
                          QPageLayout::Millimeter);
        // The dialog's own document is replaced; the one it was made from stays as it was.
        document_ = document_.relaidOut(sheet);
    }
    view_->setDocument(&document_, sheetOf(printer_));
    // Stay about as far into the print as before: the same rows, on other pages now.
    view_->showPage(int(std::lround(page * view_->pageCount() / wasPages)));
    refresh();
}

bool PrintPreview::printPages()
{
    // An empty name means the print goes to a printer rather than a file, which decides the
    // wording of a cancel message.
    const QString fileName = printer_.outputFileName();
    PrintOutcome outcome;
    {
        // A long print shows its own progress; a short one only says that it is printing.
        std::optional<WaitWindow> wait;
        // Prints of more than kPagesWithoutProgress pages show progress from PrintDocument::print
        // instead; the block closes the waiting window before any message opens.
        if (document_.pageCount() <= kPagesWithoutProgress)
            wait.emplace(previewTexts().printing);
        outcome = document_.print(printer_, this);
    }
    if (outcome.kind == PrintOutcome::Cancelled) {
        // The preview stays: the user may print again or close it.
        if (fileName.isEmpty())
            MsgInfo(printTexts().cancelled.arg(outcome.pagesOut).arg(outcome.pages));
        else
            MsgInfo({printTexts().pdfCancelled, fileName});
        return false;
    }
    if (!outcome) {
        MsgStop(previewTexts().printFailed);
        return false;
    }
    // Only a print that went out whole closes the preview.
    accept();
    return true;
}

} // namespace platform
