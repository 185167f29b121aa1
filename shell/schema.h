#pragma once
// The one source of every table's statement. The windows run these when they open; the
// database script of the installer holds the same tables, and a test keeps the two equal.
#include <QString>
#include <QStringList>

namespace shell::schema {

inline constexpr const char* kParametri =
    "CREATE TABLE IF NOT EXISTS Parametri ( ID\tINTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "Naziv\tNVARCHAR(50) NOT NULL, Adresa\tNVARCHAR(50), Sediste NVARCHAR(50) NOT NULL, "
    "MaticenBroj CHAR(13), DanocenBroj CHAR(13));";

inline constexpr const char* kKorisnici =
    "CREATE TABLE IF NOT EXISTS Korisnici (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "UserName NVARCHAR(50) NOT NULL, Password NVARCHAR(50) NOT NULL, Opis NVARCHAR(50), "
    "Nivo INTEGER)";
inline constexpr const char* kKorisniciIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS KorisniciUserNamePassword on Korisnici (UserName, Password) ;";

inline constexpr const char* kVraboteni =
    "CREATE TABLE IF NOT EXISTS Vraboteni (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "LinkFoto TEXT, Ime TEXT NOT NULL, TatkovoIme TEXT, Prezime TEXT NOT NULL, "
    "MaticenBroj CHAR(13) NOT NULL UNIQUE, DatumNaRadjanje CHAR(10), OdiNaRabota INTEGER, "
    "MestoNaRadjanje TEXT, Adresa TEXT, EMail TEXT, "
    "PocetokPonPet TEXT, PauzaPonPet TEXT, KrajPonPet TEXT, PocetokSab TEXT, PauzaSab TEXT, KrajSab TEXT, "
    "PocetokPonPet2 TEXT, PauzaPonPet2 TEXT, KrajPonPet2 TEXT, PocetokSab2 TEXT, PauzaSab2 TEXT, KrajSab2 TEXT)";

inline constexpr const char* kVraboteniReligiiZaednici =
    "CREATE TABLE IF NOT EXISTS VraboteniReligiiZaednici (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "VraboteniID INTEGER NOT NULL, ReligiiZaedniciID INTEGER NOT NULL, "
    "FOREIGN KEY(VraboteniID) REFERENCES Vraboteni(ID), "
    "FOREIGN KEY(ReligiiZaedniciID) REFERENCES ReligiiZaednici(ID))";
inline constexpr const char* kVraboteniReligiiZaedniciIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS VraboteniReligiiZaednici1 on VraboteniReligiiZaednici "
    "(VraboteniID, ReligiiZaedniciID) ;";

inline constexpr const char* kDrzavniPraznici =
    "CREATE TABLE IF NOT EXISTS DrzavniPraznici (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "Datum CHAR(10), Opis CHAR(16))";

inline constexpr const char* kNerabotniDenovi =
    "CREATE TABLE IF NOT EXISTS NerabotniDenovi (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "Datum CHAR(10), ReligiiZaedniciID INTEGER NOT NULL, Opis CHAR(16), "
    "FOREIGN KEY(ReligiiZaedniciID) REFERENCES ReligiiZaednici(ID))";

// The columns of every code table; the statement is "CREATE TABLE IF NOT EXISTS ", the
// table's name and these.
inline constexpr const char* kCodeTableColumns =
    " (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Sifra NVARCHAR(10) NOT NULL UNIQUE, "
    "Opis NVARCHAR(50) NOT NULL, Status INTEGER NOT NULL)";
// The one code table of the system.
inline constexpr const char* kReligiiZaednici = "ReligiiZaednici";

inline constexpr const char* kKniga =
    "CREATE TABLE IF NOT EXISTS Kniga (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "Datum CHAR(8), Pocetok TEXT, Pauza TEXT, Kraj TEXT, Smena INTEGER, "
    "RedovnaRabotaCasovi INTEGER, RedovnaRabotaMinuti INTEGER, "
    "PrekuvremenaRabotaCasovi INTEGER, PrekuvremenaRabotaMinuti INTEGER, "
    "RabotaNaPraznikCasovi INTEGER, RabotaNaPraznikMinuti INTEGER, "
    "NokjnaRabotaCasovi INTEGER, NokjnaRabotaMinuti INTEGER, "
    "RabotaVoNedelaCasovi INTEGER, RabotaVoNedelaMinuti INTEGER, "
    "Komentar TEXT, VraboteniID INTEGER NOT NULL, "
    "FOREIGN KEY(VraboteniID) REFERENCES Vraboteni(ID))";
inline constexpr const char* kKnigaIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS Kniga1 on Kniga (Datum, VraboteniID) ;";

// The kinds of absence, a code table; and the absences, each a span of days of one employee.
// DatumOd and DatumDo are compact dates as the book's Datum, so a span is compared as text.
inline constexpr const char* kVidoviOtsustva = "VidoviOtsustva";
inline constexpr const char* kOtsustva =
    "CREATE TABLE IF NOT EXISTS Otsustva (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "VraboteniID INTEGER NOT NULL, VidoviOtsustvaID INTEGER NOT NULL, "
    "DatumOd CHAR(8) NOT NULL, DatumDo CHAR(8) NOT NULL, Komentar TEXT, "
    "FOREIGN KEY(VraboteniID) REFERENCES Vraboteni(ID), "
    "FOREIGN KEY(VidoviOtsustvaID) REFERENCES VidoviOtsustva(ID))";
inline constexpr const char* kOtsustvaIndex =
    "CREATE INDEX IF NOT EXISTS Otsustva1 on Otsustva (VraboteniID, DatumOd) ;";
// The closed months of the book: one row per month ("yyyyMM"), who closed it, when (to the
// second) and why. Reopening a month removes its row; the history keeps both.
inline constexpr const char* kZatvoreniMeseci =
    "CREATE TABLE IF NOT EXISTS ZatvoreniMeseci (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "Mesec CHAR(6) NOT NULL UNIQUE, Korisnik NVARCHAR(50), Vreme CHAR(19), Pricina TEXT)";

// The book's history: one row per change of an entry and per closing or reopening of a month,
// each hashed together with the hash of the row before it, with the name and the key of the
// user who made it. It has no foreign key: a row
// outlives the entry and the employee it names.
inline constexpr const char* kIstorijaKniga =
    "CREATE TABLE IF NOT EXISTS IstorijaKniga (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "Vreme CHAR(19) NOT NULL, Korisnik NVARCHAR(50), Dejstvie NVARCHAR(20) NOT NULL, "
    "KnigaID INTEGER, Datum CHAR(8), VraboteniID INTEGER, Pred TEXT, Potoa TEXT, Hash CHAR(64) NOT NULL, "
    "KorisnikID INTEGER)";
// The key of the user who made a history row, added to a history made before it was kept.
inline constexpr const char* kIstorijaKnigaKorisnikID = "ALTER TABLE IstorijaKniga ADD COLUMN KorisnikID INTEGER";

// The restores written over the data: one row each, with a mark of its own, by which another
// program that has the data open finds that they were replaced under it. Made by the first
// restore; the installer's database has none. No row is ever deleted, so the keys need no
// sequence of their own.
inline constexpr const char* kVrakjanja =
    "CREATE TABLE IF NOT EXISTS Vrakjanja (ID INTEGER NOT NULL PRIMARY KEY, "
    "Vreme CHAR(19) NOT NULL, Kopija TEXT, Oznaka CHAR(32) NOT NULL)";

// The statement that creates a code table of the given name (a constant of the program,
// checked as a plain identifier by the caller).
QString codeTable(const QString& table);

// Whether a name is a plain SQL identifier: a letter or "_", then letters, digits or "_".
bool isPlainIdentifier(const QString& name);

// A table or column name of the program, quoted for a statement; empty (and a warning) when it
// is not a plain identifier, so that no statement is built from it.
QString quoted(const QString& name);

// Every table and index statement of the system, in an order that creation can follow.
QStringList allStatements();

} // namespace shell::schema
