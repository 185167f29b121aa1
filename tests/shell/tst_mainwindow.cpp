// The main window's frame: maximised at the start, and of its own size whenever it is not.
#include "shell/mainwindow.h"
#include "tests/common/fixture.h"
#include "tests/common/testregistry.h"

#include <QTest>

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
};

ORV_TEST(MainWindowTest)
#include "tst_mainwindow.moc"
