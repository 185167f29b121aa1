#include "gridtoolbar/workbook.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <vector>

namespace gridtoolbar {

namespace {

constexpr lxw_row_t kTitleRow = 0;
constexpr lxw_row_t kHeaderRow = 2;
constexpr lxw_row_t kFirstDataRow = 3;
constexpr double kFontSize = 12;
// The spreadsheet's built-in number format "@": the cell holds text, whatever it looks like.
constexpr uint8_t kTextFormat = 49;
// The spreadsheet refuses longer cell texts.
constexpr qsizetype kMaxCellText = 32767;

// Advance widths of Arial, in thousandths of an em, for the printable ASCII characters.
constexpr short kAsciiWidths[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                 // 0..9
    278, 278, 584, 584, 584, 556, 1015,                                               // :..@
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                  // A..M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                  // N..Z
    278, 278, 278, 469, 556, 333,                                                     // [..`
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                  // a..m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                  // n..z
    334, 260, 334, 584};                                                              // {..~

// The same for the Cyrillic block U+0400..U+045F (Macedonian and Serbian letters included).
constexpr short kCyrillicWidths[96] = {
    667, 667, 854, 541, 719, 667, 278, 278, 500, 1010, 1000, 854, 583, 719, 635, 719, // Ѐ..Џ
    667, 656, 667, 541, 697, 667, 923, 604, 719, 719, 583, 656, 833, 722, 778, 719,   // А..П
    667, 722, 611, 635, 760, 667, 740, 667, 917, 938, 792, 885, 656, 719, 1010, 722,  // Р..Я
    556, 573, 531, 365, 583, 556, 669, 458, 559, 559, 438, 583, 688, 552, 556, 542,   // а..п
    556, 500, 458, 500, 823, 500, 573, 521, 802, 823, 625, 719, 521, 510, 750, 542,   // р..я
    556, 556, 556, 365, 500, 500, 222, 278, 222, 906, 813, 556, 438, 559, 500, 542};  // ѐ..џ

constexpr double kBoldFactor = 1.08;
constexpr double kPixelsPerEm = 16;        // 12 points at 96 dots per inch
// The workbook's default font sets the column unit: 7 pixels a character, 5 pixels of margin.
constexpr double kPixelsPerUnit = 7;
constexpr double kColumnMargin = 5;
constexpr double kTextRoom = 4;            // pixels left free beside the text

// The widest line of the text, in thousandths of an em of regular Arial.
int textWidth(const QString& text)
{
    int widest = 0;
    int line = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\n' || c == u'\r') {
            widest = std::max(widest, line);
            line = 0;
        } else if (c >= 32 && c < 127) {
            line += kAsciiWidths[c - 32];
        } else if (c >= 0x400 && c < 0x460) {
            line += kCyrillicWidths[c - 0x400];
        } else if (ch.isLowSurrogate()) {
            // the high half of the pair already counted the character
        } else if (c >= 32) {
            line += 600;
        }
    }
    return std::max(widest, line);
}

double widthForTextWidth(int width, bool bold)
{
    if (width <= 0)
        return 0;
    const double pixels = width / 1000.0 * kPixelsPerEm * (bold ? kBoldFactor : 1.0);
    const double units = (pixels + kTextRoom - kColumnMargin) / kPixelsPerUnit;
    return std::clamp(std::ceil(units * 4) / 4, 1.0, 255.0);
}

lxw_format* textFormat(lxw_workbook* book, bool bold)
{
    lxw_format* format = workbook_add_format(book);
    format_set_num_format_index(format, kTextFormat);
    format_set_font_name(format, "Arial");
    format_set_font_size(format, kFontSize);
    if (bold)
        format_set_bold(format);
    return format;
}

bool writeText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text,
               lxw_format* format)
{
    QString cell = text.left(kMaxCellText);
    if (cell.size() == kMaxCellText && cell.back().isHighSurrogate())
        cell.chop(1);
    const QByteArray bytes = cell.toUtf8();
    return worksheet_write_string(sheet, row, column, bytes.constData(), format) == LXW_NO_ERROR;
}

// Fills the sheet; the column widths wait until every cell has been measured, which the
// streamed sheet allows because the columns are laid out only when the book is closed.
bool fillSheet(lxw_workbook* book, lxw_worksheet* sheet, const QString& title,
               const QStringList& headers, const ExportRows& rows, const QList<ExportKind>& kinds)
{
    lxw_format* number = workbook_add_format(book);
    format_set_num_format(number, "0.00");
    format_set_font_name(number, "Arial");
    format_set_font_size(number, kFontSize);
    lxw_format* whole = workbook_add_format(book);
    format_set_num_format(whole, "0");
    format_set_font_name(whole, "Arial");
    format_set_font_size(whole, kFontSize);
    const auto numberFormat = [&](lxw_col_t column) -> lxw_format* {
        switch (kinds.value(column)) {
        case ExportKind::Number: return number;
        case ExportKind::WholeNumber: return whole;
        case ExportKind::Text: break;
        }
        return nullptr;
    };
    lxw_format* text = textFormat(book, false);
    lxw_format* bold = textFormat(book, true);
    lxw_format* header = textFormat(book, true);
    format_set_bg_color(header, kHeaderFill);
    format_set_bottom(header, LXW_BORDER_THIN);

    const lxw_col_t columns = lxw_col_t(headers.size());
    std::vector<int> regular(columns, 0);
    std::vector<int> strong(std::max<lxw_col_t>(columns, 1), 0);

    worksheet_freeze_panes(sheet, 1, 0);
    worksheet_set_selection(sheet, 0, 0, 0, 0);

    if (!writeText(sheet, kTitleRow, 0, title, bold))
        return false;
    strong[0] = textWidth(title);

    // Row heights are left to the spreadsheet program, which fits them to Arial 12 itself.
    if (worksheet_set_row(sheet, kHeaderRow, LXW_DEF_ROW_HEIGHT, bold) != LXW_NO_ERROR)
        return false;
    for (lxw_col_t column = 0; column < columns; ++column) {
        if (!writeText(sheet, kHeaderRow, column, headers.at(column), header))
            return false;
        strong[column] = std::max(strong[column], textWidth(headers.at(column)));
    }

    for (int row = 0; row < rows.count; ++row) {
        const QStringList cells = rows.at(row);
        const lxw_col_t count = std::min(columns, lxw_col_t(cells.size()));
        for (lxw_col_t column = 0; column < count; ++column) {
            const QString& cell = cells.at(column);
            const lxw_row_t at = kFirstDataRow + lxw_row_t(row);
            if (lxw_format* format = numberFormat(column)) {
                if (const std::optional<double> value = sheetNumber(cell)) {
                    if (worksheet_write_number(sheet, at, column, *value, format) != LXW_NO_ERROR)
                        return false;
                    regular[column] = std::max(regular[column], textWidth(cell));
                    continue;
                }
            }
            if (!writeText(sheet, at, column, cell, text))
                return false;
            regular[column] = std::max(regular[column], textWidth(cell));
        }
    }

    for (lxw_col_t column = 0; column < columns; ++column) {
        const double width = std::max(widthForTextWidth(regular[column], false),
                                      widthForTextWidth(strong[column], true));
        // A number column's empty cells take numbers typed into them as numbers too.
        lxw_format* format = numberFormat(column) ? numberFormat(column) : text;
        if (worksheet_set_column(sheet, column, column, width > 0 ? width : LXW_DEF_COL_WIDTH,
                                 format) != LXW_NO_ERROR)
            return false;
    }
    // The text format covers the cells beyond the list too, so whatever the user types there
    // stays text as well.
    const lxw_col_t rest = std::max<lxw_col_t>(columns, 1);
    return worksheet_set_column(sheet, rest, LXW_COL_MAX - 1, LXW_DEF_COL_WIDTH, text)
           == LXW_NO_ERROR;
}

} // namespace

std::optional<double> sheetNumber(const QString& text)
{
    QString plain = text.trimmed();
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value) || plain.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return std::nullopt;
    return value;
}

double fittedColumnWidth(const QString& text, bool bold)
{
    return widthForTextWidth(textWidth(text), bold);
}

bool writeWorkbook(const QString& title, const QStringList& headers, const ExportRows& rows,
                   const QString& path, const QList<ExportKind>& kinds)
{
    if (headers.size() > qsizetype(LXW_COL_MAX) || rows.count < 0
        || qint64(rows.count) > qint64(LXW_ROW_MAX) - qint64(kFirstDataRow))
        return false;

    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    const bool filled = sheet && fillSheet(book, sheet, title, headers, rows, kinds);
    // Closing writes the file and frees the book, so it runs whether or not the sheet is whole.
    const bool closed = workbook_close(book) == LXW_NO_ERROR;
    if (filled && closed)
        return true;
    QFile::remove(path);
    return false;
}

} // namespace gridtoolbar
