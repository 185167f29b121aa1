/*
 * Compares the closed months and the absences in the tables with the last history rows the chain's
 * walk kept of them, and reads the last history row of each copy in Backup. RecordRows::take is
 * called on each history row in chain order, so a later row of the same month or absence
 * overwrites the earlier one and only the last stays. compareMonths and compareAbsences run once
 * the walk is done and append their findings to changes. accountedByRestore follows the restores'
 * kept copies to see whether one of them explains a copy whose last row the history in use does
 * not hold.
 */
#include "book/historyrecords.h"

#include "book/otsustvadata.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "shell/backup.h"
#include "shell/db.h"

#include <QDir>
#include <QFileInfo>

namespace book {

namespace {

// An image's first value: an absence's key. Digits hold no separator or escape.
qint64 firstValue(QByteArrayView image, bool* numeric)
{
    // With no '|' the whole image is the key, so "12|..." and "12" both give 12; toLongLong clears
    // numeric when the text is not all digits.
    const qsizetype end = image.indexOf('|');
    return image.first(end < 0 ? image.size() : end).toLongLong(numeric);
}

} // namespace

bool RecordRows::take(qint64 historyId, QByteArrayView action, QByteArrayView datum, QByteArrayView korisnik,
                      QByteArrayView pred, QByteArrayView potoa, QByteArrayView hash)
{
    // A restore row is taken even when readRestoreRecord cannot read it; it is then simply not
    // kept.
    if (action == QByteArrayView(kActionRestored)) {
        if (const std::optional<RestoreRecord> record = readRestoreRecord(pred, potoa))
            restores.push_back(*record);
        return true;
    }
    if (actionIsMonth(action)) {
        // The month's key is the first six characters of the row's date, "yyyyMM". Each later row
        // of the month replaces every field, so closed reflects the last closing or reopening.
        MonthLast& m = months[QString::fromUtf8(datum.first(qMin<qsizetype>(6, datum.size())))];
        m.historyId = historyId;
        m.closed = action == QByteArrayView(kActionMonthClosed);
        m.korisnik = korisnik.toByteArray();
        m.reason = potoa.toByteArray();
        m.hash = hash.toByteArray();
        return true;
    }
    if (actionIsAbsence(action)) {
        const bool removed = action == QByteArrayView(kActionAbsenceDeleted);
        // After a delete the absence's values are those before it (Pred); otherwise those after
        // (Potoa). A row whose first value is not a number is taken but not recorded.
        const QByteArrayView image = removed ? pred : potoa;
        bool numeric = false;
        const qint64 key = firstValue(image, &numeric);
        if (numeric)
            absences[key] = {historyId, !removed, image.toByteArray()};
        return true;
    }
    return false;
}

bool compareMonths(shell::Db* db, const RecordRows& rows, std::optional<qint64> brokenAt,
                   QList<OutsideChange>& changes, QList<SealFinding>& seals)
{
    const shell::SqlResult closed =
        shell::SQL(db, QStringLiteral("SELECT Mesec, Korisnik, Pricina FROM ZatvoreniMeseci ORDER BY Mesec"));
    if (!closed.ran)
        return false;
    QSet<QString> seen;
    QList<OutsideChange> found;
    for (const QStringList& r : closed.rows) {
        const QString month = r.value(0);
        seen.insert(month);
        const auto it = rows.months.constFind(month);
        // A month closed in the table with no history row, or whose last row reopens it, was
        // closed outside.
        if (it == rows.months.cend() || !it->closed) {
            found.append({OutsideKind::Added, 0, firstDayOf(month), {}, {}, OutsideSubject::Month, {}});
            continue;
        }
        // The closer and the reason in the table must equal, byte for byte, those of the closing
        // row.
        if (r.value(1).toUtf8() != it->korisnik || r.value(2).toUtf8() != it->reason) {
            found.append({OutsideKind::Changed, 0, firstDayOf(month), {}, {}, OutsideSubject::Month, {}});
            continue;
        }
        // Only a month that matches its closing row and whose closing row lies at or after the
        // break has its seal listed.
        if (brokenAt && it->historyId >= *brokenAt)
            seals.append({month, sealOf(it->hash)});
    }
    // A month the history leaves closed but the table lacks was reopened outside.
    for (auto it = rows.months.cbegin(); it != rows.months.cend(); ++it)
        if (it->closed && !seen.contains(it.key()))
            found.append({OutsideKind::Deleted, 0, firstDayOf(it.key()), {}, {}, OutsideSubject::Month, {}});
    // Months are ordered by the compact text of their first day.
    std::sort(found.begin(), found.end(), [](const OutsideChange& a, const OutsideChange& b) { return a.datum < b.datum; });
    changes += found;
    return true;
}

bool compareAbsences(shell::Db* db, const RecordRows& rows, QList<OutsideChange>& changes)
{
    QList<OutsideChange> found;
    QSet<qint64> seen;
    {
        shell::ValueCursor table(db, QStringLiteral("SELECT ") + absenceColumns() + QStringLiteral(" FROM Otsustva"));
        std::array<shell::SqlValue, 6> columns;
        while (table.next()) {
            for (int c = 0; c < 6; ++c)
                columns[size_t(c)] = table.value(c);
            const shell::SqlValue id = columns[0];
            // The key may come back as an integer or as text; text is parsed.
            bool numeric = id.kind == shell::SqlValue::Kind::Integer;
            const qint64 key = numeric ? id.integer : id.text.toLongLong(&numeric);
            const auto it = rows.absences.constFind(key);
            // A key is marked seen only when the history leaves the absence present. A present
            // absence whose values differ is Changed; one with no row, or whose last row deleted
            // it, is Added.
            if (it != rows.absences.cend() && it->present) {
                seen.insert(key);
                if (imageMatches(it->image, columns))
                    continue;
            }
            // Column 1 is the employee's key, 3 the first day and 4 the last, rendered as text
            // whatever their kind.
            const auto text = [&](int c) {
                const shell::SqlValue& v = columns[size_t(c)];
                return v.kind == shell::SqlValue::Kind::Integer ? QString::number(v.integer) : QString::fromUtf8(v.text);
            };
            found.append({it != rows.absences.cend() && it->present ? OutsideKind::Changed : OutsideKind::Added, key,
                          text(3), text(1), {}, OutsideSubject::Absence, text(4)});
        }
        // A failed read is checked after the loop, and the findings gathered so far are dropped.
        if (table.failed())
            return false;
    }
    // An absence the history leaves present but the table lacks was deleted outside; its values
    // come from the kept image.
    for (auto it = rows.absences.cbegin(); it != rows.absences.cend(); ++it) {
        if (!it->present || seen.contains(it.key()))
            continue;
        const QList<QByteArray> v = imageValues(it->image);
        found.append({OutsideKind::Deleted, it.key(), QString::fromUtf8(v.value(3)), QString::fromUtf8(v.value(1)), {},
                      OutsideSubject::Absence, QString::fromUtf8(v.value(4))});
    }
    std::sort(found.begin(), found.end(),
              [](const OutsideChange& a, const OutsideChange& b) { return a.knigaId < b.knigaId; });
    changes += found;
    return true;
}

namespace {

// A restore's chain of kept copies ends somewhere; one this deep is not followed further.
constexpr int kDeepestRestore = 16;

// For each restore: the anchor is accounted for when it is the replaced history's last row.
// Otherwise the restore's kept copy is opened; when that copy's last row is the recorded one, it
// must hold the anchor's row with the same hash, or the copy's own restores are searched one level
// deeper.
bool accountedAt(const CopyAnchor& anchor, const std::vector<RestoreRecord>& restores, const QString& folder, int depth)
{
    for (const RestoreRecord& r : restores) {
        if (anchor.lastId == r.replacedLastId && anchor.lastHash == r.replacedLastHash)
            return true;
        const std::unique_ptr<shell::Db> kept = shell::openReadOnly(QDir(folder).filePath(r.kept));
        if (!kept)
            continue;
        const shell::QuietResult last =
            shell::quietSQL(kept.get(), QStringLiteral("SELECT ID, Hash FROM IstorijaKniga ORDER BY ID DESC LIMIT 1"));
        // A kept copy whose last row is not the one the restore recorded accounts for nothing.
        if (!last.ran || last.rows.value(0).value(0).toLongLong() != r.replacedLastId
            || last.rows.value(0).value(1).toUtf8() != r.replacedLastHash)
            continue;
        const shell::QuietResult row =
            shell::quietSQL(kept.get(), QStringLiteral("SELECT Hash FROM IstorijaKniga WHERE ID = ?"), {anchor.lastId});
        if (row.ran && !row.rows.isEmpty() && row.rows.first().value(0).toUtf8() == anchor.lastHash)
            return true;
        // Past depth 16 the kept copy's own restores are not searched.
        if (depth >= kDeepestRestore)
            continue;
        const shell::QuietResult earlier = shell::quietSQL(
            kept.get(), QStringLiteral("SELECT Pred, Potoa FROM IstorijaKniga WHERE Dejstvie = ? ORDER BY ID"),
            {QString::fromLatin1(kActionRestored)});
        std::vector<RestoreRecord> inner;
        for (const QStringList& e : earlier.rows)
            if (const std::optional<RestoreRecord> record = readRestoreRecord(e.value(0).toUtf8(), e.value(1).toUtf8()))
                inner.push_back(*record);
        if (accountedAt(anchor, inner, folder, depth + 1))
            return true;
    }
    return false;
}

} // namespace

bool accountedByRestore(const CopyAnchor& anchor, const std::vector<RestoreRecord>& restores, const QString& folder)
{
    // An unreadable copy is never accounted for.
    return !anchor.unreadable && accountedAt(anchor, restores, folder, 0);
}

std::vector<CopyAnchor> copyAnchors(shell::Db* db)
{
    std::vector<CopyAnchor> anchors;
    // Without a database file there is no Backup folder to look in.
    const QString file = shell::databaseFile(db);
    if (file.isEmpty())
        return anchors;
    for (const shell::BackupFile& copy : shell::listBackups(shell::backupFolder(file))) {
        CopyAnchor anchor{QFileInfo(copy.path).fileName(), copy.name.made, false, 0, {}, false};
        const std::unique_ptr<shell::Db> old = shell::openReadOnly(copy.path);
        // A copy that cannot be opened gets an empty result and no query is run.
        const shell::QuietResult table = old ? shell::quietSQL(old.get(), QStringLiteral(
                                                   "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'IstorijaKniga'"))
                                             : shell::QuietResult{};
        if (!table.ran) {
            anchor.unreadable = true;
            anchors.push_back(anchor);
            continue;
        }
        // The copy has no IstorijaKniga table.
        if (table.rows.isEmpty())
            continue;   // a copy from before the history
        const shell::QuietResult last =
            shell::quietSQL(old.get(), QStringLiteral("SELECT ID, Hash FROM IstorijaKniga ORDER BY ID DESC LIMIT 1"));
        if (!last.ran) {
            anchor.unreadable = true;
            anchors.push_back(anchor);
            continue;
        }
        // An empty history gives no row to anchor, so the copy is left out.
        if (last.rows.isEmpty())
            continue;
        anchor.lastId = last.rows.first().value(0).toLongLong();
        anchor.lastHash = last.rows.first().value(1).toUtf8();
        anchors.push_back(anchor);
    }
    return anchors;
}

} // namespace book
