#pragma once
// The program's pictures by role name: img16Add ... img24Excel and the window icon myIcon.
#include <QIcon>
#include <QString>

namespace platform {

// The picture of a role ("img16Add", "img24Print", "myIcon", ...); a null icon for an unknown role.
QIcon icon(const QString& role);

// Every role name the program knows.
QStringList imageRoles();

} // namespace platform
