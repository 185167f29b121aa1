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

namespace book {

using shell::T;

namespace {

const QString kFrom = QStringLiteral("txtProverkaKnigaDatum1");
const QString kTo = QStringLiteral("txtProverkaKnigaDatum2");
const QString kCombo = QStringLiteral("cbProverkaKnigaVraboteniOpis");
const QString kLimits = QStringLiteral("lblProverkaKnigaGranici");
const QString kNone = QStringLiteral("lblProverkaKnigaNemaOtstapuvanja");

// The limits a load checked against, kept with the window so its header and its print name
// the limits of the rows it shows.
const char* const kLimitsProperty = "checkedLimits";
// Whether the last load read its period whole: only then does an empty grid mean no finding.
const char* const kReadProperty = "checkRead";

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

void addControls(gridtoolbar::ListWindow& window)
{
    addPeriodPickers(window, {QStringLiteral("lblProverkaKnigaDatum1"), kFrom,
                              QStringLiteral("lblProverkaKnigaDatum2"), kTo});
    addEmployeeCombo(window, {QStringLiteral("lblProverkaKnigaVraboteniOpis"), kCombo});
    QLabel* limits = platform::addLabel(&window, kLimits, limitsText(limitsInUse()),
                                        {30, 40, 1000, 36});
    limits->setWordWrap(true);
    QLabel* none = platform::addLabel(&window, kNone, T.CVALUENEMAOTSTAPUVANJA, {30, 0, 400, 24});
    QFont bold = none->font();
    bold.setBold(true);
    none->setFont(bold);
    none->hide();
    addRowCount(window, T.CVALUEVKUPNONAODI);
    addCancelButton(window);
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
    def.loadRows = [](gridtoolbar::ListWindow& window, const gridtoolbar::RowSink& sink) {
        const WorkLimits limits = limitsInUse();
        window.setProperty(kLimitsProperty, limitsText(limits));
        if (auto* label = window.control<QLabel>(kLimits))
            label->setText(limitsText(limits));
        const std::optional<CheckInput> input = readCheckInput(
            shell::app().DB(),
            {pickedDate(window, kFrom), pickedDate(window, kTo), chosenEmployeeId(window, kCombo)},
            limits);
        window.setProperty(kReadProperty, bool(input));
        if (!input)
            return false;
        QHash<qint64, QString> names;
        for (const GenEmployee& e : input->employees)
            names.insert(e.id, e.name);
        for (const Finding& f : checkBook(*input))
            sink(findingRow(f, names.value(f.employeeId)));
        return true;
    };
    def.statusBar = false;
    def.gridTop = 80;
    def.gridBottom = 180;
    def.addControls = addControls;
    def.resize = PROVERKAKNIGAFORMRESIZE;
    def.printNote = [](const gridtoolbar::ListWindow& window) {
        return window.property(kLimitsProperty).toString();
    };
    return def;
}

void PROVERKAKNIGA()
{
    gridtoolbar::openListWindow(proverkaKnigaWindow(), shell::frmMain());
}

void PROVERKAKNIGAFORMRESIZE(gridtoolbar::ListWindow& window, int W, int H)
{
    placeRowCount(window, H);
    placeButton(window, QStringLiteral("btnCancel"), 590, H);
    if (auto* limits = window.control<QLabel>(kLimits))
        limits->resize(W - 60, limits->height());
    // Over the empty grid, below its header, for as long as the period has no finding.
    if (auto* none = window.control<QLabel>(kNone)) {
        none->move(30, window.def().gridTop + 40);
        none->setVisible(window.state().rowCount() == 0 && window.property(kReadProperty).toBool());
        none->raise();
    }
}

} // namespace book
