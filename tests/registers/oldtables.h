/*
 * Recreates the employee table in an older layout for the tests that include it, relying on the
 * fixture's TempDatabase having made the three tables it drops.
 */
#pragma once
// Vraboteni as an older program left it: the first shift only, unless secondShift adds columns.
#include "tests/common/fixture.h"

namespace orvtest {

inline void makeOldEmployeeTable(const TempDatabase& db, const QString& secondShift = {})
{
    db.exec(QStringLiteral("DROP TABLE VraboteniReligiiZaednici"));
    db.exec(QStringLiteral("DROP TABLE Kniga"));
    db.exec(QStringLiteral("DROP TABLE Vraboteni"));
    // secondShift is appended raw before the closing parenthesis, so it must begin with a comma,
    // for example ", PocetokPonPet2 TEXT"; the default empty string gives only the first shift's
    // columns.
    db.exec(QStringLiteral("CREATE TABLE Vraboteni (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, LinkFoto TEXT, "
                           "Ime TEXT NOT NULL, TatkovoIme TEXT, Prezime TEXT NOT NULL, MaticenBroj CHAR(13) NOT NULL UNIQUE, "
                           "DatumNaRadjanje CHAR(10), OdiNaRabota INTEGER, MestoNaRadjanje TEXT, Adresa TEXT, EMail TEXT, "
                           "PocetokPonPet TEXT, PauzaPonPet TEXT, KrajPonPet TEXT, PocetokSab TEXT, PauzaSab TEXT, KrajSab TEXT")
            + secondShift + QStringLiteral(")"));
}

} // namespace orvtest
