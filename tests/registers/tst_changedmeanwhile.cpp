// Two programs on one file, in the registers: the list of this program read a row, the other
// program (a second connection on the fixture's file) changed or deleted it, and then this
// program's dialog confirms its change of that row.
#include "gridtoolbar/listwindow.h"
#include "registers/datedays.h"
#include "registers/vraboteni.h"
#include "registers/simpleforms.h"
#include "shell/appcontext.h"
#include "shell/loadedrow.h"
#include "shell/schema.h"
#include "shell/texts.h"
#include "shell/users.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

namespace {

// The register a row of the table changes, and how it ended: written, refused as changed or
// deleted meanwhile (with its message), and the row's values afterwards.
enum class Register { CodeTable, StateHolidays, NonWorkingDays, Users };

struct Ended {
    bool written = false;
    bool stale = false;
};

// Runs select on the fixture's connection and joins the first row's values with '|'; a query that
// returns no row gives an empty string, which the data rows use for "deleted".
QString storedRow(const TempDatabase& db, const QString& select)
{
    return shell::SQL(db.db(), select).rows.value(0).join(u'|');
}

} // namespace

// Lets QTest::addColumn<Register> and QFETCH carry the enum through the data table.
Q_DECLARE_METATYPE(Register)

class ChangedMeanwhileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every data row, so each one starts with the seam cleared and the current user's
    // level set to "0".
    void init()
    {
        ScriptedSeam::current().clear();
        shell::app().CUSERNIVO = u"0"_s;
    }
    void changedMeanwhile_data();
    void changedMeanwhile();
    void employee_data();
    void employee();
};

void ChangedMeanwhileTest::changedMeanwhile_data()
{
    QTest::addColumn<Register>("kind");
    QTest::addColumn<QString>("meanwhile");   // what the other program writes; empty: nothing
    QTest::addColumn<QString>("refusal");     // empty: the change is written
    QTest::addColumn<QString>("after");       // the row's values afterwards, empty when gone

    // Which of the two refusals is shown depends on whether the row still exists: a changed row
    // gives the first text, a missing row the second.
    const QString changed = T.CPORZAPISOTIZMENET, deleted = T.CPORZAPISOTIZBRISAN;
    // An untouched row takes the dialog's values: code 30, the new description and status 1.
    QTest::newRow("code, untouched") << Register::CodeTable << QString() << QString() << u"30|Ново|1"_s;
    // The other program's description change makes the save stale, and the row keeps code 10 and
    // that change.
    QTest::newRow("code, changed") << Register::CodeTable << u"UPDATE ReligiiZaednici SET Opis = 'Друго' WHERE ID = 1"_s
                                   << changed << u"10|Друго|1"_s;
    QTest::newRow("code, deleted") << Register::CodeTable << u"DELETE FROM ReligiiZaednici WHERE ID = 1"_s << deleted
                                   << QString();
    QTest::newRow("holiday, untouched") << Register::StateHolidays << QString() << QString() << u"02.01.2025|Ново"_s;
    // Only the date is moved by the other program, yet the save is refused, because every value
    // that was read is checked, not only the field the dialog edits.
    QTest::newRow("holiday, moved") << Register::StateHolidays
                                    << u"UPDATE DrzavniPraznici SET Datum = '03.01.2025' WHERE ID = 1"_s << changed
                                    << u"03.01.2025|Нова година"_s;
    QTest::newRow("holiday, deleted") << Register::StateHolidays << u"DELETE FROM DrzavniPraznici"_s << deleted
                                      << QString();
    QTest::newRow("day, untouched") << Register::NonWorkingDays << QString() << QString() << u"02.01.2025|Ново|1"_s;
    // The day's community id is among the values read, so moving the day to community 2 refuses
    // the save.
    QTest::newRow("day, other community")
        << Register::NonWorkingDays << u"UPDATE NerabotniDenovi SET ReligiiZaedniciID = 2 WHERE ID = 1"_s << changed
        << u"07.01.2025|Божик|2"_s;
    // The community's own name is not the day's: renamed, the day is still as it was read.
    QTest::newRow("day, community renamed")
        << Register::NonWorkingDays << u"UPDATE ReligiiZaednici SET Opis = 'Православна црква' WHERE ID = 1"_s
        << QString() << u"02.01.2025|Ново|1"_s;
    // The users' listed row is ID, UserName, Opis, Nivo; the expected values are UserName, Opis
    // and Nivo.
    QTest::newRow("user, untouched") << Register::Users << QString() << QString() << u"ана|Ново|1"_s;
    QTest::newRow("user, level changed") << Register::Users << u"UPDATE Korisnici SET Nivo = 0 WHERE ID = 1"_s
                                         << changed << u"ана|Сметководител|0"_s;
    QTest::newRow("user, deleted") << Register::Users << u"DELETE FROM Korisnici WHERE ID = 1"_s << deleted << QString();
}

// The dialog changes the description (and the date) of the row the list read; the change is
// written only over that row as it was read, and otherwise refused with its message.
void ChangedMeanwhileTest::changedMeanwhile()
{
    QFETCH(Register, kind);
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QString, after);
    TempDatabase db;
    // The code table is created here by the schema helper; the other tables already come with the
    // fixture.
    db.exec(shell::schema::codeTable(u"ReligiiZaednici"_s));
    db.exec(u"INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (1, '10', 'Православна', 1), "
            "(2, '20', 'Католичка', 1)"_s);
    db.exec(u"INSERT INTO DrzavniPraznici (ID, Datum, Opis) VALUES (1, '01.01.2025', 'Нова година')"_s);
    db.exec(u"INSERT INTO NerabotniDenovi (ID, Datum, ReligiiZaedniciID, Opis) VALUES (1, '07.01.2025', 1, 'Божик')"_s);
    db.exec(u"INSERT INTO Korisnici (ID, UserName, Password, Opis, Nivo) VALUES (1, 'ана', 'x', 'Сметководител', 1), "
            "(2, 'админ', 'y', '', 0)"_s);

    // What the lists read, before the other program writes.
    QStringList listed;
    // select reads the same row back by id afterwards, with its columns in the order of the data
    // column "after".
    QString select;
    switch (kind) {
    case Register::CodeTable:
        // value(0) takes the first listed row, or an empty list when nothing was listed, in which
        // case the id check below fails.
        listed = registers::SIMPLEFORMSGETDATA(u"ReligiiZaednici"_s).value(0);
        select = u"SELECT Sifra, Opis, Status FROM ReligiiZaednici WHERE ID = 1"_s;
        break;
    case Register::StateHolidays:
        listed = registers::loadDateDays(registers::stateHolidays()).value(0);
        select = u"SELECT Datum, Opis FROM DrzavniPraznici WHERE ID = 1"_s;
        break;
    case Register::NonWorkingDays:
        listed = registers::loadDateDays(registers::nonWorkingDays()).value(0);
        select = u"SELECT Datum, Opis, ReligiiZaedniciID FROM NerabotniDenovi WHERE ID = 1"_s;
        break;
    case Register::Users:
        // Users are read by plain SQL; its four columns match the LoadedRow built below from
        // listed.mid(1, 3).
        listed = shell::SQL(db.db(), u"SELECT ID, UserName, Opis, Nivo FROM Korisnici ORDER BY ID"_s).rows.value(0);
        select = u"SELECT UserName, Opis, Nivo FROM Korisnici WHERE ID = 1"_s;
        break;
    }
    // Every listed row must be row 1, the one the save below targets.
    QCOMPARE(listed.value(0), u"1"_s);
    if (!meanwhile.isEmpty()) {
        // A second connection on the same file acts as the other program; it is released at the
        // end of this block, before this program saves.
        const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
        QVERIFY(other);
        // The other program's statement must succeed, or the row would test nothing.
        QVERIFY(shell::MISCSQL1(other.get(), meanwhile));
    }

    bool written = false;
    bool stale = false;
    switch (kind) {
    case Register::CodeTable:
        // listed is the row as it was read; the last argument receives whether a refusal was for a
        // row changed or deleted meanwhile.
        written = registers::saveCodeRecord(u"ReligiiZaednici"_s, {false, u"1"_s, u"30"_s, u"Ново"_s, 1}, listed, &stale);
        break;
    case Register::StateHolidays:
    case Register::NonWorkingDays: {
        const registers::DateDaysKind& days =
            kind == Register::StateHolidays ? registers::stateHolidays() : registers::nonWorkingDays();
        // A result other than Saved and Stale leaves both flags false, and the comparisons below
        // then fail.
        const registers::DateDaySave saved =
            registers::saveDateDay(days, {false, u"1"_s, QDate(2025, 1, 2), u"1"_s, u"Ново"_s}, listed);
        written = saved == registers::DateDaySave::Saved;
        stale = saved == registers::DateDaySave::Stale;
        break;
    }
    case Register::Users: {
        // The loaded row holds the table, the id, the column names and the values read for them;
        // the users' save compares the stored row against these.
        const shell::LoadedRow loaded{u"Korisnici"_s, u"1"_s, {u"UserName"_s, u"Opis"_s, u"Nivo"_s}, listed.mid(1, 3)};
        shell::UserField field = shell::UserField::None;
        // field is an out-parameter of the save; this test does not read it.
        const shell::UserSave saved =
            shell::KORISNICISAVE({false, u"1"_s, u"ана"_s, {}, u"Ново"_s, u"1"_s}, &field, &loaded);
        written = saved == shell::UserSave::Saved;
        stale = saved == shell::UserSave::Stale;
        break;
    }
    }
    // The outcome, the stale flag and the single shown message must all match the refusal column.
    QCOMPARE(written, refusal.isEmpty());
    QCOMPARE(stale, !refusal.isEmpty());
    QCOMPARE(ScriptedSeam::current().takeTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // For a refused save the stored values are the other program's, showing that nothing of this
    // program's change was written.
    QCOMPARE(storedRow(db, select), after);
}

void ChangedMeanwhileTest::employee_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("after");   // Ime and OdiNaRabota afterwards, empty when gone

    QTest::newRow("untouched") << QString() << QString() << u"Ања|1"_s;
    QTest::newRow("stops going to work") << u"UPDATE Vraboteni SET OdiNaRabota = 0 WHERE ID = 1"_s
                                         << T.CPORZAPISOTIZMENET << u"Ана|0"_s;
    QTest::newRow("deleted") << u"DELETE FROM Vraboteni"_s << T.CPORZAPISOTIZBRISAN << QString();
}

// The employee dialog's save over the row the employees' list showed.
void ChangedMeanwhileTest::employee()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QString, after);
    TempDatabase db;
    // The employee has both shifts filled, so every time column of the current layout holds a
    // value when the list reads the row.
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, KrajPonPet, PocetokSab, "
            "KrajSab, PocetokPonPet2, KrajPonPet2, PocetokSab2, KrajSab2) VALUES (1, 'Ана', 'Петровска', '0101990455001', "
            "1, '08:00', '16:00', '08:00', '13:00', '14:00', '22:00', '14:00', '19:00')"_s);
    // Opening the employees' list and taking row 0 gives the row exactly as the list holds it,
    // which the save later checks against.
    registers::VRABOTENI();
    gridtoolbar::ListWindow* window = gridtoolbar::findListWindow(u"frmVraboteni"_s);
    QVERIFY(window);
    const QStringList listed = window->row(0);
    window->close();
    // Delivers pending deferred deletes, so a window deleted on close is gone before the other
    // program writes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!meanwhile.isEmpty()) {
        const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
        QVERIFY(other);
        QVERIFY(shell::MISCSQL1(other.get(), meanwhile));
    }

    // The employee is rebuilt from the listed row and only the first name is changed, so a refusal
    // can only come from what the other program wrote.
    registers::Employee e = registers::employeeFromRow(listed);
    e.ime = u"Ања"_s;
    registers::SaveRefusal refused = registers::SaveRefusal::None;
    // listed, the row as read, is the last argument; refused receives a reason this test does not
    // read.
    const bool saved = registers::saveEmployee(db.db(), e, {}, false, &refused, listed);
    QCOMPARE(saved, refusal.isEmpty());
    QCOMPARE(ScriptedSeam::current().takeTexts(), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    // After "stops going to work" the name is still the old one and OdiNaRabota is 0, so the
    // refused save wrote nothing.
    QCOMPARE(storedRow(db, u"SELECT Ime, OdiNaRabota FROM Vraboteni WHERE ID = 1"_s), after);
}

ORV_TEST(ChangedMeanwhileTest)
#include "tst_changedmeanwhile.moc"
