#include "shell/users.h"

#include "platform/messages.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/passwords.h"
#include "shell/texts.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace shell {

namespace {

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// The stored name of the edited row, to tell a rename.
QString storedName(const QString& id)
{
    return SQL(app().DB(), QStringLiteral("SELECT UserName FROM Korisnici WHERE ID = ?"), {id})
        .rows.value(0).value(0);
}

// The level column is an integer of one digit; the box's mask keeps other text out only when
// it is typed, not when it is set from outside (an accessibility tool, a paste past the mask).
bool oneDigit(const QString& level)
{
    return level.size() == 1 && level.at(0) >= QLatin1Char('0') && level.at(0) <= QLatin1Char('9');
}

// The keys of the users, each with whether it is an administrator; nullopt when the read
// failed (its message shown).
std::optional<QList<std::pair<QString, bool>>> userLevels()
{
    const SqlResult rows = SQL(app().DB(), QStringLiteral("SELECT ID, Nivo FROM Korisnici"));
    if (!rows.ran)
        return std::nullopt;
    QList<std::pair<QString, bool>> levels;
    for (const QStringList& row : rows.rows)
        levels.append({row.value(0), isAdministratorLevel(row.value(1))});
    return levels;
}

// Whether a user other than those of these keys is an administrator.
bool administratorBeside(const QList<std::pair<QString, bool>>& levels, const QStringList& ids)
{
    return std::any_of(levels.begin(), levels.end(),
                       [&ids](const auto& user) { return user.second && !ids.contains(user.first); });
}

} // namespace

QString offeredLevel()
{
    const std::optional<QList<std::pair<QString, bool>>> levels = userLevels();
    return levels && !administratorBeside(*levels, {}) ? QStringLiteral("0") : QStringLiteral("1");
}

bool mayDeleteUsers(const QStringList& ids)
{
    const std::optional<QList<std::pair<QString, bool>>> levels = userLevels();
    if (!levels)
        return false;
    const bool anyLeft = std::any_of(levels->begin(), levels->end(),
                                     [&ids](const auto& user) { return !ids.contains(user.first); });
    if (!anyLeft || administratorBeside(*levels, ids))
        return true;
    platform::MsgInfo(T.CPORPOSLEDENADMINISTRATOR, T.CPORGRESKA);
    return false;
}

bool mayKeepUsers()
{
    if (isAdministratorLevel(app().CUSERNIVO))
        return true;
    platform::MsgInfo(T.CPORSAMOADMINISTRATOR, T.CPORGRESKA);
    return false;
}

bool userPairExists(const UserInput& input)
{
    const SqlResult rows = SQL(app().DB(),
                               QStringLiteral("SELECT ID, Password FROM Korisnici WHERE UserName = ?"),
                               {input.userName});
    for (const QStringList& row : rows.rows)
        if ((input.isNew || row.value(0) != input.id) && passwordMatches(row.value(1), input.password))
            return true;
    return false;
}

UserSave KORISNICISAVE(const UserInput& input, UserField* atFault)
{
    UserField unused;
    UserField& fault = atFault ? *atFault : unused;
    fault = UserField::None;
    auto refuse = [&fault](UserField field) {
        fault = field;
        return UserSave::Refused;
    };
    if (!mayKeepUsers())
        return UserSave::Refused;
    if (blank(input.userName)) {
        platform::MsgBox(T.CPORPRAZNOKORISNICKOIME);
        return refuse(UserField::UserName);
    }
    // A password of blanks only is as good as none, for a change as for a new user.
    const bool passwordTyped = !input.password.isEmpty();
    if ((input.isNew && !passwordTyped) || (passwordTyped && blank(input.password))) {
        platform::MsgBox(T.CPORPRAZNALOZINKA);
        return refuse(UserField::Password);
    }
    if (blank(input.level)) {
        platform::MsgBox(T.CPORPRAZENNIVO);
        return refuse(UserField::Level);
    }
    if (!oneDigit(input.level)) {
        platform::MsgBox(T.CPORNIVOEDNACIFRA);
        return refuse(UserField::Level);
    }
    // Without an administrator nobody could reach the users, the closed months or a restore
    // after the next login: only an edit of the database would bring them back.
    if (!isAdministratorLevel(input.level)) {
        const std::optional<QList<std::pair<QString, bool>>> levels = userLevels();
        if (!levels)
            return UserSave::Failed;
        if (!administratorBeside(*levels, input.isNew ? QStringList{} : QStringList{input.id})) {
            platform::MsgBox(T.CPORPOSLEDENADMINISTRATOR);
            return refuse(UserField::Level);
        }
    }
    // Renamed without a password, the row could meet another of the new name with the same
    // password, a pair the next login would end the program on: the check needs the password.
    if (!input.isNew && !passwordTyped && storedName(input.id) != input.userName) {
        platform::MsgBox(T.CPORLOZINKAPRIPROMENA);
        return refuse(UserField::Password);
    }
    if (passwordTyped && userPairExists(input)) {
        platform::MsgStop(T.CPORKORISNIKVEKJEPOSTOI);
        return refuse(UserField::UserName);
    }

    Db* db = app().DB();
    bool written;
    if (input.isNew) {
        written = MISCSQL1(db, QStringLiteral("INSERT INTO Korisnici (UserName, Password, Opis, Nivo) "
                                              "VALUES (?, ?, ?, ?)"),
                           {input.userName, hashPassword(input.password), input.description, input.level});
    } else if (passwordTyped) {
        // The old hash must not stay behind in free pages.
        SecureDelete secure(db);
        written = MISCSQL1(db, QStringLiteral("UPDATE Korisnici SET UserName = ?, Opis = ?, Nivo = ?, "
                                              "Password = ? WHERE ID = ?"),
                           {input.userName, input.description, input.level, hashPassword(input.password),
                            input.id});
    } else {
        written = MISCSQL1(db, QStringLiteral("UPDATE Korisnici SET UserName = ?, Opis = ?, Nivo = ? WHERE ID = ?"),
                           {input.userName, input.description, input.level, input.id});
    }
    return written ? UserSave::Saved : UserSave::Failed;
}

} // namespace shell
