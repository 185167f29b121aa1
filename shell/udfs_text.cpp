// The 7-bit transliteration of the Macedonian alphabet: one character per letter, so that a
// transliterated text keeps its length. The letters without a Latin counterpart take the signs
// that the Macedonian 7-bit code page (YUSCII) gives them (ш as "{", ж as "`", ...).
#include "shell/udfs.h"

#include <array>

namespace shell {

namespace {

struct Letter {
    char16_t cyrillic;
    char latin;
};

constexpr std::array<Letter, 62> kLetters{{
    {u'А', 'A'}, {u'Б', 'B'}, {u'В', 'V'}, {u'Г', 'G'}, {u'Д', 'D'}, {u'Ѓ', '\\'},
    {u'Е', 'E'}, {u'Ж', '@'}, {u'З', 'Z'}, {u'Ѕ', 'Y'}, {u'И', 'I'}, {u'Ј', 'J'},
    {u'К', 'K'}, {u'Л', 'L'}, {u'Љ', 'Q'}, {u'М', 'M'}, {u'Н', 'N'}, {u'Њ', 'W'},
    {u'О', 'O'}, {u'П', 'P'}, {u'Р', 'R'}, {u'С', 'S'}, {u'Т', 'T'}, {u'Ќ', ']'},
    {u'У', 'U'}, {u'Ф', 'F'}, {u'Х', 'H'}, {u'Ц', 'C'}, {u'Ч', '^'}, {u'Џ', 'X'},
    {u'Ш', '['},
    {u'а', 'a'}, {u'б', 'b'}, {u'в', 'v'}, {u'г', 'g'}, {u'д', 'd'}, {u'ѓ', '|'},
    {u'е', 'e'}, {u'ж', '`'}, {u'з', 'z'}, {u'ѕ', 'y'}, {u'и', 'i'}, {u'ј', 'j'},
    {u'к', 'k'}, {u'л', 'l'}, {u'љ', 'q'}, {u'м', 'm'}, {u'н', 'n'}, {u'њ', 'w'},
    {u'о', 'o'}, {u'п', 'p'}, {u'р', 'r'}, {u'с', 's'}, {u'т', 't'}, {u'ќ', '}'},
    {u'у', 'u'}, {u'ф', 'f'}, {u'х', 'h'}, {u'ц', 'c'}, {u'ч', '~'}, {u'џ', 'x'},
    {u'ш', '{'},
}};

} // namespace

QChar KONVLATBUKVA(QChar letter)
{
    for (const Letter& l : kLetters)
        if (letter.unicode() == l.cyrillic)
            return QLatin1Char(l.latin);
    return letter;
}

QString KONVLAT(const QString& text)
{
    QString result = text.trimmed();
    for (QChar& c : result)
        c = KONVLATBUKVA(c);
    return result;
}

} // namespace shell
