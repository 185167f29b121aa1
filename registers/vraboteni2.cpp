// The community memberships of the employee dialog: read once when it opens, then kept in its
// grid until the employee save writes them all.
#include "registers/vrabotenidata.h"

#include "platform/messages.h"
#include "shell/db.h"
#include "shell/texts.h"

using shell::T;

namespace registers {

std::optional<QList<Membership>> loadMemberships(shell::Db* db, const QString& employeeId)
{
    const shell::SqlResult r = shell::SQL(
        db,
        QStringLiteral("SELECT vr.ID, rz.Opis, vr.ReligiiZaedniciID FROM VraboteniReligiiZaednici AS vr "
                       "LEFT OUTER JOIN ReligiiZaednici AS rz ON rz.ID = vr.ReligiiZaedniciID "
                       "WHERE vr.VraboteniID = ?"),
        {employeeId});
    if (!r.ran)
        return std::nullopt;
    QList<Membership> rows;
    for (const QStringList& row : r.rows)
        rows.append({row.value(0), row.value(1), row.value(2)});
    return rows;
}

bool placeMembership(QList<Membership>& rows, int row, bool adding, const QString& communityId,
                     const QString& opis)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].religiiZaedniciId == communityId && (adding || i != row)) {
            platform::MsgBox(T.CPORVEKJECLEN);
            return false;
        }
    }
    if (adding || row < 0 || row >= rows.size()) {
        rows.append({QString(), opis, communityId});
    } else {
        rows[row].opis = opis;
        rows[row].religiiZaedniciId = communityId;
    }
    return true;
}

std::optional<int> removeMemberships(QList<Membership>& rows, const QList<int>& selected)
{
    if (selected.isEmpty()) {
        platform::MsgInfo(T.CPORNITUEDENREDSELEKTIRAN, T.CPORGRESKA);
        return std::nullopt;
    }
    if (selected.size() > 1) {
        if (!platform::MsgYesNo(T.CPORDALIBRISESITEREDOVI))
            return std::nullopt;
        for (qsizetype i = selected.size() - 1; i >= 0; --i)
            if (selected[i] >= 0 && selected[i] < rows.size())
                rows.removeAt(selected[i]);
        const int next = selected.last() - int(selected.size());
        if (next < 0)
            return std::nullopt;
        return next;
    }
    const int row = selected.first();
    if (row < 0 || row >= rows.size())
        return std::nullopt;
    if (platform::MsgYesNo({T.CPORDALIBRISEZAPIS, rows[row].opis, QStringLiteral("?")}))
        rows.removeAt(row);
    return row;
}

} // namespace registers
