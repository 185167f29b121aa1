// The date box of every window: each way into it (a click in each part, Tab, select-all, a
// double-click, the calendar) takes a whole date typed, or the part typed, or refuses it with a
// message; nothing is signalled for a date half typed, and a refused date is never held.
#include "platform/datetyping.h"
#include "platform/uisettings.h"
#include "shell/datebox.h"
#include "shell/texts.h"
#include "tests/common/datekeys.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using platform::DatePart;
using shell::T;

namespace {

enum class Way { ClickDay, ClickMonth, ClickYear, Tab, SelectAll, DoubleClick, Calendar };

const QDate kHeld(2026, 8, 16);

// A window of three boxes, the date box between two others, as a dialog has them.
struct Form {
    QWidget window;
    QLineEdit* before = nullptr;
    shell::DateBox* box = nullptr;
    QLineEdit* after = nullptr;
    QPushButton* button = nullptr;

    Form()
    {
        window.setObjectName(u"frmDateBoxTest"_s);
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        box = new shell::DateBox(&window);
        after = new QLineEdit(&window);
        button = new QPushButton(u"&Запиши"_s, &window);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(box),
                           static_cast<QWidget*>(after), static_cast<QWidget*>(button)})
            layout->addWidget(w);
        box->setValue(kHeld);
        window.resize(300, 160);
        window.show();
        window.activateWindow();
    }
};

void enter(Form& f, Way way)
{
    switch (way) {
    case Way::Calendar: {
        // The next day chosen in the calendar, then typed over.
        f.box->setFocus();
        f.box->openCalendar();
        auto* days = f.box->calendar()->findChild<QAbstractItemView*>(u"qt_calendar_calendarview"_s);
        QVERIFY(days);
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(f.box->value(), kHeld.addDays(1));
        break;
    }
    default:
        // The ways of every date box, in the same order.
        QVERIFY(orvtest::enterDateBox(f.box, static_cast<orvtest::DateWay>(way)));
    }
}

} // namespace

Q_DECLARE_METATYPE(Way)

class DateBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { platform::applyInterfaceSettings(*qApp); }
    void init() { ScriptedSeam::current().clear(); }

    void typing_data();
    void typing();
    void keysThatFitNoPart();
    void mnemonicTakesTypedDate_data();
    void mnemonicTakesTypedDate();
    void emptiedAndStepped();
    void calendarRange();
};

void DateBoxTest::typing_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("typed");   // then Enter
    QTest::addColumn<QDate>("taken");     // invalid: refused, the box keeps the date it held
    QTest::addColumn<QString>("message");
    QList<std::pair<const char*, Way>> ways;
    for (const orvtest::NamedDateWay& w : orvtest::kDateWays)
        ways.append({w.name, static_cast<Way>(w.way)});
    ways.append({"calendar", Way::Calendar});
    for (const auto& [name, way] : ways) {
        const QString stem = QLatin1String(name) + u": "_s;
        QTest::newRow(qPrintable(stem + u"whole date"_s)) << way << u"10.05.2027"_s << QDate(2027, 5, 10) << QString();
        QTest::newRow(qPrintable(stem + u"another month and year"_s))
            << way << u"18.06.2027"_s << QDate(2027, 6, 18) << QString();
        QTest::newRow(qPrintable(stem + u"without dots"_s)) << way << u"10052027"_s << QDate(2027, 5, 10) << QString();
        QTest::newRow(qPrintable(stem + u"before 1900"_s))
            << way << u"14.09.1752"_s << QDate() << T.CPORDATUMNADVORGRANICI.arg(u"14.09.1752"_s);
        QTest::newRow(qPrintable(stem + u"after 2099"_s))
            << way << u"01.01.2100"_s << QDate() << T.CPORDATUMNADVORGRANICI.arg(u"01.01.2100"_s);
        QTest::newRow(qPrintable(stem + u"no such day"_s))
            << way << u"31.02.2027"_s << QDate() << T.CPORNEPOSTOIDATUM.arg(u"31.02.2027"_s);
    }
    // A part typed replaces that part; the others stay.
    QTest::newRow("click in the day: the day") << Way::ClickDay << u"5"_s << QDate(2026, 8, 5) << QString();
    QTest::newRow("click in the month: the month") << Way::ClickMonth << u"11"_s << QDate(2026, 11, 16) << QString();
    QTest::newRow("click in the year: the year") << Way::ClickYear << u"2028"_s << QDate(2028, 8, 16) << QString();
    QTest::newRow("click in the year: a mistyped year")
        << Way::ClickYear << u"1752"_s << QDate() << T.CPORDATUMNADVORGRANICI.arg(u"16.08.1752"_s);
    QTest::newRow("click in the month: no such month")
        << Way::ClickMonth << u"13"_s << QDate() << T.CPORNEPOSTOIDATUM.arg(u"16.13.2026"_s);
    QTest::newRow("Tab: day and month") << Way::Tab << u"1.5."_s << QDate(2026, 5, 1) << QString();
    QTest::newRow("double-click: the day") << Way::DoubleClick << u"3"_s << QDate(2026, 8, 3) << QString();
    QTest::newRow("Tab: a letter is refused") << Way::Tab << u"1x0.05.2027"_s << QDate(2027, 5, 10) << QString();
    QTest::newRow("Tab: other separators") << Way::Tab << u"10/05-2027"_s << QDate(2027, 5, 10) << QString();
}

void DateBoxTest::typing()
{
    QFETCH(Way, way);
    QFETCH(QString, typed);
    QFETCH(QDate, taken);
    QFETCH(QString, message);
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    enter(f, way);
    QVERIFY(f.box->hasFocus());
    const QDate before = f.box->value();
    QSignalSpy changes(f.box, &shell::DateBox::valueChanged);
    QTest::keyClicks(f.box, typed);
    QTest::keyClick(f.box, Qt::Key_Return);

    const QDate held = taken.isValid() ? taken : before;
    QCOMPARE(f.box->value(), held);
    // What the box shows is what it holds, also after a refusal.
    QCOMPARE(f.box->text(), platform::dateToText(held));
    // One signal for the date taken, none for the keys on the way to it.
    QCOMPARE(changes.size(), held == before ? 0 : 1);
    if (taken.isValid())
        QCOMPARE(changes.value(0).value(0).toDate(), taken);
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    QCOMPARE(orvtest::textsOf(shown), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(shown.first().title, T.CPORGRESKA);
    // Enter leaves a box whose date was taken, as Tab does.
    if (taken.isValid())
        QVERIFY(f.after->hasFocus());
}

// Keys that fit no part change nothing: a ninth digit, a fourth part, a letter.
void DateBoxTest::keysThatFitNoPart()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.box->setFocus();
    QSignalSpy changes(f.box, &shell::DateBox::valueChanged);
    QTest::keyClicks(f.box, u"1.2.3."_s);
    QCOMPARE(f.box->text(), u"1.2.3"_s);
    QCOMPARE(changes.size(), 0);
    QTest::keyClicks(f.box, u"abc"_s);
    QCOMPARE(f.box->text(), u"1.2.3"_s);
    QTest::keyClick(f.box, Qt::Key_Backspace);
    QTest::keyClicks(f.box, u"2027"_s);
    QCOMPARE(f.box->value(), QDate(2027, 2, 1));
    QCOMPARE(changes.size(), 1);
}

void DateBoxTest::mnemonicTakesTypedDate_data()
{
    QTest::addColumn<QString>("typed");   // into the day
    QTest::addColumn<QDate>("pressedWith");   // invalid: the button is not pressed
    QTest::newRow("a day") << u"5"_s << QDate(2026, 8, 5);
    QTest::newRow("no such day") << u"31.9"_s << QDate();
}

// A button's mnemonic pressed while a date is being typed acts on the date typed; a refused date
// keeps the button from acting.
void DateBoxTest::mnemonicTakesTypedDate()
{
    QFETCH(QString, typed);
    QFETCH(QDate, pressedWith);
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QList<QDate> pressed;
    QObject::connect(f.button, &QPushButton::clicked, [&] { pressed.append(f.box->value()); });
    enter(f, Way::ClickDay);
    QTest::keyClicks(f.box, typed);
    QTest::sendKeyEvent(QTest::Click, f.box, Qt::Key(0x0417), u"З"_s, Qt::AltModifier);
    QTRY_COMPARE(pressed, pressedWith.isValid() ? QList<QDate>{pressedWith} : QList<QDate>{});
    if (!pressedWith.isValid()) {
        // Not pressed, nor about to be.
        QVERIFY(!f.button->isDown());
        QCOMPARE(orvtest::textsOf(ScriptedSeam::current().takeMessages()),
                 QStringList{T.CPORNEPOSTOIDATUM.arg(u"31.9.2026"_s)});
        QCOMPARE(f.box->value(), kHeld);
        QVERIFY(f.box->hasFocus());
    }
}

// Delete over the whole date empties the box, unless it must hold one; a step from an empty box
// lands on today; a step never leaves the dates the box takes.
void DateBoxTest::emptiedAndStepped()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.box->setFocus();
    QTest::keyClick(f.box, Qt::Key_Delete);
    QVERIFY(f.box->isEmpty());
    QCOMPARE(f.box->text(), QString());
    QTest::keyClick(f.box, Qt::Key_Up);
    QCOMPARE(f.box->value(), QDate(2027, 3, 17));

    f.box->setEmptyAllowed(false);
    f.box->selectAll();
    QTest::keyClick(f.box, Qt::Key_Delete);
    QCOMPARE(f.box->value(), QDate(2027, 3, 17));
    f.box->setValue(QDate());
    QCOMPARE(f.box->value(), QDate(2027, 3, 17));

    f.box->setValue(QDate(2099, 12, 31));
    QTest::keyClick(f.box, Qt::Key_End);
    QTest::keyClick(f.box, Qt::Key_Up);
    QCOMPARE(f.box->value(), QDate(2099, 12, 31));
    QCOMPARE(orvtest::textsOf(ScriptedSeam::current().takeMessages()),
             QStringList{T.CPORDATUMNADVORGRANICI.arg(u"31.12.2100"_s)});
    // A stored date the box does not take is never shown as if it were held.
    f.box->setEmptyAllowed(true);
    f.box->setValue(QDate(1752, 9, 14));
    QVERIFY(f.box->isEmpty());
}

void DateBoxTest::calendarRange()
{
    Form f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.box->openCalendar();
    QCOMPARE(f.box->calendar()->minimumDate(), QDate(1900, 1, 1));
    QCOMPARE(f.box->calendar()->maximumDate(), QDate(2099, 12, 31));
    QCOMPARE(f.box->calendar()->selectedDate(), kHeld);
}

ORV_TEST(DateBoxTest)
#include "tst_datebox.moc"
