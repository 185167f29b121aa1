#pragma once
// The common fixture: a temporary database made from the installer's script, installed as the
// program's connection, with the "MK" texts filled and a cheap password hash.
#include "shell/db.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace orvtest {

// The moment the program's clock shows in every test class unless the test sets another.
inline const QDateTime kNow{QDate(2027, 3, 17), QTime(10, 0)};

class TempDatabase {
public:
    TempDatabase();
    ~TempDatabase();
    shell::Db* db() const;
    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }
    // Runs a statement that must succeed (fixture set-up).
    void exec(const QString& statement, const QVariantList& values = {}) const;
    // The number of rows of a table.
    int count(const QString& table) const;
    // Overwrites the middle one of the table's leaf pages in the file with bytes that make no
    // page, and opens the connection again: a read of the table then stops partway, after the
    // rows of the pages before it, with "database disk image is malformed". The table needs
    // three leaf pages at least.
    void damageTable(const QString& table);

private:
    QTemporaryDir dir_;
    QString path_;
};

// Fills the texts and sets the test password cost; called by TempDatabase too.
void prepareContext();

} // namespace orvtest
