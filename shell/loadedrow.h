#pragma once
// A row as a dialog read it, and the write that goes through only while the table still holds
// it: two programs on one file never write over each other's change unseen. The check and the
// write run in one transaction, so nothing comes between them.
#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

class Db;

// What a dialog read of one row: its table and key (ID), and the values of some of its columns
// as SQL gives them (text; NULL as empty text), in the order the columns are named. Table and
// column names are the program's constants.
struct LoadedRow {
    QString table;
    QString key;
    QStringList columns;
    QStringList values;
};

// How the row stands now against what was read of it.
enum class RowNow {
    Holds,     // as it was read
    Changed,   // another program changed one of the columns read
    Deleted,   // the row is gone
    Unread,    // the query failed (its message shown)
};
RowNow rowNow(Db* db, const LoadedRow& row);

// How a write over a loaded row ended.
enum class RowWrite {
    Written,
    Changed,   // nothing written: the row changed meanwhile
    Deleted,   // nothing written: the row is gone
    Failed,    // the database refused (its message shown); nothing written
};
// Checks the row and runs write (false when a statement failed, its message shown) in one
// transaction, committed only when both went through.
RowWrite writeIfHolds(Db* db, const LoadedRow& row, const std::function<bool()>& write);

// The refusal to show for Changed or Deleted; empty for the others.
QString meanwhileMessage(RowWrite outcome);

} // namespace shell
