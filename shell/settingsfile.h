#pragma once
// The settings file "Orvitane.mem": named, typed records one after another, then the end
// byte 26. The program reads the language code (ZVAR6), the version text (ZVAR8) and the
// database folder (ZVAR16); the installer writes exactly those three.
#include <QByteArray>
#include <QHash>
#include <QString>

namespace shell {

struct Settings {
    QString language;        // ZVAR6
    QString version;         // ZVAR8
    QString databaseFolder;  // ZVAR16
    // The number records of any other name, by the name in upper case: settings that a file
    // may carry and an older file lacks (the working-time limits), read where they are used.
    QHash<QString, double> numbers{};
    // The records of any other name that are not numbers, by the name in upper case: a text
    // record's text, a record of another type its type letter in brackets ("[L]"), so that
    // whoever reads a number there can name what stands in its place.
    QHash<QString, QString> others{};

    // How many automatic copies of the database are kept: the optional record BACKUPKEEP, a
    // text of digits or a number; a file without it keeps 30, and so does one whose record is
    // no whole number from 1 up, which then stands in backupsKeptRefused as it was written, for
    // the message at start: the firm meant some count, and 30 may be fewer than it wanted.
    static constexpr int kDefaultBackupsKept = 30;
    int backupsKept = kDefaultBackupsKept;
    QString backupsKeptRefused{};
};

struct SettingsReading {
    Settings settings;
    // Empty when the file was read whole; otherwise the message that ends the start.
    QString error;
};

// Reads the bytes of a settings file. A record cut short by the end is not taken; an unknown
// type byte ends the reading as a damaged file; a missing or non-text record of the three is
// named in the error.
SettingsReading readSettings(const QByteArray& bytes);

// One text record: 32-byte header, the UTF-8 bytes and a closing NUL. A text longer than
// 65534 bytes is cut there, never inside a character.
QByteArray textRecord(const QString& name, const QString& value);

// One number record: 32-byte header (display width and decimals) and the 8-byte double.
QByteArray numberRecord(const QString& name, double value, int decimals);

// The installer's file: ZVAR16, ZVAR6, ZVAR8, then the end byte.
QByteArray settingsFile(const Settings& settings);

// OCITAJOKOLINA: reads the file into the settings of the application context. Gives the error
// text, empty when the three settings were taken.
QString OCITAJOKOLINA(const QString& fileName);

} // namespace shell
