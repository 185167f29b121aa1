#pragma once
// Small functions the windows share: flag conversions, the status bar of the list windows, the
// filling of a combo box from result rows, folder and file helpers, month texts, option texts
// and the 7-bit transliteration. None of them keeps state.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QComboBox;
class QDate;
class QStatusBar;
class QWidget;

namespace shell {

// --- yes/no flags: stored as 1 or 0, shown in a grid cell as a tick text, edited in a check box

// The tick text of a stored flag: 1 gives "v", 0 gives " " (one blank), any other number "".
QString CHKINTTOCH(int flag);
// Yes for exactly "v" (small letter); no for " ", "V", "" and every other text.
bool CHKCHTOBOOL(const QString& tick);
// 1 for yes, 0 for no.
int CHKBOOLTOINT(bool flag);
// 1 gives yes; 0 and every other number no.
bool CHKINTTOBOOL(int flag);
// 1 gives yes, 0 no, any other number no value at all.
std::optional<bool> INTTOBOOL(int flag);

// --- list windows

// Gives a list window being defined its status bar: one item showing CSTATUSITEM, no clock,
// date or keyboard items. The window places the bar at its bottom when it lays itself out.
QStatusBar* STATUSBARB(QWidget* window);

// --- combo boxes filled from result rows

// The items of a combo built from result rows of (key, code, description), and where the
// current record stands among them.
struct ComboItems {
    QStringList items;   // one per row, in row order
    int match = 0;       // place (from 1) of the last row whose key matched; 0 for none

    // The place the combo shows, from 1: the match, else the first item; 0 when there are no
    // items, so that nothing is ever selected in an empty list.
    int position() const { return match > 0 ? match : (items.isEmpty() ? 0 : 1); }
};

// The text of one combo entry: the row's second value, "-", its third value, both trimmed; the
// hyphen and the third value are left out when the third value is blank.
QString comboItemText(const QStringList& row);

// Builds the items of every row and finds the row whose first value equals the key exactly (of
// several the last). A new record matches nothing, so its combo shows the first item.
ComboItems NAPUNINIZIZAKOMBO(const QList<QStringList>& rows, const QString& key, bool newRecord);

// Replaces a combo's entries by the items and selects the current place (none when empty).
void fillCombo(QComboBox* combo, const ComboItems& items);

// --- folders and files

// The folder text ending in one "/"; an empty folder is the current folder, "./".
QString FOLDERSOSLASH(const QString& folder);

// Whether something that counts exists at the path. A path ending in "/" lists that folder (an
// existing folder always holds itself, "."), an empty path the current folder; any other path
// names exactly one entry, or several through the wildcards "*" and "?". A folder counts
// whatever its name; a file counts unless it is hidden (its name starts with ".").
bool IMAFOLDER(const QString& path);

// The outcome of a file-name check: valid, or the first character that made it invalid.
struct FileNameCheck {
    bool valid = true;
    QString offending;   // one character (two UTF-16 units outside the basic plane)
};

// A name is invalid at its first blank, "/", ":", "*", '"', "<", ">", "|", or character whose
// code is below 33 or above 122 (every non-ASCII character). "\" and "?" pass; "" is valid.
FileNameCheck VALIDFAJLNAME(const QString& fileName);

// Opens the file with the program the desktop associates with it. A missing file, or a name
// with a character the check refuses in one of its parts, is reported in an information box.
void OTVORIFAJL(const QString& fileName);

// --- months and padded numbers

// The text trimmed, then "0" put in front until it is at least n bytes long.
QString DODAJ0(const QString& text, int length);
// Whether characters 6 and 7 of "yyyy?mm" hold a month: trimmed, digits only, between "01"
// and "12" in byte order (so the one-digit month "1" passes, "00", "13" and "" do not).
bool VALIDENMESEC(const QString& yearMonth);
// "mm.yyyy" of a date; empty text for an invalid date.
QString MESODDAT(const QDate& date);
// "mm.yy" turned to "yy.mm".
QString GODUMES(const QString& monthYear);
// "mm.yyyy" turned to "yyyy.mm".
QString MESUGOD(const QString& monthYear);

// --- comparisons and masks

// Yes when both values are lists of the same length whose elements pair off equal: of the same
// type and value, lists by this same rule. No when the first value is not a list.
bool ACOMPARE(const QVariant& first, const QVariant& second);

// An input mask of n digits ("9" n times); empty for n of 0 or less.
QString KREIRAJMASKA(int digits);

// Text code pages: every text of the program is UTF-8, so there is nothing to switch.
void POSTAVIENCODEPAGE();
void POSTAVILOKCODEPAGE();

// --- option texts of the kinds, periods and ways of keeping

// 1 COPTVLEZEN, 2 COPTIZLEZEN, 3 COPTINTEREN; any other number "".
QString INTTOCHVII(int kind);
// The trimmed text as 1, 2 or 3 when it is one of those option texts; otherwise 0.
int CHTOINTVII(const QString& text);
// 1 COPTODKREIRANJE, 2 COPTODZAKLUCUVANJE; any other number "".
QString INTTOROKOTSEPRESMETUVAOD(int from);
int ROKOTSEPRESMETUVAODTOINT(const QString& text);
// 1 COPTIZDVOJUVA, 2 COPTDELIMICNO, 3 COPTTRAEN; any other number "".
QString INTTONACINNACUVANJE(int way);
int NACINNACUVANJETOINT(const QString& text);

// --- transliteration into 7-bit characters

// A Macedonian Cyrillic letter's 7-bit character; every other character unchanged.
QChar KONVLATBUKVA(QChar letter);
// The trimmed text with every character transliterated.
QString KONVLAT(const QString& text);

} // namespace shell
