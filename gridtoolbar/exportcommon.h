#pragma once
// What the two exports share besides the grid reader.
#include <QApplication>
#include <QCursor>

namespace gridtoolbar {

inline constexpr const char* kNoDataToExport = "Нема податоци за експорт!";

// The wait cursor while a long list is written; the export blocks its window meanwhile.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace gridtoolbar
