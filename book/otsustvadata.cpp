#include "book/otsustvadata.h"

#include "book/closedmonths.h"
#include "book/history.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QHash>

#include <array>

namespace book {

using shell::T;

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
    const qlonglong number = key.trimmed().toLongLong(&ok);
    return ok ? QVariant(number) : QVariant(key);
}

AbsenceOutcome refused(AbsenceFault fault, const QString& message)
{
    return {fault, {}, message};
}

// The dotted form of a stored day, cut from its text in the statement.
QString dotted(const char* column)
{
    const QString c = QLatin1String(column);
    return QStringLiteral("SUBSTR(%1,7,2) || '.' || SUBSTR(%1,5,2) || '.' || SUBSTR(%1,1,4)").arg(c);
}

// The stored row of a key; none when there is no such row or the query failed (unread).
struct StoredRead {
    bool ran = false;
    std::optional<StoredAbsence> row;
};

StoredRead storedAbsence(shell::Db* db, const QString& key)
{
    const shell::SqlResult r = shell::SQL(
        db, QStringLiteral("SELECT ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar "
                           "FROM Otsustva WHERE ID = ?"),
        {keyValue(key)});
    if (!r.ran)
        return {};
    if (r.rows.isEmpty())
        return {true, std::nullopt};
    const QStringList& v = r.rows.first();
    return {true, StoredAbsence{v.value(0), v.value(1).toLongLong(), v.value(2).toLongLong(), v.value(3),
                                v.value(4), v.value(5)}};
}

// A span that touches a closed month: a fault of Closed with the month's message, Unread, or None.
AbsenceOutcome refusalOf(shell::Db* db, const QString& from, const QString& to)
{
    const MonthCheck check = checkOpenPeriod(db, from, to);
    if (check.fault == MonthFault::Unread)
        return {AbsenceFault::Unread, {}, {}};
    if (check.fault == MonthFault::Closed)
        return refused(AbsenceFault::Closed, check.message);
    return {};
}

// An absence's values as the history keeps them: ID, VraboteniID, VidoviOtsustvaID, DatumOd,
// DatumDo and Komentar, joined as an entry's image is.
QByteArray absenceImage(const StoredAbsence& a)
{
    const std::array<QByteArray, 6> values{a.id.toUtf8(), QByteArray::number(a.vraboteniId),
                                           QByteArray::number(a.vidId), a.datumOd.toUtf8(),
                                           a.datumDo.toUtf8(), a.komentar.toUtf8()};
    const std::array<QByteArrayView, 6> views{values[0], values[1], values[2], values[3], values[4], values[5]};
    return storedImage(views);
}

// Records one change as a row of the history: the row before it (none for an add) and after it
// (none for a delete). The row is told apart from an entry's by its action and by having no
// entry key, so the history check walks it in the chain and never compares it with the book's
// entries. False when the database refused (its message shown).
bool recorded(shell::Db* db, const std::optional<StoredAbsence>& before, const std::optional<StoredAbsence>& after)
{
    if (!before && !after)
        return true;
    HistoryWriter history(db);
    if (!history.ok())
        return false;
    const StoredAbsence& now = after ? *after : *before;
    HistoryRow row;
    row.action = !before ? kActionAbsenceAdded : !after ? kActionAbsenceDeleted : kActionAbsenceChanged;
    row.datum = now.datumOd.toUtf8();
    row.vraboteniId = now.vraboteniId;
    row.pred = before ? absenceImage(*before) : QByteArray();
    row.potoa = after ? absenceImage(*after) : QByteArray();
    return history.write(row);
}

// The list's query of the absences, to which the conditions are added.
QString listStatement()
{
    return QStringLiteral("SELECT o.ID, v.Prezime || ' ' || v.Ime, vo.Opis, ") + dotted("o.DatumOd")
           + QStringLiteral(", ") + dotted("o.DatumDo")
           + QStringLiteral(", o.Komentar, o.VraboteniID, o.VidoviOtsustvaID FROM Otsustva AS o"
                            " LEFT OUTER JOIN Vraboteni AS v ON o.VraboteniID = v.ID"
                            " LEFT OUTER JOIN VidoviOtsustva AS vo ON o.VidoviOtsustvaID = vo.ID"
                            " WHERE 1 = 1");
}

// How a list row read earlier stands against the table now.
enum class RowNow { Holds, Changed, Deleted, Unread };

// Compared as the list shows both rows, by the values an absence is made of: the employee, the
// kind, the days and the remark (the names beside them may change on their own).
RowNow absenceNow(shell::Db* db, const QStringList& shown)
{
    const shell::SqlResult r = shell::SQL(db, listStatement() + QStringLiteral(" AND o.ID = ?"),
                                          {keyValue(shown.value(kOtsId))});
    if (!r.ran)
        return RowNow::Unread;
    if (r.rows.isEmpty())
        return RowNow::Deleted;
    const QStringList& now = r.rows.first();
    for (const int column : {kOtsVraboteniId, kOtsVidId, kOtsDatumOd, kOtsDatumDo, kOtsKomentar})
        if (now.value(column) != shown.value(column))
            return RowNow::Changed;
    return RowNow::Holds;
}

} // namespace

QString absenceColumns()
{
    return QStringLiteral("ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar");
}

std::optional<QString> overlappingAbsence(shell::Db* db, qint64 employeeId, const QDate& from,
                                          const QDate& to, const QString& except)
{
    // Two spans share a day when each begins no later than the other ends.
    QString statement = QStringLiteral(
        "SELECT ID FROM Otsustva WHERE VraboteniID = ? AND DatumOd <= ? AND DatumDo >= ?");
    QVariantList values{employeeId, absenceDay(to), absenceDay(from)};
    if (!except.isEmpty()) {
        statement += QStringLiteral(" AND ID <> ?");
        values << keyValue(except);
    }
    const shell::SqlResult r = shell::SQL(db, statement + QStringLiteral(" ORDER BY DatumOd LIMIT 1"), values);
    if (!r.ran)
        return std::nullopt;
    return r.rows.value(0).value(0);
}

namespace {

// The checks that read the tables and, when write is set, the insert or the update with its
// history row, and the entries with hours turned into zero rows when zeroRemark is given: one
// transaction. Without write the transaction rolls back once the checks have passed.
AbsenceOutcome checkedWrite(shell::Db* db, const Absence& a, bool write, const std::optional<QString>& zeroRemark)
{
    // The checks that read the table run inside the write's transaction, so that nothing
    // changes between them and the write.
    shell::Transaction tx(db);
    if (!tx.began())
        return {AbsenceFault::WriteFailed, {}, {}};
    const std::optional<QString> other =
        overlappingAbsence(db, *a.vraboteniId, a.datumOd, a.datumDo, a.isNew ? QString() : a.id);
    if (!other)
        return {AbsenceFault::Unread, {}, {}};
    if (!other->isEmpty())
        return refused(AbsenceFault::Overlaps, T.CPOROTSUSTVOSEPREKLOPUVA);

    StoredAbsence after{a.id, *a.vraboteniId, *a.vidId, absenceDay(a.datumOd), absenceDay(a.datumDo), a.komentar};
    std::optional<StoredAbsence> before;
    if (!a.isNew) {
        if (!a.loaded.isEmpty()) {
            switch (absenceNow(db, a.loaded)) {
            case RowNow::Holds:
                break;
            case RowNow::Changed:
                return refused(AbsenceFault::ChangedMeanwhile, T.CPORZAPISOTIZMENET);
            case RowNow::Deleted:
                return refused(AbsenceFault::DeletedMeanwhile, T.CPORZAPISOTIZBRISAN);
            case RowNow::Unread:
                return {AbsenceFault::Unread, {}, {}};
            }
        }
        const StoredRead old = storedAbsence(db, a.id);
        if (!old.ran)
            return {AbsenceFault::Unread, {}, {}};
        // An update of a row that is gone writes nothing, and must record nothing either.
        if (!old.row)
            return refused(AbsenceFault::DeletedMeanwhile, T.CPORZAPISOTIZBRISAN);
        before = old.row;
        // The days it leaves may no more change than the days it takes.
        if (before) {
            const AbsenceOutcome left = refusalOf(db, before->datumOd, before->datumDo);
            if (left.fault != AbsenceFault::None)
                return left;
        }
    }
    const AbsenceOutcome taken = refusalOf(db, after.datumOd, after.datumDo);
    if (taken.fault != AbsenceFault::None)
        return taken;
    if (!write)
        return {};

    const QVariantList values{after.vraboteniId, after.vidId, after.datumOd, after.datumDo, after.komentar};
    if (a.isNew) {
        if (!shell::MISCSQL1(db,
                             QStringLiteral("INSERT INTO Otsustva (VraboteniID, VidoviOtsustvaID, DatumOd, "
                                            "DatumDo, Komentar) VALUES (?, ?, ?, ?, ?)"),
                             values))
            return {AbsenceFault::WriteFailed, {}, {}};
        after.id = shell::insertedKey(db);
    } else if (!shell::MISCSQL1(db,
                                QStringLiteral("UPDATE Otsustva SET VraboteniID = ?, VidoviOtsustvaID = ?, "
                                               "DatumOd = ?, DatumDo = ?, Komentar = ? WHERE ID = ?"),
                                QVariantList(values) << keyValue(a.id))) {
        return {AbsenceFault::WriteFailed, {}, {}};
    }
    if (!recorded(db, before, after))
        return {AbsenceFault::WriteFailed, {}, {}};
    if (zeroRemark) {
        const EntryWrite zeroed = zeroEntriesWithHours(db, after.vraboteniId, after.datumOd, after.datumDo, *zeroRemark);
        if (zeroed.fault == WriteFault::ClosedMonth)
            return refused(AbsenceFault::Closed, zeroed.message);
        if (zeroed.fault != WriteFault::None)
            return {AbsenceFault::WriteFailed, {}, {}};
    }
    if (!tx.commit())
        return {AbsenceFault::WriteFailed, {}, {}};
    return {AbsenceFault::None, after.id, {}};
}

} // namespace

AbsenceOutcome saveAbsence(shell::Db* db, const Absence& a, const SaveQuestion& ask)
{
    if (!a.vraboteniId)
        return refused(AbsenceFault::NoEmployee, T.CPORNEEIZBRANVRABOTEN);
    if (!a.vidId)
        return refused(AbsenceFault::NoKind, T.CPORNEEIZBRANVIDOTSUSTVO);
    if (!a.datumOd.isValid())
        return refused(AbsenceFault::NoFrom, T.CPORPRAZENDATUM);
    if (!a.datumDo.isValid())
        return refused(AbsenceFault::NoTo, T.CPORPRAZENDATUM);
    if (a.datumDo < a.datumOd)
        return refused(AbsenceFault::ToBeforeFrom, T.CPORDATUMDOPREDDATUMOD);

    const shell::SqlResult works = shell::SQL(
        db, QStringLiteral("SELECT OdiNaRabota FROM Vraboteni WHERE ID = ?"), {*a.vraboteniId});
    if (!works.ran)
        return {AbsenceFault::Unread, {}, {}};
    // An employee who is not there does not go to work either; the foreign key would refuse
    // him later with a less helpful message.
    if (works.rows.value(0).value(0).trimmed() != QLatin1String("1"))
        return refused(AbsenceFault::NotAtWork, T.CPORVRABOTENNEODINARABOTA);

    std::optional<QString> zeroRemark;
    if (ask) {
        // Work and an absence on one day would both count in the totals. Asked only once the
        // absence may be saved, and outside any transaction, so no lock is held while the
        // user reads the question.
        const std::optional<int> withHours =
            countEntriesWithHours(db, *a.vraboteniId, absenceDay(a.datumOd), absenceDay(a.datumDo));
        if (!withHours)
            return {AbsenceFault::Unread, {}, {}};
        if (*withHours > 0) {
            if (const AbsenceOutcome checked = checkedWrite(db, a, false, {}); checked.fault != AbsenceFault::None)
                return checked;
            const shell::SqlResult kind =
                shell::SQL(db, QStringLiteral("SELECT Opis FROM VidoviOtsustva WHERE ID = ?"), {*a.vidId});
            if (!kind.ran)
                return {AbsenceFault::Unread, {}, {}};
            const QString opis = kind.rows.value(0).value(0);
            if (ask({T.CPOROTSUSTVOSOCASOVI.arg(*withHours).arg(opis)}))
                zeroRemark = opis;
        }
    }
    return checkedWrite(db, a, true, zeroRemark);
}

namespace {

// The delete of deleteAbsences; with shown (the list's rows, by key) a row that no longer holds
// what it shows stays and is named in stale.
AbsenceOutcome deleteChecked(shell::Db* db, const QStringList& keys, const QHash<QString, QStringList>* shown,
                             QStringList* stale)
{
    shell::Transaction tx(db);
    if (!tx.began())
        return {AbsenceFault::WriteFailed, {}, {}};
    // Every row is checked before any goes, so that one refusal leaves all of them.
    QList<StoredAbsence> rows;
    for (const QString& key : keys) {
        if (shown) {
            const QStringList row = shown->value(key);
            const RowNow now = absenceNow(db, row);
            if (now == RowNow::Unread)
                return {AbsenceFault::Unread, {}, {}};
            if (now != RowNow::Holds) {
                *stale << row.value(kOtsVraboten) + QLatin1Char(' ') + row.value(kOtsDatumOd) + QStringLiteral(" – ")
                              + row.value(kOtsDatumDo);
                continue;
            }
        }
        const StoredRead old = storedAbsence(db, key);
        if (!old.ran)
            return {AbsenceFault::Unread, {}, {}};
        if (!old.row)
            continue;   // gone already: nothing to delete
        const AbsenceOutcome refusal = refusalOf(db, old.row->datumOd, old.row->datumDo);
        if (refusal.fault != AbsenceFault::None)
            return refusal;
        rows.append(*old.row);
    }
    for (const StoredAbsence& row : rows)
        if (!shell::MISCSQL1(db, QStringLiteral("DELETE FROM Otsustva WHERE ID = ?"), {keyValue(row.id)})
            || !recorded(db, row, std::nullopt))
            return {AbsenceFault::WriteFailed, {}, {}};
    if (!tx.commit())
        return {AbsenceFault::WriteFailed, {}, {}};
    return {};
}

} // namespace

AbsenceOutcome deleteAbsences(shell::Db* db, const QStringList& keys)
{
    return deleteChecked(db, keys, nullptr, nullptr);
}

AbsenceOutcome deleteShownAbsences(shell::Db* db, const QList<QStringList>& rows)
{
    QStringList keys;
    QHash<QString, QStringList> byKey;
    for (const QStringList& row : rows) {
        keys << row.value(kOtsId);
        byKey.insert(row.value(kOtsId), row);
    }
    QStringList stale;
    const AbsenceOutcome outcome = deleteChecked(db, keys, &byKey, &stale);
    if (outcome.fault != AbsenceFault::None || stale.isEmpty())
        return outcome;
    QString message = T.CPORNEIZBRISANIMEGJUVREME.arg(stale.size());
    for (const QString& row : stale)
        message += QStringLiteral("\r\n") + row;
    return refused(AbsenceFault::ChangedMeanwhile, message);
}

QList<QStringList> loadAbsences(shell::Db* db, const QDate& from, const QDate& to,
                                std::optional<qint64> employeeId)
{
    QString statement = listStatement();
    QVariantList values;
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
    statement += QStringLiteral(" ORDER BY o.DatumOd, v.Prezime, v.Ime, o.ID");
    return shell::SQL(db, statement, values).rows;
}

} // namespace book
