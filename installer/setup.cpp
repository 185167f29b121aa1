#include "installer/setup.h"

#include "installer/setupsteps.h"
#include "platform/controls.h"
#include "platform/faulthandler.h"
#include "platform/macedonian.h"
#include "platform/messages.h"
#include "platform/seam.h"
#include "platform/uisettings.h"
#include "platform/waitwindow.h"
#include "platform/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace installer {

namespace {

const QString CTITSETUP = QStringLiteral("Инсталација за Orvitane верзија: ") + kVersion;
const QString CVALUELBLFOLDER = QStringLiteral("Фолдер за инсталацијата:");
const QString CVALUELBLFOLDERBAZA = QStringLiteral("Фолдер за базата на податоци:");
const QString CVALUELBLJAZIK = QStringLiteral("Јазик на апликацијата:");
const QString CTOOLTIPFOLDER = QStringLiteral("Се внесува фолдерот во кој ќе биде копирана апликацијата");
const QString CTOOLTIPFOLDERBAZA = QStringLiteral("Се внесува фолдерот во кој ќе биде копирана базата на податоци");
const QString CTOOLTIPJAZIK = QStringLiteral("Јазик на апликацијата");
const QString CCAPTIONKREIRASHORTCUT = QStringLiteral("Се креира кратенка (shortcut)");
const QString CTOOLTIPKREIRASHORTCUT = QStringLiteral(
    "Дали се креира кратенка (shortcut) на десктопот при инсталација на програмата?");
const QString CCAPTIONPOTVRDI = QStringLiteral("&Потврди");
const QString CCAPTIONOTKAZI = QStringLiteral("&Откажи");
const QString kErrorTitle = QStringLiteral("Грешка!!!");

// AJAZICI2: the display name and the code of every language the program has.
const QList<QPair<QString, QString>> AJAZICI2 = {{QStringLiteral("македонски"), QStringLiteral("MK")}};

const char* const kSourceFolder = "orvSourceFolder";
const char* const kWorkFolder = "orvWorkFolder";

QLabel* addCaption(QWidget* window, const char* name, const QString& text, platform::Box at)
{
    QLabel* label = platform::addLabel(window, QLatin1String(name), text, at);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

std::unique_ptr<QWidget> defineFrmMain(const SetupFolders& folders)
{
    auto window = std::make_unique<QWidget>();
    QWidget* w = window.get();
    w->setObjectName(QStringLiteral("frmMain"));
    w->setWindowTitle(CTITSETUP);
    w->setProperty(kSourceFolder, folders.sourceFolder);
    w->setProperty(kWorkFolder, folders.workFolder);
    w->setFixedSize(600, 400);
    w->move(200, 200);
    const int W = w->width(), H = w->height();

    // STRFOLDER and STRFOLDERBAZA: the home folder stands where the drives were tried.
    const QString folder = defaultFolder({QDir::homePath()});

    QLabel* lblPateka = addCaption(w, "lblPateka", CVALUELBLFOLDER, {30, 20, 150, 20});
    QPushButton* browse = platform::addButton(w, QStringLiteral("cmdBrowseToFolder"), QStringLiteral("..."),
                                              {}, {200, 20, 20, 20}, CTOOLTIPFOLDER);
    QLineEdit* txtFolder = platform::addTextBox(w, QStringLiteral("txtFolder"), {230, 20, 320, 20},
                                                CTOOLTIPFOLDER, CVALUELBLFOLDER);
    txtFolder->setText(folder);
    lblPateka->setBuddy(txtFolder);

    QLabel* lblPatekaBaza = addCaption(w, "lblPatekaBaza", CVALUELBLFOLDERBAZA, {30, 60, 150, 30});
    QPushButton* browseBaza = platform::addButton(w, QStringLiteral("cmdBrowseToFolderBaza"),
                                                  QStringLiteral("..."), {}, {200, 60, 20, 20},
                                                  CTOOLTIPFOLDERBAZA);
    QLineEdit* txtFolderBaza = platform::addTextBox(w, QStringLiteral("txtFolderBaza"),
                                                    {230, 60, 320, 20}, CTOOLTIPFOLDERBAZA,
                                                    CVALUELBLFOLDERBAZA);
    txtFolderBaza->setText(folder);
    lblPatekaBaza->setBuddy(txtFolderBaza);

    QLabel* lblJazik = addCaption(w, "lblJazik", CVALUELBLJAZIK, {30, 100, 150, 20});
    QComboBox* cbJazik = platform::addComboBox(w, QStringLiteral("cbJazik"), {230, 100, 200, 24},
                                               CTOOLTIPJAZIK, CVALUELBLJAZIK);
    for (const auto& [name, code] : AJAZICI2)
        cbJazik->addItem(name.trimmed(), code);   // AJAZICI1
    cbJazik->setCurrentIndex(0);                  // ICBVALUE
    lblJazik->setBuddy(cbJazik);

    QCheckBox* shortcut = platform::addCheckBox(w, QStringLiteral("cbKreiraShortCut"), CCAPTIONKREIRASHORTCUT,
                                                {150, 220, 300, 24}, CTOOLTIPKREIRASHORTCUT);
    shortcut->setChecked(true);   // LKREIRASHORTCUT

    QPushButton* confirm = platform::addButton(w, QStringLiteral("cmdConfirm"), CCAPTIONPOTVRDI,
                                               QStringLiteral("img24OK"), {60, H - 95, 115, 35}, {});
    QPushButton* cancel = platform::addButton(w, QStringLiteral("cmdCancel"), CCAPTIONOTKAZI,
                                              QStringLiteral("img24Cancel"), {W - 190, H - 95, 115, 35}, {});
    confirm->setIconSize({24, 24});
    cancel->setIconSize({24, 24});

    QObject::connect(browse, &QPushButton::clicked, w, [w] { FOLDERZACOPY(*w, QStringLiteral("txtFolder")); });
    QObject::connect(browseBaza, &QPushButton::clicked, w,
                     [w] { FOLDERZACOPY(*w, QStringLiteral("txtFolderBaza")); });
    QObject::connect(confirm, &QPushButton::clicked, w, [w] { POTVRDI(*w); });
    QObject::connect(cancel, &QPushButton::clicked, w, &QWidget::close);
    // Escape is Cancel, as in every dialog of the program.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), w);
    QObject::connect(escape, &QShortcut::activated, w, &QWidget::close);

    QWidget::setTabOrder(txtFolder, browse);
    QWidget::setTabOrder(browse, txtFolderBaza);
    QWidget::setTabOrder(txtFolderBaza, browseBaza);
    QWidget::setTabOrder(browseBaza, cbJazik);
    QWidget::setTabOrder(cbJazik, shortcut);
    QWidget::setTabOrder(shortcut, confirm);
    QWidget::setTabOrder(confirm, cancel);
    txtFolder->setFocus();
    return window;
}

void FOLDERZACOPY(QWidget& window, const QString& box)
{
    auto* text = platform::control<QLineEdit>(&window, box);
    if (!text)
        return;
    text->setText(platform::seam().folderName(&window, QString(), QString()).trimmed());
}

void POTVRDI(QWidget& window)
{
    InstallPlaces places;
    places.sourceFolder = window.property(kSourceFolder).toString();
    places.workFolder = window.property(kWorkFolder).toString();
    // Taken whether or not a shortcut is wanted, before the dialog is read.
    places.desktopFolder = desktopFolder();

    InstallChoice choice;
    choice.programFolder = platform::control<QLineEdit>(&window, QStringLiteral("txtFolder"))->text();
    choice.databaseFolder = platform::control<QLineEdit>(&window, QStringLiteral("txtFolderBaza"))->text();
    choice.language = platform::control<QComboBox>(&window, QStringLiteral("cbJazik"))->currentData().toString();
    choice.shortcut = platform::control<QCheckBox>(&window, QStringLiteral("cbKreiraShortCut"))->isChecked();

    InstallOutcome outcome;
    {
        platform::WaitWindow wait(QStringLiteral("Инсталацијата е во тек…"));
        outcome = install(choice, places);
    }
    switch (outcome.kind) {
    case InstallOutcome::Installed:
        platform::MsgInfo(outcome.text, CTITUSPESNAINSTALACIJA);
        break;
    case InstallOutcome::Refused:
        platform::MsgBox(outcome.text);
        // Only a folder text names its box; an empty name would find any box at all.
        if (auto* box = outcome.faultyBox.isEmpty()
                ? nullptr
                : platform::control<QLineEdit>(&window, outcome.faultyBox)) {
            // A folder text that cannot be installed into is corrected in place.
            box->setFocus();
            return;
        }
        break;
    case InstallOutcome::Failed:
        platform::MsgStop(outcome.text, kErrorTitle);
        break;
    }
    window.close();
}

int MAIN(int argc, char** argv)
{
    QApplication application(argc, argv);
    platform::installFaultHandler();
    platform::useMacedonian();
    platform::applyInterfaceSettings(application);
    const auto window = defineFrmMain({QCoreApplication::applicationDirPath(), QDir::currentPath()});
    window->show();
    return application.exec();
}

} // namespace installer
