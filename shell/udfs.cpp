/*
 * Helpers for shell screens: they convert tick marks, ints and bools for checkbox columns, build a
 * status bar with one plain-text label, and fill combo boxes from code/description rows. They also
 * compare variant lists deeply, make digit masks, and map option texts from T to 1-based numbers
 * and back. NAPUNINIZIZAKOMBO builds the item texts and the matching row, then fillCombo loads
 * them and selects index position() minus one.
 */
#include "shell/udfs.h"

#include "shell/texts.h"

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>

namespace shell {

// Only 1 and 0 map to tick text. Any other value gives an empty string, which differs from the
// blank " " returned for 0.
QString CHKINTTOCH(int flag)
{
    switch (flag) {
    case 1: return QStringLiteral("v");
    case 0: return QStringLiteral(" ");
    default: return {};
    }
}

// Only the exact lowercase "v" counts as ticked, so " " and an empty string both give false.
bool CHKCHTOBOOL(const QString& tick)
{
    return tick == QLatin1String("v");
}

int CHKBOOLTOINT(bool flag)
{
    return flag ? 1 : 0;
}

bool CHKINTTOBOOL(int flag)
{
    return flag == 1;
}

// CHKINTTOBOOL treats every value but 1 as false, but here values other than 0 and 1 give no
// value.
std::optional<bool> INTTOBOOL(int flag)
{
    switch (flag) {
    case 1: return true;
    case 0: return false;
    default: return std::nullopt;
    }
}

QStatusBar* STATUSBARB(QWidget* window)
{
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    auto* item = new QLabel(bar);
    item->setObjectName(QStringLiteral("StatusItem1"));
    item->setTextFormat(Qt::PlainText);
    item->setText(T.CSTATUSITEM);
    bar->addWidget(item);
    return bar;
}

QString comboItemText(const QStringList& row)
{
    // row.value yields an empty string for a missing column, so short rows still work: ["7","A
    // ","Box"] gives "A-Box" and ["7","A"] gives "A".
    const QString code = row.value(1).trimmed();
    const QString description = row.value(2).trimmed();
    return description.isEmpty() ? code : code + QLatin1Char('-') + description;
}

ComboItems NAPUNINIZIZAKOMBO(const QList<QStringList>& rows, const QString& key, bool newRecord)
{
    ComboItems result;
    result.items.reserve(rows.size());
    for (const QStringList& row : rows) {
        result.items.append(comboItemText(row));
        // The match is 1-based because it is the size after appending, so the first row gives 1.
        // With duplicate keys the last matching row wins, and new records never match.
        if (!newRecord && row.value(0) == key)
            result.match = int(result.items.size());
    }
    return result;
}

void fillCombo(QComboBox* combo, const ComboItems& items)
{
    combo->clear();
    combo->addItems(items.items);
    combo->setCurrentIndex(items.position() - 1);
}

bool ACOMPARE(const QVariant& first, const QVariant& second)
{
    const auto isList = [](const QVariant& v) {
        const int type = v.typeId();
        return type == QMetaType::QVariantList || type == QMetaType::QStringList;
    };
    // Non-list values compare unequal even when they hold the same value.
    if (!isList(first) || !isList(second))
        return false;
    const QVariantList a = first.toList();
    const QVariantList b = second.toList();
    if (a.size() != b.size())
        return false;
    // Scalars must match in type as well as value, so int 1 and double 1.0 differ.
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Nested lists recurse, and a list paired with a non-list fails at the top of the
        // recursive call.
        if (isList(a[i]) || isList(b[i])) {
            if (!ACOMPARE(a[i], b[i]))
                return false;
        } else if (a[i].typeId() != b[i].typeId() || a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

QString KREIRAJMASKA(int digits)
{
    // For example, 3 gives "999", while zero or a negative count gives an empty mask.
    return digits > 0 ? QString(digits, QLatin1Char('9')) : QString();
}

void POSTAVIENCODEPAGE()
{
    // Texts travel as UTF-8 everywhere (database, settings file, windows); there is no
    // single-byte code page to switch to or back from.
}

void POSTAVILOKCODEPAGE()
{
}

namespace {

// The number of an option text, 0 when it is none. An empty text names no option, even while
// an option's own text is still empty.
int optionNumber(const QString& text, std::initializer_list<const QString*> options)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return 0;
    // Numbers follow list order starting at 1, which leaves 0 free to mean no match.
    int number = 1;
    for (const QString* option : options) {
        if (wanted == *option)
            return number;
        ++number;
    }
    return 0;
}

QString optionText(int number, std::initializer_list<const QString*> options)
{
    if (number < 1 || number > int(options.size()))
        return {};
    // The range check above keeps this index inside the pointer list before it is dereferenced.
    return *options.begin()[number - 1];
}

} // namespace

QString INTTOCHVII(int kind)
{
    return optionText(kind, {&T.COPTVLEZEN, &T.COPTIZLEZEN, &T.COPTINTEREN});
}

// Surrounding spaces are ignored, and text matching none of the three options gives 0.
int CHTOINTVII(const QString& text)
{
    return optionNumber(text, {&T.COPTVLEZEN, &T.COPTIZLEZEN, &T.COPTINTEREN});
}

QString INTTOROKOTSEPRESMETUVAOD(int from)
{
    return optionText(from, {&T.COPTODKREIRANJE, &T.COPTODZAKLUCUVANJE});
}

int ROKOTSEPRESMETUVAODTOINT(const QString& text)
{
    return optionNumber(text, {&T.COPTODKREIRANJE, &T.COPTODZAKLUCUVANJE});
}

QString INTTONACINNACUVANJE(int way)
{
    return optionText(way, {&T.COPTIZDVOJUVA, &T.COPTDELIMICNO, &T.COPTTRAEN});
}

int NACINNACUVANJETOINT(const QString& text)
{
    return optionNumber(text, {&T.COPTIZDVOJUVA, &T.COPTDELIMICNO, &T.COPTTRAEN});
}

} // namespace shell
