#pragma once
// The religions and communities a non-working day or an employee's membership may name.
#include <QList>
#include <QStringList>

#include <optional>

namespace registers {

// Where a row of communitiesToChoose holds its values.
inline constexpr int kCommunityId = 0;
inline constexpr int kCommunitySifra = 1;
inline constexpr int kCommunityOpis = 2;

// Every community, active or not, in the order the database gives, each as ID, Sifra, Opis; the
// rows a combo offers. None when the query failed (its error was shown) or when the table is
// empty, which shows CPORPRAZNARELIGIIZAEDNICI: a dialog then does not open.
std::optional<QList<QStringList>> communitiesToChoose();

} // namespace registers
