// Two programs on one book: the second connection on the fixture's file is the other program,
// which changes or deletes an entry while this one shows it or holds it in its dialog.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/bookentry.h"
#include "book/otsustvadata.h"
#include "book/windows/otsustva.h"
#include "book/windows/kniga.h"
#include "gridtoolbar/listwindow.h"
#include "shell/db.h"
#include "shell/texts.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

namespace {

gridtoolbar::ListWindow* bookWindow()
{
    return gridtoolbar::findListWindow(u"frmKniga"_s);
}

void click(QWidget& w, const QString& name)
{
    QPushButton* b = w.findChild<QPushButton*>(name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

QString remarkOf(const TempDatabase& db, int id)
{
    return shell::SQL(db.db(), u"SELECT Komentar FROM Kniga WHERE ID = ?"_s, {id}).rows.value(0).value(0);
}

// The actions of the history, in order.
QStringList historyActions(const TempDatabase& db)
{
    QStringList actions;
    for (const QStringList& row : shell::SQL(db.db(), u"SELECT Dejstvie, KnigaID FROM IstorijaKniga ORDER BY ID"_s).rows)
        actions << row.join(u' ');
    return actions;
}

} // namespace

class LostUpdateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ScriptedSeam::current().clear(); }
    void cleanup()
    {
        if (auto* w = bookWindow()) {
            w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    void entrySave_data();
    void entrySave();
    void entryDelete_data();
    void entryDelete();
    void absenceSave_data();
    void absenceSave();
    void absenceDelete();
};

void LostUpdateTest::entrySave_data()
{
    QTest::addColumn<QString>("meanwhile");   // what the other program writes while the dialog is open
    QTest::addColumn<QString>("refusal");     // empty: the save goes through
    QTest::addColumn<QString>("remarkAfter"); // entry 1's remark once the dialog is done; "-" for none
    QTest::addColumn<bool>("shownInList");    // whether the list still has entry 1

    QTest::newRow("changed") << u"UPDATE Kniga SET Komentar = 'од другиот' WHERE ID = 1"_s << T.CPORZAPISOTIZMENET
                             << u"од другиот"_s << true;
    QTest::newRow("deleted") << u"DELETE FROM Kniga WHERE ID = 1"_s << T.CPORZAPISOTIZBRISAN << u"-"_s << false;
    QTest::newRow("another entry changed")
        << u"UPDATE Kniga SET Komentar = 'од другиот' WHERE ID = 2"_s << QString() << u"моја"_s << true;
    // The same number in another stored form is what the list showed: no change.
    QTest::newRow("hours as text") << u"UPDATE Kniga SET RedovnaRabotaCasovi = '08' WHERE ID = 1"_s << QString()
                                   << u"моја"_s << true;
}

// The dialog of entry 1 is open when the other program writes; Confirm then writes only over
// the row the dialog read, and otherwise says why, keeps what was typed, and the list shows
// the entry as it is now.
void LostUpdateTest::entrySave()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QString, remarkAfter);
    QFETCH(bool, shownInList);
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
    QVERIFY(other);
    book::KNIGA();
    gridtoolbar::ListWindow* window = bookWindow();
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();
    const QStringList historyBefore = historyActions(db);

    bool stayedOpen = false;
    QString typedAfter;
    QString listed;
    seam.dialogs.enqueue([&](QDialog& d) {
        auto* remark = d.findChild<QPlainTextEdit*>(u"txtKnigaKomentar"_s);
        QVERIFY(remark);
        remark->setPlainText(u"моја"_s);
        QVERIFY(shell::MISCSQL1(other.get(), meanwhile));
        click(d, u"cmdConfirm"_s);
        stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
        typedAfter = remark->toPlainText();
        const int row = window->state().findRow(book::kColId, u"1"_s);
        listed = row < 0 ? u"-"_s : window->row(row).value(book::kColKomentar);
        if (stayedOpen)
            click(d, u"cmdCancel"_s);
    });
    window->selectRow(window->state().findRow(book::kColId, u"1"_s));
    click(*window, u"btnIzmeni"_s);

    const QString stored = shell::SQL(db.db(), u"SELECT count(*) FROM Kniga WHERE ID = 1"_s).rows.value(0).value(0)
                                   == u"0"_s
                               ? u"-"_s
                               : remarkOf(db, 1);
    QCOMPARE(stored, remarkAfter);
    if (refusal.isEmpty()) {
        QVERIFY(!stayedOpen);
        QCOMPARE(seam.takeTexts(), QStringList());
        QCOMPARE(historyActions(db), historyBefore + QStringList{u"IZMENET 1"_s});
        return;
    }
    QVERIFY(stayedOpen);
    QCOMPARE(typedAfter, u"моја"_s);
    QCOMPARE(seam.takeTexts(), QStringList{refusal});
    // The list behind the dialog showed the entry as the other program left it.
    QCOMPARE(listed, remarkAfter);
    QCOMPARE(window->state().findRow(book::kColId, u"1"_s) >= 0, shownInList);
    // Nothing of this program's is recorded: no change, and no entry added.
    QCOMPARE(historyActions(db), historyBefore);
}

void LostUpdateTest::entryDelete_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("left");   // the keys the book holds afterwards
    QTest::addColumn<int>("recorded");       // deletes this program recorded in the history

    const QString named = T.CPORNEIZBRISANIMEGJUVREME.arg(1) + u"\r\n05.03.2024 Ана Петровска"_s;
    QTest::newRow("changed") << u"UPDATE Kniga SET Pocetok = '07:00' WHERE ID = 1"_s << QStringList{named}
                             << QStringList{u"1"_s} << 1;
    QTest::newRow("deleted") << u"DELETE FROM Kniga WHERE ID = 1"_s << QStringList{named} << QStringList() << 1;
    QTest::newRow("untouched") << u"UPDATE Kniga SET Komentar = Komentar"_s << QStringList() << QStringList() << 2;
}

// Both entries are deleted from the list while the other program has changed or deleted one:
// that one is named and stays as the other program left it, the other goes.
void LostUpdateTest::entryDelete()
{
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, left);
    QFETCH(int, recorded);
    TempDatabase db;
    orvtest::addBookPeople(db);
    orvtest::addBookEntries(db);
    const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
    QVERIFY(other);
    book::KNIGA();
    gridtoolbar::ListWindow* window = bookWindow();
    QVERIFY(window);
    auto& seam = ScriptedSeam::current();
    QVERIFY(shell::MISCSQL1(other.get(), meanwhile));
    window->grid()->selectAll();
    seam.answers.enqueue(true);
    click(*window, u"btnIzbrisi"_s);
    QStringList texts;
    for (const orvtest::Message& message : seam.takeMessages())
        if (message.kind != platform::MessageKind::Question)   // the question, answered
            texts << message.text;
    QCOMPARE(texts, messages);
    QStringList keys;
    for (const QStringList& row : shell::SQL(db.db(), u"SELECT ID FROM Kniga ORDER BY ID"_s).rows)
        keys << row.value(0);
    QCOMPARE(keys, left);
    QCOMPARE(historyActions(db).filter(u"IZBRISAN"_s).size(), recorded);
}

namespace {

// Ана's leave 10.07.2024 to 19.07.2024, absence 101, as the absences' list shows it.
QStringList addLeave(const TempDatabase& db)
{
    db.exec(u"INSERT INTO VidoviOtsustva (ID, Sifra, Opis, Status) VALUES (51, 'ГО', 'Годишен одмор', 1)"_s);
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(101, 11, 51, '20240710', '20240719', 'море')"_s);
    return book::loadAbsences(db.db(), {}, {}, std::nullopt).value(0);
}

QString storedLeave(const TempDatabase& db)
{
    return shell::SQL(db.db(), u"SELECT VidoviOtsustvaID, DatumOd, DatumDo, Komentar FROM Otsustva WHERE ID = 101"_s)
        .rows.value(0)
        .join(u'|');
}

} // namespace

void LostUpdateTest::absenceSave_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("stored");   // absence 101 afterwards, empty when it is gone
    QTest::addColumn<QStringList>("recorded");

    QTest::newRow("changed") << u"UPDATE Otsustva SET DatumDo = '20240712' WHERE ID = 101"_s << T.CPORZAPISOTIZMENET
                             << u"51|20240710|20240712|море"_s << QStringList();
    QTest::newRow("deleted") << u"DELETE FROM Otsustva WHERE ID = 101"_s << T.CPORZAPISOTIZBRISAN << QString()
                             << QStringList();
    // The kind's own name is not the absence's: it changes nothing of it.
    QTest::newRow("kind renamed") << u"UPDATE VidoviOtsustva SET Opis = 'Одмор' WHERE ID = 51"_s << QString()
                                  << u"51|20240710|20240719|планина"_s << QStringList{u"OTSUSTVOIZMENETO "_s};
}

// The absence's dialog is open when the other program writes; Confirm then changes only the
// row it read, and never records a row that is gone as added.
void LostUpdateTest::absenceSave()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    QFETCH(QStringList, recorded);
    TempDatabase db;
    orvtest::addBookPeople(db);
    const QStringList row = addLeave(db);
    QCOMPARE(row.value(book::kOtsId), u"101"_s);
    const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
    QVERIFY(other);
    auto& seam = ScriptedSeam::current();
    const QStringList historyBefore = historyActions(db);

    bool stayedOpen = false;
    QString typedAfter;
    int stale = 0;
    seam.dialogs.enqueue([&](QDialog& d) {
        auto* remark = d.findChild<QLineEdit*>(u"txtOtsustvaKomentar"_s);
        QVERIFY(remark);
        remark->setText(u"планина"_s);
        QVERIFY(shell::MISCSQL1(other.get(), meanwhile));
        click(d, u"cmdConfirm"_s);
        stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
        typedAfter = remark->text();
        if (stayedOpen)
            click(d, u"cmdCancel"_s);
    });
    const std::optional<QString> saved = book::editAbsence(nullptr, row, {}, [&stale] { ++stale; });

    QCOMPARE(storedLeave(db), stored);
    QCOMPARE(historyActions(db), historyBefore + recorded);
    if (refusal.isEmpty()) {
        QCOMPARE(saved, std::optional<QString>(u"101"_s));
        QCOMPARE(stale, 0);
        return;
    }
    QCOMPARE(saved, std::nullopt);
    QVERIFY(stayedOpen);
    QCOMPARE(typedAfter, u"планина"_s);
    QCOMPARE(stale, 1);
    QCOMPARE(seam.takeTexts(), QStringList{refusal});
}

// A delete of the list's rows leaves the absence the other program changed, and says so.
void LostUpdateTest::absenceDelete()
{
    TempDatabase db;
    orvtest::addBookPeople(db);
    const QStringList leave = addLeave(db);
    db.exec(u"INSERT INTO Otsustva (ID, VraboteniID, VidoviOtsustvaID, DatumOd, DatumDo, Komentar) VALUES "
            "(102, 11, 51, '20240801', '20240802', '')"_s);
    const QStringList rows[] = {leave, book::loadAbsences(db.db(), {}, {}, std::nullopt).value(1)};
    const std::unique_ptr<shell::Db> other = shell::openDatabase(db.path());
    QVERIFY(shell::MISCSQL1(other.get(), u"UPDATE Otsustva SET Komentar = 'езеро' WHERE ID = 101"_s));

    const book::AbsenceOutcome outcome = book::deleteShownAbsences(db.db(), {rows[0], rows[1]});
    QCOMPARE(outcome.fault, book::AbsenceFault::ChangedMeanwhile);
    QCOMPARE(outcome.message, T.CPORNEIZBRISANIMEGJUVREME.arg(1) + u"\r\nПетровска Ана 10.07.2024 – 19.07.2024"_s);
    QCOMPARE(shell::SQL(db.db(), u"SELECT ID, Komentar FROM Otsustva ORDER BY ID"_s).rows,
             (QList<QStringList>{{u"101"_s, u"езеро"_s}}));
    QCOMPARE(historyActions(db).filter(u"OTSUSTVOIZBRISANO"_s).size(), 1);
}

ORV_TEST(LostUpdateTest)
#include "tst_lostupdate.moc"
