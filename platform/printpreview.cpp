// Placeholder until the print layer lands: the preview of a recorded document.
#include "platform/seam.h"

namespace platform {

void showPrintPreview(QWidget*, const PrintDocument&, QPrinter&) {}

} // namespace platform
