/*
 * Shows the installer's fixed 600 by 400 dialog, which collects the program folder, the database
 * folder, a language code and the shortcut choice. It hands these, together with the source, work
 * and desktop folders, to install(). SetupWindow builds its controls once, keeps pointers to them
 * and wires the browse, confirm, cancel and Escape actions. POTVRDI runs the installation behind a
 * wait window, reports the result by its kind, and then either puts the focus back on a refused
 * folder box or closes the dialog. MAIN sets up the application, fault handler, language and
 * interface settings before it creates the window.
 */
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

// The dialog's title, with the program version appended.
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

// Word wrap and top alignment let a caption longer than its width break onto more lines;
// lblPatekaBaza is 30 pixels high so that its text fits on two lines.
QLabel* addCaption(QWidget* window, const char* name, const QString& text, platform::Box at)
{
    QLabel* label = platform::addLabel(window, QLatin1String(name), text, at);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// frmMain: its controls kept as members, so that the confirm and the "..." buttons reach them
// without looking them up by name.
class SetupWindow final : public QWidget {
public:
    // The constructor calls build before connectSignals and sets the focus last, because both
    // connectSignals and the focus call use member pointers that build fills.
    explicit SetupWindow(const SetupFolders& folders);

private:
    void build();
    void connectSignals();
    // A "..." button: the chosen folder, trimmed, replaces the box's text; cancelling empties it.
    void FOLDERZACOPY(QLineEdit* box);
    // The installation steps, then what came of them. A refused folder text keeps the dialog
    // open on its box; anything else ends the installer.
    void POTVRDI();

    // The source and work folders from MAIN, copied into the install places on every confirm.
    SetupFolders folders_;
    QLineEdit* txtFolder_ = nullptr;
    QLineEdit* txtFolderBaza_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* browseBaza_ = nullptr;
    QComboBox* cbJazik_ = nullptr;
    QCheckBox* shortcut_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

SetupWindow::SetupWindow(const SetupFolders& folders) : folders_(folders)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(CTITSETUP);
    setFixedSize(600, 400);
    move(200, 200);
    build();
    connectSignals();
    txtFolder_->setFocus();
}

void SetupWindow::build()
{
    // Read after the constructor's setFixedSize, so W = 600 and H = 400: both buttons sit at y =
    // 305 and Cancel at x = 410.
    const int W = width(), H = height();
    // STRFOLDER and STRFOLDERBAZA: the home folder stands where the drives were tried.
    const QString folder = defaultFolder({QDir::homePath()});

    QLabel* lblPateka = addCaption(this, "lblPateka", CVALUELBLFOLDER, {30, 20, 150, 20});
    browse_ = platform::addButton(this, QStringLiteral("cmdBrowseToFolder"), QStringLiteral("..."),
                                  {}, {200, 20, 20, 20}, CTOOLTIPFOLDER);
    txtFolder_ = platform::addTextBox(this, QStringLiteral("txtFolder"), {230, 20, 320, 20},
                                      CTOOLTIPFOLDER, CVALUELBLFOLDER);
    txtFolder_->setText(folder);
    // The buddy links the caption to its box, for keyboard access and accessibility.
    lblPateka->setBuddy(txtFolder_);

    QLabel* lblPatekaBaza = addCaption(this, "lblPatekaBaza", CVALUELBLFOLDERBAZA, {30, 60, 150, 30});
    browseBaza_ = platform::addButton(this, QStringLiteral("cmdBrowseToFolderBaza"), QStringLiteral("..."),
                                      {}, {200, 60, 20, 20}, CTOOLTIPFOLDERBAZA);
    txtFolderBaza_ = platform::addTextBox(this, QStringLiteral("txtFolderBaza"), {230, 60, 320, 20},
                                          CTOOLTIPFOLDERBAZA, CVALUELBLFOLDERBAZA);
    txtFolderBaza_->setText(folder);
    lblPatekaBaza->setBuddy(txtFolderBaza_);

    QLabel* lblJazik = addCaption(this, "lblJazik", CVALUELBLJAZIK, {30, 100, 150, 20});
    cbJazik_ = platform::addComboBox(this, QStringLiteral("cbJazik"), {230, 100, 200, 24},
                                     CTOOLTIPJAZIK, CVALUELBLJAZIK);
    // Each item shows the trimmed display name and carries the language code as data, which
    // POTVRDI reads through currentData.
    for (const auto& [name, code] : AJAZICI2)
        cbJazik_->addItem(name.trimmed(), code);   // AJAZICI1
    cbJazik_->setCurrentIndex(0);                  // ICBVALUE
    lblJazik->setBuddy(cbJazik_);

    shortcut_ = platform::addCheckBox(this, QStringLiteral("cbKreiraShortCut"), CCAPTIONKREIRASHORTCUT,
                                      {150, 220, 300, 24}, CTOOLTIPKREIRASHORTCUT);
    shortcut_->setChecked(true);   // LKREIRASHORTCUT

    confirm_ = platform::addButton(this, QStringLiteral("cmdConfirm"), CCAPTIONPOTVRDI,
                                   QStringLiteral("img24OK"), {60, H - 95, 115, 35}, {});
    cancel_ = platform::addButton(this, QStringLiteral("cmdCancel"), CCAPTIONOTKAZI,
                                  QStringLiteral("img24Cancel"), {W - 190, H - 95, 115, 35}, {});
    confirm_->setIconSize({24, 24});
    cancel_->setIconSize({24, 24});

    // The tab order follows the layout from top to bottom, then goes to Confirm and Cancel.
    QWidget::setTabOrder(txtFolder_, browse_);
    QWidget::setTabOrder(browse_, txtFolderBaza_);
    QWidget::setTabOrder(txtFolderBaza_, browseBaza_);
    QWidget::setTabOrder(browseBaza_, cbJazik_);
    QWidget::setTabOrder(cbJazik_, shortcut_);
    QWidget::setTabOrder(shortcut_, confirm_);
    QWidget::setTabOrder(confirm_, cancel_);
}

void SetupWindow::connectSignals()
{
    connect(browse_, &QPushButton::clicked, this, [this] { FOLDERZACOPY(txtFolder_); });
    connect(browseBaza_, &QPushButton::clicked, this, [this] { FOLDERZACOPY(txtFolderBaza_); });
    connect(confirm_, &QPushButton::clicked, this, [this] { POTVRDI(); });
    // Cancel closes the dialog without installing anything, which ends the installer.
    connect(cancel_, &QPushButton::clicked, this, &QWidget::close);
    // Escape is Cancel, as in every dialog of the program.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut is parented to the window, so it is destroyed with it.
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void SetupWindow::FOLDERZACOPY(QLineEdit* box)
{
    box->setText(platform::seam().folderName(this, QString(), QString()).trimmed());
}

void SetupWindow::POTVRDI()
{
    InstallPlaces places;
    places.sourceFolder = folders_.sourceFolder;
    places.workFolder = folders_.workFolder;
    // Taken whether or not a shortcut is wanted, before the dialog is read.
    places.desktopFolder = desktopFolder();

    InstallChoice choice;
    choice.programFolder = txtFolder_->text();
    choice.databaseFolder = txtFolderBaza_->text();
    choice.language = cbJazik_->currentData().toString();
    choice.shortcut = shortcut_->isChecked();

    InstallOutcome outcome;
    {
        // The wait window lives only for the inner block, so it is gone before any result message
        // appears.
        platform::WaitWindow wait(QStringLiteral("Инсталацијата е во тек…"));
        outcome = install(choice, places);
    }
    // Installed shows an information box with the success title, Refused a plain message box, and
    // Failed a stop box with the error title.
    switch (outcome.kind) {
    case InstallOutcome::Installed:
        platform::MsgInfo(outcome.text, CTITUSPESNAINSTALACIJA);
        break;
    case InstallOutcome::Refused:
        platform::MsgBox(outcome.text);
        // The steps name the box of a refused folder text; any other refusal has none.
        if (QLineEdit* box = outcome.faultyBox == QLatin1String("txtFolder")       ? txtFolder_
                             : outcome.faultyBox == QLatin1String("txtFolderBaza") ? txtFolderBaza_
                                                                                   : nullptr) {
            // A folder text that cannot be installed into is corrected in place.
            box->setFocus();
            // Returning here keeps the dialog open for the correction; every other case falls
            // through to close().
            return;
        }
        break;
    case InstallOutcome::Failed:
        platform::MsgStop(outcome.text, kErrorTitle);
        break;
    }
    // The dialog is the only top-level window, so closing it makes QApplication's exec return with
    // its default quit-on-last-window-closed.
    close();
}

} // namespace

std::unique_ptr<QWidget> defineFrmMain(const SetupFolders& folders)
{
    // The caller owns the window; MAIN keeps it alive until exec returns.
    return std::make_unique<SetupWindow>(folders);
}

int MAIN(int argc, char** argv)
{
    // The QApplication must exist before any widget is created.
    QApplication application(argc, argv);
    platform::installFaultHandler();
    platform::useMacedonian();
    platform::applyInterfaceSettings(application);
    // The source folder is the executable's directory and the work folder is the current
    // directory. window is declared after application, so it is destroyed first.
    const auto window = defineFrmMain({QCoreApplication::applicationDirPath(), QDir::currentPath()});
    window->show();
    return application.exec();
}

} // namespace installer
