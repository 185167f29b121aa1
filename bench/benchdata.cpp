/*
 * Builds the bench's SQLite files and opens them as the program would. bookDatabase joins the
 * installer's script, the registers and the book into a list of statements, and databaseMadeOnce
 * runs that list into a ".part" file in one transaction. The file is renamed to its final name
 * only when every statement succeeded; a file already present is returned untouched. openAsProgram
 * then makes that file the application's connection, and PrintingSeam is the platform seam only
 * while the object lives.
 */
#include "bench/benchdata.h"

#include "installer/dbscript.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace orvbench {

namespace {

// Passes the whole string to sqlite3_exec, so one call may run several statements. On failure it
// prints SQLite's message, or "?" when none came, frees it and returns false.
bool exec(sqlite3* db, const QString& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "bench data: %s\n", error ? error : "?");
    sqlite3_free(error);
    return false;
}

// Everything but the book: employees, communities, memberships, holidays, non-working days.
// %1 is the number of years.
const char* const kRegisters = R"sql(
CREATE TEMP TABLE FirstNames (n INTEGER, t TEXT);
INSERT INTO FirstNames VALUES (0,'Ана'),(1,'Борис'),(2,'Весна'),(3,'Горан'),(4,'Драган'),
  (5,'Ѓорѓи'),(6,'Елена'),(7,'Жаклина'),(8,'Зоран'),(9,'Ѕвездан');
CREATE TEMP TABLE LastNames (n INTEGER, t TEXT);
INSERT INTO LastNames VALUES (0,'Петровски'),(1,'Јованова'),(2,'Николовски'),(3,'Трајковска'),
  (4,'Стојанов'),(5,'Илиевска'),(6,'Ристески'),(7,'Марковиќ'),(8,'Џафери'),(9,'Љубенова');
INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES
  (1, '01', 'Православна', 1), (2, '02', 'Исламска', 1), (3, '03', 'Католичка', 0);
WITH RECURSIVE e(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM e WHERE id < 1000)
INSERT INTO Vraboteni (ID, Ime, TatkovoIme, Prezime, MaticenBroj, DatumNaRadjanje, OdiNaRabota,
  MestoNaRadjanje, Adresa, EMail, PocetokPonPet, PauzaPonPet, KrajPonPet, PocetokSab, PauzaSab, KrajSab,
  PocetokPonPet2, PauzaPonPet2, KrajPonPet2, PocetokSab2, PauzaSab2, KrajSab2)
  SELECT id, f.t, 'Т.', l.t || (id / 100), '0101990' || substr('000000' || id, -6, 6), '01.01.1990',
         CASE WHEN id % 50 = 0 THEN 0 ELSE 1 END, 'Скопје', 'ул. ' || id, '',
         '08:00', '30 мин.', '16:00', '08:00', '', '13:00',
         '14:00', '30 мин.', '22:00', '', '', ''
  FROM e JOIN FirstNames f ON f.n = id % 10 JOIN LastNames l ON l.n = (id / 10) % 10;
INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID)
  SELECT ID, 1 + ID % 3 FROM Vraboteni WHERE ID % 7 <> 0;
WITH RECURSIVE y(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM y WHERE n < %1 - 1),
  h(dm) AS (VALUES ('01.01'), ('02.01'), ('07.01'), ('01.05'), ('24.05'), ('02.08'), ('08.09'),
                   ('11.10'), ('23.10'), ('08.12'))
INSERT INTO DrzavniPraznici (Datum, Opis) SELECT dm || '.' || (2020 + n), 'празник' FROM y, h;
WITH RECURSIVE y(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM y WHERE n < %1 - 1),
  c(dm, community) AS (VALUES ('06.01', 1), ('19.01', 1), ('28.04', 1), ('10.04', 2), ('16.06', 2),
                              ('25.12', 3), ('26.12', 3))
INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis)
  SELECT dm || '.' || (2020 + n), community, 'ден' FROM y, c;
)sql";

// The book: every day of the period, every employee; the times of his first or second shift,
// the span spread over the categories as the day kind would have it roughly. %1 is the number
// of days.
const char* const kBook = R"sql(
WITH RECURSIVE d(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM d WHERE n < %1 - 1),
  x AS (SELECT n, v.ID AS id, strftime('%Y%m%d', '2020-01-01', '+' || n || ' days') AS day,
               CAST(strftime('%w', '2020-01-01', '+' || n || ' days') AS INTEGER) AS wd,
               (n * 7 + v.ID * 13) % 10 AS r FROM d, Vraboteni AS v)
INSERT INTO Kniga (Datum, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, RedovnaRabotaMinuti,
  PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti,
  NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, Komentar,
  VraboteniID)
SELECT day,
  CASE WHEN id % 5 = 0 THEN '14:00' WHEN wd = 6 THEN '08:00' WHEN r < 3 THEN '07:45' ELSE '08:00' END,
  '30 мин.',
  CASE WHEN id % 5 = 0 THEN '22:00' WHEN wd = 6 THEN '13:00' WHEN r < 3 THEN '17:15' ELSE '16:00' END,
  CASE WHEN id % 5 = 0 THEN 2 ELSE 1 END,
  CASE WHEN wd = 0 THEN 0 WHEN wd = 6 AND id % 5 <> 0 THEN 5 WHEN r < 3 AND id % 5 <> 0 THEN 7
       WHEN id % 5 = 0 THEN 6 ELSE 8 END,
  CASE WHEN wd <> 0 AND wd <> 6 AND r < 3 AND id % 5 <> 0 THEN 45 ELSE 0 END,
  CASE WHEN wd <> 0 AND wd <> 6 AND r < 3 AND id % 5 <> 0 THEN 1 ELSE 0 END,
  CASE WHEN wd <> 0 AND wd <> 6 AND r < 3 AND id % 5 <> 0 THEN 45 ELSE 0 END,
  0, 0,
  CASE WHEN id % 5 = 0 AND wd <> 0 THEN 2 ELSE 0 END, 0,
  CASE WHEN wd = 0 THEN 8 ELSE 0 END, 0,
  CASE WHEN (n + id) % 97 = 0 THEN 'боледување' WHEN (n + id) % 89 = 0 THEN 'службен пат' ELSE '' END,
  id
FROM x ORDER BY n, id;
)sql";

// Counts whole calendar days, so leap years count. For one year, 2020-01-01 to 2021-01-01 gives
// 366, the bound kBook's recursion uses for n from 0 to 365.
int bookDays(int years)
{
    const QDate first = QDate::fromString(QLatin1String(kFirstBookDay), Qt::ISODate);
    return int(first.daysTo(first.addYears(years)));
}

} // namespace

// Uses the same yyyyMMdd form that kBook writes into Kniga.Datum; for one year this gives
// 20210101.
QString dayAfterBook(int years)
{
    return QDate::fromString(QLatin1String(kFirstBookDay), Qt::ISODate)
        .addYears(years)
        .toString(QStringLiteral("yyyyMMdd"));
}

QString databaseMadeOnce(const QString& name, const QStringList& statements)
{
    // Resolved from the executable's folder, so every process run from the same build finds the
    // same files.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bench-data");
    const QString file = folder + QLatin1Char('/') + name;
    if (QFile::exists(file))
        return file;
    QDir().mkpath(folder);
    const QString partial = file + QStringLiteral(".part");
    // Drops a ".part" left by a cut run, so the statements start on a new file rather than a
    // half-made one.
    QFile::remove(partial);
    std::printf("   making %s once ...\n", qPrintable(QDir::cleanPath(file)));
    // Flushed so the notice shows before the long build starts.
    std::fflush(stdout);
    sqlite3* db = nullptr;
    // With the journal and sync off, a crash can spoil only the ".part" file, which never takes
    // the final name.
    bool made = sqlite3_open(partial.toUtf8().constData(), &db) == SQLITE_OK
                && exec(db, QStringLiteral("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;"));
    // Once one statement fails, the && skips every later one, COMMIT included.
    for (const QString& statement : statements)
        made = made && exec(db, statement);
    made = made && exec(db, QStringLiteral("COMMIT;"));
    sqlite3_close(db);
    // The exit code 1 ends the run here, so no benchmark ever reads a file that was not fully
    // made.
    if (!made || !QFile::rename(partial, file)) {
        std::fprintf(stderr, "bench data: could not make %s\n", qPrintable(file));
        std::exit(1);
    }
    return file;
}

QString bookDatabase(int years)
{
    // The order matters: the schema comes first, then the registers (%1 sets how many years of
    // holidays), then the book. The book selects FROM Vraboteni, so it needs the employees already
    // inserted. One year gives book-1y.db.
    return databaseMadeOnce(QStringLiteral("book-%1y.db").arg(years),
                            {installer::databaseScript(), QString::fromUtf8(kRegisters).arg(years),
                             QString::fromUtf8(kBook).arg(bookDays(years))});
}

PrintingSeam::PrintingSeam()
{
    // The global seam points at this object until the destructor resets it to null, so calls made
    // after destruction find no seam.
    platform::setSeam(this);
}

PrintingSeam::~PrintingSeam()
{
    platform::setSeam(nullptr);
}

bool PrintingSeam::message(platform::MessageKind, const QString&, const QString& text)
{
    // Every message is printed and answered true, so nothing waits on a dialog.
    std::fprintf(stderr, "   message: %s\n", qPrintable(text));
    return true;
}

void openAsProgram(const QString& file)
{
    shell::fillTexts(QStringLiteral("MK"), QStringLiteral("1.1"));
    auto& app = shell::app();
    // BAZA is set to the path before the connection opens, so it names the file even when opening
    // fails.
    app.BAZA = file;
    app.db = shell::openDatabase(file);
    // A file that does not open ends the process, like a file that cannot be made.
    if (!app.db) {
        std::fprintf(stderr, "bench data: %s does not open\n", qPrintable(file));
        std::exit(1);
    }
    // SQLite keeps foreign keys off on each new connection, so they are turned on for this one.
    shell::MISCSQL1(app.DB(), QStringLiteral("PRAGMA foreign_keys = ON;"));
}

} // namespace orvbench
