/*
 * Gives the install windows their common look: fixed frame and font, a drawn side picture, etched
 * rules, centring and a first showing that waits for the screen. Sizes given in twips are
 * converted to pixels here. A window needs its size from setUpInstallWindow before centreOnScreen
 * can place it properly.
 */
#include "install/formkit.h"

#include "platform/gui/accessnames.h"
#include "platform/gui/controls.h"
#include "platform/gui/fonts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace install {

using namespace platform;

void setUpInstallWindow(QWidget* w, int clientWidthTwips, int clientHeightTwips)
{
    w->setObjectName(QStringLiteral("Form1"));
    w->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25));
    // Replaces all earlier flags and leaves out minimize and maximize. Qt hides a visible window
    // when its flags change, so this belongs before showing.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint);
    w->setFixedSize(twipsToPx(clientWidthTwips), twipsToPx(clientHeightTwips));
}

QImage edgePicture(QSize size, const QColor& top, const QColor& bottom, int leftDrop, int rightDrop,
                   const QString& name)
{
    // The image starts with undefined pixels; the gradient fill below covers them all.
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    p.setPen(QColor(255, 255, 255, 60));
    // A height of 100 gives lines at y = 20, 44, 68 and 92, slanted when the two drops differ.
    for (int y = 20; y < size.height(); y += 24)
        p.drawLine(8, y + leftDrop, size.width() - 8, y + rightDrop);
    // Moved before turning, so the offsets count in picture pixels; the name then reads from
    // bottom to top.
    p.translate(size.width() / 2 + 10, size.height() - 20);
    p.rotate(-90);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(36);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(0, 0, name);
    return image;
}

void etchedRule(QWidget* w, int leftTwips, int rightTwips, int topTwips)
{
    const int left = twipsToPx(leftTwips);
    const int right = twipsToPx(rightTwips);
    for (const auto& [top, colour] : {std::pair{twipsToPx(topTwips), systemColor(19)},
                                      std::pair{twipsToPx(topTwips + 10), QColor(Qt::white)}}) {
        auto* line = new VbLine(w, left, top, right, top, colour);
        // Puts the line beneath its siblings. The white one is lowered last, so the first colour
        // wins where they overlap.
        line->lower();
    }
}

void centreOnScreen(QWidget* w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame is added from constants because Qt doesn't know its real size before the
        // window is shown.
        const QSize outer(w->width() + 2 * kFramePx, w->height() + 2 * kFramePx + kCaptionPx);
        w->move(screen->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
}

void showDrawn(QWidget* w, int waitMs)
{
    w->show();
    QElapsedTimer clock;
    clock.start();
    // The window handle can be null until the native window exists.
    const auto exposed = [w] { return w->windowHandle() && w->windowHandle()->isExposed(); };
    while (!exposed() && clock.elapsed() < waitMs) {
        // Exposure arrives as an event, so the loop must process them. Other handlers can run here
        // too, and `w` must outlive them.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(5);
    }
    if (exposed())
        w->repaint();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace install
