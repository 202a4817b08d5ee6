#pragma once
// Checks that nothing touches a circuit picture's texts: no line of the picture and no
// control laid over it comes within a pixel of them.
#include "calculators/toolframe/schematic.h"

#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace schematiccheck {

// The texts of a picture (drawn on the ground colour of its top left pixel) whose ink,
// grown by one pixel, does not look as the text drawn alone: a line or another text
// touches or crosses it.
inline QStringList textsTouched(const QImage& picture, const std::vector<toolframe::PlacedText>& texts)
{
    QStringList found;
    const QRgb ground = picture.pixel(0, 0);
    for (const toolframe::PlacedText& t : texts) {
        QImage alone(picture.size(), QImage::Format_RGB32);
        alone.fill(ground);
        {
            QPainter p(&alone);
            toolframe::SchematicPainter s(p);
            p.setFont(t.font);
            s.text(t.topLeft.x(), t.topLeft.y(), t.text);
        }
        QRect ink;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                if (alone.pixel(x, y) != ground)
                    ink |= QRect(x, y, 1, 1);
        const QRect around = ink.adjusted(-1, -1, 1, 1).intersected(picture.rect());
        bool clear = !ink.isEmpty();
        for (int y = around.top(); y <= around.bottom() && clear; ++y)
            for (int x = around.left(); x <= around.right() && clear; ++x)
                clear = picture.pixel(x, y) == alone.pixel(x, y);
        if (!clear)
            found << QStringLiteral("\"%1\" at %2,%3").arg(t.text).arg(t.topLeft.x()).arg(t.topLeft.y());
    }
    return found;
}

// The visible controls beside a picture control, in the same parent, that lie over the
// picture it shows and have some of its drawing (anything not of its top left pixel's
// colour) in the one-pixel ring round them.
inline QStringList controlsTouched(const QWidget* pictureControl, const QImage& shown)
{
    QStringList found;
    const QRgb ground = shown.pixel(0, 0);
    const QRect picture(pictureControl->pos(), shown.size());
    for (const QWidget* w : pictureControl->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == pictureControl || !w->isVisibleTo(pictureControl->window()) || !w->geometry().intersects(picture))
            continue;
        const QRect ring = w->geometry().adjusted(-1, -1, 1, 1);
        bool clear = true;
        for (int y = ring.top(); y <= ring.bottom() && clear; ++y)
            for (int x = ring.left(); x <= ring.right() && clear; ++x) {
                const QPoint at = QPoint(x, y) - picture.topLeft();
                if (w->geometry().contains(x, y) || !shown.rect().contains(at))
                    continue;
                clear = shown.pixel(at) == ground;
            }
        if (!clear)
            found << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return found;
}

} // namespace schematiccheck
