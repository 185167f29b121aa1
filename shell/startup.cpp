#include "shell/startup.h"

#include "platform/faulthandler.h"
#include "platform/macedonian.h"
#include "platform/messages.h"
#include "platform/seam.h"
#include "platform/uisettings.h"
#include "platform/windows.h"
#include "shell/appcontext.h"
#include "shell/backup.h"
#include "shell/db.h"
#include "shell/logon.h"
#include "shell/mainwindow.h"
#include "shell/parametri.h"
#include "shell/settingsfile.h"
#include "shell/texts.h"
#include "shell/udfs.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace shell {

namespace {
std::function<bool(Db*)>& databaseUpgrade()
{
    static std::function<bool(Db*)> upgrade;
    return upgrade;
}

void loginOnReplacedFile()
{
    // A dialog still open holds its window's state on its stack: the login waits for it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(250, loginOnReplacedFile);
        return;
    }
    AppContext& context = app();
    platform::closeOtherWindows(frmMain());
    if (!context.db || !context.db->reopen() || !MISCSQL1(context.DB(), QStringLiteral("PRAGMA foreign_keys = ON;"))
        || !runDatabaseUpgrade(context.DB())) {
        platform::MsgBox(T.CPORNEMOZEOTVORIBAZA);
        platform::seam().endProgram();
        return;
    }
    PARAMETRIGETDATA();
    context.CUSER.clear();
    context.CUSEROPIS.clear();
    context.CUSERNIVO.clear();
    if (MainWindow* main = frmMain())
        main->setStatusText(T.CMAINSTATUSITEM);
    LOGON(LogonOccasion::StartUp);
}
} // namespace

void followReplacement(Db* db)
{
    if (db)
        db->followReplacement(loginOnReplacedFile);
}

void setDatabaseUpgrade(std::function<bool(Db*)> upgrade)
{
    databaseUpgrade() = std::move(upgrade);
}

bool runDatabaseUpgrade(Db* db)
{
    return !databaseUpgrade() || databaseUpgrade()(db);
}

bool startUp()
{
    AppContext& context = app();
    context.FAJLZ = QStringLiteral("Orvitane.mem");
    context.CUSER.clear();
    context.CUSEROPIS.clear();
    context.CUSERNIVO.clear();
    context.CUSERID.clear();

    if (!QFileInfo(context.FAJLZ).isFile()) {
        platform::MsgBox(QStringLiteral("The file Orvitane.mem is missing!!!"));
        return false;
    }
    if (const QString error = OCITAJOKOLINA(context.FAJLZ); !error.isEmpty()) {
        platform::MsgBox(error);
        return false;
    }
    fillTexts(context.CJAZIK, context.CVERZIJA);
    // A count of copies the program cannot take is named before any copy is made or removed.
    if (!context.backupsKeptRefused.isEmpty())
        platform::MsgInfo(T.CPORBACKUPKEEPNEVAZI.arg(context.backupsKeptRefused).arg(context.backupsKept), T.CPORGRESKA);

    context.BAZA = FOLDERSOSLASH(context.CFOLDERNAINSTALACIJABAZA) + QStringLiteral("Orvitane.db");
    if (!QFileInfo::exists(context.BAZA)) {
        platform::MsgBox(T.CPORNEMOZEOTVORIBAZA);
        return false;
    }
    context.db = openDatabase(context.BAZA);
    // Runs before the open is tested, so a failed open first says there is no connection.
    MISCSQL1(context.DB(), QStringLiteral("PRAGMA foreign_keys = ON;"));
    if (!context.db) {
        platform::MsgBox(T.CPORNEMOZEOTVORIBAZA);
        return false;
    }
    followReplacement(context.DB());

    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        platform::applyInterfaceSettings(*application);
    // The day's copy holds the data as they were before this program's upgrade touched them.
    dailyBackup(context.DB());
    if (!runDatabaseUpgrade(context.DB()))
        return false;
    PARAMETRIGETDATA();
    return true;
}

void openMainWindow()
{
    MainWindow* main = defineMainWindow();
    main->show();
    // The main window's init action: the login, before the main loop starts.
    LOGON(LogonOccasion::StartUp);
}

int MAIN(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::installFaultHandler();
    platform::useMacedonian();
    if (!startUp())
        return 0;
    openMainWindow();
    if (platform::programEnding())
        return 0;
    return application.exec();
}

} // namespace shell
