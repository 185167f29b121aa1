// Closed months: they close in order and reopen from the latest; every path that writes the
// book (the entry dialog's save, the delete, the generation) is refused in one, and leaves the
// book and its history as they were.
#include "tests/book/bookfixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "book/closedmonths.h"
#include "book/knigasave.h"
#include "book/history.h"
#include "book/windows/closedmonthswindow.h"
#include "gridtoolbar/listwindow.h"
#include "shell/appcontext.h"
#include "shell/texts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using book::CloseFault;
using orvtest::ScriptedSeam;
using orvtest::TempDatabase;
using shell::T;

// Registers CloseFault with Qt's meta-type system, so it can be carried in a QVariant.
Q_DECLARE_METATYPE(book::CloseFault)

namespace {

// The number of rows of both tables a refusal must leave alone, and the book's values.
QStringList snapshot(const TempDatabase& db)
{
    QStringList all = shell::SQL(db.db(), u"SELECT count(*) FROM IstorijaKniga"_s).rows.value(0);
    for (const QStringList& row : shell::SQL(db.db(), u"SELECT * FROM Kniga ORDER BY ID"_s).rows)
        all << row.join(u'|');
    return all;
}

// Builds an entry-dialog form for Ana from 08:00 to 16:00 on the given date. When adding is true
// it is a new entry; otherwise it changes the entry with the given ID.
book::EntryForm formFor(bool adding, const QString& id, QDate date)
{
    book::EntryForm f;
    f.adding = adding;
    f.editedId = id;
    f.date = date;
    f.vraboteniId = orvtest::kAna;
    f.pocetok = u"08:00"_s;
    f.kraj = u"16:00"_s;
    f.categories[0] = {8, 0};
    return f;
}

} // namespace

class ClosedMonthsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        ScriptedSeam::current().clear();
        // Closings and reopenings record the current user, and the check of korisnik below expects
        // this one.
        shell::app().CUSER = u"ана"_s;
    }
    // The user is shared application state, so it is cleared for the next test.
    void cleanup() { shell::app().CUSER.clear(); }

    void monthsCloseInOrderAndReopenFromTheLatest()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        // With no entries, nextMonthToClose holds an empty string rather than nullopt, and closing
        // March is refused as NothingToClose.
        QCOMPARE(book::nextMonthToClose(db.db()), std::optional<QString>(QString()));
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s).fault, CloseFault::NothingToClose);
        orvtest::addBookEntries(db);   // March 2024
        // Once there are entries in March 2024, that month is the next to close.
        QCOMPARE(book::nextMonthToClose(db.db()), std::optional<QString>(u"202403"_s));

        // The steps run in order against one database, so each step's expected fault depends on
        // what the earlier steps closed or reopened. For example, April is out of order before
        // March closes, and an empty April closes in order once March is closed.
        struct Step { const char* what; QString month; QString reason; bool reopen; CloseFault fault; QString message; };
        const QList<Step> steps = {
            {"a month after the first", u"202404"_s, u"плата"_s, false, CloseFault::OutOfOrder,
             T.CPORSLEDENMESECZAZATVORANJE.arg(u"03.2024"_s)},
            {"a month before the book", u"202402"_s, u"плата"_s, false, CloseFault::OutOfOrder,
             T.CPORSLEDENMESECZAZATVORANJE.arg(u"03.2024"_s)},
            {"a blank reason", u"202403"_s, u"   "_s, false, CloseFault::NoReason, T.CPORPRAZNAPRICINA},
            {"reopening with none closed", u"202403"_s, u"грешка"_s, true, CloseFault::NothingClosed,
             T.CPORNEMAZATVORENMESEC},
            {"the first month", u"202403"_s, u"исплатена плата"_s, false, CloseFault::None, {}},
            {"the same again", u"202403"_s, u"плата"_s, false, CloseFault::OutOfOrder,
             T.CPORSLEDENMESECZAZATVORANJE.arg(u"04.2024"_s)},
            {"skipping a month", u"202405"_s, u"плата"_s, false, CloseFault::OutOfOrder,
             T.CPORSLEDENMESECZAZATVORANJE.arg(u"04.2024"_s)},
            {"an empty month in order", u"202404"_s, u"без записи"_s, false, CloseFault::None, {}},
            {"reopening the middle month", u"202403"_s, u"грешка"_s, true, CloseFault::NotLatest,
             T.CPORSAMOPOSLEDNIOTZATVOREN.arg(u"04.2024"_s)},
            {"reopening without a reason", u"202404"_s, u""_s, true, CloseFault::NoReason, T.CPORPRAZNAPRICINA},
            {"reopening the latest", u"202404"_s, u"погрешно затворен"_s, true, CloseFault::None, {}},
        };
        for (const Step& s : steps) {
            const book::CloseOutcome outcome = s.reopen ? book::reopenMonth(db.db(), s.month, s.reason)
                                                        : book::closeMonth(db.db(), s.month, s.reason);
            // QVERIFY2 compares the fault with == and names the failing step through s.what.
            QVERIFY2(outcome.fault == s.fault, s.what);
            QCOMPARE(outcome.message, s.message);
        }
        // After all steps only March remains closed. It keeps the user, the reason of its own
        // closing and a timestamp in yyyy-MM-dd HH:mm:ss.
        const QList<book::ClosedMonth> closed = book::closedMonths(db.db()).value();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().month, u"202403"_s);
        QCOMPARE(closed.first().korisnik, u"ана"_s);
        QCOMPARE(closed.first().pricina, u"исплатена плата"_s);
        QVERIFY(QDateTime::fromString(closed.first().vreme, u"yyyy-MM-dd HH:mm:ss"_s).isValid());
        // Closing and reopening are history rows: the two entries, then the three steps.
        const auto rows = shell::SQL(db.db(), u"SELECT Dejstvie, KnigaID, Datum, Pred, Potoa, Korisnik "
                                              "FROM IstorijaKniga WHERE KnigaID IS NULL ORDER BY ID"_s).rows;
        // Each of these rows has no KnigaID, and its Datum is the month's first day. A closing
        // puts its reason in Potoa. A reopening puts the closing's reason in Pred and its own
        // reason in Potoa.
        QCOMPARE(rows, (QList<QStringList>{
                           {u"ZATVOREN"_s, {}, u"20240301"_s, {}, u"исплатена плата"_s, u"ана"_s},
                           {u"ZATVOREN"_s, {}, u"20240401"_s, {}, u"без записи"_s, u"ана"_s},
                           {u"OTVOREN"_s, {}, u"20240401"_s, u"без записи"_s, u"погрешно затворен"_s, u"ана"_s}}));
    }

    // Each path of the entry dialog and the delete, in a closed March and around it.
    void dialogAndDeleteRefused_data()
    {
        QTest::addColumn<int>("path");          // 0 add, 1 change, 2 delete
        QTest::addColumn<QString>("id");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("refusedMonth"); // empty: allowed
        QTest::newRow("add on the last day") << 0 << QString() << QDate(2024, 3, 31) << u"03.2024"_s;
        // Only March is closed, yet an add on 29 February is refused naming 02.2024. A day before
        // a closed month counts as closed too.
        QTest::newRow("add before the book") << 0 << QString() << QDate(2024, 2, 29) << u"02.2024"_s;
        // The first day of April is past the closed March, so this add is the one path expected to
        // write.
        QTest::newRow("add on the next month's first day") << 0 << QString() << QDate(2024, 4, 1) << QString();
        QTest::newRow("change within the month") << 1 << u"1"_s << QDate(2024, 3, 5) << u"03.2024"_s;
        // Entry 1 lies in March, so moving it out to April is refused on its old day, not on its
        // new one.
        QTest::newRow("change out of the month") << 1 << u"1"_s << QDate(2024, 4, 2) << u"03.2024"_s;
        QTest::newRow("delete") << 2 << u"2"_s << QDate() << u"03.2024"_s;
    }
    void dialogAndDeleteRefused()
    {
        QFETCH(int, path);
        QFETCH(QString, id);
        QFETCH(QDate, date);
        QFETCH(QString, refusedMonth);
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s).fault, CloseFault::None);
        const QStringList before = snapshot(db);
        bool written = false;
        // The delete passes entry 1 and the row's ID; both entries lie in March.
        if (path == 2) {
            const book::EntryRemoval removed = book::removeEntries(db.db(), {u"1"_s, id});
            written = removed.fault == book::WriteFault::None;
            if (!written)
                QCOMPARE(removed.message, T.CPORZATVORENMESEC.arg(refusedMonth) + u'\n' + T.CPORZATVORENMESECKADE);
        } else {
            // The save goes through the dialog's entry point. orvtest::seamQuestion answers any
            // question it asks.
            const book::EntrySaveOutcome saved = book::KNIGASAVE(db.db(), formFor(path == 0, id, date), orvtest::seamQuestion);
            written = saved.fault == book::SaveFault::None;
            if (!written) {
                QCOMPARE(saved.fault, book::SaveFault::ClosedMonth);
                QCOMPARE(saved.message, T.CPORZATVORENMESEC.arg(refusedMonth) + u'\n' + T.CPORZATVORENMESECKADE);
            }
        }
        // A write happens exactly in the rows that name no refused month.
        QCOMPARE(written, refusedMonth.isEmpty());
        if (!written)
            QCOMPARE(snapshot(db), before);
        // A closed month changes nothing that reads the book.
        QCOMPARE(db.count(u"Kniga"_s), written ? 3 : 2);
    }

    // The write itself refuses, whatever asked it: a change moving an entry into a closed month.
    void writeRefusesWithoutTheDialog()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        // Entry 3 lies in April, which is open. Moving it to 20 March puts its new day in the
        // closed month.
        db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, VraboteniID) VALUES (3, '20240410', '08:00', '16:00', 11)"_s);
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s).fault, CloseFault::None);
        book::BookEntry moved;
        moved.id = u"3"_s;
        moved.datum = u"20240320"_s;
        moved.vraboteniId = orvtest::kAna;
        const QStringList before = snapshot(db);
        // changeEntry is called directly, without the dialog, and still refuses.
        const book::EntryWrite written = book::changeEntry(db.db(), moved);
        QCOMPARE(written.fault, book::WriteFault::ClosedMonth);
        QCOMPARE(written.message, u"Месецот 03.2024 е затворен.\n"_s + T.CPORZATVORENMESECKADE);
        QCOMPARE(snapshot(db), before);
        // A generation's inserter on a transaction also refuses the same entry. The transaction is
        // never committed and ends with the scope.
        shell::Transaction tx(db.db());
        book::EntryInserter insert(tx, db.db(), book::kActionAdded);
        QVERIFY(insert.ok());
        QCOMPARE(insert.add(moved).fault, book::WriteFault::ClosedMonth);
    }

    // A delete of several entries leaves those of a closed month and names them; the others
    // go, each with its history row.
    void deleteLeavesOnlyClosedEntries_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("left");   // the keys still in the book
        // Entries 1 and 2 lie in March and entries 3 and 4 in April. Keys 1, 3, 2 refuse 1 and 2,
        // in the order they were passed, and delete 3, leaving 1, 2 and 4.
        QTest::newRow("closed and open mixed") << QStringList{u"1"_s, u"3"_s, u"2"_s} << QStringList{u"1"_s, u"2"_s}
                                               << QStringList{u"1"_s, u"2"_s, u"4"_s};
        QTest::newRow("open only") << QStringList{u"3"_s, u"4"_s} << QStringList{} << QStringList{u"1"_s, u"2"_s};
        QTest::newRow("closed only") << QStringList{u"2"_s} << QStringList{u"2"_s}
                                     << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    }
    void deleteLeavesOnlyClosedEntries()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, left);
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        // Two April entries give the open side of each mixed delete.
        db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, VraboteniID) VALUES (3, '20240402', '08:00', '16:00', 11), "
                "(4, '20240403', '08:00', '16:00', 12)"_s);
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s).fault, CloseFault::None);
        const qsizetype historyBefore = db.count(u"IstorijaKniga"_s);
        const book::EntryRemoval removed = book::removeEntries(db.db(), keys);
        QCOMPARE(removed.fault, refused.isEmpty() ? book::WriteFault::None : book::WriteFault::ClosedMonth);
        QCOMPARE(removed.refused, refused);
        QStringList stayed;
        for (const QStringList& row : shell::SQL(db.db(), u"SELECT ID FROM Kniga ORDER BY ID"_s).rows)
            stayed << row.value(0);
        QCOMPARE(stayed, left);
        // Each deleted entry writes exactly one history row; refused entries write none.
        QCOMPARE(db.count(u"IstorijaKniga"_s) - historyBefore, keys.size() - refused.size());
        if (refused.isEmpty())
            return;
        QCOMPARE(removed.message, T.CPORZATVORENMESEC.arg(u"03.2024"_s) + u'\n' + T.CPORZATVORENMESECKADE);
        QStringList named;
        for (const QString& key : refused)
            named << (key == u"1"_s ? u"05.03.2024 Ана Петровска"_s : u"06.03.2024 Ана Петровска"_s);
        QCOMPARE(removed.refusedRows, named);
        // The full message joins the refusal, the count of refused entries and each name,
        // separated by CRLF. In the mixed case the count is 2, followed by two names.
        QCOMPARE(book::removalMessage(removed).join(QString()),
                 removed.message + u"\r\n"_s + T.CPORNEIZBRISANIZATVORENI.arg(refused.size()) + u"\r\n"_s
                     + named.join(u"\r\n"_s));
    }

    // A month closes only once it has ended.
    void monthClosesOnceEnded_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("refusal");   // empty: it closes
        // On 31 March, March has not ended. The refusal names the first day of the next month as
        // the earliest closing day.
        QTest::newRow("its last day") << u"202403"_s << QDate(2024, 3, 31)
                                      << u"Месецот 03.2024 уште не завршил: може да се затвори од 01.04.2024."_s;
        // A future month is refused the same way. For May the earliest closing day is 1 June.
        QTest::newRow("a month ahead") << u"202405"_s << QDate(2024, 3, 20)
                                       << u"Месецот 05.2024 уште не завршил: може да се затвори од 01.06.2024."_s;
        QTest::newRow("the next month's first day") << u"202403"_s << QDate(2024, 4, 1) << QString();
    }
    void monthClosesOnceEnded()
    {
        QFETCH(QString, month);
        QFETCH(QDate, today);
        QFETCH(QString, refusal);
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        // The fourth argument stands in for today; the other closeMonth calls in this file pass
        // none.
        const book::CloseOutcome outcome = book::closeMonth(db.db(), month, u"плата"_s, today);
        QCOMPARE(outcome.fault, refusal.isEmpty() ? CloseFault::None : CloseFault::NotEnded);
        QCOMPARE(outcome.message, refusal);
        // monthNotEnded returns the same text as the refusal, and an empty string once the month
        // has ended.
        QCOMPARE(book::monthNotEnded(month, today), refusal);
        // A refused closing writes no row to ZatvoreniMeseci.
        QCOMPARE(db.count(u"ZatvoreniMeseci"_s), refusal.isEmpty() ? 1 : 0);
    }

    // The window says which month "Затвори месец" closes before its dialog opens, and lists
    // each closing with its seal.
    void windowShowsTheNextMonthAndTheSeals()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        // Opens the closed-months window, which is then found by its object name.
        book::ZATVORENIMESECI();
        gridtoolbar::ListWindow* w = gridtoolbar::findListWindow(u"frmZatvoreniMeseci"_s);
        QVERIFY(w);
        auto* next = w->control<QLabel>(u"lblSledenMesec"_s);
        QVERIFY(next);
        QCOMPARE(next->text(), u"„Затвори месец“ го затвора месецот 03.2024."_s);
        // Closing with today set to 2 April means March has ended.
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s, QDate(2024, 4, 2)).fault, CloseFault::None);
        // The label changes only after reload, so the window is reloaded after a closing made
        // outside it.
        w->reload();
        QCOMPARE(next->text(), u"„Затвори месец“ го затвора месецот 04.2024."_s);
        const QString hash = shell::SQL(db.db(), u"SELECT Hash FROM IstorijaKniga WHERE Dejstvie = 'ZATVOREN'"_s)
                                 .rows.value(0).value(0);
        QCOMPARE(w->state().rowCount(), 1);
        // Column 5 shows the first 16 characters of the Hash on the closing's history row.
        QCOMPARE(w->state().cell(0, 5), hash.left(16));
        w->close();
        // Posted deferred deletions are delivered here, while the database still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The write itself checks both days of a change, and refuses every write when the closed
    // months cannot be read, whichever caller asks: the entry dialog's add and change, the
    // book's delete, the generation's inserter. Entry 1 lies in March, which is closed; entry
    // 3 in April. Nothing is written unless it is let through.
    void writeChecksItsMonths_data()
    {
        QTest::addColumn<QString>("write");       // add, change, delete, generate
        QTest::addColumn<QString>("id");          // the entry changed or deleted
        QTest::addColumn<QString>("datum");       // the day written
        QTest::addColumn<bool>("monthsUnread");   // the read of the closed months fails
        QTest::addColumn<int>("fault");           // book::WriteFault
        // The faults are stored as int so the column can hold them.
        const int closed = int(book::WriteFault::ClosedMonth), failed = int(book::WriteFault::Failed),
                  none = int(book::WriteFault::None);
        QTest::newRow("add into the closed month") << u"add"_s << QString() << u"20240320"_s << false << closed;
        QTest::newRow("add into the open month") << u"add"_s << QString() << u"20240411"_s << false << none;
        // Entry 1 lies in March, so moving it out of March is refused on its old day.
        QTest::newRow("change out of the closed month") << u"change"_s << u"1"_s << u"20240412"_s << false << closed;
        // Entry 3 lies in April, so moving it into March is refused on its new day.
        QTest::newRow("change into the closed month") << u"change"_s << u"3"_s << u"20240320"_s << false << closed;
        QTest::newRow("change within the open month") << u"change"_s << u"3"_s << u"20240415"_s << false << none;
        QTest::newRow("delete in the closed month") << u"delete"_s << u"1"_s << QString() << false << closed;
        QTest::newRow("delete in the open month") << u"delete"_s << u"3"_s << QString() << false << none;
        QTest::newRow("generate into the closed month") << u"generate"_s << QString() << u"20240320"_s << false << closed;
        QTest::newRow("generate into the open month") << u"generate"_s << QString() << u"20240411"_s << false << none;
        QTest::newRow("add, months unread") << u"add"_s << QString() << u"20240411"_s << true << failed;
        QTest::newRow("change, months unread") << u"change"_s << u"3"_s << u"20240415"_s << true << failed;
        QTest::newRow("delete, months unread") << u"delete"_s << u"3"_s << QString() << true << failed;
        QTest::newRow("generate, months unread") << u"generate"_s << QString() << u"20240411"_s << true << failed;
    }
    void writeChecksItsMonths()
    {
        QFETCH(QString, write);
        QFETCH(QString, id);
        QFETCH(QString, datum);
        QFETCH(bool, monthsUnread);
        QFETCH(int, fault);
        TempDatabase db;
        orvtest::addBookPeople(db);
        orvtest::addBookEntries(db);
        db.exec(u"INSERT INTO Kniga (ID, Datum, Pocetok, Kraj, VraboteniID) VALUES (3, '20240410', '08:00', '16:00', 11)"_s);
        QCOMPARE(book::closeMonth(db.db(), u"202403"_s, u"плата"_s).fault, CloseFault::None);
        if (monthsUnread)   // the table is there, but its query fails
            db.exec(u"ALTER TABLE ZatvoreniMeseci RENAME COLUMN Mesec TO Drugo"_s);
        const QStringList before = snapshot(db);

        book::BookEntry entry;
        entry.id = id;
        entry.datum = datum;
        // Boris and 07:00–15:00 differ from the entries already written, so a write that goes
        // through shows in the snapshot.
        entry.vraboteniId = orvtest::kBoris;
        entry.pocetok = u"07:00"_s;
        entry.kraj = u"15:00"_s;
        entry.categories[0] = {8, 0};
        book::EntryWrite written;
        if (write == u"add") {
            written = book::addEntry(db.db(), entry);
        } else if (write == u"change") {
            written = book::changeEntry(db.db(), entry);
        } else if (write == u"delete") {
            // The delete's result is copied into an EntryWrite so that every path is checked the
            // same way.
            const book::EntryRemoval removed = book::removeEntries(db.db(), {id});
            written.fault = removed.fault;
            written.message = removed.message;
        } else {
            shell::Transaction tx(db.db());
            book::EntryInserter insert(tx, db.db(), book::kActionGenerated);
            // The inserter already reports not ok when the months cannot be read, yet its add is
            // still called and must fail too.
            QCOMPARE(insert.ok(), !monthsUnread);
            written = insert.add(entry);
            // Only a write that goes through is committed; otherwise the transaction ends
            // uncommitted.
            if (written.fault == book::WriteFault::None)
                QVERIFY(tx.commit());
        }
        QCOMPARE(int(written.fault), fault);
        if (written.fault == book::WriteFault::ClosedMonth)
            QCOMPARE(written.message, u"Месецот 03.2024 е затворен.\n"_s + T.CPORZATVORENMESECKADE);
        // When the read fails, the seam has received at least one text.
        if (monthsUnread)   // the database's own message of the failed read
            QVERIFY(!ScriptedSeam::current().takeTexts().isEmpty());
        // The first entry of the snapshot is the history count. A write that goes through adds
        // exactly one history row; any other outcome leaves the snapshot as it was.
        if (written.fault != book::WriteFault::None)
            QCOMPARE(snapshot(db), before);
        else
            QCOMPARE(db.count(u"IstorijaKniga"_s), before.first().toInt() + 1);
    }

    // A database without the new tables has no closed month and writes as before.
    void databaseWithoutTheTables()
    {
        TempDatabase db;
        orvtest::addBookPeople(db);
        // With both tables dropped, the latest closed month is an engaged empty string and every
        // date is open.
        db.exec(u"DROP TABLE ZatvoreniMeseci"_s);
        db.exec(u"DROP TABLE IstorijaKniga"_s);
        QCOMPARE(book::latestClosedMonth(db.db()), std::optional<QString>(QString()));
        QCOMPARE(book::checkOpenDate(db.db(), QDate(2024, 3, 5)).fault, book::MonthFault::None);
        const book::EntrySaveOutcome saved = book::KNIGASAVE(db.db(), formFor(true, {}, QDate(2024, 3, 5)), orvtest::seamQuestion);
        QCOMPARE(saved.fault, book::SaveFault::None);
        // The add wrote an entry under saved.key, and removing that key leaves the book empty.
        QVERIFY(book::removeEntries(db.db(), QStringList{saved.key}).fault == book::WriteFault::None);
        QCOMPARE(db.count(u"Kniga"_s), 0);
    }
};

ORV_TEST(ClosedMonthsTest)
#include "tst_closedmonths.moc"
