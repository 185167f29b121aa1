#pragma once
// What the book adds to every write of an absence (registers/otsustvadata.h): a span that
// touches a closed month is refused with the month's message, and every add, change and
// delete is one row of the book's history, in the write's own transaction. An absence's row is
// told apart from an entry's by its action (an absence's own) and by having no entry key, so
// "Провери" walks it in the chain and never compares it with the book's entries.
#include "registers/otsustvadata.h"

#include <QByteArray>

namespace book {

// The hooks the absences' writes call.
registers::AbsenceWriteHooks absenceWriteHooks();
// Installs them; once, at start, before any absence is written.
void installAbsenceWriteHooks();

// An absence's values as the history keeps them: ID, VraboteniID, VidoviOtsustvaID, DatumOd,
// DatumDo and Komentar, joined as an entry's image is.
QByteArray absenceImage(const registers::StoredAbsence& absence);
// The same six columns of Otsustva, in that order, for a query whose row storedImage joins.
QString absenceColumns();

} // namespace book
