// The print preview of a recorded document: the pages as they fall on the chosen printer's paper,
// with zoom, page turning, page set-up and a print button. It runs its own loop and returns when
// the user closes it, printed or not.
#include "platform/images.h"
#include "platform/printdocument.h"
#include "platform/seam.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace platform {

void showPrintPreview(QWidget* parent, const PrintDocument& document, QPrinter& printer)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("frmPrintPreview"));
    dialog.setWindowTitle(document.title().isEmpty()
                              ? QStringLiteral("Преглед пред печатење")
                              : QStringLiteral("Преглед пред печатење - ") + document.title());
    dialog.setWindowIcon(icon(QStringLiteral("myIcon")));
    // The preview asks for the pages again whenever the paper or the zoom changes, and once more
    // for the printer itself when the user prints.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { document.print(*target); });
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dialog.resize(screen->availableGeometry().size() * 0.85);
    dialog.exec();
}

} // namespace platform
