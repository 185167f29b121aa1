#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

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

Q_DECLARE_METATYPE(book::SaveFault)
Q_DECLARE_METATYPE(book::DayKind)

namespace {

struct Hours {
    int regularH = 0, regularM = 0, overtimeH = 0, overtimeM = 0, nightH = 0, nightM = 0;
};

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
    f.komentar = u"забелешка"_s;
    return f;
}

} // namespace

class KnigaSaveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }   // the texts the rows expect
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
    const QDate fresh(2024, 3, 7), taken(2024, 3, 5), second(2024, 3, 6);
    const QString none;
    QTest::newRow("night shift, 6 h regular and 2 h night")
        << form(true, {}, fresh, 1, 1, u"22:00"_s, u"06:00"_s, {6, 0, 0, 0, 2, 0}) << SaveFault::None << none;
    QTest::newRow("7:30 regular, 0:30 overtime")
        << form(true, {}, fresh, 1, 1, u"08:00"_s, u"16:00"_s, {7, 30, 0, 30}) << SaveFault::None << none;
    QTest::newRow("7 h 60 min")
        << form(true, {}, fresh, 1, 1, u"08:00"_s, u"16:00"_s, {7, 60}) << SaveFault::None << none;
    QTest::newRow("7 h 90 min against 8 h")
        << form(true, {}, fresh, 1, 1, u"08:00"_s, u"16:00"_s, {7, 90}) << SaveFault::HoursDiffer
        << T.CPORNESESLAGAATCASOVITE;
    QTest::newRow("hours of 100 never fit")
        << form(true, {}, fresh, 1, 1, u"08:00"_s, u"08:00"_s, {99, 60, 0, 0}) << SaveFault::HoursDiffer
        << T.CPORNESESLAGAATCASOVITE;
    QTest::newRow("arrival 08:60")
        << form(true, {}, fresh, 1, 1, u"08:60"_s, u"16:00"_s, {8}) << SaveFault::InvalidArrival
        << T.CPORNEVALIDENPOCETOK;
    QTest::newRow("arrival 24:00")
        << form(true, {}, fresh, 1, 1, u"24:00"_s, u"16:00"_s, {16}) << SaveFault::InvalidArrival
        << T.CPORNEVALIDENPOCETOK;
    QTest::newRow("arrival with a blank hour")
        << form(true, {}, fresh, 1, 1, u"  :30"_s, u"16:00"_s, {15, 30}) << SaveFault::InvalidArrival
        << T.CPORNEVALIDENPOCETOK;
    QTest::newRow("departure with a blank minute")
        << form(true, {}, fresh, 1, 1, u"08:00"_s, u"16:  "_s, {8}) << SaveFault::InvalidDeparture
        << T.CPORNEVALIDENKRAJ;
    QTest::newRow("second entry that day, same shift")
        << form(true, {}, taken, 1, 1, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::Duplicate
        << T.CPORRABOTNIKNADENVEKJEPOSTOI;
    QTest::newRow("second entry that day, other shift")
        << form(true, {}, taken, 1, 2, u"14:00"_s, u"22:00"_s, {8}) << SaveFault::Duplicate
        << T.CPORRABOTNIKNADENVEKJEPOSTOI;
    QTest::newRow("the day is checked before the times")
        << form(true, {}, taken, 1, 1, u"08:60"_s, u"16:00"_s, {1}) << SaveFault::Duplicate
        << T.CPORRABOTNIKNADENVEKJEPOSTOI;
    QTest::newRow("another employee that day")
        << form(true, {}, taken, 2, 1, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::None << none;
    QTest::newRow("edit confirmed unchanged")
        << form(false, u"1"_s, taken, 1, 1, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::None << none;
    QTest::newRow("edit moved onto another entry's day")
        << form(false, u"1"_s, second, 1, 1, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::Duplicate
        << T.CPORRABOTNIKNADENVEKJEPOSTOI;
    QTest::newRow("edit moved to a free day, neither shift")
        << form(false, u"1"_s, fresh, 1, 0, u"08:00"_s, u"16:00"_s, {8}) << SaveFault::None << none;
}

void KnigaSaveTest::checks()
{
    QFETCH(EntryForm, entry);
    QFETCH(SaveFault, fault);
    QFETCH(QString, message);
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    const QList<QStringList> before = shell::SQL(db.db(), u"SELECT * FROM Kniga ORDER BY ID"_s).rows;
    auto& seam = ScriptedSeam::current();

    const book::SaveOutcome outcome = book::KNIGASAVE(db.db(), entry);
    QCOMPARE(outcome.fault, fault);
    if (fault != SaveFault::None) {
        QCOMPARE(seam.messages.size(), 1);
        QCOMPARE(seam.messages.first().kind, platform::MessageKind::Information);
        QCOMPARE(seam.messages.first().title, T.CPORGRESKA);
        QCOMPARE(seam.messages.first().text, message);
        seam.messages.clear();
        QVERIFY(outcome.key.isEmpty());
        QCOMPARE(shell::SQL(db.db(), u"SELECT * FROM Kniga ORDER BY ID"_s).rows, before);
        return;
    }
    QVERIFY(seam.messages.isEmpty());
    QCOMPARE(outcome.key, entry.adding ? u"3"_s : entry.editedId);
    QCOMPARE(db.count(u"Kniga"_s), entry.adding ? 3 : 2);
    const QStringList stored = shell::SQL(
        db.db(), u"SELECT Datum, VraboteniID, Smena, Pocetok, Pauza, Kraj, RedovnaRabotaCasovi, "
                 "RedovnaRabotaMinuti, PrekuvremenaRabotaMinuti, NokjnaRabotaCasovi, Komentar FROM Kniga WHERE ID = ?"_s,
        {outcome.key.toLongLong()}).rows.value(0);
    const auto& c = entry.categories;
    QCOMPARE(stored, (QStringList{entry.date.toString(u"yyyyMMdd"_s), QString::number(*entry.vraboteniId),
                                  QString::number(entry.smena), entry.pocetok, entry.pauza, entry.kraj,
                                  QString::number(c[0].hours), QString::number(c[0].minutes),
                                  QString::number(c[1].minutes), QString::number(c[3].hours), entry.komentar}));
}

void KnigaSaveTest::failedDuplicateQueryRefuses()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    db.exec(u"ALTER TABLE Kniga RENAME TO KnigaElsewhere"_s);
    auto& seam = ScriptedSeam::current();
    const auto outcome = book::KNIGASAVE(db.db(), form(true, {}, QDate(2024, 3, 7), 1, 1, u"08:00"_s,
                                                       u"16:00"_s, {8}));
    QCOMPARE(outcome.fault, SaveFault::DuplicateUnread);
    // The database access showed why; nothing else is said and nothing is written.
    QCOMPARE(seam.messages.size(), 1);
    QCOMPARE(seam.messages.first().kind, platform::MessageKind::Stop);
    seam.messages.clear();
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
    const registers::ShiftWeek week{u"08:00"_s, u"30 мин."_s, u"16:30"_s, u"07:30"_s, u"15 мин."_s, u"12:45"_s};
    const book::Proposal p = book::proposeEntry(kind, date, week);
    QCOMPARE(p.pocetok, pocetok);
    QCOMPARE(p.kraj, kraj);
    QCOMPARE(p.pauza, pocetok == week.pocetokSab ? week.pauzaSab : week.pauzaPonPet);
    for (int c = 0; c < book::kCategoryCount; ++c)
        QCOMPARE(p.categories[size_t(c)], c == category ? (HoursMinutes{hours, minutes}) : HoursMinutes{});
}

void KnigaSaveTest::shiftWeeks()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    const auto first = book::readShiftWeek(db.db(), 1, 1);
    QVERIFY(first);
    QCOMPARE(*first, (registers::ShiftWeek{u"08:00"_s, u"30 мин."_s, u"16:00"_s, u"08:00"_s, u""_s, u"13:00"_s}));
    // A second shift never filled in reads as empty texts, which propose nothing.
    for (int option : {2, 0}) {
        const auto second = book::readShiftWeek(db.db(), 1, option);
        QVERIFY(second);
        QCOMPARE(*second, registers::ShiftWeek{});
    }
}

ORV_TEST(KnigaSaveTest)
#include "tst_knigasave.moc"
