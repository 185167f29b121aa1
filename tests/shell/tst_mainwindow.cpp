// The main window's frame: maximised at the start, and of its own size whenever it is not;
// its menu, whose access keys each lead to one item.
#include "shell/appcontext.h"
#include "shell/mainwindow.h"
#include "tests/common/fixture.h"
#include "tests/common/testregistry.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>

#include <memory>

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }

    void keepsItsSizeOnceRestored()
    {
        shell::MainWindow* main = shell::defineMainWindow();
        main->show();
        QVERIFY(main->windowState() & Qt::WindowMaximized);
        QTRY_VERIFY(main->width() > shell::MainWindow::kNormalSize.width());

        main->showNormal();
        QTRY_COMPARE(main->size(), shell::MainWindow::kNormalSize);
        // A border dragged, or a size set by the window manager, does not hold.
        main->resize(900, 700);
        QTRY_COMPARE(main->size(), shell::MainWindow::kNormalSize);
        main->resize(300, 200);
        QTRY_COMPARE(main->size(), shell::MainWindow::kNormalSize);

        // The maximise box still maximises.
        main->showMaximized();
        QTRY_VERIFY(main->width() > shell::MainWindow::kNormalSize.width());
        // The hold is a queued call: once every posted event, and what each posted in turn,
        // has run, a hold that wrongly took the maximised window back would have done so.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        QVERIFY(main->width() > shell::MainWindow::kNormalSize.width());
        delete main;
    }

    void noTwoItemsOfAMenuShareAnAccessKey_data()
    {
        QTest::addColumn<QString>("level");
        // The administrator's menu holds every item; a clerk's lacks some.
        QTest::newRow("administrator") << "0";
        QTest::newRow("clerk") << "1";
    }

    // Alt and a letter, or the letter in an open menu, goes to the first item that holds it and
    // never reaches a second one: each letter may stand once in the bar and once in each menu.
    void noTwoItemsOfAMenuShareAnAccessKey()
    {
        QFETCH(QString, level);
        shell::app().CUSERNIVO = level;
        const auto restore = qScopeGuard([] { shell::app().CUSERNIVO.clear(); });
        const std::unique_ptr<shell::MainWindow> main(shell::defineMainWindow());
        shell::DEFINEMENU();
        QMenuBar* bar = main->menuBar();
        QList<QMenu*> menus;
        const auto checkKeys = [](const QString& where, const QList<QAction*>& actions) {
            QHash<QKeySequence, QString> taken;
            for (const QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                QVERIFY2(!key.isEmpty(), qPrintable(where + ": \"" + action->text() + "\" has no access key"));
                QVERIFY2(!taken.contains(key),
                         qPrintable(where + ": \"" + action->text() + "\" and \"" + taken.value(key)
                                    + "\" share an access key"));
                taken.insert(key, action->text());
            }
        };
        checkKeys("the menu bar", bar->actions());
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(bar->actions().size(), 4);
        for (const QAction* popup : bar->actions()) {
            QVERIFY(popup->menu());
            checkKeys(popup->text(), popup->menu()->actions());
            if (QTest::currentTestFailed())
                return;
        }
    }
};

ORV_TEST(MainWindowTest)
#include "tst_mainwindow.moc"
