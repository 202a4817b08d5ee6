#include "appframe/aboutbox.h"

#include <QLinearGradient>
#include <QPainter>
#include <cstdlib>

namespace appframe {

QString copyrightNotice() { return QStringLiteral("© Lumora"); }

QImage aboutBackground()
{
    constexpr int w = 465, h = 233;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(12, 24, 64));
    sky.setColorAt(1.0, QColor(2, 6, 24));
    p.fillRect(img.rect(), sky);

    // Faint circuit traces: horizontal runs with a bend and a pad at each end. They keep to
    // the bands that no about box label covers (between the notice and the counts, and
    // below the counts), so every text stands on the plain gradient.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor trace(40, 64, 120);
    p.setPen(QPen(trace, 2));
    p.setBrush(Qt::NoBrush);
    struct Run { int y, x1, bend, x2, dy; };
    const Run runs[] = {
        {121, -4, 70, 150, 8}, {129, 176, 228, 470, -8}, {186, -4, 40, 96, 14}, {190, 300, 360, 470, -16},
    };
    for (const Run& r : runs) {
        const QPointF a(r.x1, r.y), b(r.bend, r.y), c(r.bend + std::abs(r.dy), r.y + r.dy), d(r.x2, r.y + r.dy);
        p.drawPolyline(QVector<QPointF>{a, b, c, d});
        for (const QPointF& pad : {a, d}) {
            p.setBrush(QColor(8, 16, 44));
            p.drawEllipse(pad, 4, 4);
            p.setBrush(Qt::NoBrush);
        }
    }
    // A thin light rule between the version and the notice.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(70, 100, 170), 1));
    p.drawLine(24, 76, 264, 76);
    return img;
}

} // namespace appframe
