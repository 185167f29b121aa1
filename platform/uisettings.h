#pragma once
// The interface settings made once at start for every window of the run.
#include <QDate>
#include <QString>

class QApplication;

namespace platform {

// Enter moves on, balloon tool-tips, the default window icon myIcon.
void applyInterfaceSettings(QApplication& app);

// The dotted date: every date shown or read as "dd.mm.yyyy" with a four-digit year.
inline constexpr const char* kDateFormat = "dd.MM.yyyy";
QString dateToText(const QDate& date);   // an invalid date gives empty text
QDate textToDate(const QString& text);   // anything but a valid dotted date gives an invalid date

} // namespace platform
