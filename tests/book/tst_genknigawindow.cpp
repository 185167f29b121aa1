// The generation window on a real database: its layout, the preview its controls ask for, and
// the save with its refusals, its question and its one transaction.
#include "tests/common/fixture.h"
#include "tests/common/datekeys.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/windows/genkniga.h"
#include "book/windows/kniga.h"
#include "gridtoolbar/listwindow.h"
#include "platform/uisettings.h"
#include "shell/appcontext.h"
#include "shell/datebox.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using platform::MessageKind;
using shell::T;

namespace {

// 07.03.2025 is a Friday, 09.03 a Sunday.
QDate day(int d) { return QDate(2025, 3, d); }

// The combo lists the employees by surname: Илиев Борис, Петровска Ана, Ристова Весна.
constexpr int kBoris = 1, kAna = 2, kVesna = 3;

void addStaff(const TempDatabase& db)
{
    db.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj, OdiNaRabota, PocetokPonPet, PauzaPonPet, "
            "KrajPonPet, PocetokSab, PauzaSab, KrajSab) VALUES "
            "(1, 'Ана', 'Петровска', ' 0101990455001', 1, '08:00', '30 мин', '16:00', '09:00', '', '13:00'), "
            "(2, 'Борис', 'Илиев', '0202991450002 ', 1, '07:00', '', '15:30', '', '', ''), "
            "(3, 'Весна', 'Ристова', '0303992455003', 0, '08:00', '', '16:00', '08:00', '', '12:00')"_s);
    // The community's and the membership's keys are not the employees', so a join on the
    // wrong key finds nobody.
    db.exec(u"INSERT INTO ReligiiZaednici (ID, Sifra, Opis, Status) VALUES (21, '01', 'Православна', 1)"_s);
    db.exec(u"INSERT INTO VraboteniReligiiZaednici (ID, VraboteniID, ReligiiZaedniciID) VALUES (31, 2, 21)"_s);
    db.exec(u"INSERT INTO sqlite_sequence (name, seq) VALUES ('NerabotniDenovi', 40)"_s);
}

gridtoolbar::ListWindow* genWindow()
{
    return gridtoolbar::findListWindow(u"frmGenkniga"_s);
}

template <typename T>
T* control(const char* name)
{
    return genWindow() ? genWindow()->control<T>(QLatin1String(name)) : nullptr;
}

void setPeriod(QDate first, QDate last)
{
    control<shell::DateBox>("txtGenknigaDatum1")->setValue(first);
    control<shell::DateBox>("txtGenknigaDatum2")->setValue(last);
}

void clickSave()
{
    control<QPushButton>("cmdSave")->click();
}

QString count()
{
    return control<QLineEdit>("txtVkupenBroj")->text();
}

// The preview as "dd.mm.yyyy employee shift", top to bottom.
QStringList preview()
{
    QStringList rows;
    const gridtoolbar::ListState& state = genWindow()->state();
    for (int r = 0; r < state.rowCount(); ++r)
        rows << state.cell(r, book::kColDatum) + u' ' + state.cell(r, book::kColVraboteniId) + u' '
                    + state.cell(r, book::kColSmena);
    return rows.isEmpty() ? QStringList{} : rows;
}

// The messages as "kind|title|text", taken off the seam.
QStringList shown(ScriptedSeam& seam)
{
    QStringList list;
    for (const orvtest::Message& m : seam.takeMessages()) {
        const char* kind = m.kind == MessageKind::Information ? "info"
                           : m.kind == MessageKind::Stop      ? "stop"
                           : m.kind == MessageKind::Plain     ? "plain"
                                                              : "question";
        list << QLatin1String(kind) + u'|' + m.title + u'|' + m.text;
    }
    return list;
}

QString question(int rows)
{
    return u"question||"_s + T.CPORTRANSFERVOBAZA + u"\r\n"_s + book::countLine(rows) + u"\r\n"_s + T.CPORSIGURNI;
}

// The question after the rows were built again and differed from the preview.
QString renewedQuestion(int rows)
{
    return u"question||"_s + T.CPORPREGLEDOBNOVEN + u"\r\n"_s + T.CPORTRANSFERVOBAZA + u"\r\n"_s
           + book::countLine(rows) + u"\r\n"_s + T.CPORSIGURNI;
}

QString saved() { return u"plain||"_s + T.CPORUSPESNOPREFRLANJEVOBAZA; }
QString failed() { return u"plain||"_s + T.CPORNEUSPESNOPREFRLANJEVOBAZA; }
QString refusal(const QString& text) { return u"info|"_s + T.CPORGRESKA + u'|' + text; }

// The book as "Datum employee shift", by key.
QStringList bookRows(const TempDatabase& db)
{
    QStringList rows;
    for (const QStringList& r : shell::SQL(db.db(), u"SELECT Datum, VraboteniID, Smena FROM Kniga ORDER BY ID"_s).rows)
        rows << r.join(u' ');
    return rows;
}

void addEntry(const TempDatabase& db, const QString& datum, int employee)
{
    db.exec(u"INSERT INTO Kniga (Datum, VraboteniID, Smena, Pocetok, Pauza, Kraj) VALUES (?, ?, 1, '08:00', '', '16:00')"_s,
            {datum, employee});
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class GenKnigaWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void windowLaidOut();
    void openedOnce();
    void upkeepGivesOlderBookItsShift();
    void noEmployeesNoWindow();
    void previewFollowsControls_data();
    void previewFollowsControls();
    void countIsWhole();
    void typedDateWaitsUntilFinished();
    void typedDate_data();
    void typedDate();
    void dayKindFailureGivesNoRows();
    void saveTakesTypedDate_data();
    void saveTakesTypedDate();

    void saveWritesTheGrid_data();
    void saveWritesTheGrid();
    void saveRefusals_data();
    void saveRefusals();
    void invalidScheduleRefused_data();
    void invalidScheduleRefused();
    void noWritesNothing();
    void repeatedRunRefused();
    void failedInsertLeavesNothing();
    void failedCommitLeavesNothing();
    void failedBeginRollsBackNothingElse();
    void openBookReloads();
    void cancelCloses();
    void saveRenewsChangedPreview_data();
    void saveRenewsChangedPreview();
    void renewedPreviewShownWhenRefused();
    void employeesChangedShownOnActivation_data();
    void employeesChangedShownOnActivation();

private:
    std::unique_ptr<TempDatabase> db_;
    std::unique_ptr<ScriptedSeam> seam_;
};

void GenKnigaWindowTest::init()
{
    db_ = std::make_unique<TempDatabase>();
    seam_ = std::make_unique<ScriptedSeam>();
    addStaff(*db_);
}

void GenKnigaWindowTest::cleanup()
{
    for (const char* name : {"frmGenkniga", "frmKniga"})
        if (QWidget* w = gridtoolbar::findListWindow(QLatin1String(name)))
            w->close();
    settle();
    seam_.reset();
    db_.reset();
}

void GenKnigaWindowTest::windowLaidOut()
{
    book::GENKNIGA();
    gridtoolbar::ListWindow* w = genWindow();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), T.CTITAVTKNIGA);
    QCOMPARE(w->size(), QSize(1330, 600));
    QCOMPARE(w->grid()->objectName(), u"grdGenkniga"_s);
    QCOMPARE(w->grid()->geometry(), QRect(0, 40, 1320, 460));
    QCOMPARE(w->grid()->model()->columnCount(), 21);
    QCOMPARE(w->grid()->editTriggers(), QAbstractItemView::NoEditTriggers);

    const struct { const char* name; QRect at; } placed[] = {
        {"lblGenknigaKnigaDatum1", {30, 10, 100, 40}}, {"txtGenknigaDatum1", {230, 10, 120, 20}},
        {"lblGenknigaDatum2", {380, 10, 40, 20}},      {"txtGenknigaDatum2", {420, 10, 120, 20}},
        {"lblGenknigavOpis", {700, 10, 100, 20}},      {"cmdSave", {30, 505, 100, 40}},
        {"cmdCancel", {150, 505, 100, 40}},
    };
    for (const auto& p : placed) {
        QWidget* c = w->control(QLatin1String(p.name));
        QVERIFY2(c, p.name);
        QCOMPARE(c->geometry(), p.at);
    }
    QCOMPARE(w->control(u"lblVkupenBroj"_s)->pos(), QPoint(270, 510));
    QCOMPARE(w->control(u"txtVkupenBroj"_s)->pos(), QPoint(390, 505));
    QCOMPARE(w->control(u"cbGenknigavOpis"_s)->geometry().topLeft(), QPoint(800, 10));
    QCOMPARE(w->control(u"cbGenknigavOpis"_s)->width(), 300);

    // Labels and captions as the text table has them.
    QCOMPARE(w->control<QLabel>(u"lblGenknigaKnigaDatum1"_s)->text(), T.CVALUELBLDATUMOD);
    QCOMPARE(w->control<QLabel>(u"lblVkupenBroj"_s)->text(), T.CVALUEVKUPNOSTAVKIKNIGA);
    QCOMPARE(w->control<QPushButton>(u"cmdSave"_s)->text(), T.CCAPTIONSAVE);
    QCOMPARE(w->control<QPushButton>(u"cmdCancel"_s)->text(), T.CCAPTIONOTKAZI);
    QCOMPARE(w->control<shell::DateBox>(u"txtGenknigaDatum1"_s)->value(), orvtest::kNow.date());
    QCOMPARE(w->control<shell::DateBox>(u"txtGenknigaDatum2"_s)->accessibleName(), u"до"_s);
    QVERIFY(w->control<QLineEdit>(u"txtVkupenBroj"_s)->isReadOnly());

    // An empty item for all, then surname and name, a hyphen and the personal number, trimmed;
    // at first no item is chosen.
    auto* combo = w->control<QComboBox>(u"cbGenknigavOpis"_s);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, (QStringList{u""_s, u"Илиев Борис-0202991450002"_s, u"Петровска Ана-0101990455001"_s,
                                 u"Ристова Весна-0303992455003"_s}));
    QCOMPARE(combo->currentIndex(), -1);

    // The grid toolbar, but no search bar and no status bar.
    QVERIFY(!w->control(u"tbSearch"_s));
    QVERIFY(!w->findChild<QStatusBar*>());

    // The first preview: today for everybody who goes to work.
    const QString today = platform::dateToText(orvtest::kNow.date());
    QCOMPARE(count(), u"2"_s);
    QCOMPARE(genWindow()->state().cell(0, book::kColDatum), today);

    w->resize(1000, 500);
    QCOMPARE(w->grid()->geometry(), QRect(0, 40, 990, 360));
    QCOMPARE(w->control(u"cmdSave"_s)->pos(), QPoint(30, 405));
    QCOMPARE(w->control(u"txtVkupenBroj"_s)->pos(), QPoint(390, 405));
}

void GenKnigaWindowTest::openedOnce()
{
    book::GENKNIGA();
    gridtoolbar::ListWindow* first = genWindow();
    setPeriod(day(7), day(8));
    book::GENKNIGA();
    QCOMPARE(genWindow(), first);
    QCOMPARE(count(), u"4"_s);   // the open window keeps its preview
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += w->objectName() == u"frmGenkniga"_s && w->isVisible();
    QCOMPARE(windows, 1);
}

// A database whose book window never opened gets the shift column from this window too, so
// the save has a column to write the shift into.
void GenKnigaWindowTest::upkeepGivesOlderBookItsShift()
{
    db_->exec(u"DROP TABLE Kniga"_s);
    db_->exec(u"CREATE TABLE Kniga (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, Datum CHAR(8), Pocetok TEXT, "
              "Pauza TEXT, Kraj TEXT, RedovnaRabotaCasovi INTEGER, RedovnaRabotaMinuti INTEGER, "
              "PrekuvremenaRabotaCasovi INTEGER, PrekuvremenaRabotaMinuti INTEGER, RabotaNaPraznikCasovi INTEGER, "
              "RabotaNaPraznikMinuti INTEGER, NokjnaRabotaCasovi INTEGER, NokjnaRabotaMinuti INTEGER, "
              "RabotaVoNedelaCasovi INTEGER, RabotaVoNedelaMinuti INTEGER, Komentar TEXT, "
              "VraboteniID INTEGER NOT NULL, FOREIGN KEY(VraboteniID) REFERENCES Vraboteni(ID))"_s);
    book::GENKNIGA();
    QVERIFY(shell::tableColumns(db_->db(), u"Kniga"_s).contains(u"Smena"_s));
    setPeriod(day(7), day(9));
    seam_->answers.enqueue(true);
    clickSave();
    QCOMPARE(shown(*seam_), (QStringList{question(6), saved()}));
    QCOMPARE(db_->count(u"Kniga"_s), 6);
}

void GenKnigaWindowTest::noEmployeesNoWindow()
{
    db_->exec(u"DELETE FROM VraboteniReligiiZaednici"_s);
    db_->exec(u"DELETE FROM Vraboteni"_s);
    book::GENKNIGA();
    QVERIFY(!genWindow());
    QCOMPARE(shown(*seam_), QStringList{refusal(T.CPORPRAZNAVRABOTENI)});
}

void GenKnigaWindowTest::previewFollowsControls_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<int>("employee");   // combo position; -1 none, 0 the empty item
    QTest::addColumn<QStringList>("communityDays");
    QTest::addColumn<QStringList>("expected");

    const QStringList friToSun{u"07.03.2025 1 1"_s, u"07.03.2025 2 1"_s, u"08.03.2025 1 1"_s, u"08.03.2025 2 1"_s,
                               u"09.03.2025 1 "_s,  u"09.03.2025 2 "_s};
    QTest::newRow("no item: all who go to work") << day(7) << day(9) << -1 << QStringList{} << friToSun;
    QTest::newRow("the empty item: all who go to work") << day(7) << day(9) << 0 << QStringList{} << friToSun;
    QTest::newRow("one employee")
        << day(7) << day(9) << kBoris << QStringList{}
        << QStringList{u"07.03.2025 2 1"_s, u"08.03.2025 2 1"_s, u"09.03.2025 2 "_s};
    QTest::newRow("an employee who does not go to work") << day(7) << day(9) << kVesna << QStringList{}
                                                        << QStringList{};
    QTest::newRow("first day after the last") << day(9) << day(7) << -1 << QStringList{} << QStringList{};
    QTest::newRow("a community day frees its member only")
        << day(7) << day(7) << -1 << QStringList{u"07.03.2025"_s}
        << QStringList{u"07.03.2025 1 1"_s, u"07.03.2025 2 "_s};
    QTest::newRow("community days on the first and the last day count, those beside them not")
        << day(7) << day(11) << kBoris
        << QStringList{u"06.03.2025"_s, u"07.03.2025"_s, u"11.03.2025"_s, u"12.03.2025"_s}
        << QStringList{u"07.03.2025 2 "_s, u"08.03.2025 2 1"_s, u"09.03.2025 2 "_s, u"10.03.2025 2 1"_s,
                       u"11.03.2025 2 "_s};
}

void GenKnigaWindowTest::previewFollowsControls()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(int, employee);
    QFETCH(QStringList, communityDays);
    QFETCH(QStringList, expected);
    for (const QString& d : communityDays)
        db_->exec(u"INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES (?, 21, 'Велигден')"_s, {d});

    book::GENKNIGA();
    QVERIFY(genWindow());
    control<QComboBox>("cbGenknigavOpis")->setCurrentIndex(employee);
    setPeriod(first, last);
    QCOMPARE(preview(), expected);
    QCOMPARE(count(), QString::number(expected.size()));
    for (int c = 0; c < 21; ++c)
        QCOMPARE(genWindow()->state().sortState(c), 0);
}

// The count is never cut to the six places of its mask.
void GenKnigaWindowTest::countIsWhole()
{
    book::GENKNIGA();
    setPeriod(QDate(2024, 1, 1), QDate(2025, 12, 31));   // 731 days, two who go to work
    QCOMPARE(genWindow()->state().rowCount(), 1462);
    QCOMPARE(count(), u"1,462"_s);
}

// The preview is rebuilt when a date is finished, not at every digit typed into a picker.
void GenKnigaWindowTest::typedDateWaitsUntilFinished()
{
    book::GENKNIGA();
    setPeriod(day(7), day(31));
    QCOMPARE(genWindow()->state().rowCount(), 50);
    auto* picker = control<shell::DateBox>("txtGenknigaDatum1");
    genWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(genWindow()));
    picker->setFocus();
    QTest::keyClicks(picker, u"30"_s);
    QCOMPARE(genWindow()->state().rowCount(), 50);
    QTest::keyClick(picker, Qt::Key_Return);
    QCOMPARE(picker->value(), day(30));
    QCOMPARE(genWindow()->state().rowCount(), 4);
}

void GenKnigaWindowTest::typedDate_data()
{
    QTest::addColumn<orvtest::DateWay>("way");
    QTest::addColumn<QString>("typed");   // into "до:", then Enter
    QTest::addColumn<int>("rows");        // the preview then: 07.03.2025 to the date taken
    QTest::addColumn<QString>("refused"); // the date named by the refusal
    for (const orvtest::NamedDateWay& w : orvtest::kDateWays) {
        const QString stem = QLatin1String(w.name) + u": "_s;
        QTest::newRow(qPrintable(stem + u"whole date"_s)) << w.way << u"15.03.2025"_s << 18 << QString();
        QTest::newRow(qPrintable(stem + u"without dots"_s)) << w.way << u"15032025"_s << 18 << QString();
        QTest::newRow(qPrintable(stem + u"a mistyped year"_s)) << w.way << u"14.09.1752"_s << 50 << u"14.09.1752"_s;
        QTest::newRow(qPrintable(stem + u"after 2099"_s)) << w.way << u"15.03.2205"_s << 50 << u"15.03.2205"_s;
    }
    QTest::newRow("click in the day: the day") << orvtest::DateWay::ClickDay << u"15"_s << 18 << QString();
    QTest::newRow("click in the year: a mistyped year") << orvtest::DateWay::ClickYear << u"1752"_s << 50 << u"31.03.1752"_s;
}

// The preview is of the date typed into a picker, whichever way it was entered; a date the box
// does not take is refused with a message and builds no preview: the one on screen stays.
void GenKnigaWindowTest::typedDate()
{
    QFETCH(orvtest::DateWay, way);
    QFETCH(QString, typed);
    QFETCH(int, rows);
    QFETCH(QString, refused);
    book::GENKNIGA();
    setPeriod(day(7), day(31));
    QCOMPARE(genWindow()->state().rowCount(), 50);
    genWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(genWindow()));
    QVERIFY(orvtest::typeIntoDateBox(control<QWidget>("txtGenknigaDatum2"), way, typed));
    QCOMPARE(genWindow()->state().rowCount(), rows);
    QCOMPARE(shown(*seam_), refused.isEmpty() ? QStringList() : QStringList{refusal(T.CPORDATUMNADVORGRANICI.arg(refused))});
}

// A day-kind query that fails offers no row at all, rather than work on a holiday.
void GenKnigaWindowTest::dayKindFailureGivesNoRows()
{
    book::GENKNIGA();
    setPeriod(day(7), day(8));
    QCOMPARE(genWindow()->state().rowCount(), 4);
    db_->exec(u"ALTER TABLE DrzavniPraznici RENAME TO StariPraznici"_s);
    control<shell::DateBox>("txtGenknigaDatum2")->setValue(day(9));
    QCOMPARE(genWindow()->state().rowCount(), 0);
    QCOMPARE(count(), u"0"_s);
    // One message for the rebuild, not one per day or employee.
    const QList<orvtest::Message> rebuilt = seam_->takeMessages();
    QCOMPARE(rebuilt.size(), 1);
    QCOMPARE(rebuilt.first().kind, MessageKind::Stop);
    QVERIFY2(rebuilt.first().text.contains(u"DrzavniPraznici"_s), qPrintable(rebuilt.first().text));
    // The save builds the rows again before anything else, and the failed query says why
    // nothing can be written.
    clickSave();
    const QList<orvtest::Message> saving = seam_->takeMessages();
    QCOMPARE(saving.size(), 1);
    QCOMPARE(saving.first().kind, MessageKind::Stop);
    QVERIFY2(saving.first().text.contains(u"DrzavniPraznici"_s), qPrintable(saving.first().text));
    QVERIFY(genWindow());
    QCOMPARE(db_->count(u"Kniga"_s), 0);
}

void GenKnigaWindowTest::saveTakesTypedDate_data()
{
    QTest::addColumn<bool>("enter");
    QTest::newRow("the mnemonic, the picker keeps the focus") << false;
    QTest::newRow("Enter, then Save") << true;
}

// A date typed into "до:" and not yet finished is the period the save checks, asks about and
// writes: 07.03-31.03 previews 50 rows; 07.03-15.03 typed gives 18.
void GenKnigaWindowTest::saveTakesTypedDate()
{
    QFETCH(bool, enter);
    book::GENKNIGA();
    setPeriod(day(7), day(31));
    QCOMPARE(genWindow()->state().rowCount(), 50);
    auto* picker = control<shell::DateBox>("txtGenknigaDatum2");
    genWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(genWindow()));
    picker->setFocus();
    QTRY_VERIFY(picker->hasFocus());
    QTest::keyClicks(picker, u"15"_s);
    QCOMPARE(genWindow()->state().rowCount(), 50);
    seam_->answers.enqueue(true);
    if (enter) {
        QTest::keyClick(picker, Qt::Key_Return);
        clickSave();
    } else {
        // Alt+С, the mnemonic of "&Сочувај"; the key is given with its text, having no ASCII one.
        QTest::sendKeyEvent(QTest::Click, picker, Qt::Key(0x0421), u"С"_s, Qt::AltModifier);
    }
    // A mnemonic presses its button a moment later, as a click that shows.
    QTRY_COMPARE(db_->count(u"Kniga"_s), 18);
    QCOMPARE(shown(*seam_), (QStringList{question(18), saved()}));
    QCOMPARE(shell::SQL(db_->db(), u"SELECT max(Datum) FROM Kniga"_s).rows.value(0).value(0), u"20250315"_s);
}

void GenKnigaWindowTest::saveWritesTheGrid_data()
{
    QTest::addColumn<int>("sortColumn");   // a header clicked before saving; -1 none
    QTest::addColumn<QStringList>("written");
    QTest::newRow("in load order")
        << -1 << QStringList{u"20250307 1 1"_s, u"20250307 2 1"_s, u"20250308 1 1"_s, u"20250308 2 1"_s,
                             u"20250309 1 "_s, u"20250309 2 "_s};
    QTest::newRow("sorted by the employee")
        << int(book::kColVraboten)
        << QStringList{u"20250307 1 1"_s, u"20250308 1 1"_s, u"20250309 1 "_s,
                       u"20250307 2 1"_s, u"20250308 2 1"_s, u"20250309 2 "_s};
}

// Every grid row becomes one book entry, in the order the grid shows them; the Sunday rows
// carry no shift. The window closes after the success message.
void GenKnigaWindowTest::saveWritesTheGrid()
{
    QFETCH(int, sortColumn);
    QFETCH(QStringList, written);
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    if (sortColumn >= 0)
        gridtoolbar::MA_SORTCOLUMN(genWindow()->grid(), sortColumn);
    seam_->answers.enqueue(true);
    clickSave();
    QCOMPARE(shown(*seam_), (QStringList{question(6), saved()}));
    QVERIFY(!genWindow());
    QCOMPARE(bookRows(*db_), written);
    // Texts of any length and script go in as they stand, row after row through one statement.
    QCOMPARE(shell::SQL(db_->db(), u"SELECT Pocetok, Pauza, Kraj FROM Kniga WHERE VraboteniID = 1 ORDER BY Datum"_s).rows,
             (QList<QStringList>{{u"08:00"_s, u"30 мин"_s, u"16:00"_s}, {u"09:00"_s, u""_s, u"13:00"_s},
                                 {u"00:00"_s, u""_s, u"00:00"_s}}));

    // A work row, a Saturday row from a blank schedule, and a zero row, every value as the
    // table declares it.
    const QList<QStringList> rows = shell::SQL(db_->db(), u"SELECT Pocetok, Pauza, Kraj, typeof(Smena), "
        "RedovnaRabotaCasovi, RedovnaRabotaMinuti, PrekuvremenaRabotaCasovi, PrekuvremenaRabotaMinuti, "
        "RabotaNaPraznikCasovi, RabotaNaPraznikMinuti, NokjnaRabotaCasovi, NokjnaRabotaMinuti, "
        "RabotaVoNedelaCasovi, RabotaVoNedelaMinuti, typeof(RedovnaRabotaCasovi), Komentar "
        "FROM Kniga WHERE VraboteniID = 2 ORDER BY Datum"_s).rows;
    const QStringList zeros(10, u"0"_s);
    QCOMPARE(rows, (QList<QStringList>{
        QStringList{u"07:00"_s, u""_s, u"15:30"_s, u"integer"_s, u"8"_s, u"30"_s} + zeros.mid(2)
            + QStringList{u"integer"_s, u""_s},
        QStringList{u""_s, u""_s, u""_s, u"integer"_s} + zeros + QStringList{u"integer"_s, u""_s},
        QStringList{u"00:00"_s, u""_s, u"00:00"_s, u"text"_s} + zeros + QStringList{u"integer"_s, u""_s},
    }));
}

void GenKnigaWindowTest::saveRefusals_data()
{
    QTest::addColumn<QString>("entryDate");   // an entry already in the book; empty none
    QTest::addColumn<int>("entryEmployee");
    QTest::addColumn<int>("employee");        // combo position
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("written");

    const QString none;
    QTest::newRow("an empty preview")
        << none << 0 << -1 << day(10) << QStringList{refusal(T.CPORNEMANITUEDNASTAVKA)} << 0;
    QTest::newRow("another employee's entry blocks the run for all")
        << u"20250308"_s << 2 << -1 << day(7) << QStringList{refusal(T.CPORNEKOJVOPERIODVEKJEPOSTOI)} << 0;
    QTest::newRow("the employee's own entry blocks his run")
        << u"20250308"_s << 2 << kBoris << day(7) << QStringList{refusal(T.CPORRABOTNIKVOPERIODVEKJEPOSTOI)} << 0;
    QTest::newRow("another employee's entry does not block a run for one")
        << u"20250308"_s << 2 << kAna << day(7) << QStringList{question(3), saved()} << 3;
    QTest::newRow("the first day of the period counts")
        << u"20250307"_s << 1 << -1 << day(7) << QStringList{refusal(T.CPORNEKOJVOPERIODVEKJEPOSTOI)} << 0;
    QTest::newRow("the last day of the period counts")
        << u"20250309"_s << 1 << -1 << day(7) << QStringList{refusal(T.CPORNEKOJVOPERIODVEKJEPOSTOI)} << 0;
    QTest::newRow("an entry the day after the period does not block")
        << u"20250310"_s << 1 << -1 << day(7) << QStringList{question(6), saved()} << 6;
    QTest::newRow("an entry the day before the period does not block")
        << u"20250306"_s << 1 << kAna << day(7) << QStringList{question(3), saved()} << 3;
}

void GenKnigaWindowTest::invalidScheduleRefused_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("weekday");   // the first day the message names, and its date
    QTest::addColumn<QString>("date");
    // Борис works Monday to Friday (his Saturday is given an end here): 07.03 is a Friday.
    QTest::newRow("arrival past midnight") << u"PocetokPonPet"_s << u"25:00"_s << u"петок"_s << u"07.03.2025"_s;
    QTest::newRow("departure minutes") << u"KrajPonPet"_s << u"7:77"_s << u"петок"_s << u"07.03.2025"_s;
    QTest::newRow("no colon") << u"PocetokPonPet"_s << u"0800"_s << u"петок"_s << u"07.03.2025"_s;
    QTest::newRow("Saturday arrival") << u"PocetokSab"_s << u"9:"_s << u"сабота"_s << u"08.03.2025"_s;
}

// A schedule time written outside the program that is no time of day would be stored as
// negative or impossible hours: the save refuses, naming the employee and the day, and
// writes nothing.
void GenKnigaWindowTest::invalidScheduleRefused()
{
    QFETCH(QString, column);
    QFETCH(QString, time);
    QFETCH(QString, weekday);
    QFETCH(QString, date);
    db_->exec(u"UPDATE Vraboteni SET "_s + column + u" = ?, KrajSab = '13:00' WHERE ID = 2"_s, {time});
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    QCOMPARE(genWindow()->state().rowCount(), 6);
    clickSave();
    QCOMPARE(shown(*seam_),
             QStringList{refusal(T.CPORNEVALIDENRASPOREDGENKNIGA.arg(u"Борис Илиев"_s, weekday, date))});
    QCOMPARE(db_->count(u"Kniga"_s), 0);
    QVERIFY(genWindow());   // the preview stays for another try
}

void GenKnigaWindowTest::saveRefusals()
{
    QFETCH(QString, entryDate);
    QFETCH(int, entryEmployee);
    QFETCH(int, employee);
    QFETCH(QDate, first);
    QFETCH(QStringList, messages);
    QFETCH(int, written);
    if (!entryDate.isEmpty())
        addEntry(*db_, entryDate, entryEmployee);
    const int before = db_->count(u"Kniga"_s);

    book::GENKNIGA();
    control<QComboBox>("cbGenknigavOpis")->setCurrentIndex(employee);
    control<shell::DateBox>("txtGenknigaDatum2")->setValue(day(9));
    control<shell::DateBox>("txtGenknigaDatum1")->setValue(first);
    if (written > 0)   // the run goes on to its question, and the user says Yes
        seam_->answers.enqueue(true);
    clickSave();
    QCOMPARE(shown(*seam_), messages);
    QCOMPARE(db_->count(u"Kniga"_s), before + written);
    // A refusal keeps the window and its preview.
    QCOMPARE(genWindow() != nullptr, written == 0);
}

void GenKnigaWindowTest::noWritesNothing()
{
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    seam_->answers.enqueue(false);
    clickSave();
    QCOMPARE(shown(*seam_), QStringList{question(6)});
    QCOMPARE(db_->count(u"Kniga"_s), 0);
    QVERIFY(!genWindow());
}

void GenKnigaWindowTest::repeatedRunRefused()
{
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    seam_->answers.enqueue(true);
    clickSave();
    QCOMPARE(db_->count(u"Kniga"_s), 6);
    settle();
    seam_->takeMessages();
    book::GENKNIGA();
    setPeriod(day(9), day(12));   // overlaps the written period on its first day
    clickSave();
    QCOMPARE(shown(*seam_), QStringList{refusal(T.CPORNEKOJVOPERIODVEKJEPOSTOI)});
    QCOMPARE(db_->count(u"Kniga"_s), 6);
    QVERIFY(genWindow());
}

// The third insert fails: nothing of the run stays, the window keeps its preview, and once the
// cause is gone the same window saves.
void GenKnigaWindowTest::failedInsertLeavesNothing()
{
    db_->exec(u"CREATE TRIGGER stopThird BEFORE INSERT ON Kniga WHEN (SELECT count(*) FROM Kniga) >= 2 "
              "BEGIN SELECT RAISE(ABORT, 'третиот ред е одбиен'); END"_s);
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    seam_->answers.enqueue(true);
    clickSave();
    QCOMPARE(shown(*seam_), (QStringList{question(6), u"stop||третиот ред е одбиен Query is : "_s + book::insertStatement(),
                                         failed()}));
    QCOMPARE(db_->count(u"Kniga"_s), 0);
    QVERIFY(genWindow());
    QCOMPARE(genWindow()->state().rowCount(), 6);

    db_->exec(u"DROP TRIGGER stopThird"_s);
    seam_->takeMessages();
    seam_->answers.enqueue(true);
    clickSave();
    QCOMPARE(shown(*seam_), (QStringList{question(6), saved()}));
    QCOMPARE(db_->count(u"Kniga"_s), 6);
}

// Another connection reads the book while the rows are written: COMMIT cannot take its lock.
// The failure is told as one, nothing stays, and the window stays open.
void GenKnigaWindowTest::failedCommitLeavesNothing()
{
    std::unique_ptr<shell::Db> reader = shell::openDatabase(db_->path());
    QVERIFY(reader);
    QVERIFY(shell::MISCSQL1(reader.get(), u"BEGIN"_s));
    QVERIFY(shell::SQL(reader.get(), u"SELECT count(*) FROM Kniga"_s).ran);

    book::GENKNIGA();
    setPeriod(day(7), day(9));
    seam_->answers.enqueue(true);
    clickSave();
    const QStringList messages = shown(*seam_);
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages.at(0), question(6));
    QVERIFY2(messages.at(1).startsWith(u"stop||database is locked"_s), qPrintable(messages.at(1)));
    QVERIFY2(messages.at(1).endsWith(u" Query is : COMMIT;"_s), qPrintable(messages.at(1)));
    QCOMPARE(messages.at(2), failed());
    QVERIFY(genWindow());

    QVERIFY(shell::MISCSQL1(reader.get(), u"ROLLBACK"_s));
    reader.reset();
    QCOMPARE(db_->count(u"Kniga"_s), 0);
    // Rolled back, not left open: the connection starts a transaction of its own again.
    db_->exec(u"BEGIN"_s);
    db_->exec(u"ROLLBACK"_s);
}

// A transaction already open: the copy before the generation cannot be read from a connection
// that is writing, so the save stops there, before its own BEGIN, and the transaction it did
// not start is neither rolled back nor committed by it.
void GenKnigaWindowTest::failedBeginRollsBackNothingElse()
{
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    db_->exec(u"BEGIN"_s);
    addEntry(*db_, u"20250101"_s, 1);
    seam_->answers.enqueue(true);
    clickSave();
    const QStringList messages = shown(*seam_);
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0), question(6));
    QVERIFY2(messages.at(1).startsWith(u"stop|"_s + T.CPORGRESKA + u"|"_s + T.CPORKOPIJANENAPRAVENA)
                 && messages.at(1).endsWith(T.CPORGENBEZKOPIJA),
             qPrintable(messages.at(1)));
    QVERIFY(genWindow());
    db_->exec(u"COMMIT"_s);   // fails when the save rolled the outer transaction back
    QCOMPARE(bookRows(*db_), QStringList{u"20250101 1 1"_s});
}

// An open book window shows what a successful save wrote.
void GenKnigaWindowTest::openBookReloads()
{
    book::KNIGA();
    gridtoolbar::ListWindow* kniga = gridtoolbar::findListWindow(u"frmKniga"_s);
    QVERIFY(kniga);
    QCOMPARE(kniga->state().rowCount(), 0);

    book::GENKNIGA();
    setPeriod(day(7), day(9));
    seam_->answers.enqueue(false);
    clickSave();
    QCOMPARE(kniga->state().rowCount(), 0);

    book::GENKNIGA();
    setPeriod(day(7), day(9));
    seam_->answers.enqueue(true);
    clickSave();
    QCOMPARE(kniga->state().rowCount(), 6);
    QCOMPARE(kniga->state().cell(0, book::kColDatum), u"07.03.2025"_s);
    QCOMPARE(shown(*seam_), (QStringList{question(6), question(6), saved()}));
}

void GenKnigaWindowTest::cancelCloses()
{
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    control<QPushButton>("cmdCancel")->click();
    QVERIFY(!genWindow());
    QCOMPARE(db_->count(u"Kniga"_s), 0);
}

void GenKnigaWindowTest::saveRenewsChangedPreview_data()
{
    QTest::addColumn<QString>("before");    // run before the window opens; empty none
    QTest::addColumn<QString>("change");    // run while the preview is on screen
    QTest::addColumn<QStringList>("written");   // "Datum employee shift start remark", by key
    QTest::newRow("an absence recorded")
        << QString()
        << u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (51, 'ГО', 'Годишен одмор', 1); "
           "INSERT INTO Otsustva (VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo) VALUES (1, 51, '20250307', '20250308')"_s
        << QStringList{u"20250307 1  00:00 Годишен одмор"_s, u"20250307 2 1 07:00 "_s,
                       u"20250308 1  00:00 Годишен одмор"_s, u"20250308 2 1  "_s,
                       u"20250309 1  00:00 "_s, u"20250309 2  00:00 "_s};
    QTest::newRow("a schedule changed")
        << QString() << u"UPDATE Vraboteni SET PocetokPonPet = '06:00' WHERE ID = 1"_s
        << QStringList{u"20250307 1 1 06:00 "_s, u"20250307 2 1 07:00 "_s, u"20250308 1 1 09:00 "_s,
                       u"20250308 2 1  "_s, u"20250309 1  00:00 "_s, u"20250309 2  00:00 "_s};
    QTest::newRow("a holiday added")
        << QString() << u"INSERT INTO DrzavniPraznici (Datum, Opis) VALUES ('07.03.2025', 'празник')"_s
        << QStringList{u"20250307 1  00:00 "_s, u"20250307 2  00:00 "_s, u"20250308 1 1 09:00 "_s,
                       u"20250308 2 1  "_s, u"20250309 1  00:00 "_s, u"20250309 2  00:00 "_s};
    QTest::newRow("a community day added")
        << QString()
        << u"INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES ('07.03.2025', 21, 'ден')"_s
        << QStringList{u"20250307 1 1 08:00 "_s, u"20250307 2  00:00 "_s, u"20250308 1 1 09:00 "_s,
                       u"20250308 2 1  "_s, u"20250309 1  00:00 "_s, u"20250309 2  00:00 "_s};
    QTest::newRow("a membership added")
        << u"INSERT INTO NerabotniDenovi (Datum, ReligiiZaedniciID, Opis) VALUES ('07.03.2025', 21, 'ден')"_s
        << u"INSERT INTO VraboteniReligiiZaednici (VraboteniID, ReligiiZaedniciID) VALUES (1, 21)"_s
        << QStringList{u"20250307 1  00:00 "_s, u"20250307 2  00:00 "_s, u"20250308 1 1 09:00 "_s,
                       u"20250308 2 1  "_s, u"20250309 1  00:00 "_s, u"20250309 2  00:00 "_s};
    QTest::newRow("an employee no longer goes to work")
        << QString() << u"UPDATE Vraboteni SET OdiNaRabota = 0 WHERE ID = 2"_s
        << QStringList{u"20250307 1 1 08:00 "_s, u"20250308 1 1 09:00 "_s, u"20250309 1  00:00 "_s};
}

// What Save writes is what the data say when it is pressed: a register changed in another
// window after the preview was built renews the preview, and the question counts the renewed
// rows and says so.
void GenKnigaWindowTest::saveRenewsChangedPreview()
{
    QFETCH(QString, before);
    QFETCH(QString, change);
    QFETCH(QStringList, written);
    if (!before.isEmpty())
        db_->exec(before);
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    const int shownBefore = genWindow()->state().rowCount();
    QCOMPARE(shownBefore, 6);
    for (const QString& statement : change.split(u"; "_s))
        db_->exec(statement);
    seam_->answers.enqueue(true);
    clickSave();
    QCOMPARE(shown(*seam_), (QStringList{renewedQuestion(int(written.size())), saved()}));
    QStringList rows;
    for (const QStringList& r : shell::SQL(db_->db(), u"SELECT Datum, VraboteniID, Smena, Pocetok, Komentar "
                                                       "FROM Kniga ORDER BY ID"_s).rows)
        rows << r.join(u' ');
    QCOMPARE(rows, written);
}

// The renewed rows stand in the grid before anything is asked: a schedule made invalid since
// the preview is refused by its renewed row, and the grid shows that row.
void GenKnigaWindowTest::renewedPreviewShownWhenRefused()
{
    book::GENKNIGA();
    setPeriod(day(7), day(7));
    QCOMPARE(genWindow()->state().cell(0, book::kColPocetok), u"08:00"_s);
    db_->exec(u"UPDATE Vraboteni SET PocetokPonPet = '25:00' WHERE ID = 1"_s);
    clickSave();
    QCOMPARE(shown(*seam_), QStringList{refusal(T.CPORNEVALIDENRASPOREDGENKNIGA.arg(
                                u"Ана Петровска"_s, T.ADENOVINEDELA.value(4), u"07.03.2025"_s))});
    QVERIFY(genWindow());
    QCOMPARE(genWindow()->state().cell(0, book::kColPocetok), u"25:00"_s);
    QCOMPARE(count(), u"2"_s);
    QCOMPARE(db_->count(u"Kniga"_s), 0);
}

void GenKnigaWindowTest::employeesChangedShownOnActivation_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("offered");   // the combo's items after the empty one
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("chosen");        // the combo's text afterwards
    const QStringList all{u"Илиев Борис-0202991450002"_s, u"Петровска Ана-0101990455001"_s,
                          u"Ристова Весна-0303992455003"_s};
    QTest::newRow("renamed") << u"UPDATE Vraboteni SET Prezime = 'Алексова' WHERE ID = 1"_s
                             << QStringList{u"Алексова Ана-0101990455001"_s, all.at(0), all.at(2)} << 3
                             << u"Алексова Ана-0101990455001"_s;
    QTest::newRow("no longer goes to work") << u"UPDATE Vraboteni SET OdiNaRabota = 0 WHERE ID = 1"_s << all << 0
                                            << all.at(1);
    QTest::newRow("another deleted") << u"DELETE FROM Vraboteni WHERE ID = 3"_s << all.mid(0, 2) << 3 << all.at(1);
}

// The window shows the employees as they are when it comes to the front again: the combo's
// names and the preview's rows, the employee chosen kept.
void GenKnigaWindowTest::employeesChangedShownOnActivation()
{
    QFETCH(QString, change);
    QFETCH(QStringList, offered);
    QFETCH(int, rows);
    QFETCH(QString, chosen);
    book::GENKNIGA();
    setPeriod(day(7), day(9));
    auto* combo = control<QComboBox>("cbGenknigavOpis");
    combo->setCurrentIndex(kAna);
    QCOMPARE(genWindow()->state().rowCount(), 3);
    db_->exec(change);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(genWindow(), &activate);
    QStringList items;
    for (int i = 1; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, offered);
    QCOMPARE(combo->currentText(), chosen);
    QCOMPARE(genWindow()->state().rowCount(), rows);
}

ORV_TEST(GenKnigaWindowTest)
#include "tst_genknigawindow.moc"
