/*
 * Tests the book's entry save rule KNIGASAVE against a temporary database, along with the day
 * proposals from proposeEntry and the shift weeks read by readShiftWeek. Each checks row builds an
 * EntryForm through form(), seeds people and two entries, saves, and compares the fault, message
 * and key. It then reads every row back through written() to confirm that only the saved row
 * changed, and that a refused save changed nothing. init clears the scripted seam before each
 * test, so messages are counted per test. failedDuplicateQueryRefuses renames the table so that
 * the duplicate query fails.
 */
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/genknigadata.h"   // beside the entry's save: each save's outcome has a name of its own
#include "book/knigasave.h"
#include "shell/texts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using book::DayKind;
using book::EntryForm;
using book::SaveFault;
using book::WorkCategory;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using registers::HoursMinutes;
using shell::T;

// Lets QTest data columns and QFETCH carry these enums.
Q_DECLARE_METATYPE(book::SaveFault)
Q_DECLARE_METATYPE(book::DayKind)

namespace {

// Fields run regular, overtime, night, holiday, sunday, so a braced list such as {6, 0, 0, 0, 2,
// 0} fills from the front and leaves the rest at zero.
struct Hours {
    int regularH = 0, regularM = 0, overtimeH = 0, overtimeM = 0, nightH = 0, nightM = 0;
    int holidayH = 0, holidayM = 0, sundayH = 0, sundayM = 0;
};

// Pause and comment are fixed texts, so rows differ only in what they pass and the read-back can
// still check those two columns.
EntryForm form(bool adding, const QString& editedId, QDate date, qint64 employee, int smena,
               const QString& pocetok, const QString& kraj, Hours h)
{
    EntryForm f;
    f.adding = adding;
    f.editedId = editedId;
    f.date = date;
    f.vraboteniId = employee;
    f.smena = smena;
    f.pocetok = pocetok;
    f.pauza = u"пауза"_s;
    f.kraj = kraj;
    f.categories[size_t(WorkCategory::Regular)] = {h.regularH, h.regularM};
    f.categories[size_t(WorkCategory::Overtime)] = {h.overtimeH, h.overtimeM};
    f.categories[size_t(WorkCategory::Night)] = {h.nightH, h.nightM};
    f.categories[size_t(WorkCategory::Holiday)] = {h.holidayH, h.holidayM};
    f.categories[size_t(WorkCategory::Sunday)] = {h.sundayH, h.sundayM};
    f.komentar = u"забелешка"_s;
    return f;
}

// The key and the 17 written columns of every entry, by key.
QList<QStringList> written(const TempDatabase& db)
{
    // Columns run regular, overtime, holiday, night, sunday, unlike the field order of Hours.
    // Ordering by ID lets before and after lists be compared row by row, with every value read
    // back as text.
    return shell::SQL(db.db(), u"SELECT ID, Datum, VraboteniID, Smena, Pocetok, Pauza, Kraj, RedovnaRabotaCasovi, "
                               "RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, "
                               "RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, NokjnaRabotaCasovi, NokjnaRabotaMinuti, "
                               "RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, Komentar FROM Kniga ORDER BY ID"_s).rows;
}

} // namespace

class KnigaSaveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }   // the texts the rows expect
    // Without this, messages left by one test would be counted by the next.
    void init() { ScriptedSeam::current().clear(); }
    void checks_data();
    void checks();
    void failedDuplicateQueryRefuses();
    void proposals_data();
    void proposals();
    void shiftWeeks();
};

void KnigaSaveTest::checks_data()
{
    QTest::addColumn<EntryForm>("entry");
    QTest::addColumn<SaveFault>("fault");
    QTest::addColumn<QString>("message");
    // The edit rows show that "taken" holds kAna's seeded entry with key 1 and "second" holds
    // another of hers, while "fresh" holds none.
    const QDate fresh(2024, 3, 7), taken(2024, 3, 5), second(2024, 3, 6);
    const QString none;
    // 22:00 to 06:00 crosses midnight, giving 8 h, which matches 6 h regular plus 2 h night.
    QTest::newRow("night shift, 6 h regular and 2 h night")
        << form(true, {}, fresh, orvtest::kAna, 1, u"22:00"_s, u"06:00"_s, {6, 0, 0, 0, 2, 0}) << SaveFault::None << none;
    QTest::newRow("7:30 regular, 0:30 overtime")
        << form(true, {}, fresh, orvtest::kAna, 1, u"08:00"_s, u"16:00"_s, {7, 30, 0, 30}) << SaveFault::None << none;
    // 7 h 60 min sums to 8 h and passes, so minutes over 59 are not refused on their own. 7 h 90
    // min is 8:30 against 8 h and fails.
    QTest::newRow("7 h 60 min")
        << form(true, {}, fresh, orvtest::kAna, 1, u"08:00"_s, u"16:00"_s, {7, 60}) << SaveFault::None << none;
    QTest::newRow("7 h 90 min against 8 h")
        << form(true, {}, fresh, orvtest::kAna, 1, u"08:00"_s, u"16:00"_s, {7, 90}) << SaveFault::HoursDiffer
        << T.CPORNESESLAGAATCASOVITE;
    // Equal times give a span of 0 h or 24 h, and 99 h 60 min is 100 h, so the sums cannot match
    // either.
    QTest::newRow("hours of 100 never fit")
        << form(true, {}, fresh, orvtest::kAna, 1, u"08:00"_s, u"08:00"_s, {99, 60, 0, 0}) << SaveFault::HoursDiffer
        << T.CPORNESESLAGAATCASOVITE;
    // The clock is read as 00:00 to 23:59, so minute 60, hour 24, or a blank part make the time
    // invalid.
    QTest::newRow("arrival 08:60")
        << form(true, {}, fresh, orvtest::kAna, 1, u"08:60"_s, u"16:00"_s, {8}) << SaveFault::InvalidArrival
        << T.CPORNEVALIDENPOCETOK;
    QTest::newRow("arrival 24:00")
        << form(true, {}, fresh, orvtest::kAna, 1, u"24:00"_s, u"16:00"_s, {16}) << SaveFault::InvalidArrival
        << T.CPORNEVALIDENPOCETOK;
    QTest::newRow("arrival with a blank hour")
        << form(true, {}, fresh, orvtest::kAna, 1, u"  :30"_s, u"16:00"_s, {15, 30}) << SaveFault::InvalidArrival
        << T.CPORNEVALIDENPOCETOK;
    QTest::newRow("departure with a blank minute")
        << form(true, {}, fresh, orvtest::kAna, 1, u"08:00"_s, u"16:  "_s, {8}) << SaveFault::InvalidDeparture
        << T.CPORNEVALIDENKRAJ;
    QTest::newRow("second entry that day, same shift")
        << form(true, {}, taken, orvtest::kAna, 1, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::Duplicate
        << T.CPORRABOTNIKNADENVEKJEPOSTOI;
    QTest::newRow("second entry that day, other shift")
        << form(true, {}, taken, orvtest::kAna, 2, u"14:00"_s, u"22:00"_s, {8}) << SaveFault::Duplicate
        << T.CPORRABOTNIKNADENVEKJEPOSTOI;
    // The arrival is invalid, yet the fault is Duplicate, so the day check comes first.
    QTest::newRow("the day is checked before the times")
        << form(true, {}, taken, orvtest::kAna, 1, u"08:60"_s, u"16:00"_s, {1}) << SaveFault::Duplicate
        << T.CPORRABOTNIKNADENVEKJEPOSTOI;
    // The duplicate check is per employee, so kBoris may take the same day.
    QTest::newRow("another employee that day")
        << form(true, {}, taken, orvtest::kBoris, 1, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::None << none;
    QTest::newRow("edit confirmed unchanged")
        << form(false, u"1"_s, taken, orvtest::kAna, 1, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::None << none;
    QTest::newRow("edit moved onto another entry's day")
        << form(false, u"1"_s, second, orvtest::kAna, 1, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::Duplicate
        << T.CPORRABOTNIKNADENVEKJEPOSTOI;
    // Every category its own hours and minutes, all ten values apart, so that two columns
    // swapped in the statement or a value bound in the wrong place shows.
    QTest::newRow("every column its own value, added")
        << form(true, {}, fresh, orvtest::kAna, 2, u"08:00"_s, u"00:05"_s, {1, 11, 2, 12, 4, 14, 3, 13, 5, 15})
        << SaveFault::None << none;
    // 22:50 back to 05:00 is 17:50. The parts give 16 h and 110 min, which is also 17:50.
    QTest::newRow("every column its own value, changed to another employee")
        << form(false, u"2"_s, second, orvtest::kBoris, 1, u"05:00"_s, u"22:50"_s, {6, 20, 1, 21, 3, 23, 2, 22, 4, 24})
        << SaveFault::None << none;
    // Shift 0 is accepted, and moving key 1 off its day to a free one passes.
    QTest::newRow("edit moved to a free day, neither shift")
        << form(false, u"1"_s, fresh, orvtest::kAna, 0, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::None << none;
}

void KnigaSaveTest::checks()
{
    QFETCH(EntryForm, entry);
    QFETCH(SaveFault, fault);
    QFETCH(QString, message);
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    const QList<QStringList> before = written(db);
    auto& seam = ScriptedSeam::current();

    // seamQuestion is passed on as the rule's way to ask, and the seam records what is shown.
    const book::EntrySaveOutcome outcome = book::KNIGASAVE(db.db(), entry, orvtest::seamQuestion);
    QCOMPARE(outcome.fault, fault);
    // The rule answers; the dialog shows the answer.
    QVERIFY(seam.messages.isEmpty());
    if (fault != SaveFault::None) {
        QCOMPARE(outcome.message, message);
        QVERIFY(outcome.key.isEmpty());
        QCOMPARE(written(db), before);
        return;
    }
    // A new entry takes key 3, after the seeded keys 1 and 2, while an edit keeps its own key.
    QCOMPARE(outcome.key, entry.adding ? u"3"_s : entry.editedId);
    // Every written column read back by its name; the other entries as they were.
    QStringList expected{outcome.key, entry.date.toString(u"yyyyMMdd"_s), QString::number(*entry.vraboteniId),
                         QString::number(entry.smena), entry.pocetok, entry.pauza, entry.kraj};
    // The expected row is built in kCategories order, so the comparison only holds while that
    // order matches the columns of written().
    for (const WorkCategory c : book::kCategories)
        expected << QString::number(entry.categories[size_t(c)].hours)
                 << QString::number(entry.categories[size_t(c)].minutes);
    expected << entry.komentar;
    const QList<QStringList> stored = written(db);
    // Adding leaves three rows and editing keeps two.
    QCOMPARE(stored.size(), entry.adding ? 3 : 2);
    QList<QStringList> others;
    for (const QStringList& row : stored)
        if (row.value(0) == outcome.key)
            QCOMPARE(row, expected);
        else
            others << row;
    // The saved key is removed from the earlier rows; for an edit this drops the old values of the
    // changed row, and what remains must equal the other rows now.
    QList<QStringList> untouched = before;
    untouched.removeIf([&](const QStringList& row) { return row.value(0) == outcome.key; });
    QCOMPARE(others, untouched);
}

void KnigaSaveTest::failedDuplicateQueryRefuses()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    // With the table renamed, the duplicate query cannot run, so the rule must refuse without
    // writing.
    db.exec(u"ALTER TABLE Kniga RENAME TO KnigaElsewhere"_s);
    auto& seam = ScriptedSeam::current();
    const auto outcome = book::KNIGASAVE(db.db(), form(true, {}, QDate(2024, 3, 7), orvtest::kAna, 1, u"08:00"_s,
                                                       u"16:00"_s, {8}), orvtest::seamQuestion);
    QCOMPARE(outcome.fault, SaveFault::DuplicateUnread);
    // The database access showed why; nothing else is said and nothing is written.
    QCOMPARE(seam.messages.size(), 1);
    // Only the database layer's single Stop message appears, because the rule itself adds nothing.
    QCOMPARE(seam.messages.first().kind, platform::MessageKind::Stop);
    seam.takeMessages();
    // The renamed table is still empty, so nothing was written anywhere the query could reach.
    QCOMPARE(db.count(u"KnigaElsewhere"_s), 0);
}

void KnigaSaveTest::proposals_data()
{
    QTest::addColumn<DayKind>("kind");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("pocetok");
    QTest::addColumn<QString>("kraj");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    const int regular = int(WorkCategory::Regular), holiday = int(WorkCategory::Holiday),
              sunday = int(WorkCategory::Sunday);
    // On a Saturday the Saturday times apply: 07:30 to 12:45 gives 5:15, booked as holiday. A
    // weekday uses 08:00 to 16:30, which gives 8:30.
    QTest::newRow("holiday on a Saturday") << DayKind::StateHoliday << QDate(2024, 3, 9) << u"07:30"_s
                                           << u"12:45"_s << holiday << 5 << 15;
    QTest::newRow("Monday after a Sunday holiday") << DayKind::StateHoliday << QDate(2024, 3, 4) << u"08:00"_s
                                                   << u"16:30"_s << holiday << 8 << 30;
    QTest::newRow("Sunday") << DayKind::Sunday << QDate(2024, 3, 10) << u"08:00"_s << u"16:30"_s << sunday
                            << 8 << 30;
    QTest::newRow("community day on a Saturday") << DayKind::CommunityDay << QDate(2024, 3, 23) << u"07:30"_s
                                                 << u"12:45"_s << holiday << 5 << 15;
    QTest::newRow("community day on a weekday") << DayKind::CommunityDay << QDate(2024, 3, 27) << u"08:00"_s
                                                << u"16:30"_s << holiday << 8 << 30;
    QTest::newRow("Saturday") << DayKind::Saturday << QDate(2024, 3, 16) << u"07:30"_s << u"12:45"_s
                              << regular << 5 << 15;
    QTest::newRow("working day") << DayKind::WorkingDay << QDate(2024, 3, 12) << u"08:00"_s << u"16:30"_s
                                 << regular << 8 << 30;
}

void KnigaSaveTest::proposals()
{
    QFETCH(DayKind, kind);
    QFETCH(QDate, date);
    QFETCH(QString, pocetok);
    QFETCH(QString, kraj);
    QFETCH(int, category);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    // The first three texts are the weekday start, pause and end, and the last three the Saturday
    // ones.
    const registers::ShiftWeek week{u"08:00"_s, u"30 мин."_s, u"16:30"_s, u"07:30"_s, u"15 мин."_s, u"12:45"_s};
    const book::Proposal p = book::proposeEntry(kind, date, week);
    QCOMPARE(p.pocetok, pocetok);
    QCOMPARE(p.kraj, kraj);
    // Expects the Saturday pause exactly when the start is Saturday's, and the weekday pause
    // otherwise.
    QCOMPARE(p.pauza, pocetok == week.pocetokSab ? week.pauzaSab : week.pauzaPonPet);
    // Only the one category may hold time, and every other one must be zero.
    for (int c = 0; c < book::kCategoryCount; ++c)
        QCOMPARE(p.categories[size_t(c)], c == category ? (HoursMinutes{hours, minutes}) : HoursMinutes{});
}

void KnigaSaveTest::shiftWeeks()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    // Shift 1 of kAna is seeded with a weekday of 08:00 to 16:00 with a 30-minute pause, and a
    // Saturday of 08:00 to 13:00 with an empty pause.
    const auto first = book::readShiftWeek(db.db(), orvtest::kAna, 1);
    QVERIFY(first);
    QCOMPARE(*first, (registers::ShiftWeek{u"08:00"_s, u"30 мин."_s, u"16:00"_s, u"08:00"_s, u""_s, u"13:00"_s}));
    // A second shift never filled in reads as empty texts, which propose nothing.
    for (int option : {2, 0}) {
        const auto second = book::readShiftWeek(db.db(), orvtest::kAna, option);
        QVERIFY(second);
        QCOMPARE(*second, registers::ShiftWeek{});
    }
}

// Registers the class with the shared test registry so the runner finds it.
ORV_TEST(KnigaSaveTest)
#include "tst_knigasave.moc"
