#pragma once
// What the tests of the copies share: a book with rows in every table, the rows of a database
// file read table by table, and the bytes of a file.
#include "shell/db.h"
#include "shell/passwords.h"
#include "tests/common/fixture.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QMap>

namespace orvtest {

// Rows in the tables a copy must carry: company data, a user, a community, employees, a
// holiday and book entries (count of them, from 2026-01-01 on).
inline void fillBook(const TempDatabase& db, int entries)
{
    db.exec(QStringLiteral("INSERT INTO Parametri (Naziv, Sediste) VALUES ('Фирма', 'Скопје')"));
    // Stored in its hashed form, so that a login on a copy leaves the copy's rows as they are.
    db.exec(QStringLiteral("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) VALUES ('a', ?, 'Ана', 0)"),
            {shell::hashPassword(QStringLiteral("b"))});
    db.exec(QStringLiteral("INSERT INTO ReligiiZaednici (Sifra, Opis, Status) VALUES ('1', 'Православна', 1)"));
    db.exec(QStringLiteral("INSERT INTO DrzavniPraznici (Datum, Opis) VALUES ('01.01.2026', 'Нова година')"));
    for (int e = 1; e <= 3; ++e)
        db.exec(QStringLiteral("INSERT INTO Vraboteni (Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES (?, ?, ?, 1)"),
                {QStringLiteral("Име%1").arg(e), QStringLiteral("Презиме"), QStringLiteral("010199045000%1").arg(e)});
    shell::Transaction tx(db.db());
    for (int i = 0; i < entries; ++i)
        shell::MISCSQL1(db.db(),
                        QStringLiteral("INSERT INTO Kniga (Datum, Pocetok, Kraj, Komentar, VraboteniID, "
                                       "RedovnaRabotaCasovi) VALUES (?, '08:00', '16:00', ?, ?, 8)"),
                        QVariantList{QDate(2026, 1, 1).addDays(i / 3).toString(QStringLiteral("yyyyMMdd")),
                                     QString(QStringLiteral("запис %1 ").arg(i) + QString(40, QChar(u'x'))), i % 3 + 1});
    tx.commit();
}

// Every table of a database, by name, with its rows in key order (and the version stamp).
inline QMap<QString, QList<QStringList>> tablesOf(shell::Db* db)
{
    QMap<QString, QList<QStringList>> tables;
    const shell::QuietResult names = shell::quietSQL(
        db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QStringList& name : names.rows)
        // Names from the database's own catalogue, quoted: no outside text reaches the statement.
        tables.insert(name.value(0), shell::quietSQL(db, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid")
                                                             .arg(name.value(0)))
                                         .rows);
    tables.insert(QStringLiteral("user_version"), shell::quietSQL(db, QStringLiteral("PRAGMA user_version")).rows);
    return tables;
}

inline QMap<QString, QList<QStringList>> tablesOfFile(const QString& file)
{
    const auto copy = shell::openReadOnly(file);
    return copy ? tablesOf(copy.get()) : QMap<QString, QList<QStringList>>();
}

inline QByteArray hashOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace orvtest
