/*
 * Turns cell texts into sort keys: a shared Macedonian collator key for text, a yyyymmdd integer
 * for dotted dates, and a flagged double for plain numbers, decimal-comma numbers and h:mm
 * lengths. textOrder builds each key once, then sorts indexes by comparing keys, so texts with
 * equal keys keep the order they came in. A date text that fails any check gives -1, and a text
 * that is no number gives an empty NumberKey, so both sort before every valid value.
 */
#include "gridtoolbar/sortkeys.h"

#include <QCollator>
#include <QDate>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

namespace gridtoolbar {

namespace {

// ICU's Macedonian collation knows the alphabet's own letters and their places; strength
// below tertiary makes case no difference, while accents still tell Ѐ from Е.
const QCollator& macedonian()
{
    // Built once, on the first call, by the immediately invoked lambda; C++ makes this
    // initialisation of a function-local static thread-safe.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Macedonian));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);          // "10" before "9": values sort as the text they show
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

// Returns -1 unless both characters are ASCII 0-9: isDigit alone also accepts digits of other
// scripts, which the unicode checks shut out. The caller must keep at + 1 inside the text.
// Example: "07" gives 0 * 10 + 7 = 7.
int twoDigits(QStringView text, qsizetype at)
{
    const QChar a = text.at(at), b = text.at(at + 1);
    if (!a.isDigit() || !b.isDigit() || a.unicode() > u'9' || b.unicode() > u'9')
        return -1;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

} // namespace

QCollatorSortKey textSortKey(const QString& text)
{
    return macedonian().sortKey(text);
}

QList<qsizetype> textOrder(const QStringList& texts)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        keys.push_back(textSortKey(text));
    // The sort permutes the indexes 0..n-1 and leaves the texts untouched. Example: ["б", "А",
    // "а"] gives [1, 2, 0], since "А" and "а" get equal keys and the stable sort keeps 1 before 2.
    QList<qsizetype> order(texts.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });
    return order;
}

std::int64_t dateSortKey(QStringView text)
{
    text = text.trimmed();
    // Only the exact layout dd.mm.yyyy passes, after trimming, so "1.2.2024" (8 characters) gives
    // -1.
    if (text.size() != 10 || text.at(2) != u'.' || text.at(5) != u'.')
        return -1;
    const int day = twoDigits(text, 0), month = twoDigits(text, 3);
    const int century = twoDigits(text, 6), years = twoDigits(text, 8);
    if (day < 0 || month < 0 || century < 0 || years < 0)
        return -1;
    const int year = century * 100 + years;
    // Rejects dates such as 31.02.2024 or month 13, which pass the digit checks.
    if (!QDate::isValid(year, month, day))
        return -1;
    // Example: "05.03.2024" gives 2024 * 10000 + 3 * 100 + 5 = 20240305, and integer order is
    // calendar order.
    return std::int64_t(year) * 10000 + month * 100 + day;
}

NumberKey numberSortKey(QStringView text)
{
    text = text.trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok)
        return NumberKey{true, value};
    // Decimal hours are shown with the decimal comma ("8,50").
    if (text.count(u',') == 1) {
        // Only a text with exactly one comma is tried, so "8,50" becomes 8.5 and "1,234,5" does
        // not.
        const double decimal = text.toString().replace(u',', u'.').toDouble(&ok);
        if (ok)
            return NumberKey{true, decimal};
    }
    // Hours and minutes ("8:30", "-1:30") sort by their length.
    const qsizetype colon = text.indexOf(u':');
    // The colon must have something before it and exactly two characters after it: "8:30" (colon
    // at 1, size 4) passes, "8:5" does not.
    if (colon > 0 && colon + 3 == text.size()) {
        const bool negative = text.startsWith(u'-');
        bool hoursOk = false, minutesOk = false;
        // The hours text leaves out a leading minus, so "-1:30" reads hours "1"; "-:30" leaves an
        // empty hours text, which fails to parse.
        const qlonglong hours = text.mid(negative ? 1 : 0, colon - (negative ? 1 : 0)).toLongLong(&hoursOk);
        const int minutes = text.mid(colon + 1).toInt(&minutesOk);
        if (hoursOk && minutesOk && hours >= 0 && minutes >= 0 && minutes < 60) {
            // Example: "8:30" gives 8 + 30 / 60 = 8.5, and "-1:30" gives -1.5.
            const double length = double(hours) + minutes / 60.0;
            return NumberKey{true, negative ? -length : length};
        }
    }
    // isNumber is false here, so the text sorts before every number, and all such texts compare
    // equal.
    return NumberKey{};
}

} // namespace gridtoolbar
