#pragma once
// The book's rows read as the grids show them, straight from SQLite's bytes: the book window
// and the report by days hand them to their list this way, so that a value the list already
// holds (a date, a time, an hour) never becomes a string of its own.
#include <QString>
#include <QVariantList>

#include <memory>

namespace shell { class Db; }
namespace gridtoolbar { class RowReader; class RowSink; }

namespace book {

// What the remark cell shows: the stored remark (the book) or a line to write on (the report,
// which neither shows nor prints the remark).
enum class RemarkCell { Stored, Line };

// Runs statement (STRKNIGA with what follows it) with its values and hands each row to the
// sink: the dotted date, each of the ten numbers as the whole number it stands for, the
// effective hours in the two total cells, the remark as asked. False when the query failed
// (its message shown).
bool readBookRows(shell::Db* db, const QString& statement, const QVariantList& values, RemarkCell remark,
                  const gridtoolbar::RowSink& sink);

// The same rows a slice at a time, for a window that shows the first of them while it reads the
// rest; nullptr when the query could not start (its message shown).
std::unique_ptr<gridtoolbar::RowReader> bookRowReader(shell::Db* db, const QString& statement,
                                                      const QVariantList& values, RemarkCell remark);

} // namespace book
