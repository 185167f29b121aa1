// The code-table window: its save rules, its edit dialog and its list window, on the
// communities table and on a second code table of the same shape.
#include "registers/simpleforms.h"
#include "shell/appcontext.h"
#include "shell/schema.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using orvtest::ScriptedSeam;
using registers::CodeRecord;
using shell::T;

Q_DECLARE_METATYPE(CodeRecord)

namespace {

// A made-up code table beside the communities, to show nothing is bound to one table.
const QString kOther = QStringLiteral("Valuti");

// The rows of a code table as "Sifra|Opis|Status", in key order.
QStringList stored(const QString& table)
{
    QStringList rows;
    const auto result = shell::SQL(shell::app().DB(), "SELECT Sifra, Opis, Status FROM " + table + " ORDER BY ID");
    for (const QStringList& row : result.rows)
        rows.append(row.join('|'));
    return rows;
}

// Fills a code table with "10", "9" and "Z" (keys 1, 2, 3 in that order).
void fill(const orvtest::TempDatabase& db, const QString& table)
{
    db.exec(shell::schema::codeTable(table));
    db.exec("INSERT INTO " + table + " (Sifra, Opis, Status) VALUES ('10', 'Десет', 1), "
            "('9', 'Девет', 2), ('Z', 'Зет', 1)");
}

struct DialogRun {
    bool saved = false;
    bool stayedOpen = false;        // after the confirm
    QString sifra, opis;            // the boxes after the confirm
    int option = 0;                 // the chosen status option when the dialog opened
    QString title;
};

// Runs the dialog for start: types sifra and opis (null: leaves the box), chooses status
// (0: leaves it), confirms; when the dialog stayed open, records what it holds and cancels.
DialogRun runDialog(const QString& table, const CodeRecord& start, const QString& sifra,
                    const QString& opis, int status = 0)
{
    DialogRun run;
    ScriptedSeam::current().dialogs.enqueue([&](QDialog& dialog) {
        run.title = dialog.windowTitle();
        run.option = dialog.findChild<QButtonGroup*>()->checkedId();
        auto* boxSifra = dialog.findChild<QLineEdit*>("txtSimpleFormsSifra");
        auto* boxOpis = dialog.findChild<QLineEdit*>("txtSimpleFormsOpis");
        if (!sifra.isNull())
            boxSifra->setText(sifra);
        if (!opis.isNull())
            boxOpis->setText(opis);
        if (status)
            dialog.findChild<QRadioButton*>(QStringLiteral("rgSimpleFormsStatus%1").arg(status))->click();
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdConfirm"), Qt::LeftButton);
        run.stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        run.sifra = boxSifra->text();
        run.opis = boxOpis->text();
        if (run.stayedOpen)
            QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    run.saved = registers::editCodeRecord(table, start);
    return run;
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
};

void SimpleFormsTest::saveRules_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<CodeRecord>("record");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");        // the refusal, or part of the database's error
    QTest::addColumn<QStringList>("rows");

    const QStringList before{"10|Десет|1", "9|Девет|2", "Z|Зет|1"};
    auto add = [](QString sifra, QString opis, int status = 1) {
        return CodeRecord{true, {}, sifra, opis, status};
    };
    auto change = [](QString id, QString sifra, QString opis, int status = 1) {
        return CodeRecord{false, id, sifra, opis, status};
    };
    for (const QString& table : {QString(shell::schema::kReligiiZaednici), kOther}) {
        auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(table + ": " + name)) << table; };
        row("new row") << add("11", "Единаесет") << true << "" << before + QStringList{"11|Единаесет|1"};
        row("new inactive row") << add("8", "Осум", 2) << true << "" << before + QStringList{"8|Осум|2"};
        row("kept as typed") << add(" a1 ", " опис ") << true << "" << before + QStringList{" a1 | опис |1"};
        row("case makes another code") << add("z", "мало зет") << true << "" << before + QStringList{"z|мало зет|1"};
        row("empty code") << add("", "Опис") << false << T.CPORPRAZNASIFRA << before;
        row("blanks-only code") << add("   ", "Опис") << false << T.CPORPRAZNASIFRA << before;
        row("empty description") << add("12", "") << false << T.CPORPRAZENOPIS << before;
        row("blanks-only description") << add("12", "  ") << false << T.CPORPRAZENOPIS << before;
        row("code checked first") << add(" ", " ") << false << T.CPORPRAZNASIFRA << before;
        row("duplicate code") << add("9", "Друго девет") << false << "UNIQUE" << before;
        row("change") << change("2", "09", "Девет нули", 1) << true << ""
                      << QStringList{"10|Десет|1", "09|Девет нули|1", "Z|Зет|1"};
        row("change keeps its own code") << change("1", "10", "Десет!", 2) << true << ""
                                         << QStringList{"10|Десет!|2", "9|Девет|2", "Z|Зет|1"};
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

    QCOMPARE(registers::saveCodeRecord(table, record), written);
    QCOMPARE(stored(table), rows);
    if (written) {
        QVERIFY(seam.messages.isEmpty());
        // The status is a whole number, not text.
        QCOMPARE(shell::SQL(db.db(), "SELECT count(*) FROM " + table + " WHERE typeof(Status) <> 'integer'")
                     .rows.value(0).value(0), QString("0"));
        return;
    }
    QCOMPARE(seam.messages.size(), 1);
    const orvtest::Message& shown = seam.messages.first();
    QVERIFY(shown.title.isEmpty());
    if (message != QLatin1String("UNIQUE")) {
        // A refusal of the dialog's own: a plain box that names nothing else.
        QCOMPARE(int(shown.kind), int(platform::MessageKind::Plain));
        QCOMPARE(shown.text, message);
    } else {
        // The database's refusal, as every failed statement is shown.
        QCOMPARE(int(shown.kind), int(platform::MessageKind::Stop));
        QVERIFY2(shown.text.contains(message) && shown.text.contains(" Query is : "), qPrintable(shown.text));
    }
}

void SimpleFormsTest::statusOption_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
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
    QTest::newRow("new, saved") << CodeRecord{} << "A" << "Еј" << 2 << true << before + QStringList{"A|Еј|2"};
    QTest::newRow("new, blank code") << CodeRecord{} << " " << "Еј" << 2 << false << before;
    QTest::newRow("new, blank description") << CodeRecord{} << "A" << "   " << 0 << false << before;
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
    QCOMPARE(run.sifra, sifra);
    QCOMPARE(run.opis, opis);
    QCOMPARE(stored(shell::schema::kReligiiZaednici), rows);
    QCOMPARE(ScriptedSeam::current().messages.size(), saved ? 0 : 1);
}

void SimpleFormsTest::cancelWritesNothing()
{
    orvtest::TempDatabase db;
    fill(db, kOther);
    ScriptedSeam::current().dialogs.enqueue([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txtSimpleFormsSifra")->setText("Q");
        dialog.findChild<QLineEdit*>("txtSimpleFormsOpis")->setText("Кју");
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    QVERIFY(!registers::editCodeRecord(kOther, CodeRecord{}));
    QCOMPARE(stored(kOther).size(), 3);
    QVERIFY(ScriptedSeam::current().messages.isEmpty());
}

ORV_TEST(SimpleFormsTest)
#include "tst_simpleforms.moc"
