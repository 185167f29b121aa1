#include "book/windows/izvpodenovi.h"

#include "book/windows/izvcommon.h"
#include "book/bookgrid.h"
#include "book/printbook.h"
#include "book/bookrows.h"
#include "platform/controls.h"
#include "platform/messages.h"
#include "registers/timefunc.h"
#include "shell/appcontext.h"
#include "shell/db.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>

namespace book {

using shell::T;

namespace {

const QString kWindow = QStringLiteral("frmIzvPoDenovi");
const QString kCombo = QStringLiteral("cbIzvPoDenoviVraboteniOpis");
const QString kFrom = QStringLiteral("txtIzvPoDenoviDatum1");
const QString kTo = QStringLiteral("txtIzvPoDenoviDatum2");
constexpr int kIdRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

ReportFilter chosenFilter(const gridtoolbar::ListWindow& window)
{
    ReportFilter filter{pickedDate(window, kFrom), pickedDate(window, kTo), {}};
    if (auto* combo = window.control<QComboBox>(kCombo); combo && combo->currentIndex() > 0)
        filter.employeeId = combo->currentData(kIdRole).toString();
    return filter;
}

void addControls(gridtoolbar::ListWindow& window)
{
    addPeriodPickers(window, {QStringLiteral("lblIzvPoDenoviKnigaDatum1"), kFrom,
                              QStringLiteral("lblIzvPoDenoviDatum2"), kTo});
    platform::addLabel(&window, QStringLiteral("lblIzvPoDenoviVraboteniOpis"),
                       T.CVALUELBLVRABOTENI, {600, 10, 200, 20});
    QComboBox* combo = platform::addComboBox(&window, kCombo, {800, 10, 300, 20},
                                             T.CTOOLTIPVRABOTENI, T.CVALUELBLVRABOTENI);
    combo->addItem(QString());
    for (const EmployeeChoice& choice : employeeChoices()) {
        combo->addItem(choice.item, choice.id);
        combo->setItemData(combo->count() - 1, choice.name, kNameRole);
    }
    combo->setCurrentIndex(-1);

    addRowCount(window, T.CVALUEVKUPNOSTAVKIKNIGA);
    QPointer<gridtoolbar::ListWindow> self(&window);
    QPushButton* br = addReportButton(window, QStringLiteral("btnPecatiKnigaBR"),
                                      T.CCAPTIONPECATIKNIGABR, QStringLiteral("img24Print"), 180,
                                      T.CTOOLTIPPECATIKNIGABR);
    QObject::connect(br, &QPushButton::clicked, &window,
                     [self] { if (self) PRINTKNIGA(*self, QStringLiteral("BR")); });
    QPushButton* sr = addReportButton(window, QStringLiteral("btnPecatiKnigaSR"),
                                      T.CCAPTIONPECATIKNIGASR, QStringLiteral("img24Print"), 105,
                                      T.CTOOLTIPPECATIKNIGASR);
    QObject::connect(sr, &QPushButton::clicked, &window,
                     [self] { if (self) PRINTKNIGA(*self, QStringLiteral("SR")); });
    addCancelButton(window);
    QObject::connect(combo, &QComboBox::currentIndexChanged, &window,
                     [self] { if (self) self->reload(); });
}

} // namespace

BoundStatement reportStatement(const ReportFilter& filter)
{
    BoundStatement statement = filterClause(filter);
    statement.text = T.STRKNIGA + statement.text + QStringLiteral(" ORDER BY k.Datum, k.ID");
    return statement;
}

QStringList reportRow(const QStringList& stored)
{
    QStringList row = stored;
    while (row.size() < kBookColumns)
        row.append(QString());
    row[kColDatum] = dottedFromCompact(row.at(kColDatum));
    long long hours = 0, minutes = 0;
    for (int i = kColFirstCategory; i < kColVkCasovi; ++i) {
        const long long value = storedNumber(row.at(i));
        row[i] = QString::number(value);
        ((i - kColFirstCategory) % 2 == 0 ? hours : minutes) += value;
    }
    const registers::HoursMinutes total = registers::KONVERTHHMM(int(hours), int(minutes));
    row[kColVkCasovi] = QString::number(total.hours);
    row[kColVkMinuti] = QString::number(total.minutes);
    // The stored remark is neither shown nor printed: a line to write on stands in its place.
    row[kColKomentar] = QString(20, QLatin1Char('_'));
    return row;
}

QList<EmployeeChoice> employeeChoices()
{
    QList<EmployeeChoice> choices;
    const shell::SqlResult result = shell::SQL(
        shell::app().DB(),
        QStringLiteral("select ID, Prezime || ' ' || Ime, MaticenBroj from Vraboteni order by Prezime, Ime"));
    for (const QStringList& row : result.rows) {
        const QString name = row.value(1);
        choices.append({row.value(0), name,
                        name.trimmed() + QLatin1Char('-') + row.value(2).trimmed()});
    }
    return choices;
}

gridtoolbar::ListWindowDef izvPoDenoviWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = kWindow;
    def.grid = QStringLiteral("grdIzvPoDenovi");
    def.title = T.CTITIZVPODENOVI;
    def.size = {1450, 600};
    // No alignment table: every column left-aligned.
    def.columns = bookGridColumns(GridAlignment::AllLeft);
    def.loadRows = [](gridtoolbar::ListWindow& window, const gridtoolbar::RowSink& sink) {
        const BoundStatement statement = reportStatement(chosenFilter(window));
        // As the book reads its rows: bytes into the list, no string made for a value it holds.
        return readBookRows(shell::app().DB(), statement.text, statement.values, RemarkCell::Line, sink);
    };
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    def.addControls = addControls;
    def.resize = IZVPODENOVIFORMRESIZE;
    return def;
}

void IZVPODENOVI()
{
    gridtoolbar::openListWindow(izvPoDenoviWindow(), shell::frmMain());
}

void IZVPODENOVIGETDATA(gridtoolbar::ListWindow& window)
{
    window.reload();
}

void IZVPODENOVIFORMRESIZE(gridtoolbar::ListWindow& window, int, int H)
{
    placeRowCount(window, H);
    placeButton(window, QStringLiteral("btnPecatiKnigaBR"), 660, H);
    placeButton(window, QStringLiteral("btnPecatiKnigaSR"), 870, H);
    placeButton(window, QStringLiteral("btnCancel"), 1010, H);
}

void PRINTKNIGA(gridtoolbar::ListWindow& window, const QString& variant)
{
    const bool byEmployee = variant == QLatin1String("BR");
    auto* combo = window.control<QComboBox>(kCombo);
    const bool chosen = combo && combo->currentIndex() > 0
                        && !combo->currentData(kIdRole).toString().isEmpty();
    // The one-employee book needs an employee: told by the key, since a name may be empty.
    if (byEmployee && !chosen) {
        platform::MsgBox(T.CPORNEEIZBRANVRABOTEN);
        return;
    }
    PrintJob job;
    job.layout = byEmployee ? bookLayoutBR() : bookLayoutSR();
    job.header = periodHeader(pickedDate(window, kFrom), pickedDate(window, kTo));
    if (chosen)
        job.header.employee = combo->currentData(kNameRole).toString();
    job.rows = gridRows(window);
    runPrint(&window, std::move(job));
}

} // namespace book
