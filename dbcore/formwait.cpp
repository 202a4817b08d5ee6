/*
 * Builds a small frameless box with an hourglass and a wait text, centred on the screen. The
 * constructor creates the controls with a Dutch caption, and Form_Load then replaces it when
 * waitText has a text for the stored code. Closing goes through Unload, which schedules the
 * deletion. The constructor leaves a strip free around the client widget and paintEvent draws the
 * border there, so the two must agree on its width.
 */
#include "dbcore/formwait.h"

#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace dbcore {

using namespace platform;

namespace {

// A 32 x 32 hourglass: two glass bulbs between wooden caps, sand running down.
QImage hourglassIcon()
{
    // A new QImage has undefined pixels, so it is made transparent before anything is drawn.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor wood(128, 64, 0), glass(224, 240, 255), sand(224, 176, 64);
    QPainterPath bulbs;
    // The outline mirrors around x = 16 and narrows from 14 pixels at the caps (9 to 23) to a neck
    // of 2 (15 to 17) at y = 16.
    bulbs.moveTo(9, 5);
    bulbs.lineTo(23, 5);
    bulbs.cubicTo(23, 12, 17, 14, 17, 16);
    bulbs.cubicTo(17, 18, 23, 20, 23, 27);
    bulbs.lineTo(9, 27);
    bulbs.cubicTo(9, 20, 15, 18, 15, 16);
    bulbs.cubicTo(15, 14, 9, 12, 9, 5);
    p.fillPath(bulbs, glass);
    QPainterPath top;
    top.moveTo(11, 10);
    top.lineTo(21, 10);
    top.cubicTo(20, 13, 16.5, 14.5, 16, 16);
    top.cubicTo(15.5, 14.5, 12, 13, 11, 10);
    p.fillPath(top, sand);
    QPainterPath heap;
    heap.moveTo(10, 27);
    heap.cubicTo(12, 22, 20, 22, 22, 27);
    p.fillPath(heap, sand);
    p.setPen(QPen(sand, 1));
    p.drawLine(QPointF(16, 16), QPointF(16, 23));
    p.setPen(QPen(Qt::black, 1));
    // The painter has no brush set, so this draws only the outline and leaves the sand visible.
    // The caps follow because they overlap the outline's ends.
    p.drawPath(bulbs);
    p.fillRect(6, 2, 20, 3, wood);
    p.fillRect(6, 27, 20, 3, wood);
    p.drawRect(6, 2, 20, 3);
    p.drawRect(6, 27, 20, 3);
    return img;
}

} // namespace

QString waitText(const QString& code)
{
    // The comparison is exact, so a lower-case "de" falls through to the empty result.
    if (code == QLatin1String("DE"))
        return QStringLiteral("Bitte warten");
    if (code == QLatin1String("FR"))
        return QStringLiteral("Un instant SVP");
    if (code == QLatin1String("NL"))
        return QStringLiteral("Even geduld a.u.b.");
    if (code == QLatin1String("UK"))
        return QStringLiteral("Please wait");
    return QString();
}

FormWait::FormWait(QString langCode) : QWidget(nullptr), m_langCode(std::move(langCode))
{
    setObjectName(QStringLiteral("FormWait"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // A plain close only hides the box; deletion is left to Unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Outer 2925 x 945 twips with a fixed dialog border of 3 px each side, no caption.
    // The box draws that border itself: the client area sits inside it.
    setFixedSize(twipsToPx(2925), twipsToPx(945));
    setFont(sansSerif());
    auto* client = new QWidget(this);
    // The controls sit in this inset child, so their twips positions count from inside the border
    // and they never cover it.
    client->setGeometry(kFramePx, kFramePx, width() - 2 * kFramePx, height() - 2 * kFramePx);

    Image1 = new VbPicture(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    placeTwips(Image1, 240, 240, 480, 480);
    Image1->setPicture(hourglassIcon());

    Label1 = new VbLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(sansSerif(8.25, true));
    placeTwips(Label1, 960, 360, 1755, 195);
    Label1->setAlignment(VbAlign::Center);
    Label1->setAutoSize(true);
    Label1->setCaption(QStringLiteral("Even geduld a.u.b."));

    centreOnScreen(this);
}

void FormWait::paintEvent(QPaintEvent*)
{
    // The fixed dialog border: a raised edge three pixels wide, light grey and white on
    // the top and left, black and grey on the bottom and right.
    QPainter p(this);
    const QRect r = rect();
    const QColor face = systemColor(15), light = systemColor(20), shadow = systemColor(16), dark(Qt::black);
    // Draws a ring one pixel wide. The bottom and right lines come second and so own the top-right
    // and bottom-left corners. QRect's right() is left + width - 1, so in a box 195 pixels wide
    // the last column is 194.
    auto edge = [&](const QRect& e, const QColor& topLeft, const QColor& bottomRight) {
        p.fillRect(QRect(e.left(), e.top(), e.width(), 1), topLeft);
        p.fillRect(QRect(e.left(), e.top(), 1, e.height()), topLeft);
        p.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), bottomRight);
        p.fillRect(QRect(e.right(), e.top(), 1, e.height()), bottomRight);
    };
    edge(r, face, dark);
    edge(r.adjusted(1, 1, -1, -1), light, shadow);
    edge(r.adjusted(2, 2, -2, -2), face, face);
}

void FormWait::Form_Load()
{
    const QString text = waitText(m_langCode);
    if (!text.isEmpty())
        Label1->setCaption(text);
}

void FormWait::Unload()
{
    hide();
    // The box must have been created with new, and the caller must not use it after control
    // returns to the event loop.
    deleteLater();
}

} // namespace dbcore
