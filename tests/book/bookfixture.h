#pragma once
// The book's common fixture: two employees with their schedules and a community, the holidays
// of March 2024 (the 3rd is a Sunday) and two entries. The keys of the tables never coincide
// (employees 11 and 12, community 21, membership 31, community day 41, entries 1 and 2), so a
// join or a condition on the wrong key finds nothing.
#include "tests/common/fixture.h"

#include "book/genknigadata.h"
#include "book/windows/genkniga.h"
#include "gridtoolbar/liststate.h"
#include "platform/messages.h"

#include <QString>

namespace orvtest {

inline constexpr qint64 kAna = 11, kBoris = 12;

// Ана Петровска goes to work: first shift 08:00-16:00 on weekdays, 08:00-13:00 on Saturdays,
// no second shift; member of Православна. Борис Јованов does not go to work.
inline void addBookPeople(const TempDatabase& db)
{
    db.exec(QStringLiteral("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (21, '01', 'Православна', 1)"));
    db.exec(QStringLiteral(
        "INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
        "KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES "
        "(11, 'Ана', 'Петровска', '0101990455001', 1, '08:00', '30 мин.', '16:00', '08:00', '', '13:00'), "
        "(12, 'Борис', 'Јованов', '0202990450002', 0, '07:00', '', '15:00', '07:00', '', '12:00')"));
    db.exec(QStringLiteral("INSERT INTO VraboteniReligiiZaednici (ID, VraboteniID, ReligiiZaedniciID) VALUES (31, 11, 21)"));
    db.exec(QStringLiteral("INSERT INTO DrzavniPraznici (Datum, Opis) VALUES ('03.03.2024', 'недела'), "
                           "('09.03.2024', 'сабота')"));
    db.exec(QStringLiteral(
        "INSERT INTO NerabotniDenovi (ID, Datum, ReligiiZaedniciID, Opis) VALUES (41, '27.03.2024', 21, 'ден')"));
}

// Entry 1: Ана on 05.03.2024, first shift; entry 2: Ана on 06.03.2024, second shift.
inline void addBookEntries(const TempDatabase& db)
{
    db.exec(QStringLiteral(
        "INSERT INTO Kniga (ID, Datum, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, RedovnaRabotaMinuti, "
        "PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, "
        "NokjnaRabotaCasovi, NokjnaRabotaMinuti, RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, Komentar, VraboteniID) "
        "VALUES (1, '20240305', '08:00', '30 мин.', '16:00', 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, '', 11), "
        "(2, '20240306', '14:00', '', '22:00', 2, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'втора', 11)"));
}

// count entries of employee, one a day from 01.01.2020 on, written in date order: a book of
// several pages in the file.
inline void addLongBook(const TempDatabase& db, int employee, int count)
{
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                "INSERT INTO Kniga (Datum, Pocetok, Pauza, Kraj, Smena, RedovnaRabotaCasovi, Komentar, VraboteniID) "
                "SELECT strftime('%Y%m%d', '2020-01-01', '+' || i || ' days'), '08:00', '', '16:00', 1, 8, "
                "'забелешка за денот ' || i, ? FROM n"),
            {count, employee});
}

// A save's question put through the platform's message box, so the scripted seam answers it.
inline bool seamQuestion(const QStringList& question)
{
    return platform::MsgYesNo(question);
}

// The generation's save as its window makes it: the rows the grid shows, the question through
// the seam, the answer shown; without a grid to renew, rows built again are written as built.
inline book::GenerationOutcome saveShown(shell::Db* db, const gridtoolbar::ListState& rows,
                                         const book::GenPeriod& period)
{
    const book::GenerationAnswer answer =
        book::saveGenerated(db, book::previewEntries(rows), period, {seamQuestion, {}});
    book::showGenerationAnswer(answer);
    return answer.fault;
}

} // namespace orvtest
