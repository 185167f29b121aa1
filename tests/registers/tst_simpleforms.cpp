// The code-table window: its save rules, its edit dialog and its list window, on the
// communities table and on a second code table of the same shape.
#include "registers/simpleforms.h"
#include "shell/appcontext.h"
#include "shell/schema.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include <memory>

using orvtest::ScriptedSeam;
using gridtoolbar::ListWindow;
using registers::CodeRecord;
using shell::T;

// Registers CodeRecord with Qt's meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(CodeRecord)

namespace {

// A made-up code table beside the communities, to show nothing is bound to one table.
const QString kOther = QStringLiteral("Valuti");

// The rows of a code table as "Sifra|Opis|Status", in key order.
QStringList stored(const QString& table)
{
    QStringList rows;
    // The table name is joined into the query text. Ordering by ID gives insertion order, and each
    // row is joined with '|', for example "10|Десет|1".
    const auto result = shell::SQL(shell::app().DB(), "SELECT Sifra, Opis, Status FROM " + table + " ORDER BY ID");
    for (const QStringList& row : result.rows)
        rows.append(row.join('|'));
    return rows;
}

// Fills a code table with "10", "9" and "Z" (keys 1, 2, 3 in that order).
void fill(const orvtest::TempDatabase& db, const QString& table)
{
    // Creates the code table from its schema before the three rows, so the same helper works for
    // the communities table and for kOther.
    db.exec(shell::schema::codeTable(table));
    db.exec("INSERT INTO " + table + " (Sifra, Opis, Status) VALUES ('10', 'Десет', 1), "
            "('9', 'Девет', 2), ('Z', 'Зет', 1)");
}

// Records what one scripted run of the edit dialog saw and what editCodeRecord returned.
struct DialogRun {
    bool saved = false;
    bool stayedOpen = false;        // after the confirm
    QString sifra, opis;            // the boxes after the confirm
    // Read before any status button is clicked, so it reflects the record the dialog was given.
    int option = 0;                 // the chosen status option when the dialog opened
    QString title;
};

// Runs the dialog for start: types sifra and opis (null: leaves the box), chooses status
// (0: leaves it), confirms; when the dialog stayed open, records what it holds and cancels.
DialogRun runDialog(const QString& table, const CodeRecord& start, const QString& sifra,
                    const QString& opis, int status = 0)
{
    DialogRun run;
    // The handler captures run and the arguments by reference. That is only valid because it runs
    // inside editCodeRecord below, before this function returns.
    ScriptedSeam::current().dialogs.enqueue([&](QDialog& dialog) {
        run.title = dialog.windowTitle();
        // The dialog's single button group reports its checked id, which is 1 or 2 in the cases
        // shown.
        run.option = dialog.findChild<QButtonGroup*>()->checkedId();
        auto* boxSifra = dialog.findChild<QLineEdit*>("txtSimpleFormsSifra");
        auto* boxOpis = dialog.findChild<QLineEdit*>("txtSimpleFormsOpis");
        // A null QString leaves the box as opened, while an empty one clears it. The dialog tests
        // pass QString() to confirm what the record held.
        if (!sifra.isNull())
            boxSifra->setText(sifra);
        if (!opis.isNull())
            boxOpis->setText(opis);
        if (status)
            dialog.findChild<QRadioButton*>(QStringLiteral("rgSimpleFormsStatus%1").arg(status))->click();
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdConfirm"), Qt::LeftButton);
        // The dialog stayed open when it is still visible and not accepted after the confirm,
        // which is how a refused save shows.
        run.stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        run.sifra = boxSifra->text();
        run.opis = boxOpis->text();
        // A dialog that stayed open is cancelled, so it ends without a save.
        if (run.stayedOpen)
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    // editCodeRecord returns an optional. A value means the confirm wrote the row.
    run.saved = registers::editCodeRecord(table, start).has_value();
    return run;
}

// The open code-table window, or nullptr.
ListWindow* codeWindow()
{
    return gridtoolbar::findListWindow("frmSimpleForms");
}

// A column of the grid's rows, top to bottom.
QStringList gridColumn(const ListWindow* window, int column)
{
    QStringList values;
    const QAbstractItemModel* model = window->grid()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        values.append(model->index(r, column).data().toString());
    return values;
}

// Selects whole rows through column 1, since column 0 holds the hidden key. Clearing first makes
// the list exactly the selection, in the order given.
void select(ListWindow* window, const QList<int>& rows)
{
    QTableView* grid = window->grid();
    grid->clearSelection();
    for (const int r : rows)
        grid->selectionModel()->select(grid->model()->index(r, 1),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The second code table's window: no table refers to it.
void openOther()
{
    // An empty reference list means no table is checked before a delete. The last argument is the
    // refusal text for this window.
    registers::SIMPLEFORMS(kOther, "Валути", {}, "не се брише");
}

bool tableExists(const QString& name)
{
    // The count comes back as text. A failed query gives an empty value, which is not "1", so a
    // missing table and a failed query both report false.
    return shell::SQL(shell::app().DB(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?",
                      {name}).rows.value(0).value(0) == "1";
}

} // namespace

class SimpleFormsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The texts are needed by the data tables, before any fixture exists.
    void initTestCase() { orvtest::prepareContext(); }
    void init() { ScriptedSeam::current().clear(); }

    void saveRules_data();
    void saveRules();
    void statusOption_data();
    void statusOption();
    void dialogOpensWithTheRecord_data();
    void dialogOpensWithTheRecord();
    void dialogStaysOpenOnRefusal_data();
    void dialogStaysOpenOnRefusal();
    void cancelWritesNothing();

    void windowLists_data();
    void windowLists();
    void windowAddsAndEdits();
    void windowDuplicateKeepsDialog();
    void referencedNotDeleted_data();
    void referencedNotDeleted();
    void failedCheckRefuses();
    void keysAfterSearchBox();
    void secondOpenChangesNothing();
    void cleanup();

private:
    // The database lives in a member so it outlives the test body while the window still uses it.
    // cleanup deletes the window before resetting the database.
    std::unique_ptr<orvtest::TempDatabase> windowDb;
};

void SimpleFormsTest::saveRules_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<CodeRecord>("record");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");        // the refusal, or part of the database's error
    QTest::addColumn<QStringList>("rows");

    // The three rows fill() writes, in key order.
    const QStringList before{"10|Десет|1", "9|Девет|2", "Z|Зет|1"};
    auto add = [](QString sifra, QString opis, int status = 1) {
        // The field order is isNew, id, sifra, opis, status. A new record has an empty id.
        return CodeRecord{true, {}, sifra, opis, status};
    };
    auto change = [](QString id, QString sifra, QString opis, int status = 1) {
        return CodeRecord{false, id, sifra, opis, status};
    };
    // Every case runs on both tables. The row name is prefixed with the table, as in "Valuti: new
    // row".
    for (const QString& table : {QString(shell::schema::kReligiiZaednici), kOther}) {
        // Returns the new data row with the table column already filled, so each case only adds
        // the remaining columns.
        auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(table + ": " + name)) << table; };
        row("new row") << add("11", "Единаесет") << true << "" << before + QStringList{"11|Единаесет|1"};
        row("new inactive row") << add("8", "Осум", 2) << true << "" << before + QStringList{"8|Осум|2"};
        // Code and description are stored exactly as typed, surrounding blanks included.
        row("kept as typed") << add(" a1 ", " опис ") << true << "" << before + QStringList{" a1 | опис |1"};
        // Codes are compared case-sensitively by the database, so "z" is a new code beside "Z".
        row("case makes another code") << add("z", "мало зет") << true << "" << before + QStringList{"z|мало зет|1"};
        row("empty code") << add("", "Опис") << false << T.CPORPRAZNASIFRA << before;
        row("blanks-only code") << add("   ", "Опис") << false << T.CPORPRAZNASIFRA << before;
        row("empty description") << add("12", "") << false << T.CPORPRAZENOPIS << before;
        row("blanks-only description") << add("12", "  ") << false << T.CPORPRAZENOPIS << before;
        // When both fields are blank, only the code's message is shown.
        row("code checked first") << add(" ", " ") << false << T.CPORPRAZNASIFRA << before;
        // "UNIQUE" marks the database's own refusal. Its message contains that word, unlike the
        // texts of the dialog's own checks.
        row("duplicate code") << add("9", "Друго девет") << false << "UNIQUE" << before;
        // Record 2 is "9|Девет|2". It becomes "09" with status 1, and the other rows are
        // untouched.
        row("change") << change("2", "09", "Девет нули", 1) << true << ""
                      << QStringList{"10|Десет|1", "09|Девет нули|1", "Z|Зет|1"};
        // Keeping the record's own code "10" is not a duplicate, so the change is written.
        row("change keeps its own code") << change("1", "10", "Десет!", 2) << true << ""
                                         << QStringList{"10|Десет!|2", "9|Девет|2", "Z|Зет|1"};
        // Moving record 1 onto "Z" collides with record 3, so the database refuses and nothing
        // changes.
        row("change onto another code") << change("1", "Z", "Десет") << false << "UNIQUE" << before;
        row("change to a blank code") << change("1", " ", "Десет") << false << T.CPORPRAZNASIFRA << before;
    }
}

void SimpleFormsTest::saveRules()
{
    QFETCH(QString, table);
    QFETCH(CodeRecord, record);
    QFETCH(bool, written);
    QFETCH(QString, message);
    QFETCH(QStringList, rows);

    orvtest::TempDatabase db;
    fill(db, table);
    auto& seam = ScriptedSeam::current();

    // The return value tells whether a row was written. The table is compared either way, so a
    // refused save must leave it as filled.
    QCOMPARE(registers::saveCodeRecord(table, record), written);
    QCOMPARE(stored(table), rows);
    const QList<orvtest::Message> shown = seam.takeMessages();
    if (written) {
        QVERIFY(shown.isEmpty());
        // The status is a whole number, not text.
        QCOMPARE(shell::SQL(db.db(), "SELECT count(*) FROM " + table + " WHERE typeof(Status) <> 'integer'")
                     .rows.value(0).value(0), QString("0"));
        return;
    }
    QCOMPARE(shown.size(), 1);
    const orvtest::Message& refusal = shown.first();
    // No refusal carries a title, whether it comes from the dialog or from the database.
    QVERIFY(refusal.title.isEmpty());
    if (message != QLatin1String("UNIQUE")) {
        // A refusal of the dialog's own: a plain box that names nothing else.
        QCOMPARE(int(refusal.kind), int(platform::MessageKind::Plain));
        QCOMPARE(refusal.text, message);
    } else {
        // The database's refusal, as every failed statement is shown.
        QCOMPARE(int(refusal.kind), int(platform::MessageKind::Stop));
        QVERIFY2(refusal.text.contains(message) && refusal.text.contains(" Query is : "), qPrintable(refusal.text));
    }
}

void SimpleFormsTest::statusOption_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
    // Only "2" maps to option 2. Every other stored text, including "0", "-2", empty and words,
    // falls back to option 1.
    QTest::newRow("active") << "1" << 1;
    QTest::newRow("inactive") << "2" << 2;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("three") << "3" << 1;
    QTest::newRow("minus two") << "-2" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("text") << "два" << 1;
}

void SimpleFormsTest::statusOption()
{
    QFETCH(QString, stored);
    QFETCH(int, option);
    QCOMPARE(registers::statusOption(stored), option);
}

void SimpleFormsTest::dialogOpensWithTheRecord_data()
{
    QTest::addColumn<CodeRecord>("start");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("option");
    QTest::newRow("new row") << CodeRecord{} << T.CTITDODAJNOVZAPIS << 1;
    QTest::newRow("active row") << CodeRecord{false, "1", "10", "Десет", 1} << T.CTITEDITIRAJZAPIS << 1;
    QTest::newRow("inactive row") << CodeRecord{false, "2", "9", "Девет", 2} << T.CTITEDITIRAJZAPIS << 2;
    // statusOption("5") gives 1, so the record opens as active.
    QTest::newRow("odd status") << CodeRecord{false, "3", "Z", "Зет", registers::statusOption("5")}
                                << T.CTITEDITIRAJZAPIS << 1;
}

void SimpleFormsTest::dialogOpensWithTheRecord()
{
    QFETCH(CodeRecord, start);
    QFETCH(QString, title);
    QFETCH(int, option);

    orvtest::TempDatabase db;
    fill(db, kOther);
    // Confirms what it was given: an edit writes the row back unchanged, a new row is refused
    // as empty.
    const DialogRun run = runDialog(kOther, start, QString(), QString());
    QCOMPARE(ScriptedSeam::current().dialogNames, QStringList{"frmSimpleFormsChange"});
    QCOMPARE(run.title, title);
    QCOMPARE(run.option, option);
    QCOMPARE(run.sifra, start.sifra);
    QCOMPARE(run.opis, start.opis);
    QCOMPARE(run.saved, !start.isNew);
    QCOMPARE(run.stayedOpen, start.isNew);
    QCOMPARE(ScriptedSeam::current().takeTexts(), start.isNew ? QStringList{T.CPORPRAZNASIFRA} : QStringList{});
    if (!start.isNew)
        QCOMPARE(stored(kOther).at(start.id.toInt() - 1),
                 start.sifra + '|' + start.opis + '|' + QString::number(option));
}

void SimpleFormsTest::dialogStaysOpenOnRefusal_data()
{
    QTest::addColumn<CodeRecord>("start");
    QTest::addColumn<QString>("sifra");
    QTest::addColumn<QString>("opis");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("rows");

    const QStringList before{"10|Десет|1", "9|Девет|2", "Z|Зет|1"};
    const CodeRecord edit9{false, "2", "9", "Девет", 2};
    // Status 0 in a case leaves the option as the dialog opened it.
    QTest::newRow("new, saved") << CodeRecord{} << "A" << "Еј" << 2 << true << before + QStringList{"A|Еј|2"};
    QTest::newRow("new, blank code") << CodeRecord{} << " " << "Еј" << 2 << false << before;
    QTest::newRow("new, blank description") << CodeRecord{} << "A" << "   " << 0 << false << before;
    // "10" already exists, so the database refuses the new row.
    QTest::newRow("new, duplicate code") << CodeRecord{} << "10" << "Пак десет" << 0 << false << before;
    QTest::newRow("edit, saved") << edit9 << "99" << "Деведесет и девет" << 1 << true
                                 << QStringList{"10|Десет|1", "99|Деведесет и девет|1", "Z|Зет|1"};
    QTest::newRow("edit, duplicate code") << edit9 << "Z" << "Зет" << 1 << false << before;
}

// Only a confirm that wrote its row closes the dialog; every refusal, the database's too,
// leaves it open with what was typed.
void SimpleFormsTest::dialogStaysOpenOnRefusal()
{
    QFETCH(CodeRecord, start);
    QFETCH(QString, sifra);
    QFETCH(QString, opis);
    QFETCH(int, status);
    QFETCH(bool, saved);
    QFETCH(QStringList, rows);

    orvtest::TempDatabase db;
    fill(db, shell::schema::kReligiiZaednici);
    const DialogRun run = runDialog(shell::schema::kReligiiZaednici, start, sifra, opis, status);
    QCOMPARE(run.saved, saved);
    QCOMPARE(run.stayedOpen, !saved);
    // Even after a refusal the boxes still hold what was typed.
    QCOMPARE(run.sifra, sifra);
    QCOMPARE(run.opis, opis);
    QCOMPARE(stored(shell::schema::kReligiiZaednici), rows);
    const QList<orvtest::Message> shown = ScriptedSeam::current().takeMessages();
    QCOMPARE(shown.size(), saved ? 0 : 1);
}

void SimpleFormsTest::cancelWritesNothing()
{
    orvtest::TempDatabase db;
    fill(db, kOther);
    // Types a record and then cancels. Cancel must return an empty optional and add no row.
    ScriptedSeam::current().dialogs.enqueue([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtSimpleFormsSifra")->setText("Q");
        dialog.findChild<QLineEdit*>("txtSimpleFormsOpis")->setText("Кју");
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    QVERIFY(!registers::editCodeRecord(kOther, CodeRecord{}));
    QCOMPARE(stored(kOther).size(), 3);
}

void SimpleFormsTest::cleanup()
{
    // The window is deleted before its database is reset. Deleting a null window is harmless.
    delete codeWindow();
    windowDb.reset();
}

void SimpleFormsTest::windowLists_data()
{
    QTest::addColumn<bool>("communities");
    QTest::newRow("communities") << true;
    QTest::newRow("made-up table") << false;
}

// The window on either table: made when missing, every row in the byte order of its code,
// the status as its number, the key hidden, the buttons where the window puts them.
void SimpleFormsTest::windowLists()
{
    QFETCH(bool, communities);
    windowDb = std::make_unique<orvtest::TempDatabase>();
    const QString table = communities ? QString(shell::schema::kReligiiZaednici) : kOther;
    if (!communities) {
        // The window makes its table.
        openOther();
        QVERIFY(codeWindow());
        QVERIFY(tableExists(kOther));
        QVERIFY(gridColumn(codeWindow(), 1).isEmpty());
        delete codeWindow();
    }
    fill(*windowDb, table);
    // Adds 'a' (key 4) and '100' (key 5) to the three rows from fill().
    windowDb->exec("INSERT INTO " + table + " (Sifra, Opis, Status) VALUES ('a', 'мало а', 2), ('100', 'Сто', 1)");
    if (communities)
        registers::RELIGIIZAEDNICI();
    else
        openOther();

    ListWindow* window = codeWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), communities ? T.CTITRELIGII : QString("Валути"));
    QCOMPARE(window->grid()->objectName(), QString("grdSimpleForms"));
    // Codes sort by byte order: "10" < "100" < "9" < "Z" < "a". Digits come before uppercase
    // letters, which come before lowercase ones.
    QCOMPARE(gridColumn(window, 1), (QStringList{"10", "100", "9", "Z", "a"}));
    QCOMPARE(gridColumn(window, 2), (QStringList{"Десет", "Сто", "Девет", "Зет", "мало а"}));
    QCOMPARE(gridColumn(window, 3), (QStringList{"1", "1", "2", "1", "2"}));
    // The hidden key column follows the sorted rows, so keys appear as 1, 5, 2, 3, 4.
    QCOMPARE(gridColumn(window, 0), (QStringList{"1", "5", "2", "3", "4"}));
    QVERIFY(window->grid()->isColumnHidden(0));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(window->grid()->model()->headerData(c, Qt::Horizontal).toString(), T.AHEADERSSIMPLEFORMS.at(c));

    // The buttons sit 95 pixels above the window's bottom. Each is 105 by 25 pixels, and they are
    // placed 120 pixels apart starting at x = 30.
    const int H = window->height();
    QCOMPARE(window->control<QPushButton>("btnDodaj")->geometry(), QRect(30, H - 95, 105, 25));
    QCOMPARE(window->control<QPushButton>("btnIzmeni")->geometry(), QRect(150, H - 95, 105, 25));
    QCOMPARE(window->control<QPushButton>("btnIzbrisi")->geometry(), QRect(270, H - 95, 105, 25));
}

// Add from the button and edit from a double click: each opens the dialog on its own table,
// writes, and the list shows the row at once.
void SimpleFormsTest::windowAddsAndEdits()
{
    windowDb = std::make_unique<orvtest::TempDatabase>();
    fill(*windowDb, shell::schema::kReligiiZaednici);
    // Both tables are filled, but only kOther's window is opened. The communities table must keep
    // its three rows.
    fill(*windowDb, kOther);
    openOther();
    ListWindow* window = codeWindow();
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();

    seam.dialogs.enqueue([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), T.CTITDODAJNOVZAPIS);
        QCOMPARE(dialog.findChild<QButtonGroup*>()->checkedId(), 1);
        dialog.findChild<QLineEdit*>("txtSimpleFormsSifra")->setText("EUR");
        dialog.findChild<QLineEdit*>("txtSimpleFormsOpis")->setText("Евро");
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdConfirm"), Qt::LeftButton);
    });
    QTest::mouseClick(window->control<QPushButton>("btnDodaj"), Qt::LeftButton);
    // The new "EUR" row sorts between "9" and "Z" and appears without a reload.
    QCOMPARE(gridColumn(window, 1), (QStringList{"10", "9", "EUR", "Z"}));
    QCOMPARE(stored(kOther).last(), QString("EUR|Евро|1"));
    QCOMPARE(stored(shell::schema::kReligiiZaednici).size(), 3);

    // The row of "9" (inactive) edited to active under a new description.
    select(window, {1});
    seam.dialogs.enqueue([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), T.CTITEDITIRAJZAPIS);
        QCOMPARE(dialog.findChild<QLineEdit*>("txtSimpleFormsSifra")->text(), QString("9"));
        QCOMPARE(dialog.findChild<QLineEdit*>("txtSimpleFormsOpis")->text(), QString("Девет"));
        QCOMPARE(dialog.findChild<QButtonGroup*>()->checkedId(), 2);
        dialog.findChild<QLineEdit*>("txtSimpleFormsOpis")->setText("Девет (нов)");
        dialog.findChild<QRadioButton*>("rgSimpleFormsStatus1")->click();
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdConfirm"), Qt::LeftButton);
    });
    QTableView* grid = window->grid();
    // The window must be shown before visualRect and the mouse events at the cell's center can
    // reach the viewport.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // This is the description cell of row 1, the "9" row.
    const QRect cell = grid->visualRect(grid->model()->index(1, 2));
    // A double click as the desktop delivers it: a click, then the double-click event.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // One dialog name for the add and one for the double-click edit. The single click before the
    // double click opened no dialog.
    QCOMPARE(seam.dialogNames, (QStringList{"frmSimpleFormsChange", "frmSimpleFormsChange"}));
    // Nothing may be recorded as unexpected. Its text is printed if the check fails.
    QVERIFY2(seam.unexpected.isEmpty(), qPrintable(seam.unexpected));
    QCOMPARE(gridColumn(window, 2).at(1), QString("Девет (нов)"));
    QCOMPARE(gridColumn(window, 3).at(1), QString("1"));
    QCOMPARE(stored(kOther).at(1), QString("9|Девет (нов)|1"));
}

// A duplicate code from the window: the database's message, the dialog still open with what
// was typed, the table and the list unchanged.
void SimpleFormsTest::windowDuplicateKeepsDialog()
{
    windowDb = std::make_unique<orvtest::TempDatabase>();
    fill(*windowDb, shell::schema::kReligiiZaednici);
    registers::RELIGIIZAEDNICI();
    ListWindow* window = codeWindow();
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();
    const QStringList before = stored(shell::schema::kReligiiZaednici);
    bool stayedOpen = false;
    QString typed;
    seam.dialogs.enqueue([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtSimpleFormsSifra")->setText("Z");
        dialog.findChild<QLineEdit*>("txtSimpleFormsOpis")->setText("Втор зет");
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdConfirm"), Qt::LeftButton);
        // Read right after the confirm, before the cancel below closes the dialog.
        stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        typed = dialog.findChild<QLineEdit*>("txtSimpleFormsOpis")->text();
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    window->addRow();
    QVERIFY(stayedOpen);
    QCOMPARE(typed, QString("Втор зет"));
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(int(shown.first().kind), int(platform::MessageKind::Stop));
    QVERIFY(shown.first().text.contains("UNIQUE"));
    QCOMPARE(stored(shell::schema::kReligiiZaednici), before);
    QCOMPARE(gridColumn(window, 1), (QStringList{"10", "9", "Z"}));
}

void SimpleFormsTest::referencedNotDeleted_data()
{
    QTest::addColumn<QString>("reference");      // what names community 2 ("9")
    QTest::addColumn<QList<int>>("selected");    // grid rows: 0 "10", 1 "9", 2 "Z"
    QTest::addColumn<QStringList>("left");       // the codes left in the list

    QTest::newRow("membership") << "membership" << QList<int>{1} << QStringList{"10", "9", "Z"};
    QTest::newRow("non-working day") << "day" << QList<int>{1} << QStringList{"10", "9", "Z"};
    QTest::newRow("one of several, membership") << "membership" << QList<int>{0, 1, 2}
                                                << QStringList{"10", "9", "Z"};
    QTest::newRow("one of several, non-working day") << "day" << QList<int>{0, 2, 1}
                                                     << QStringList{"10", "9", "Z"};
    // Both references name community 2. Rows 0 and 2 are deleted, leaving only "9".
    QTest::newRow("others are deleted") << "both" << QList<int>{0, 2} << QStringList{"9"};
    QTest::newRow("nothing refers") << "" << QList<int>{1} << QStringList{"10", "Z"};
}

// A community that a membership or a non-working day names is refused with the window's
// message before the database's own refusal; one such row among several keeps them all.
void SimpleFormsTest::referencedNotDeleted()
{
    QFETCH(QString, reference);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, left);

    windowDb = std::make_unique<orvtest::TempDatabase>();
    fill(*windowDb, shell::schema::kReligiiZaednici);
    if (reference == "membership" || reference == "both") {
        // The employee gets key 1, which the membership row then ties to community 2.
        windowDb->exec("INSERT INTO Vraboteni (Ime, Prezime, MaticenBroj) VALUES ('Ана', 'Петрова', '0101990455001')");
        windowDb->exec("INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (1, 2)");
    }
    if (reference == "day" || reference == "both")
        windowDb->exec("INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES ('06.01.2024', 2, 'Бадник')");
    registers::RELIGIIZAEDNICI();
    ListWindow* window = codeWindow();
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();

    // The delete is refused only when row 1 (community 2) is selected and something refers to it.
    // Only a delete that goes ahead asks a question, so only then is a yes queued.
    const bool refused = selected.contains(1) && !reference.isEmpty();
    if (!refused)
        seam.answers.enqueue(true);
    select(window, selected);
    QTest::mouseClick(window->control<QPushButton>("btnIzbrisi"), Qt::LeftButton);

    const QList<orvtest::Message> shown = seam.takeMessages();
    if (refused) {
        QCOMPARE(orvtest::textsOf(shown), QStringList{T.CPORNEBRISERELIGIIZAEDNICI});
        // The refusal has the error title CPORGRESKA, unlike the untitled refusals in the save
        // rules.
        QCOMPARE(shown.first().title, T.CPORGRESKA);
    } else {
        // Only the guarded delete's question (answered yes).
        QCOMPARE(shown.size(), 1);
        QCOMPARE(int(shown.first().kind), int(platform::MessageKind::Question));
    }
    QCOMPARE(gridColumn(window, 1), left);
    QCOMPARE(stored(shell::schema::kReligiiZaednici).size(), left.size());
}

// A reference check whose query fails (here: its table is missing) refuses the delete after
// the database's error; nothing is asked and nothing goes.
void SimpleFormsTest::failedCheckRefuses()
{
    windowDb = std::make_unique<orvtest::TempDatabase>();
    fill(*windowDb, kOther);
    // The reference pair names a table that does not exist, so the reference check's query fails.
    registers::SIMPLEFORMS(kOther, "Валути", {{"Nepostoi", "ValutiID"}}, "не се брише");
    ListWindow* window = codeWindow();
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();
    select(window, {0});
    window->deleteRows();
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(int(shown.first().kind), int(platform::MessageKind::Stop));
    // The database's error names the missing table. One stop message is shown, and no question is
    // asked.
    QVERIFY(shown.first().text.contains("Nepostoi"));
    QCOMPARE(stored(kOther).size(), 3);
}

// After the search box has had the focus and lost it, Insert adds to the window's own table
// and Delete still runs the reference check first.
void SimpleFormsTest::keysAfterSearchBox()
{
    windowDb = std::make_unique<orvtest::TempDatabase>();
    fill(*windowDb, shell::schema::kReligiiZaednici);
    // The non-working day names community 1, the "10" row.
    windowDb->exec("INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES ('06.01.2024', 1, 'Бадник')");
    registers::RELIGIIZAEDNICI();
    ListWindow* window = codeWindow();
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();
    // The window has to be active for the focus changes and key clicks below to reach the grid.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Focus goes to the search box and back to the grid before any key is pressed.
    window->control<QLineEdit>("tbSearch")->setFocus(Qt::OtherFocusReason);
    window->grid()->setFocus(Qt::OtherFocusReason);

    select(window, {0});
    // Row 0 is community 1, which the day above names, so Delete is refused with the window's
    // message.
    QTest::keyClick(window->grid(), Qt::Key_Delete);
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList{T.CPORNEBRISERELIGIIZAEDNICI});
    QCOMPARE(stored(shell::schema::kReligiiZaednici).size(), 3);

    // Cleared so that only the dialog opened by Insert is counted.
    seam.dialogNames.clear();
    seam.dialogs.enqueue([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtSimpleFormsSifra")->setText("11");
        dialog.findChild<QLineEdit*>("txtSimpleFormsOpis")->setText("Единаесет");
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdConfirm"), Qt::LeftButton);
    });
    QTest::keyClick(window->grid(), Qt::Key_Insert);
    QCOMPARE(seam.dialogNames, QStringList{"frmSimpleFormsChange"});
    QCOMPARE(stored(shell::schema::kReligiiZaednici).last(), QString("11|Единаесет|1"));
    // "11" sorts between "10" and "9" in byte order.
    QCOMPARE(gridColumn(window, 1), (QStringList{"10", "11", "9", "Z"}));
}

// Asking for the window while it is open, for its own table or another, changes nothing: no
// second window, no table made, the list and title as they were.
void SimpleFormsTest::secondOpenChangesNothing()
{
    windowDb = std::make_unique<orvtest::TempDatabase>();
    fill(*windowDb, shell::schema::kReligiiZaednici);
    registers::RELIGIIZAEDNICI();
    // A QPointer becomes null if the window is deleted, so the comparison below would fail instead
    // of reading freed memory.
    QPointer<ListWindow> first = codeWindow();
    QVERIFY(first);
    select(first, {2});
    // The row is inserted straight into the database. The unchanged three-row list below shows the
    // second open did not reload.
    windowDb->exec("INSERT INTO ReligiiZaednici (Sifra, Opis, Status) VALUES ('0', 'Нула', 1)");

    registers::RELIGIIZAEDNICI();
    openOther();
    QCOMPARE(codeWindow(), first.data());
    int windows = 0;
    // Counts top-level widgets named frmSimpleForms, to catch a second window that the lookup
    // would not report.
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += w->objectName() == "frmSimpleForms" ? 1 : 0;
    QCOMPARE(windows, 1);
    QVERIFY(!tableExists(kOther));
    QCOMPARE(first->windowTitle(), T.CTITRELIGII);
    QCOMPARE(gridColumn(first, 1), (QStringList{"10", "9", "Z"}));
    QCOMPARE(first->selectedRows(), QList<int>{2});
}

ORV_TEST(SimpleFormsTest)
#include "tst_simpleforms.moc"
