/*
 * Tests how registers stores employees, each test on a fresh orvtest::TempDatabase. It covers
 * checkEmployee's refusals and their order, and saveEmployee's writes to Vraboteni and
 * VraboteniReligiiZaednici. It also covers rollback after a failed write, birth dates read from
 * the personal number, the AZURTABELAVRABOTENI column upgrade, and copying photos into Photos.
 * Tests that need existing rows call seed(), and someone() builds the employee that is then
 * changed per case. Messages the code would show are captured by ScriptedSeam, which init() clears
 * before every slot so each test sees only its own. The photo tests move the working directory to
 * a temporary one and restore it with a scope guard.
 */
#include "tests/common/fixture.h"
#include "tests/registers/oldtables.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "registers/vrabotenidata.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using registers::Employee;
using registers::Membership;
using registers::SaveRefusal;
using shell::T;

// Lets SaveRefusal be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(registers::SaveRefusal)

namespace {

// Builds an employee with both names, a birth date and the default first and second shifts. It is
// saved as a new employee in newEmployeeWithTwoMemberships, so tests change only the fields they
// are about.
Employee someone(const QString& number)
{
    Employee e;
    e.ime = QStringLiteral("Марија");
    e.prezime = QStringLiteral("Петровска");
    e.maticenBroj = number;
    e.datumNaRadjanje = QStringLiteral("15.03.1985");
    e.prva = registers::defaultFirstShift();
    e.vtora = registers::defaultSecondShift();
    return e;
}

// slots and names are parallel arrays, so the index of a name picks the member to overwrite. The
// last entry is the first shift's weekday pause. An empty field string sets nothing because
// SkipEmptyParts leaves no parts. A name not in the list fails the test.
void setTime(Employee& e, const QString& field, const QString& value)
{
    QString* slots[] = {&e.prva.pocetokPonPet, &e.prva.krajPonPet, &e.prva.pocetokSab, &e.prva.krajSab,
                        &e.vtora.pocetokPonPet, &e.vtora.krajPonPet, &e.vtora.pocetokSab, &e.vtora.krajSab,
                        &e.prva.pauzaPonPet};
    const QStringList names{"PocetokPonPet", "KrajPonPet", "PocetokSab", "KrajSab",
                            "PocetokPonPet2", "KrajPonPet2", "PocetokSab2", "KrajSab2", "PauzaPonPet"};
    for (const QString& one : field.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype at = names.indexOf(one);
        QVERIFY2(at >= 0, qPrintable(one));
        *slots[at] = value;
    }
}

// Two employees, keys 1 and 12, and two communities, keys 1 and 2.
void seed(const orvtest::TempDatabase& db)
{
    // Employee 1 holds the personal number that saveRules uses for "a number already taken".
    // Employee 12 is the one the edit tests change.
    db.exec(QStringLiteral("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj) VALUES (1, 'Петар', 'Трајков', '0101990450011')"));
    db.exec(QStringLiteral("INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj) VALUES (12, 'Ана', 'Илиева', '0202992450022')"));
    db.exec(QStringLiteral("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (1, '01', 'Православна', 1)"));
    db.exec(QStringLiteral("INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (2, '02', 'Исламска', 1)"));
}

// Returns one employee's community keys in ascending order. Comparing against lists such as {"1",
// "2"} therefore does not depend on the order rows were inserted.
QStringList memberKeys(const orvtest::TempDatabase& db, const QString& employee)
{
    QStringList keys;
    const auto r = shell::SQL(db.db(),
                              QStringLiteral("SELECT ReligiiZaedniciID FROM VraboteniReligiiZaednici "
                                             "WHERE VraboteniID = ? ORDER BY ReligiiZaedniciID"),
                              {employee});
    for (const QStringList& row : r.rows)
        keys.append(row.value(0));
    return keys;
}

} // namespace

class VraboteniTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { orvtest::ScriptedSeam::current().clear(); }
    void saveRules_data();
    void saveRules();
    void newEmployeeWithTwoMemberships();
    void editReplacesOnlyOwnMemberships();
    void editWritesEveryColumn();
    void failedWriteLeavesNothing_data();
    void failedWriteLeavesNothing();
    void unknownBirthDateStoresNone();
    void birthDate_data();
    void birthDate();
    void birthDateFollowsChangesOnly();
    void upgrade_data();
    void upgrade();
    void photoOfSameNameKeepsBoth();
    void photoRefused_data();
    void photoRefused();
    void storedBackslashIsRead();
};

void VraboteniTest::saveRules_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("ime");
    QTest::addColumn<QString>("prezime");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("timeFields");     // schedule fields given the value below
    QTest::addColumn<QString>("timeValue");
    QTest::addColumn<SaveRefusal>("refusal");

    // fresh is held by no seeded employee. ana and petar are the seeded numbers of employees 12
    // and 1.
    const QString fresh = QStringLiteral("1503985450001");
    const QString ana = QStringLiteral("0202992450022");
    const QString petar = QStringLiteral("0101990450011");
    const QString blanks(13, QLatin1Char(' '));
    const QString zeros(13, QLatin1Char('0'));
    const QString m = QStringLiteral("Марко"), p = QStringLiteral("Марковски");

    QTest::newRow("new, all valid") << true << "" << m << p << fresh << "" << "" << SaveRefusal::None;
    QTest::newRow("number of blanks") << true << "" << m << p << blanks << "" << "" << SaveRefusal::BlankPersonalNumber;
    QTest::newRow("number empty") << true << "" << m << p << "" << "" << "" << SaveRefusal::BlankPersonalNumber;
    // When adding, thirteen zeros count as a blank number. The next row shows that an edit may
    // keep them.
    QTest::newRow("new, still the zeros") << true << "" << m << p << zeros << "" << "" << SaveRefusal::BlankPersonalNumber;
    QTest::newRow("edit may keep zeros") << false << "12" << m << p << zeros << "" << "" << SaveRefusal::None;
    // A number typed only in part is not blank, so it passes this check.
    QTest::newRow("number typed in part") << true << "" << m << p << "15039        " << "" << "" << SaveRefusal::None;
    // Several rows set more than one bad field to show the check order. The number comes before
    // the names here, a held number before the times (row "held number before times"), and the
    // weekday end before the Saturday end ("times in order").
    QTest::newRow("number checked before names") << true << "" << "" << "" << blanks << "" << "" << SaveRefusal::BlankPersonalNumber;
    QTest::newRow("first name empty") << true << "" << "" << p << fresh << "" << "" << SaveRefusal::BlankName;
    QTest::newRow("first name of blanks") << true << "" << "   " << p << fresh << "" << "" << SaveRefusal::BlankName;
    QTest::newRow("surname empty") << true << "" << m << "" << fresh << "" << "" << SaveRefusal::BlankName;
    QTest::newRow("new with a held number") << true << "" << m << p << petar << "" << "" << SaveRefusal::PersonalNumberTaken;
    // The taken-number check excludes the employee's own row. Employee 12 may keep its own number
    // (next row) but may not take employee 1's.
    QTest::newRow("edit 12 with the number of 1") << false << "12" << m << p << petar << "" << "" << SaveRefusal::PersonalNumberTaken;
    QTest::newRow("edit keeps its own number") << false << "12" << m << p << ana << "" << "" << SaveRefusal::None;
    QTest::newRow("held number before times") << true << "" << m << p << petar << "KrajSab2" << "24:00" << SaveRefusal::PersonalNumberTaken;
    QTest::newRow("weekday start blank hour") << true << "" << m << p << fresh << "PocetokPonPet" << "  :00" << SaveRefusal::WeekdayStart;
    // Second-shift times are refused with the same refusals as the first shift's.
    QTest::newRow("second weekday start") << true << "" << m << p << fresh << "PocetokPonPet2" << "25:00" << SaveRefusal::WeekdayStart;
    QTest::newRow("weekday end minute 60") << true << "" << m << p << fresh << "KrajPonPet" << "12:60" << SaveRefusal::WeekdayEnd;
    QTest::newRow("saturday start blank minute") << true << "" << m << p << fresh << "PocetokSab" << "08:  " << SaveRefusal::SaturdayStart;
    QTest::newRow("second saturday end only") << true << "" << m << p << fresh << "KrajSab2" << "24:00" << SaveRefusal::SaturdayEnd;
    QTest::newRow("times in order") << true << "" << m << p << fresh << "KrajSab,KrajPonPet" << "99:99" << SaveRefusal::WeekdayEnd;
    // Blanking all four second-shift times is refused at the first of them, the weekday start.
    QTest::newRow("second shift never filled")
        << false << "12" << m << p << ana << "PocetokPonPet2,KrajPonPet2,PocetokSab2,KrajSab2" << ""
        << SaveRefusal::WeekdayStart;
    // The pause is free text and is not validated.
    QTest::newRow("any pause") << true << "" << m << p << fresh << "PauzaPonPet" << "30 минути" << SaveRefusal::None;
    // Only the start is changed to 22:00, and it is accepted: start and end are not checked
    // against each other.
    QTest::newRow("night shift") << true << "" << m << p << fresh << "PocetokPonPet" << "22:00" << SaveRefusal::None;
    QTest::newRow("digit and blank hour") << true << "" << m << p << fresh << "PocetokSab,KrajSab" << "8 :00" << SaveRefusal::None;
}

void VraboteniTest::saveRules()
{
    QFETCH(bool, adding);
    QFETCH(QString, id);
    QFETCH(QString, ime);
    QFETCH(QString, prezime);
    QFETCH(QString, number);
    QFETCH(QString, timeFields);
    QFETCH(QString, timeValue);
    QFETCH(SaveRefusal, refusal);

    orvtest::TempDatabase db;
    seed(db);
    auto& seam = orvtest::ScriptedSeam::current();
    Employee e = someone(number);
    e.id = id;
    e.ime = ime;
    e.prezime = prezime;
    setTime(e, timeFields, timeValue);

    // checkEmployee only reports the refusal. The next check confirms that it shows nothing.
    QCOMPARE(registers::checkEmployee(db.db(), e, adding), refusal);
    QVERIFY(seam.messages.isEmpty());

    const int before = db.count(QStringLiteral("Vraboteni"));
    // saveEmployee is expected to give the same verdict. It either writes and shows no message, or
    // refuses and shows exactly one.
    const bool saved = registers::saveEmployee(db.db(), e, {}, adding);
    QCOMPARE(saved, refusal == SaveRefusal::None);
    // A row is added only when a new employee is saved; a saved edit leaves the count unchanged.
    QCOMPARE(db.count(QStringLiteral("Vraboteni")), before + (saved && adding ? 1 : 0));
    const QList<orvtest::Message> shown = seam.takeMessages();
    if (saved) {
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    const orvtest::Message& message = shown.first();
    // Blank-number and blank-name refusals show a plain message with no title. Every other refusal
    // shows an information message titled T.CPORGRESKA.
    const bool plain = refusal == SaveRefusal::BlankPersonalNumber || refusal == SaveRefusal::BlankName;
    QCOMPARE(message.kind, plain ? platform::MessageKind::Plain : platform::MessageKind::Information);
    QCOMPARE(message.title, plain ? QString() : T.CPORGRESKA);
}

void VraboteniTest::newEmployeeWithTwoMemberships()
{
    orvtest::TempDatabase db;
    seed(db);
    Employee e = someone(QStringLiteral("1503985450001"));
    // Each Membership has an empty first element, as for a new row. Its third element is the
    // community key that memberKeys reads back.
    const QList<Membership> members{{{}, QStringLiteral("Православна"), QStringLiteral("1")},
                                    {{}, QStringLiteral("Исламска"), QStringLiteral("2")}};
    QVERIFY(registers::saveEmployee(db.db(), e, members, true));
    // Adding fills e.id with the new key. The test confirms this by looking the row up by personal
    // number.
    QVERIFY(!e.id.isEmpty());
    const auto row = shell::SQL(db.db(), QStringLiteral("SELECT ID FROM Vraboteni WHERE MaticenBroj = ?"),
                                {e.maticenBroj});
    QCOMPARE(row.rows.value(0).value(0), e.id);
    QCOMPARE(memberKeys(db, e.id), (QStringList{"1", "2"}));
    QCOMPARE(db.count(QStringLiteral("VraboteniReligiiZaednici")), 2);
}

void VraboteniTest::editReplacesOnlyOwnMemberships()
{
    orvtest::TempDatabase db;
    seed(db);
    db.exec(QStringLiteral("INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (12, 1), (12, 2), (1, 2)"));
    Employee e = someone(QStringLiteral("0202992450022"));
    e.id = QStringLiteral("12");
    // Saving an edit with no memberships removes all of employee 12's rows. Employee 1's row (1,
    // 2) is left alone.
    QVERIFY(registers::saveEmployee(db.db(), e, {}, false));
    QCOMPARE(memberKeys(db, QStringLiteral("12")), QStringList());
    QCOMPARE(memberKeys(db, QStringLiteral("1")), QStringList{"2"});

    // Rows kept from the database and a row added in the dialog are written alike.
    const QList<Membership> members{{QStringLiteral("7"), {}, QStringLiteral("2")}, {{}, {}, QStringLiteral("1")}};
    // Both memberships are written, whether or not the first element carries a key. e.id is
    // unchanged by an edit.
    QVERIFY(registers::saveEmployee(db.db(), e, members, false));
    QCOMPARE(memberKeys(db, QStringLiteral("12")), (QStringList{"1", "2"}));
    QCOMPARE(e.id, QStringLiteral("12"));
}

void VraboteniTest::editWritesEveryColumn()
{
    orvtest::TempDatabase db;
    seed(db);
    Employee e = someone(QStringLiteral("0202992450022"));
    e.id = QStringLiteral("12");
    e.tatkovoIme = QStringLiteral("Горан");
    e.mestoNaRadjanje = QStringLiteral("Битола");
    e.adresa = QStringLiteral("ул. Прва 1");
    e.email = QStringLiteral("ana@example.mk");
    // OdiNaRabota is set to 0 and is expected back as the text "0".
    e.odiNaRabota = 0;
    // The brace order is start, pause, end for weekdays, then for Saturday. This matches the order
    // of the selected columns the test compares against.
    e.prva = {"07:00", "30", "15:00", "08:00", "", "12:00"};
    e.vtora = {"15:00", "пауза", "23:00", "12:00", "", "16:00"};
    e.linkFoto = QStringLiteral("Photos/x-a.jpg");
    QVERIFY(registers::saveEmployee(db.db(), e, {}, false));
    const auto r = shell::SQL(db.db(),
                              QStringLiteral("SELECT Ime, TatkovoIme, Prezime, MaticenBroj, DatumNaRadjanje, "
                                             "MestoNaRadjanje, Adresa, EMail, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
                                             "KrajPonPet, PocetokSab, PauzaSab, KrajSab, PocetokPonPet2, PauzaPonPet2, "
                                             "KrajPonPet2, PocetokSab2, PauzaSab2, KrajSab2, LinkFoto FROM Vraboteni WHERE ID = 12"));
    QCOMPARE(r.rows.value(0),
             (QStringList{e.ime, e.tatkovoIme, e.prezime, e.maticenBroj, e.datumNaRadjanje, e.mestoNaRadjanje,
                          e.adresa, e.email, "0", "07:00", "30", "15:00", "08:00", "", "12:00",
                          "15:00", "пауза", "23:00", "12:00", "", "16:00", e.linkFoto}));
    // The edit updates the existing row in place, so the seeded two rows stay two.
    QCOMPARE(db.count(QStringLiteral("Vraboteni")), 2);
}

void VraboteniTest::failedWriteLeavesNothing_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QStringList>("communities");
    // Listing a community twice breaks the unique pair. Key 99 names a community that does not
    // exist.
    QTest::newRow("new, same community twice") << true << QStringList{"1", "1"};
    QTest::newRow("new, missing community") << true << QStringList{"1", "99"};
    QTest::newRow("edit, same community twice") << false << QStringList{"2", "2"};
    QTest::newRow("edit, missing community") << false << QStringList{"99"};
}

// Whether the failing statement ended the transaction itself (a broken unique pair) or left it
// open (a missing community), the user sees the one database error and nothing is half-saved.
void VraboteniTest::failedWriteLeavesNothing()
{
    QFETCH(bool, adding);
    QFETCH(QStringList, communities);
    orvtest::TempDatabase db;
    seed(db);
    // This seeded membership must survive every failed save.
    db.exec(QStringLiteral("INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (12, 1)"));
    auto& seam = orvtest::ScriptedSeam::current();

    Employee e = someone(adding ? QStringLiteral("1503985450001") : QStringLiteral("0202992450022"));
    if (!adding) {
        e.id = QStringLiteral("12");
        e.ime = QStringLiteral("Променето");
    }
    QList<Membership> members;
    for (const QString& c : communities)
        members.append({{}, {}, c});
    // The copy lets the test confirm that a failed add leaves e.id as it was, not holding a key
    // that was never committed.
    const Employee before = e;

    QVERIFY(!registers::saveEmployee(db.db(), e, members, adding));
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(shown.size(), 1);
    // Exactly one Stop message is shown.
    QCOMPARE(shown.first().kind, platform::MessageKind::Stop);
    QCOMPARE(e.id, before.id);
    QCOMPARE(db.count(QStringLiteral("Vraboteni")), 2);
    QCOMPARE(memberKeys(db, QStringLiteral("12")), QStringList{"1"});
    QCOMPARE(db.count(QStringLiteral("VraboteniReligiiZaednici")), 1);
    // Employee 12 keeps its seeded first name, so the rename to "Променето" was undone with the
    // rest.
    QCOMPARE(shell::SQL(db.db(), QStringLiteral("SELECT Ime FROM Vraboteni WHERE ID = 12")).rows.value(0).value(0),
             QStringLiteral("Ана"));
    // The connection is usable again: no transaction was left open.
    QVERIFY(registers::saveEmployee(db.db(), e, {}, adding));
}

void VraboteniTest::unknownBirthDateStoresNone()
{
    orvtest::TempDatabase db;
    Employee e = someone(QStringLiteral("1503985450001"));
    e.datumNaRadjanje.clear();
    // No seed is needed: adding into an empty table still fills e.id, which the query below uses.
    QVERIFY(registers::saveEmployee(db.db(), e, {}, true));
    const auto r = shell::SQL(db.db(), QStringLiteral("SELECT DatumNaRadjanje IS NULL FROM Vraboteni WHERE ID = ?"), {e.id});
    // The empty birth date is expected to be stored as NULL, which the IS NULL check reads back as
    // "1".
    QCOMPARE(r.rows.value(0).value(0), QStringLiteral("1"));
}

void VraboteniTest::birthDate_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QDate>("date");
    // The first seven digits give the day, the month and a three-digit year. These rows expect 985
    // to become 1985 and 004 to become 2004.
    QTest::newRow("1985") << "1503985450001" << QDate(1985, 3, 15);
    QTest::newRow("2004") << "2807004450002" << QDate(2004, 7, 28);
    QTest::newRow("1990") << "0101990450003" << QDate(1990, 1, 1);
    // Zeros, impossible dates, numbers typed in part, blanks and empty text all give a null QDate.
    QTest::newRow("thirteen zeros") << "0000000000000" << QDate();
    QTest::newRow("31 February") << "3102990450004" << QDate();
    QTest::newRow("month 13") << "0113990450005" << QDate();
    QTest::newRow("typed in part") << "15039        " << QDate();
    QTest::newRow("blanks") << "             " << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void VraboteniTest::birthDate()
{
    QFETCH(QString, number);
    QFETCH(QDate, date);
    QCOMPARE(registers::birthDateFromNumber(number), date);
}

// leave returns a date only when the number differs from the one seen at the previous leave (or at
// construction) and holds a valid date. Returning to first after the invalid number counts as a
// change, so its date is offered again.
void VraboteniTest::birthDateFollowsChangesOnly()
{
    const QString first = QStringLiteral("1503985450001");
    registers::BirthDateFollower follow(first);
    QCOMPARE(follow.leave(first), std::optional<QDate>());                 // unchanged since open
    QCOMPARE(follow.leave(QStringLiteral("2807004450002")), std::optional<QDate>(QDate(2004, 7, 28)));
    QCOMPARE(follow.leave(QStringLiteral("2807004450002")), std::optional<QDate>());  // date corrected since
    QCOMPARE(follow.leave(QStringLiteral("3102990450004")), std::optional<QDate>());  // no date in it
    QCOMPARE(follow.leave(first), std::optional<QDate>(QDate(1985, 3, 15)));

    // The follower is built from thirteen zeros, as when adding. Leaving the zeros untouched
    // offers nothing, and typing a real number offers its date.
    registers::BirthDateFollower adding(QString(13, QLatin1Char('0')));
    QCOMPARE(adding.leave(QString(13, QLatin1Char('0'))), std::optional<QDate>());
    QCOMPARE(adding.leave(first), std::optional<QDate>(QDate(1985, 3, 15)));
}

void VraboteniTest::upgrade_data()
{
    // This text is appended to the old table definition to choose which second-shift columns
    // already exist.
    QTest::addColumn<QString>("secondShift");     // the second-shift columns the old table has
    QTest::addColumn<QStringList>("added");
    const QStringList all{"PocetokPonPet2", "PauzaPonPet2", "KrajPonPet2", "PocetokSab2", "PauzaSab2", "KrajSab2"};
    QTest::newRow("none") << "" << all;
    QTest::newRow("all") << ", PocetokPonPet2 TEXT, PauzaPonPet2 TEXT, KrajPonPet2 TEXT, PocetokSab2 TEXT, "
                            "PauzaSab2 TEXT, KrajSab2 TEXT"
                         << QStringList();
    // Column names are matched regardless of letter case, so a column already present in another
    // case is not added again.
    QTest::newRow("all, other letter case") << ", pocetokponpet2 TEXT, PAUZAPONPET2 TEXT, KrajPonpet2 TEXT, "
                                               "pocetoksab2 TEXT, PauzaSAB2 TEXT, krajsab2 TEXT"
                                            << QStringList();
    // Only the missing columns are added, and in the order of all.
    QTest::newRow("some") << ", PauzaPonPet2 TEXT, krajsab2 TEXT"
                          << QStringList{"PocetokPonPet2", "KrajPonPet2", "PocetokSab2", "PauzaSab2"};
}

void VraboteniTest::upgrade()
{
    QFETCH(QString, secondShift);
    QFETCH(QStringList, added);
    orvtest::TempDatabase db;
    orvtest::makeOldEmployeeTable(db, secondShift);
    db.exec(QStringLiteral("INSERT INTO Vraboteni (Ime, Prezime, MaticenBroj) VALUES ('Петар', 'Трајков', '0101990450011')"));
    const QStringList before = shell::tableColumns(db.db(), QStringLiteral("Vraboteni"));

    // AZURTABELAVRABOTENI returns the names it added. They are appended after the existing
    // columns, and a second call adds nothing.
    QCOMPARE(registers::AZURTABELAVRABOTENI(db.db()), added);
    QCOMPARE(shell::tableColumns(db.db(), QStringLiteral("Vraboteni")), before + added);
    QCOMPARE(registers::AZURTABELAVRABOTENI(db.db()), QStringList());
    if (!added.isEmpty()) {
        // The row inserted before the upgrade reads back empty in every added column.
        const auto r = shell::SQL(db.db(), QStringLiteral("SELECT ") + added.join(QStringLiteral(", "))
                                               + QStringLiteral(" FROM Vraboteni"));
        QCOMPARE(r.rows.value(0), QStringList(added.size(), QString()));
    }
}

void VraboteniTest::photoOfSameNameKeepsBoth()
{
    QTemporaryDir work;
    // copyPhoto's results start with the relative folder "Photos/", so the test works in a
    // temporary directory. The scope guard restores the old one on any return, including a failed
    // QVERIFY.
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    auto back = qScopeGuard([&] { QDir::setCurrent(home); });
    QVERIFY(QDir().mkpath(QStringLiteral("first")));
    QVERIFY(QDir().mkpath(QStringLiteral("second")));
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write(work.filePath(QStringLiteral("first/a.jpg")), "FIRST"));
    QVERIFY(write(work.filePath(QStringLiteral("second/a.jpg")), "SECOND"));

    // Two files both named a.jpg are copied. Each result must start with Photos/, the first must
    // end in a.jpg, the two must differ and each must keep its own bytes.
    const QString one = registers::copyPhoto(work.filePath(QStringLiteral("first/a.jpg")));
    const QString two = registers::copyPhoto(work.filePath(QStringLiteral("second/a.jpg")));
    QVERIFY(one.startsWith(QLatin1String("Photos/")));
    QVERIFY(two.startsWith(QLatin1String("Photos/")));
    QVERIFY(one.endsWith(QLatin1String("a.jpg")));
    QVERIFY(one != two);
    QFile f1(one), f2(two);
    QVERIFY(f1.open(QIODevice::ReadOnly));
    QVERIFY(f2.open(QIODevice::ReadOnly));
    QCOMPARE(f1.readAll(), QByteArray("FIRST"));
    QCOMPARE(f2.readAll(), QByteArray("SECOND"));
    QCOMPARE(QDir(QStringLiteral("Photos")).entryList(QDir::Files).size(), 2);
}

void VraboteniTest::photoRefused_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("message");
    // A blank anywhere in the path is refused with one message, and a missing file is refused with
    // another.
    QTest::newRow("blank in a folder name") << "my pictures/a.jpg"
                                            << "Името на фајлот содржи празно место! Преименувај го и обиди се пак!";
    QTest::newRow("blank in the name") << "pictures/a b.jpg"
                                       << "Името на фајлот содржи празно место! Преименувај го и обиди се пак!";
    QTest::newRow("missing file") << "pictures/none.jpg" << "Сликата не може да се копира во папката „Photos“!";
}

void VraboteniTest::photoRefused()
{
    QFETCH(QString, relative);
    QFETCH(QString, message);
    QTemporaryDir work;
    const QString home = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    auto back = qScopeGuard([&] { QDir::setCurrent(home); });
    // Both files with blanks really exist, so those rows are refused for the blank and not because
    // the file is absent.
    for (const QString& name : {QStringLiteral("my pictures/a.jpg"), QStringLiteral("pictures/a b.jpg")}) {
        QVERIFY(QDir().mkpath(QFileInfo(name).path()));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A refusal returns an empty path, shows only the expected message and leaves Photos with no
    // files.
    QCOMPARE(registers::copyPhoto(work.filePath(relative)), QString());
    const QList<orvtest::Message> shown = orvtest::ScriptedSeam::current().takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList{message});
    QVERIFY(QDir(QStringLiteral("Photos")).entryList(QDir::Files).isEmpty());
}

void VraboteniTest::storedBackslashIsRead()
{
    // photoFile turns backslashes into forward slashes, leaves forward slashes as they are and
    // keeps an empty path empty.
    QCOMPARE(registers::photoFile(QStringLiteral("Photos\\a.jpg")), QStringLiteral("Photos/a.jpg"));
    QCOMPARE(registers::photoFile(QStringLiteral("Photos/a.jpg")), QStringLiteral("Photos/a.jpg"));
    QCOMPARE(registers::photoFile(QString()), QString());
}

ORV_TEST(VraboteniTest)
#include "tst_vraboteni.moc"
