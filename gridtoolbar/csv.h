#pragma once
// The CSV form of an exported table, byte for byte: UTF-8 without a signature, every field in
// double quotes with its own quotes doubled, a single comma between fields, and every line,
// the last one too, ended by one carriage return alone. Nothing else in a field is escaped:
// commas, carriage returns and line feeds stay as they are.
#include "gridtoolbar/gridread.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace gridtoolbar {

// The text with every double-quote character doubled.
QString PARSEQUOTE(const QString& text);

// Appends one line, its carriage return included.
void appendCsvLine(QString& out, const QStringList& fields);

// The whole file of a table whose first row is the header row.
QByteArray csvBytes(const QList<QStringList>& table);

// Writes the header line and then every row; false as soon as a write fails.
bool writeCsv(QIODevice& out, const QStringList& header, const ExportRows& rows);

// The name the file is written under: ".csv" is appended unless the name already ends with
// it, in any letter case.
QString csvFileName(const QString& chosen);

} // namespace gridtoolbar
