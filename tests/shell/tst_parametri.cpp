/*
 * Tests the company data window and how its values are loaded, plus the about window.
 * PARAMETRIGETDATA reads the Parametri row into the app context: it inserts a blank row on a first
 * start and cuts both numbers to their first 13 characters. PARAMETRI opens the window, and its
 * confirm writes the typed values to the table and the context together. Each window is driven by
 * a handler queued on the scripted seam before the call that opens it. The seam records dialog
 * names, messages and opened URLs, and the checks read these afterwards.
 */
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "shell/appcontext.h"
#include "shell/parametri.h"
#include "shell/texts.h"
#include "shell/zaprogramata.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using shell::T;

namespace {

// Object names of the five boxes, in the same order as the columns in storedRows and the fields in
// context and setContext. So index i of any value list means one box, one column and one field.
const QStringList kBoxes{"txtParametriNaziv", "txtParametriAdresa", "txtParametriSediste",
                         "txtParametriMaticenBroj", "txtParametriDanocenBroj"};

// Each row's five columns are joined with '|' and the rows are listed in ID order. A test can then
// compare the whole table with one list, and a stray second row shows up as a second entry.
QStringList storedRows(const orvtest::TempDatabase& db)
{
    QStringList rows;
    const auto result = shell::SQL(db.db(), "SELECT Naziv, Adresa, Sediste, MaticenBroj, DanocenBroj "
                                            "FROM Parametri ORDER BY ID");
    for (const QStringList& row : result.rows)
        rows.append(row.join('|'));
    return rows;
}

QStringList context()
{
    const auto& c = shell::app();
    return {c.MNAZIV, c.MADRESA, c.MSEDISTE, c.MMATICENBROJ, c.MDANOCENBROJ};
}

// The list must hold at least five values, in kBoxes order; any values after the fifth are
// ignored.
void setContext(const QStringList& values)
{
    auto& c = shell::app();
    c.MNAZIV = values[0];
    c.MADRESA = values[1];
    c.MSEDISTE = values[2];
    c.MMATICENBROJ = values[3];
    c.MDANOCENBROJ = values[4];
}

// The row that the confirm tests seed. When a confirm is refused or its write fails, both the
// table and the context must still hold these values.
const QStringList kStored{"Стара фирма", "Партизанска 1", "Битола", "4001234567890", "4030001234567"};

// Opens the company data window, types the values and presses confirm; then, when the window
// stayed open, records that and presses cancel.
bool confirmWith(const QStringList& values)
{
    auto& seam = orvtest::ScriptedSeam::current();
    bool stayedOpen = false;
    // The handler runs while PARAMETRI shows the window, so it can read and click the window's
    // children before the call returns.
    seam.dialogs.enqueue([&](QDialog& window) {
        for (int i = 0; i < kBoxes.size(); ++i)
            window.findChild<QLineEdit*>(kBoxes[i])->setText(values[i]);
        window.findChild<QPushButton*>("cmdConfirm")->click();
        // When the confirm is refused, the window stays visible without being accepted. That is
        // how a refusal is told apart from a save.
        stayedOpen = window.isVisible() && window.result() != QDialog::Accepted;
        // Cancel closes a refused window so that PARAMETRI returns and the test can go on.
        if (stayedOpen)
            window.findChild<QPushButton*>("cmdCancel")->click();
    });
    shell::PARAMETRI();
    // True only when the confirm itself closed the window.
    return !stayedOpen;
}

} // namespace

class ParametriTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Drops the queued handlers and the recorded names and messages, so no test sees what an
    // earlier one left behind.
    void init() { orvtest::ScriptedSeam::current().clear(); }

    void firstStartInsertsOneBlankRow();
    void startLoadsStoredRow_data();
    void startLoadsStoredRow();
    void confirm_data();
    void confirm();
    void failedWriteKeepsContextAndWindow();
    void confirmWithoutRowInserts();
    void boxesTakeWhatIsTyped();
    void windowOpensOnce();

    void aboutOkButton();
    void aboutOpensOnOk();
    void linkDecision_data();
    void linkDecision();
    void linksOpenThroughDesktop();
};

void ParametriTest::firstStartInsertsOneBlankRow()
{
    orvtest::TempDatabase db;
    // Putting "x" in every field shows that the first start overwrites the context with the
    // blanks.
    setContext({"x", "x", "x", "x", "x"});
    QCOMPARE(db.count("Parametri"), 0);

    shell::PARAMETRIGETDATA();
    // The blanks are 50 spaces for each of the three text columns and 13 for each of the two
    // numbers.
    const QString b50(50, ' '), b13(13, ' ');
    const QStringList blanks{b50, b50, b50, b13, b13};
    QCOMPARE(storedRows(db), QStringList(blanks.join('|')));
    QCOMPARE(context(), blanks);

    // A second start finds the row and inserts no other.
    shell::PARAMETRIGETDATA();
    QCOMPARE(db.count("Parametri"), 1);
}

void ParametriTest::startLoadsStoredRow_data()
{
    QTest::addColumn<QVariant>("address");
    QTest::addColumn<QString>("registration");
    QTest::addColumn<QString>("loadedAddress");
    QTest::addColumn<QString>("loadedRegistration");
    // Each row gives the stored address and registration, then the values expected after loading.
    // A 17-digit number loads as its first 13 digits, a null address loads as an empty string, and
    // the address's trailing space is kept.
    QTest::newRow("13 digits whole") << QVariant("Адреса ") << "4001234567890" << "Адреса " << "4001234567890";
    QTest::newRow("longer cut to 13") << QVariant("") << "40012345678901234" << "" << "4001234567890";
    QTest::newRow("null address") << QVariant() << "" << "" << "";
}

void ParametriTest::startLoadsStoredRow()
{
    QFETCH(QVariant, address);
    QFETCH(QString, registration);
    QFETCH(QString, loadedAddress);
    QFETCH(QString, loadedRegistration);
    orvtest::TempDatabase db;
    // Binding a QVariant lets the third row store a real NULL. The stored tax number has 14
    // digits, so every row also checks the cut to 13.
    db.exec("INSERT INTO Parametri (Naziv, Adresa, Sediste, MaticenBroj, DanocenBroj) VALUES (?, ?, ?, ?, ?)",
            {"Фирма", address, "Скопје", registration, "12345678901234"});

    shell::PARAMETRIGETDATA();
    QCOMPARE(context(), (QStringList{"Фирма", loadedAddress, "Скопје", loadedRegistration, "1234567890123"}));
    QCOMPARE(db.count("Parametri"), 1);
}

void ParametriTest::confirm_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("saved");
    // The name is the only value that must hold something other than blanks. All values, spaces
    // included, are stored untrimmed, as the second row checks.
    QTest::newRow("new data") << QStringList{"Нова фирма", "Илинденска 5", "Охрид", "1", "2"} << true;
    QTest::newRow("kept as typed, blanks included")
        << QStringList{" Нова  ", "", "Охрид ", "", ""} << true;
    QTest::newRow("empty seat accepted") << QStringList{"Нова фирма", "", "", "", ""} << true;
    QTest::newRow("blank name refused") << QStringList{"   ", "А", "Охрид", "1", "2"} << false;
    QTest::newRow("empty name refused") << QStringList{"", "А", "Охрид", "1", "2"} << false;
}

void ParametriTest::confirm()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, saved);
    orvtest::TempDatabase db;
    db.exec("INSERT INTO Parametri (Naziv, Adresa, Sediste, MaticenBroj, DanocenBroj) VALUES (?, ?, ?, ?, ?)",
            {kStored[0], kStored[1], kStored[2], kStored[3], kStored[4]});
    setContext(kStored);

    auto& seam = orvtest::ScriptedSeam::current();
    QCOMPARE(confirmWith(typed), saved);
    QCOMPARE(seam.dialogNames, QStringList{"frmParametri"});
    // An accepted confirm must leave the typed values in both places exactly as typed. A refused
    // one must leave kStored in both.
    const QStringList expected = saved ? typed : kStored;
    QCOMPARE(storedRows(db), QStringList(expected.join('|')));
    QCOMPARE(context(), expected);
    const QList<orvtest::Message> shown = seam.takeMessages();
    if (saved) {
        QVERIFY(shown.isEmpty());
    } else {
        // A refusal shows exactly one Plain message with an empty title and the text
        // T.CPORPRAZENOPISILISEDISTE.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, platform::MessageKind::Plain);
        QCOMPARE(shown[0].title, QString());
        QCOMPARE(shown[0].text, T.CPORPRAZENOPISILISEDISTE);
    }
}

void ParametriTest::failedWriteKeepsContextAndWindow()
{
    orvtest::TempDatabase db;
    db.exec("INSERT INTO Parametri (Naziv, Adresa, Sediste, MaticenBroj, DanocenBroj) VALUES (?, ?, ?, ?, ?)",
            {kStored[0], kStored[1], kStored[2], kStored[3], kStored[4]});
    // The trigger makes every UPDATE of Parametri fail. The typed name passes the check, so only
    // the database write fails.
    db.exec("CREATE TRIGGER ParametriZaklucen BEFORE UPDATE ON Parametri "
            "BEGIN SELECT RAISE(ABORT, 'zaklucen'); END");
    setContext(kStored);

    auto& seam = orvtest::ScriptedSeam::current();
    // A failed write also leaves the window open, which is why confirmWith returns false here.
    QVERIFY(!confirmWith({"Нова фирма", "", "Охрид", "", ""}));
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    // The failure is shown as one Stop message that includes the text raised by the trigger.
    QCOMPARE(shown[0].kind, platform::MessageKind::Stop);
    QVERIFY(shown[0].text.contains("zaklucen"));
    // The context is unchanged, so it must only be set after the write succeeds.
    QCOMPARE(context(), kStored);
    QCOMPARE(storedRows(db), QStringList(kStored.join('|')));
}

void ParametriTest::confirmWithoutRowInserts()
{
    orvtest::TempDatabase db;
    // The table missing at start: the window makes it, and the confirm must store the row.
    db.exec("DROP TABLE Parametri");
    setContext({"", "", "", "", ""});

    const QStringList typed{"Фирма", "Адреса", "Куманово", "1234", "5678"};
    // With no row in the table, the confirm has to insert one rather than update one. storedRows
    // then holds exactly that row.
    QVERIFY(confirmWith(typed));
    QCOMPARE(storedRows(db), QStringList(typed.join('|')));
    QCOMPARE(context(), typed);
}

// The boxes take any length; a box of blanks only (a first start's values) gives way to what is
// typed, so no name or number is stored between blanks.
void ParametriTest::boxesTakeWhatIsTyped()
{
    orvtest::TempDatabase db;
    shell::PARAMETRIGETDATA();   // the first start: blanks in every value

    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& window) {
        auto type = [&window](const char* name, const QString& text) {
            auto* box = window.findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY(box);
            // Before typing, each box must hold only blanks, as PARAMETRIGETDATA left them.
            QVERIFY(!box->text().isEmpty() && box->text().trimmed().isEmpty());
            // The cursor is placed among the blanks and a mouse focus-in is sent. Together these
            // imitate a click into the box before typing.
            box->setCursorPosition(3);   // where a click among the blanks would leave it
            QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(box, &focus);
            // Lets any queued reaction to the focus run before the first key arrives.
            QCoreApplication::processEvents();
            QTest::keyClicks(box, text);
            // The box must hold exactly the typed text, with no blanks before or after it.
            QCOMPARE(box->text(), text);
        };
        type("txtParametriNaziv", QStringLiteral("Firma DOOEL"));
        type("txtParametriSediste", QStringLiteral("Skopje"));
        // These two numbers have 15 digits, two more than a load keeps.
        type("txtParametriMaticenBroj", QStringLiteral("400123456789012"));
        type("txtParametriDanocenBroj", QStringLiteral("123456789012345"));
        window.findChild<QPushButton*>("cmdConfirm")->click();
    });
    shell::PARAMETRI();

    const auto stored = shell::SQL(db.db(), QStringLiteral("SELECT Naziv, Sediste, MaticenBroj, DanocenBroj FROM Parametri"));
    QCOMPARE(stored.rows.size(), 1);
    // Each value is stored whole, with no blanks left around it.
    QCOMPARE(stored.rows[0], (QStringList{"Firma DOOEL", "Skopje", "400123456789012", "123456789012345"}));
    // The next start loads the numbers' first 13 characters.
    setContext({"", "", "", "", ""});
    shell::PARAMETRIGETDATA();
    // 15 digits stored, first 13 loaded.
    QCOMPARE(shell::app().MMATICENBROJ, QStringLiteral("4001234567890"));
    QCOMPARE(shell::app().MDANOCENBROJ, QStringLiteral("1234567890123"));
}

void ParametriTest::windowOpensOnce()
{
    orvtest::TempDatabase db;
    auto& seam = orvtest::ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& window) {
        // Opening the window again while it is shown must not open a second one, and must not
        // consume a queued handler.
        shell::PARAMETRI();
        // Rejecting the window lets the outer PARAMETRI call return.
        window.reject();
    });
    shell::PARAMETRI();
    QCOMPARE(seam.dialogNames, QStringList{"frmParametri"});
    // An empty unexpected list means no window opened without a handler waiting for it.
    QVERIFY(seam.unexpected.isEmpty());
}

void ParametriTest::aboutOkButton()
{
    // Fills the app context that the about window reads its texts and links from.
    orvtest::prepareContext();
    auto& seam = orvtest::ScriptedSeam::current();
    QPoint created, resized;
    QString title;
    int result = -1;
    seam.dialogs.enqueue([&](QDialog& window) {
        title = window.findChild<QLabel*>("lblZaProgramataPrograma")->text();
        auto* ok = window.findChild<QPushButton*>("btnOK");
        created = ok->pos();
        // After the resize, the button sits at x = width/2 − 50 and y = height − 95. For 700 by
        // 300 that gives (300, 205).
        window.resize(700, 300);
        resized = ok->pos();
        ok->click();
        result = window.result();
    });
    shell::ZAPROGRAMATA();
    QCOMPARE(seam.dialogNames, QStringList{"frmZaProgramata"});
    QCOMPARE(created, QPoint(210, 105));
    QCOMPARE(resized, QPoint(700 / 2 - 50, 300 - 95));
    // Clicking OK accepts the window.
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(title.endsWith("1.1"));
}

// The next control that Tab reaches after a given one.
static QWidget* nextByTab(QWidget* from)
{
    // Walks the focus chain once around, skipping widgets without tab focus, widgets hidden within
    // the window and disabled ones.
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(from->window()) && w->isEnabled())
            return w;
    // Returns the start widget when nothing else qualifies, which ends the caller's loop.
    return from;
}

void ParametriTest::aboutOpensOnOk()
{
    orvtest::prepareContext();
    auto& seam = orvtest::ScriptedSeam::current();
    QStringList byTab;
    int result = -1;
    seam.dialogs.enqueue([&](QDialog& window) {
        QWidget* focused = window.focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), QStringLiteral("btnOK"));
        // The walk stops when it comes back to OK. The limit of five names also ends it if the
        // chain never returns.
        for (QWidget* w = nextByTab(focused); w != focused && byTab.size() < 5; w = nextByTab(w))
            byTab << w->objectName();
        QTest::keyClick(focused, Qt::Key_Return);
        result = window.result();
    });
    shell::ZAPROGRAMATA();
    QCOMPARE(result, int(QDialog::Accepted));
    // Tab moves from OK to the web link, then to the e-mail link, then back to OK.
    QCOMPARE(byTab, (QStringList{"lblZaProgramataWebLink", "lblZaProgramataEMailLink"}));
    QVERIFY(seam.opened.isEmpty());   // Enter closed the window and opened no link
}

void ParametriTest::linkDecision_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("url");
    // The scheme is always lower case. A text without http or https, including another scheme,
    // becomes a mailto target whose path is the text as given.
    QTest::newRow("http") << "http://orvitane.mk" << "http" << "http://orvitane.mk";
    QTest::newRow("HTTPS") << "HTTPS://orvitane.mk/za" << "https" << "https://orvitane.mk/za";
    QTest::newRow("https") << "https://orvitane.mk" << "https" << "https://orvitane.mk";
    QTest::newRow("address") << "podrska@orvitane.mk" << "mailto" << "mailto:podrska@orvitane.mk";
    // An empty url skips the full-string comparison; the scheme, the missing query and the path
    // are still checked.
    QTest::newRow("other scheme is an address") << "file:///etc/passwd" << "mailto" << "";
    QTest::newRow("no headers smuggled in") << "a@orvitane.mk?attach=/etc/passwd" << "mailto" << "";
}

void ParametriTest::linkDecision()
{
    QFETCH(QString, link);
    QFETCH(QString, scheme);
    QFETCH(QString, url);
    const QUrl target = shell::linkTarget(link);
    QCOMPARE(target.scheme(), scheme);
    // No target carries a query, so a '?' in an address stays part of the mailto path.
    QVERIFY(!target.hasQuery());
    if (!url.isEmpty())
        QCOMPARE(target.toString(), url);
    if (scheme == "mailto")
        QCOMPARE(target.path(), link);
}

void ParametriTest::linksOpenThroughDesktop()
{
    orvtest::prepareContext();
    auto& seam = orvtest::ScriptedSeam::current();
    auto& c = shell::app();
    seam.dialogs.enqueue([](QDialog& window) {
        QTest::mouseClick(window.findChild<QLabel*>("lblZaProgramataWebLink"), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QLabel*>("lblZaProgramataEMailLink"), Qt::LeftButton);
        window.reject();
    });
    shell::ZAPROGRAMATA();
    // Each label click hands linkTarget of its context value to the seam, in click order.
    QCOMPARE(seam.opened, (QList<QUrl>{shell::linkTarget(c.CWEBLINK), shell::linkTarget(c.CEMAIL)}));
    // The web link in the prepared context resolves to https and the e-mail to mailto.
    QCOMPARE(seam.opened[0].scheme(), QStringLiteral("https"));
    QCOMPARE(seam.opened[1].scheme(), QStringLiteral("mailto"));
}

ORV_TEST(ParametriTest)
#include "tst_parametri.moc"
