// Every list window as it opens: nothing of its own, of the grid toolbar or of the search bar
// lies over its grid, and nothing lies over anything else.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/windows/closedmonthswindow.h"
#include "book/windows/genkniga.h"
#include "book/windows/historywindow.h"
#include "book/windows/izvpodenovi.h"
#include "book/windows/izvrekap.h"
#include "book/windows/kniga.h"
#include "book/windows/lawcheckwindow.h"
#include "book/windows/payrollwindow.h"
#include "gridtoolbar/listwindow.h"
#include "registers/backups.h"
#include "registers/datedays.h"
#include "registers/korisnici.h"
#include "book/windows/otsustva.h"
#include "registers/simpleforms.h"
#include "registers/vraboteni.h"

#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using gridtoolbar::ListWindow;

namespace {

// A window's opener, paired with the object name the window is then found by.
struct Opening {
    void (*open)();
    const char* window;
};

// Two rows open frmSimpleForms. Each row closes its window before the next opens, so the lookup by
// that shared name finds only the current one.
const Opening kWindows[] = {
    {&book::KNIGA, "frmKniga"},
    {&book::GENKNIGA, "frmGenkniga"},
    {&book::IZVPODENOVI, "frmIzvPoDenovi"},
    {&book::IZVREKAP, "frmIzvRekap"},
    {&book::ZBIRPLATA, "frmZbirPlata"},
    {&book::PROVERKAKNIGA, "frmProverkaKniga"},
    {&book::ISTORIJAKNIGA, "frmIstorijaKniga"},
    {&book::ZATVORENIMESECI, "frmZatvoreniMeseci"},
    {&registers::VRABOTENI, "frmVraboteni"},
    {&registers::KORISNICI, "frmKorisnici"},
    {&registers::DRZAVNIPRAZNICI, "frmDrzavniPraznici"},
    {&registers::NERABOTNIDENOVI, "frmNerabotniDenovi"},
    {&registers::RELIGIIZAEDNICI, "frmSimpleForms"},
    {&registers::VIDOVIOTSUSTVA, "frmSimpleForms"},
    {&book::OTSUSTVA, "frmOtsustva"},
};

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { orvtest::ScriptedSeam::current().clear(); }

    void nothingCoversAnything_data()
    {
        QTest::addColumn<int>("which");
        // There is one row per window, labelled with its index as well, since a name alone
        // repeats.
        for (int i = 0; i < int(std::size(kWindows)); ++i)
            QTest::addRow("%d %s", i, kWindows[i].window) << i;
    }

    void nothingCoversAnything()
    {
        QFETCH(int, which);
        orvtest::TempDatabase db;
        orvtest::addBookPeople(db);
        // Only the book's people are added, so each window opens over a database without entries.
        kWindows[which].open();
        ListWindow* w = gridtoolbar::findListWindow(QLatin1String(kWindows[which].window));
        QVERIFY(w);
        // The guard closes and deletes the window on every way out, including after a failed
        // QVERIFY2 returns early.
        const auto close = qScopeGuard([w] {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        // Where each part draws: a label only where its text stands in its box.
        QList<std::pair<QWidget*, QRect>> parts;
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Hidden children, the status bar and any child without a valid geometry take no part
            // in the check.
            if (child->isHidden() || qobject_cast<QStatusBar*>(child) || !child->geometry().isValid())
                continue;
            QRect drawn = child->geometry();
            // A label's box can be wider than its text. alignedRect places a text-sized rect
            // inside the box by the label's alignment, so a right-aligned 80-pixel text in a
            // 200-pixel label counts only the last 80 pixels.
            if (auto* label = qobject_cast<QLabel*>(child))
                drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                            label->sizeHint().boundedTo(label->size()), drawn);
            parts.append({child, drawn});
        }
        // Each pair of parts is compared once, and any overlap fails the row with both objects'
        // names. The grid is included whenever it is one of the direct children.
        for (qsizetype i = 0; i < parts.size(); ++i)
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!parts[i].second.intersects(parts[j].second),
                         qPrintable(parts[i].first->objectName() + u" and "_s + parts[j].first->objectName()));
    }
};

ORV_TEST(WindowLayoutTest)
#include "tst_windowlayout.moc"
