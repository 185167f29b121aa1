#pragma once
#include <QString>

namespace platform {

// A fault that no code handles: append it to "ErrorLog.Htm" in the current folder, show it
// under "Program Error", then end the program.
void installFaultHandler();

// The first two steps alone (the handler's own work, kept apart so it can be checked).
void recordFault(const QString& description);

} // namespace platform
