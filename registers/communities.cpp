/*
 * Reads every ReligiiZaednici row as ID, Sifra, Opis for a choice, giving nullopt when the query
 * did not run, or after a message when the table has no rows.
 */
#include "registers/communities.h"

#include "platform/messages.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/texts.h"

namespace registers {

std::optional<QList<QStringList>> communitiesToChoose()
{
    const shell::SqlResult result =
        shell::SQL(shell::app().DB(), QStringLiteral("SELECT ID, Sifra, Opis FROM ReligiiZaednici"));
    if (!result.ran)
        return std::nullopt;
    if (result.rows.isEmpty()) {
        platform::MsgInfo(shell::T.CPORPRAZNARELIGIIZAEDNICI, shell::T.CPORGRESKA);
        return std::nullopt;
    }
    return result.rows;
}

} // namespace registers
