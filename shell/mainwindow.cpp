#include "shell/mainwindow.h"

#include "platform/images.h"
#include "platform/seam.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/logon.h"
#include "shell/parametri.h"
#include "shell/texts.h"
#include "shell/zaprogramata.h"

#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>

namespace shell {

namespace {

QPointer<MainWindow> mainWindow;

QHash<QString, std::function<void()>>& menuActions()
{
    static QHash<QString, std::function<void()>> actions;
    return actions;
}

struct Item {
    const char* key;
    const QString* text;
};

QMenu* addPopup(QMenuBar* bar, const char* key, const QString& text)
{
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(QLatin1String(key));
    return menu;
}

void addItem(QMenu* menu, const char* key, const QString& text, std::function<void()> fixed = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(key));
    std::function<void()> run = fixed ? fixed : menuActions().value(QLatin1String(key));
    action->setEnabled(bool(run));
    if (run)
        QObject::connect(action, &QAction::triggered, action, [run] { run(); });
}

} // namespace

MainWindow::MainWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(T.CTITMAIN);
    setWindowIcon(platform::icon(QStringLiteral("myIcon")));
    // No minimise box; a maximise box, the system menu and the close box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setGeometry(5, 5, kNormalSize.width(), kNormalSize.height());
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(grey);
    setAutoFillBackground(true);
    auto* centre = new QWidget(this);
    centre->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(centre);
    statusItem_ = new QLabel(this);
    statusItem_->setObjectName(QStringLiteral("StatusItem1"));
    statusItem_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(statusItem_, 1);
    statusBar()->setSizeGripEnabled(false);
    setStatusText(T.CMAINSTATUSITEM);
}

void MainWindow::setStatusText(const QString& text)
{
    statusItem_->setText(text);
}

QString MainWindow::statusText() const
{
    return statusItem_->text();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close box asks nothing: releasing the main window ends the program.
    event->accept();
    platform::seam().endProgram();
}

// Not sizable, yet with a maximise box: a fixed size would make window managers refuse the
// maximise, so the window is brought back to its size whenever it is neither maximised nor
// minimised. The check waits for the events in hand, since a maximise can bring its new size
// before its new state.
void MainWindow::keepNormalSize()
{
    QMetaObject::invokeMethod(this, [this] {
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            && size() != kNormalSize)
            resize(kNormalSize);
    }, Qt::QueuedConnection);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    keepNormalSize();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepNormalSize();
}

MainWindow* frmMain()
{
    return mainWindow;
}

MainWindow* defineMainWindow()
{
    delete mainWindow;
    mainWindow = new MainWindow;
    mainWindow->setWindowState(Qt::WindowMaximized);
    return mainWindow;
}

void setMenuAction(const QString& key, std::function<void()> action)
{
    menuActions().insert(key, std::move(action));
}

void DEFINEMENU()
{
    MainWindow* main = frmMain();
    if (!main)
        return;
    auto* bar = new QMenuBar(main);
    bar->setObjectName(QStringLiteral("MainMenu"));

    QMenu* data = addPopup(bar, "CMENUPODATOCI", T.CMENUPODATOCI);
    addItem(data, "CMENUKNIGA", T.CMENUKNIGA);
    addItem(data, "CMENUGENKNIGA", T.CMENUGENKNIGA);
    addItem(data, "CMENUVRABOTENI", T.CMENUVRABOTENI);
    addItem(data, "CMENUNERABOTNIDENOVI", T.CMENUNERABOTNIDENOVI);
    addItem(data, "CMENUDRZAVNIPRAZNICI", T.CMENUDRZAVNIPRAZNICI);
    addItem(data, "CMENURELIGII", T.CMENURELIGII);
    addItem(data, "CMENUOTSUSTVA", T.CMENUOTSUSTVA);
    addItem(data, "CMENUVIDOVIOTSUSTVA", T.CMENUVIDOVIOTSUSTVA);
    data->addSeparator();
    addItem(data, "CMENUIZLEZ", T.CMENUIZLEZ, [] { platform::seam().endProgram(); });

    QMenu* reports = addPopup(bar, "CMENUIZVESTAI", T.CMENUIZVESTAI);
    addItem(reports, "CMENUIZVPODENOVI", T.CMENUIZVPODENOVI);
    addItem(reports, "CMENUIZVREKAP", T.CMENUIZVREKAP);
    addItem(reports, "CMENUZBIRPLATA", T.CMENUZBIRPLATA);
    addItem(reports, "CMENUPROVERKAKNIGA", T.CMENUPROVERKAKNIGA);

    QMenu* service = addPopup(bar, "CMENUSERVIS", T.CMENUSERVIS);
    addItem(service, "CMENUPARAMETRI", T.CMENUPARAMETRI, PARAMETRI);
    if (isAdministratorLevel(app().CUSERNIVO))
        addItem(service, "CMENUKORISNICI", T.CMENUKORISNICI);
    // Copies of the data: made by anybody, taken back only by those who keep the users.
    addItem(service, "CMENUREZERVNAKOPIJA", T.CMENUREZERVNAKOPIJA, REZERVNAKOPIJA);
    if (isAdministratorLevel(app().CUSERNIVO))
        addItem(service, "CMENUVRAKJANJEKOPIJA", T.CMENUVRAKJANJEKOPIJA);
    addItem(service, "CMENUZAPROGRAMATA", T.CMENUZAPROGRAMATA, ZAPROGRAMATA);

    QMenu* login = addPopup(bar, "CMENULOGIN", T.CMENULOGIN);
    addItem(login, "CMENUPOVTORNOLOGIRANJE", T.CMENUPOVTORNOLOGIRANJE, [] {
        // The windows of the previous user go before the new login.
        platform::closeOtherWindows(frmMain());
        LOGON();
    });

    // setMenuBar releases the menu the window had.
    main->setMenuBar(bar);
}

} // namespace shell
