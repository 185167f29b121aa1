// The exports and the grid print read a list grid from its list state, not cell by cell
// through its model: what they give must be what the model shows, byte for byte. Each list is
// read once from the grid itself and once through a plain model put in front of the grid's
// (which the readers can only read cell by cell), and the two must agree.
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "gridtoolbar/csv.h"
#include "gridtoolbar/gridread.h"
#include "gridtoolbar/listgrid.h"
#include "gridtoolbar/toolbaractions.h"
#include "platform/printdocument.h"

#include <QDir>
#include <QPushButton>
#include <QIdentityProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

using platform::PrintDocument;
using platform::PrintOp;

namespace {

// A plain model in front of a list grid's, which shows its headers as the window defined them,
// as the print names a list grid's columns (a list grid's header shows the sort indicator).
class DefinedHeaders final : public QIdentityProxyModel {
public:
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const auto* list = qobject_cast<const gridtoolbar::ListModel*>(sourceModel());
        if (printing && list && orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return list->state().originalHeaders().value(section);
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
    bool printing = false;
};

// A list window's grid: the key hidden, a name, a date and a remark with a quote, a comma and
// a line break; longer lists keep their key column's bytes (past the probe, each key new).
struct ListGrid {
    QWidget window;
    QTableView* grid = nullptr;
    // The same grid behind a model that hands its cells on one by one.
    DefinedHeaders proxy;
    QTableView* through = new QTableView(&window);

    ListGrid(int rows, int sortColumn, int clicks)
    {
        using gridtoolbar::ColumnKind;
        window.setObjectName(QStringLiteral("frmTest"));
        window.setWindowTitle(QStringLiteral("Проба"));
        grid = gridtoolbar::addListGrid(&window, QStringLiteral("grdTest"),
                                        {{QStringLiteral("ID"), 0, Qt::AlignLeft, ColumnKind::Number},
                                         {QStringLiteral("Презиме"), 150},
                                         {QStringLiteral("Датум"), 90, Qt::AlignLeft, ColumnKind::Date},
                                         {QStringLiteral("Забелешка"), 200}});
        gridtoolbar::ListModel* model = gridtoolbar::listModel(grid);
        model->beginLoad();
        for (int r = 0; r < rows; ++r) {
            const QString remark = r % 97 == 0   ? QStringLiteral("рече \"да\", па\r\nотиде")
                                   : r % 5 == 0 ? QString()
                                                : QStringLiteral("ред %1").arg(r % 11);
            model->appendRow({QString::number(100 + r), QStringLiteral("Ѓорѓиевски %1").arg(r % 13),
                              QStringLiteral("%1.03.2024").arg(r % 28 + 1, 2, 10, QLatin1Char('0')),
                              remark});
        }
        model->endLoad();
        for (int i = 0; i < clicks; ++i)
            gridtoolbar::MA_SORTCOLUMN(grid, sortColumn);
        through->setObjectName(QStringLiteral("grdThrough"));
        proxy.setSourceModel(grid->model());
        through->setModel(&proxy);
        through->setColumnHidden(0, true);
    }
};

// The texts a print placed, page by page, where it placed them.
QStringList printed(const PrintDocument& doc)
{
    QStringList texts;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const PrintOp& op : doc.page(p).ops)
            if (op.kind == PrintOp::Kind::Text)
                texts << QStringLiteral("%1 %2,%3 %4 %5")
                             .arg(p)
                             .arg(op.at.x())
                             .arg(op.at.y())
                             .arg(op.bold ? 1 : 0)
                             .arg(op.text);
    return texts;
}

// The print wizard's preview of a grid, every column printed.
std::optional<PrintDocument> preview(QWidget& window, QTableView* grid)
{
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("btnPrintPregled"))->click();
    });
    std::optional<PrintDocument> previewed;
    seam.onPreview = [&](const PrintDocument& doc) { previewed = doc; };
    gridtoolbar::PRINTGRID(&window, grid);
    seam.onPreview = {};
    return previewed;
}

} // namespace

class GridReadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }
    void init();
    void cleanup();
    void listGridReadsAsItsModel_data();
    void listGridReadsAsItsModel();
    void listGridPrintsAsItsModel_data() { listGridReadsAsItsModel_data(); }
    void listGridPrintsAsItsModel();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previousFolder_;
};

void GridReadTest::init()
{
    orvtest::ScriptedSeam::current().clear();
    dir_ = std::make_unique<QTemporaryDir>();
    previousFolder_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->path()));   // the print wizard keeps its layout here
}

void GridReadTest::cleanup()
{
    QDir::setCurrent(previousFolder_);
    dir_.reset();
}

void GridReadTest::listGridReadsAsItsModel_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("clicks");
    QTest::newRow("a few rows in load order") << 7 << 0 << 0;
    QTest::newRow("a few rows by name, descending") << 7 << 1 << 2;
    QTest::newRow("5,000 rows by key, descending") << 5000 << 0 << 2;
    QTest::newRow("5,000 rows by date") << 5000 << 2 << 1;
}

void GridReadTest::listGridReadsAsItsModel()
{
    QFETCH(int, rows);
    QFETCH(int, sortColumn);
    QFETCH(int, clicks);
    ListGrid list(rows, sortColumn, clicks);
    QVERIFY(gridtoolbar::listState(list.grid));
    QVERIFY(!gridtoolbar::listState(list.through));
    const QByteArray direct = gridtoolbar::csvBytes(gridtoolbar::VCITAJODGRID(list.grid, true, rows));
    QCOMPARE(direct, gridtoolbar::csvBytes(gridtoolbar::VCITAJODGRID(list.through, true, rows)));
    QCOMPARE(direct.count('\r'), rows + 1 + rows / 97 + 1);   // the lines, and the breaks in the remarks
    // The sorted column's header carries its indicator in both.
    if (clicks > 0)
        QVERIFY(direct.left(direct.indexOf('\r')).contains(clicks == 1 ? " ^\"" : " v\""));

    // The rows handed out one at a time, as the exports write them.
    const gridtoolbar::ExportRows direct1 = gridtoolbar::GridReader(list.grid).rows();
    const gridtoolbar::ExportRows through1 = gridtoolbar::GridReader(list.through).rows();
    QCOMPARE(direct1.count, through1.count);
    for (const int r : {0, rows / 2, rows - 1})
        QCOMPARE(direct1.at(r), through1.at(r));
}

void GridReadTest::listGridPrintsAsItsModel()
{
    QFETCH(int, rows);
    QFETCH(int, sortColumn);
    QFETCH(int, clicks);
    ListGrid list(rows, sortColumn, clicks);
    list.proxy.printing = true;
    const std::optional<PrintDocument> direct = preview(list.window, list.grid);
    const std::optional<PrintDocument> through = preview(list.window, list.through);
    QVERIFY(direct && through);
    QCOMPARE(direct->pageCount(), through->pageCount());
    QVERIFY(direct->pageCount() >= (rows > 100 ? 10 : 1));
    const QStringList directTexts = printed(*direct), throughTexts = printed(*through);
    QCOMPARE(directTexts.size(), throughTexts.size());
    QCOMPARE(directTexts, throughTexts);
}

ORV_TEST(GridReadTest)
#include "tst_gridread.moc"
