/*
 * Keeps the print layouts in one text file of sections named window/grid. parseLayout reads one
 * section's title, font size, orientation and columns. replaceLayout puts one section's new lines
 * in place of the old ones, or adds them at the end, and keeps every other line. loadLayout and
 * saveLayout add the file reading and writing. Saving reads the whole old file first and then
 * writes it anew through a temporary file.
 */
#include "gridtoolbar/gridprint.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace gridtoolbar {

namespace {

const QString fileHeader = QStringLiteral(
    "# Orvitane: the layouts of the grid print wizard, one section per window and grid.\n");

// For example, "[ frm/grd ]" gives "frm/grd"; a line that is not in brackets gives an empty name.
QString sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return {};
}

// A value stays on its one line whatever the user typed.
QString oneLine(QString value)
{
    // "Week\r\n1" becomes "Week  1": only the ends are trimmed, so spaces inside the value stay.
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.trimmed();
}

QStringList sectionLines(const QString& section, const GridPrintLayout& layout)
{
    QStringList lines;
    lines << QLatin1Char('[') + section + QLatin1Char(']');
    lines << QStringLiteral("title=") + oneLine(layout.title);
    lines << QStringLiteral("fontsize=") + QString::number(layout.fontSize);
    lines << QStringLiteral("orientation=")
                 + (layout.orientation == QPageLayout::Portrait ? QStringLiteral("portrait")
                                                                : QStringLiteral("landscape"));
    // The first column of a header is written as before places were kept: "column=Пауза";
    // a later one of the same header says its place: "column.2=Пауза".
    for (const GridPrintColumn& c : layout.columns)
        lines << (c.printed ? QStringLiteral("column") : QStringLiteral("skipped"))
                     + (c.place > 1 ? QLatin1Char('.') + QString::number(c.place) : QString())
                     + QLatin1Char('=') + oneLine(c.header);
    return lines;
}

} // namespace

// Relative to the current working directory, not to the program's folder.
QString layoutFileName() { return QDir::current().filePath(QStringLiteral("reports.cfg")); }

QString layoutSection(const QString& window, const QString& grid)
{
    return window + QLatin1Char('/') + grid;
}

std::optional<GridPrintLayout> parseLayout(const QString& fileText, const QString& section)
{
    std::optional<GridPrintLayout> found;
    bool inside = false;
    // A file with CRLF line ends works too, because the trim removes each line's carriage return.
    const QStringList lines = fileText.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A section written twice by hand: the first one counts.
            if (found && inside)
                break;
            inside = sectionName(line) == section;
            if (inside)
                found = GridPrintLayout{};
            continue;
        }
        if (!inside)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // Keys match in any letter case ("FontSize"); values keep theirs.
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("title")) {
            found->title = value;
        } else if (key == QLatin1String("fontsize")) {
            bool ok = false;
            const int size = value.toInt(&ok);
            // A number out of range is clamped; a value that is not a number leaves the default.
            if (ok)
                found->fontSize = std::clamp(size, minFontSize, maxFontSize);
        } else if (key == QLatin1String("orientation")) {
            // Any value other than "portrait", in any case, gives landscape.
            found->orientation = value.compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0
                                     ? QPageLayout::Portrait
                                     : QPageLayout::Landscape;
        } else if (const qsizetype dot = key.indexOf(QLatin1Char('.'));
                   key.left(dot) == QLatin1String("column") || key.left(dot) == QLatin1String("skipped")) {
            int place = 1;
            if (dot >= 0) {
                bool ok = false;
                place = key.mid(dot + 1).toInt(&ok);
                if (!ok || place < 1)
                    continue;
            }
            found->columns.append({value, key.left(dot) == QLatin1String("column"), place});
        }
    }
    return found;
}

QString replaceLayout(const QString& fileText, const QString& section, const GridPrintLayout& layout)
{
    QStringList out;
    bool replaced = false;
    bool skipping = false;
    QStringList lines = fileText.split(QLatin1Char('\n'));
    // Drops the empty piece after the final line end, so repeated saves do not add blank lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString& line : lines) {
        if (line.trimmed().startsWith(QLatin1Char('['))) {
            // Every section of this name is dropped; the new lines go only where the first one
            // was. Lines before the first section are kept.
            skipping = sectionName(line) == section;
            if (skipping && !replaced) {
                out << sectionLines(section, layout);
                replaced = true;
            }
            if (skipping)
                continue;
        }
        if (!skipping)
            out << line;
    }
    // A new or empty file starts with the header comment.
    if (out.isEmpty())
        out << fileHeader.trimmed();
    if (!replaced) {
        // An added section is set off from the text before it by one blank line.
        if (!out.last().trimmed().isEmpty())
            out << QString();
        out << sectionLines(section, layout);
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::optional<GridPrintLayout> loadLayout(const QString& fileName, const QString& section)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Nullopt both when the file cannot be opened and when it has no such section.
    return parseLayout(QString::fromUtf8(file.readAll()), section);
}

bool saveLayout(const QString& fileName, const QString& section, const GridPrintLayout& layout)
{
    QString old;
    QFile in(fileName);
    if (in.exists()) {
        // A file that is there but cannot be read must not be replaced by one section alone.
        if (!in.open(QIODevice::ReadOnly))
            return false;
        old = QString::fromUtf8(in.readAll());
        in.close();
    }
    // QSaveFile replaces the file only when commit succeeds; otherwise the old file stays as it
    // was.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    out.write(replaceLayout(old, section, layout).toUtf8());
    return out.commit();
}

} // namespace gridtoolbar
