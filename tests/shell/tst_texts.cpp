/*
 * Checks the shell's text table T against itself and against the code that uses it. textEntries
 * must list every member once, each with a non-blank text, and must leave out the sample SQL
 * template and grid table. Chosen texts must equal fixed strings exactly. Each table's header,
 * width and alignment lists must all match its column count, and its SQL template, run on a
 * temporary database holding one book entry, must return a row of that width. The preview and
 * dialog texts shown by the platform layer must equal the shell's. initTestCase runs first because
 * the texts depend on the prepared context.
 */
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "shell/db.h"
#include "shell/texts.h"

#include "platform/dialogkit.h"
#include "platform/printpreview.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using shell::T;

class TextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTextFilled();
    void everyTextListed_data();
    void everyTextListed();
    void texts_data();
    void texts();
    void tables_data();
    void tables();
    void handedDown_data();
    void handedDown();
};

void TextsTest::initTestCase()
{
    orvtest::prepareContext();   // the "MK" set with the version text 1.1
}

void TextsTest::everyTextFilled()
{
    const auto entries = shell::textEntries(T);
    // Distinct members, so no key is listed twice.
    QSet<QString> names;
    // Counting member addresses as well catches two keys that point at the same text.
    QSet<const QString*> members;
    QStringList empty;
    for (const auto& [name, text] : entries) {
        names.insert(name);
        members.insert(text);
        // A text made only of blanks counts as empty.
        if (text->trimmed().isEmpty())
            empty << name;
    }
    // Equal sizes of sets and list mean no name and no member appears twice.
    QCOMPARE(names.size(), entries.size());
    QCOMPARE(members.size(), entries.size());
    QVERIFY2(empty.isEmpty(), qPrintable(u"empty: "_s + empty.join(u", "_s)));
}

// The list of texts is the members of Texts, however they are declared; the SQL templates are
// not texts.
void TextsTest::everyTextListed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("listed");
    // The rows pick keys at awkward places in the declaration; only each key's presence is
    // checked, not its text.
    QTest::newRow("the first") << u"CPORSEPREZEMAATPODATOCITEODBAZA"_s << true;
    QTest::newRow("after a comment of its own") << u"CPORNEVALIDENRASPOREDGENKNIGA"_s << true;
    QTest::newRow("second of a line") << u"CTITPROVERKAKNIGA"_s << true;
    QTest::newRow("on a continued line") << u"CVALUEPRAVILONEDELENODMOR"_s << true;
    QTest::newRow("before a trailing comment") << u"CVALUESTRANICAOD"_s << true;
    QTest::newRow("the last") << u"CPORSLIKANEMOZEKOPIRA"_s << true;
    QTest::newRow("an SQL template") << u"STRKNIGA"_s << false;
    QTest::newRow("a grid table") << u"AHEADERSZBIRPLATA"_s << false;
}

void TextsTest::everyTextListed()
{
    QFETCH(QString, key);
    QFETCH(bool, listed);
    bool found = false;
    // The search goes through the whole listing without stopping early.
    for (const auto& entry : shell::textEntries(T))
        found = found || entry.first == key;
    QCOMPARE(found, listed);
}

void TextsTest::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("program line") << T.CVALUELBLPROGRAMA << u"Програма книга на работно време: 1.1"_s;
    QTest::newRow("e-mail label") << T.CVALUELBLEMAIL << u"e-mail:"_s;
    QTest::newRow("OK caption") << T.CCAPTIONOK << u"&OK"_s;
    QTest::newRow("delete question ends in a blank")
        << T.CPORDALIBRISEZAPIS << u"Дали навистина сакате да го избришете записот "_s;
    QTest::newRow("status bar ends in a blank") << T.CMAINSTATUSITEM << u"Најавен корисник: "_s;
    // value() yields an empty list or string for a missing row or cell, so a short table fails the
    // compare instead of crashing.
    QTest::newRow("several employees, row 2 cell 1 (20)")
        << T.ATITKNIGASR.value(1).value(0) << u"   Вработен         "_s;
    QTest::newRow("several employees, row 3 cell 1 (11)")
        << T.ATITKNIGASR.value(2).value(0) << u"     1\t\t\t\t "_s;
    QTest::newRow("recapitulation template")
        << T.STRREKAP
        << u"SELECT v.Ime || ' ' || v.Prezime, SUM(k.RedovnaRabotaCasovi), "
           "SUM(k.RedovnaRabotaMinuti), SUM(k.PrekuvremenaRabotaCasovi), "
           "SUM(k.PrekuvremenaRabotaMinuti), SUM(k.RabotaNaPraznikCasovi), "
           "SUM(k.RabotaNaPraznikMinuti), SUM(k.NokjnaRabotaCasovi), SUM(k.NokjnaRabotaMinuti), "
           "SUM(k.RabotaVoNedelaCasovi), SUM(k.RabotaVoNedelaMinuti), 0, 0, k.VraboteniID "
           "FROM Kniga AS k LEFT OUTER JOIN Vraboteni AS v ON k.VraboteniID = v.ID "_s;
}

void TextsTest::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
    // The length check reports a dropped trailing blank, as in the rows that end in one, as a
    // difference in counts.
    QCOMPARE(text.size(), expected.size());
}

// Every parallel list of a table has one entry per column; a template, run on a book with one
// entry, gives a row of exactly that many values.
void TextsTest::tables_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("query");
    const auto n = [](const auto& list) { return int(list.size()); };
    // Gives the width count first, then the cell count of each title row, so every print row must
    // span the same columns as its widths.
    const auto rows = [&](const QList<QStringList>& title, const QList<int>& widths) {
        QList<int> sizes{n(widths)};
        for (const auto& row : title)
            sizes << n(row);
        return sizes;
    };

    QTest::newRow("non-working days")
        << QList<int>{n(T.AHEADERSNERABOTNIDENOVI), n(T.AWIDTHSNERABOTNIDENOVI),
                      n(T.AJUSTIFYNERABOTNIDENOVI)} << 5 << QString();
    QTest::newRow("state holidays")
        << QList<int>{n(T.AHEADERSDRZAVNIPRAZNICI), n(T.AWIDTHSDRZAVNIPRAZNICI),
                      n(T.AJUSTIFYDRZAVNIPRAZNICI)} << 3 << QString();
    QTest::newRow("employees")
        << QList<int>{n(T.AHEADERSVRABOTENI), n(T.AWIDTHSVRABOTENI)} << 23 << T.STRSELECTVRA;
    QTest::newRow("memberships")
        << QList<int>{n(T.AHEADERSVRABOTENI2), n(T.AWIDTHSVRABOTENI2)} << 3 << QString();
    QTest::newRow("book")
        << QList<int>{n(T.AHEADERSKNIGA), n(T.AWIDTHSKNIGA), n(T.AJUSTKNIGA)} << 21 << T.STRKNIGA;
    // The 14 values are the name, ten sums, two zeros and VraboteniID; GROUP BY folds the single
    // entry into one row.
    QTest::newRow("recapitulation")
        << QList<int>{n(T.AHEADERSREKAP), n(T.AWIDTHSREKAP)} << 14
        << T.STRREKAP + u" GROUP BY k.VraboteniID"_s;
    // Tables without a template are checked only for the sizes of their lists.
    QTest::newRow("users") << QList<int>{n(T.AHEADERSKORISNICI)} << 4 << QString();
    QTest::newRow("code table") << QList<int>{n(T.AHEADERSSIMPLEFORMS)} << 4 << QString();
    QTest::newRow("print, one employee") << rows(T.ATITKNIGABR, T.AKOLSIRINABR) << 20 << QString();
    QTest::newRow("print, several employees") << rows(T.ATITKNIGASR, T.AKOLSIRINASR) << 20 << QString();
    QTest::newRow("print, recapitulation") << rows(T.ATITREKAP, T.AKOLSIRINARK) << 13 << QString();
}

void TextsTest::tables()
{
    QFETCH(QList<int>, sizes);
    QFETCH(int, columns);
    QFETCH(QString, query);
    // Every list of the row must have exactly one entry per column.
    for (int size : sizes)
        QCOMPARE(size, columns);
    if (query.isEmpty())
        return;

    orvtest::TempDatabase database;
    // One employee with ID 7 and one book entry for that employee give each template exactly one
    // row; the recapitulation's join finds the name through this ID.
    database.exec(u"INSERT INTO Vraboteni (ID, Ime, Prezime, MaticenBroj) VALUES (7, ?, ?, ?)"_s,
                  {u"Ана"_s, u"Петрова"_s, u"0101990450001"_s});
    database.exec(u"INSERT INTO Kniga (Datum, VraboteniID, RedovnaRabotaCasovi) VALUES (?, 7, 8)"_s,
                  {u"20240102"_s});
    const auto result = shell::SQL(database.db(), query);
    QVERIFY(result.ran);
    QCOMPARE(result.rows.size(), 1);
    // The row's width must equal the column count of the table's lists.
    QCOMPARE(result.rows.first().size(), columns);
}

// The layers below the shell show the table's texts, each under its own key.
void TextsTest::handedDown_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");
    // References to the text sets the preview and dialog layers display.
    const platform::PreviewTexts& p = platform::previewTexts();
    const platform::DialogTexts& d = platform::dialogTexts();
    const std::pair<const char*, std::pair<QString, QString>> rows[] = {
        {"preview title", {p.title, T.CTITPREGLEDPECATENJE}},
        {"preview pages", {p.pages, T.CVALUELBLSTRANIZAPECATENJE}},
        {"first", {p.first, T.CCAPTIONPRVASTRANA}}, {"first tip", {p.firstTip, T.CTOOLTIPPRVASTRANA}},
        {"previous", {p.previous, T.CCAPTIONPRETHODNASTRANA}},
        {"previous tip", {p.previousTip, T.CTOOLTIPPRETHODNASTRANA}},
        {"next", {p.next, T.CCAPTIONSLEDNASTRANA}}, {"next tip", {p.nextTip, T.CTOOLTIPSLEDNASTRANA}},
        {"last", {p.last, T.CCAPTIONPOSLEDNASTRANA}}, {"last tip", {p.lastTip, T.CTOOLTIPPOSLEDNASTRANA}},
        {"page", {p.page, T.CTOOLTIPSTRANA}}, {"of pages", {p.ofPages, T.CVALUEODSTRANI}},
        {"zoom out", {p.zoomOut, T.CTOOLTIPNAMALI}}, {"zoom in", {p.zoomIn, T.CTOOLTIPZGOLEMI}},
        {"whole page", {p.wholePage, T.CCAPTIONCELASTRANA}},
        {"whole page tip", {p.wholePageTip, T.CTOOLTIPCELASTRANA}},
        {"width", {p.pageWidth, T.CCAPTIONSIRINA}}, {"width tip", {p.pageWidthTip, T.CTOOLTIPSIRINA}},
        {"paper", {p.paper, T.CVALUELBLHARTIJA}}, {"portrait", {p.portrait, T.COPTPORTRET}},
        {"landscape", {p.landscape, T.COPTPEJZAZ}}, {"print", {p.print, T.CCAPTIONPECATI}},
        {"print tip", {p.printTip, T.CTOOLTIPPECATINAPECATAR}}, {"close", {p.close, T.CCAPTIONZATVORI}},
        {"close tip", {p.closeTip, T.CTOOLTIPZATVORIPREGLED}}, {"printing", {p.printing, T.CPORPECATENJE}},
        {"print failed", {p.printFailed, T.CPORNEMOZEPECATI}},
        {"yes", {d.yes, T.CCAPTIONDA}}, {"no", {d.no, T.CCAPTIONNE}},
        {"add title", {d.addTitle, T.CTITDODAJNOVZAPIS}}, {"cancel tip", {d.cancelTip, T.CTOOLTIPOTKAZI}},
    };
    // Each pair becomes a row named after its screen element, with the platform text first.
    for (const auto& [name, pair] : rows)
        QTest::newRow(name) << pair.first << pair.second;
    // These two rows pin the literal strings, so the shell's text and the shown one cannot both
    // change in the same way unnoticed.
    QTest::newRow("yes as shown today") << d.yes << u"&Да"_s;
    QTest::newRow("preview title as shown today") << p.title << u"Преглед пред печатење"_s;
}

void TextsTest::handedDown()
{
    QFETCH(QString, shown);
    QFETCH(QString, text);
    // An empty shell text is refused first, since two blank texts would otherwise pass as equal.
    QVERIFY(!text.isEmpty());
    QCOMPARE(shown, text);
}

ORV_TEST(TextsTest)
#include "tst_texts.moc"
