// The pictures are drawn, not shipped: small, sharp at their size, and the same in both programs.
#include "platform/images.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

namespace {

// The shapes that draw() knows; Book is used only for the window icon.
enum class Shape { Plus, Pencil, Cross, Check, Circle, Pin, Right, Left, First, Last, Eye,
                   Disk, Printer, Badge, Book };

// The badge text is drawn only for Shape::Badge.
struct Picture { Shape shape; QColor colour; QString badge; };

const QHash<QString, Picture>& pictures()
{
    // Keys are role names without their "img16" or "img24" prefix, which icon() strips before the
    // lookup.
    static const QHash<QString, Picture> table = {
        {QStringLiteral("Add"), {Shape::Plus, QColor(30, 140, 60), {}}},
        {QStringLiteral("Edit"), {Shape::Pencil, QColor(200, 130, 20), {}}},
        {QStringLiteral("Delete"), {Shape::Cross, QColor(200, 40, 40), {}}},
        {QStringLiteral("OK"), {Shape::Check, QColor(30, 140, 60), {}}},
        {QStringLiteral("Cancel"), {Shape::Circle, QColor(200, 40, 40), {}}},
        {QStringLiteral("Pin"), {Shape::Pin, QColor(60, 90, 180), {}}},
        {QStringLiteral("Next"), {Shape::Right, QColor(40, 90, 170), {}}},
        {QStringLiteral("Previous"), {Shape::Left, QColor(40, 90, 170), {}}},
        {QStringLiteral("First"), {Shape::First, QColor(40, 90, 170), {}}},
        {QStringLiteral("Last"), {Shape::Last, QColor(40, 90, 170), {}}},
        {QStringLiteral("View"), {Shape::Eye, QColor(60, 60, 60), {}}},
        {QStringLiteral("Save"), {Shape::Disk, QColor(40, 90, 170), {}}},
        {QStringLiteral("Print"), {Shape::Printer, QColor(70, 70, 70), {}}},
        {QStringLiteral("Pdf"), {Shape::Badge, QColor(190, 30, 30), QStringLiteral("PDF")}},
        {QStringLiteral("Txt"), {Shape::Badge, QColor(90, 90, 90), QStringLiteral("CSV")}},
        {QStringLiteral("Excel"), {Shape::Badge, QColor(20, 120, 60), QStringLiteral("XLS")}},
    };
    return table;
}

void draw(QPainter& p, const Picture& pic, int s)
{
    // A 15% margin on each side: at 16 pixels, m is 2.4 and r spans 11.2 pixels.
    const qreal m = s * 0.15;
    const QRectF r(m, m, s - 2 * m, s - 2 * m);
    // The pen is an eighth of the size but never under 2: 16 gives 2, 24 gives 3 and 48 gives 6.
    QPen pen(pic.colour, qMax(2.0, s / 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    // Fills a triangle whose base is the vertical edge at x0, from top to bottom, and whose tip is
    // at x1 on the centre line; it points right when x1 is greater than x0.
    auto tri = [&](qreal x0, qreal x1) {
        QPainterPath path;
        path.moveTo(x0, r.top());
        path.lineTo(x1, c.y());
        path.lineTo(x0, r.bottom());
        path.closeSubpath();
        p.fillPath(path, pic.colour);
    };
    switch (pic.shape) {
    case Shape::Plus:
        p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
        p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
        break;
    case Shape::Pencil:
        p.drawLine(r.bottomLeft(), r.topRight());
        // A short stroke at the lower left stands for the pencil's tip.
        p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.left() + s / 5.0, r.bottom()));
        break;
    case Shape::Cross:
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        break;
    case Shape::Check:
        p.drawPolyline(QPolygonF{QPointF(r.left(), c.y()), QPointF(c.x() - s / 10.0, r.bottom()),
                                 r.topRight()});
        break;
    case Shape::Circle:
        p.drawEllipse(r);
        // The stroke across the circle runs from 30% to 70% of r in both directions.
        p.drawLine(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.3),
                   QPointF(r.right() - r.width() * 0.3, r.bottom() - r.height() * 0.3));
        break;
    case Shape::Pin:
        // The head fills the upper half, and the stem runs from the centre down.
        p.drawEllipse(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.height() * 0.5));
        p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x(), r.bottom()));
        break;
    case Shape::Right: tri(r.left() + r.width() * 0.2, r.right() - r.width() * 0.2); break;
    case Shape::Left: tri(r.right() - r.width() * 0.2, r.left() + r.width() * 0.2); break;
    case Shape::First:
        p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom()));
        // A bar on the left and a triangle pointing left at it; Last mirrors this.
        tri(r.right(), r.left() + r.width() * 0.2);
        break;
    case Shape::Last:
        p.drawLine(QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()));
        tri(r.left(), r.right() - r.width() * 0.2);
        break;
    case Shape::Eye:
        p.drawEllipse(QRectF(r.left(), c.y() - r.height() * 0.3, r.width(), r.height() * 0.6));
        // The brush is set after the outline, so only the pupil is filled; each size gets a fresh
        // painter, so the brush goes no further.
        p.setBrush(pic.colour);
        p.drawEllipse(c, s / 10.0, s / 10.0);
        break;
    case Shape::Disk:
        p.drawRect(r);
        p.fillRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.height() * 0.35), pic.colour);
        break;
    case Shape::Printer:
        p.drawRect(QRectF(r.left(), c.y() - r.height() * 0.15, r.width(), r.height() * 0.45));
        p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.6, r.height() * 0.35));
        break;
    case Shape::Badge: {
        // A badge ignores the margin and spans the full width, from 0.2 to 0.8 of the height: at
        // 24 pixels, 24 by 14.4 from y 4.8.
        p.setPen(Qt::NoPen);
        p.setBrush(pic.colour);
        p.drawRoundedRect(QRectF(0, s * 0.2, s, s * 0.6), s / 8.0, s / 8.0);
        QFont f = p.font();
        // The text is 36% of the size but at least 6 pixels: 16 gives 5.76, which rounds down to 5
        // and is raised to 6; 24 gives 8.
        f.setPixelSize(qMax(6, int(s * 0.36)));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, pic.badge);
        break;
    }
    case Shape::Book:
        // The pages are filled in a light colour while the pen keeps the book's colour.
        p.setBrush(QColor(250, 240, 210));
        p.drawRect(r);
        p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
        p.drawEllipse(QPointF(r.right() - r.width() * 0.22, r.top() + r.height() * 0.25),
                      r.width() * 0.15, r.width() * 0.15);
        break;
    }
}

QIcon render(const Picture& pic, int size)
{
    QIcon result;
    // Each picture is drawn at its size and at twice that, so QIcon can use the larger one on
    // high-density screens.
    for (int s : {size, size * 2}) {
        QPixmap pixmap(s, s);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, pic, s);
        // The painter is ended before the pixmap is added, so the drawing is finished.
        p.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace

QIcon icon(const QString& role)
{
    // Only non-null icons are cached, so an unknown role is checked again on each call.
    static QHash<QString, QIcon> cache;
    if (auto it = cache.constFind(role); it != cache.constEnd())
        return *it;
    QIcon made;
    if (role == QLatin1String("myIcon")) {
        made = render({Shape::Book, QColor(40, 70, 130), {}}, 32);
    } else if (role.startsWith(QLatin1String("img16")) || role.startsWith(QLatin1String("img24"))) {
        // "img24Print" looks up "Print"; any table entry works with either prefix, for example
        // "img16Save", even where imageRoles does not list it.
        const auto it = pictures().constFind(role.mid(5));
        if (it != pictures().constEnd())
            made = render(*it, role.startsWith(QLatin1String("img16")) ? 16 : 24);
    }
    if (!made.isNull())
        cache.insert(role, made);
    return made;
}

QStringList imageRoles()
{
    // The list holds 22 roles: eleven img16, ten img24 and myIcon, each of which icon() resolves
    // to a non-null icon.
    return {QStringLiteral("img16Add"), QStringLiteral("img16Edit"), QStringLiteral("img16Delete"),
            QStringLiteral("img16OK"), QStringLiteral("img16Cancel"), QStringLiteral("img16Pin"),
            QStringLiteral("img16Next"), QStringLiteral("img16Previous"), QStringLiteral("img16First"),
            QStringLiteral("img16Last"), QStringLiteral("img16View"), QStringLiteral("img24Add"),
            QStringLiteral("img24Edit"), QStringLiteral("img24Delete"), QStringLiteral("img24OK"),
            QStringLiteral("img24Cancel"), QStringLiteral("img24Save"), QStringLiteral("img24Print"),
            QStringLiteral("img24Pdf"), QStringLiteral("img24Txt"), QStringLiteral("img24Excel"),
            QStringLiteral("myIcon")};
}

} // namespace platform
