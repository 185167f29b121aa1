// What an absence does to the book: the day kind of its days, the rows the generation gives
// them, and the entry dialog on them.
#include "book/absencetotals.h"
#include "book/daykind.h"
#include "book/genknigadata.h"
#include "book/knigasave.h"
#include "book/windows/knigachange.h"
#include "gridtoolbar/liststate.h"
#include "shell/datebox.h"
#include "shell/texts.h"
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using book::DayKind;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

Q_DECLARE_METATYPE(DayKind)

namespace {

using orvtest::kAna;
constexpr qint64 kVesna = 13, kGoran = 14;

QDate march(int day) { return QDate(2024, 3, day); }

// The book's people (Ана goes to work and belongs to the community whose day is 27.03; the
// holidays are Sunday 03.03, so Monday 04.03, and Saturday 09.03), Весна who goes to work too,
// and Ана's absences: annual leave 01.03 to 12.03, sick leave 25.03 to 29.03. The kinds' keys
// are not the employees'.
void addAbsences(const TempDatabase& db)
{
    orvtest::addBookPeople(db);
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
            "KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES "
            "(13, 'Весна', 'Стојанова', '0303990455003', 1, '07:00', '', '15:00', '07:00', '', '11:00')"_s);
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (51, 'ГО', 'Годишен одмор', 1), "
            "(52, 'БО', 'Боледување', 1)"_s);
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(61, 11, 51, '20240301', '20240312', 'море'), (62, 11, 52, '20240325', '20240329', '')"_s);
}

// A preview row as "dd.mm id kind remark": W a work row, Z a zero row.
QString describe(const QStringList& row)
{
    const bool zero = row.value(book::kColSmena).isEmpty() && row.value(book::kColPocetok) == u"00:00"_s
                      && row.value(book::kColKraj) == u"00:00"_s && row.value(book::kColVkCasovi) == u"0"_s;
    return row.value(book::kColDatum).left(5) + u' ' + row.value(book::kColVraboteniId) + u' '
           + (zero ? u"Z"_s : u"W"_s) + u' ' + row.value(book::kColKomentar);
}

QStringList preview(shell::Db* db, QDate first, QDate last)
{
    QStringList rows;
    const bool read = book::readPreview(db, {first, last, std::nullopt},
                                        [&rows](const QStringList& row) { rows << describe(row); });
    return read ? rows : QStringList{u"failed"_s};
}

template <typename W = QLineEdit>
W* box(QDialog& d, const QString& name)
{
    W* w = d.findChild<W*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// The times, the pause and the ten category values as the dialog shows them.
QStringList proposal(QDialog& d)
{
    QStringList values{box(d, u"txtKnigaPocetok"_s)->displayText(), box(d, u"txtKnigaPauza"_s)->text(),
                       box(d, u"txtKnigaKraj"_s)->displayText()};
    for (const char* stem : {"RedovnaRabota", "PrekuvremenaRabota", "RabotaNaPraznik", "NokjnaRabota", "RabotaVoNedela"})
        for (const char* part : {"Casovi", "Minuti"})
            values << box(d, u"txtKniga"_s + QLatin1String(stem) + QLatin1String(part))->text().trimmed();
    return values;
}

void confirm(QDialog& d)
{
    QTest::mouseClick(box<QPushButton>(d, u"cmdConfirm"_s), Qt::LeftButton);
}

bool stillOpen(QDialog& d)
{
    return d.isVisible() && d.result() != QDialog::Accepted;
}

QList<QStringList> stored(shell::Db* db)
{
    return shell::SQL(db, u"SELECT Datum, VraboteniID, RedovnaRabotaCasovi, RabotaVoNedelaCasovi, Komentar "
                          "FROM Kniga ORDER BY ID"_s).rows;
}

} // namespace

class AbsenceDaysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ScriptedSeam::current().clear(); }

    void kinds_data();
    void kinds();
    void generation_data();
    void generation();
    void generatedRemarkIsWritten();
    void withoutTheTables();
    void entryDialogOnAnAbsence();
    void entryDialogAsksWithinAnAbsence_data();
    void entryDialogAsksWithinAnAbsence();
    void saveAsksOnAnAbsence_data();
    void saveAsksOnAnAbsence();
    void dayCounts_data();
    void dayCounts();
    void workingDayCounts_data();
    void workingDayCounts();
};

void AbsenceDaysTest::kinds_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("employee");
    QTest::addColumn<DayKind>("kind");
    QTest::addColumn<QString>("label");
    const QString leave = u"Отсуство!!,Годишен одмор"_s, sick = u"Отсуство!!,Боледување"_s;
    QTest::newRow("its first day, a Friday") << march(1) << kAna << DayKind::Absence << leave;
    QTest::newRow("a Saturday within") << march(2) << kAna << DayKind::Absence << leave;
    // A day of another kind within an absence keeps its label, and the absence follows it.
    QTest::newRow("a Sunday within") << march(3) << kAna << DayKind::Sunday << u"Недела!! "_s + leave;
    QTest::newRow("a holiday Monday within") << march(4) << kAna << DayKind::StateHoliday
                                             << u"Државен празник!! "_s + leave;
    QTest::newRow("a weekday within") << march(5) << kAna << DayKind::Absence << leave;
    QTest::newRow("a Saturday holiday within") << march(9) << kAna << DayKind::StateHoliday
                                               << u"Државен празник!! "_s + leave;
    QTest::newRow("its last day") << march(12) << kAna << DayKind::Absence << leave;
    QTest::newRow("the day after") << march(13) << kAna << DayKind::WorkingDay << T.CVALUELBLRABOTENDEN;
    QTest::newRow("the day before") << QDate(2024, 2, 29) << kAna << DayKind::WorkingDay << T.CVALUELBLRABOTENDEN;
    QTest::newRow("another kind") << march(26) << kAna << DayKind::Absence << sick;
    QTest::newRow("a community day within") << march(27) << kAna << DayKind::CommunityDay
                                            << u"Празник!!,Православна "_s + sick;
    QTest::newRow("another employee") << march(5) << kVesna << DayKind::WorkingDay << T.CVALUELBLRABOTENDEN;
}

// The day kind of a date within an absence, read alone and over a period, and its label.
void AbsenceDaysTest::kinds()
{
    QFETCH(QDate, date);
    QFETCH(qint64, employee);
    QFETCH(DayKind, kind);
    QFETCH(QString, label);
    TempDatabase db;
    addAbsences(db);
    const auto one = book::dayKindWithCommunity(db.db(), date, employee);
    QVERIFY(one);
    QCOMPARE(one->kind, kind);
    QCOMPARE(book::dayKindText(*one), label);
    for (const auto& [from, to] : {std::pair{QDate(2024, 2, 1), QDate(2024, 3, 31)}, std::pair{date, date}}) {
        const auto days = book::readPeriodDays(db.db(), from, to);
        QVERIFY(days);
        QCOMPARE(book::dayKindIn(*days, date, employee), kind);
    }
}

void AbsenceDaysTest::generation_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QStringList>("rows");
    const QString go = u"Годишен одмор"_s, bo = u"Боледување"_s;
    const auto day = [](const char* dm, qint64 who, const char* kind, const QString& remark = {}) {
        return QStringList{QString::fromLatin1(dm), QString::number(who), QString::fromLatin1(kind), remark}.join(u' ');
    };
    // The period's first and last days are an absence's first and last: every day of Ана's has
    // its zero row with the remark, but the Sunday and the holidays, which stay as they are.
    QTest::newRow("an absence from the first day to the last")
        << march(1) << march(12)
        << QStringList{day("01.03", kAna, "Z", go), day("01.03", kVesna, "W"), day("02.03", kAna, "Z", go), day("02.03", kVesna, "W"),
                       day("03.03", kAna, "Z"), day("03.03", kVesna, "Z"), day("04.03", kAna, "Z"), day("04.03", kVesna, "Z"),
                       day("05.03", kAna, "Z", go), day("05.03", kVesna, "W"), day("06.03", kAna, "Z", go), day("06.03", kVesna, "W"),
                       day("07.03", kAna, "Z", go), day("07.03", kVesna, "W"), day("08.03", kAna, "Z", go), day("08.03", kVesna, "W"),
                       day("09.03", kAna, "Z"), day("09.03", kVesna, "Z"), day("10.03", kAna, "Z"), day("10.03", kVesna, "Z"),
                       day("11.03", kAna, "Z", go), day("11.03", kVesna, "W"), day("12.03", kAna, "Z", go), day("12.03", kVesna, "W")};
    // The first day is one absence's last, the last day the next one's first.
    QTest::newRow("between two absences")
        << march(12) << march(25)
        << QStringList{day("12.03", kAna, "Z", go), day("12.03", kVesna, "W"), day("13.03", kAna, "W"), day("13.03", kVesna, "W"),
                       day("14.03", kAna, "W"), day("14.03", kVesna, "W"), day("15.03", kAna, "W"), day("15.03", kVesna, "W"),
                       day("16.03", kAna, "W"), day("16.03", kVesna, "W"), day("17.03", kAna, "Z"), day("17.03", kVesna, "Z"),
                       day("18.03", kAna, "W"), day("18.03", kVesna, "W"), day("19.03", kAna, "W"), day("19.03", kVesna, "W"),
                       day("20.03", kAna, "W"), day("20.03", kVesna, "W"), day("21.03", kAna, "W"), day("21.03", kVesna, "W"),
                       day("22.03", kAna, "W"), day("22.03", kVesna, "W"), day("23.03", kAna, "W"), day("23.03", kVesna, "W"),
                       day("24.03", kAna, "Z"), day("24.03", kVesna, "Z"), day("25.03", kAna, "Z", bo), day("25.03", kVesna, "W")};
    // Within the sick leave the community's day stays the community's.
    QTest::newRow("a community day within")
        << march(26) << march(28)
        << QStringList{day("26.03", kAna, "Z", bo), day("26.03", kVesna, "W"), day("27.03", kAna, "Z"), day("27.03", kVesna, "W"),
                       day("28.03", kAna, "Z", bo), day("28.03", kVesna, "W")};
}

void AbsenceDaysTest::generation()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QStringList, rows);
    TempDatabase db;
    addAbsences(db);
    QCOMPARE(preview(db.db(), first, last), rows);
    QVERIFY(ScriptedSeam::current().messages.isEmpty());
}

// The zero row of a day of absence is written with its remark.
void AbsenceDaysTest::generatedRemarkIsWritten()
{
    TempDatabase db;
    addAbsences(db);
    QList<QStringList> rows;
    QVERIFY(book::readPreview(db.db(), {march(11), march(13), kAna}, [&rows](const QStringList& row) { rows << row; }));
    gridtoolbar::ListState state(T.AHEADERSKNIGA);
    state.setRows(rows);
    auto& seam = ScriptedSeam::current();
    seam.answers.enqueue(true);
    QCOMPARE(orvtest::saveShown(db.db(), state, {march(11), march(13), kAna}), book::GenerationOutcome::Saved);
    seam.takeMessages();
    QCOMPARE(shell::SQL(db.db(), u"SELECT Datum, Smena, Pocetok, Kraj, RedovnaRabotaCasovi, Komentar FROM Kniga ORDER BY Datum"_s).rows,
             (QList<QStringList>{{u"20240311"_s, u""_s, u"00:00"_s, u"00:00"_s, u"0"_s, u"Годишен одмор"_s},
                                 {u"20240312"_s, u""_s, u"00:00"_s, u"00:00"_s, u"0"_s, u"Годишен одмор"_s},
                                 {u"20240313"_s, u"1"_s, u"08:00"_s, u"16:00"_s, u"8"_s, u""_s}}));
}

// A database the absences never reached: the day kinds, the generation and the entry dialog's
// save work as before, without a message.
void AbsenceDaysTest::withoutTheTables()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    db.exec(u"DROP TABLE Otsustva"_s);
    db.exec(u"DROP TABLE VidoviOtsustva"_s);
    QCOMPARE(book::dayKindOf(db.db(), march(5), kAna), std::optional<DayKind>(DayKind::WorkingDay));
    const QStringList rows = preview(db.db(), march(1), march(4));
    QCOMPARE(rows, (QStringList{u"01.03 11 W "_s, u"02.03 11 W "_s, u"03.03 11 Z "_s, u"04.03 11 Z "_s}));
    auto& seam = ScriptedSeam::current();
    seam.dialogs.enqueue([](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(march(7));
        confirm(d);
    });
    QVERIFY(book::openEntryDialog(nullptr, {}));
    QCOMPARE(stored(db.db()), (QList<QStringList>{{u"20240307"_s, u"11"_s, u"8"_s, u"0"_s, u""_s}}));
    QVERIFY(seam.messages.isEmpty());
}

// Adding on a day of absence: the label says it and nothing is proposed, so the zero entry is
// saved as it stands; work hours are asked for, No keeps the dialog open with what was typed.
void AbsenceDaysTest::entryDialogOnAnAbsence()
{
    TempDatabase db;
    addAbsences(db);
    auto& seam = ScriptedSeam::current();
    QString label;
    QStringList shown;
    seam.dialogs.enqueue([&](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(march(5));
        label = box<QLabel>(d, u"lblKnigaDen"_s)->text();
        shown = proposal(d);
        confirm(d);
    });
    QVERIFY(book::openEntryDialog(nullptr, {}));
    QCOMPARE(label, u"Отсуство!!,Годишен одмор"_s);
    QCOMPARE(shown, (QStringList{u"00:00"_s, u""_s, u"00:00"_s} + QStringList(10, u"0"_s)));
    QVERIFY(seam.messages.isEmpty());
    QCOMPARE(stored(db.db()), (QList<QStringList>{{u"20240305"_s, u"11"_s, u"0"_s, u"0"_s, u""_s}}));

    bool openAfterNo = false;
    QString typedAfterNo;
    seam.answers.enqueue(false);
    seam.answers.enqueue(true);
    seam.dialogs.enqueue([&](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(march(6));
        box(d, u"txtKnigaPocetok"_s)->setText(u"08:00"_s);
        box(d, u"txtKnigaKraj"_s)->setText(u"16:00"_s);
        box(d, u"txtKnigaRedovnaRabotaCasovi"_s)->setText(u"8"_s);
        confirm(d);
        openAfterNo = stillOpen(d);
        typedAfterNo = box(d, u"txtKnigaRedovnaRabotaCasovi"_s)->text();
        confirm(d);
    });
    QVERIFY(book::openEntryDialog(nullptr, {}));
    QVERIFY(openAfterNo);
    QCOMPARE(typedAfterNo, u"8"_s);
    const QList<orvtest::Message> asked = seam.takeMessages();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(int(asked.first().kind), int(platform::MessageKind::Question));
    QCOMPARE(asked.first().text, T.CPORRABOTAVOOTSUSTVO + u"Годишен одмор\r\n"_s + T.CPORSEPAKVNESI);
    QCOMPARE(stored(db.db()).value(1), (QStringList{u"20240306"_s, u"11"_s, u"8"_s, u"0"_s, u""_s}));
}

void AbsenceDaysTest::entryDialogAsksWithinAnAbsence_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("kraj");        // typed with arrival 08:00; empty keeps what is proposed
    QTest::addColumn<QString>("minutes");     // typed regular minutes, with the departure
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("asked");       // the absence the question names; empty for none
    const QString leave = u"Годишен одмор"_s, sick = u"Боледување"_s;
    const QString away = T.CVALUELBLOTSUSTVO + u',';
    // The day kind's label stays and the absence follows it; the proposal is the day kind's.
    QTest::newRow("a Sunday within a leave")
        << march(10) << QString() << QString() << T.CVALUELBLNEDELA + u' ' + away + leave << leave;
    QTest::newRow("a holiday carried to a Monday within a leave")
        << march(4) << QString() << QString() << T.CVALUELBLDRZAVENPRAZNIK + u' ' + away + leave << leave;
    QTest::newRow("a holiday Saturday within a leave")
        << march(9) << QString() << QString() << T.CVALUELBLDRZAVENPRAZNIK + u' ' + away + leave << leave;
    QTest::newRow("a community day within a sick leave")
        << march(27) << QString() << QString()
        << T.CVALUELBLPRAZNIKRELIGIIZAEDNICI + u",Православна "_s + away + sick << sick;
    QTest::newRow("only minutes typed on a weekday of a leave")
        << march(7) << u"08:30"_s << u"30"_s << away + leave << leave;
    QTest::newRow("a Sunday after the leave")
        << march(17) << QString() << QString() << T.CVALUELBLNEDELA << QString();
}

// Hours on any day within one of the employee's absences are asked for, whatever the day's
// kind, as the check reports them; the label names the absence beside the day kind.
void AbsenceDaysTest::entryDialogAsksWithinAnAbsence()
{
    QFETCH(QDate, day);
    QFETCH(QString, kraj);
    QFETCH(QString, minutes);
    QFETCH(QString, label);
    QFETCH(QString, asked);
    TempDatabase db;
    addAbsences(db);
    auto& seam = ScriptedSeam::current();
    QString shownLabel;
    bool openAfterNo = false;
    if (!asked.isEmpty()) {
        seam.answers.enqueue(false);
        seam.answers.enqueue(true);
    }
    seam.dialogs.enqueue([&](QDialog& d) {
        box<shell::DateBox>(d, u"txtKnigaDatum"_s)->setValue(day);
        shownLabel = box<QLabel>(d, u"lblKnigaDen"_s)->text();
        if (!kraj.isEmpty()) {
            box(d, u"txtKnigaPocetok"_s)->setText(u"08:00"_s);
            box(d, u"txtKnigaKraj"_s)->setText(kraj);
            box(d, u"txtKnigaRedovnaRabotaMinuti"_s)->setText(minutes);
        }
        confirm(d);
        if (!asked.isEmpty()) {
            openAfterNo = stillOpen(d);
            confirm(d);
        }
    });
    QVERIFY(book::openEntryDialog(nullptr, {}));
    QCOMPARE(shownLabel, label);
    const QList<orvtest::Message> messages = seam.takeMessages();
    if (asked.isEmpty()) {
        QVERIFY(messages.isEmpty());
    } else {
        QVERIFY(openAfterNo);
        QCOMPARE(messages.size(), 2);
        QCOMPARE(int(messages.first().kind), int(platform::MessageKind::Question));
        QCOMPARE(messages.first().text, T.CPORRABOTAVOOTSUSTVO + asked + u"\r\n"_s + T.CPORSEPAKVNESI);
    }
    QCOMPARE(stored(db.db()).size(), 1);
    QCOMPARE(stored(db.db()).first().first(), book::compactDate(day));
}

// The save asks before it writes work on a day of absence, whatever part of the hours holds
// it: whole hours, minutes alone, minutes of another category; a No writes nothing. An entry
// of no work, or a day outside the absence, is saved without a question.
void AbsenceDaysTest::saveAsksOnAnAbsence_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("arrival");
    QTest::addColumn<QString>("departure");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("asked");
    QTest::newRow("whole hours") << march(6) << u"08:00"_s << u"16:00"_s << 0 << 8 << 0 << true;
    QTest::newRow("minutes alone") << march(6) << u"08:00"_s << u"08:30"_s << 0 << 0 << 30 << true;
    QTest::newRow("minutes of night work") << march(6) << u"22:00"_s << u"22:45"_s << 3 << 0 << 45 << true;
    QTest::newRow("hours and minutes") << march(26) << u"08:00"_s << u"09:15"_s << 0 << 1 << 15 << true;
    QTest::newRow("no work") << march(6) << u"00:00"_s << u"00:00"_s << 0 << 0 << 0 << false;
    QTest::newRow("minutes outside the absence") << march(13) << u"08:00"_s << u"08:30"_s << 0 << 0 << 30 << false;
}

void AbsenceDaysTest::saveAsksOnAnAbsence()
{
    QFETCH(QDate, date);
    QFETCH(QString, arrival);
    QFETCH(QString, departure);
    QFETCH(int, category);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(bool, asked);
    TempDatabase db;
    addAbsences(db);
    book::EntryForm form;
    form.date = date;
    form.vraboteniId = kAna;
    form.pocetok = arrival;
    form.kraj = departure;
    form.categories[size_t(category)] = {hours, minutes};
    auto& seam = ScriptedSeam::current();
    if (asked)
        seam.answers.enqueue(false);
    const book::EntrySaveOutcome saved = book::KNIGASAVE(db.db(), form, orvtest::seamQuestion);
    QCOMPARE(saved.fault, asked ? book::SaveFault::AbsenceDeclined : book::SaveFault::None);
    QCOMPARE(stored(db.db()).size(), asked ? 0 : 1);
}

void AbsenceDaysTest::dayCounts_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("annual");   // Ана's days of annual leave
    QTest::addColumn<int>("sick");     // and of sick leave
    // Counted by hand on the calendar of March 2024: the leave's 12 days less Sunday 03, the
    // holiday Monday 04, the holiday Saturday 09 and Sunday 10; the sick leave's 5 less the
    // community's day 27.
    QTest::newRow("the month") << march(1) << march(31) << 8 << 4;
    QTest::newRow("from within one to within the other") << march(5) << march(26) << 6 << 2;
    QTest::newRow("a Sunday and a holiday alone") << march(3) << march(4) << 0 << 0;
    QTest::newRow("one day") << march(12) << march(12) << 1 << 0;
    QTest::newRow("before them") << QDate(2024, 2, 1) << QDate(2024, 2, 29) << 0 << 0;
}

// The days of absence per employee and kind, against the counts by hand; the kinds in use are
// those some absence names.
void AbsenceDaysTest::dayCounts()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, annual);
    QFETCH(int, sick);
    TempDatabase db;
    addAbsences(db);
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (53, 'СП', 'Службен пат', 1)"_s);
    const auto kinds = book::absenceKindsInUse(db.db());
    QVERIFY(kinds);
    QCOMPARE(kinds->size(), 2);
    QCOMPARE(kinds->at(0).id, 51);
    QCOMPARE(kinds->at(1).opis, u"Боледување"_s);
    const auto totals = book::readAbsenceTotals(db.db(), from, to);
    QVERIFY(totals);
    const book::AbsenceDayCounts& counts = totals->days;
    QCOMPARE(counts.value(kAna).value(51), annual);
    QCOMPARE(counts.value(kAna).value(52), sick);
    QVERIFY(!counts.contains(kVesna));
}

void AbsenceDaysTest::workingDayCounts_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<qint64>("employee");
    QTest::addColumn<qint64>("kind");
    QTest::addColumn<int>("expected");
    // Весна: annual leave on Wednesday 20.03 alone, a business trip on Saturday 23.03 (her
    // schedule works Saturdays). Горан, who works no Saturday: sick leave Thursday 28.03 to
    // Tuesday 02.04, whose working days are 28, 29, 01 and 02 (not Saturday 30, not Sunday 31).
    QTest::newRow("an absence of one day") << march(1) << march(31) << kVesna << qint64(51) << 1;
    QTest::newRow("a Saturday the schedule works") << march(1) << march(31) << kVesna << qint64(53) << 1;
    QTest::newRow("a one-day absence outside the period") << march(21) << march(31) << kVesna << qint64(51) << 0;
    QTest::newRow("across the month's end: March's part") << march(1) << march(31) << kGoran << qint64(52) << 2;
    QTest::newRow("across the month's end: April's part")
        << QDate(2024, 4, 1) << QDate(2024, 4, 30) << kGoran << qint64(52) << 2;
    QTest::newRow("the period's last day within it") << march(1) << march(28) << kGoran << qint64(52) << 1;
    QTest::newRow("the period within it, its weekend skipped")
        << march(29) << QDate(2024, 4, 1) << kGoran << qint64(52) << 2;
    QTest::newRow("a Saturday the schedule does not work") << march(30) << march(31) << kGoran << qint64(52) << 0;
}

// The days of absence counted are the employee's working days within the period: a Saturday
// only when his schedule works it.
void AbsenceDaysTest::workingDayCounts()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(qint64, employee);
    QFETCH(qint64, kind);
    QFETCH(int, expected);
    TempDatabase db;
    addAbsences(db);
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
            "KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES "
            "(14, 'Горан', 'Николов', '0404990455004', 1, '07:30', '', '15:30', '', '', '')"_s);
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (53, 'СП', 'Службен пат', 1)"_s);
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(63, 13, 51, '20240320', '20240320', ''), (64, 13, 53, '20240323', '20240323', ''), "
            "(65, 14, 52, '20240328', '20240402', '')"_s);
    const auto totals = book::readAbsenceTotals(db.db(), from, to);
    QVERIFY(totals);
    QCOMPARE(totals->days.value(employee).value(kind), expected);
}

ORV_TEST(AbsenceDaysTest)
#include "tst_absencedays.moc"
