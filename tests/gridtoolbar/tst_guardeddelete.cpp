// The one-row delete question quotes at most a line of the row's text, so that its box keeps
// its buttons on the screen whatever the row holds.
#include "gridtoolbar/guardeddelete.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using orvtest::ScriptedSeam;
using shell::T;

namespace {

// The height of the question's box as the desktop shows it: plain text, question icon, Yes and No.
int boxHeight(const QString& text)
{
    QMessageBox box;
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // The box wraps its text and fixes its size when it is shown.
    box.show();
    const int height = box.height();
    box.hide();
    return height;
}

// The question TABLEDELETE asks for a one-row selection whose description is given; answered No.
QString askedFor(const QString& description)
{
    QStandardItemModel model(0, 2);
    model.appendRow({new QStandardItem(QStringLiteral("7")), new QStandardItem(description)});
    QTableView grid;
    grid.setModel(&model);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.selectRow(0);
    auto& seam = ScriptedSeam::current();
    seam.answers.enqueue(false);
    const std::optional<int> row = gridtoolbar::TABLEDELETE(QStringLiteral("Probna"), &grid);
    if (row != std::optional<int>(0))
        qWarning("the one selected row was not given back");
    const QStringList texts = seam.takeTexts();
    return texts.value(0);
}

} // namespace

class GuardedDeleteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }

    void quotedLine_data()
    {
        const QString forty = QString(gridtoolbar::kQuotedLength, QChar(u'ж'));
        const QString emoji = QStringLiteral("😀");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("short, whole") << "Јана" << "Јана";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("exactly the most, whole") << forty << forty;
        QTest::newRow("one more, cut") << forty + "x" << forty + "…";
        QTest::newRow("second line dropped") << "Прв ред\nвтор ред" << "Прв ред…";
        QTest::newRow("carriage return") << "Прв\r\nвтор" << "Прв…";
        QTest::newRow("line separator") << QStringLiteral("а\u2028б") << "а…";
        QTest::newRow("markup stays text") << "<b>Јана</b>" << "<b>Јана</b>";
        // A pair of UTF-16 units standing across the cut is kept out whole, never halved.
        QTest::newRow("emoji at the cut") << QString(gridtoolbar::kQuotedLength - 1, QChar(u'ж')) + emoji + "ж"
                                          << QString(gridtoolbar::kQuotedLength - 1, QChar(u'ж')) + "…";
    }

    void quotedLine()
    {
        QFETCH(QString, description);
        QFETCH(QString, quoted);
        const QString expected = T.CPORDALIBRISEZAPIS + quoted + " ?";
        QCOMPARE(gridtoolbar::oneRowQuestion(description), expected);
        QCOMPARE(askedFor(description), expected);
    }

    // 10,000 characters made the box higher than the screen; now it is as high as for a name.
    void longTextKeepsTheBoxLow()
    {
        const QString huge = QString(10000, QChar(u'Ш'));
        const QString asked = askedFor(huge);
        QVERIFY(asked.size() <= T.CPORDALIBRISEZAPIS.size() + gridtoolbar::kQuotedLength + 3);
        const int shortBox = boxHeight(gridtoolbar::oneRowQuestion(QStringLiteral("Јана")));
        const int longBox = boxHeight(asked);
        QVERIFY2(longBox <= shortBox + QFontMetrics(QApplication::font()).lineSpacing(),
                 qPrintable(QStringLiteral("%1 against %2").arg(longBox).arg(shortBox)));
        QVERIFY(longBox < 300);
        // Words with blanks wrap no higher either.
        const QString words = QStringLiteral("збор ").repeated(2000);
        QVERIFY(boxHeight(askedFor(words)) <= shortBox + QFontMetrics(QApplication::font()).lineSpacing());
        // Unguarded, the same text makes a box many times as high.
        const int unguarded = boxHeight(T.CPORDALIBRISEZAPIS + words + " ?");
        QVERIFY2(unguarded > 4 * shortBox, qPrintable(QString::number(unguarded)));
    }
};

ORV_TEST(GuardedDeleteTest)
#include "tst_guardeddelete.moc"
