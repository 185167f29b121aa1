#include "platform/laidouttexts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>

#include <cmath>

namespace platform {

namespace {
// A print's texts are mostly a few thousand that repeat; a list of ids that never do must not
// fill the memory, so the recent set starts afresh when it holds this many.
constexpr qsizetype mostTexts = 4096;

// The text on one line, its top at 0.
LaidOutText layOut(const QString& text, const QFont& font, const QPaintDevice* device)
{
    const QFont resolved = device ? QFont(font, device) : font;
    const QFontMetricsF metrics(resolved, device);
    LaidOutText laid;
    laid.width = metrics.horizontalAdvance(text);
    QTextLayout layout(text, resolved, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
        // The line's baseline stands at its own ascent; the text's at the face's, where
        // QPainter::drawText put it from the top.
        line.setPosition(QPointF(0, metrics.ascent() - line.ascent()));
    }
    layout.endLayout();
    laid.runs = layout.glyphRuns();
    return laid;
}

} // namespace

const LaidOutText& LaidOutTexts::get(const QString& text, const QFont& font,
                                     const QPaintDevice* device)
{
    Key key{text, font.family(), int(std::lround(font.pointSizeF() * 100)), font.bold(),
            device ? device->logicalDpiY() : 0};
    if (const auto found = recent_.constFind(key); found != recent_.cend())
        return *found;
    LaidOutText laid;
    if (const auto found = older_.find(key); found != older_.end()) {
        laid = std::move(*found);
        older_.erase(found);
    } else {
        laid = layOut(text, font, device);
    }
    if (recent_.size() >= mostTexts) {
        older_ = std::move(recent_);
        recent_.clear();
    }
    return *recent_.insert(key, std::move(laid));
}

LaidOutTexts& laidOutTexts()
{
    static LaidOutTexts texts;
    return texts;
}

} // namespace platform
