#pragma once
// The window frmIstorijaKniga: the book's history for a period of entry days and one employee
// or all, as a list (search, sort, print and export as every list), and its button "Провери",
// which walks the chain and compares the book with it. It offers no way to change a row.
#include "book/windows/layer.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace gridtoolbar { struct ListWindowDef; }

namespace book {

// Opens the window; does nothing when it is already open. The menu's "Историја на &книгата".
void ISTORIJAKNIGA();

// Its declaration on the list-window component.
gridtoolbar::ListWindowDef historyWindow();

// The query of the history rows whose day lies in the period (a side without a date is open)
// and, when one is given, that name this employee, in the order they were written. The day is
// the entry's, before or after the change, so an entry moved out of the period is found by the
// day it left; or, by the change's day, the day the change was made.
struct HistoryFilter {
    QDate from, to;
    std::optional<qint64> employeeId;
    bool byChangeDay = false;
};
struct HistoryQuery {
    QString text;
    QVariantList values;
};
HistoryQuery historyQuery(const HistoryFilter& filter);
// A stored row (ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, the employee, Pred, Potoa, and
// KorisnikID) as the grid shows it: the user by name and key, the time as
// "dd.mm.yyyy hh:mm:ss", the action in words, the dotted day, the
// values readable (an absence's kind by its name from kinds, key to name).
QStringList historyRow(const QStringList& stored, const QHash<QString, QString>& kinds = {});

} // namespace book
