// The settings file over hand-built bytes: the records in any order and case, other records
// passed over, values cut short, damaged files, and the installer's bytes.
#include "shell/settingsfile.h"
#include "tests/common/testregistry.h"

#include <QTest>

#include <cstring>

namespace {

// A record header of 32 bytes followed by the value, as the format lays it out.
QByteArray record(const QByteArray& name, char type, const QByteArray& value, quint8 b16 = 0, quint8 b17 = 0)
{
    // The name starts at byte 0 and is zero-padded. The names used here are at most 10 bytes, so
    // they stop short of the type byte at 11.
    QByteArray header(32, '\0');
    header.replace(0, name.size(), name);
    // The type letter is stored with 128 added, so 'C' (67) becomes 195 and 'N' (78) becomes 206.
    // These are the values the installer-bytes and number tests check.
    header[11] = char(quint8(type) + 128);
    // Bytes 16 and 17 are set by the caller; text() fills them with the length, low byte first.
    header[16] = char(b16);
    header[17] = char(b17);
    return header + value;
}

QByteArray text(const QByteArray& name, const QByteArray& value)
{
    // The length counts the terminating zero: "MK" gives 3, stored as bytes 3 and 0.
    const int length = int(value.size()) + 1;
    return record(name, 'C', value + '\0', quint8(length & 0xFF), quint8(length >> 8));
}

// A single byte 26 closes a file. The row without it shows the reader also stops cleanly at the
// end of the bytes.
const QByteArray kEnd(1, char(26));

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void installerBytes();
    void longTextIsCutWhole();
    void backupsKept_data();
    void backupsKept();
    void numberRecords();
};

void SettingsFileTest::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("error");

    // These are the three records the reader needs for language, version and folder; the rows
    // below arrange them in different ways.
    const QByteArray lang = text("ZVAR6", "MK"), ver = text("ZVAR8", "1.1"), dir = text("ZVAR16", "c:\\orvitane");
    QTest::newRow("installer order") << dir + lang + ver + kEnd << "MK" << "1.1" << "c:\\orvitane" << "";
    QTest::newRow("any order") << ver + lang + dir + kEnd << "MK" << "1.1" << "c:\\orvitane" << "";
    QTest::newRow("lower-case names") << text("zvar6", "MK") + text("Zvar8", "1.1") + text("zvar16", "/srv/db") + kEnd
                                      << "MK" << "1.1" << "/srv/db" << "";
    // Number, date, logical and time records, and an unknown ZVAR text, are all passed over, and
    // the three wanted records are still found around them.
    QTest::newRow("other records of every type")
        << record("BROJ", 'N', QByteArray(8, '\1'), 5, 2) + lang + record("DATUM", 'D', QByteArray(8, '\0'), 1)
               + record("DA", 'L', QByteArray(1, '\1'), 1) + record("VREME", 'T', QByteArray(8, '\2'), 1)
               + text("ZVAR99", "x") + dir + ver + kEnd
        << "MK" << "1.1" << "c:\\orvitane" << "";
    QTest::newRow("Cyrillic folder as UTF-8") << lang + ver + text("ZVAR16", "/дома/книга/") + kEnd
                                              << "MK" << "1.1" << "/дома/книга/" << "";
    QTest::newRow("no end byte") << dir + lang + ver << "MK" << "1.1" << "c:\\orvitane" << "";
    // Blanks are not trimmed. ZVAR8 is absent here, which leaves the version empty without any
    // error.
    QTest::newRow("values kept as stored") << text("ZVAR6", "MK ") + text("ZVAR16", " d ") + kEnd
                                           << "MK " << "" << " d " << "";
    // A text record with no value bytes and length 0 gives an empty version and does not disturb
    // the records after it.
    QTest::newRow("length 0 reads as empty text") << record("ZVAR8", 'C', {}) + lang + dir + kEnd
                                                  << "MK" << "" << "c:\\orvitane" << "";
    // Dropping the last three bytes cuts the folder's value short. That record is discarded whole,
    // so the error names it as missing.
    QTest::newRow("value cut short is not taken")
        << lang + ver + dir.left(dir.size() - 3) << "MK" << "1.1" << ""
        << "The file Orvitane.mem has no record ZVAR16!!!";
    QTest::newRow("missing language") << dir + ver + kEnd << "" << "1.1" << "c:\\orvitane"
                                      << "The file Orvitane.mem has no record ZVAR6!!!";
    // An unknown type stops the reading. The language before it is kept, the folder after it is
    // not, and the whole file is reported damaged.
    QTest::newRow("unknown type byte") << lang + record("XX", 'Q', "abc") + dir + kEnd << "MK" << "" << ""
                                       << "The file Orvitane.mem is damaged!!!";
    QByteArray bare = text("ZVAR16", "d");
    bare[11] = 'C';   // the letter without its 128
    QTest::newRow("type byte without its high bit") << lang + bare + kEnd << "MK" << "" << ""
                                                    << "The file Orvitane.mem is damaged!!!";
    // A ZVAR16 of another type is refused with its own message instead of being read.
    QTest::newRow("folder not a text") << lang + record("ZVAR16", 'L', QByteArray(1, '\1'), 1) + kEnd << "MK" << ""
                                       << "" << "The record ZVAR16 of the file Orvitane.mem is not a text!!!";
    // With no bytes at all, the language is the first record reported missing.
    QTest::newRow("empty file") << QByteArray() << "" << "" << "" << "The file Orvitane.mem has no record ZVAR6!!!";
}

void SettingsFileTest::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QString, version);
    QFETCH(QString, folder);
    QFETCH(QString, error);
    // readSettings works on bytes in memory, yet its messages name Orvitane.mem whatever the
    // bytes' source.
    const shell::SettingsReading reading = shell::readSettings(bytes);
    QCOMPARE(reading.error, error);
    QCOMPARE(reading.settings.language, language);
    QCOMPARE(reading.settings.version, version);
    QCOMPARE(reading.settings.databaseFolder, folder);
}

void SettingsFileTest::installerBytes()
{
    // ZVAR6 holding "MK": 35 bytes as the format's own example spells them out.
    QByteArray zvar6("ZVAR6");
    // The header is the name, zeros up to byte 11, 195 as the type ('C' plus 128), four zeros,
    // then length 3 in bytes 16 and 17, and fourteen zeros up to byte 32. "MK" and its zero
    // follow.
    zvar6 += QByteArray(6, '\0');
    zvar6 += char(195);
    zvar6 += QByteArray(4, '\0');
    zvar6 += char(3);
    zvar6 += char(0);
    zvar6 += QByteArray(14, '\0');
    zvar6 += QByteArray("MK", 2) + '\0';
    QCOMPARE(shell::textRecord("ZVAR6", "MK"), zvar6);
    // 32 header bytes, plus "1.1" and its zero.
    QCOMPARE(shell::textRecord("ZVAR8", "1.1").size(), 36);

    // An 11-character folder gives the 116-byte file: 44 + 35 + 36 + the end byte.
    const QByteArray file = shell::settingsFile({"MK", "1.1", "c:\\orvitane"});
    // ZVAR16 takes 32 + 12 bytes, ZVAR6 32 + 3 and ZVAR8 32 + 4, so with the end byte: 44 + 35 +
    // 36 + 1 = 116.
    QCOMPARE(file.size(), 116);
    // The folder record comes first in the written file, the same order as the "installer order"
    // row.
    QCOMPARE(file.left(6), QByteArray("ZVAR16"));
    QCOMPARE(quint8(file.back()), quint8(26));
    const shell::SettingsReading back = shell::readSettings(file);
    QVERIFY(back.error.isEmpty());
    QCOMPARE(back.settings.databaseFolder, QString("c:\\orvitane"));
}

void SettingsFileTest::longTextIsCutWhole()
{
    // "a" and 40000 two-byte letters: byte 65534 falls inside a letter, so the cut backs off
    // to the letter's start.
    const QString folder = QStringLiteral("a") + QString(40000, QChar(0x0436));
    const QByteArray bytes = shell::textRecord("ZVAR16", folder);
    // The length is read from bytes 16 and 17, low byte first.
    const int length = quint8(bytes[16]) | (quint8(bytes[17]) << 8);
    // 65534 is "a" (1 byte) plus 32766 letters (65532 bytes) plus the zero; the letter that would
    // only half fit is dropped.
    QCOMPARE(length, 65534);
    // ZVAR6 is added after the folder record because the reader requires it.
    const QString back = shell::readSettings(bytes + shell::textRecord("ZVAR6", "MK")).settings.databaseFolder;
    QCOMPARE(back, folder.left(1 + 32766));
    // The absence of a replacement character shows that no partial UTF-8 sequence reached the
    // text.
    QVERIFY(!back.contains(QChar::ReplacementCharacter));
}

void SettingsFileTest::numberRecords()
{
    // The limits as a firm's file may carry them: number records among the three texts, one in
    // lower case, one cut short by the end; an older file without them gives no numbers.
    const QByteArray texts = shell::settingsFile({"MK", "1.1", "c:\\orvitane"}).chopped(1);
    const shell::SettingsReading older = shell::readSettings(texts);
    QVERIFY(older.error.isEmpty());
    QVERIFY(older.settings.numbers.isEmpty());

    const QByteArray week = shell::numberRecord("ZPREKNED", 10, 0);
    QCOMPARE(week.size(), 40);
    // 206 is 'N' plus 128, and the 40 bytes are the 32-byte header plus an 8-byte value.
    QCOMPARE(quint8(week[11]), quint8(206));
    QCOMPARE(quint8(week[16]), quint8(2));   // two digits, no decimals
    const QByteArray rest = shell::numberRecord("zodmorden", 11.5, 1);
    QCOMPARE(quint8(rest[16]), quint8(4));   // "11.5"
    // ZNOKJNA loses its last byte, so the end cuts it short and it stays out of the numbers. The
    // lower-case name is stored upper-cased.
    const shell::SettingsReading newer = shell::readSettings(
        week + texts + rest + shell::numberRecord("ZNOKJNA", 7, 0).chopped(1));
    QVERIFY(newer.error.isEmpty());
    QCOMPARE(newer.settings.language, QString("MK"));
    QCOMPARE(newer.settings.databaseFolder, QString("c:\\orvitane"));
    QCOMPARE(newer.settings.numbers, (QHash<QString, double>{{"ZPREKNED", 10.0}, {"ZODMORDEN", 11.5}}));
}

ORV_TEST(SettingsFileTest)
#include "tst_settingsfile.moc"

// The number of kept copies: an older file without it reads as before and keeps 30.
void SettingsFileTest::backupsKept_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("refused");   // the record as the message at start names it
    // Builds a number record from the double's 8 bytes as they lie in memory, with 3 in byte 16.
    const auto number = [](double value) {
        QByteArray bytes(8, '\0');
        std::memcpy(bytes.data(), &value, 8);
        return record("BACKUPKEEP", 'N', bytes, 3, 0);
    };
    // An empty record leaves only the three texts, which keeps the default of 30.
    QTest::newRow("an older file") << QByteArray() << 30 << "";
    QTest::newRow("text") << text("BACKUPKEEP", "12") << 12 << "";
    // This record's text is trimmed, unlike the three settings texts.
    QTest::newRow("lower-case name, blanks") << text("backupkeep", " 7 ") << 7 << "";
    QTest::newRow("number record") << number(5) << 5 << "";
    QTest::newRow("two million as text") << text("BACKUPKEEP", "2000000") << 2000000 << "";
    QTest::newRow("two million as a number") << number(2e6) << 2000000 << "";
    // A refused value keeps 30 and is named in backupsKeptRefused as written. A record of another
    // type is named by its letter in brackets.
    QTest::newRow("zero keeps the default") << text("BACKUPKEEP", "0") << 30 << "0";
    QTest::newRow("negative") << number(-4) << 30 << "-4";
    QTest::newRow("no number") << text("BACKUPKEEP", "много") << 30 << "много";
    QTest::newRow("a fraction") << number(2.5) << 30 << "2.5";
    QTest::newRow("beyond any count") << text("BACKUPKEEP", "99999999999") << 30 << "99999999999";
    QTest::newRow("a logical record") << record("BACKUPKEEP", 'L', "T", 1) << 30 << "[L]";
    // A number cut short by the end is neither taken nor refused.
    QTest::newRow("cut short by the end") << record("BACKUPKEEP", 'N', "\1\2") << 30 << "";
}

void SettingsFileTest::backupsKept()
{
    QFETCH(QByteArray, record);
    QFETCH(int, kept);
    QFETCH(QString, refused);
    // Last, so that a record cut short is cut by the end of the file.
    const shell::SettingsReading reading =
        shell::readSettings(text("ZVAR16", "/srv") + text("ZVAR6", "MK") + text("ZVAR8", "1.1") + record);
    // None of these cases, the refused ones included, sets the reading's error.
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.settings.backupsKept, kept);
    QCOMPARE(reading.settings.backupsKeptRefused, refused);
    QCOMPARE(reading.settings.language, QStringLiteral("MK"));
    QCOMPARE(reading.settings.databaseFolder, QStringLiteral("/srv"));
}
