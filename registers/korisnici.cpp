/*
 * Keeps the Korisnici register: a list of users, an edit dialog and a guarded delete. KORISNICI
 * opens the window only when none named frmKorisnici exists and mayKeepUsers allows it. The loader
 * fills the grid from ID, UserName, Opis and Nivo. The change handler seeds a shell::UserInput
 * from the selected row, or from offeredLevel for a new user, and runs a modal dialog. On confirm
 * it hands the input to KORISNICISAVE, which reports the field at fault when it refuses the save.
 * The delete checks the rights again, asks about the selected IDs, deletes through TABLEDELETE,
 * then reloads and selects the row TABLEDELETE returned.
 */
#include "registers/korisnici.h"

#include "gridtoolbar/guardeddelete.h"
#include "gridtoolbar/listwindow.h"
#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/schema.h"
#include "shell/texts.h"
#include "shell/users.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace registers {

namespace {

using platform::Box;
using shell::T;

// Where a list row holds its values, as the loader selects them.
constexpr int kId = 0;
// These positions follow the SELECT column order: ID, UserName, Opis, Nivo.
constexpr int kUserName = 1;
constexpr int kOpis = 2;
constexpr int kNivo = 3;

QList<QStringList> KORISNICIGETDATA(gridtoolbar::ListWindow&)
{
    // The password column is never read into a list.
    return shell::SQL(shell::app().DB(), QStringLiteral("SELECT ID, UserName, Opis, Nivo FROM Korisnici ORDER BY ID"))
        .rows;
}

std::optional<QString> KORISNICICHANGE(gridtoolbar::ListWindow& window, std::optional<int> selected)
{
    const bool isNew = !selected;
    shell::UserInput input;
    input.isNew = isNew;
    // A new user starts with the offered level; an edit replaces it with the row's level below.
    input.level = isNew ? shell::offeredLevel() : QString();
    if (selected) {
        const QStringList row = window.row(*selected);
        input.id = row.value(kId);
        input.userName = row.value(kUserName);
        input.description = row.value(kOpis);
        input.level = row.value(kNivo);
    }

    QDialog dialog(&window);
    platform::frameEditDialog(dialog, QStringLiteral("frmKorisniciChange"), isNew, {700, 300},
                              platform::Sizing::Sizable);

    QLineEdit* userName = platform::addLabelledBox(
        &dialog, {QStringLiteral("lblKorisniciUserName"), T.CVALUELBLKORISNICKOIME, Box{30, 20, 200, 20}},
        QStringLiteral("txtKorisniciUserName"), Box{330, 20, 200, 20}, T.CTOOLTIPKORISNICKOIME);
    // The password box is created first and its label attached afterwards through addLabelFor.
    QLineEdit* password = platform::addPasswordBox(&dialog, QStringLiteral("txtKorisniciPassword"),
                                                   Box{330, 50, 200, 20}, T.CTOOLTIPLOZINKA, T.CVALUELBLLOZINKA);
    platform::addLabelFor(password, {QStringLiteral("lblKorisniciPassword"), T.CVALUELBLLOZINKA, Box{30, 50, 200, 20}});
    QLineEdit* description = platform::addLabelledBox(
        &dialog, {QStringLiteral("lblKorisniciOpis"), T.CVALUELBLOPISNAKORSINIK, Box{30, 80, 200, 20}},
        QStringLiteral("txtKorisniciOpis"), Box{330, 80, 300, 20}, T.CTOOLTIPOPISNAKORSINIK);
    QLineEdit* level = platform::addLabelledBox(
        &dialog, {QStringLiteral("lblKorisniciNivo"), T.CVALUELBLNIVONAKORSINIK, Box{30, 110, 200, 20}},
        QStringLiteral("txtKorisniciNivo"), Box{330, 110, 20, 20}, T.CTOOLTIPNIVONAKORSINIK);
    // One digit or nothing: an empty level must reach the save rule, which names it.
    level->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), level));
    // Together with the validator, this limits the box to at most one character.
    level->setMaxLength(1);
    // What a digit grants, beside the box: level "0" is the one that keeps the users.
    QLabel* levels = platform::addLabel(&dialog, QStringLiteral("lblKorisniciNivoZnacenje"), T.CVALUELBLZNACENJENIVO,
                                        Box{360, 110, 330, 40});
    levels->setWordWrap(true);
    levels->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const platform::ConfirmCancel buttons =
        platform::addConfirmCancel(dialog, Box{100, 220, 100, 28}, Box{500, 220, 100, 28});

    // The password box is not filled, so an edit always opens with it empty.
    userName->setText(input.userName);
    description->setText(input.description);
    level->setText(input.level);

    std::optional<QString> saved;
    // Captures by reference; the references stay valid because runDialog returns before this
    // function does.
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
        input.userName = userName->text();
        input.password = password->text();
        input.description = description->text();
        input.level = level->text();
        // Set by KORISNICISAVE when it refuses; left at None, the focus call below gets nullptr.
        shell::UserField atFault = shell::UserField::None;
        switch (shell::KORISNICISAVE(input, &atFault)) {
        case shell::UserSave::Saved:
            // A new user's key is taken from the last insert; an edit keeps the row's id.
            saved = isNew ? shell::insertedKey(shell::app().DB()) : input.id;
            dialog.accept();
            break;
        case shell::UserSave::Failed:
            // What the user typed stays, but for the password, which is never kept on screen.
            password->clear();
            break;
        case shell::UserSave::Refused:
            // Focus moves to the box named by the refusal: user name, password or level.
            platform::focusAtFault(atFault == shell::UserField::UserName ? userName
                                   : atFault == shell::UserField::Password ? password
                                   : atFault == shell::UserField::Level  ? level
                                                                         : nullptr);
            break;
        }
    });
    // Cancelling returns nullopt, and so does closing the dialog without a successful save.
    if (!platform::runDialog(dialog))
        return std::nullopt;
    return saved;
}

void KORISNICIDELETE(gridtoolbar::ListWindow& window)
{
    // Nothing is deleted while mayKeepUsers says no.
    if (!shell::mayKeepUsers())
        return;
    QStringList ids;
    for (const int row : window.selectedRows())
        ids.append(window.row(row).value(kId));
    // With no selected rows mayDeleteUsers is skipped, and the call still reaches TABLEDELETE.
    if (!ids.isEmpty() && !shell::mayDeleteUsers(ids))
        return;
    // The row that TABLEDELETE returns is selected after the reload, so the selection lands on the
    // refreshed list.
    const std::optional<int> select = gridtoolbar::TABLEDELETE(QStringLiteral("Korisnici"), window.grid());
    window.reload();
    window.selectRow(select);
}

gridtoolbar::ListWindowDef usersWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmKorisnici");
    def.grid = QStringLiteral("grdKorisnici");
    def.title = T.CTITKORISNICI;
    def.size = {700, 400};
    const QStringList& h = T.AHEADERSKORISNICI;
    // The ID column gets width 0. The level column is right-aligned and typed Number so it sorts
    // as a number.
    def.columns = {{h.value(0), 0},
                   {h.value(1), 120},
                   {h.value(2), 300},
                   {h.value(3), 80, Qt::AlignRight, gridtoolbar::ColumnKind::Number}};
    // The Korisnici create statement is run each time the window prepares.
    def.prepare = [] { shell::MISCSQL1(shell::app().DB(), QLatin1String(shell::schema::kKorisnici)); };
    def.rows = gridtoolbar::readWhole(KORISNICIGETDATA);
    def.change = KORISNICICHANGE;
    def.remove = KORISNICIDELETE;
    return def;
}

} // namespace

void KORISNICI()
{
    // Returns without opening when a window named frmKorisnici already exists, or when
    // mayKeepUsers refuses.
    if (platform::findWindow(QStringLiteral("frmKorisnici")) || !shell::mayKeepUsers())
        return;
    gridtoolbar::openListWindow(usersWindow(), shell::frmMain());
}

} // namespace registers
