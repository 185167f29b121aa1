/*
 * Tests the shell's helper conversions through Qt's data-driven slots. These cover tick and flag
 * texts, combo items, folder paths, file-name checks, opening files, zero padding, month texts,
 * list comparison, masks, option texts and transliteration. Each *_data slot adds named columns
 * and rows, and the slot of the same name fetches those columns by name and compares a single
 * call's result, once per row. The scripted seam stands in for dialogs and file opening, so a test
 * reads back what was shown or opened. init clears the seam before every row.
 */
#include "tests/common/fixture.h"
#include "tests/common/scriptedseam.h"
#include "tests/common/testregistry.h"

#include "shell/texts.h"
#include "shell/udfs.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using shell::T;

// Slots without a _data partner run once; the others run once per row, each row after its own
// init.
class UdfsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { orvtest::prepareContext(); }
    // Runs before each row of each slot: openFile takes the seam's messages and its list of opened
    // files, and leftovers from an earlier row would be counted against the next.
    void init() { orvtest::ScriptedSeam::current().clear(); }

    void tickText_data();
    void tickText();
    void tickToFlag_data();
    void tickToFlag();
    void numberToFlag_data();
    void numberToFlag();

    void combo_data();
    void combo();
    void comboWidgetNeverIndexesEmptyList();

    void folderSlash_data();
    void folderSlash();
    void somethingThere_data();
    void somethingThere();

    void fileName_data();
    void fileName();
    void openFile_data();
    void openFile();

    void padded_data();
    void padded();
    void month_data();
    void month();
    void monthTexts();

    void compare_data();
    void compare();
    void mask();
    void optionTexts();

    void transliterate_data();
    void transliterate();
};

void UdfsTest::tickText_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("tick");
    QTest::newRow("yes") << 1 << "v";
    QTest::newRow("no is one blank") << 0 << " ";
    // Only 1 and 0 have a text. Any other number gives an empty text, not the single blank that 0
    // gives.
    QTest::newRow("2 is neither") << 2 << "";
    QTest::newRow("-1 is neither") << -1 << "";
}

void UdfsTest::tickText()
{
    QFETCH(int, flag);
    QFETCH(QString, tick);
    QCOMPARE(shell::CHKINTTOCH(flag), tick);
}

void UdfsTest::tickToFlag_data()
{
    QTest::addColumn<QString>("tick");
    QTest::addColumn<bool>("flag");
    // Only the exact small "v" reads as set: a capital, an empty text or a trailing blank all give
    // false, so no trimming or case folding is done.
    QTest::newRow("small v") << "v" << true;
    QTest::newRow("blank") << " " << false;
    QTest::newRow("capital V") << "V" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("v with a blank") << "v " << false;
}

void UdfsTest::tickToFlag()
{
    QFETCH(QString, tick);
    QFETCH(bool, flag);
    QCOMPARE(shell::CHKCHTOBOOL(tick), flag);
    // What the check box gives back is what the grid cell showed.
    QCOMPARE(shell::CHKINTTOCH(shell::CHKBOOLTOINT(flag)), flag ? QStringLiteral("v") : QStringLiteral(" "));
}

void UdfsTest::numberToFlag_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("asBool");
    QTest::addColumn<int>("optional");   // -1 no value, else 0 or 1
    QTest::newRow("1") << 1 << true << 1;
    QTest::newRow("0") << 0 << false << 0;
    // The two conversions part here: CHKINTTOBOOL folds every number but 1 to false, while
    // INTTOBOOL has a value only for 0 and 1, so 2 and -1 give no value at all.
    QTest::newRow("2") << 2 << false << -1;
    QTest::newRow("-1") << -1 << false << -1;
}

void UdfsTest::numberToFlag()
{
    QFETCH(int, number);
    QFETCH(bool, asBool);
    QFETCH(int, optional);
    QCOMPARE(shell::CHKINTTOBOOL(number), asBool);
    // An empty optional must line up with -1 in the row; otherwise the value must be true exactly
    // when the row says 1.
    const std::optional<bool> value = shell::INTTOBOOL(number);
    QCOMPARE(value.has_value(), optional != -1);
    if (value)
        QCOMPARE(*value, optional == 1);
}

void UdfsTest::combo_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("newRecord");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("position");

    // Rows are key, code and description. Each item is the trimmed code, a hyphen and the trimmed
    // description, so " 01 " and " Православна " give "01-Православна". A blank description drops
    // the hyphen, giving "03". Key "2" appears twice on purpose.
    const QList<QStringList> codes{{"1", " 01 ", " Православна "},
                                   {"2", "02", "Исламска"},
                                   {"3", "03", "   "},
                                   {"2", "04", "Повторен клуч"}};
    const QStringList items{"01-Православна", "02-Исламска", "03", "04-Повторен клуч"};

    // With no rows, both match and position stay 0, whether or not the record is new.
    QTest::newRow("no rows") << QList<QStringList>{} << "1" << false << QStringList{} << 0 << 0;
    QTest::newRow("no rows, new record") << QList<QStringList>{} << "" << true << QStringList{} << 0 << 0;
    QTest::newRow("first row matches") << codes << "1" << false << items << 1 << 1;
    // Key "2" is in rows 2 and 4. match is 1-based and takes the last matching row, so it is 4.
    QTest::newRow("last of two matches counts") << codes << "2" << false << items << 4 << 4;
    QTest::newRow("blank description, no hyphen") << codes << "3" << false << items << 3 << 3;
    // No row matches, so match is 0, but position() falls back to 1 when there are items to show.
    QTest::newRow("no match is not item 1") << codes << "9" << false << items << 0 << 1;
    // The key is not trimmed before comparing, so " 1" misses row "1".
    QTest::newRow("key compared exactly") << codes << " 1" << false << items << 0 << 1;
    // For a new record a matching key is ignored: match is 0 and position falls back to 1.
    QTest::newRow("new record ignores a match") << codes << "2" << true << items << 0 << 1;
    // A row with only a key gives an empty item with no hyphen, and it still matches.
    QTest::newRow("short row") << QList<QStringList>{{"7"}} << "7" << false << QStringList{""} << 1 << 1;
}

void UdfsTest::combo()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, key);
    QFETCH(bool, newRecord);
    QFETCH(QStringList, items);
    QFETCH(int, match);
    QFETCH(int, position);
    const shell::ComboItems result = shell::NAPUNINIZIZAKOMBO(rows, key, newRecord);
    QCOMPARE(result.items, items);
    QCOMPARE(result.match, match);
    QCOMPARE(result.position(), position);
}

void UdfsTest::comboWidgetNeverIndexesEmptyList()
{
    // The combo starts with an item so that filling with an empty result must remove it rather
    // than keep it selected.
    QComboBox combo;
    combo.addItems({"старо"});
    shell::fillCombo(&combo, shell::NAPUNINIZIZAKOMBO({}, "1", false));
    QCOMPARE(combo.count(), 0);
    // An empty fill leaves no current item (-1), so nothing indexes into an empty list.
    QCOMPARE(combo.currentIndex(), -1);

    // Key "2" matches row 2 (match 2, 1-based), so the second item is the current one.
    shell::fillCombo(&combo, shell::NAPUNINIZIZAKOMBO({{"1", "01", "А"}, {"2", "02", "Б"}}, "2", false));
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.currentText(), QStringLiteral("02-Б"));
}

void UdfsTest::folderSlash_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    // An empty folder becomes "./". A slash is added only when the text does not already end in
    // "/".
    QTest::newRow("empty is the current folder") << "" << "./";
    QTest::newRow("without slash") << "/srv/orvitane" << "/srv/orvitane/";
    QTest::newRow("with slash unchanged") << "/srv/orvitane/" << "/srv/orvitane/";
    QTest::newRow("root") << "/" << "/";
    QTest::newRow("relative") << "baza" << "baza/";
    // A trailing backslash is not taken as a separator, so a slash is still appended after it.
    QTest::newRow("backslash is a name character") << "baza\\" << "baza\\/";
}

void UdfsTest::folderSlash()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(shell::FOLDERSOSLASH(folder), expected);
    // The database path is the same whether or not the folder was given with its slash.
    QCOMPARE(shell::FOLDERSOSLASH(shell::FOLDERSOSLASH(folder)), expected);
}

void UdfsTest::somethingThere_data()
{
    QTest::addColumn<QString>("path");   // relative to a prepared folder
    QTest::addColumn<bool>("exists");
    // The path is joined to the prepared folder. A trailing slash is accepted on a folder but
    // makes a file count as missing.
    QTest::newRow("empty folder with slash") << "prazna/" << true;
    QTest::newRow("empty folder without slash") << "prazna" << true;
    QTest::newRow("missing folder") << "nema" << false;
    QTest::newRow("missing folder with slash") << "nema/" << false;
    QTest::newRow("file") << "a.txt" << true;
    QTest::newRow("file with slash") << "a.txt/" << false;
    // A name starting with a dot counts only when it is a folder: ".tajna" is a file and is not
    // found, while ".skriena" is.
    QTest::newRow("hidden file") << ".tajna" << false;
    QTest::newRow("hidden folder") << ".skriena" << true;
    QTest::newRow("hidden folder with slash") << ".skriena/" << true;
    // "*" and "?" are wildcards over the folder's entries. A pattern whose only match is a hidden
    // file (".taj?a" meets only ".tajna") gives false.
    QTest::newRow("wildcard matches a file") << "*.txt" << true;
    QTest::newRow("wildcard matches nothing") << "*.doc" << false;
    QTest::newRow("wildcard matches only a hidden file") << ".taj?a" << false;
    QTest::newRow("wildcard matches a hidden folder") << ".skr*" << true;
    // Square brackets match themselves, so "b[1].txt" finds the file of that very name. "b1.txt"
    // does not exist, so it is not found.
    QTest::newRow("brackets are plain characters") << "b[1].txt" << true;
    QTest::newRow("brackets with a wildcard") << "b[1]*" << true;
    QTest::newRow("brackets are not a set") << "b1.txt" << false;
    // A visible file inside a hidden folder is found; only the hidden entry's own name matters.
    QTest::newRow("inside a hidden folder") << ".skriena/v.txt" << true;
    QTest::newRow("wildcard in a missing folder") << "nema/*" << false;
}

void UdfsTest::somethingThere()
{
    QFETCH(QString, path);
    QFETCH(bool, exists);
    // A fresh folder tree is built for each row and removed when dir goes out of scope. Files are
    // made empty by opening them for writing, and each is closed as its QFile leaves the loop
    // body.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkdir("prazna"));
    QVERIFY(root.mkdir(".skriena"));
    for (const char* name : {"a.txt", ".tajna", "b[1].txt", ".skriena/v.txt"}) {
        QFile file(root.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(shell::IMAFOLDER(root.filePath(path)), exists);
}

void UdfsTest::fileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("offending");
    // offending holds the first refused character, or is empty when the name passes; an empty name
    // passes.
    QTest::newRow("plain") << "izvestaj.csv" << true << "";
    QTest::newRow("empty") << "" << true << "";
    QTest::newRow("backslash and question mark pass") << "a\\b?.txt" << true << "";
    // A blank (32) is refused, while "!" (33) and "z" (122) pass. Rows below show that characters
    // above 122 are refused as well.
    QTest::newRow("blank") << "moj izvestaj.csv" << false << " ";
    QTest::newRow("drive letter") << "c:\\izvestaj.csv" << false << ":";
    QTest::newRow("slash") << "a/b" << false << "/";
    QTest::newRow("first of several") << "a<b>c" << false << "<";
    QTest::newRow("double quote") << "a\"b" << false << "\"";
    QTest::newRow("brace is above 122") << "a{b" << false << "{";
    QTest::newRow("tilde is above 122") << "a~b" << false << "~";
    QTest::newRow("z is 122") << "z" << true << "";
    QTest::newRow("exclamation is 33") << "!" << true << "";
    QTest::newRow("tab") << "a\tb" << false << "\t";
    QTest::newRow("cyrillic") << "шеќер.txt" << false << "ш";
    // A character outside the basic plane is reported whole: offending holds both UTF-16 halves,
    // not only the first.
    QTest::newRow("outside the basic plane") << "a\U0001F600" << false << "\U0001F600";
}

void UdfsTest::fileName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(QString, offending);
    const shell::FileNameCheck check = shell::VALIDFAJLNAME(name);
    QCOMPARE(check.valid, valid);
    QCOMPARE(check.offending, offending);
}

void UdfsTest::openFile_data()
{
    QTest::addColumn<QString>("name");     // made in a temporary folder unless "missing"
    QTest::addColumn<bool>("make");
    QTest::addColumn<QString>("message");  // "" when the file is opened
    QTest::newRow("opened") << "izvestaj.csv" << true << "";
    QTest::newRow("missing") << "nema.csv" << false << "missing";
    QTest::newRow("blank in the name") << "moj izvestaj.csv" << true << "invalid";
}

void UdfsTest::openFile()
{
    QFETCH(QString, name);
    QFETCH(bool, make);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (make) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto& seam = orvtest::ScriptedSeam::current();
    // On success the seam records the path as a local-file URL and no message is shown. On failure
    // exactly one information message is shown and nothing is opened.
    shell::OTVORIFAJL(path);
    const QList<orvtest::Message> shown = seam.takeMessages();
    if (message.isEmpty()) {
        QVERIFY(shown.isEmpty());
        QCOMPARE(seam.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // No "otv.bat" may appear, either beside the file or in the current folder.
        QVERIFY(!QFile::exists(dir.filePath("otv.bat")));
        QVERIFY(!QFile::exists("otv.bat"));
        return;
    }
    QVERIFY(seam.opened.isEmpty());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, platform::MessageKind::Information);
    QCOMPARE(shown[0].title, T.CPORGRESKA);
    // A bad name gives T.CPORNEISPRAVNOIMENAFAJL followed by two blanks. That row's file exists,
    // so the message comes from the name check, not from a missing file.
    QCOMPARE(shown[0].text, message == "missing" ? T.CPORNEPOSTOIFAJLFAJL
                                                          : T.CPORNEISPRAVNOIMENAFAJL + "  ");
}

void UdfsTest::padded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    // Blanks are trimmed first, then zeros are added on the left up to the length: " 7 " becomes
    // "7", then "007". A text already at or over the length, or a length of 0, is returned as it
    // is.
    QTest::newRow("7 to 3") << "7" << 3 << "007";
    QTest::newRow("longer unchanged") << "12345" << 3 << "12345";
    QTest::newRow("exact") << "123" << 3 << "123";
    QTest::newRow("blanks removed first") << " 7 " << 3 << "007";
    QTest::newRow("empty") << "" << 2 << "00";
    QTest::newRow("length 0") << "7" << 0 << "7";
}

void UdfsTest::padded()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(shell::DODAJ0(text, length), expected);
}

void UdfsTest::month_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The rows accept months 01 to 12 and a one-digit 1, with or without a blank before it. A
    // one-digit 2, 00, 13, an empty or blank month and a letter are refused.
    QTest::newRow("01") << "2024.01" << true;
    QTest::newRow("12") << "2024.12" << true;
    QTest::newRow("one-digit 1") << "2024.1" << true;
    QTest::newRow("one-digit 1 with a blank") << "2024. 1" << true;
    QTest::newRow("one-digit 2 sorts after 12") << "2024.2" << false;
    QTest::newRow("00") << "2024.00" << false;
    QTest::newRow("13") << "2024.13" << false;
    QTest::newRow("empty month") << "2024." << false;
    QTest::newRow("blank month") << "2024.  " << false;
    QTest::newRow("letter in the month") << "2024.0a" << false;
}

void UdfsTest::month()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(shell::VALIDENMESEC(text), valid);
}

void UdfsTest::monthTexts()
{
    // MESODDAT writes "MM.yyyy" and gives an empty text for a null date. GODUMES swaps the two
    // parts around the dot.
    QCOMPARE(shell::MESODDAT(QDate(2024, 3, 9)), QStringLiteral("03.2024"));
    QCOMPARE(shell::MESODDAT(QDate()), QString());
    QCOMPARE(shell::GODUMES("03.24"), QStringLiteral("24.03"));
    QCOMPARE(shell::MESUGOD("03.2024"), QStringLiteral("2024.03"));
    // The round trip turns 31 Dec 1999 into "12.1999" and then "1999.12", the year-first form that
    // VALIDENMESEC checks.
    QCOMPARE(shell::MESUGOD(shell::MESODDAT(QDate(1999, 12, 31))), QStringLiteral("1999.12"));
}

void UdfsTest::compare_data()
{
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::addColumn<bool>("equal");
    const QVariantList ab{1, QStringLiteral("a")};
    // Both values must be lists of the same length whose elements are equal in kind and value,
    // element by element. Nested lists are compared the same way.
    QTest::newRow("same") << QVariant(ab) << QVariant(ab) << true;
    QTest::newRow("two empty lists") << QVariant(QVariantList{}) << QVariant(QVariantList{}) << true;
    QTest::newRow("other length") << QVariant(ab) << QVariant(QVariantList{1}) << false;
    QTest::newRow("texts exactly") << QVariant(QVariantList{"a"}) << QVariant(QVariantList{"A"}) << false;
    // The number 1 and the text "1" differ, and "a" differs from "A": nothing is converted or
    // case-folded.
    QTest::newRow("kind differs") << QVariant(QVariantList{1}) << QVariant(QVariantList{"1"}) << false;
    QTest::newRow("nested equal") << QVariant(QVariantList{QVariantList{1, "x"}})
                                  << QVariant(QVariantList{QVariantList{1, "x"}}) << true;
    QTest::newRow("nested differs") << QVariant(QVariantList{QVariantList{1, "x"}})
                                    << QVariant(QVariantList{QVariantList{1, "y"}}) << false;
    QTest::newRow("list against element") << QVariant(QVariantList{QVariantList{1}})
                                          << QVariant(QVariantList{1}) << false;
    // A value that is not a list gives false, even against an equal value.
    QTest::newRow("first not a list") << QVariant("a") << QVariant("a") << false;
    QTest::newRow("second not a list") << QVariant(ab) << QVariant(1) << false;
}

void UdfsTest::compare()
{
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    QFETCH(bool, equal);
    QCOMPARE(shell::ACOMPARE(first, second), equal);
}

void UdfsTest::mask()
{
    // The mask is one "9" per position. A count of 0 or below gives an empty mask.
    QCOMPARE(shell::KREIRAJMASKA(3), QStringLiteral("999"));
    QCOMPARE(shell::KREIRAJMASKA(1), QStringLiteral("9"));
    QCOMPARE(shell::KREIRAJMASKA(0), QString());
    QCOMPARE(shell::KREIRAJMASKA(-2), QString());
}

void UdfsTest::optionTexts()
{
    // An empty text never names an option, whatever the option texts hold.
    QCOMPARE(shell::CHTOINTVII(""), 0);
    // A text of blanks is read as empty too, so it names no option either.
    QCOMPARE(shell::ROKOTSEPRESMETUVAODTOINT("  "), 0);
    QCOMPARE(shell::NACINNACUVANJETOINT(""), 0);
    // Numbers outside each option set give an empty text: the VII set is 1 to 3,
    // ROKOTSEPRESMETUVAOD 1 to 2, and NACINNACUVANJE 1 to 3.
    QCOMPARE(shell::INTTOCHVII(0), QString());
    QCOMPARE(shell::INTTOCHVII(4), QString());
    QCOMPARE(shell::INTTOROKOTSEPRESMETUVAOD(3), QString());
    QCOMPARE(shell::INTTONACINNACUVANJE(-1), QString());

    // The round trips below need filled-in option texts. An empty option text would read back as
    // 0, like an empty input.
    if (T.COPTVLEZEN.isEmpty() || T.COPTODKREIRANJE.isEmpty() || T.COPTIZDVOJUVA.isEmpty())
        QSKIP("the option texts are not filled in");
    for (int n = 1; n <= 3; ++n) {
        // Blanks around an option text are ignored when it is read back.
        QCOMPARE(shell::CHTOINTVII(" " + shell::INTTOCHVII(n) + " "), n);
        QCOMPARE(shell::NACINNACUVANJETOINT(shell::INTTONACINNACUVANJE(n)), n);
    }
    for (int n = 1; n <= 2; ++n)
        QCOMPARE(shell::ROKOTSEPRESMETUVAODTOINT(shell::INTTOROKOTSEPRESMETUVAOD(n)), n);
    QCOMPARE(shell::INTTOCHVII(1), T.COPTVLEZEN);
    QCOMPARE(shell::INTTOROKOTSEPRESMETUVAOD(2), T.COPTODZAKLUCUVANJE);
    QCOMPARE(shell::INTTONACINNACUVANJE(3), T.COPTTRAEN);
    // A text that only contains an option text, here with an extra letter, does not name that
    // option.
    QCOMPARE(shell::CHTOINTVII(T.COPTVLEZEN.toUpper() + "x"), 0);
}

void UdfsTest::transliterate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Outer blanks are trimmed, then each Macedonian letter is replaced one for one. " Шеќер "
    // becomes "Шеќер", then Ш→[, е→e, ќ→}, е→e, р→r, giving "[e}er".
    QTest::newRow("word with blanks around") << "  Шеќер " << "[e}er";
    QTest::newRow("capitals") << "АБВГДЃЕЖЗЅИЈКЛЉМНЊОПРСТЌУФХЦЧЏШ"
                              << "ABVGD\\E@ZYIJKLQMNWOPRST]UFHC^X[";
    QTest::newRow("small letters") << "абвгдѓежзѕијклљмнњопрстќуфхцчџш"
                                   << "abvgd|e`zyijklqmnwoprst}ufhc~x{";
    QTest::newRow("latin, digits and signs unchanged") << "Abc 123-!?" << "Abc 123-!?";
    // Cyrillic letters outside the Macedonian alphabet are kept as they are, as are Latin letters,
    // digits and signs.
    QTest::newRow("letters of other alphabets unchanged") << "ЯыЙ" << "ЯыЙ";
    QTest::newRow("inner blanks kept") << "Љубен Ѓорѓиев" << "Quben \\or|iev";
}

void UdfsTest::transliterate()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(shell::KONVLAT(text), expected);
}

ORV_TEST(UdfsTest)
#include "tst_udfs.moc"
