// The book's windows keep the controls they add as their own: with every one of them renamed,
// a resize still places them, the count still follows the grid, and the loader still reads
// the period from the pickers.
#include "tests/book/bookfixture.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/windows/closedmonthswindow.h"
#include "book/windows/genkniga.h"
#include "book/windows/historywindow.h"
#include "book/windows/izvpodenovi.h"
#include "book/windows/izvrekap.h"
#include "book/windows/lawcheckwindow.h"
#include "book/windows/payrollwindow.h"
#include "gridtoolbar/listwindow.h"
#include "shell/datebox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using gridtoolbar::ListWindow;

using Opener = std::function<void()>;
// Registered so a QTest data column can carry the function that opens each window; QFETCH needs
// the type known to the meta-type system.
Q_DECLARE_METATYPE(Opener)

namespace {

// Where one control must stand after the resize: its x is fixed, and its y is measured up from the
// window's bottom edge, so it follows any height.
struct Placed {
    QString name;
    int column;
    int fromBottom;   // the control's row is the window's height less this
};

// Sets a period picker whether it is the program's DateBox or a plain QDateEdit; any picker that
// is not a DateBox is taken as a QDateEdit.
void setDate(QWidget* picker, QDate date)
{
    if (auto* box = qobject_cast<shell::DateBox*>(picker))
        box->setValue(date);
    else
        qobject_cast<QDateEdit*>(picker)->setDate(date);
}

} // namespace

// Registered so the list of expected places can be a data column like the others.
Q_DECLARE_METATYPE(QList<Placed>)

class WindowControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row starts with the scripted seam emptied, so nothing queued by an earlier row is
    // picked up here.
    void init() { orvtest::ScriptedSeam::current().clear(); }
    void renamedControlsStillServe_data();
    void renamedControlsStillServe();
};

void WindowControlsTest::renamedControlsStillServe_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("stem");       // the pickers are stem + "Datum1" and "Datum2"
    QTest::addColumn<QString>("count");      // the count box, empty for none
    QTest::addColumn<int>("rows");           // the rows of 05.03.2024 to 06.03.2024
    QTest::addColumn<QList<Placed>>("placed");

    // The count's label and box, which sit at the same places in every window that shows a count.
    // For example, txtVkupnoVir lands at y 700 − 87 = 613 after the resize below.
    const QList<Placed> counted{{u"lblVkupnoVir"_s, 170, 85}, {u"txtVkupnoVir"_s, 285, 87}};
    // Ана goes to work on both days; the book holds one entry of hers on each.
    QTest::newRow("generation") << Opener(book::GENKNIGA) << u"frmGenkniga"_s << u"txtGenkniga"_s
                                << u"txtVkupenBroj"_s << 2
                                << QList<Placed>{{u"cmdSave"_s, 30, 95}, {u"cmdCancel"_s, 150, 95},
                                                 {u"lblVkupenBroj"_s, 270, 90}, {u"txtVkupenBroj"_s, 390, 95}};
    QTest::newRow("report by days") << Opener(book::IZVPODENOVI) << u"frmIzvPoDenovi"_s << u"txtIzvPoDenovi"_s
                                    << u"txtVkupnoVir"_s << 2
                                    << counted + QList<Placed>{{u"btnPecatiKnigaBR"_s, 660, 80},
                                                               {u"btnPecatiKnigaSR"_s, 870, 80},
                                                               {u"btnCancel"_s, 1010, 80}};
    QTest::newRow("recapitulation") << Opener(book::IZVREKAP) << u"frmIzvRekap"_s << u"txtIzvRekap"_s
                                    << u"txtVkupnoVir"_s << 1
                                    << counted + QList<Placed>{{u"btnPecatiRekap"_s, 590, 80},
                                                               {u"btnCancel"_s, 800, 80}};
    QTest::newRow("payroll totals") << Opener(book::ZBIRPLATA) << u"frmZbirPlata"_s << u"txtZbirPlata"_s
                                    << u"txtVkupnoVir"_s << 1
                                    << counted + QList<Placed>{{u"btnCancel"_s, 590, 80}};
    QTest::newRow("law check") << Opener(book::PROVERKAKNIGA) << u"frmProverkaKniga"_s << u"txtProverkaKniga"_s
                               << u"txtVkupnoVir"_s << 0
                               << counted + QList<Placed>{{u"btnCancel"_s, 590, 80}};
    QTest::newRow("history") << Opener(book::ISTORIJAKNIGA) << u"frmIstorijaKniga"_s << u"txtIstorijaKniga"_s
                             << u"txtVkupnoVir"_s << 0
                             << counted + QList<Placed>{{u"btnProveri"_s, 660, 80}, {u"btnCancel"_s, 870, 80}};
    // Closed months has no pickers and no count box. The empty stem and count leave `from`, `to`
    // and `countBox` null, so only the placement is checked.
    QTest::newRow("closed months") << Opener(book::ZATVORENIMESECI) << u"frmZatvoreniMeseci"_s << QString()
                                   << QString() << 0
                                   << QList<Placed>{{u"btnZatvoriMesec"_s, 30, 80}, {u"btnOtvoriMesec"_s, 210, 80},
                                                    {u"btnCancel"_s, 390, 80}};
}

void WindowControlsTest::renamedControlsStillServe()
{
    QFETCH(Opener, open);
    QFETCH(QString, window);
    QFETCH(QString, stem);
    QFETCH(QString, count);
    QFETCH(int, rows);
    QFETCH(QList<Placed>, placed);
    orvtest::TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    // The window opens over a fresh database that holds the book's people and entries.
    open();
    ListWindow* w = gridtoolbar::findListWindow(window);
    QVERIFY(w);

    // Found by their names now, then renamed: from here on only the window's own hold on them
    // reaches them.
    QList<QWidget*> controls;
    // Each control is looked up once, while it still has its name. A missing one fails the row and
    // names the control it could not find.
    for (const Placed& p : placed) {
        controls.append(w->control(p.name));
        QVERIFY2(controls.last(), qPrintable(p.name));
    }
    // Both pickers are looked up before the renaming, so the dates can still be set on them
    // afterwards.
    QWidget* from = stem.isEmpty() ? nullptr : w->control(stem + u"Datum1"_s);
    QWidget* to = stem.isEmpty() ? nullptr : w->control(stem + u"Datum2"_s);
    auto* countBox = count.isEmpty() ? nullptr : w->control<QLineEdit>(count);
    QList<QWidget*> renamed = controls;
    renamed << from << to;
    // The window's direct-child combo boxes are renamed too, so a loader that found any of them by
    // name would no longer reach it.
    for (QComboBox* combo : w->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        renamed << combo;
    // `from` and `to` are null for a window without pickers and are skipped here.
    for (QWidget* c : renamed)
        if (c)
            c->setObjectName(c->objectName() + u"Renamed"_s);

    // The period is set only where there are pickers. The row count then shows that the loader
    // read both renamed pickers.
    if (from) {
        setDate(to, QDate(2024, 3, 6));
        setDate(from, QDate(2024, 3, 5));
        QCOMPARE(w->state().rowCount(), rows);
    }
    // The window is made 40 pixels wider and 700 high to force a new placement. Each expected y is
    // then 700 less fromBottom, for example cmdSave at 700 − 95 = 605.
    w->resize(w->width() + 40, 700);
    for (int i = 0; i < placed.size(); ++i) {
        const Placed& p = placed.at(i);
        QCOMPARE(controls.at(i)->pos(), QPoint(p.column, 700 - p.fromBottom));
    }
    // The count box must show the grid's row count as text, for example "2" for generation. This
    // shows the count still follows the grid after the renaming.
    if (countBox)
        QCOMPARE(countBox->text(), QString::number(rows));
    // The window is closed and its deferred deletion delivered, so it is gone before the next row
    // looks up a window by the same name.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ORV_TEST(WindowControlsTest)
#include "tst_windowcontrols.moc"
