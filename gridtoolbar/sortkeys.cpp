#include "gridtoolbar/sortkeys.h"

#include <QDate>

#include <array>

namespace gridtoolbar {

namespace {

// Weight bands: symbols and blanks, then digits, then Latin, then the Macedonian alphabet,
// then the rest of Cyrillic, then every other letter. Within the letter bands each base letter
// takes two weights, the second for its accented forms, so "Č" sorts right after "C".
constexpr char16_t kDigits = 0x1000;
constexpr char16_t kLatin = 0x2000;
constexpr char16_t kMacedonian = 0x3000;
constexpr char16_t kOtherCyrillic = 0x3400;
constexpr char16_t kOtherLetters = 0x4000;

constexpr char16_t kAlphabet[] = u"АБВГДЃЕЖЗЅИЈКЛЉМНЊОПРСТЌУФХЦЧЏШ";

int macedonianIndex(char16_t upper)
{
    for (int i = 0; kAlphabet[i]; ++i)
        if (kAlphabet[i] == upper)
            return i;
    return -1;
}

// The weight of a letter that is its own base (no accent).
int baseWeight(char16_t upper)
{
    if (upper >= u'A' && upper <= u'Z')
        return kLatin + 2 * (upper - u'A');
    if (const int i = macedonianIndex(upper); i >= 0)
        return kMacedonian + 2 * i;
    if (upper >= 0x0400 && upper <= 0x04FF)
        return kOtherCyrillic + 2 * (upper - 0x0400);
    return -1;
}

char16_t computeWeight(char16_t code)
{
    const QChar c(code);
    if (c.isDigit())
        return char16_t(kDigits + c.digitValue());
    if (!c.isLetter())
        return code < kDigits ? code : char16_t(kDigits - 1);
    const char16_t upper = QChar::toUpper(code);
    if (const int w = baseWeight(upper); w >= 0)
        return char16_t(w);
    // An accented letter weighs its base letter's accented slot (Ѓ and Ќ are letters of their
    // own and were found above; Ѐ, Ѝ, Й, Č, Š, Ž land next to their base letters).
    if (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (!parts.isEmpty())
            if (const int w = baseWeight(QChar::toUpper(parts.at(0).unicode())); w >= 0)
                return char16_t(w + 1);
    }
    if (upper == u'Đ')
        return char16_t(kLatin + 2 * (u'D' - u'A') + 1);
    return char16_t(kOtherLetters + (upper & 0x3FFF));
}

// The weights of the first 0x500 code points (ASCII, Latin and Cyrillic) are worked out once.
const std::array<char16_t, 0x500>& table()
{
    static const std::array<char16_t, 0x500> weights = [] {
        std::array<char16_t, 0x500> w{};
        for (char16_t code = 0; code < 0x500; ++code)
            w[code] = computeWeight(code);
        return w;
    }();
    return weights;
}

int twoDigits(QStringView text, qsizetype at)
{
    const QChar a = text.at(at), b = text.at(at + 1);
    if (!a.isDigit() || !b.isDigit() || a.unicode() > u'9' || b.unicode() > u'9')
        return -1;
    return (a.unicode() - u'0') * 10 + (b.unicode() - u'0');
}

} // namespace

std::u16string textSortKey(QStringView text)
{
    const auto& weights = table();
    std::u16string key;
    key.reserve(size_t(text.size()));
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        key.push_back(code < weights.size() ? weights[code] : computeWeight(code));
    }
    return key;
}

std::int64_t dateSortKey(QStringView text)
{
    text = text.trimmed();
    if (text.size() != 10 || text.at(2) != u'.' || text.at(5) != u'.')
        return -1;
    const int day = twoDigits(text, 0), month = twoDigits(text, 3);
    const int century = twoDigits(text, 6), years = twoDigits(text, 8);
    if (day < 0 || month < 0 || century < 0 || years < 0)
        return -1;
    const int year = century * 100 + years;
    if (!QDate::isValid(year, month, day))
        return -1;
    return std::int64_t(year) * 10000 + month * 100 + day;
}

NumberKey numberSortKey(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? NumberKey{true, value} : NumberKey{};
}

} // namespace gridtoolbar
