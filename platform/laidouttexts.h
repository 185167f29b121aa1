#pragma once
// Texts laid out once and painted many times. Shaping a text (finding its glyphs and their
// places) is the dearest part of painting it, and a print places the same texts on every page:
// the heading, the column titles, the dates and numbers of the rows. Each text is laid out the
// first time it is painted in its face, size and weight at a device's resolution, and its glyphs
// are kept for the next time.
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QPaintDevice;

namespace platform {

struct LaidOutText {
    QList<QGlyphRun> runs;       // the glyphs, placed from the text's top-left corner
    double width = 0;            // its advance, as QFontMetricsF gives it (device dots)
};

class LaidOutTexts {
public:
    // The text in font, resolved for device, laid out on one line with its top at 0 and its
    // baseline where QFontMetricsF's ascent puts it. The reference holds until the next get().
    const LaidOutText& get(const QString& text, const QFont& font, const QPaintDevice* device);

private:
    struct Key {
        QString text;
        QString face;
        int size = 0;            // hundredths of a point
        bool bold = false;
        int dpi = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.face, key.size, key.bold, key.dpi);
    }

    // The texts painted lately and those painted before them: a text still in use is kept when
    // the set starts afresh, one that never came back is let go.
    QHash<Key, LaidOutText> recent_;
    QHash<Key, LaidOutText> older_;
};

// The one set the painting of every print uses.
LaidOutTexts& laidOutTexts();

} // namespace platform
