/*
 * Serves both dated-day registers with one set of code, driven by a DateDaysKind description.
 * dateDaysWindow turns a kind into a list-window definition: columns from Texts member pointers, a
 * prepare step that runs the create statement, the loader, and a change handler. The change
 * handler opens editDateDay, which loads communities when the kind has them, seeds a DateDay from
 * the list row and builds the dialog. On confirm, editDateDay passes the typed values to
 * saveDateDay. saveDateDay binds them into an INSERT or UPDATE whose column list depends on
 * whether the kind has a community. The kinds are function-local statics, so the lambdas can keep
 * a pointer to them.
 */
#include "registers/datedays.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogkit.h"
#include "platform/messages.h"
#include "platform/uisettings.h"
#include "registers/communities.h"
#include "shell/datebox.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/schema.h"
#include "shell/udfs.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace registers {

using shell::T;

// The loaders order by year, month and day cut from the dotted text; days of one date keep
// the order in which they were entered.
const DateDaysKind& stateHolidays()
{
    // Built once, on the first call. Its address stays the same for the rest of the run, and
    // dateDaysWindow relies on that when it keeps a pointer.
    static const DateDaysKind kind{
        .table = "DrzavniPraznici",
        .create = shell::schema::kDrzavniPraznici,
        .select = "SELECT  nd.ID, nd.Datum, nd.Opis   FROM DrzavniPraznici AS nd  "
                  "ORDER BY SUBSTR(Datum,7,4) || SUBSTR(Datum,4,2) || SUBSTR(Datum,1,2), nd.ID",
        .window = "frmDrzavniPraznici",
        .grid = "grdDrzavniPraznici",
        .dialog = "frmDrzavniPrazniciChange",
        .title = &shell::Texts::CTITDRZAVNIPRAZNICI,
        .headers = &shell::Texts::AHEADERSDRZAVNIPRAZNICI,
        .widths = &shell::Texts::AWIDTHSDRZAVNIPRAZNICI,
        .justify = &shell::Texts::AJUSTIFYDRZAVNIPRAZNICI,
        .lblDatum = "lblDrzavniPrazniciDatum",
        .txtDatum = "txtDrzavniPrazniciDatum",
        .lblOpis = "lblDrzavniPrazniciOpis",
        .txtOpis = "txtDrzavniPrazniciOpis",
        .opisColumn = 2,
    };
    return kind;
}

const DateDaysKind& nonWorkingDays()
{
    // The select puts the community's Opis at 2, the day's own Opis at 3 and the community key at
    // 4. The LEFT OUTER JOIN keeps days whose community key matches no row, leaving column 2 empty
    // for them.
    static const DateDaysKind kind{
        .table = "NerabotniDenovi",
        .create = shell::schema::kNerabotniDenovi,
        .select = "SELECT  nd.ID, nd.Datum, rz.Opis, nd.Opis, nd.ReligiiZaedniciID  "
                  "FROM NerabotniDenovi AS nd  "
                  "LEFT OUTER JOIN ReligiiZaednici AS rz ON nd.ReligiiZaedniciID = rz.ID  "
                  "ORDER BY SUBSTR(Datum,7,4) || SUBSTR(Datum,4,2) || SUBSTR(Datum,1,2), nd.ID",
        .window = "frmNerabotniDenovi",
        .grid = "grdNerabotniDenovi",
        .dialog = "frmNerabotniDenoviChange",
        .title = &shell::Texts::CTITNERABOTNIDENOVI,
        .headers = &shell::Texts::AHEADERSNERABOTNIDENOVI,
        .widths = &shell::Texts::AWIDTHSNERABOTNIDENOVI,
        .justify = &shell::Texts::AJUSTIFYNERABOTNIDENOVI,
        .lblDatum = "lblNerabotniDenoviDatum",
        .txtDatum = "txtNerabotniDenoviDatum",
        .lblOpis = "lblNerabotniDenoviOpis",
        .txtOpis = "txtNerabotniDenoviOpis",
        .lblCommunity = "lblNerabotniDenoviReligiiZaednici",
        .cbCommunity = "cbNerabotniDenoviReligiiZaednici",
        .opisColumn = 3,
        .communityColumn = 4,
    };
    return kind;
}

QList<QStringList> loadDateDays(const DateDaysKind& kind)
{
    // Only the rows are returned; whether the query ran is not passed on to the caller.
    return shell::SQL(shell::app().DB(), QLatin1String(kind.select)).rows;
}

namespace {

// A key as SQLite compares it with an INTEGER column; a text that is no number stays text so
// that the database, not this code, refuses it.
QVariant keyValue(const QString& key)
{
    bool ok = false;
    // Surrounding spaces are dropped before parsing, so " 12 " binds as the integer 12. An empty
    // key fails to parse and binds as empty text.
    const qlonglong number = key.trimmed().toLongLong(&ok);
    return ok ? QVariant(number) : QVariant(key);
}

} // namespace

DateDaySave saveDateDay(const DateDaysKind& kind, const DateDay& day)
{
    // An empty DateBox gives an invalid QDate, so this is the refusal for no chosen date.
    if (!day.datum.isValid()) {
        platform::MsgInfo(T.CPORPRAZENDATUM, T.CPORGRESKA);
        return DateDaySave::Refused;
    }
    const QString table = QLatin1String(kind.table);
    // The order of the columns listed here must match the order in which values are appended
    // below: Datum, then the community key if any, then Opis.
    const QString columns = kind.hasCommunity() ? QStringLiteral("Datum, ReligiiZaedniciID, Opis")
                                                : QStringLiteral("Datum, Opis");
    QVariantList values{platform::dateToText(day.datum)};
    if (kind.hasCommunity())
        values << keyValue(day.communityId);
    values << day.opis;
    QString statement;
    if (day.isNew) {
        const QString marks = kind.hasCommunity() ? QStringLiteral("?, ?, ?") : QStringLiteral("?, ?");
        // For a new holiday this gives INSERT INTO DrzavniPraznici (Datum, Opis) VALUES (?, ?),
        // bound to the date text and the description.
        statement = u"INSERT INTO " % table % u" (" % columns % u") VALUES (" % marks % u")";
    } else {
        // The ID is appended after the SET values so that it fills the last mark, WHERE ID = ?.
        statement = u"UPDATE " % table % u" SET "
            % (kind.hasCommunity() ? QStringLiteral("Datum = ?, ReligiiZaedniciID = ?, Opis = ?")
                                   : QStringLiteral("Datum = ?, Opis = ?"))
            % u" WHERE ID = ?";
        values << keyValue(day.id);
    }
    return shell::MISCSQL1(shell::app().DB(), statement, values) ? DateDaySave::Saved
                                                                 : DateDaySave::Failed;
}

namespace {

// A row of the list: the key and the date stand first in both registers; the kind tells where
// the rest stand.
constexpr int kId = 0;
constexpr int kDatum = 1;

// A label with its first line level with the text of the control beside it.
void addFieldLabel(QWidget* input, const char* name, const QString& text, int row, int width)
{
    QLabel* label = platform::addLabelFor(input, {QLatin1String(name), text, {30, row, width, 24}});
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

std::optional<QString> editDateDay(const DateDaysKind& kind, bool isNew, const QStringList& row,
                                   QWidget* parent)
{
    // Communities are read before any widget exists. With none, or a failed query, no dialog
    // opens.
    QList<QStringList> communities;
    if (kind.hasCommunity()) {
        const auto offered = communitiesToChoose();
        if (!offered)
            return std::nullopt;
        communities = *offered;
    }

    // A new row starts from today; an edit from the stored values. A stored date that is no
    // dotted date opens empty, so a date the user never chose cannot be saved.
    DateDay day;
    day.isNew = isNew;
    if (isNew) {
        day.datum = platform::today();
    } else {
        day.id = row.value(kId);
        day.datum = platform::textToDate(row.value(kDatum));
        day.opis = row.value(kind.opisColumn);
        if (kind.hasCommunity())
            day.communityId = row.value(kind.communityColumn);
    }

    QDialog dialog(parent);
    platform::frameEditDialog(dialog, QLatin1String(kind.dialog), isNew, {800, 300});
    // The buttons are placed from the dialog's size. For 800 by 300, confirm sits at (30, 205) and
    // cancel at (660, 205).
    const int W = dialog.width(), H = dialog.height();

    auto* datum = new shell::DateBox(&dialog);
    datum->setObjectName(QLatin1String(kind.txtDatum));
    datum->setGeometry(230, 50, 150, 24);
    datum->setToolTip(T.CTOOLTIPDATUM);
    addFieldLabel(datum, kind.lblDatum, T.CVALUELBLDATUM, 50, 190);
    // setValue empties the box for an invalid date, including a stored text that did not parse.
    datum->setValue(day.datum);

    QComboBox* community = nullptr;
    if (kind.hasCommunity()) {
        community = platform::addComboBox(&dialog, QLatin1String(kind.cbCommunity),
                                          {230, 100, 250, 24}, T.CTOOLTIPRELIGIJAZAEDNICA,
                                          T.CVALUELBLRELIGIJAZAEDNICA);
        addFieldLabel(community, kind.lblCommunity, T.CVALUELBLRELIGIJAZAEDNICA, 100, 150);
        shell::fillCombo(community, shell::NAPUNINIZIZAKOMBO(communities, day.communityId, isNew));
    }

    QLineEdit* opis = platform::addTextBox(&dialog, QLatin1String(kind.txtOpis), {230, 150, 350, 24},
                                           T.CTOOLTIPOPIS, T.CVALUELBLOPIS);
    addFieldLabel(opis, kind.lblOpis, T.CVALUELBLOPIS, 150, 190);
    // Raises QLineEdit's default limit of 32767 characters, so a long stored description is not
    // cut when it is shown.
    opis->setMaxLength(std::numeric_limits<int>::max());
    opis->setText(day.opis);
    // Puts the cursor at the start so a long description shows its beginning rather than its end.
    opis->setCursorPosition(0);

    const platform::ConfirmCancel buttons =
        platform::addConfirmCancel(dialog, {30, H - 95, 110, 28}, {W - 140, H - 95, 110, 28});

    std::optional<QString> saved;
    // Captures by reference. This holds because runDialog below runs the dialog to its end before
    // this function returns.
    QObject::connect(buttons.confirm, &QPushButton::clicked, &dialog, [&] {
        // Starting from a copy of day carries isNew and id over; only the typed fields are
        // replaced.
        DateDay typed = day;
        typed.datum = datum->value();
        typed.opis = opis->text();
        if (community)
            typed.communityId = communities.value(community->currentIndex()).value(kCommunityId);
        switch (saveDateDay(kind, typed)) {
        case DateDaySave::Saved:
            // A new row's key is read from the database right after the insert; an edited row
            // keeps its own id.
            saved = isNew ? shell::insertedKey(shell::app().DB()) : day.id;
            dialog.accept();
            break;
        case DateDaySave::Refused:
            platform::focusAtFault(datum);
            break;
        case DateDaySave::Failed:
            break;   // what was typed stays, to be corrected or cancelled
        }
    });

    // A dialog closed without a Saved confirm returns nullopt, since saved is set only on the path
    // that accepts.
    if (!platform::runDialog(dialog))
        return std::nullopt;
    return saved;
}

gridtoolbar::ListWindowDef dateDaysWindow(const DateDaysKind& kind)
{
    using gridtoolbar::ColumnKind;
    gridtoolbar::ListWindowDef def;
    def.window = QLatin1String(kind.window);
    def.grid = QLatin1String(kind.grid);
    // Member pointers pick this register's title, headers, widths and alignments out of the shared
    // texts object T.
    def.title = T.*kind.title;
    def.size = {1000, 600};
    const QStringList& headers = T.*kind.headers;
    const QList<int>& widths = T.*kind.widths;
    const QList<int>& justify = T.*kind.justify;
    // The number of columns follows the headers. A shorter widths or justify list gives 0 for the
    // missing entries through value().
    for (int i = 0; i < headers.size(); ++i) {
        // The keys sort as numbers and the date by the day it names, not by its text.
        const ColumnKind columnKind = i == 0 || i == kind.communityColumn ? ColumnKind::Number
                                      : i == 1                            ? ColumnKind::Date
                                                                          : ColumnKind::Text;
        // Only a justify value of 1 right-aligns a column; every other value aligns it left.
        def.columns.append({headers.at(i), widths.value(i),
                            justify.value(i) == 1 ? Qt::AlignRight : Qt::AlignLeft, columnKind});
    }
    // A pointer to the static kind, which outlives every lambda built here.
    const DateDaysKind* k = &kind;
    // Each time the window prepares, the register's create statement is run against the current
    // database.
    def.prepare = [k] { shell::MISCSQL1(shell::app().DB(), QLatin1String(k->create)); };
    def.rows = gridtoolbar::readWhole([k](gridtoolbar::ListWindow&) { return loadDateDays(*k); });
    def.change = [k](gridtoolbar::ListWindow& window, std::optional<int> row) {
        return changeDateDay(*k, window, row);
    };
    // The guarded delete removes the selected rows from this table.
    def.deleteFrom = QLatin1String(kind.table);
    return def;
}

std::optional<QString> changeDateDay(const DateDaysKind& kind, gridtoolbar::ListWindow& window,
                                     std::optional<int> row)
{
    // With no row the dialog is for a new entry over an empty row; otherwise it shows the selected
    // row's values.
    return editDateDay(kind, !row, row ? window.row(*row) : QStringList(), &window);
}

void DRZAVNIPRAZNICI()
{
    // Both menu entries build their definition from the shared kind and open it over the main
    // frame.
    gridtoolbar::openListWindow(dateDaysWindow(stateHolidays()), shell::frmMain());
}

void NERABOTNIDENOVI()
{
    gridtoolbar::openListWindow(dateDaysWindow(nonWorkingDays()), shell::frmMain());
}

} // namespace registers
