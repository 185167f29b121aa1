/*
 * Tests the employees list window that registers::VRABOTENI opens. The tests cover the columns and
 * layout it shows, the upgrade of an older Vraboteni table, how OdiNaRabota becomes the tick text,
 * and adding, editing and deleting through its buttons, keys and double-click. Every test builds a
 * temporary database, opens the window and lets the scripted seam answer the edit dialogs and
 * questions it raises. Cleanup closes the window and flushes its deletion, so the next test, or a
 * reopening within one test, gets a new window with fresh defaults. Rows are read back through the
 * window's row data.
 */
#include "tests/common/fixture.h"
#include "tests/registers/oldtables.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "gridtoolbar/listwindow.h"
#include "registers/vraboteni.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using shell::T;

namespace {

gridtoolbar::ListWindow* employees()
{
    // The open list window, found by object name, or null when none is open.
    return gridtoolbar::findListWindow(QStringLiteral("frmVraboteni"));
}

void closeEmployees()
{
    if (auto* w = employees()) {
        w->close();
        // Flushing deferred deletions at once lets a window deleted on close disappear before the
        // next lookup, so the following VRABOTENI opens a new one, as addEditAndDefaults needs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Window keys act while the window is the active one.
bool activate(QWidget* w)
{
    w->activateWindow();
    // Returns false if the window is not activated in time, which callers check with QVERIFY.
    return QTest::qWaitForWindowActive(w);
}

QString cell(int row, int column)
{
    // Columns follow the 23-cell row: 1 is the first name, 5 the birth date, 9 the tick and 10 the
    // first start.
    return employees()->row(row).value(column);
}

void click(QWidget* window, const char* name)
{
    QPushButton* b = window->findChild<QPushButton*>(QLatin1String(name));
    // On failure, QVERIFY2 returns from this helper only, and the test is already marked failed.
    QVERIFY2(b, name);
    b->click();
}

std::function<void(QDialog&)> enterEmployee(const QString& ime, const QString& number, const QString& start = {})
{
    // Captures by value, since the handler runs after this returns. The surname is fixed, and the
    // start box is touched only when a start is given.
    return [=](QDialog& d) {
        d.findChild<QLineEdit*>("txtVraboteniIme")->setText(ime);
        d.findChild<QLineEdit*>("txtVraboteniPrezime")->setText(QStringLiteral("Петровски"));
        d.findChild<QLineEdit*>("txtVraboteniMaticenBroj")->setText(number);
        if (!start.isEmpty())
            d.findChild<QLineEdit*>("txtVraboteniPocetokPonPet")->setText(start);
        click(&d, "cmdConfirm");
    };
}

} // namespace

// init empties the seam and cleanup closes the window after each test, because VRABOTENI reuses a
// window that is still open.
class VraboteniListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { orvtest::ScriptedSeam::current().clear(); }
    void cleanup() { closeEmployees(); }
    void opensOnceWithItsColumns();
    void upgradesAnOlderTable();
    void tick_data();
    void tick();
    void addEditAndDefaults();
    void editOnEmptyList();
    void deleteRefusedByMemberships();
    void unreadMembershipsAreNotSavedOver();
};

void VraboteniListTest::opensOnceWithItsColumns()
{
    orvtest::TempDatabase db;
    db.exec(QStringLiteral("INSERT INTO Vraboteni (Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES ('Ана', 'Илиева', '0202992450022', 1)"));
    registers::VRABOTENI();
    auto* w = employees();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), T.CTITVRABOTENI);
    QCOMPARE(w->size(), QSize(1100, 550));
    auto* grid = w->grid();
    QCOMPARE(grid->objectName(), QStringLiteral("grdVraboteni"));
    // 23 columns, with the key (0) and the last cell (22) hidden and the tick (9) shown.
    QCOMPARE(grid->model()->columnCount(), 23);
    QVERIFY(grid->isColumnHidden(0));
    QVERIFY(grid->isColumnHidden(22));
    QVERIFY(!grid->isColumnHidden(9));
    QCOMPARE(grid->geometry(), QRect(0, 40, 1090, 410));
    QCOMPARE(w->findChild<QPushButton*>("btnIzbrisi")->pos(), QPoint(330, 452));
    QCOMPARE(w->state().rowCount(), 1);
    QCOMPARE(cell(0, 1), QStringLiteral("Ана"));

    // A second opening changes nothing: no second window, no reload.
    db.exec(QStringLiteral("INSERT INTO Vraboteni (Ime, Prezime, MaticenBroj) VALUES ('Петар', 'Трајков', '0101990450011')"));
    registers::VRABOTENI();
    QCOMPARE(employees(), w);
    // Still one row: the reused window did not requery.
    QCOMPARE(w->state().rowCount(), 1);
}

void VraboteniListTest::upgradesAnOlderTable()
{
    orvtest::TempDatabase db;
    // Builds the table in its older shape before VRABOTENI runs, then adds a row with only a
    // first-shift start.
    orvtest::makeOldEmployeeTable(db);
    db.exec(QStringLiteral("INSERT INTO Vraboteni (Ime, Prezime, MaticenBroj, PocetokPonPet) VALUES ('Ана', 'Илиева', '0202992450022', '08:00')"));
    registers::VRABOTENI();
    const QList<orvtest::Message> shown = orvtest::ScriptedSeam::current().takeMessages();
    // The upgrade shows no message.
    QVERIFY(shown.isEmpty());
    QCOMPARE(shell::tableColumns(db.db(), QStringLiteral("Vraboteni")).size(), 23);
    QCOMPARE(db.count(QStringLiteral("VraboteniReligiiZaednici")), 0);   // created again
    QCOMPARE(cell(0, 10), QStringLiteral("08:00"));
    // The old row's second-shift cell is empty.
    QCOMPARE(cell(0, 16), QString());

    // Saved before the second shift was filled in: refused until it is.
    auto& seam = orvtest::ScriptedSeam::current();
    employees()->selectRow(0);
    seam.dialogs.enqueue([&](QDialog& d) {
        click(&d, "cmdConfirm");
        // Saving with that empty cell is refused with CPORNEVALIDENPOCETOKPONPET, and cancel then
        // closes the dialog.
        QCOMPARE(seam.takeTexts(), QStringList{T.CPORNEVALIDENPOCETOKPONPET});
        click(&d, "cmdCancel");
    });
    click(employees(), "btnIzmeni");
    QCOMPARE(seam.dialogNames, QStringList{"frmVraboteniChange"});
}

void VraboteniListTest::tick_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("tick");
    QTest::newRow("goes") << QVariant(1) << "v";
    QTest::newRow("does not") << QVariant(0) << " ";
    QTest::newRow("null") << QVariant() << " ";
    // Only 1 gives 'v'; 0 and NULL give a blank, and another number gives an empty string.
    QTest::newRow("other number") << QVariant(2) << "";
}

void VraboteniListTest::tick()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, tick);
    orvtest::TempDatabase db;
    // Bound as a parameter, so the null row stores a real NULL.
    db.exec(QStringLiteral("INSERT INTO Vraboteni (Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES ('Ана', 'Илиева', '0202992450022', ?)"),
            {stored});
    registers::VRABOTENI();
    QCOMPARE(cell(0, 9), tick);
}

void VraboteniListTest::addEditAndDefaults()
{
    orvtest::TempDatabase db;
    auto& seam = orvtest::ScriptedSeam::current();
    registers::VRABOTENI();
    auto* w = employees();

    seam.dialogs.enqueue(enterEmployee(QStringLiteral("Марко"), QStringLiteral("1503985450001"), QStringLiteral("07:00")));
    QVERIFY(activate(w));
    // Insert on the grid adds a row, but only reaches it while the window is active.
    QTest::keyClick(w->grid(), Qt::Key_Insert);
    QCOMPARE(w->state().rowCount(), 1);
    QCOMPARE(cell(0, 1), QStringLiteral("Марко"));
    QCOMPARE(cell(0, 5), QString());      // no birth date entered: none stored, not today's
    QCOMPARE(cell(0, 9), QStringLiteral("v"));
    QCOMPARE(cell(0, 10), QStringLiteral("07:00"));

    // The next new employee starts from the schedule just saved.
    seam.dialogs.enqueue([](QDialog& d) {
        QCOMPARE(d.findChild<QLineEdit*>("txtVraboteniPocetokPonPet")->displayText(), QStringLiteral("07:00"));
        click(&d, "cmdCancel");
    });
    // btnDodaj opens the second dialog, which the queued handler checks and cancels.
    click(w, "btnDodaj");

    // Editing reads the row back from the grid, the tick as the check box.
    w->selectRow(0);
    seam.dialogs.enqueue([](QDialog& d) {
        QCOMPARE(d.windowTitle(), T.CTITEDITIRAJZAPIS);
        auto* goes = d.findChild<QCheckBox*>("chbVraboteniOdiNaRabota");
        QVERIFY(goes->isChecked());
        goes->setChecked(false);
        click(&d, "cmdConfirm");
    });
    // A double-click on a row opens the edit.
    Q_EMIT w->grid()->doubleClicked(w->grid()->model()->index(0, 1));
    // Unticking shows as ' ' in the tick column.
    QCOMPARE(cell(0, 9), QStringLiteral(" "));
    QVERIFY(seam.unexpected.isEmpty());

    // A new opening of the window starts from the fixed defaults again.
    closeEmployees();
    registers::VRABOTENI();
    seam.dialogs.enqueue([](QDialog& d) {
        QCOMPARE(d.findChild<QLineEdit*>("txtVraboteniPocetokPonPet")->displayText(), QStringLiteral("08:00"));
        click(&d, "cmdCancel");
    });
    click(employees(), "btnDodaj");
    // Four dialogs in all: the add, the cancelled add, the edit and the add after reopening.
    QCOMPARE(seam.dialogNames.size(), 4);
}

void VraboteniListTest::editOnEmptyList()
{
    orvtest::TempDatabase db;
    auto& seam = orvtest::ScriptedSeam::current();
    registers::VRABOTENI();
    // btnIzmeni with no rows shows CPORNEPOSTOINITUEDENRED and opens nothing.
    click(employees(), "btnIzmeni");
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList{T.CPORNEPOSTOINITUEDENRED});
    QVERIFY(seam.dialogNames.isEmpty());
}

void VraboteniListTest::deleteRefusedByMemberships()
{
    orvtest::TempDatabase db;
    db.exec(QStringLiteral("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (1, '01', 'Православна', 1)"));
    db.exec(QStringLiteral("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj) VALUES (1, 'Ана', 'Илиева', '0202992450022')"));
    db.exec(QStringLiteral("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj) VALUES (2, 'Петар', 'Трајков', '0101990450011')"));
    db.exec(QStringLiteral("INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (1, 1)"));
    auto& seam = orvtest::ScriptedSeam::current();
    registers::VRABOTENI();
    auto* w = employees();

    // Two yes answers, one for each delete below.
    seam.answers.enqueue(true);
    seam.answers.enqueue(true);
    w->selectRow(0);
    // Ана still has a membership, so after the yes the database refuses and both rows stay.
    click(w, "btnIzbrisi");
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 2);     // the question, then the database's refusal
    // The question is the record text followed by the first name, a space and a question mark.
    QCOMPARE(shown.first().text, T.CPORDALIBRISEZAPIS + QStringLiteral("Ана ?"));
    QCOMPARE(shown.last().kind, platform::MessageKind::Stop);
    QCOMPARE(w->state().rowCount(), 2);

    w->selectRow(1);
    QVERIFY(activate(w));
    // Delete on the active grid removes Петар after one question, and Ана is left.
    QTest::keyClick(w->grid(), Qt::Key_Delete);
    QCOMPARE(seam.takeMessages().size(), 1);
    QCOMPARE(w->state().rowCount(), 1);
    QCOMPARE(cell(0, 1), QStringLiteral("Ана"));
}

void VraboteniListTest::unreadMembershipsAreNotSavedOver()
{
    orvtest::TempDatabase db;
    db.exec(QStringLiteral("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (1, '01', 'Православна', 1)"));
    db.exec(QStringLiteral("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj) VALUES (1, 'Ана', 'Илиева', '0202992450022')"));
    db.exec(QStringLiteral("INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (1, 1)"));
    registers::VRABOTENI();
    // The memberships' query can no longer read the communities it joins.
    db.exec(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    // Renamed after the window has loaded, so only the edit's membership read meets the missing
    // name.
    db.exec(QStringLiteral("ALTER TABLE ReligiiZaednici RENAME TO Zaednici"));
    auto& seam = orvtest::ScriptedSeam::current();
    employees()->selectRow(0);
    employees()->editRow();
    // The error was shown and no dialog ran (the strict seam fails one that opens), so nothing
    // could replace the membership by none.
    QVERIFY(seam.dialogNames.isEmpty());
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, platform::MessageKind::Stop);
    // The membership row is still there.
    QCOMPARE(db.count(QStringLiteral("VraboteniReligiiZaednici")), 1);
}

ORV_TEST(VraboteniListTest)
#include "tst_vrabotenilist.moc"
