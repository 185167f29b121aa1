/*
 * Runs the login. upkeepUsers brings Korisnici up to date and reports whether any user exists.
 * LOGON then shows LogonWindow modally over the main window. On OK, NAJAVISE asks findLogin about
 * the typed pair; one match fills the user fields of the application context. It then rebuilds the
 * menu and accepts. ZATVORISE marks the window as ending before it rejects, which lets LOGON tell
 * an ending from a plain close.
 */
#include "shell/logon.h"

#include "platform/controls.h"
#include "platform/messages.h"
#include "platform/seam.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/passwords.h"
#include "shell/schema.h"
#include "shell/texts.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace shell {

namespace {

class LogonWindow;
// Declared ahead because the class's lambdas and NAJAVISE call it, while its body needs the
// finished class for markEnding and reject.
void ZATVORISE(LogonWindow& window);

class LogonWindow final : public QDialog {
public:
    LogonWindow(bool usersPresent, QWidget* parent) : QDialog(parent), usersPresent_(usersPresent)
    {
        setObjectName(QStringLiteral("frmLogon"));
        setWindowTitle(usersPresent ? T.CTITLOGON : T.CTITNEMAKORISNICI);
        setModal(true);
        // Sizable; the controls keep their places.
        resize(500, 200);
        using platform::Box;
        platform::addLabel(this, QStringLiteral("lblLogonUserName"), T.CVALUELBLKORISNICKOIME, Box{30, 20, 100, 20});
        userName_ = platform::addTextBox(this, QStringLiteral("txtLogonUserName"), Box{150, 20, 200, 20},
                                         T.CTOOLTIPKORISNICKOIME, T.CVALUELBLKORISNICKOIME);
        platform::addLabel(this, QStringLiteral("lblLogonPassword"), T.CVALUELBLLOZINKA, Box{30, 50, 100, 20});
        password_ = platform::addPasswordBox(this, QStringLiteral("txtLogonPassword"), Box{150, 50, 200, 20},
                                             T.CTOOLTIPLOZINKA, T.CVALUELBLLOZINKA);
        ok_ = platform::addButton(this, QStringLiteral("btnOK"), T.CCAPTIONPOTVRDI, QStringLiteral("img16OK"),
                                  Box{30, 105, 100, 25}, T.CTOOLTIPNAJAVISE);
        cancel_ = platform::addButton(this, QStringLiteral("btnCancel"), T.CCAPTIONOTKAZI,
                                      QStringLiteral("img16Cancel"), Box{360, 105, 100, 25}, T.CTOOLTIPCANCEL);
        // With no users both boxes stay disabled, and OK alone decides.
        userName_->setEnabled(usersPresent);
        password_->setEnabled(usersPresent);
        if (!usersPresent) {
            // Window managers cut a long title to a few letters: the window says it too.
            auto* empty = platform::addLabel(this, QStringLiteral("lblLogonNemaKorisnici"), T.CTITNEMAKORISNICI,
                                             Box{30, 140, 440, 40});
            empty->setWordWrap(true);
        }
        connect(ok_, &QPushButton::clicked, this, [this] { NAJAVISE(); });
        connect(cancel_, &QPushButton::clicked, this, [this] { ZATVORISE(*this); });
    }

    // Whether the window ended the program (Cancel, the third failure, a damaged table).
    bool ending() const { return ending_; }
    void markEnding() { ending_ = true; }

private:
    // The login decision.
    void NAJAVISE()
    {
        const LoginLookup found = findLogin(userName_->text(), password_->text());
        // More than one row with this name accepts the typed password; this is treated as a
        // damaged table, and the program ends.
        if (found.matches > 1) {
            platform::MsgBox(T.CPORGRESKAVOKORISNICI);
            ZATVORISE(*this);
            return;
        }
        if (found.matches == 1) {
            AppContext& context = app();
            // The list is in findLogin's order: UserName, Opis, Nivo.
            context.CUSER = found.user.value(0);
            context.CUSEROPIS = found.user.value(1);
            context.CUSERNIVO = found.user.value(2);
            context.CUSERID = found.id;
            if (MainWindow* main = frmMain())
                main->setStatusText(T.CMAINSTATUSITEM + context.CUSEROPIS);
        } else if (usersPresent_) {
            platform::MsgBox(T.CPORNEVOZMOZNAKOMBINACIJA);
            // attempt_ starts at 1, so the failures bring it to 2, 3 and 4: only the third exceeds
            // 3 and ends the program.
            if (++attempt_ > 3)
                ZATVORISE(*this);
            return;
        }
        // Also reached after a miss with no users present, when no user field has been set.
        DEFINEMENU();
        accept();
    }

    bool usersPresent_;
    bool ending_ = false;
    int attempt_ = 1;
    QLineEdit* userName_;
    QLineEdit* password_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Ends the program as Cancel does: the login window closes, then every window goes.
void ZATVORISE(LogonWindow& window)
{
    // Marked before reject, so that ending() is already true when LOGON reads it after runModal
    // returns.
    window.markEnding();
    window.reject();
    platform::seam().endProgram();
}

} // namespace

bool upkeepUsers()
{
    Db* db = app().DB();
    MISCSQL1(db, QLatin1String(schema::kKorisniciIndex));

    const SqlResult columns = SQL(db, QStringLiteral("PRAGMA table_info(Korisnici)"));
    bool hasLevel = false;
    // Column 1 of table_info is the column name; it is compared trimmed and in upper case.
    for (const QStringList& column : columns.rows)
        hasLevel = hasLevel || column.value(1).trimmed().toUpper() == QLatin1String("NIVO");
    if (!hasLevel)
        MISCSQL1(db, QStringLiteral("ALTER TABLE Korisnici ADD COLUMN Nivo INTEGER"));

    const SqlResult stored = SQL(db, QStringLiteral("SELECT ID, Password FROM Korisnici"));
    bool rehash = false;
    for (const QStringList& row : stored.rows)
        rehash = rehash || !isStoredForm(row.value(1));
    // Secure deletion is switched on only when at least one value still needs replacing, and only
    // for the scope of these updates.
    if (rehash) {
        // The plain value must not survive in the file's free pages.
        SecureDelete secure(db);
        // Rows already in stored form are skipped; a table of two plain values and one hash gets
        // two updates.
        for (const QStringList& row : stored.rows)
            if (!isStoredForm(row.value(1)))
                MISCSQL1(db, QStringLiteral("UPDATE Korisnici SET Password = ? WHERE ID = ?"),
                         {hashPassword(row.value(1)), row.value(0)});
    }

    const SqlResult users = SQL(db, QStringLiteral("SELECT * FROM Korisnici"));
    // A failed count answers true, so the boxes stay enabled and a miss is refused rather than let
    // through.
    return !users.ran || !users.rows.isEmpty();
}

LoginLookup findLogin(const QString& userName, const QString& password)
{
    LoginLookup lookup;
    const SqlResult rows = SQL(app().DB(),
                               QStringLiteral("SELECT ID, UserName, Opis, Nivo, Password FROM Korisnici "
                                              "WHERE UserName = ?"),
                               {userName});
    // The password cannot go into the WHERE clause, since each stored form carries its own salt:
    // every row with the name is verified in turn.
    for (const QStringList& row : rows.rows) {
        if (!passwordMatches(row.value(4), password))
            continue;
        // Every match is counted, but only the first one's fields and key are kept.
        if (++lookup.matches == 1) {
            lookup.user = {row.value(1), row.value(2), row.value(3)};
            lookup.id = row.value(0);
        }
    }
    return lookup;
}

void LOGON(LogonOccasion occasion)
{
    const bool usersPresent = upkeepUsers();
    LogonWindow window(usersPresent, frmMain());
    platform::centreOnScreen(&window);
    const int result = platform::seam().runModal(window);
    // Escape and the close box leave the login as Cancel does at start-up, where no user is
    // logged in and a main window without a menu would offer no way on.
    if (result != QDialog::Accepted && occasion == LogonOccasion::StartUp && !window.ending())
        platform::seam().endProgram();
}

} // namespace shell
