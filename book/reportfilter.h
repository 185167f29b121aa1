#pragma once
// What a report over the book reads, and the statement it reads with: shared by the report
// windows and the rules beneath them, so that each selects a period the same way.
#include <QDate>
#include <QString>
#include <QVariantList>

namespace book {

// A statement with its values, bound in order.
struct BoundStatement {
    QString text;
    QVariantList values;
};

// What the report reads: a missing date or no employee selects every entry on that side.
struct ReportFilter {
    QDate from;
    QDate to;
    QString employeeId;   // empty: every employee
};

// " WHERE" and the filter's three conditions on the book (alias k) joined by AND, with their
// values; a condition that is not set is written as one that always holds.
BoundStatement filterClause(const ReportFilter& filter);

} // namespace book
