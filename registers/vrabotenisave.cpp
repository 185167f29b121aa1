// The save of an employee: its rules in the order the user meets them, and the one
// transaction that writes the employee with all its memberships or nothing.
#include "registers/vrabotenidata.h"

#include "platform/messages.h"
#include "registers/vraboteni.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "shell/udfs.h"

using shell::T;

namespace registers {

namespace {

// Blanks alone count as nothing typed, so a name of spaces is refused like an empty one.
bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// A new employee's number box starts with thirteen zeros; left so, nothing was entered.
bool stillTheStartingZeros(const QString& number)
{
    // Only exactly thirteen zeros match; a shorter or blank-padded number is judged by isBlank
    // alone.
    return number == QString(13, QLatin1Char('0'));
}

// The first shift is tested before the second. A bad value in either refuses the pair, so the
// refusal does not say which shift held it.
bool bothValid(const QString& first, const QString& second)
{
    return VALIDTIME(first) && VALIDTIME(second);
}

// The 22 written columns, in the order of the insert and the update.
QVariantList columnValues(const Employee& e)
{
    // An empty birth date goes to the query as an empty QVariant, not as an empty text.
    const QVariant birth = e.datumNaRadjanje.isEmpty() ? QVariant() : QVariant(e.datumNaRadjanje);
    // The order must match both the INSERT's column list and the UPDATE's SET list; the update
    // then appends the key for its WHERE.
    return {e.ime, e.tatkovoIme, e.prezime, e.maticenBroj, birth,
            e.mestoNaRadjanje, e.adresa, e.email, e.odiNaRabota,
            e.prva.pocetokPonPet, e.prva.pauzaPonPet, e.prva.krajPonPet,
            e.prva.pocetokSab, e.prva.pauzaSab, e.prva.krajSab,
            e.vtora.pocetokPonPet, e.vtora.pauzaPonPet, e.vtora.krajPonPet,
            e.vtora.pocetokSab, e.vtora.pauzaSab, e.vtora.krajSab,
            e.linkFoto};
}

} // namespace

// Weekdays from 08:00 to 16:00 and Saturday from 00:00 to 00:00; both breaks are left empty.
ShiftWeek defaultFirstShift()
{
    return {QStringLiteral("08:00"), {}, QStringLiteral("16:00"),
            QStringLiteral("00:00"), {}, QStringLiteral("00:00")};
}

ShiftWeek defaultSecondShift()
{
    return {QStringLiteral("00:00"), {}, QStringLiteral("00:00"),
            QStringLiteral("00:00"), {}, QStringLiteral("00:00")};
}

// A blank number is always refused, but thirteen zeros only when adding, so a stored employee
// whose number is all zeros can still be saved.
SaveRefusal checkNames(const Employee& e, bool adding)
{
    if (isBlank(e.maticenBroj) || (adding && stillTheStartingZeros(e.maticenBroj)))
        return SaveRefusal::BlankPersonalNumber;
    if (isBlank(e.ime) || isBlank(e.prezime))
        return SaveRefusal::BlankName;
    return SaveRefusal::None;
}

// The order is weekday start, weekday end, Saturday start, Saturday end, and the first failure
// wins. The break times are never checked here.
SaveRefusal checkTimes(const Employee& e)
{
    if (!bothValid(e.prva.pocetokPonPet, e.vtora.pocetokPonPet))
        return SaveRefusal::WeekdayStart;
    if (!bothValid(e.prva.krajPonPet, e.vtora.krajPonPet))
        return SaveRefusal::WeekdayEnd;
    if (!bothValid(e.prva.pocetokSab, e.vtora.pocetokSab))
        return SaveRefusal::SaturdayStart;
    if (!bothValid(e.prva.krajSab, e.vtora.krajSab))
        return SaveRefusal::SaturdayEnd;
    return SaveRefusal::None;
}

// The name checks run first, so a blank number never reaches the query. The time checks run only
// once the number is known to be free.
SaveRefusal checkEmployee(shell::Db* db, const Employee& e, bool adding)
{
    if (const SaveRefusal r = checkNames(e, adding); r != SaveRefusal::None)
        return r;
    const shell::SqlResult holders = shell::SQL(
        db, QStringLiteral("SELECT ID, MaticenBroj FROM Vraboteni WHERE MaticenBroj = ?"),
        {e.maticenBroj});
    // A failed query gives UniquenessUnread, which showRefusal leaves silent. When adding, any
    // holder of the number refuses it; when editing, only a holder with another key does.
    if (!holders.ran)
        return SaveRefusal::UniquenessUnread;
    // Keeping one's own number is allowed; the keys are compared as the texts they are.
    for (const QStringList& row : holders.rows)
        if (adding || row.value(0) != e.id)
            return SaveRefusal::PersonalNumberTaken;
    return checkTimes(e);
}

// The two blank refusals use MsgBox with the text alone. All the others use MsgInfo with the error
// title, and None and UniquenessUnread show nothing.
void showRefusal(SaveRefusal refusal)
{
    switch (refusal) {
    case SaveRefusal::None:
    case SaveRefusal::UniquenessUnread:
        return;
    case SaveRefusal::ChangedMeanwhile:
        platform::MsgInfo(T.CPORZAPISOTIZMENET, T.CPORGRESKA);
        return;
    case SaveRefusal::DeletedMeanwhile:
        platform::MsgInfo(T.CPORZAPISOTIZBRISAN, T.CPORGRESKA);
        return;
    case SaveRefusal::BlankPersonalNumber:
        platform::MsgBox(T.CPORPRAZNOMATICENBROJ);
        return;
    case SaveRefusal::BlankName:
        platform::MsgBox(T.CPORPRAZNIIMEPREZIME);
        return;
    case SaveRefusal::PersonalNumberTaken:
        platform::MsgInfo(T.CPORMATICENBROJVEKJEPOSTOI, T.CPORGRESKA);
        return;
    case SaveRefusal::WeekdayStart:
        platform::MsgInfo(T.CPORNEVALIDENPOCETOKPONPET, T.CPORGRESKA);
        return;
    case SaveRefusal::WeekdayEnd:
        platform::MsgInfo(T.CPORNEVALIDENKRAJPONPET, T.CPORGRESKA);
        return;
    case SaveRefusal::SaturdayStart:
        platform::MsgInfo(T.CPORNEVALIDENPOCETOKSAB, T.CPORGRESKA);
        return;
    case SaveRefusal::SaturdayEnd:
        platform::MsgInfo(T.CPORNEVALIDENKRAJSAB, T.CPORGRESKA);
        return;
    }
}

bool writeEmployee(shell::Db* db, Employee& e, const QList<Membership>& memberships, bool adding,
                   const QStringList& loaded, SaveRefusal* refused)
{
    shell::Transaction tx(db);
    if (!tx.began())
        return false;
    // The check against the loaded row runs only for an edit given that row. Adding, or an empty
    // loaded, writes without comparing.
    if (!adding && !loaded.isEmpty()) {
        // The row as the list would show it now, against the one the dialog was opened on.
        const shell::SqlResult now = shell::SQL(db, T.STRSELECTVRA + QStringLiteral(" WHERE v.ID = ?"), {e.id});
        if (!now.ran)
            return false;
        // value(0) gives an empty list when no row came back, so a deleted employee leaves shown
        // empty.
        QStringList shown = now.rows.value(0);
        if (shown.size() > kVraOdiNaRabota)
            shown[kVraOdiNaRabota] = shell::CHKINTTOCH(shown.at(kVraOdiNaRabota).trimmed().toInt());
        // No row gives DeletedMeanwhile and any differing column gives ChangedMeanwhile; either
        // way nothing is written.
        if (now.rows.isEmpty() || shown != loaded) {
            if (refused)
                *refused = now.rows.isEmpty() ? SaveRefusal::DeletedMeanwhile : SaveRefusal::ChangedMeanwhile;
            return false;
        }
    }
    QVariantList values = columnValues(e);
    QString key = e.id;
    if (adding) {
        const bool inserted = shell::MISCSQL1(
            db,
            QStringLiteral("INSERT INTO Vraboteni (Ime, TatkovoIme, Prezime, MaticenBroj, "
                           "DatumNaRadjanje, MestoNaRadjanje, Adresa, EMail, OdiNaRabota, "
                           "PocetokPonPet, PauzaPonPet, KrajPonPet, PocetokSab, PauzaSab, KrajSab, "
                           "PocetokPonPet2, PauzaPonPet2, KrajPonPet2, PocetokSab2, PauzaSab2, KrajSab2, "
                           "LinkFoto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            values);
        if (!inserted)
            return false;
        // The new key comes from the insert just made and is used for the membership rows before
        // e.id is set.
        key = shell::insertedKey(db);
    } else {
        // The key goes last, for the WHERE ID = ? after the 22 SET values.
        values.append(key);
        const bool updated = shell::MISCSQL1(
            db,
            QStringLiteral("UPDATE Vraboteni SET Ime = ?, TatkovoIme = ?, Prezime = ?, MaticenBroj = ?, "
                           "DatumNaRadjanje = ?, MestoNaRadjanje = ?, Adresa = ?, EMail = ?, OdiNaRabota = ?, "
                           "PocetokPonPet = ?, PauzaPonPet = ?, KrajPonPet = ?, "
                           "PocetokSab = ?, PauzaSab = ?, KrajSab = ?, "
                           "PocetokPonPet2 = ?, PauzaPonPet2 = ?, KrajPonPet2 = ?, "
                           "PocetokSab2 = ?, PauzaSab2 = ?, KrajSab2 = ?, LinkFoto = ? WHERE ID = ?"),
            values);
        if (!updated)
            return false;
    }
    // All stored memberships are deleted and inserted again from the list, so rows removed in the
    // grid are gone and an empty list leaves none. Only each row's communityId is written; its own
    // membership key is not kept.
    if (!shell::MISCSQL1(db, QStringLiteral("DELETE FROM VraboteniReligiiZaednici WHERE VraboteniID = ?"), {key}))
        return false;
    for (const Membership& m : memberships) {
        // A pair already held ends the whole transaction at once; the guard then finds it
        // closed and shows no second error.
        if (!shell::MISCSQL1(db,
                             QStringLiteral("INSERT OR ROLLBACK INTO VraboteniReligiiZaednici "
                                            "(VraboteniID, ReligiiZaedniciID) VALUES (?, ?)"),
                             {key, m.communityId}))
            return false;
    }
    if (!tx.commit())
        return false;
    // e.id is set only after the commit succeeds, so every earlier return leaves e unchanged.
    e.id = key;
    return true;
}

// refused first gets the check's result. A refusal from the write replaces its None, while a write
// that fails for another reason leaves None and returns false.
bool saveEmployee(shell::Db* db, Employee& e, const QList<Membership>& memberships, bool adding,
                  SaveRefusal* refused, const QStringList& loaded)
{
    const SaveRefusal refusal = checkEmployee(db, e, adding);
    if (refused)
        *refused = refusal;
    if (refusal != SaveRefusal::None) {
        showRefusal(refusal);
        return false;
    }
    // A separate variable lets this function show the write's refusal itself and only then pass it
    // on to the caller.
    SaveRefusal meanwhile = SaveRefusal::None;
    const bool written = writeEmployee(db, e, memberships, adding, loaded, &meanwhile);
    if (meanwhile != SaveRefusal::None) {
        showRefusal(meanwhile);
        if (refused)
            *refused = meanwhile;
    }
    return written;
}

} // namespace registers
