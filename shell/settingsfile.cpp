/*
 * Reads and writes the settings file as a run of records, each a 32-byte header (name, type byte
 * at 11, length or width at 16) followed by its value. readSettings walks the records from the
 * start into Settings, and OCITAJOKOLINA copies a clean reading into the application context.
 * textRecord and numberRecord write headers at the same offsets that readSettings reads, and
 * settingsFile chains three text records and the end byte.
 */
#include "shell/settingsfile.h"

#include "shell/appcontext.h"

#include <QFile>
#include <QtEndian>
#include <QHash>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace shell {

namespace {

constexpr int kHeaderSize = 32;
// Written after the last record; being shorter than a header, it ends the reading loop, which runs
// only while a whole header remains.
constexpr unsigned char kEndByte = 26;
constexpr int kMaxTextBytes = 65534;   // with its NUL, a length must fit 16 bits

// Per required name: Missing until a record of it is read, then Text or NotText by that record's
// type; a later record of the same name overwrites the earlier state.
enum class Need { Text, Missing, NotText };

unsigned le16(const QByteArray& b, int at)
{
    return unsigned(quint8(b[at])) | (unsigned(quint8(b[at + 1])) << 8);
}

// The bytes of a text cut to at most `limit`, backing off to the start of a UTF-8 character.
QByteArray cutUtf8(QByteArray bytes, int limit)
{
    if (bytes.size() <= limit)
        return bytes;
    int end = limit;
    // Bytes of the form 10xxxxxx continue a character: with limit 4 and a three-byte character at
    // 2 to 4, end backs off to 2 and two bytes are kept.
    while (end > 0 && (quint8(bytes[end]) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

// The number of kept copies that a BACKUPKEEP record holds: any whole number from 1 up that
// the count of files can hold; nullopt for anything else.
std::optional<int> backupsKeptFrom(char type, const QByteArray& value)
{
    if (type == 'C') {
        bool ok = false;
        const int number = QString::fromUtf8(value.left(value.indexOf('\0'))).trimmed().toInt(&ok);
        // The text is read up to its NUL and trimmed, so " 12 " gives 12, while "0", "-3" or "abc"
        // give nullopt.
        return ok && number >= 1 ? std::optional<int>(number) : std::nullopt;
    }
    if (type != 'N' || value.size() != 8)
        return std::nullopt;
    double number = 0;
    std::memcpy(&number, value.constData(), sizeof number);   // little-endian, as written
    // NaN fails the first test, 2.5 fails the whole-number test, and 45.0 gives 45.
    if (!(number >= 1 && number <= double(std::numeric_limits<int>::max())) || number != std::floor(number))
        return std::nullopt;
    return int(number);
}

// A refused BACKUPKEEP as the message names it: a text as written, a number in its digits.
QString backupsKeptShown(char type, const QByteArray& value)
{
    if (type == 'C')
        return QString::fromUtf8(value.left(value.indexOf('\0'))).trimmed();
    if (type == 'N' && value.size() == 8) {
        double number = 0;
        std::memcpy(&number, value.constData(), sizeof number);
        // 17 significant digits, so a refused 2.5 shows as 2.5 rather than rounded.
        return QString::number(number, 'g', 17);
    }
    return QLatin1Char('[') + QLatin1Char(type) + QLatin1Char(']');
}

} // namespace

SettingsReading readSettings(const QByteArray& bytes)
{
    SettingsReading reading;
    QHash<QString, Need> found{{QStringLiteral("ZVAR6"), Need::Missing},
                               {QStringLiteral("ZVAR8"), Need::Missing},
                               {QStringLiteral("ZVAR16"), Need::Missing}};
    qsizetype at = 0;
    while (bytes.size() - at >= kHeaderSize) {
        const QByteArray header = bytes.mid(at, kHeaderSize);
        at += kHeaderSize;
        // Upper-cased, so a record named zvar6 counts as ZVAR6.
        const int nul = header.left(10).indexOf('\0');
        const QString name = QString::fromLatin1(header.left(nul < 0 ? 10 : nul)).toUpper();
        // The type byte is the type letter plus 128: a byte without its highest bit is no type.
        const quint8 typeByte = quint8(header[11]);
        const char type = (typeByte & 0x80) ? char(typeByte & 0x7F) : '\0';
        qsizetype length = 0;
        switch (type) {
        // For C the length comes from bytes 16 and 17 and counts the closing NUL; the other types
        // have fixed value sizes.
        case 'C': length = le16(header, 16); break;
        case 'N': case 'D': case 'T': length = 8; break;
        case 'L': length = 1; break;
        default:
            // Any other letter, or a type byte without its top bit, stops the reading with the
            // settings read so far and the error set.
            reading.error = QStringLiteral("The file Orvitane.mem is damaged!!!");
            return reading;
        }
        if (bytes.size() - at < length)
            break;   // cut short by the end of the file: not taken
        const QByteArray value = bytes.mid(at, length);
        at += length;
        if (name == QLatin1String("BACKUPKEEP")) {
            const std::optional<int> kept = backupsKeptFrom(type, value);
            // A refused value falls back to 30 and keeps its shown form for the start-up message;
            // a later BACKUPKEEP record replaces an earlier one.
            reading.settings.backupsKept = kept.value_or(Settings::kDefaultBackupsKept);
            reading.settings.backupsKeptRefused = kept ? QString() : backupsKeptShown(type, value);
            continue;
        }
        // Names outside the three: a number becomes a double, a text loses its closing NUL, and a
        // D, T or L record keeps only its letter, such as "[L]".
        if (!found.contains(name)) {
            if (type == 'N')
                reading.settings.numbers.insert(name, qFromLittleEndian<double>(value.constData()));
            else if (type == 'C')
                reading.settings.others.insert(name, QString::fromUtf8(value.left(qMax<qsizetype>(0, length - 1))));
            else
                reading.settings.others.insert(name, QLatin1Char('[') + QLatin1Char(type) + QLatin1Char(']'));
            continue;
        }
        if (type != 'C') {
            found[name] = Need::NotText;
            continue;
        }
        // The length counts the closing NUL; a length of 0 holds no text at all.
        const QString text = QString::fromUtf8(value.left(qMax<qsizetype>(0, length - 1)));
        found[name] = Need::Text;
        if (name == QLatin1String("ZVAR6"))
            reading.settings.language = text;
        else if (name == QLatin1String("ZVAR8"))
            reading.settings.version = text;
        else
            reading.settings.databaseFolder = text;
    }
    // Only ZVAR6 and ZVAR16 are required, ZVAR6 checked first; a missing ZVAR8 leaves the version
    // empty without an error.
    for (const char* name : {"ZVAR6", "ZVAR16"}) {
        const Need need = found.value(QLatin1String(name));
        if (need == Need::Missing)
            reading.error = QStringLiteral("The file Orvitane.mem has no record %1!!!").arg(QLatin1String(name));
        else if (need == Need::NotText)
            reading.error = QStringLiteral("The record %1 of the file Orvitane.mem is not a text!!!").arg(QLatin1String(name));
        if (!reading.error.isEmpty())
            return reading;
    }
    return reading;
}

QByteArray textRecord(const QString& name, const QString& value)
{
    QByteArray header(kHeaderSize, '\0');
    const QByteArray n = name.toUpper().toLatin1().left(10);
    header.replace(0, n.size(), n);
    header[11] = char(quint8('C' + 128));
    const QByteArray text = cutUtf8(value.toUtf8(), kMaxTextBytes);
    // The length counts the NUL: "mk" gives 3, stored as 03 00; the cut to 65534 keeps the largest
    // length at 65535.
    const int length = int(text.size()) + 1;
    header[16] = char(length & 0xFF);
    header[17] = char((length >> 8) & 0xFF);
    return header + text + '\0';
}

QByteArray numberRecord(const QString& name, double value, int decimals)
{
    QByteArray header(kHeaderSize, '\0');
    const QByteArray n = name.toUpper().toLatin1().left(10);
    header.replace(0, n.size(), n);
    header[11] = char(quint8('N' + 128));
    // The display width: the digits before the point, and the point and decimals when any.
    const int digits = int(QString::number(qint64(std::abs(value))).size()) + (value < 0 ? 1 : 0);
    header[16] = char(qMin(255, digits + (decimals > 0 ? decimals + 1 : 0)));
    header[17] = char(decimals);
    QByteArray bytes(8, '\0');
    qToLittleEndian(value, bytes.data());
    return header + bytes;
}

QByteArray settingsFile(const Settings& settings)
{
    return textRecord(QStringLiteral("ZVAR16"), settings.databaseFolder)
           + textRecord(QStringLiteral("ZVAR6"), settings.language)
           + textRecord(QStringLiteral("ZVAR8"), settings.version) + char(kEndByte);
}

QString OCITAJOKOLINA(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("The file Orvitane.mem cannot be read!!!");
    const SettingsReading reading = readSettings(file.readAll());
    if (!reading.error.isEmpty())
        return reading.error;
    // The context changes only after a reading without error, so a failed read leaves it as it
    // was.
    AppContext& context = app();
    context.CJAZIK = reading.settings.language;
    context.CVERZIJA = reading.settings.version;
    context.CFOLDERNAINSTALACIJABAZA = reading.settings.databaseFolder;
    context.backupsKept = reading.settings.backupsKept;
    context.backupsKeptRefused = reading.settings.backupsKeptRefused;
    context.settingNumbers = reading.settings.numbers;
    context.settingOthers = reading.settings.others;
    return {};
}

} // namespace shell
