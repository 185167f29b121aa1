#include "book/reportfilter.h"

#include "book/bookentry.h"

#include <QStringList>

namespace book {

BoundStatement filterClause(const ReportFilter& filter)
{
    BoundStatement clause;
    QStringList conditions;
    const auto condition = [&](bool present, const QString& text, const QVariant& value) {
        if (!present) {
            conditions << QStringLiteral("1 = 1");
            return;
        }
        conditions << text;
        clause.values << value;
    };
    condition(filter.from.isValid(), QStringLiteral("k.Datum >= ?"), compactDate(filter.from));
    condition(filter.to.isValid(), QStringLiteral("k.Datum <= ?"), compactDate(filter.to));
    // The key bound as a whole number where it is one, so that it meets the INTEGER column.
    bool isNumber = false;
    const qlonglong id = filter.employeeId.toLongLong(&isNumber);
    condition(!filter.employeeId.isEmpty(), QStringLiteral("k.VraboteniID = ?"),
              isNumber ? QVariant(id) : QVariant(filter.employeeId));
    clause.text = QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    return clause;
}

} // namespace book
