// The seam as the desktop answers it: real modal windows.
#include "platform/seam.h"

#include "platform/dialogkit.h"
#include "platform/printpreview.h"
#include "platform/printprogress.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

// The Seam used unless setSeam replaces it; each call opens a real modal window and waits until it
// closes.
class DesktopSeam final : public Seam {
public:
    bool message(MessageKind kind, const QString& title, const QString& text) override
    {
        QMessageBox box(QApplication::activeWindow());
        // An empty title is replaced by a single space.
        box.setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
        // Texts carry user and database data: never let Qt read them as rich text.
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        // Application-modal, so no other window of the program takes input while the box shows.
        box.setWindowModality(Qt::ApplicationModal);
        switch (kind) {
        case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
        case MessageKind::Stop:        box.setIcon(QMessageBox::Critical); break;
        case MessageKind::Plain:       box.setIcon(QMessageBox::NoIcon); break;
        case MessageKind::Question:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            // This must follow setStandardButtons, because captionAnswers looks the Yes and No
            // buttons up and finds none before they exist.
            captionAnswers(box);
            box.setDefaultButton(QMessageBox::Yes);
            // Only Yes gives true; No or any other way of closing the box gives false.
            return box.exec() == QMessageBox::Yes;
        }
        // Every kind except a question gets a single OK button and always returns true.
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return true;
    }

    // Returns the dialog's result code; runDialog compares it with QDialog::Accepted.
    int runModal(QDialog& dialog) override { return dialog.exec(); }

    QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override
    {
        // QFileDialog returns an empty string when the user cancels; the same holds for the two
        // calls below.
        return QFileDialog::getSaveFileName(parent, title, folder, filter);
    }

    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }

    QString folderName(QWidget* parent, const QString& title, const QString& folder) override
    {
        return QFileDialog::getExistingDirectory(parent, title, folder);
    }

    bool choosePrinter(QWidget* parent, QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, parent);
        // True only when the user accepts the print dialog.
        return dialog.exec() == QDialog::Accepted;
    }

    void preview(QWidget* parent, const PrintDocument& document, QPrinter& printer) override
    {
        PrintPreview dialog(document, printer, parent);
        dialog.exec();
    }

    std::unique_ptr<PrintProgress> printProgress(QWidget* parent, const QString& title,
                                                 int pageCount) override
    {
        // The caller owns the progress window that comes back.
        return progressWindow(parent, title, pageCount);
    }

    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    void endProgram() override
    {
        // Makes a second call do nothing; programEnding reads this same flag.
        if (ending)
            return;
        ending = true;
        // exit() ends the main loop and every nested one; the windows go with the application.
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    }

    bool ending = false;
};

// The single desktop seam, which current points to until setSeam names another.
DesktopSeam desktop;
Seam* current = &desktop;

} // namespace

Seam& seam() { return *current; }

// Reads the desktop seam's flag even while a replacement seam is current.
bool programEnding() { return desktop.ending; }

// A null replacement brings back the desktop seam.
void setSeam(Seam* replacement) { current = replacement ? replacement : &desktop; }

} // namespace platform
