// Qt's own texts and the locale in Macedonian, read back through Qt: translations by context,
// the widgets that show them (file dialog, printer dialog, calendar) and the desktop's
// message boxes.
#include "platform/macedonian.h"
#include "platform/seam.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// initTestCase switches the application to Macedonian once, and every slot then reads texts back
// through Qt's own lookup. cleanupTestCase restores the locale that was the default before.
class MacedonianTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void translations_data();
    void translations();
    void locale();
    void calendar();
    void fileDialog();
    void printDialog();
    void messageBoxButtons_data();
    void messageBoxButtons();

private:
    // Holds the default locale from before the switch, so that Macedonian does not outlast this
    // class.
    QLocale saved_;
};

void MacedonianTest::initTestCase()
{
    // QLocale() gives the current default, so it must be taken before useMacedonian changes it.
    saved_ = QLocale();
    // Every later slot depends on this switch succeeding.
    QVERIFY(platform::useMacedonian());
    QVERIFY(platform::useMacedonian());   // a second call is harmless
}

void MacedonianTest::cleanupTestCase()
{
    QLocale::setDefault(saved_);
}

void MacedonianTest::translations_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // Columns are the context, source and result of QCoreApplication::translate. The ampersand
    // that marks a shortcut stays in the translation.
    QTest::newRow("yes") << "QPlatformTheme" << "&Yes" << "&Да";
    QTest::newRow("no") << "QPlatformTheme" << "&No" << "&Не";
    QTest::newRow("ok") << "QPlatformTheme" << "OK" << "Во ред";
    QTest::newRow("cancel") << "QPlatformTheme" << "Cancel" << "Откажи";
    // The GNOME theme has its own context, whose OK carries a shortcut where QPlatformTheme's does
    // not.
    QTest::newRow("gnome ok") << "QGnomeTheme" << "&OK" << "&Во ред";
    QTest::newRow("look in") << "QFileDialog" << "Look in:" << "Барај во:";
    QTest::newRow("file save") << "QFileDialog" << "&Save" << "&Зачувај";
    // The %1 placeholder must survive translation so that the dialog can still put the file name
    // in.
    QTest::newRow("replace question") << "QFileDialog" << "%1 already exists.\nDo you want to replace it?"
                                      << "%1 веќе постои.\nДали сакате да ја замените?";
    QTest::newRow("file list column") << "QFileSystemModel" << "Date Modified" << "Датум на измена";
    QTest::newRow("printer dialog") << "QPrintDialog" << "Print" << "Печатење";
    QTest::newRow("copies") << "QPrintSettingsOutput" << "Copies:" << "Примероци:";
    QTest::newRow("page size") << "QPageSetupWidget" << "Page size:" << "Големина на страницата:";
    QTest::newRow("preview zoom") << "QPrintPreviewDialog" << "Zoom in" << "Зголеми";
    QTest::newRow("show details") << "QMessageBox" << "Show Details..." << "Прикажи детали...";
    QTest::newRow("line edit menu") << "QLineEdit" << "&Paste" << "&Залепи";
    // A source with no translation comes back unchanged, as translate does when it finds nothing.
    QTest::newRow("untranslated stays") << "QFileDialog" << "No such text" << "No such text";
}

void MacedonianTest::translations()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    // translate takes char pointers, hence the UTF-8 conversion. The source must match Qt's text
    // exactly to be found.
    QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()), expected);
}

void MacedonianTest::locale()
{
    const QLocale mk;
    QCOMPARE(mk.language(), QLocale::Macedonian);
    // Macedonian groups thousands with dots and uses a decimal comma, so 1234567.5 with one
    // decimal prints "1.234.567,5".
    QCOMPARE(mk.toString(1234567.5, 'f', 1), QString("1.234.567,5"));
    QCOMPARE(mk.monthName(12), QString("декември"));
    QCOMPARE(mk.firstDayOfWeek(), Qt::Monday);
}

void MacedonianTest::calendar()
{
    QDateEdit edit;
    // With the popup on, the edit has a calendar widget to inspect.
    edit.setCalendarPopup(true);
    QCalendarWidget* calendar = edit.calendarWidget();
    QVERIFY(calendar);
    // December 2026 fixes the page, so the month button and the header row have known texts.
    calendar->setCurrentPage(2026, 12);
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    // The button is found by Qt's internal object name.
    auto* month = calendar->findChild<QToolButton*>("qt_calendar_monthbutton");
    QVERIFY(month);
    QCOMPARE(month->text(), QLocale().standaloneMonthName(12));
    // startsWith tolerates anything the button shows after the month's name.
    QVERIFY2(month->text().startsWith(QString("декември")), qPrintable(month->text()));
    // The day row: Monday first, in Macedonian (a week-number column, when there, is blank).
    auto* table = calendar->findChild<QAbstractItemView*>("qt_calendar_calendarview");
    QVERIFY(table);
    QStringList days;
    // Row 0 of the view's model holds the day names. Blank cells are skipped.
    for (int column = 0; column < table->model()->columnCount(); ++column)
        if (const QString day = table->model()->index(0, column).data().toString(); !day.isEmpty())
            days << day;
    QStringList expected;
    // dayName 1 to 7 runs from Monday to Sunday, so an equal list proves that the row starts on
    // Monday.
    for (int day = 1; day <= 7; ++day)
        expected << QLocale().dayName(day, QLocale::ShortFormat);
    QCOMPARE(days, expected);
    QCOMPARE(days.first(), QString("пон."));
}

void MacedonianTest::fileDialog()
{
    QFileDialog dialog(nullptr, QString(), QDir::tempPath());
    // Qt's own widget dialog is needed, since only it has child labels that can be found by object
    // name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode makes the accept button read Save rather than Open.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
    QVERIFY(lookIn);
    QCOMPARE(lookIn->text(), QString("Барај во:"));
    auto* fileName = dialog.findChild<QLabel*>("fileNameLabel");
    QVERIFY(fileName);
    QCOMPARE(fileName->text(), QString("&Име на датотеката:"));
    QStringList buttons;
    for (auto* b : dialog.findChildren<QPushButton*>())
        buttons << b->text();
    QVERIFY2(buttons.contains("&Зачувај") && buttons.contains("Откажи"), qPrintable(buttons.join('|')));
}

void MacedonianTest::printDialog()
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QString("Печатење"));
    QStringList buttons;
    for (auto* b : dialog.findChildren<QPushButton*>())
        buttons << b->text();
    // The accept button reads "&Печати", a different text from the window title "Печатење".
    QVERIFY2(buttons.contains("&Печати") && buttons.contains("Откажи"), qPrintable(buttons.join('|')));
}

void MacedonianTest::messageBoxButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    // The kind travels as an int, as MessageKind has no meta-type declared here.
    QTest::newRow("question") << int(platform::MessageKind::Question) << QStringList{"&Да", "&Не"};
    QTest::newRow("information") << int(platform::MessageKind::Information) << QStringList{"Во ред"};
}

// The desktop's own box, closed by the test as soon as it shows.
void MacedonianTest::messageBoxButtons()
{
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    QStringList texts;
    bool seen = false;
    // message() blocks in the box's own event loop. closeBox therefore retries every 10 ms until
    // the box is the active modal widget, then records its buttons and answers it. Holding it in a
    // std::function lets the lambda schedule itself again.
    std::function<void()> closeBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, closeBox);
            return;
        }
        seen = true;
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        // The last button is clicked, or No where the box has one, so a question always returns
        // false.
        QAbstractButton* last = box->buttons().value(box->buttons().size() - 1);
        if (QAbstractButton* no = box->button(QMessageBox::No))
            last = no;
        last->click();
    };
    QTimer::singleShot(0, closeBox);
    // With no seam set, the desktop's own box is shown.
    platform::setSeam(nullptr);
    const bool answer = platform::seam().message(platform::MessageKind(kind), QString(), "Прашање?");
    // The scripted seam goes back before any QVERIFY, so a failing check cannot leave the real box
    // in place for later tests.
    platform::setSeam(&orvtest::ScriptedSeam::current());
    QVERIFY(seen);
    // Both lists are sorted, since the order of the buttons follows the platform's layout.
    texts.sort();
    expected.sort();
    QCOMPARE(texts, expected);
    if (platform::MessageKind(kind) == platform::MessageKind::Question)
        QVERIFY(!answer);   // "Не" pressed
}

ORV_TEST(MacedonianTest)
#include "tst_macedonian.moc"
