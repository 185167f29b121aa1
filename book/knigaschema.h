#pragma once
// The book's table, its unique index and the upgrade of an older book, run each time the book
// window opens; they change nothing when all is already there.
namespace shell { class Db; }

namespace book {

// Adds the shift column an older Kniga lacks and gives every existing row shift 1, in one
// transaction: when any statement fails the table stays as it was (its message shown) and the
// next opening tries again. True when the column is there afterwards.
bool AZURTABELAKNIGA(shell::Db* db);

// Kniga + Kniga1, Vraboteni upgrade, Kniga upgrade, in that order; each runs whatever the one
// before it did. True when every step succeeded.
bool prepareKniga(shell::Db* db);

} // namespace book
