// The community memberships of the employee dialog: read once when it opens, then kept in its
// grid until the employee save writes them all; the small dialog that adds or changes one.
#include "registers/vraboteni.h"

#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "registers/communities.h"
#include "shell/db.h"
#include "shell/texts.h"
#include "shell/udfs.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

using shell::T;

namespace registers {

std::optional<QList<Membership>> loadMemberships(shell::Db* db, const QString& employeeId)
{
    // The select is given the employee's key as its one parameter. The outer join keeps a
    // membership whose community row is gone; its description then reads empty.
    const shell::SqlResult r = shell::SQL(
        db,
        QStringLiteral("SELECT vr.ID, rz.Opis, vr.ReligiiZaedniciID FROM VraboteniReligiiZaednici AS vr "
                       "LEFT OUTER JOIN ReligiiZaednici AS rz ON rz.ID = vr.ReligiiZaedniciID "
                       "WHERE vr.VraboteniID = ?"),
        {employeeId});
    // A failed read gives nullopt, not an empty list, so the caller can tell "none stored" from
    // "could not read".
    if (!r.ran)
        return std::nullopt;
    QList<Membership> rows;
    // As the select names them: the membership's key, the community's description and key.
    constexpr int kId = 0, kOpis = 1, kCommunity = 2;
    for (const QStringList& row : r.rows)
        rows.append({row.value(kId), row.value(kOpis), row.value(kCommunity)});
    return rows;
}

// The check below refuses a duplicate community before anything changes, so on a refusal rows is
// left as it was.
bool placeMembership(QList<Membership>& rows, int row, bool adding, const QString& communityId,
                     const QString& opis)
{
    for (int i = 0; i < rows.size(); ++i) {
        // A new row may not repeat any community. A changed row may keep its own community, but
        // not take one held by another row.
        if (rows[i].communityId == communityId && (adding || i != row)) {
            platform::MsgBox(T.CPORVEKJECLEN);
            return false;
        }
    }
    // A row index outside rows is treated as adding. The new row has an empty key until the
    // employee save gives it one.
    if (adding || row < 0 || row >= rows.size()) {
        rows.append({QString(), opis, communityId});
    } else {
        rows[row].opis = opis;
        rows[row].communityId = communityId;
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
        // Going from the back keeps the earlier indexes pointing at the same rows, while selected
        // is in ascending order.
        for (qsizetype i = selected.size() - 1; i >= 0; --i)
            if (selected[i] >= 0 && selected[i] < rows.size())
                rows.removeAt(selected[i]);
        // For example, removing rows 1 and 3 gives 3 - 2 = 1 as the row to select next.
        const int next = selected.last() - int(selected.size());
        if (next < 0)
            return std::nullopt;
        return next;
    }
    const int row = selected.first();
    if (row < 0 || row >= rows.size())
        return std::nullopt;
    // The row is returned even when the user answers No, so the selection stays where it was.
    if (platform::MsgYesNo({T.CPORDALIBRISEZAPIS, rows[row].opis, QStringLiteral("?")}))
        rows.removeAt(row);
    return row;
}

std::optional<int> editMembership(QWidget* parent, QList<Membership>& rows, std::optional<int> row)
{
    const auto communities = communitiesToChoose();
    if (!communities)
        return std::nullopt;
    const bool adding = !row;
    // A new membership is appended, so its place is the current size: with three rows it lands at
    // index 2+1 = 3, the value returned.
    const int place = row.value_or(int(rows.size()));
    const QString current = adding ? QString() : rows.value(place).communityId;

    QDialog dialog(parent);
    platform::frameEditDialog(dialog, QStringLiteral("frmVraboteni2Change"), adding, {500, 200});
    QComboBox* combo = platform::addComboBox(&dialog, QStringLiteral("CbVraboteni2ReligiiZaednici"),
                                             platform::Box{270, 10, 180, 24}, T.CTOOLTIPRELIGIJAZAEDNICA,
                                             T.CVALUELBLRELIGIJAZAEDNICA);
    platform::addLabelFor(combo, {QStringLiteral("lblVraboteni2ReligiiZaednici"), T.CVALUELBLRELIGIJAZAEDNICA,
                                  platform::Box{10, 10, 250, 20}});
    shell::fillCombo(combo, shell::NAPUNINIZIZAKOMBO(*communities, current, adding));
    const platform::ConfirmCancel buttons =
        platform::addConfirmCancel(dialog, platform::Box{30, 105, 100, 28}, platform::Box{350, 105, 100, 28});
    // VRABOTENI2SAVE: the grid only; the employee save writes it.
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
        const QStringList chosen = communities->value(combo->currentIndex());
        // With nothing chosen, the click does nothing and the dialog stays open.
        if (chosen.isEmpty())
            return;
        if (!placeMembership(rows, place, adding, chosen.value(kCommunityId), chosen.value(kCommunityOpis))) {
            // A duplicate keeps the dialog open with the focus on the combo.
            platform::focusAtFault(combo);
            return;
        }
        dialog.accept();
    });
    if (!platform::runDialog(dialog))
        return std::nullopt;
    return place;
}

} // namespace registers
