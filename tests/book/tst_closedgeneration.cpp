// A generated period is refused when it touches a closed month by a single day, at either end;
// the book and its history stay as they were.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/closedmonths.h"
#include "book/genknigadata.h"
#include "gridtoolbar/liststate.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QTest>

using namespace Qt::StringLiterals;
using book::CloseFault;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

namespace {

// Builds a snapshot to compare before and after a refused save: the number of history rows first,
// then every book row joined with '|' in ID order. Equal snapshots mean the refusal added no
// history and changed no entry.
QStringList snapshot(const TempDatabase& db)
{
    QStringList all = shell::SQL(db.db(), u"SELECT count(*) FROM IstorijaKniga"_s).rows.value(0);
    for (const QStringList& row : shell::SQL(db.db(), u"SELECT * FROM Kniga ORDER BY ID"_s).rows)
        all << row.join(u'|');
    return all;
}

// Collects the generated rows for the period into a list state, using the book's headers and
// wrapping them in beginRows and endRows. This is the same form that saveShown is given.
gridtoolbar::ListState preview(shell::Db* db, const book::GenPeriod& period)
{
    gridtoolbar::ListState state(T.AHEADERSKNIGA);
    state.beginRows();
    book::readPreview(db, period, [&](const QStringList& row) { state.appendRow(row); });
    state.endRows();
    return state;
}

} // namespace

class ClosedGenerationTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The seam is shared by every case, so answers and texts left by one case are cleared before
    // the next case starts.
    void init() { ScriptedSeam::current().clear(); }

    // A generated period that touches the closed month by one day at either end.
    void generationRefused_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("refusedMonth");
        // Both February and March are closed in this test, and this period runs from February 28
        // into March 1. The expected message names 02.2024.
        QTest::newRow("ends on the month's first day") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << u"02.2024"_s;
        QTest::newRow("starts on the month's last day") << QDate(2024, 3, 31) << QDate(2024, 4, 2) << u"03.2024"_s;
        // April 1 falls after the last closed month, so this period is allowed and expected to
        // save.
        QTest::newRow("starts the day after") << QDate(2024, 4, 1) << QDate(2024, 4, 2) << QString();
    }
    void generationRefused()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, refusedMonth);
        TempDatabase db;
        orvtest::addBookPeople(db);
        // The book starts in February, so that the period before March is free of entries.
        db.exec(u"INSERT INTO Kniga (Datum, Pocetok, Kraj, VraboteniID) VALUES ('20240201', '08:00', '16:00', 11)"_s);
        // February can be closed only because the entry on 1 February was written first. March is
        // closed after it, in order.
        QCOMPARE(book::closeMonth(db.db(), u"202402"_s, u"плата"_s).fault, CloseFault::None);
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s).fault, CloseFault::None);
        const book::GenPeriod period{first, last, std::nullopt};
        const gridtoolbar::ListState rows = preview(db.db(), period);
        // The preview must offer rows, so that any refusal comes from the closed month and not
        // from an empty period.
        QVERIFY(rows.rowCount() > 0);
        const QStringList before = snapshot(db);
        // Only the allowed case queues a yes for the seam's question; the refused cases queue
        // none.
        if (refusedMonth.isEmpty())
            ScriptedSeam::current().answers.enqueue(true);
        const book::GenerationOutcome outcome = orvtest::saveShown(db.db(), rows, period);
        if (refusedMonth.isEmpty()) {
            QCOMPARE(outcome, book::GenerationOutcome::Saved);
            QCOMPARE(ScriptedSeam::current().takeTexts().last(), T.CPORUSPESNOPREFRLANJEVOBAZA);
            return;
        }
        QCOMPARE(outcome, book::GenerationOutcome::Refused);
        // A refusal shows exactly one text: the closed-month message with the month as MM.yyyy,
        // then a newline and the text saying where months are reopened.
        QCOMPARE(ScriptedSeam::current().takeTexts(), QStringList{T.CPORZATVORENMESEC.arg(refusedMonth) + u'\n' + T.CPORZATVORENMESECKADE});
        QCOMPARE(snapshot(db), before);
    }

};

ORV_TEST(ClosedGenerationTest)
#include "tst_closedgeneration.moc"
