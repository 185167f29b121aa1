#include "book/windows/lawcheckwindow.h"

#include "book/lawlimits.h"
#include "book/payrolltotals.h"
#include "book/windows/izvcommon.h"
#include "platform/controls.h"
#include "platform/uisettings.h"
#include "shell/appcontext.h"
#include "shell/mainwindow.h"
#include "shell/texts.h"

#include <QHash>
#include <QLabel>

#include <memory>

namespace book {

using shell::T;

namespace {

QList<gridtoolbar::ListColumn> columns()
{
    using gridtoolbar::ColumnKind;
    const QList<std::pair<int, ColumnKind>> shape{
        {90, ColumnKind::Date}, {220, ColumnKind::Text}, {330, ColumnKind::Text},
        {80, ColumnKind::Number}, {80, ColumnKind::Number}, {0, ColumnKind::Number}};
    QList<gridtoolbar::ListColumn> list;
    for (qsizetype i = 0; i < shape.size(); ++i) {
        gridtoolbar::ListColumn c;
        c.header = T.AHEADERSPROVERKA.value(i);
        c.width = shape.at(i).first;
        c.kind = shape.at(i).second;
        if (c.kind == ColumnKind::Number)
            c.alignment = Qt::AlignRight;
        list.append(c);
    }
    return list;
}

// What the last load found, kept with the window: the limits it checked against, so that the
// header and the print name the limits of the rows shown, and whether it read its period
// whole: only then does an empty grid mean no finding.
struct LastCheck {
    QString limits;
    QStringList faults;             // the records that could not be used, beside their defaults
    bool whole = false;
};

// The report's controls, the limits over the grid and the word that the period has no finding.
struct CheckControls {
    ReportControls report;
    QLabel* limits = nullptr;
    QLabel* faults = nullptr;       // under the grid, shown while a record cannot be used
    QLabel* none = nullptr;
    std::shared_ptr<LastCheck> last = std::make_shared<LastCheck>();
};

CheckControls makeControls(gridtoolbar::ListWindow& window)
{
    CheckControls c;
    c.report = addReportFilter(
        window,
        {QStringLiteral("lblProverkaKnigaDatum1"), QStringLiteral("txtProverkaKnigaDatum1"),
         QStringLiteral("lblProverkaKnigaDatum2"), QStringLiteral("txtProverkaKnigaDatum2")},
        {QStringLiteral("lblProverkaKnigaVraboteniOpis"), QStringLiteral("cbProverkaKnigaVraboteniOpis")},
        T.CVALUEVKUPNONAODI);
    c.limits = platform::addLabel(&window, QStringLiteral("lblProverkaKnigaGranici"), limitsText(limitsInUse()),
                                  {30, 40, 1000, 36});
    c.limits->setWordWrap(true);
    c.faults = platform::addLabel(&window, QStringLiteral("lblProverkaKnigaNevazeckiGranici"), QString(),
                                  {30, 0, 1000, 48});
    c.faults->setWordWrap(true);
    c.faults->setTextFormat(Qt::PlainText);   // a record's text is the user's
    c.faults->setStyleSheet(QStringLiteral("color: #b00000;"));
    c.faults->hide();
    c.none = platform::addLabel(&window, QStringLiteral("lblProverkaKnigaNemaOtstapuvanja"), T.CVALUENEMAOTSTAPUVANJA,
                                {30, 0, 400, 24});
    QFont bold = c.none->font();
    bold.setBold(true);
    c.none->setFont(bold);
    c.none->hide();
    c.report.buttons = {{addCancelButton(window), 590}};
    return c;
}

void PROVERKAKNIGAFORMRESIZE(gridtoolbar::ListWindow& window, const CheckControls& c, int W, int H)
{
    placeReportControls(window, c.report, H);
    c.limits->resize(W - 60, c.limits->height());
    c.faults->setGeometry(30, H - window.def().gridBottom + 5, W - 60, 48);
    c.faults->setText(c.last->faults.join(QLatin1Char('\n')));
    c.faults->setVisible(!c.last->faults.isEmpty());
    // Over the empty grid, below its header, for as long as the period has no finding.
    c.none->move(30, window.def().gridTop + 40);
    c.none->setVisible(window.state().rowCount() == 0 && c.last->whole);
    c.none->raise();
}

} // namespace

QStringList findingRow(const Finding& finding, const QString& employee)
{
    return {platform::dateToText(finding.date), employee, ruleText(finding.rule),
            hoursMinutesText(finding.found), hoursMinutesText(finding.limit),
            QString::number(finding.employeeId)};
}

gridtoolbar::ListWindowDef proverkaKnigaWindow()
{
    gridtoolbar::ListWindowDef def;
    def.window = QStringLiteral("frmProverkaKniga");
    def.grid = QStringLiteral("grdProverkaKniga");
    def.title = T.CTITPROVERKAKNIGA;
    // As wide as the report by days: its employee combo at 800 to 1100 clears the search bar.
    def.size = {1450, 600};
    def.columns = columns();
    gridtoolbar::WindowControls<CheckControls> controls;
    controls.make = makeControls;
    controls.rows = gridtoolbar::readWhole([](gridtoolbar::ListWindow&, const CheckControls& c, const gridtoolbar::RowSink& sink) {
        const LimitsReading reading = limitsReadingInUse();
        const WorkLimits& limits = reading.limits;
        c.last->limits = limitsText(limits);
        c.last->faults = limitFaultLines(reading.faults);
        c.limits->setText(c.last->limits);
        const ReportControls& r = c.report;
        const std::optional<CheckInput> input =
            readCheckInput(shell::app().DB(), {r.period.first(), r.period.last(), r.employeeId()}, limits);
        c.last->whole = bool(input);
        if (!input)
            return false;
        QHash<qint64, QString> names;
        for (const GenEmployee& e : input->employees)
            names.insert(e.id, e.name);
        for (const Finding& f : checkBook(*input))
            sink(findingRow(f, names.value(f.employeeId)));
        return true;
    });
    controls.resize = PROVERKAKNIGAFORMRESIZE;
    gridtoolbar::declareControls(def, std::move(controls));
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    def.printHeading = [](const gridtoolbar::ListWindow& window) {
        const CheckControls* c = window.controls<CheckControls>();
        if (!c)
            return QStringList();
        QStringList lines = printHeading(c->report);
        lines << c->last->limits << c->last->faults;
        if (c->last->whole && window.state().rowCount() == 0)
            lines << T.CVALUENEMAOTSTAPUVANJA;
        return lines;
    };
    return def;
}

void PROVERKAKNIGA()
{
    gridtoolbar::openListWindow(proverkaKnigaWindow(), shell::frmMain());
}

} // namespace book
