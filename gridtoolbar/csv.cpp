/*
 * Writes tables as CSV text. appendCsvLine quotes every field and ends the line. csvBytes and
 * writeCsv both build a whole file from it; writeCsv also writes to a device as it goes.
 */
#include "gridtoolbar/csv.h"

#include <QIODevice>

namespace gridtoolbar {

namespace {

const QChar kQuote = u'"';

bool writeAll(QIODevice& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // A write that takes fewer bytes than the line's UTF-8 form counts as a failure.
    return out.write(bytes) == bytes.size();
}

} // namespace

QString PARSEQUOTE(const QString& text)
{
    QString quoted = text;
    return quoted.replace(kQuote, QStringLiteral("\"\""));
}

void appendCsvLine(QString& out, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += u',';
        out += kQuote;
        const QString& field = fields.at(i);
        // A field without quotes is appended as it is, with no copy.
        out += field.contains(kQuote) ? PARSEQUOTE(field) : field;
        out += kQuote;
    }
    out += u'\r';
}

QByteArray csvBytes(const QList<QStringList>& table)
{
    QString text;
    for (const QStringList& row : table)
        appendCsvLine(text, row);
    return text.toUtf8();
}

bool writeCsv(QIODevice& out, const QStringList& header, const ExportRows& rows)
{
    // Lines are gathered into chunks: one write per line would cost more than the quoting.
    constexpr qsizetype kChunk = 1 << 16;
    QString chunk;
    chunk.reserve(kChunk + 4096);
    appendCsvLine(chunk, header);
    for (int row = 0; row < rows.count; ++row) {
        appendCsvLine(chunk, rows.at(row));
        // The chunk grows just past this size before it is written, so the reserved extra room
        // usually covers the last line added.
        if (chunk.size() >= kChunk) {
            if (!writeAll(out, chunk))
                return false;
            chunk.resize(0);   // keeps its capacity for the next chunk
        }
    }
    // Writes what is left, and always the header line, so a table with no rows still gives a
    // header-only file.
    return writeAll(out, chunk);
}

QString csvFileName(const QString& chosen)
{
    // For example, "Book.CSV" is kept as it is, and "Book" becomes "Book.csv".
    return chosen.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)
               ? chosen
               : chosen + QStringLiteral(".csv");
}

} // namespace gridtoolbar
