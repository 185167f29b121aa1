// The print engine of the book and the recapitulation: column places, number pictures, the
// pagination with its running totals, the places of header, rows and footer, and a PDF of it
// rendered to pixels.
#include "tests/common/fixture.h"
#include "tests/common/testregistry.h"

#include "book/printbook.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using book::PrintJob;
using book::PrintLayout;
using platform::PrintOp;
using platform::PrintPage;

namespace {

// Book rows of the report (kept alive by the test while its job reads them): cell 1 the date, cell 2 the employee, cells 7 to 18 the pairs.
struct FakeRows {
    // One inner list per printed row, read by cell index; the job sees only the row count and the
    // cell callback below.
    QList<QStringList> rows;
    book::PrintRows access() const
    {
        // The callback captures this, so the rows are read from this very object for as long as
        // the job reads them; value(cell) yields an empty string for a cell past the end of a row
        // rather than failing.
        return {int(rows.size()), [this](int row, int cell) { return rows.at(row).value(cell); }};
    }
};

// Builds a 21-cell book row with every unset cell "0". Cells 17 and 18 carry the effective pair,
// with minutes over 60 carried into hours: 7:30 regular plus 0:45 overtime gives 75 minutes, so
// cell 17 is 7+0+1 = 8 and cell 18 is 15. The date is day % 28 + 1 padded to two digits, so day 3
// gives "04.01.2026". Cell 19 is 20 underscores, longer than its column, so that the tests can see
// it cut.
QStringList bookRow(int day, const QString& name, int regularHours, int regularMinutes,
                    int overtimeHours = 0, int overtimeMinutes = 0)
{
    QStringList row(21, QStringLiteral("0"));
    row[0] = QString::number(day);
    row[1] = QStringLiteral("%1.01.2026").arg(day % 28 + 1, 2, 10, QLatin1Char('0'));
    row[2] = name;
    row[3] = QStringLiteral("1");
    row[4] = QStringLiteral("08:00");
    row[5] = QStringLiteral("30 мин");
    row[6] = QStringLiteral("16:00");
    row[7] = QString::number(regularHours);
    row[8] = QString::number(regularMinutes);
    row[9] = QString::number(overtimeHours);
    row[10] = QString::number(overtimeMinutes);
    const int minutes = regularMinutes + overtimeMinutes;
    row[17] = QString::number(regularHours + overtimeHours + minutes / 60);
    row[18] = QString::number(minutes % 60);
    row[19] = QString(20, QLatin1Char('_'));
    return row;
}

// Every row is 7:30 of regular work with no overtime, so each adds exactly 7:30 to the regular and
// the effective running totals.
FakeRows evenRows(int count)
{
    FakeRows fake;
    for (int i = 0; i < count; ++i)
        fake.rows.append(bookRow(i, QStringLiteral("Ана Петровска"), 7, 30));
    return fake;
}

// The plan is made last because planPrint reads both the layout and the rows; setting either
// afterwards leaves the plan stale. The header texts set here are the ones verticalPlaces and
// employeeLineCutToThePage look for.
PrintJob jobOf(const PrintLayout& layout, const FakeRows& rows)
{
    PrintJob job;
    job.layout = layout;
    job.header = {QStringLiteral("Фирма ДООЕЛ"), QStringLiteral("Скопје"),
                  QStringLiteral("Петровска Ана"), QStringLiteral("01.01.2026"),
                  QStringLiteral("31.01.2026")};
    job.rows = rows.access();
    job.plan = book::planPrint(job.layout, job.rows);
    return job;
}

// The texts of a page at a height (mm, to 0.01), left to right.
QList<const PrintOp*> textsAt(const PrintPage& page, double y)
{
    // Heights are matched within 0.01 mm, and the sort by x lets callers take .first() as the
    // leftmost text of the line.
    QList<const PrintOp*> found;
    for (const PrintOp& op : page.ops)
        if (op.kind == PrintOp::Kind::Text && qAbs(op.at.y() - y) < 0.01)
            found.append(&op);
    std::sort(found.begin(), found.end(),
              [](const PrintOp* a, const PrintOp* b) { return a->at.x() < b->at.x(); });
    return found;
}

// Heights are kept in the order of the page's operations; the tests read the first as the header's
// rule and the last as the footer's rule.
QList<double> lineHeights(const PrintPage& page)
{
    QList<double> ys;
    for (const PrintOp& op : page.ops)
        if (op.kind == PrintOp::Kind::Line)
            ys.append(op.at.y());
    return ys;
}

// The text standing nearest right of x on the line at y, within a character width.
QString textNear(const PrintPage& page, double x, double y)
{
    // The window runs from just left of x to one character width right of it, so a right-aligned
    // number is found only when its start has been computed to within a character.
    for (const PrintOp* op : textsAt(page, y))
        if (op->at.x() >= x - 0.01 && op->at.x() < x + book::NCHARLENGTH)
            return op->text;
    // A sentinel unlike any printed text, so that "nothing printed here" is told apart from an
    // empty text.
    return QStringLiteral("<none>");
}

// The width of one digit in the book's regular face; right-aligned numbers start one such width
// further right for each place they leave empty.
double digit()
{
    return platform::PrintDocument::textWidth(QStringLiteral("0"), book::CFONTNAME,
                                              book::NFONTSIZE, false);
}

} // namespace

class PrintBookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every other slot, so that the print code has its shared context.
    void initTestCase() { orvtest::prepareContext(); }
    void constants();
    void columnStarts_data();
    void columnStarts();
    void numberPicture_data();
    void numberPicture();
    void pagination_data();
    void pagination();
    void minuteCarry();
    void verticalPlaces_data();
    void verticalPlaces();
    void bookRowPrinting();
    void runningNumberAndNameCut();
    void employeeLineCutToThePage_data();
    void employeeLineCutToThePage();
    void rekapRowsNormalised();
    void emptyPrint();
    void pdfRendered();
};

void PrintBookTest::constants()
{
    // Both constants are compared to seven decimals by scaling by 1e7 and rounding to integers.
    QCOMPARE(qRound(book::NLINEHEIGTH * 1e7), qRound(3.0096354 * 1e7));
    QCOMPARE(qRound(book::NCHARLENGTH * 1e7), qRound(1.9238516 * 1e7));
    QVERIFY(book::NLINSPERPAG > 37.19 && book::NLINSPERPAG < 37.2);
}

void PrintBookTest::columnStarts_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<double>("width");
    // Starts are in mm from the left margin of 12. Each hours column is followed by a narrow part
    // one character wide: 158.21 - 156.29 = 1.92, about NCHARLENGTH.
    QTest::newRow("BR") << "BR"
                        << QList<double>{12.00,  19.70,  40.86,  58.17,  79.33,  102.42, 119.74,
                                         140.90, 156.29, 158.21, 175.53, 177.45, 198.61, 200.54,
                                         214.00, 215.93, 235.17, 237.09, 254.41, 256.33}
                        << 265.49;
    QTest::newRow("SR") << "SR"
                        << QList<double>{12.00,  52.40,  73.56,  90.88,  110.12, 133.20, 150.52,
                                         169.76, 185.15, 187.07, 204.39, 206.31, 221.70, 223.62,
                                         237.09, 239.01, 252.48, 254.41, 267.87, 269.80}
                        << 277.03;
    QTest::newRow("RK") << "RK"
                        << QList<double>{12.00,  62.02,  87.03,  88.95,  113.96, 115.89, 140.90,
                                         142.82, 167.83, 169.76, 194.77, 196.69, 225.55}
                        << 215.47;
}

void PrintBookTest::columnStarts()
{
    QFETCH(QString, variant);
    QFETCH(QList<double>, starts);
    QFETCH(double, width);
    const PrintLayout layout = variant == "BR"   ? book::bookLayoutBR()
                               : variant == "SR" ? book::bookLayoutSR()
                                                 : book::rekapLayout();
    // A tolerance of 0.006 mm is just over half the 0.01 step to which the expected values are
    // rounded.
    const QList<double> got = book::columnStarts(layout);
    QCOMPARE(got.size(), starts.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(qAbs(got.at(i) - starts.at(i)) < 0.006,
                 qPrintable(QStringLiteral("column %1 at %2").arg(i + 1).arg(got.at(i))));
    QVERIFY(qAbs(book::tableWidth(layout) - width) < 0.006);
    // Six pairs in every layout, each an hours column followed by its minutes half.
    QCOMPARE(book::hoursColumns(layout).size(), 6);
}

void PrintBookTest::numberPicture_data()
{
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<QString>("picture");
    // Numbers are right-aligned in their places; without growing, a number with more digits than
    // places turns into as many asterisks as there are places, and with growing it keeps every
    // digit and reaches left.
    QTest::newRow("one digit") << 8LL << 2 << false << " 8";
    QTest::newRow("fills") << 37LL << 2 << false << "37";
    QTest::newRow("zero") << 0LL << 4 << false << "   0";
    QTest::newRow("too long") << 123LL << 2 << false << "**";
    QTest::newRow("1000th row") << 1000LL << 3 << false << "***";
    QTest::newRow("999th row") << 999LL << 3 << false << "999";
    QTest::newRow("total grows") << 12345LL << 4 << true << "12345";
    QTest::newRow("total fits") << 123LL << 4 << true << " 123";
}

void PrintBookTest::numberPicture()
{
    QFETCH(qlonglong, value);
    QFETCH(int, places);
    QFETCH(bool, grow);
    QFETCH(QString, picture);
    QCOMPARE(book::numberPicture(value, places, grow), picture);
}

void PrintBookTest::pagination_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("perPage");
    // Pages hold 38 rows; even with no rows the plan keeps one empty page, so the header and
    // footer still print.
    QTest::newRow("none") << 0 << QList<int>{0};
    QTest::newRow("38") << 38 << QList<int>{38};
    QTest::newRow("39") << 39 << QList<int>{38, 1};
    QTest::newRow("76") << 76 << QList<int>{38, 38};
    QTest::newRow("77") << 77 << QList<int>{38, 38, 1};
}

void PrintBookTest::pagination()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, perPage);
    // The two book layouts must paginate alike, so each data row is checked against both.
    for (const PrintLayout& layout : {book::bookLayoutBR(), book::bookLayoutSR()}) {
        const FakeRows fake = evenRows(rows);
        const PrintJob job = jobOf(layout, fake);
        QCOMPARE(job.plan.pages.size(), perPage.size());
        // The rows on earlier pages; each page must start at this index, which proves that no row
        // is skipped or repeated.
        int before = 0;
        for (qsizetype p = 0; p < perPage.size(); ++p) {
            const book::PlannedPage& page = job.plan.pages.at(p);
            QCOMPARE(page.firstRow, before);
            QCOMPARE(page.rowCount, perPage.at(p));
            before += page.rowCount;
            // Every row has 7:30 of regular work and as much in effective hours; the footer
            // holds the carried sum of every row up to the end of its page.
            const registers::HoursMinutes sum{7 * before + 30 * before / 60, 30 * before % 60};
            QCOMPARE(page.totals.size(), 6);
            QCOMPARE(page.totals.at(0), sum);
            QCOMPARE(page.totals.at(1), registers::HoursMinutes{});
            QCOMPARE(page.totals.at(5), sum);
        }
        QCOMPARE(before, rows);

        const platform::PrintDocument document = book::makeDocument(job);
        QCOMPARE(document.pageCount(), perPage.size());
        QVERIFY(document.isMadeOnDemand());
        // The last footer prints the grand total under regular work.
        const PrintPage& last = document.pages().last();
        // The footer's rule is the last line on the page; its totals stand 1.5 line heights below
        // it.
        const double rule = lineHeights(last).last();
        const double x = book::columnStarts(layout).at(7);
        const registers::HoursMinutes grand = job.plan.pages.last().totals.at(0);
        const QString hours = QString::number(grand.hours);
        // The grand total is right-aligned in four digit places that start two character widths
        // plus 2 mm left of the regular hours column; 285 has three digits, so it starts one digit
        // width into those places.
        const double hoursX = x - 2 * book::NCHARLENGTH + 2 + (4 - hours.size()) * digit();
        QCOMPARE(textNear(last, hoursX, rule + 1.5 * book::NLINEHEIGTH), hours);
    }
}

void PrintBookTest::minuteCarry()
{
    // 150 running minutes on page 1 print as 2 more hours and 30 minutes; page 2 goes on from
    // the carried pair.
    FakeRows fake;
    // The first five rows give 5 × 30 = 150 regular minutes, carried as 2:30; only the 39th row,
    // the first on page 2, has 45 overtime minutes, so page 2 keeps the regular 2:30 and its
    // effective total is 2:30 + 0:45 = 3:15.
    for (int i = 0; i < 39; ++i)
        fake.rows.append(bookRow(i, QStringLiteral("Борис"), 0, i < 5 ? 30 : 0, 0, i == 38 ? 45 : 0));
    const PrintJob job = jobOf(book::bookLayoutSR(), fake);
    QCOMPARE(job.plan.pages.size(), 2);
    QCOMPARE(job.plan.pages.at(0).totals.at(0), (registers::HoursMinutes{2, 30}));
    QCOMPARE(job.plan.pages.at(1).totals.at(0), (registers::HoursMinutes{2, 30}));
    QCOMPARE(job.plan.pages.at(1).totals.at(1), (registers::HoursMinutes{0, 45}));
    QCOMPARE(job.plan.pages.at(1).totals.at(5), (registers::HoursMinutes{3, 15}));

    const platform::PrintDocument document = book::makeDocument(job);
    const PrintPage& first = document.pages().first();
    const double y = lineHeights(first).last() + 1.5 * book::NLINEHEIGTH;
    const double x = book::columnStarts(job.layout).at(7);
    const double cw = book::NCHARLENGTH;
    // The single digit "2" stands three digit widths into the four places; the colon and the
    // minutes follow at five and six character widths.
    QCOMPARE(textNear(first, x - 2 * cw + 2 + 3 * digit(), y), QStringLiteral("2"));
    QCOMPARE(textNear(first, x + 5 * cw, y), QStringLiteral(":"));
    QCOMPARE(textNear(first, x + 6 * cw, y), QStringLiteral("30"));
}

void PrintBookTest::verticalPlaces_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<double>("firstRow");
    QTest::addColumn<double>("rule");
    // The rule's height is 20 mm plus a count of line heights that depends on the header's length;
    // the book layout "BR" has the most header lines, since it also prints the employee line.
    QTest::newRow("BR") << "BR" << 80.19 << 20 + 18.5 * book::NLINEHEIGTH;
    QTest::newRow("SR") << "SR" << 71.16 << 20 + 15.5 * book::NLINEHEIGTH;
    QTest::newRow("RK") << "RK" << 66.65 << 20 + 14 * book::NLINEHEIGTH;
}

void PrintBookTest::verticalPlaces()
{
    QFETCH(QString, variant);
    QFETCH(double, firstRow);
    QFETCH(double, rule);
    const PrintLayout layout = variant == "BR"   ? book::bookLayoutBR()
                               : variant == "SR" ? book::bookLayoutSR()
                                                 : book::rekapLayout();
    QVERIFY(qAbs(book::firstRowTop(layout) - firstRow) < 0.006);
    FakeRows fake;
    for (int i = 0; i < 39; ++i)
        fake.rows.append(bookRow(i, QStringLiteral("Весна"), 8, 0));
    // A recapitulation row has 14 cells: the name, twelve cells for the six pairs with 8:00 of
    // regular and of effective work, and one more cell.
    if (variant == "RK")
        for (QStringList& row : fake.rows)
            row = QStringList{QStringLiteral("Весна"), "8", "0", "0", "0", "0", "0", "0", "0",
                              "0", "0", "8", "0", "1"};
    const platform::PrintDocument document = book::makeDocument(jobOf(layout, fake));
    QCOMPARE(document.pageCount(), 2);
    const double h = book::NLINEHEIGTH;
    for (const PrintPage& page : document.pages()) {
        const QList<double> rules = lineHeights(page);
        // Each page has exactly two rules, the header's and the footer's.
        QCOMPARE(rules.size(), 2);
        QVERIFY(qAbs(rules.at(0) - rule) < 0.006);
        // The footer stands 1.5 line heights below the last row, at the break as at the end.
        const int rows = &page == &document.pages().first() ? 38 : 1;
        // For "BR", page 1 gives 80.19 + 37 × 3.0096 + 4.514, about 196.06 mm.
        QVERIFY(qAbs(rules.at(1) - (firstRow + (rows - 1) * h + 1.5 * h)) < 0.006);
    }
    // Heading, company and seat on every page.
    const PrintPage& second = document.pages().at(1);
    // The header repeats on later pages: the company at 20 mm, the seat two line heights lower and
    // the heading six lines lower, centred at x = 80.
    QCOMPARE(textsAt(second, 20).first()->text, QStringLiteral("Фирма ДООЕЛ"));
    QCOMPARE(textsAt(second, 20 + 2 * h).first()->text, QStringLiteral("Скопје"));
    const PrintOp* heading = textsAt(second, 20 + 6 * h).first();
    QCOMPARE(heading->anchor, platform::Anchor::Centre);
    QCOMPARE(heading->at.x(), 80.0);
    QCOMPARE(heading->text, variant == "RK" ? QStringLiteral("РЕКАПИТУЛАР ЗА РАБОТНОТО ВРЕМЕ")
                                            : QStringLiteral("КНИГА НА РАБОТНОТО ВРЕМЕ"));
    // "BR" puts the period three lines lower than the other layouts, since its line at 8 line
    // heights carries the employee.
    const double period = variant == "BR" ? 20 + 11 * h : 20 + 8 * h;
    QCOMPARE(textsAt(second, period).first()->text,
             QStringLiteral("Датум од:01.01.2026    до:31.01.2026"));
    if (variant == "BR")
        QCOMPARE(textsAt(second, 20 + 8 * h).first()->text, QStringLiteral("Вработен:Петровска Ана"));
    // The 38th row of a page.
    QVERIFY(!textsAt(document.pages().first(), firstRow + 37 * h).isEmpty());
}

void PrintBookTest::bookRowPrinting()
{
    FakeRows fake;
    // 8:00 regular and 7:30 overtime give 15:30 effective in cells 17 and 18; being the first row,
    // its running number is 1.
    fake.rows.append(bookRow(3, QStringLiteral("Горан"), 8, 0, 7, 30));
    const PrintJob job = jobOf(book::bookLayoutBR(), fake);
    const PrintPage page = book::makeDocument(job).pages().first();
    const double y = book::firstRowTop(job.layout);
    const QList<double> x = book::columnStarts(job.layout);
    const double cw = book::NCHARLENGTH;
    // 8:00 prints the hours alone; 7:30 the hours, the colon and the minutes.
    QCOMPARE(textNear(page, x.at(7) + 1 + digit(), y), QStringLiteral("8"));
    QCOMPARE(textNear(page, x.at(7) + 4 * cw, y), QStringLiteral("<none>"));
    QCOMPARE(textNear(page, x.at(9) + 1 + digit(), y), QStringLiteral("7"));
    QCOMPARE(textNear(page, x.at(9) + 4 * cw, y), QStringLiteral(":"));
    QCOMPARE(textNear(page, x.at(9) + 5 * cw, y), QStringLiteral("30"));
    // Effective hours 15:30.
    QCOMPARE(textNear(page, x.at(17) + 1, y), QStringLiteral("15"));
    QCOMPARE(textNear(page, x.at(17) + 5 * cw, y), QStringLiteral("30"));
    // Text columns at their starts, cut to their widths; the shift is not printed.
    QCOMPARE(textNear(page, x.at(1), y), QStringLiteral("04.01.2026"));
    QCOMPARE(textNear(page, x.at(2), y), QStringLiteral("08:00"));
    QCOMPARE(textNear(page, x.at(3), y), QString(10, QLatin1Char('_')));
    QCOMPARE(textNear(page, x.at(4), y), QStringLiteral("30 мин"));
    QCOMPARE(textNear(page, x.at(19), y), QString(10, QLatin1Char('_')));
    // The shift cell holds "1", and the only "1" allowed on the row is the running number left of
    // the date column.
    for (const PrintOp* op : textsAt(page, y))
        QVERIFY(op->text != QStringLiteral("1") || op->at.x() < x.at(1));
    // The title rows are cut to their columns: a width-0 column prints nothing.
    const double titles = book::periodTop(job.layout) + 4.5 * book::NLINEHEIGTH;
    QCOMPARE(textNear(page, x.at(7), titles), QStringLiteral("работа "));
    QCOMPARE(textNear(page, x.at(1), titles), QStringLiteral("Датум"));
}

void PrintBookTest::runningNumberAndNameCut()
{
    FakeRows fake;
    const QString longName = QStringLiteral("Александра Константиновска-Поповска");
    // 1000 rows make 26 full pages of 38 and 1000 - 988 = 12 rows on page 27.
    for (int i = 0; i < 1000; ++i)
        fake.rows.append(bookRow(i, longName, 8, 0));
    // "BR": the running number follows the printed order; the 1000th is three asterisks.
    const PrintJob br = jobOf(book::bookLayoutBR(), fake);
    QCOMPARE(br.plan.pages.size(), 27);
    const platform::PrintDocument brDocument = book::makeDocument(br);
    const double top = book::firstRowTop(br.layout);
    const double h = book::NLINEHEIGTH;
    QCOMPARE(textsAt(brDocument.pages().at(0), top).first()->text, QStringLiteral("1"));
    QCOMPARE(textsAt(brDocument.pages().at(1), top).first()->text, QStringLiteral("39"));
    // Row 12 of page 27 stands 11 line heights below the first row, and row 999 one line higher;
    // the running number has three places, so 1000 turns to asterisks.
    const int lastRow = 1000 - 26 * 38;   // row 1000 stands on page 27
    QCOMPARE(textsAt(brDocument.pages().at(26), top + (lastRow - 1) * h).first()->text,
             QStringLiteral("***"));
    QCOMPARE(textsAt(brDocument.pages().at(26), top + (lastRow - 2) * h).first()->text,
             QStringLiteral("999"));
    // "SR": the name cut to 20 characters.
    fake.rows.resize(1);
    const PrintJob sr = jobOf(book::bookLayoutSR(), fake);
    const PrintPage page = book::makeDocument(sr).pages().first();
    QCOMPARE(textsAt(page, book::firstRowTop(sr.layout)).first()->text, longName.left(20));
}

void PrintBookTest::employeeLineCutToThePage_data()
{
    QTest::addColumn<QString>("employee");
    QTest::addColumn<bool>("cut");
    QTest::newRow("short name whole") << QStringLiteral("Петровска Ана") << false;
    // Repeated four times, the name is far wider than the page, so the line must be cut.
    QTest::newRow("long name cut")
        << QStringLiteral("Константиновска-Поповска-Димитриевска Александра ").repeated(4) << true;
}

void PrintBookTest::employeeLineCutToThePage()
{
    QFETCH(QString, employee);
    QFETCH(bool, cut);
    const FakeRows fake = evenRows(1);
    PrintJob job = jobOf(book::bookLayoutBR(), fake);
    job.header.employee = employee;
    const PrintPage page = book::makeDocument(job).pages().first();
    // In "BR" the employee line stands 8 line heights below the 20 mm top and must print as a
    // single text.
    const QList<const PrintOp*> line = textsAt(page, 20 + 8 * book::NLINEHEIGTH);
    QCOMPARE(line.size(), 1);
    const PrintOp& op = *line.first();
    const QString whole = QStringLiteral("Вработен:") + employee;
    // Being a prefix of the whole line shows that the line was cut from its end only.
    QVERIFY(whole.startsWith(op.text));
    QCOMPARE(op.text.size() < whole.size(), cut);
    // It ends before the page's right margin, and not a character sooner than it must.
    const double room = book::kPageRight - op.at.x();
    QCOMPARE(op.at.x(), book::NPOCKOL);
    QVERIFY(platform::PrintDocument::textWidth(op.text, op.face, op.size, op.bold) <= room);
    if (cut)
        QVERIFY(platform::PrintDocument::textWidth(whole.left(op.text.size() + 1), op.face,
                                                   op.size, op.bold) > room);
}

void PrintBookTest::rekapRowsNormalised()
{
    // 0 h 600 min of regular work print as 10 hours; totals that do not fit their places keep
    // their digits, reaching left.
    FakeRows fake;
    // The regular pair is 0 h 600 min, normalised to 10:00; the next pair is 1234567 h 75 min,
    // normalised to 1234568:15. The name has more than 25 characters and is cut to 25.
    fake.rows.append({QStringLiteral("Јованка Илиевска Стојановска"), "0", "600", "1234567", "75",
                      "0", "0", "0", "0", "0", "0", "1234578", "15", "1"});
    const PrintJob job = jobOf(book::rekapLayout(), fake);
    const PrintPage page = book::makeDocument(job).pages().first();
    const double y = book::firstRowTop(job.layout);
    const QList<double> x = book::columnStarts(job.layout);
    const double cw = book::NCHARLENGTH;
    QCOMPARE(textNear(page, x.at(0), y), QStringLiteral("Јованка Илиевска Стојанов"));
    QCOMPARE(textsAt(page, y).first()->text.size(), 25);
    // "10" fills two of the hours places and starts four digit widths into the column; the
    // minutes, 0 after normalising, print nothing.
    QCOMPARE(textNear(page, x.at(1) + 4 * digit(), y), QStringLiteral("10"));
    QCOMPARE(textNear(page, x.at(1) + 7 * cw, y), QStringLiteral("<none>"));
    // Seven digits do not fit the places, and since totals grow they start one digit width left of
    // the column instead of turning to asterisks.
    QCOMPARE(textNear(page, x.at(3) - digit(), y), QStringLiteral("1234568"));
    QCOMPARE(textNear(page, x.at(3) + 7 * cw, y), QStringLiteral(":"));
    QCOMPARE(textNear(page, x.at(3) + 8 * cw, y), QStringLiteral("15"));
    const double footer = lineHeights(page).last() + 1.5 * book::NLINEHEIGTH;
    // In the footer the same number starts two character widths left of the column and two digit
    // widths right of that.
    QCOMPARE(textNear(page, x.at(3) - 2 * cw + 2 * digit(), footer), QStringLiteral("1234568"));
    // The footer totals add the normalised pairs, not the raw minutes as given.
    QCOMPARE(job.plan.pages.first().totals.at(0), (registers::HoursMinutes{10, 0}));
    QCOMPARE(job.plan.pages.first().totals.at(1), (registers::HoursMinutes{1234568, 15}));
}

void PrintBookTest::emptyPrint()
{
    // No rows: one page with the header, the footer's rule half a line height below the first
    // row's place and 0 hours under each hours column, without minutes.
    const FakeRows none;
    const PrintJob job = jobOf(book::bookLayoutSR(), none);
    const platform::PrintDocument document = book::makeDocument(job);
    QCOMPARE(document.pageCount(), 1);
    const PrintPage& page = document.pages().first();
    const QList<double> rules = lineHeights(page);
    QCOMPARE(rules.size(), 2);
    QVERIFY(qAbs(rules.at(1) - (71.16 + 0.5 * book::NLINEHEIGTH)) < 0.006);
    const QList<const PrintOp*> totals = textsAt(page, rules.at(1) + 1.5 * book::NLINEHEIGTH);
    // Six totals, one under each hours column, and each is the bare "0" with no colon or minutes.
    QCOMPARE(totals.size(), 6);
    for (const PrintOp* op : totals)
        QCOMPARE(op->text, QStringLiteral("0"));
}

void PrintBookTest::pdfRendered()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The test needs pdftoppm and pdfinfo on the search path.
    QVERIFY2(!pdftoppm.isEmpty(), "pdftoppm (poppler-utils) renders the PDF");
    // 77 rows paginate as 38, 38 and 1, so the PDF must report three pages.
    const FakeRows fake = evenRows(77);
    const PrintJob job = jobOf(book::bookLayoutSR(), fake);
    const platform::PrintDocument document = book::makeDocument(job);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("kniga.pdf"));
    QVERIFY(document.writePdf(pdf));

    QProcess info;
    info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf});
    QVERIFY(info.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\b")));

    constexpr int dpi = 150;
    QProcess render;
    // Only page 1 is rendered, in grey, at 150 dpi, as PNG files named from the prefix "page".
    render.start(pdftoppm, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                            QStringLiteral("1"), QStringLiteral("-r"), QString::number(dpi),
                            QStringLiteral("-gray"), QStringLiteral("-png"), pdf,
                            dir.filePath(QStringLiteral("page"))});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    QImage image(dir.filePath(QStringLiteral("page-1.png")));
    // The page number in the output file name can be zero-padded, so both forms are tried.
    if (image.isNull())
        image.load(dir.filePath(QStringLiteral("page-01.png")));
    QVERIFY(!image.isNull());
    // Pixels per mm: 150 / 25.4 ≈ 5.906, so 297 mm is about 1754 px and 210 mm about 1240 px.
    const double px = dpi / 25.4;
    // A4 landscape, to the pixel the renderer rounds to.
    QVERIFY(qAbs(image.width() - 297 * px) <= 2);
    QVERIFY(qAbs(image.height() - 210 * px) <= 2);
    // A pixel counts as dark when its grey value is below 160 of 255; millimetres are rounded to
    // the nearest pixel.
    const auto dark = [&](double xmm, double ymm) {
        return qGray(image.pixel(qRound(xmm * px), qRound(ymm * px))) < 160;
    };
    // The header's rule: dark across the table width at its height (a thin line may fall on
    // either neighbouring pixel row), white just above and below.
    const double rule = book::ruleTop(job.layout);
    const double width = book::tableWidth(job.layout);
    int across = 0, steps = 0;
    // The width is sampled every 2 mm, keeping 1 mm inside both ends, and each sample must be dark
    // on the rule's row or on one pixel row either side.
    for (double x = book::NPOCKOL + 1; x < book::NPOCKOL + width - 1; x += 2, ++steps)
        if (dark(x, rule) || dark(x, rule - 1 / px) || dark(x, rule + 1 / px))
            ++across;
    QVERIFY2(across == steps, qPrintable(QStringLiteral("%1 of %2").arg(across).arg(steps)));
    // 3 mm past the table's right end the rule must not reach.
    QVERIFY(!dark(book::NPOCKOL + width + 3, rule));
    // The first row: ink in the band of its date, none in the gap between rule and row.
    const double row = book::firstRowTop(job.layout);
    const QList<double> x = book::columnStarts(job.layout);
    // Counts pixels darker than 128 in the rectangle, with both ends of each range included.
    const auto inkIn = [&](double x1, double x2, double y1, double y2) {
        int ink = 0;
        for (int py = qRound(y1 * px); py <= qRound(y2 * px); ++py)
            for (int qx = qRound(x1 * px); qx <= qRound(x2 * px); ++qx)
                ink += qGray(image.pixel(qx, py)) < 128 ? 1 : 0;
        return ink;
    };
    QVERIFY(inkIn(x.at(1), x.at(2) - 2, row, row + book::NLINEHEIGTH) > 20);   // the date
    QVERIFY(inkIn(x.at(0), x.at(0) + 30, row, row + book::NLINEHEIGTH) > 20);  // the name
    // The band from 0.4 mm below the rule to 0.2 mm above the first row must hold no ink, so rows
    // do not run into the rule.
    QCOMPARE(inkIn(book::NPOCKOL, book::NPOCKOL + width, rule + 0.4, row - 0.2), 0);
}

ORV_TEST(PrintBookTest)
#include "tst_printbook.moc"
