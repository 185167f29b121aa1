#pragma once
// Macedonian for what Qt itself shows: month and day names, number forms, and the texts of its
// file, printer and message dialogs, from the program's own translation of them.
#include <QString>

namespace platform {

// The resource that holds the compiled translation of Qt's texts.
inline constexpr const char* kQtTranslation = ":/i18n/qt_mk.qm";

// Makes Macedonian the default locale and installs the translation of Qt's texts; once per
// run is enough, a second call changes nothing. False when the translation could not be loaded
// (the locale is set all the same).
bool useMacedonian();

} // namespace platform
