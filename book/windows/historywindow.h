#pragma once
// The window frmIstorijaKniga: the book's history for a period of entry days and one employee
// or all, as a list (search, sort, print and export as every list), and its button "Провери",
// which walks the chain and compares the book with it. It offers no way to change a row.
#include "book/windows/layer.h"
#include <QDate>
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
// and, when one is given, that name this employee, in the order they were written.
struct HistoryFilter {
    QDate from, to;
    std::optional<qint64> employeeId;
};
struct HistoryQuery {
    QString text;
    QVariantList values;
};
HistoryQuery historyQuery(const HistoryFilter& filter);
// A stored row (ID, Vreme, Korisnik, Dejstvie, KnigaID, Datum, the employee, Pred, Potoa) as the
// grid shows it: the action in words, the dotted day, the values readable.
QStringList historyRow(const QStringList& stored);

} // namespace book
