/*
 * Checks and stores employee absences in the Otsustva table and reads them back for a period.
 * Every day is written as yyyyMMdd text through absenceDay, so comparing two such texts follows
 * day order, and the overlap query, the writes and the list filters can all compare days as text.
 * saveAbsence runs its checks in a fixed order (the fields, then the employee's goes-to-work flag,
 * then the overlap) and writes only when all pass. A failed read gives Unread with no message, a
 * refusal gives its fault and text, and a write gives the row's key.
 */
#include "registers/otsustvadata.h"

#include "shell/db.h"
#include "shell/texts.h"

namespace registers {

using shell::T;

// Eight digits, year then month then day, so text order is day order; an invalid date gives an
// empty text.
QString absenceDay(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyyMMdd")) : QString();
}

namespace {

// A key as SQLite compares it with an INTEGER column; a text that is no number stays text so
// that it matches nothing rather than the row 0.
QVariant keyValue(const QString& key)
{
    bool ok = false;
    // The text is trimmed before it is parsed, so blanks around a number do not turn it into text.
    const qlonglong number = key.trimmed().toLongLong(&ok);
    return ok ? QVariant(number) : QVariant(key);
}

// A refusal never carries a key, only its fault and message.
AbsenceOutcome refused(AbsenceFault fault, const QString& message)
{
    return {fault, {}, message};
}

// The dotted form of a stored day, cut from its text in the statement.
QString dotted(const char* column)
{
    // In the stored yyyyMMdd text, characters 7 and 8 are the day, 5 and 6 the month and 1 to 4
    // the year.
    const QString c = QLatin1String(column);
    return QStringLiteral("SUBSTR(%1,7,2) || '.' || SUBSTR(%1,5,2) || '.' || SUBSTR(%1,1,4)").arg(c);
}

} // namespace

// Gives nullopt when the query failed, an empty text when no other absence of the employee shares
// a day with from..to, and otherwise the ID of the earliest one that does. For example, a stored
// span from day 10 to 15 and a new one from 15 to 20 share day 15, because 10 <= 20 and 15 >= 15.
std::optional<QString> overlappingAbsence(shell::Db* db, qint64 employeeId, const QDate& from,
                                          const QDate& to, const QString& except)
{
    // Two spans share a day when each begins no later than the other ends.
    QString statement = QStringLiteral(
        "SELECT ID FROM Otsustva WHERE VraboteniID = ? AND DatumOd <= ? AND DatumDo >= ?");
    // The binding order follows the placeholders: the new end against DatumOd, then the new start
    // against DatumDo.
    QVariantList values{employeeId, absenceDay(to), absenceDay(from)};
    // An edited absence passes its own key, so that its stored span does not count as overlapping
    // itself.
    if (!except.isEmpty()) {
        statement += QStringLiteral(" AND ID <> ?");
        values << keyValue(except);
    }
    const shell::SqlResult r = shell::SQL(db, statement + QStringLiteral(" ORDER BY DatumOd LIMIT 1"), values);
    if (!r.ran)
        return std::nullopt;
    // With no row, both value calls give defaults, so the result is an empty text rather than
    // nullopt.
    return r.rows.value(0).value(0);
}

AbsenceOutcome saveAbsence(shell::Db* db, const Absence& a)
{
    if (!a.vraboteniId)
        return refused(AbsenceFault::NoEmployee, T.CPORNEEIZBRANVRABOTEN);
    if (!a.vidId)
        return refused(AbsenceFault::NoKind, T.CPORNEEIZBRANVIDOTSUSTVO);
    if (!a.datumOd.isValid())
        return refused(AbsenceFault::NoFrom, T.CPORPRAZENDATUM);
    if (!a.datumDo.isValid())
        return refused(AbsenceFault::NoTo, T.CPORPRAZENDATUM);
    // Equal dates pass, which makes a one-day absence.
    if (a.datumDo < a.datumOd)
        return refused(AbsenceFault::ToBeforeFrom, T.CPORDATUMDOPREDDATUMOD);

    const shell::SqlResult works = shell::SQL(
        db, QStringLiteral("SELECT OdiNaRabota FROM Vraboteni WHERE ID = ?"), {*a.vraboteniId});
    // This outcome carries no message.
    if (!works.ran)
        return {AbsenceFault::Unread, {}, {}};
    // An employee who is not there does not go to work either; the foreign key would refuse
    // him later with a less helpful message.
    if (works.rows.value(0).value(0).trimmed() != QLatin1String("1"))
        return refused(AbsenceFault::NotAtWork, T.CPORVRABOTENNEODINARABOTA);

    const std::optional<QString> other =
        overlappingAbsence(db, *a.vraboteniId, a.datumOd, a.datumDo, a.isNew ? QString() : a.id);
    if (!other)
        return {AbsenceFault::Unread, {}, {}};
    if (!other->isEmpty())
        return refused(AbsenceFault::Overlaps, T.CPOROTSUSTVOSEPREKLOPUVA);

    // The order follows the INSERT's columns; the UPDATE appends the key for its WHERE.
    const QVariantList values{*a.vraboteniId, *a.vidId, absenceDay(a.datumOd), absenceDay(a.datumDo),
                              a.komentar};
    if (a.isNew) {
        if (!shell::MISCSQL1(db,
                             QStringLiteral("INSERT INTO Otsustva (VraboteniID, VidoviOtsustvaID, DatumOd, "
                                            "DatumDo, Komentar) VALUES (?, ?, ?, ?, ?)"),
                             values))
            return {AbsenceFault::WriteFailed, {}, {}};
        // The new key is read from the same database straight after the insert.
        return {AbsenceFault::None, shell::insertedKey(db), {}};
    }
    if (!shell::MISCSQL1(db,
                         QStringLiteral("UPDATE Otsustva SET VraboteniID = ?, VidoviOtsustvaID = ?, "
                                        "DatumOd = ?, DatumDo = ?, Komentar = ? WHERE ID = ?"),
                         QVariantList(values) << keyValue(a.id)))
        return {AbsenceFault::WriteFailed, {}, {}};
    return {AbsenceFault::None, a.id, {}};
}

// Each row holds the absence ID, the employee as surname and name, the kind's description, both
// days in dotted form, the comment, and the employee and kind IDs. The left joins keep absences
// whose employee or kind row is missing. Filters are added to "WHERE 1 = 1" with AND, so any of
// them can be left out.
QList<QStringList> loadAbsences(shell::Db* db, const QDate& from, const QDate& to,
                                std::optional<qint64> employeeId)
{
    QString statement = QStringLiteral("SELECT o.ID, v.Prezime || ' ' || v.Ime, vo.Opis, ")
        + dotted("o.DatumOd") + QStringLiteral(", ") + dotted("o.DatumDo")
        + QStringLiteral(", o.Komentar, o.VraboteniID, o.VidoviOtsustvaID FROM Otsustva AS o"
                         " LEFT OUTER JOIN Vraboteni AS v ON o.VraboteniID = v.ID"
                         " LEFT OUTER JOIN VidoviOtsustva AS vo ON o.VidoviOtsustvaID = vo.ID"
                         " WHERE 1 = 1");
    QVariantList values;
    // An invalid date leaves that side of the period open, so with both invalid every absence is
    // loaded.
    if (to.isValid()) {
        statement += QStringLiteral(" AND o.DatumOd <= ?");
        values << absenceDay(to);
    }
    if (from.isValid()) {
        statement += QStringLiteral(" AND o.DatumDo >= ?");
        values << absenceDay(from);
    }
    if (employeeId) {
        statement += QStringLiteral(" AND o.VraboteniID = ?");
        values << *employeeId;
    }
    // ID comes last so that rows with the same day and name keep a fixed order.
    statement += QStringLiteral(" ORDER BY o.DatumOd, v.Prezime, v.Ime, o.ID");
    return shell::SQL(db, statement, values).rows;
}

} // namespace registers
