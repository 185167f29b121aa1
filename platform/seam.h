#pragma once
// The one door between the program and the desktop's modal windows. Every message box, file
// dialog, printer dialog, print preview, modal dialog run and hand-over to the desktop goes
// through the installed Seam, so that tests can answer them without a window ever blocking.
#include <QString>
#include <QUrl>

#include <memory>

class QDialog;
class QPrinter;
class QWidget;

namespace platform {

class PrintDocument;

enum class MessageKind { Information, Stop, Plain, Question };

// What a long print tells while it runs: each page before it is painted.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    // Page `page` (from 1) of pageCount is next; false when the user asked to stop, and the
    // print then ends without it.
    virtual bool nextPage(int page, int pageCount) = 0;
};

class Seam {
public:
    virtual ~Seam() = default;
    // Shows a modal message; for a Question gives true on "Yes", otherwise true.
    virtual bool message(MessageKind kind, const QString& title, const QString& text) = 0;
    // Runs a modal dialog to its end and gives QDialog's result code.
    virtual int runModal(QDialog& dialog) = 0;
    // A file name chosen to save to, or empty when the user cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    // An existing file chosen to open, or empty when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    // An existing folder, or empty when the user cancelled.
    virtual QString folderName(QWidget* parent, const QString& title, const QString& folder) = 0;
    // The printer dialog: true when the user chose a printer, which is then set up in printer.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The print preview of a recorded document; the user may print it from there.
    virtual void preview(QWidget* parent, const PrintDocument& document, QPrinter& printer) = 0;
    // The progress of a long print, shown for as long as the object lives.
    virtual std::unique_ptr<PrintProgress> printProgress(QWidget* parent, const QString& title,
                                                         int pageCount) = 0;
    // Hands a link or a file to the desktop's handler; false when none took it.
    virtual bool openUrl(const QUrl& url) = 0;
    // Releases the main window: every window closes, every loop ends, nothing is written.
    virtual void endProgram() = 0;
};

// True once endProgram ran on the desktop seam: start-up then starts no main loop.
bool programEnding();

// The seam in force: the desktop one unless a test installed its own.
Seam& seam();
// Installs a seam (not owned); nullptr puts the desktop one back.
void setSeam(Seam* replacement);

} // namespace platform
