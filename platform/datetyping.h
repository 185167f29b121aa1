#pragma once
// What typing makes of a date box: the rule the box follows, apart from the widget. A box shows
// a dotted date "dd.mm.yyyy" in three parts. Typing begins in one part (the one clicked, or the
// day when the whole date is selected) and reads every key typed since:
//   - digits that fit the part they began in replace that part ("2028" typed into the year);
//   - anything longer, or a dot, is a date typed from its day, part after part: a part ends when
//     it is full or at a dot, so "10.05.2027", "10052027" and "1.5.2027" give the same date,
//     wherever the typing began;
//   - a key that belongs to no part (a ninth digit, a fourth part) is refused.
// Parts not typed keep what they showed. A date is whole once its year has four digits after
// the day and the month were typed; the box takes it at that key.
#include <QDate>
#include <QString>

namespace platform {

enum class DatePart { Day, Month, Year };

// The three parts as shown, each as typed (a part may hold fewer digits than its width).
struct DateParts {
    QString day, month, year;
    QString text() const;   // the parts joined by dots
    QString& operator[](DatePart part);
    const QString& operator[](DatePart part) const;
    bool operator==(const DateParts&) const = default;
};

DateParts partsOf(const QDate& date);   // "07", "03", "2025"; an invalid date gives no digits
QDate dateOf(const DateParts& parts);   // invalid unless the parts name a day of the calendar

// The part at a place of the text (a cursor position); the dot after a part counts as its end.
DatePart partAt(const DateParts& parts, int position);
// Where the part starts in the text and how long it is.
int partStart(const DateParts& parts, DatePart part);
int partLength(const DateParts& parts, DatePart part);

struct DateTyping {
    DateParts shown;        // the parts when the typing began
    DatePart start = DatePart::Day;
    QString typed;          // digits and dots, as typed since
};

struct TypedDate {
    bool fits = false;      // false: the last key belongs to no part, and the box refuses it
    DateParts parts;        // what the box shows now
    int cursor = 0;         // where the next key goes, as a place in parts.text()
    bool whole = false;     // a whole date typed from its day
};

TypedDate readTyping(const DateTyping& typing);

// The dates a box takes; any other is refused.
inline const QDate kFirstDate{1900, 1, 1};
inline const QDate kLastDate{2099, 12, 31};
inline bool inDateRange(const QDate& date) { return date >= kFirstDate && date <= kLastDate; }

} // namespace platform
