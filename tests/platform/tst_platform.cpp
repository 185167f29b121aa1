// The platform seams: message pieces, Enter moving the focus, the fault log, windows by name.
#include "platform/dialogkit.h"
#include "platform/faulthandler.h"
#include "platform/messages.h"
#include "platform/titleonlyframe.h"
#include "platform/uisettings.h"
#include "platform/waitwindow.h"
#include "platform/windows.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using orvtest::ScriptedSeam;

// The application's interface settings are applied once. The scripted seam is cleared before each
// slot, so each slot sees only its own messages and answers.
class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { platform::applyInterfaceSettings(*qApp); }
    void init() { ScriptedSeam::current().clear(); }

    void messagePiecesJoinWithoutSeparator()
    {
        auto& seam = ScriptedSeam::current();
        // Answers are used in the order the questions come: the first MsgYesNo gets false and the
        // second true. MsgInfo asks nothing.
        seam.answers.enqueue(false);
        seam.answers.enqueue(true);
        // Pieces join with no separator: "Дали " + "12" + "?" gives "Дали 12?". The second
        // argument becomes the title.
        platform::MsgInfo({"Дали ", "12", "?"}, "Грешка!!!");
        QVERIFY(!platform::MsgYesNo({"a", "b"}));
        QVERIFY(platform::MsgYesNo("c"));
        const QList<orvtest::Message> shown = seam.takeMessages();
        QCOMPARE(orvtest::textsOf(shown), (QStringList{"Дали 12?", "ab", "c"}));
        QCOMPARE(shown[0].title, QString("Грешка!!!"));
        QCOMPARE(shown[0].kind, platform::MessageKind::Information);
        QCOMPARE(shown[1].kind, platform::MessageKind::Question);
    }

    // The dialog kit's texts are the ones handed to it: the question box's answers among them.
    void kitShowsTheTextsItIsGiven()
    {
        // The kit's own texts are put back before any check, so a failing QCOMPARE leaves them
        // unchanged.
        const platform::DialogTexts kept = platform::dialogTexts();
        platform::DialogTexts given = kept;
        given.addTitle = QStringLiteral("New row");
        given.editTitle = QStringLiteral("Change row");
        given.confirm = QStringLiteral("&Confirm");
        given.cancel = QStringLiteral("C&ancel");
        given.yes = QStringLiteral("&Yes, sure");
        given.no = QStringLiteral("N&o, thanks");
        platform::setDialogTexts(given);

        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // captionAnswers relabels the Yes and No buttons with the kit's yes and no texts.
        platform::captionAnswers(box);
        QDialog dialog;
        // With this false argument the title comes out as editTitle, not addTitle.
        platform::frameEditDialog(dialog, QStringLiteral("frmProba"), false, {300, 200});
        // The two rectangles are x, y, width and height for the confirm and cancel buttons.
        const platform::ConfirmCancel buttons = platform::addConfirmCancel(dialog, {10, 10, 80, 25}, {100, 10, 80, 25});
        platform::setDialogTexts(kept);

        QCOMPARE(box.button(QMessageBox::Yes)->text(), given.yes);
        QCOMPARE(box.button(QMessageBox::No)->text(), given.no);
        QCOMPARE(dialog.windowTitle(), given.editTitle);
        QCOMPARE(buttons.confirm->text(), given.confirm);
        QCOMPARE(buttons.cancel->text(), given.cancel);
    }

    // A window manager that honours the Motif hints (GNOME's, KDE's) draws a button for each
    // function they allow: an edit dialog allows moving, and resizing only when sizable.
    void editDialogAllowsNoButtons()
    {
        // Bit 0 of the Motif hints flags marks the functions field as valid, and bit 1 the
        // decorations field.
        constexpr std::uint32_t functionsListed = 1u << 0, decorationsListed = 1u << 1;
        constexpr std::uint32_t all = 1u << 0, resize = 1u << 1, move = 1u << 2, minimize = 1u << 3,
                                maximize = 1u << 4, close = 1u << 5;
        for (const bool sizable : {false, true}) {
            const platform::MotifHints hints = platform::titleOnlyHints(sizable);
            // Both fields must be marked, or the window manager ignores them and draws its
            // defaults.
            QCOMPARE(hints.flags & (functionsListed | decorationsListed), functionsListed | decorationsListed);
            QVERIFY(hints.functions & move);
            QCOMPARE(bool(hints.functions & resize), sizable);
            // The all bit must stay clear, since with it set the other bits would name what is
            // taken away rather than allowed.
            QCOMPARE(hints.functions & (all | minimize | maximize | close), 0u);
        }
    }

    void enterMovesOn()
    {
        QWidget window;
        window.setObjectName("frmProba");
        auto* first = new QLineEdit(&window);
        auto* check = new QCheckBox(&window);
        auto* memo = new QPlainTextEdit(&window);
        auto* button = new QPushButton("b", &window);
        // Enter follows this tab order: line edit, check box, text area, then button.
        QWidget::setTabOrder(first, check);
        QWidget::setTabOrder(check, memo);
        QWidget::setTabOrder(memo, button);
        window.show();
        QApplication::setActiveWindow(&window);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), check);
        // Keypad Enter moves the focus just as Return does.
        QTest::keyClick(check, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), memo);
        QTest::keyClick(memo, Qt::Key_Return);   // a new line, not a move
        QCOMPARE(QApplication::focusWidget(), memo);
        QCOMPARE(memo->toPlainText(), QString("\n"));
        button->setFocus();
        int pressed = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++pressed; });
        QTest::keyClick(button, Qt::Key_Return);   // a press, not a move
        QCOMPARE(pressed, 1);
        QCOMPARE(QApplication::focusWidget(), button);

        // Qt's own dialogs (a file dialog, say) keep Enter as their accept key.
        window.setObjectName("QFileDialog");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), first);
    }

    void dottedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // textToDate accepts only a two-digit day and month and a four-digit year, joined by dots.
        QTest::newRow("leading zeros") << "07.01.2021" << QDate(2021, 1, 7);
        QTest::newRow("no leading zero") << "7.1.2021" << QDate();
        QTest::newRow("two-digit year") << "07.01.21" << QDate();
        QTest::newRow("no such day") << "30.02.2021" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dottedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(platform::textToDate(text), date);
        // Valid dates must also round-trip, with dateToText giving back the same text.
        if (date.isValid())
            QCOMPARE(platform::dateToText(date), text);
    }

    void faultIsLoggedAndShown()
    {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        // recordFault writes ErrorLog.Htm in the current directory. The test therefore moves into
        // a temporary directory, and moves back before any check can return early.
        QDir::setCurrent(dir.path());
        platform::recordFault("Division <by> zero");
        platform::recordFault("second");
        QFile log("ErrorLog.Htm");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(log.readAll());
        QDir::setCurrent(before);
        // The log escapes HTML, while the message shown keeps the raw text.
        QVERIFY(html.contains("Division &lt;by&gt; zero"));
        QVERIFY(html.indexOf("Division") < html.indexOf("second"));   // appended
        // Each fault also shows one message through the seam, titled "Program Error", so two
        // faults give two messages.
        const QList<orvtest::Message> m = ScriptedSeam::current().takeMessages();
        QCOMPARE(m.size(), 2);
        QCOMPARE(m[0].title, QString("Program Error"));
        QCOMPARE(m[0].text, QString("Division <by> zero"));
    }

    void windowsByName()
    {
        auto* w = new QWidget;
        w->setObjectName("frmProba");
        // Closing deletes the widget, so findWindow must stop returning it after close.
        w->setAttribute(Qt::WA_DeleteOnClose);
        // A widget not yet shown is not found.
        QVERIFY(!platform::findWindow("frmProba"));
        w->show();
        QCOMPARE(platform::findWindow("frmProba"), w);
        w->close();
        QVERIFY(!platform::findWindow("frmProba"));
    }

    void waitWindowNests()
    {
        {
            platform::WaitWindow outer("Се преземаат");
            QCOMPARE(platform::waitWindowText(), QString("Се преземаат"));
            { platform::WaitWindow inner("друго"); }
            QCOMPARE(platform::waitWindowText(), QString("друго"));
        }
        QVERIFY(platform::waitWindowText().isEmpty());
    }
};

ORV_TEST(PlatformTest)
#include "tst_platform.moc"
