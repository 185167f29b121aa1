#pragma once
// The print preview: the pages of a document as they fall on the chosen printer's paper, with
// zoom, page turning, a choice of paper and orientation and a print button. It paints only the
// pages in view, made when they are painted, so a print of thousands of pages opens at once and
// never sits in memory whole. Its print goes to the printer already chosen: the printer is asked
// for once, before the preview opens.
#include "platform/printdocument.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QDialog>
#include <QPageLayout>
#include <QPageSize>

#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace platform {

// The texts the preview shows. The shell sets them from its language text table when it fills
// it, before any preview exists.
struct PreviewTexts {
    QString title;                         // the window's title; " - " and the print's title follow
    QString pages;                         // the view's accessible name
    QString first, firstTip;               // captions and tool-tips of the page-turning buttons
    QString previous, previousTip;
    QString next, nextTip;
    QString last, lastTip;
    QString page;                          // the page box's tool-tip and accessible name
    QString ofPages;                       // beside the page box: "%1" the pages
    QString zoomOut, zoomIn;               // the zoom buttons' tool-tips
    QString wholePage, wholePageTip;
    QString pageWidth, pageWidthTip;
    QString paper;                         // the paper combo's label, with its access key
    QString portrait, landscape;
    QString print, printTip;
    QString close, closeTip;
    QString printing;                      // the wait window of a short print
    QString printFailed;                   // the pages could not be sent to the printer
};
void setPreviewTexts(const PreviewTexts& texts);
const PreviewTexts& previewTexts();

// The pages one under the other on a grey ground, each painted when it comes into view.
class PageView final : public QAbstractScrollArea {
public:
    explicit PageView(QWidget* parent = nullptr);

    void setDocument(const PrintDocument* document, QSizeF sheetMm);
    int pageCount() const;
    // The page at the upper part of the view, from 0.
    int currentPage() const;
    void showPage(int index);

    // 1 is the paper's own size on the screen.
    double zoom() const { return zoom_; }
    void setZoom(double zoom);
    void fitWidth();
    void fitPage();

    std::function<void()> onChange;   // the current page or the zoom changed

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Fit { None, Width, Page };
    double pixelsPerMm() const;
    QSizeF pagePixels() const;
    double pageStep() const;
    void layoutPages();
    const PrintPage& pageAt(int index) const;

    const PrintDocument* document_ = nullptr;
    QSizeF sheet_{297, 210};
    double zoom_ = 1;
    Fit fit_ = Fit::Page;
    // The few pages in view and about it; everything else is made again when it comes back.
    mutable QCache<int, PrintPage> made_{24};
};

class PrintPreview final : public QDialog {
public:
    PrintPreview(const PrintDocument& document, QPrinter& printer, QWidget* parent = nullptr);

    const PrintDocument& document() const { return document_; }
    PageView* view() const { return view_; }

    // The paper and orientation of the printer; the print is laid out again for them when it
    // can be, otherwise its pages are shown on the new paper as they are.
    void setPaper(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);
    // Prints on the printer chosen before; closes the preview when the pages went out.
    bool printPages();

private:
    void build();
    void sheetChanged();
    void refresh();

    PrintDocument document_;
    QPrinter& printer_;
    PageView* view_ = nullptr;
    QSpinBox* page_ = nullptr;
    QLabel* pages_ = nullptr;
    QLabel* zoom_ = nullptr;
    QComboBox* paper_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    bool updating_ = false;
};

} // namespace platform
