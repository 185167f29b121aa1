// The CSV and spreadsheet exports of a list, driven as the toolbar drives them: the file
// dialog, the questions and the messages are answered by the scripted seam.
#include "tests/common/filesizelimit.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "gridtoolbar/csv.h"
#include "gridtoolbar/gridread.h"
#include "gridtoolbar/listgrid.h"
#include "gridtoolbar/toolbaractions.h"
#include "gridtoolbar/workbook.h"
#include "shell/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using orvtest::FileSizeLimit;
using orvtest::ScriptedSeam;
using platform::MessageKind;

namespace {

// The text both exports are expected to show when the grid has no data rows; it is kept as UTF-8
// bytes and turned into a QString with fromUtf8 at each comparison.
const char* const kNoData = "Нема податоци за експорт!";

// A list window's grid: a model of text cells, the ID column hidden as the list windows hide it.
struct Grid {
    // Parent of the view, so the view is deleted with it; it is also the window handed to GRID2CSV
    // and GRID2XLS, and its title becomes the sheet's title in workbookReadBack.
    QWidget window;
    // Holds every cell as text, so the exports see exactly the strings given, with no numbers or
    // dates.
    QStandardItemModel model;
    QTableView* view;

    // The column count comes from the headers; each row of texts becomes one appended row of
    // items, in the order given.
    Grid(const QStringList& headers, const QList<QStringList>& rows)
        : view(new QTableView(&window))
    {
        model.setColumnCount(int(headers.size()));
        model.setHorizontalHeaderLabels(headers);
        for (const QStringList& row : rows) {
            QList<QStandardItem*> items;
            for (const QString& text : row)
                items.append(new QStandardItem(text));
            model.appendRow(items);
        }
        // Hiding comes after setModel; csvFollowsGridOrder hides the column again after swapping
        // in a proxy model.
        view->setModel(&model);
        // A hidden column is still exported: kBookCsv and the reader table both start with the ID
        // field.
        view->setColumnHidden(0, true);
    }
};

// The small book list of the byte-for-byte check: a quote, a comma, Cyrillic, empty cells,
// a line break inside a field, and the sorted column's indicator in its header.
Grid* bookList()
{
    // Returned as a raw pointer that each caller wraps in a unique_ptr straight away.
    return new Grid({"ID", "Презиме v", "Име", "Забелешка"},
                    {{"7", "Петровски", "Ана", "рече \"да\", па отиде"},
                     {"3", "Ivanov, Jr.", "", "ред1\r\nред2"},
                     {"12", "", "", ""}});
}

// Every field is quoted and inner quotes are doubled; each record ends with a lone CR, while the
// CRLF inside a field passes through unchanged within its quotes.
const QByteArray kBookCsv = "\"ID\",\"Презиме v\",\"Име\",\"Забелешка\"\r"
                            "\"7\",\"Петровски\",\"Ана\",\"рече \"\"да\"\", па отиде\"\r"
                            "\"3\",\"Ivanov, Jr.\",\"\",\"ред1\r\nред2\"\r"
                            "\"12\",\"\",\"\",\"\"\r";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file fails the following
    // comparison instead of stopping the test here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY and QCOMPARE return from this helper only; the failure is recorded, but the calling
    // test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList entries(const QString& folder)
{
    // Hidden files are listed too, so a temporary file left beside the export makes an exact
    // comparison of the entries fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

QStringList workbooksInTemp()
{
    // Listed before and after an export, so an unchanged list shows that nothing matching the
    // pattern was written to the system temporary folder.
    return QDir::temp().entryList({QStringLiteral("Orvitane-*.xlsx")}, QDir::Files);
}

// Debian's python3 with its openpyxl, the reader the workbook is checked with.
QString pythonWithOpenpyxl()
{
    // The fixed path is tried first, then the python3 found on PATH; both may name the same file,
    // which is then probed twice.
    QStringList candidates{QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates.append(onPath);
    for (const QString& python : candidates) {
        if (!QFileInfo(python).isExecutable())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        // A probe that times out, crashes or exits non-zero is passed over, and the first
        // interpreter that imports openpyxl wins.
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0)
            return python;
    }
    // No interpreter found: the tests that read the workbook back skip.
    return {};
}

// The sheet as openpyxl reads it: every cell of the first `columns` columns with its value
// and format, the frozen pane, the selection and the column widths.
const char* const kReadWorkbook = R"(
import json, sys, openpyxl
from openpyxl.utils import get_column_letter
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.active
columns = int(sys.argv[2])
cells = []
for row in sheet.iter_rows(min_row=1, max_row=max(sheet.max_row, 3), max_col=columns):
    line = []
    for c in row:
        fill = c.fill.fgColor.rgb if c.fill is not None and c.fill.fill_type == 'solid' else ''
        line.append({'value': '' if c.value is None else str(c.value),
                     'type': c.data_type, 'bold': bool(c.font.b), 'font': c.font.name,
                     'size': float(c.font.sz), 'format': c.number_format,
                     'fill': fill if isinstance(fill, str) else '',
                     'bottom': c.border.bottom.style or ''})
    cells.append(line)
print(json.dumps({
    'sheets': len(book.sheetnames),
    'cells': cells,
    'freeze': sheet.freeze_panes or '',
    'selection': [s.activeCell or 'A1' for s in sheet.sheet_view.selection],
    'widths': [sheet.column_dimensions[get_column_letter(i + 1)].width for i in range(columns)],
    'columnFormats': [[d.number_format, d.font.name, float(d.font.sz)] for d in
                      (sheet.column_dimensions[get_column_letter(i + 1)] for i in range(columns + 1))],
    'headerRowBold': bool(sheet.row_dimensions[3].font and sheet.row_dimensions[3].font.b),
}, ensure_ascii=False))
)";

} // namespace

// A fresh temporary folder is made for each test and the scripted seam is cleared before it, while
// the Python reader is looked up once for the whole run.
class ExportTest : public QObject {
    Q_OBJECT

private:
    // The seam answers the dialogs from its queues and records the messages shown and the URLs
    // handed to the desktop.
    ScriptedSeam& seam() { return ScriptedSeam::current(); }
    // Only valid between init and cleanup, while dir_ holds a folder.
    QString inDir(const QString& name) const { return dir_->filePath(name); }
    // The CSV export with the file dialog answered by the given name.
    void exportCsv(Grid& grid, const QString& chosen)
    {
        // The name is queued before the export runs, so it is there when the export asks for a
        // file; each export takes one name.
        seam().fileNames.enqueue(chosen);
        gridtoolbar::GRID2CSV(&grid.window, grid.view);
    }
    // Runs kReadWorkbook over the file and returns its JSON, or an empty object if the reader
    // fails.
    QJsonObject readBack(const QString& path, int columns);

    // Recreated in init and dropped in cleanup, so any test that lists entries sees only its own
    // files.
    std::unique_ptr<QTemporaryDir> dir_;
    // Set once in initTestCase; empty makes the openpyxl tests skip.
    QString python_;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void parseQuote_data();
    void parseQuote();
    void cellText_data();
    void cellText();
    void csvBytesOfBookList();
    void csvFollowsGridOrder();
    void suffix_data();
    void suffix();
    void noName_data();
    void noName();
    void overwrite_data();
    void overwrite();
    void emptyGridWritesNothing();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void readerTable();
    void workbookReadBack();
    void workbookNumberColumns();
    void workbookWithoutHandler();
    void workbookNotWritten();
    void columnWidths();
};

void ExportTest::initTestCase()
{
    orvtest::prepareContext();
    python_ = pythonWithOpenpyxl();
}

void ExportTest::init()
{
    // Drops queued answers and recorded messages, so no test sees what an earlier one left behind.
    seam().clear();
    dir_ = std::make_unique<QTemporaryDir>();
    // A folder that cannot be made fails the test before its body runs.
    QVERIFY(dir_->isValid());
}

void ExportTest::cleanup()
{
    dir_.reset();
}

// Quote doubling alone: no surrounding quotes are added, and commas and line breaks stay, e.g. 6"
// цевка becomes 6"" цевка.
void ExportTest::parseQuote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "Ана" << "Ана";
    QTest::newRow("one quote") << "6\" цевка" << "6\"\" цевка";
    QTest::newRow("quotes only") << "\"\"" << "\"\"\"\"";
    QTest::newRow("comma and breaks untouched") << "a,b\r\nc" << "a,b\r\nc";
    QTest::newRow("empty") << "" << "";
}

void ExportTest::parseQuote()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(gridtoolbar::PARSEQUOTE(text), quoted);
}

// Text keeps its leading blanks, dates come out as day.month.year, booleans in upper case, and a
// null value as the empty text.
void ExportTest::cellText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("text with leading blanks") << QVariant(QStringLiteral("  8")) << "  8";
    QTest::newRow("whole number") << QVariant(42) << "42";
    QTest::newRow("negative") << QVariant(-7LL) << "-7";
    QTest::newRow("decimal") << QVariant(1.5) << "1.5";
    QTest::newRow("date") << QVariant(QDate(2024, 2, 1)) << "01.02.2024";
    QTest::newRow("true") << QVariant(true) << "TRUE";
    QTest::newRow("false") << QVariant(false) << "FALSE";
    QTest::newRow("nothing") << QVariant() << "";
}

void ExportTest::cellText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(gridtoolbar::cellText(value), text);
}

void ExportTest::csvBytesOfBookList()
{
    std::unique_ptr<Grid> grid(bookList());
    // The chosen name has no extension, so the file must appear as kniga.csv.
    exportCsv(*grid, inDir(QStringLiteral("kniga")));

    const QByteArray bytes = readFile(inDir(QStringLiteral("kniga.csv")));
    QCOMPARE(bytes, kBookCsv);
    QVERIFY(bytes.startsWith('"'));   // no signature bytes before the first field
    // The bytes built from the reader table (header plus three rows, see readerTable) must match
    // the file too, so the file is that table written out and nothing more.
    QCOMPARE(gridtoolbar::csvBytes(gridtoolbar::VCITAJODGRID(grid->view, true, 3)), kBookCsv);
    const QList<orvtest::Message> shown = seam().takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, MessageKind::Information);
    QCOMPARE(shown[0].title, QString());
    QCOMPARE(shown[0].text, QStringLiteral("Exported Successfully!"));
    // The one entry shows that no temporary or second file was left next to the export.
    QCOMPARE(entries(dir_->path()), QStringList{QStringLiteral("kniga.csv")});
}

// The proxy sorts column 1 descending, so the rows come out as Марко, Бојан, Ана, i.e. IDs 2, 3,
// 1, not the model's order.
void ExportTest::csvFollowsGridOrder()
{
    // The grid shows its rows through a sorting proxy: the export takes the order on screen.
    Grid grid({"ID", "Име"}, {{"1", "Ана"}, {"2", "Марко"}, {"3", "Бојан"}});
    QSortFilterProxyModel sorted;
    sorted.setSourceModel(&grid.model);
    sorted.sort(1, Qt::DescendingOrder);
    // The header is changed on the source model after sorting; the export must carry the new text
    // that the proxy passes on.
    grid.model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Име v"));
    grid.view->setModel(&sorted);
    // Hidden again because the view now shows another model.
    grid.view->setColumnHidden(0, true);

    exportCsv(grid, inDir(QStringLiteral("order.csv")));
    QCOMPARE(readFile(inDir(QStringLiteral("order.csv"))),
             QByteArray("\"ID\",\"Име v\"\r\"2\",\"Марко\"\r\"3\",\"Бојан\"\r\"1\",\"Ана\"\r"));
    QCOMPARE(seam().takeTexts(), QStringList{QStringLiteral("Exported Successfully!")});
}

// .csv is appended unless the name already ends in .csv in any case; izvoz.csv.bak ends in .bak,
// so it becomes izvoz.csv.bak.csv.
void ExportTest::suffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "izvoz" << "izvoz.csv";
    QTest::newRow("lower case") << "izvoz.csv" << "izvoz.csv";
    QTest::newRow("upper case") << "izvoz.CSV" << "izvoz.CSV";
    QTest::newRow("mixed case") << "izvoz.Csv" << "izvoz.Csv";
    QTest::newRow(".csv inside") << "izvoz.csv.bak" << "izvoz.csv.bak.csv";
    QTest::newRow("longer extension") << "izvoz.csvx" << "izvoz.csvx.csv";
    QTest::newRow("other extension") << "izvoz.txt" << "izvoz.txt.csv";
    QTest::newRow("Cyrillic") << "книга" << "книга.csv";
}

void ExportTest::suffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    // The name rule is checked alone and then through the whole export, which must write exactly
    // that name and nothing else.
    QCOMPARE(gridtoolbar::csvFileName(chosen), written);

    std::unique_ptr<Grid> grid(bookList());
    exportCsv(*grid, inDir(chosen));
    QCOMPARE(entries(dir_->path()), QStringList{written});
    QCOMPARE(readFile(inDir(written)), kBookCsv);
    QCOMPARE(seam().takeTexts(), QStringList{QStringLiteral("Exported Successfully!")});
}

// An empty name or one of blanks only must write nothing and show no message.
void ExportTest::noName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::newRow("cancelled") << "";
    QTest::newRow("blanks only") << "   ";
}

void ExportTest::noName()
{
    QFETCH(QString, chosen);
    std::unique_ptr<Grid> grid(bookList());
    const QString previous = QDir::currentPath();
    // With the current folder set to the test folder, a file written under the blank name would
    // show in the entries check below.
    QDir::setCurrent(dir_->path());   // a blank name would land here
    exportCsv(*grid, chosen);
    // Restored before the checks, so a failing check cannot leave the process in the test folder.
    QDir::setCurrent(previous);
    QVERIFY(seam().messages.isEmpty());
    QVERIFY(entries(dir_->path()).isEmpty());
}

// The overwrite question must also come when the existing file matches only after .csv is added to
// the chosen name.
void ExportTest::overwrite_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << "stara.csv" << true;
    QTest::newRow("no") << "stara.csv" << false;
    QTest::newRow("yes, suffix added first") << "stara" << true;
    QTest::newRow("no, suffix added first") << "stara" << false;
}

void ExportTest::overwrite()
{
    QFETCH(QString, chosen);
    QFETCH(bool, yes);
    const QString target = inDir(QStringLiteral("stara.csv"));
    writeFile(target, "old contents");
    std::unique_ptr<Grid> grid(bookList());
    // The answer to the overwrite question is queued before the export asks it.
    seam().answers.enqueue(yes);
    exportCsv(*grid, inDir(chosen));

    const QList<orvtest::Message> shown = seam().takeMessages();
    QVERIFY(!shown.isEmpty());
    const orvtest::Message question = shown[0];
    QCOMPARE(question.kind, MessageKind::Question);
    QCOMPARE(question.text, QStringLiteral("Are you sure to overwrite?"));
    // The question's title is the CSV export's tooltip text, unlike the untitled success message.
    QCOMPARE(question.title, shell::T.CTOOLTIPEXPORTTOCSV);
    if (yes) {
        QCOMPARE(orvtest::textsOf(shown),
                 QStringList({"Are you sure to overwrite?", "Exported Successfully!"}));
        QCOMPARE(readFile(target), kBookCsv);
    } else {
        // Declining ends the export with no further message and leaves the old bytes in place.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(readFile(target), QByteArray("old contents"));
    }
    // Either way the folder holds only stara.csv, so no file named stara without the suffix is
    // created.
    QCOMPARE(entries(dir_->path()), QStringList{QStringLiteral("stara.csv")});
}

void ExportTest::emptyGridWritesNothing()
{
    // Headers and no rows: the grid counts as having no data to export.
    Grid empty({"ID", "Име"}, {});

    exportCsv(empty, inDir(QStringLiteral("nova.csv")));
    const QList<orvtest::Message> shown = seam().takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList{QString::fromUtf8(kNoData)});
    QCOMPARE(shown[0].kind, MessageKind::Information);
    QCOMPARE(shown[0].title, QString());
    QVERIFY(entries(dir_->path()).isEmpty());

    // Over an existing file: the overwrite question comes first, and the file stays as it was.
    const QString old = inDir(QStringLiteral("stara.csv"));
    writeFile(old, "old contents");
    seam().answers.enqueue(true);
    exportCsv(empty, old);
    // The existence check comes before the data check, so the question is asked even though
    // nothing gets written.
    QCOMPARE(seam().takeTexts(), QStringList({"Are you sure to overwrite?", QString::fromUtf8(kNoData)}));
    QCOMPARE(readFile(old), QByteArray("old contents"));

    // The spreadsheet export says the same and hands nothing to the desktop.
    const QStringList before = workbooksInTemp();
    // The spreadsheet export shows the same message, opens nothing and adds no workbook to the
    // temporary folder.
    gridtoolbar::GRID2XLS(&empty.window, empty.view);
    QCOMPARE(seam().takeTexts(), QStringList{QString::fromUtf8(kNoData)});
    QVERIFY(seam().opened.isEmpty());
    QCOMPARE(workbooksInTemp(), before);
}

void ExportTest::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a folder has the name") << "folder";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("disk full while writing") << "size limit";
}

void ExportTest::failedWriteKeepsOldFile()
{
    QFETCH(QString, how);
    // A list long enough that its lines reach the disk before the last one is built.
    QList<QStringList> rows;
    // 5000 rows make the CSV larger than the 4096-byte limit used below, so the size-limit case
    // fails partway through writing.
    for (int i = 0; i < 5000; ++i)
        rows.append({QString::number(i), QStringLiteral("Петровски"), QStringLiteral("Ана")});
    Grid grid({"ID", "Презиме", "Име"}, rows);
    const QByteArray old = "old contents";
    QString target = inDir(QStringLiteral("izvoz.csv"));
    QString folder = dir_->path();
    QString expected;

    if (how == QLatin1String("folder")) {
        // A folder with the target's name: the file cannot be created, and the folder must still
        // be there afterwards.
        QVERIFY(QDir(folder).mkdir(QStringLiteral("izvoz.csv")));
        expected = QStringLiteral("The file ") + target + QStringLiteral(" can't be created!");
    } else if (how == QLatin1String("read-only")) {
        folder = inDir(QStringLiteral("zakluceno"));
        QVERIFY(QDir().mkdir(folder));
        target = folder + QStringLiteral("/izvoz.csv");
        writeFile(target, old);
        // Owner may read and enter the folder but not write to it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(folder + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {   // the administrator writes anywhere
            probe.remove();
            // Write access is given back before skipping, so the temporary folder can still be
            // removed.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write into a read-only folder");
        }
        expected = QStringLiteral("The file ") + target + QStringLiteral(" can't be created!");
    } else {
        // Only the size-limit case expects the save error, with old contents the failed write must
        // not touch.
        writeFile(target, old);
        expected = QStringLiteral("Error in saving!");
    }

    // In all three cases the target already exists, so the overwrite question comes first and is
    // answered yes.
    seam().answers.enqueue(true);
    {
        // The limit is made inside this block only, so it applies to the export call and nothing
        // after it.
        std::unique_ptr<FileSizeLimit> limit;
        if (how == QLatin1String("size limit"))
            limit = std::make_unique<FileSizeLimit>(4096);
        exportCsv(grid, target);
    }
    // Write access is restored in every case, before the checks and before cleanup removes the
    // folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QList<orvtest::Message> shown = seam().takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList({"Are you sure to overwrite?", expected}));
    // The failure is shown as a Stop message with no title, after the question.
    QCOMPARE(shown.last().kind, MessageKind::Stop);
    QCOMPARE(shown.last().title, QString());
    if (how == QLatin1String("folder")) {
        QVERIFY(QFileInfo(target).isDir());
    } else {
        QCOMPARE(readFile(target), old);
        // The old file keeps its bytes and stands alone, so the failed export neither truncated it
        // nor left a partial file beside it.
        QCOMPARE(entries(folder), QStringList{QStringLiteral("izvoz.csv")});   // no temporary left
    }
}

void ExportTest::readerTable()
{
    std::unique_ptr<Grid> grid(bookList());
    // With the flag true the header row comes first, followed by the three data rows asked for.
    const QList<QStringList> table = gridtoolbar::VCITAJODGRID(grid->view, true, 3);
    QCOMPARE(table.size(), 4);
    QCOMPARE(table[0], QStringList({"ID", "Презиме v", "Име", "Забелешка"}));
    QCOMPARE(table[3], QStringList({"12", "", "", ""}));
    // With the flag false and a count of 1, only the first data row is returned.
    QCOMPARE(gridtoolbar::VCITAJODGRID(grid->view, false, 1),
             QList<QStringList>{QStringList({"7", "Петровски", "Ана", "рече \"да\", па отиде"})});
}

QJsonObject ExportTest::readBack(const QString& path, int columns)
{
    QProcess reader;
    // The script goes in through -c, followed by the workbook path and the column count as its
    // arguments.
    reader.start(python_, {QStringLiteral("-c"), QString::fromUtf8(kReadWorkbook), path,
                           QString::number(columns)});
    // A timeout or a non-zero exit logs the reader's error output and returns an empty object,
    // which the callers' QVERIFY then rejects.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning().noquote() << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

void ExportTest::workbookReadBack()
{
    if (python_.isEmpty())
        QSKIP("python3 with openpyxl is not installed");
    const QStringList headers{"ID", "Датум v", "Вработен", "Ч"};
    const QList<QStringList> rows{{"1", "01.02.2024", "Ана \"Ане\" Петровска", " 8"},
                                  {"2", "02.02.2024", "", "0012"}};
    // The window title below is expected in cell A1 of the sheet.
    Grid grid(headers, rows);
    grid.window.setWindowTitle(QStringLiteral("Книга на работното време"));

    gridtoolbar::GRID2XLS(&grid.window, grid.view);
    // A successful spreadsheet export shows no message; it only hands the file to the desktop.
    QVERIFY(seam().messages.isEmpty());
    QCOMPARE(seam().opened.size(), 1);
    const QUrl url = seam().opened[0];
    QVERIFY(url.isLocalFile());
    const QString path = url.toLocalFile();
    // The workbook is written to the system temporary folder, not dir_, so it is removed here
    // whether the test passes or fails.
    const auto removeWorkbook = qScopeGuard([&] { QFile::remove(path); });
    QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QCOMPARE(QFileInfo(path).suffix(), QStringLiteral("xlsx"));

    const QJsonObject sheet = readBack(path, int(headers.size()));
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(sheet["sheets"].toInt(), 1);
    const QJsonArray cells = sheet["cells"].toArray();
    // Three rows above the data (title, blank, header) plus two data rows.
    QCOMPARE(cells.size(), 5);
    // Row and column are counted from 1, as in the sheet.
    auto cell = [&](int row, int column) { return cells[row - 1].toArray()[column - 1].toObject(); };

    QCOMPARE(cell(1, 1)["value"].toString(), QStringLiteral("Книга на работното време"));
    QVERIFY(cell(1, 1)["bold"].toBool());
    for (int column = 2; column <= 4; ++column)
        QCOMPARE(cell(1, column)["value"].toString(), QString());
    for (int column = 1; column <= 4; ++column) {
        QCOMPARE(cell(2, column)["value"].toString(), QString());
        const QJsonObject head = cell(3, column);
        QCOMPARE(head["value"].toString(), headers[column - 1]);
        QVERIFY(head["bold"].toBool());
        QCOMPARE(head["fill"].toString(), QStringLiteral("FFFF99CC"));
        QCOMPARE(head["bottom"].toString(), QStringLiteral("thin"));
    }
    for (int row = 4; row <= 5; ++row)
        for (int column = 1; column <= 4; ++column) {
            const QJsonObject body = cell(row, column);
            QCOMPARE(body["value"].toString(), rows[row - 4][column - 1]);
            QVERIFY(!body["bold"].toBool());
            QCOMPARE(body["fill"].toString(), QString());
            QCOMPARE(body["bottom"].toString(), QString());
            if (!body["value"].toString().isEmpty())
                QCOMPARE(body["type"].toString(), QStringLiteral("s"));   // text, never a number
        }
    // Every cell is text in Arial 12: the written ones by their own format, the empty ones
    // (row 2, the rest of row 1, the columns beyond the list) by their column's.
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 4; ++column) {
            // Row 2 and row 1 past A1 hold nothing; their format is checked through the column
            // formats below.
            if (row < 3 && !(row == 1 && column == 1))
                continue;
            QCOMPARE(cell(row, column)["format"].toString(), QStringLiteral("@"));
            QCOMPARE(cell(row, column)["font"].toString(), QStringLiteral("Arial"));
            QCOMPARE(cell(row, column)["size"].toDouble(), 12.0);
        }
    const QJsonArray columnFormats = sheet["columnFormats"].toArray();
    // The reader reports one more column than the list, so the column past the data must also
    // carry the text format in Arial 12.
    QCOMPARE(columnFormats.size(), 5);
    for (const QJsonValue& format : columnFormats)
        QCOMPARE(format.toArray(), QJsonArray({"@", "Arial", 12.0}));
    QVERIFY(sheet["headerRowBold"].toBool());
    QCOMPARE(sheet["freeze"].toString(), QStringLiteral("A2"));
    QCOMPARE(sheet["selection"].toArray().first().toString(), QStringLiteral("A1"));

    // Fitted widths: column A holds the long title, C the long name, D only short numbers.
    const QJsonArray widths = sheet["widths"].toArray();
    QCOMPARE(widths.size(), 4);
    // Widths are compared rather than fixed: A (the title) exceeds C (the long name), which
    // exceeds B (the dates), which exceeds D (short numbers).
    QVERIFY(widths[0].toDouble() > widths[2].toDouble());
    QVERIFY(widths[2].toDouble() > widths[1].toDouble());
    QVERIFY(widths[1].toDouble() > widths[3].toDouble());
}

void ExportTest::workbookNumberColumns()
{
    if (python_.isEmpty())
        QSKIP("python3 with openpyxl is not installed");
    // A list grid whose decimal-hours column is declared a number: the sheet holds numbers
    // there (and text for a cell that is none), while every other column and the CSV keep the
    // texts the grid shows.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Збир за плата"));
    gridtoolbar::ListColumn hours{QStringLiteral("Вк ч"), 60};
    // Only this column is declared a number; every other column keeps its texts.
    hours.exportAs = gridtoolbar::ExportKind::Number;
    QTableView* view = gridtoolbar::addListGrid(
        &window, QStringLiteral("grdZbir"),
        {{QStringLiteral("Вработен"), 100}, {QStringLiteral("Вк"), 60}, hours, {QStringLiteral("Денови"), 60}});
    gridtoolbar::loadListGrid(view, {{"Ана", "8:30", "8,50", "3"}, {"Борис", "0:20", "0,33", "12"},
                                     {"Весна", "", "", "0"}, {"Горан", "1:00", "-1,00", " 7"}});
    gridtoolbar::GRID2XLS(&window, view);
    QCOMPARE(seam().opened.size(), 1);
    const QString path = seam().opened[0].toLocalFile();
    const auto removeWorkbook = qScopeGuard([&] { QFile::remove(path); });
    const QJsonObject sheet = readBack(path, 4);
    QVERIFY(!sheet.isEmpty());
    const QJsonArray cells = sheet["cells"].toArray();
    auto cell = [&](int row, int column) { return cells[row - 1].toArray()[column - 1].toObject(); };
    // Row 3 is the header row, so the number column still shows its title as text.
    QCOMPARE(cell(3, 3)["value"].toString(), QStringLiteral("Вк ч"));
    const QList<double> numbers{8.5, 0.33, 0, -1};
    for (int row = 4; row <= 7; ++row) {
        const QJsonObject h = cell(row, 3);
        // Row 6 has an empty hours cell, which stays empty rather than becoming zero.
        if (row == 6) {
            QCOMPARE(h["value"].toString(), QString());
        } else {
            QCOMPARE(h["type"].toString(), QStringLiteral("n"));
            // The grid's decimal commas are read as numbers: 8,50 gives 8.5 and -1,00 gives -1.
            QCOMPARE(h["value"].toString().toDouble(), numbers[row - 4]);
            QCOMPARE(h["format"].toString(), QStringLiteral("0.00"));
            QCOMPARE(h["font"].toString(), QStringLiteral("Arial"));
        }
        // Column 2 holds texts such as 8:30; row 6 is empty there, and an empty cell reads back as
        // type n.
        QCOMPARE(cell(row, 2)["type"].toString(), row == 6 ? QStringLiteral("n") : QStringLiteral("s"));
        QCOMPARE(cell(row, 4)["type"].toString(), QStringLiteral("s"));
    }
    // The leading blank of " 7" survives, since column 4 is not declared a number.
    QCOMPARE(cell(7, 4)["value"].toString(), QStringLiteral(" 7"));
    QCOMPARE(sheet["columnFormats"].toArray()[2].toArray().first().toString(), QStringLiteral("0.00"));

    const QString csv = inDir(QStringLiteral("zbir.csv"));
    seam().fileNames.enqueue(csv);
    // The CSV export of the same grid keeps the displayed texts, decimal commas included.
    gridtoolbar::GRID2CSV(&window, view);
    QCOMPARE(seam().takeTexts(), QStringList{QStringLiteral("Exported Successfully!")});
    QVERIFY(readFile(csv).contains("\"Ана\",\"8:30\",\"8,50\",\"3\"\r"));
}

void ExportTest::workbookWithoutHandler()
{
    // The seam now reports that no program opened the URL; the attempt is still recorded in
    // opened.
    seam().urlOpens = false;
    std::unique_ptr<Grid> grid(bookList());
    gridtoolbar::GRID2XLS(&grid->window, grid->view);
    QCOMPARE(seam().opened.size(), 1);
    const QString path = seam().opened[0].toLocalFile();
    const auto removeWorkbook = qScopeGuard([&] { QFile::remove(path); });
    // The workbook stays on disk, and the information message names its path so it can be found by
    // hand.
    QVERIFY(QFileInfo(path).isFile());
    const QList<orvtest::Message> shown = seam().takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, MessageKind::Information);
    QVERIFY2(shown[0].text.contains(path), qPrintable(shown[0].text));
}

void ExportTest::workbookNotWritten()
{
    using gridtoolbar::ExportRows;
    const QList<QStringList> rows{{"1", "Ана"}};
    const QString nowhere = inDir(QStringLiteral("nema/izvoz.xlsx"));
    // A path inside a folder that does not exist: the write reports failure and leaves no file.
    QVERIFY(!gridtoolbar::writeWorkbook(QStringLiteral("Наслов"), {"ID", "Име"},
                                        ExportRows::of(rows), nowhere));
    QVERIFY(!QFileInfo::exists(nowhere));

    // A temporary folder that is a file: the export says so and hands nothing over.
    const QString notAFolder = inDir(QStringLiteral("datoteka"));
    writeFile(notAFolder, "x");
    const QByteArray tmp = qgetenv("TMPDIR");
    // Whether TMPDIR was set is kept apart from its value, so an unset variable is unset again
    // afterwards rather than set to empty.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    // The system temporary path follows TMPDIR here, so pointing it at a file makes the workbook
    // impossible to write.
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    std::unique_ptr<Grid> grid(bookList());
    gridtoolbar::GRID2XLS(&grid->window, grid->view);
    // TMPDIR is restored before any check, so a failure cannot leave later tests with a temporary
    // folder that is a file.
    if (hadTmp)
        qputenv("TMPDIR", tmp);
    else
        qunsetenv("TMPDIR");
    QVERIFY(seam().opened.isEmpty());
    const QList<orvtest::Message> shown = seam().takeMessages();
    QCOMPARE(shown.size(), 1);
    // The failure is a Stop message, and nothing is handed to the desktop.
    QCOMPARE(shown[0].kind, MessageKind::Stop);
    QVERIFY(shown[0].text.startsWith(QStringLiteral("Не можам да ја запишам табелата во ")));
}

void ExportTest::columnWidths()
{
    using gridtoolbar::fittedColumnWidth;
    // Proportional: ten wide letters need more room than ten narrow ones.
    QVERIFY(fittedColumnWidth(QStringLiteral("ШШШШШШШШШШ"), false)
            > fittedColumnWidth(QStringLiteral("iiiiiiiiii"), false) * 2);
    // The same text comes out wider with the second argument true.
    QVERIFY(fittedColumnWidth(QStringLiteral("Вработен"), true)
            > fittedColumnWidth(QStringLiteral("Вработен"), false));
    // A field broken over lines is as wide as its widest line.
    QCOMPARE(fittedColumnWidth(QStringLiteral("ред\nподолг ред"), false),
             fittedColumnWidth(QStringLiteral("подолг ред"), false));
    // An empty text needs no width at all.
    QCOMPARE(fittedColumnWidth(QString(), false), 0.0);
    // Twenty digits in Arial 12 are about 178 pixels; a column unit is 7 pixels.
    const double digits = fittedColumnWidth(QStringLiteral("01234567890123456789"), false);
    // The width in units times 7 plus 5 must land in [178, 200); a width of 25, for example, gives
    // 180 and passes.
    QVERIFY2(digits * 7 + 5 >= 178 && digits * 7 + 5 < 200, qPrintable(QString::number(digits)));
}

ORV_TEST(ExportTest)
#include "tst_export.moc"
