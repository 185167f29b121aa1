#pragma once
// The upgrade of an older database to the tables this program adds beyond the book's own, run
// once at start, right after the database is opened. Each step creates only what is missing, in one
// transaction, so an upgraded database is left as it is and a failed step leaves nothing half
// made; the database's version (PRAGMA user_version) is the program's once every step ran.
namespace shell { class Db; }

namespace book {

// The version of the tables this program makes. A database with a higher one was made by a
// newer program.
inline constexpr int kSchemaVersion = 4;

// Every upgrade step, in order. False when one failed (its message shown).
bool upgradeDatabase(shell::Db* db);

} // namespace book
