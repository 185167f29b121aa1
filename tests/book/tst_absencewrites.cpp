// The book's rules over the absences' writes: an absence that touches a closed month is
// refused, in the dialog and in the list's delete, with nothing written and what was typed kept;
// every add, change and delete is one history row with its values before and after, in the
// write's own transaction; and "Провери" still finds the chain and the book whole.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/bookentry.h"
#include "book/closedmonths.h"
#include "book/history.h"
#include "book/historychain.h"
#include "shell/datebox.h"
#include "book/windows/otsustva.h"
#include "book/otsustvadata.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using orvtest::kAna;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using book::AbsenceFault;
using shell::T;

Q_DECLARE_METATYPE(book::AbsenceFault)

namespace {

constexpr qint64 kGO = 51, kBO = 52;
// Ана's sick leave at the end of March, which is closed, and her annual leave in April.
constexpr qint64 kMarch = 61, kApril = 62;

QDate day(const char* dotted)
{
    return QDate::fromString(QLatin1String(dotted), u"dd.MM.yyyy"_s);
}

// Ана with one entry of the book in March 2024, written through the book's own write so that
// the history holds it; her two absences; March closed.
void prepare(const TempDatabase& db)
{
    orvtest::addBookPeople(db);
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (51, 'ГО', 'Годишен одмор', 1), "
            "(52, 'БО', 'Боледување', 1)"_s);
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(61, 11, 52, '20240325', '20240329', 'грип'), (62, 11, 51, '20240415', '20240419', 'море')"_s);
    book::BookEntry entry;
    entry.datum = u"20240305"_s;
    entry.vraboteniId = kAna;
    entry.pocetok = u"08:00"_s;
    entry.kraj = u"16:00"_s;
    entry.categories[0] = {8, 0};
    QCOMPARE(book::addEntry(db.db(), entry).fault, book::WriteFault::None);
    QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s).fault, book::CloseFault::None);
}

QStringList stored(const TempDatabase& db)
{
    QStringList lines;
    for (const QStringList& row : shell::SQL(db.db(), u"SELECT ID, VraboteniID, VidoviOtsustvaID, DatumOd, "
                                                      "DatumDo, Komentar FROM Otsustva ORDER BY ID"_s).rows)
        lines << row.join(u'|');
    return lines;
}

// The history rows after the first `from`, as "action|KnigaID|Datum|VraboteniID|Pred|Potoa".
QStringList history(const TempDatabase& db, int from)
{
    QStringList lines;
    for (const QStringList& row : shell::SQL(db.db(), u"SELECT Dejstvie, ifnull(KnigaID, 'null'), Datum, "
                                                      "VraboteniID, Pred, Potoa FROM IstorijaKniga "
                                                      "WHERE ID > ? ORDER BY ID"_s, {from}).rows)
        lines << row.join(u'|');
    return lines;
}

int historyCount(const TempDatabase& db)
{
    return db.count(u"IstorijaKniga"_s);
}

// What a dialog holds after its Confirm, and whether it stayed open.
struct Kept {
    QDate from, to;
    QString remark;
    bool stayedOpen = false;
};

// Types the days and a remark into the absence dialog, confirms, and reads back what it holds.
std::function<void(QDialog&)> typeAndConfirm(QDate from, QDate to, const QString& remark, Kept* kept)
{
    return [=](QDialog& dialog) {
        auto* first = dialog.findChild<shell::DateBox*>(u"txtOtsustvaDatumOd"_s);
        auto* last = dialog.findChild<shell::DateBox*>(u"txtOtsustvaDatumDo"_s);
        auto* komentar = dialog.findChild<QLineEdit*>(u"txtOtsustvaKomentar"_s);
        QVERIFY(first && last && komentar);
        first->setValue(from);
        last->setValue(to);
        komentar->setText(remark);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"cmdConfirm"_s), Qt::LeftButton);
        kept->stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        kept->from = first->value();
        kept->to = last->value();
        kept->remark = komentar->text();
        if (kept->stayedOpen)
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"cmdCancel"_s), Qt::LeftButton);
    };
}

// The list row of an absence as the window hands it to its dialog.
QStringList listRow(shell::Db* db, qint64 id)
{
    for (const QStringList& row : book::loadAbsences(db, {}, {}, std::nullopt))
        if (row.value(book::kOtsId) == QString::number(id))
            return row;
    return {};
}

} // namespace

class AbsenceWritesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ScriptedSeam::current().clear();
        shell::app().CUSER = u"ана"_s;
    }
    void cleanup()
    {
        shell::app().CUSER.clear();
        if (auto* window = gridtoolbar::findListWindow(u"frmOtsustva"_s))
            delete window;
    }

    void dialogRefusedInAClosedMonth_data();
    void dialogRefusedInAClosedMonth();
    void deleteRefusedInAClosedMonth();
    void historyRowPerChange();
    void failedWriteLeavesNoHistory();
    void entriesWithHoursOffered_data();
    void entriesWithHoursOffered();
    void writeChecksItsMonths_data();
    void writeChecksItsMonths();
};

void AbsenceWritesTest::dialogRefusedInAClosedMonth_data()
{
    QTest::addColumn<qint64>("edited");   // 0: a new absence
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("refused");
    QTest::newRow("add ending on the closed month's last day") << qint64(0) << day("30.03.2024") << day("31.03.2024") << true;
    QTest::newRow("add from the closed month's last day") << qint64(0) << day("31.03.2024") << day("03.04.2024") << true;
    QTest::newRow("add from the open month's first day") << qint64(0) << day("01.04.2024") << day("03.04.2024") << false;
    QTest::newRow("change moving an open absence into it") << kApril << day("31.03.2024") << day("05.04.2024") << true;
    QTest::newRow("change moving a closed absence out of it") << kMarch << day("08.04.2024") << day("12.04.2024") << true;
    QTest::newRow("change within the open month") << kApril << day("16.04.2024") << day("19.04.2024") << false;
}

// The dialog's save refused in a closed month: the month named, the dialog open with the days
// and the remark as typed, and nothing of the absences or the history written.
void AbsenceWritesTest::dialogRefusedInAClosedMonth()
{
    QFETCH(qint64, edited);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, refused);
    TempDatabase db;
    prepare(db);
    const QStringList before = stored(db);
    const int rows = historyCount(db);

    Kept kept;
    auto& seam = ScriptedSeam::current();
    seam.dialogs.enqueue(typeAndConfirm(from, to, u"нов текст"_s, &kept));
    const std::optional<QString> saved = book::editAbsence(
        nullptr, edited ? listRow(db.db(), edited) : QStringList(), QString::number(kAna));
    QCOMPARE(kept.stayedOpen, refused);
    QCOMPARE(bool(saved), !refused);
    if (refused) {
        QCOMPARE(orvtest::textsOf(seam.takeMessages()), QStringList{book::closedMonthMessage(u"202403"_s)});
        QCOMPARE(kept.from, from);
        QCOMPARE(kept.to, to);
        QCOMPARE(kept.remark, u"нов текст"_s);
        QCOMPARE(stored(db), before);
        QCOMPARE(historyCount(db), rows);
    } else {
        QVERIFY(seam.messages.isEmpty());
        QCOMPARE(historyCount(db), rows + 1);
    }
}

// The list's delete goes through the absences' own write: an absence in a closed month stays,
// with the month's message, and one in an open month goes with its history row.
void AbsenceWritesTest::deleteRefusedInAClosedMonth()
{
    TempDatabase db;
    prepare(db);
    const QStringList before = stored(db);
    const int rows = historyCount(db);
    book::OTSUSTVA();
    gridtoolbar::ListWindow* window = gridtoolbar::findListWindow(u"frmOtsustva"_s);
    QVERIFY(window);
    window->control<shell::DateBox>(u"txtOtsustvaDatum1"_s)->setValue(day("01.01.2024"));
    window->control<shell::DateBox>(u"txtOtsustvaDatum2"_s)->setValue(day("31.12.2024"));
    QCOMPARE(window->state().rowCount(), 2);
    auto& seam = ScriptedSeam::current();

    window->selectKey(QString::number(kMarch));
    seam.answers.enqueue(true);
    window->deleteRows();
    const QStringList shown = orvtest::textsOf(seam.takeMessages());
    QCOMPARE(shown.size(), 2);   // the question, then the refusal
    QCOMPARE(shown.last(), book::closedMonthMessage(u"202403"_s));
    QCOMPARE(stored(db), before);
    QCOMPARE(historyCount(db), rows);
    QCOMPARE(window->state().rowCount(), 2);

    window->selectKey(QString::number(kApril));
    seam.answers.enqueue(true);
    window->deleteRows();
    QCOMPARE(seam.takeMessages().size(), 1);
    QCOMPARE(stored(db), QStringList{before.first()});
    QCOMPARE(history(db, rows), QStringList{u"OTSUSTVOIZBRISANO|null|20240415|11|62|11|51|20240415|20240419|море|"_s});
    QCOMPARE(window->state().rowCount(), 1);
}

// One history row per add, change and delete, with the values before and after, and no entry
// key; "Провери" then finds the chain unbroken and no entry of the book changed outside.
void AbsenceWritesTest::historyRowPerChange()
{
    TempDatabase db;
    prepare(db);
    const int rows = historyCount(db);

    book::Absence absence{true, {}, kAna, kBO, day("06.05.2024"), day("07.05.2024"), u"a|b"_s};
    const book::AbsenceOutcome added = book::saveAbsence(db.db(), absence);
    QCOMPARE(added.fault, AbsenceFault::None);
    absence.isNew = false;
    absence.id = added.key;
    absence.vidId = kGO;
    absence.datumDo = day("08.05.2024");
    QCOMPARE(book::saveAbsence(db.db(), absence).fault, AbsenceFault::None);
    QCOMPARE(book::deleteAbsences(db.db(), {added.key}).fault, AbsenceFault::None);

    const QString key = added.key;
    QCOMPARE(history(db, rows),
             (QStringList{u"OTSUSTVODODADENO|null|20240506|11||"_s + key + u"|11|52|20240506|20240507|a\\|b"_s,
                          u"OTSUSTVOIZMENETO|null|20240506|11|"_s + key + u"|11|52|20240506|20240507|a\\|b|"_s
                              + key + u"|11|51|20240506|20240508|a\\|b"_s,
                          u"OTSUSTVOIZBRISANO|null|20240506|11|"_s + key + u"|11|51|20240506|20240508|a\\|b|"_s}));
    // The user reads what happened to which absence.
    QCOMPARE(book::actionText(u"OTSUSTVOIZMENETO"_s), T.COPTOTSUSTVOIZMENETO);
    QCOMPARE(book::readableImage(u"63|11|51|20240506|20240508|море"_s, u"OTSUSTVOIZBRISANO"_s),
             u"ID 63; 06.05.2024–08.05.2024; Вид на отсуство 51; забелешка море"_s);

    // An absence that stays has a history row and no entry of the book: the check must not
    // take it for an entry deleted outside.
    absence.isNew = true;
    QCOMPARE(book::saveAbsence(db.db(), absence).fault, AbsenceFault::None);
    const book::HistoryCheck check = book::checkHistory(db.db());
    QVERIFY(check.ran);
    QVERIFY(!check.brokenAt);
    QCOMPARE(check.rows, rows + 4);
    // The fixture put its two absences in beside the program: they alone are found.
    QCOMPARE(check.changes.size(), 2);
    for (const book::OutsideChange& c : check.changes) {
        QCOMPARE(c.subject, book::OutsideSubject::Absence);
        QCOMPARE(c.kind, book::OutsideKind::Added);
        QVERIFY(c.knigaId == 61 || c.knigaId == 62);
    }
}

// A write the database refuses, after the history row of an earlier absence of the same
// delete was written, leaves neither the change nor any history row.
void AbsenceWritesTest::failedWriteLeavesNoHistory()
{
    TempDatabase db;
    prepare(db);
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(63, 11, 51, '20240601', '20240605', '')"_s);
    db.exec(u"CREATE TRIGGER refuse BEFORE DELETE ON Otsustva WHEN old.ID = 63 BEGIN SELECT RAISE(ABORT, 'no'); END"_s);
    db.exec(u"CREATE TRIGGER refuseUpdate BEFORE UPDATE ON Otsustva BEGIN SELECT RAISE(ABORT, 'no'); END"_s);
    const QStringList before = stored(db);
    const int rows = historyCount(db);

    QCOMPARE(book::deleteAbsences(db.db(), {QString::number(kApril), u"63"_s}).fault, AbsenceFault::WriteFailed);
    book::Absence moved{false, QString::number(kApril), kAna, kGO, day("22.04.2024"), day("26.04.2024"), {}};
    QCOMPARE(book::saveAbsence(db.db(), moved).fault, AbsenceFault::WriteFailed);
    ScriptedSeam::current().takeMessages();   // the database's own messages
    QCOMPARE(stored(db), before);
    QCOMPARE(historyCount(db), rows);
}

// Ана's April entries from the 8th, as "Datum|Smena|Pocetok|Kraj|hours|Komentar".
QStringList aprilEntries(const TempDatabase& db)
{
    QStringList lines;
    for (const QStringList& row : shell::SQL(db.db(), u"SELECT Datum, Smena, Pocetok, Kraj, RedovnaRabotaCasovi, "
                                                      "Komentar FROM Kniga WHERE VraboteniID = 11 AND Datum >= "
                                                      "'20240408' ORDER BY Datum"_s).rows)
        lines << row.join(u'|');
    return lines;
}

void AbsenceWritesTest::entriesWithHoursOffered_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("answer");           // -1: no question is due; 0 No; 1 Yes
    QTest::addColumn<AbsenceFault>("fault");
    QTest::addColumn<QStringList>("entries");  // Ана's entries from 08.04 afterwards
    QTest::addColumn<int>("historyRows");      // the rows the save added to the history
    const QStringList asTheyWere{u"20240408|1|08:00|16:00|8|"_s, u"20240409|1|08:00|16:00|8|"_s,
                                 u"20240410||00:00|00:00|0|"_s};
    QTest::newRow("yes: zero rows named by the kind")
        << day("08.04.2024") << day("10.04.2024") << 1 << AbsenceFault::None
        << QStringList{u"20240408||00:00|00:00|0|Боледување"_s, u"20240409||00:00|00:00|0|Боледување"_s,
                       u"20240410||00:00|00:00|0|"_s}
        << 3;
    QTest::newRow("no: the absence alone") << day("08.04.2024") << day("10.04.2024") << 0 << AbsenceFault::None
                                           << asTheyWere << 1;
    QTest::newRow("no hours in the span, no question")
        << day("10.04.2024") << day("12.04.2024") << -1 << AbsenceFault::None << asTheyWere << 1;
    QTest::newRow("a refused absence asks nothing")
        << day("31.03.2024") << day("09.04.2024") << -1 << AbsenceFault::Closed << asTheyWere << 0;
}

// An absence over days that hold entries with hours says how many and offers to make them
// zero rows whose remark names the kind, in the absence's own transaction; Борис's entry on
// one of the days is his, not hers, and stays.
void AbsenceWritesTest::entriesWithHoursOffered()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, answer);
    QFETCH(AbsenceFault, fault);
    QFETCH(QStringList, entries);
    QFETCH(int, historyRows);
    TempDatabase db;
    prepare(db);
    for (const char* datum : {"20240408", "20240409", "20240410"}) {
        book::BookEntry e;
        e.datum = QLatin1String(datum);
        e.vraboteniId = kAna;
        e.pocetok = e.kraj = u"00:00"_s;
        if (e.datum != u"20240410"_s) {
            e.pocetok = u"08:00"_s;
            e.kraj = u"16:00"_s;
            e.categories[0] = {8, 0};
        } else {
            e.smena = std::nullopt;
        }
        QCOMPARE(book::addEntry(db.db(), e).fault, book::WriteFault::None);
    }
    book::BookEntry boris;
    boris.datum = u"20240409"_s;
    boris.vraboteniId = orvtest::kBoris;
    boris.pocetok = u"07:00"_s;
    boris.kraj = u"15:00"_s;
    boris.categories[0] = {8, 0};
    QCOMPARE(book::addEntry(db.db(), boris).fault, book::WriteFault::None);
    const int historyBefore = db.count(u"IstorijaKniga"_s);
    auto& seam = ScriptedSeam::current();
    if (answer >= 0)
        seam.answers.enqueue(answer == 1);

    book::Absence a;
    a.vraboteniId = kAna;
    a.vidId = kBO;
    a.datumOd = from;
    a.datumDo = to;
    const book::AbsenceOutcome outcome = book::saveAbsence(db.db(), a, orvtest::seamQuestion);
    QCOMPARE(outcome.fault, fault);
    if (answer >= 0) {
        QCOMPARE(seam.messages.size(), 1);
        QCOMPARE(seam.messages.first().text, T.CPOROTSUSTVOSOCASOVI.arg(2).arg(u"Боледување"_s));
    }
    QCOMPARE(aprilEntries(db), entries);
    QCOMPARE(db.count(u"IstorijaKniga"_s) - historyBefore, historyRows);
    QCOMPARE(shell::SQL(db.db(), u"SELECT RedovnaRabotaCasovi, Komentar FROM Kniga WHERE VraboteniID = 12"_s).rows,
             (QList<QStringList>{{u"8"_s, u""_s}}));
    if (answer == 1) {
        // Each entry's change is a history row with its values before and after.
        const QStringList changes = history(db, historyBefore).filter(u"IZMENET"_s);
        QCOMPARE(changes.size(), 2);
        QVERIFY2(changes.first().endsWith(u"Боледување"_s), qPrintable(changes.first()));
    }
}

// The absences' own write checks the days an absence leaves and those it takes, and refuses
// every write when the closed months cannot be read, without the dialog that asks first.
void AbsenceWritesTest::writeChecksItsMonths_data()
{
    QTest::addColumn<int>("write");           // 0 add, 1 change, 2 delete
    QTest::addColumn<qint64>("edited");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("monthsUnread");   // the read of the closed months fails
    QTest::addColumn<AbsenceFault>("fault");
    QTest::newRow("add into the closed month") << 0 << qint64(0) << day("30.03.2024") << day("02.04.2024") << false
                                               << AbsenceFault::Closed;
    QTest::newRow("add into the open month") << 0 << qint64(0) << day("01.05.2024") << day("03.05.2024") << false
                                             << AbsenceFault::None;
    QTest::newRow("change out of the closed month") << 1 << kMarch << day("08.04.2024") << day("12.04.2024") << false
                                                    << AbsenceFault::Closed;
    QTest::newRow("change into the closed month") << 1 << kApril << day("31.03.2024") << day("05.04.2024") << false
                                                  << AbsenceFault::Closed;
    QTest::newRow("delete in the closed month") << 2 << kMarch << QDate() << QDate() << false << AbsenceFault::Closed;
    QTest::newRow("add, months unread") << 0 << qint64(0) << day("01.05.2024") << day("03.05.2024") << true
                                        << AbsenceFault::Unread;
    QTest::newRow("change, months unread") << 1 << kApril << day("16.04.2024") << day("19.04.2024") << true
                                           << AbsenceFault::Unread;
    QTest::newRow("delete, months unread") << 2 << kApril << QDate() << QDate() << true << AbsenceFault::Unread;
}

void AbsenceWritesTest::writeChecksItsMonths()
{
    QFETCH(int, write);
    QFETCH(qint64, edited);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, monthsUnread);
    QFETCH(AbsenceFault, fault);
    TempDatabase db;
    prepare(db);
    if (monthsUnread)   // the table is there, but its query fails
        db.exec(u"ALTER TABLE ZatvoreniMeseci RENAME COLUMN Mesec TO Drugo"_s);
    const QStringList before = stored(db);
    const int rows = historyCount(db);
    book::AbsenceOutcome outcome;
    if (write == 2) {
        outcome = book::deleteAbsences(db.db(), {QString::number(edited)});
    } else {
        const book::Absence absence{write == 0, edited ? QString::number(edited) : QString(), kAna, kGO, from,
                                         to, u"x"_s};
        outcome = book::saveAbsence(db.db(), absence);
    }
    QCOMPARE(outcome.fault, fault);
    if (fault == AbsenceFault::Closed)
        QCOMPARE(outcome.message, book::closedMonthMessage(u"202403"_s));
    if (monthsUnread)   // the database's own message of the failed read
        QVERIFY(!ScriptedSeam::current().takeTexts().isEmpty());
    if (fault == AbsenceFault::None) {
        QCOMPARE(historyCount(db), rows + 1);
    } else {
        QCOMPARE(stored(db), before);
        QCOMPARE(historyCount(db), rows);
    }
}

ORV_TEST(AbsenceWritesTest)
#include "tst_absencewrites.moc"
