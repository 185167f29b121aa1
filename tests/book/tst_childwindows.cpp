// The windows of the main menu as its items open them: each a child window of the main
// window that stays above it and leaves its menu usable, and an item whose window is open
// brings that window to the front instead of a second one.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/bookupgrade.h"
#include "book/windows/menuactions.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <memory>

namespace {

// Chooses the main menu's item of that key, as a click on it does.
void choose(const QString& key)
{
    QAction* item = shell::frmMain()->menuBar()->findChild<QAction*>(key);
    QVERIFY2(item, qPrintable(key));
    QVERIFY2(item->isEnabled(), qPrintable(key));
    item->trigger();
}

QList<QWidget*> windowsNamed(const QString& name)
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found << w;
    return found;
}

} // namespace

class ChildWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { book::setMenuActions(); }

    void init()
    {
        db_ = std::make_unique<orvtest::TempDatabase>();
        orvtest::addBookPeople(*db_);
        QVERIFY(book::upgradeDatabase(db_->db()));
        shell::app().CUSERNIVO = "0";
        main_.reset(shell::defineMainWindow());
        shell::DEFINEMENU();
        main_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    }

    void cleanup()
    {
        platform::closeOtherWindows(main_.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main_.reset();
        db_.reset();
        shell::app().CUSERNIVO.clear();
    }

    void staysAboveTheMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        const struct {
            const char* item;
            const char* window;
        } windows[] = {
            {"CMENUKNIGA", "frmKniga"},
            {"CMENUGENKNIGA", "frmGenkniga"},
            {"CMENUVRABOTENI", "frmVraboteni"},
            {"CMENUNERABOTNIDENOVI", "frmNerabotniDenovi"},
            {"CMENUDRZAVNIPRAZNICI", "frmDrzavniPraznici"},
            {"CMENURELIGII", "frmSimpleForms"},
            {"CMENUOTSUSTVA", "frmOtsustva"},
            {"CMENUVIDOVIOTSUSTVA", "frmSimpleForms"},
            {"CMENUIZVPODENOVI", "frmIzvPoDenovi"},
            {"CMENUIZVREKAP", "frmIzvRekap"},
            {"CMENUZBIRPLATA", "frmZbirPlata"},
            {"CMENUPROVERKAKNIGA", "frmProverkaKniga"},
            {"CMENUISTORIJAKNIGA", "frmIstorijaKniga"},
            {"CMENUKORISNICI", "frmKorisnici"},
            {"CMENUZATVORENIMESECI", "frmZatvoreniMeseci"},
            {"CMENUVRAKJANJEKOPIJA", "frmRezervniKopii"},
        };
        for (const auto& w : windows)
            QTest::newRow(w.item) << w.item << w.window;
    }

    // The desktop keeps a window above another only when it is transient for it: X11 window
    // managers take that from WM_TRANSIENT_FOR, which Qt writes for a window of the dialog
    // type alone. A plain window went behind the maximised main window at the next use of its
    // menu.
    void staysAboveTheMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        choose(item);
        const QList<QWidget*> opened = windowsNamed(window);
        QCOMPARE(opened.size(), 1);
        QWidget* w = opened.first();
        QVERIFY(w->isWindow());
        QCOMPARE(w->parentWidget(), main_.get());
        QVERIFY(w->windowHandle());
        QCOMPARE(w->windowHandle()->transientParent(), main_->windowHandle());
        QCOMPARE(w->windowHandle()->type(), Qt::Dialog);
        // A window of its own, not a dialog that blocks the menu.
        QCOMPARE(w->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        for (const Qt::WindowType box :
             {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            QVERIFY(w->windowFlags().testFlag(box));
    }

    void choosingAnOpenWindowBringsItToTheFront_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("behind another") << Qt::WindowNoState;
        QTest::newRow("minimised") << Qt::WindowMinimized;
        QTest::newRow("maximised") << Qt::WindowMaximized;
    }

    void choosingAnOpenWindowBringsItToTheFront()
    {
        QFETCH(Qt::WindowState, state);
        choose("CMENUVRABOTENI");
        QWidget* first = windowsNamed("frmVraboteni").value(0);
        QVERIFY(first);
        QTRY_COMPARE(QApplication::activeWindow(), first);
        if (state == Qt::WindowMaximized)
            first->showMaximized();
        choose("CMENUDRZAVNIPRAZNICI");
        QWidget* second = windowsNamed("frmDrzavniPraznici").value(0);
        QVERIFY(second);
        QTRY_COMPARE(QApplication::activeWindow(), second);
        if (state == Qt::WindowMinimized)
            first->showMinimized();
        else if (state == Qt::WindowMaximized)
            first->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);

        choose("CMENUVRABOTENI");
        QCOMPARE(windowsNamed("frmVraboteni"), QList<QWidget*>{first});
        QTRY_COMPARE(QApplication::activeWindow(), first);
        QVERIFY(!first->isMinimized());
        QCOMPARE(first->isMaximized(), state == Qt::WindowMaximized);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(first->isAncestorOf(QApplication::focusWidget()));
    }

private:
    std::unique_ptr<orvtest::TempDatabase> db_;
    std::unique_ptr<shell::MainWindow> main_;
};

ORV_TEST(ChildWindowsTest)
#include "tst_childwindows.moc"
