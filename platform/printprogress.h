#pragma once
// The window of a long print: "Страница N од M" and a button "Откажи". It is told of each page
// before the page is painted and answers whether to go on. Between pages it lets the program's
// windows paint; it is application modal, so that no other window takes input while a print
// reads the rows it prints.
#include "platform/seam.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;

namespace platform {

// The texts of a print's progress and of its end. The shell sets them from its language text
// table when it fills it, before any print exists.
struct PrintTexts {
    QString page;           // the page being printed: "%1" the page, "%2" the pages
    QString cancel;         // the button
    QString cancelled;      // a print on a printer stopped: "%1" the pages sent, "%2" the pages
    QString pdfCancelled;   // a PDF stopped and its part removed; the file's name follows it
};
void setPrintTexts(const PrintTexts& texts);
const PrintTexts& printTexts();

class ProgressWindow final : public QDialog, public PrintProgress {
public:
    ProgressWindow(QWidget* parent, const QString& title, int pageCount);

    bool nextPage(int page, int pageCount) override;
    bool cancelled() const { return cancelled_; }

protected:
    // Escape and the close box stop the print as the button does; the window stays until the
    // print ends.
    void reject() override;

private:
    QLabel* page_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool cancelled_ = false;
    QElapsedTimer clock_;
    qint64 lastEvents_ = -1;
};

// The progress window as the desktop shows it, for a print of pageCount pages.
std::unique_ptr<PrintProgress> progressWindow(QWidget* parent, const QString& title, int pageCount);

} // namespace platform
