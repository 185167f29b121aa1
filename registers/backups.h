#pragma once
// The list of the data file's copies, frmRezervniKopii, on the list-window component: when
// each was made, its size, its book entries and their first and last date, and how it was
// made. Its button "Врати" takes the selected copy back (shell/restore.h).
#include "shell/restore.h"

#include <QString>
#include <QStringList>

namespace registers {

// The row the list shows for a copy: file (the key, hidden), date, time, size in KB, number of
// book entries, first and last entry date, made automatically or by hand. A copy that cannot
// be read shows its name, date, time, size and kind, and nothing of its book.
QStringList backupRow(const QString& file);

// Opens the list unless it is open; for the administrator level. "Врати" restores by the plan.
void REZERVNIKOPII(const shell::RestorePlan& plan);

} // namespace registers
