// The absences: the rules of their save (the overlap above all), their list window with its
// period and employee, their dialog, and the code table of their kinds.
#include "book/windows/otsustva.h"
#include "book/closedmonths.h"
#include "book/otsustvadata.h"
#include "shell/datebox.h"
#include "registers/simpleforms.h"
#include "shell/appcontext.h"
#include "shell/texts.h"
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using gridtoolbar::ListWindow;
using orvtest::ScriptedSeam;
using book::AbsenceFault;
using shell::T;

Q_DECLARE_METATYPE(AbsenceFault)

namespace {

// The keys of the three tables differ, so that a join on the wrong key finds nothing.
constexpr qint64 kAna = 1, kBoris = 2, kVesna = 3;   // Весна does not go to work
constexpr qint64 kGO = 11, kBO = 12;
constexpr qint64 kAnaJuly = 101, kBorisAugust = 102;

// Ана is away 10.07.2024 to 19.07.2024 (annual leave), Борис 01.08.2024 to 05.08.2024 (sick).
void addPeople(const orvtest::TempDatabase& db)
{
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES "
            "(1, 'Ана', 'Петровска', '0101990455001', 1), (2, 'Борис', 'Јованов', '0202990450002', 1), "
            "(3, 'Весна', 'Стојанова', '0303990455003', 0)"_s);
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (11, 'ГО', 'Годишен одмор', 1), "
            "(12, 'БО', 'Боледување', 1), (13, 'СП', 'Службен пат', 2)"_s);
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(101, 1, 11, '20240710', '20240719', 'море'), (102, 2, 12, '20240801', '20240805', '')"_s);
}

QStringList storedAbsences()
{
    QStringList lines;
    for (const QStringList& row : shell::SQL(shell::app().DB(),
                                             u"SELECT ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar "
                                             "FROM Otsustva ORDER BY ID"_s).rows)
        lines << row.join(u'|');
    return lines;
}

QDate day(const char* dotted)
{
    return QDate::fromString(QLatin1String(dotted), u"dd.MM.yyyy"_s);
}

ListWindow* absencesWindow()
{
    return gridtoolbar::findListWindow(u"frmOtsustva"_s);
}

QStringList gridColumn(const ListWindow* window, int column)
{
    QStringList values;
    const QAbstractItemModel* model = window->grid()->model();
    for (int r = 0; r < model->rowCount(); ++r)
        values.append(model->index(r, column).data().toString());
    return values;
}

void setPeriod(ListWindow* window, const QDate& from, const QDate& to)
{
    window->control<shell::DateBox>(u"txtOtsustvaDatum1"_s)->setValue(from);
    window->control<shell::DateBox>(u"txtOtsustvaDatum2"_s)->setValue(to);
}

// What the dialog is given: the employee's combo place, the kind's, the two days and a
// remark; then Confirm. A dialog still open after it is cancelled.
struct Typed {
    int employee = -1;     // -1: as it opened
    int kind = -1;
    QDate from, to;        // invalid: as it opened
    QString remark;
};
struct Seen {
    QString title;
    QStringList employees, kinds;
    QString employee, kind;
    QDate from, to;
    bool stayedOpen = false;
};

std::function<void(QDialog&)> typeAndConfirm(Typed typed, Seen* seen)
{
    return [typed, seen](QDialog& dialog) {
        auto* employee = dialog.findChild<QComboBox*>(u"cbOtsustvaVraboteni"_s);
        auto* kind = dialog.findChild<QComboBox*>(u"cbOtsustvaVidoviOtsustva"_s);
        auto* from = dialog.findChild<shell::DateBox*>(u"txtOtsustvaDatumOd"_s);
        auto* to = dialog.findChild<shell::DateBox*>(u"txtOtsustvaDatumDo"_s);
        auto* remark = dialog.findChild<QLineEdit*>(u"txtOtsustvaKomentar"_s);
        QVERIFY(employee && kind && from && to && remark);
        seen->title = dialog.windowTitle();
        for (int i = 0; i < employee->count(); ++i)
            seen->employees << employee->itemText(i);
        for (int i = 0; i < kind->count(); ++i)
            seen->kinds << kind->itemText(i);
        seen->employee = employee->currentText();
        seen->kind = kind->currentText();
        seen->from = from->value();
        seen->to = to->value();
        if (typed.employee >= 0)
            employee->setCurrentIndex(typed.employee);
        if (typed.kind >= 0)
            kind->setCurrentIndex(typed.kind);
        if (typed.from.isValid())
            from->setValue(typed.from);
        if (typed.to.isValid())
            to->setValue(typed.to);
        remark->setText(typed.remark);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"cmdConfirm"_s), Qt::LeftButton);
        seen->stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        if (seen->stayedOpen)
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"cmdCancel"_s), Qt::LeftButton);
    };
}

} // namespace

class OtsustvaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }
    void init() { ScriptedSeam::current().clear(); }
    void cleanup()
    {
        delete absencesWindow();
        delete gridtoolbar::findListWindow(u"frmSimpleForms"_s);
        db.reset();
    }

    void saveRules_data();
    void saveRules();
    void listsThePeriod();
    void windowAddsEditsAndRefuses();
    void savedOutsideThePeriodIsShown();
    void dialogNeedsSomethingToChoose();
    void kindInUseIsNotDeleted();
    void writesKeepClosedMonthsAndHistory();

private:
    std::unique_ptr<orvtest::TempDatabase> db;
};

void OtsustvaTest::saveRules_data()
{
    QTest::addColumn<QString>("edited");      // the key of the absence edited; empty: a new one
    QTest::addColumn<qint64>("employee");     // 0: none chosen
    QTest::addColumn<qint64>("kind");         // 0: none chosen
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<AbsenceFault>("fault");
    QTest::addColumn<QString>("message");

    const auto row = [](const char* name, const QString& edited, qint64 employee, const char* from,
                        const char* to, AbsenceFault fault, const QString& message = {}) {
        QTest::newRow(name) << edited << employee << kGO << day(from) << day(to) << fault << message;
    };
    const QString none;
    const QString overlaps = T.CPOROTSUSTVOSEPREKLOPUVA;
    row("one free day", none, kAna, "01.07.2024", "01.07.2024", AbsenceFault::None);
    row("one day, the other's first", none, kAna, "10.07.2024", "10.07.2024", AbsenceFault::Overlaps, overlaps);
    row("one day, the other's last", none, kAna, "19.07.2024", "19.07.2024", AbsenceFault::Overlaps, overlaps);
    row("one day inside the other", none, kAna, "15.07.2024", "15.07.2024", AbsenceFault::Overlaps, overlaps);
    row("touching before", none, kAna, "01.07.2024", "09.07.2024", AbsenceFault::None);
    row("touching after", none, kAna, "20.07.2024", "31.07.2024", AbsenceFault::None);
    row("ending on its first day", none, kAna, "01.07.2024", "10.07.2024", AbsenceFault::Overlaps, overlaps);
    row("starting on its last day", none, kAna, "19.07.2024", "25.07.2024", AbsenceFault::Overlaps, overlaps);
    row("across a month's end into it", none, kAna, "25.06.2024", "11.07.2024", AbsenceFault::Overlaps, overlaps);
    row("across a month's end, free", none, kAna, "28.07.2024", "02.08.2024", AbsenceFault::None);
    row("holding it", none, kAna, "01.07.2024", "31.07.2024", AbsenceFault::Overlaps, overlaps);
    row("a whole year around it", none, kAna, "01.01.2024", "31.12.2024", AbsenceFault::Overlaps, overlaps);
    row("a whole free year", none, kAna, "01.01.2025", "31.12.2025", AbsenceFault::None);
    row("another's days", none, kBoris, "10.07.2024", "19.07.2024", AbsenceFault::None);
    row("the last day before the first", none, kAna, "10.06.2024", "09.06.2024",
        AbsenceFault::ToBeforeFrom, T.CPORDATUMDOPREDDATUMOD);
    row("does not go to work", none, kVesna, "01.07.2024", "01.07.2024", AbsenceFault::NotAtWork,
        T.CPORVRABOTENNEODINARABOTA);
    row("no such employee", none, 77, "01.07.2024", "01.07.2024", AbsenceFault::NotAtWork,
        T.CPORVRABOTENNEODINARABOTA);
    row("no employee", none, 0, "01.07.2024", "01.07.2024", AbsenceFault::NoEmployee, T.CPORNEEIZBRANVRABOTEN);
    row("no first day", none, kAna, "", "01.07.2024", AbsenceFault::NoFrom, T.CPORPRAZENDATUM);
    row("no last day", none, kAna, "01.07.2024", "", AbsenceFault::NoTo, T.CPORPRAZENDATUM);
    row("edited over its own days", u"101"_s, kAna, "09.07.2024", "20.07.2024", AbsenceFault::None);
    row("edited onto another's", u"102"_s, kAna, "19.07.2024", "21.07.2024", AbsenceFault::Overlaps, overlaps);
    QTest::newRow("no kind") << none << kAna << qint64(0) << day("01.07.2024") << day("01.07.2024")
                             << AbsenceFault::NoKind << T.CPORNEEIZBRANVIDOTSUSTVO;
}

// Each rule refuses with its message and writes nothing; what passes is stored as compact days.
void OtsustvaTest::saveRules()
{
    QFETCH(QString, edited);
    QFETCH(qint64, employee);
    QFETCH(qint64, kind);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(AbsenceFault, fault);
    QFETCH(QString, message);

    db = std::make_unique<orvtest::TempDatabase>();
    addPeople(*db);
    const QStringList before = storedAbsences();

    book::Absence absence;
    absence.isNew = edited.isEmpty();
    absence.id = edited;
    if (employee)
        absence.vraboteniId = employee;
    if (kind)
        absence.vidId = kind;
    absence.datumOd = from;
    absence.datumDo = to;
    absence.komentar = u"ново"_s;
    const book::AbsenceOutcome outcome = book::saveAbsence(db->db(), absence);
    QCOMPARE(outcome.fault, fault);
    QCOMPARE(outcome.message, message);
    QVERIFY(ScriptedSeam::current().messages.isEmpty());

    QStringList after = storedAbsences();
    if (fault != AbsenceFault::None) {
        QCOMPARE(after, before);
        QVERIFY(outcome.key.isEmpty());
        return;
    }
    const QString written = QStringList{outcome.key, QString::number(employee), QString::number(kind),
                                        from.toString(u"yyyyMMdd"_s), to.toString(u"yyyyMMdd"_s), u"ново"_s}
                                .join(u'|');
    QVERIFY(after.contains(written));
    after.removeOne(written);
    QStringList others = before;
    if (!edited.isEmpty())
        others.removeIf([&](const QString& line) { return line.startsWith(edited + u'|'); });
    QCOMPARE(after, others);
}

// The list holds the absences that share a day with the period, of the chosen employee or of
// all, with the names of employee and kind and the days dotted.
void OtsustvaTest::listsThePeriod()
{
    db = std::make_unique<orvtest::TempDatabase>();
    addPeople(*db);
    book::OTSUSTVA();
    ListWindow* window = absencesWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), T.CTITOTSUSTVA);
    // The period opens on the current year.
    const int year = orvtest::kNow.date().year();
    QCOMPARE(window->control<shell::DateBox>(u"txtOtsustvaDatum1"_s)->value(), QDate(year, 1, 1));
    QCOMPARE(window->control<shell::DateBox>(u"txtOtsustvaDatum2"_s)->value(), QDate(year, 12, 31));

    setPeriod(window, day("01.07.2024"), day("31.08.2024"));
    QCOMPARE(gridColumn(window, book::kOtsId), (QStringList{u"101"_s, u"102"_s}));
    QCOMPARE(gridColumn(window, book::kOtsVraboten), (QStringList{u"Петровска Ана"_s, u"Јованов Борис"_s}));
    QCOMPARE(gridColumn(window, book::kOtsVid), (QStringList{u"Годишен одмор"_s, u"Боледување"_s}));
    QCOMPARE(gridColumn(window, book::kOtsDatumOd), (QStringList{u"10.07.2024"_s, u"01.08.2024"_s}));
    QCOMPARE(gridColumn(window, book::kOtsDatumDo), (QStringList{u"19.07.2024"_s, u"05.08.2024"_s}));
    QCOMPARE(gridColumn(window, book::kOtsKomentar), (QStringList{u"море"_s, QString()}));
    for (int hidden : {book::kOtsId, book::kOtsVraboteniId, book::kOtsVidId})
        QVERIFY(window->grid()->isColumnHidden(hidden));

    // A period that touches one day of an absence shows it; one between them shows none.
    setPeriod(window, day("19.07.2024"), day("01.08.2024"));
    QCOMPARE(gridColumn(window, book::kOtsId), (QStringList{u"101"_s, u"102"_s}));
    setPeriod(window, day("20.07.2024"), day("31.07.2024"));
    QVERIFY(gridColumn(window, book::kOtsId).isEmpty());

    setPeriod(window, day("01.01.2024"), day("31.12.2024"));
    auto* combo = window->control<QComboBox>(u"cbOtsustvaVraboteniOpis"_s);
    QCOMPARE(combo->itemText(0), QString());
    QCOMPARE(combo->itemText(1), u"Јованов Борис-0202990450002"_s);
    combo->setCurrentIndex(1);
    QCOMPARE(gridColumn(window, book::kOtsId), (QStringList{u"102"_s}));
    combo->setCurrentIndex(0);
    QCOMPARE(gridColumn(window, book::kOtsId), (QStringList{u"101"_s, u"102"_s}));
}

// Insert adds for the employee of the window's combo; a refusal keeps the dialog open and
// writes nothing; a double click edits; Delete asks and deletes.
void OtsustvaTest::windowAddsEditsAndRefuses()
{
    db = std::make_unique<orvtest::TempDatabase>();
    addPeople(*db);
    book::OTSUSTVA();
    ListWindow* window = absencesWindow();
    QVERIFY(window);
    setPeriod(window, day("01.01.2024"), day("31.12.2024"));
    auto& seam = ScriptedSeam::current();

    // An overlap: refused, the dialog stays open.
    Seen refused;
    seam.dialogs.enqueue(typeAndConfirm({-1, -1, day("18.07.2024"), day("22.07.2024"), u"x"_s}, &refused));
    window->control<QComboBox>(u"cbOtsustvaVraboteniOpis"_s)->setCurrentIndex(2);   // Ана
    window->addRow();
    QVERIFY(refused.stayedOpen);
    QCOMPARE(refused.title, T.CTITDODAJNOVZAPIS);
    // Only those who go to work are offered; the kinds that are active.
    QCOMPARE(refused.employees, (QStringList{u"Јованов Борис-0202990450002"_s, u"Петровска Ана-0101990455001"_s}));
    QCOMPARE(refused.employee, u"Петровска Ана-0101990455001"_s);
    QCOMPARE(refused.kinds, (QStringList{u"ГО-Годишен одмор"_s, u"БО-Боледување"_s}));
    QCOMPARE(refused.from, orvtest::kNow.date());
    QCOMPARE(refused.to, orvtest::kNow.date());
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList{T.CPOROTSUSTVOSEPREKLOPUVA});
    QCOMPARE(shown.first().title, T.CPORGRESKA);
    QCOMPARE(db->count(u"Otsustva"_s), 2);

    Seen added;
    seam.dialogs.enqueue(typeAndConfirm({-1, 1, day("22.07.2024"), day("24.07.2024"), u"грип"_s}, &added));
    window->addRow();
    QVERIFY(!added.stayedOpen);
    QCOMPARE(gridColumn(window, book::kOtsDatumOd), (QStringList{u"10.07.2024"_s, u"22.07.2024"_s}));
    QCOMPARE(window->selectedRows(), QList<int>{1});
    QCOMPARE(storedAbsences().last(), u"103|1|12|20240722|20240724|грип"_s);

    // The edit opens on the row and moves it by a day.
    Seen edited;
    window->selectRow(1);
    seam.dialogs.enqueue(typeAndConfirm({-1, -1, day("23.07.2024"), {}, u"грип"_s}, &edited));
    window->editRow();
    QCOMPARE(edited.title, T.CTITEDITIRAJZAPIS);
    QCOMPARE(edited.employee, u"Петровска Ана-0101990455001"_s);
    QCOMPARE(edited.kind, u"БО-Боледување"_s);
    QCOMPARE(edited.from, day("22.07.2024"));
    QCOMPARE(edited.to, day("24.07.2024"));
    QCOMPARE(storedAbsences().last(), u"103|1|12|20240723|20240724|грип"_s);

    seam.answers.enqueue(true);
    window->selectRow(1);
    window->deleteRows();
    QCOMPARE(int(seam.takeMessages().size()), 1);
    QCOMPARE(db->count(u"Otsustva"_s), 2);
}

// An absence saved outside the period, or for another employee than the combo's, still shows:
// the period takes it in and the combo goes back to all.
void OtsustvaTest::savedOutsideThePeriodIsShown()
{
    db = std::make_unique<orvtest::TempDatabase>();
    addPeople(*db);
    book::OTSUSTVA();
    ListWindow* window = absencesWindow();
    QVERIFY(window);
    setPeriod(window, day("01.07.2024"), day("31.07.2024"));
    window->control<QComboBox>(u"cbOtsustvaVraboteniOpis"_s)->setCurrentIndex(2);   // Ана
    Seen added;
    // Борис, first in the dialog's list.
    ScriptedSeam::current().dialogs.enqueue(
        typeAndConfirm({0, 0, day("30.12.2024"), day("03.01.2025"), {}}, &added));
    window->addRow();
    QVERIFY(!added.stayedOpen);
    QCOMPARE(window->control<shell::DateBox>(u"txtOtsustvaDatum1"_s)->value(), day("01.07.2024"));
    QCOMPARE(window->control<shell::DateBox>(u"txtOtsustvaDatum2"_s)->value(), day("03.01.2025"));
    QCOMPARE(window->control<QComboBox>(u"cbOtsustvaVraboteniOpis"_s)->currentIndex(), 0);
    QCOMPARE(gridColumn(window, book::kOtsId), (QStringList{u"101"_s, u"102"_s, u"103"_s}));
    QCOMPARE(window->selectedRows(), QList<int>{2});
}

// No employee who goes to work, or no kind: the refusal, and no dialog.
void OtsustvaTest::dialogNeedsSomethingToChoose()
{
    db = std::make_unique<orvtest::TempDatabase>();
    db->exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota) VALUES (1, 'Ана', 'П', '1', 1)"_s);
    auto& seam = ScriptedSeam::current();
    QVERIFY(!book::editAbsence(nullptr, {}));
    QCOMPARE(seam.takeTexts(), QStringList{T.CPORPRAZNIVIDOVIOTSUSTVA});
    db->exec(u"UPDATE Vraboteni SET OdiNaRabota = 0"_s);
    db->exec(u"INSERT INTO VidoviOtsustva (Sifra, Opis, Status) VALUES ('ГО', 'Годишен одмор', 1)"_s);
    QVERIFY(!book::editAbsence(nullptr, {}));
    QCOMPARE(seam.takeTexts(), QStringList{T.CPORPRAZNAVRABOTENI});
    QVERIFY(seam.dialogNames.isEmpty());
}

// The code table of the kinds: a kind an absence names is not deleted, with the window's
// message; one that none names is.
void OtsustvaTest::kindInUseIsNotDeleted()
{
    db = std::make_unique<orvtest::TempDatabase>();
    addPeople(*db);
    registers::VIDOVIOTSUSTVA();
    ListWindow* window = gridtoolbar::findListWindow(u"frmSimpleForms"_s);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), T.CTITVIDOVIOTSUSTVA);
    // By code: БО, ГО, СП.
    QCOMPARE(gridColumn(window, 1), (QStringList{u"БО"_s, u"ГО"_s, u"СП"_s}));
    auto& seam = ScriptedSeam::current();
    window->selectRow(1);
    window->deleteRows();
    const QList<orvtest::Message> shown = seam.takeMessages();
    QCOMPARE(orvtest::textsOf(shown), QStringList{T.CPORNEBRISEVIDOVIOTSUSTVA});
    QCOMPARE(shown.first().title, T.CPORGRESKA);
    QCOMPARE(db->count(u"VidoviOtsustva"_s), 3);

    seam.answers.enqueue(true);
    window->selectRow(2);
    window->deleteRows();
    seam.takeMessages();
    QCOMPARE(gridColumn(window, 1), (QStringList{u"БО"_s, u"ГО"_s}));
}

// The writes keep the closed months and the history themselves, with nothing set up first: a
// span that touches a closed day is neither saved nor moved nor deleted, whichever end touches
// it; every write passed is one history row with its row before and after, and a delete of
// several goes whole or not at all.
void OtsustvaTest::writesKeepClosedMonthsAndHistory()
{
    db = std::make_unique<orvtest::TempDatabase>();
    addPeople(*db);
    // Every day up to 31.07.2024 is closed.
    db->exec(u"INSERT INTO ZatvoreniMeseci (Mesec, Korisnik, Vreme, Pricina) "
             "VALUES ('202407', 'ана', '2024-08-01 08:00:00', 'плата')"_s);
    const auto records = [this] {
        QStringList lines;
        for (const QStringList& row : shell::SQL(db->db(), u"SELECT Dejstvie, Datum, VraboteniID, Pred, Potoa "
                                                           "FROM IstorijaKniga ORDER BY ID"_s).rows)
            lines << row.join(u' ');
        return lines;
    };
    const QStringList before = storedAbsences();

    book::Absence absence{true, {}, kBoris, kGO, day("30.07.2024"), day("31.07.2024"), {}};
    const book::AbsenceOutcome closed = book::saveAbsence(db->db(), absence);
    QCOMPARE(closed.fault, AbsenceFault::Closed);
    QCOMPARE(closed.message, book::closedMonthMessage(u"202407"_s));
    absence.datumOd = day("10.08.2024");
    absence.datumDo = day("12.08.2024");
    const book::AbsenceOutcome added = book::saveAbsence(db->db(), absence);
    QCOMPARE(added.fault, AbsenceFault::None);
    // Ана's July leave may not move out of July: the days it leaves are refused too.
    book::Absence moved{false, QString::number(kAnaJuly), kAna, kGO, day("10.09.2024"), day("12.09.2024"), {}};
    QCOMPARE(book::saveAbsence(db->db(), moved).fault, AbsenceFault::Closed);
    // The August one, first of the keys, would go; the July one refuses both.
    QCOMPARE(book::deleteAbsences(db->db(), {QString::number(kBorisAugust), QString::number(kAnaJuly)}).fault,
             AbsenceFault::Closed);
    QCOMPARE(storedAbsences(), before + QStringList{added.key + u"|2|11|20240810|20240812|"_s});
    QCOMPARE(book::deleteAbsences(db->db(), {QString::number(kBorisAugust), added.key}).fault, AbsenceFault::None);
    QCOMPARE(storedAbsences(), QStringList{before.first()});
    QCOMPARE(records(), (QStringList{u"OTSUSTVODODADENO 20240810 2  "_s + added.key + u"|2|11|20240810|20240812|"_s,
                                     u"OTSUSTVOIZBRISANO 20240801 2 102|2|12|20240801|20240805| "_s,
                                     u"OTSUSTVOIZBRISANO 20240810 2 "_s + added.key + u"|2|11|20240810|20240812| "_s}));
}

ORV_TEST(OtsustvaTest)
#include "tst_otsustva.moc"
