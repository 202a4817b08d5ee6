/*
 * Paints a copy animation into one wide picture and plays such pictures in a widget. drawCopyClip
 * lays the frames side by side and stores their number as text in the image; Open reads that text
 * to know how to cut a loaded picture. The timer only moves the frame index on and asks for a
 * repaint, and paintEvent does the drawing. Open and setAutoPlay both end in restart, which
 * decides whether the timer runs.
 */
#include "install/animation.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace install {

namespace {

constexpr int kFrameWidth = 272;
constexpr int kFrameHeight = 60;
constexpr int kFrames = 16;

void drawFolder(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(128, 96, 0), 1));
    p.setBrush(QColor(240, 200, 80));
    QPainterPath tab;
    tab.addRect(r.left(), r.top(), r.width() * 0.4, r.height() * 0.2);
    p.drawPath(tab);
    p.setBrush(QColor(255, 220, 100));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.15, r.width(), r.height() * 0.85));
}

void drawSheet(QPainter& p, const QPointF& centre, double angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    const QRectF sheet(-9, -11, 18, 22);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(0, 0, 160), 1));
    for (int line = 0; line < 4; ++line)
        p.drawLine(QPointF(-6, -6 + line * 4), QPointF(6, -6 + line * 4));
    p.restore();
}

} // namespace

QImage drawCopyClip()
{
    QImage clip(kFrameWidth * kFrames, kFrameHeight, QImage::Format_RGB32);
    clip.fill(QColor(212, 208, 200));
    QPainter p(&clip);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF from(16, 22, 48, 34);
    const QRectF to(kFrameWidth - 64, 22, 48, 34);
    for (int f = 0; f < kFrames; ++f) {
        p.save();
        p.translate(f * kFrameWidth, 0);
        // Set after the shift, so the rectangle is in the frame's own coordinates and bounds
        // drawing to its strip.
        p.setClipRect(0, 0, kFrameWidth, kFrameHeight);
        drawFolder(p, from);
        drawFolder(p, to);
        // Runs from 0 in the first frame to 1 in the last, taking the sheet's centre from x 40 to
        // 232. At frame 5 t is 1/3, which gives x 104, y about 11 and angle -10.
        const double t = static_cast<double>(f) / (kFrames - 1);
        const double x = from.center().x() + t * (to.center().x() - from.center().x());
        const double y = 30 - 22 * std::sin(t * 3.14159265358979);
        drawSheet(p, QPointF(x, y), -30 + 60 * t);
        p.restore();
    }
    p.end();
    clip.setText(QStringLiteral("frames"), QString::number(kFrames));
    return clip;
}

VbAnimation::VbAnimation(QWidget* parent) : QWidget(parent)
{
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_frames > 0) {
            m_frame = (m_frame + 1) % m_frames;
            update();
        }
    });
}

bool VbAnimation::Open(const QString& path)
{
    QImage clip(path, "PNG");
    const int frames = clip.text(QStringLiteral("frames")).toInt();
    // Text that is missing or no number gives 0 and is refused here, before the remainder would
    // divide by it.
    if (clip.isNull() || frames <= 0 || clip.width() % frames != 0) {
        m_clip = QImage();
        m_frames = 0;
        restart();
        return false;
    }
    m_clip = clip;
    m_frames = frames;
    m_frame = 0;
    restart();
    return true;
}

void VbAnimation::setAutoPlay(bool on)
{
    m_autoPlay = on;
    restart();
}

void VbAnimation::restart()
{
    // A single frame needs no timer, only the repaint below.
    if (m_autoPlay && m_frames > 1)
        m_timer.start();
    else
        m_timer.stop();
    update();
}

void VbAnimation::paintEvent(QPaintEvent*)
{
    if (m_frames <= 0)
        return;
    QPainter p(this);
    const int w = m_clip.width() / m_frames;
    // With frames 272 pixels wide, frame 3 starts at x 816.
    const QRect source(m_frame * w, 0, w, m_clip.height());
    const QRect target((width() - w) / 2, (height() - m_clip.height()) / 2, w, m_clip.height());
    p.drawImage(target, m_clip, source);
}

} // namespace install
