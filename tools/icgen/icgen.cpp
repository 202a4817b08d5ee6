// icgen: draws the package drawings of the IC database (Case/<package>.bmp, top view with
// numbered pins) and its six logic-gate symbols (Case/Gate/<gate>.bmp), as 24-bit BMP
// files, black on white.
//
// Usage: icgen <Case folder>      (needs a Qt platform; QT_QPA_PLATFORM=offscreen will do)
//
// The same program and fonts always give the same bytes: no date, no random input.
//
//   DIP8 ... DIP28   dual in-line, top view, notch up, pin 1 top left, counted anticlockwise
//   TO92             flat face towards the viewer, leads 1 2 3 from the left
//   TO220-3, TO220-5  front view, tab up, leads 1 ... n from the left
//   TO3              bottom view, leads 1 and 2, the case is the third connection
//   Gate/AND ... OR  the distinctive-shape gate symbols with inputs A, B and output Y

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kCaseWidth = 180;
constexpr int kCaseHeight = 300;

QFont font(int px, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void text(QPainter& p, const QRectF& r, const QString& s, int px, bool bold = false, int flags = Qt::AlignCenter)
{
    p.setFont(font(px, bold));
    p.drawText(r, flags, s);
}

void title(QPainter& p, const QString& name, const QString& view)
{
    text(p, QRectF(0, 4, kCaseWidth, 20), name, 15, true);
    text(p, QRectF(0, kCaseHeight - 20, kCaseWidth, 16), view, 10);
}

// A dual in-line package with n pins, seen from above.
void drawDip(QPainter& p, int n)
{
    const int perSide = n / 2;
    const double pitch = std::min(20.0, 220.0 / perSide);
    const double bodyH = pitch * perSide + 12;
    const double top = (kCaseHeight - bodyH) / 2 + 4;
    const double left = 55, width = 70;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(64, 64, 64));
    p.drawRect(QRectF(left, top, width, bodyH));
    p.setBrush(Qt::white);
    p.drawChord(QRectF(left + width / 2 - 9, top - 9, 18, 18), 180 * 16, 180 * 16);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(left + 6, top + 6, 6, 6));
    for (int i = 0; i < perSide; ++i) {
        const double y = top + 6 + pitch * i + pitch / 2;
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(left - 12, y - 3, 12, 6));
        p.drawRect(QRectF(left + width, y - 3, 12, 6));
        text(p, QRectF(0, y - 8, left - 16, 16), QString::number(i + 1), 11, false, Qt::AlignRight | Qt::AlignVCenter);
        text(p, QRectF(left + width + 16, y - 8, 40, 16), QString::number(n - i), 11, false,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    title(p, QStringLiteral("DIP%1").arg(n), QStringLiteral("top view"));
}

// Leads hanging from a body, numbered from the left.
void drawLeads(QPainter& p, int count, double centreX, double top, double pitch, double length)
{
    for (int i = 0; i < count; ++i) {
        const double x = centreX + (i - (count - 1) / 2.0) * pitch;
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(x - 2.5, top, 5, length));
        text(p, QRectF(x - 10, top + length + 2, 20, 16), QString::number(i + 1), 12, true);
    }
}

void drawTo92(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(64, 64, 64));
    QPainterPath body;
    body.moveTo(50, 150);
    body.lineTo(130, 150);
    body.arcTo(QRectF(50, 70, 80, 160), 0, 180);
    body.closeSubpath();
    p.drawPath(body);
    drawLeads(p, 3, 90, 150, 25, 80);
    title(p, QStringLiteral("TO92"), QStringLiteral("flat side, leads down"));
}

void drawTo220(QPainter& p, int leads)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(45, 40, 90, 60));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(78, 56, 24, 24));
    p.setBrush(QColor(64, 64, 64));
    p.drawRect(QRectF(45, 100, 90, 80));
    drawLeads(p, leads, 90, 180, leads == 3 ? 28 : 17, 70);
    title(p, leads == 3 ? QStringLiteral("TO220-3") : QStringLiteral("TO220-5"), QStringLiteral("front, leads down"));
}

void drawTo3(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 192, 192));
    QPainterPath flange;
    flange.addEllipse(QRectF(10, 110, 60, 60));
    flange.addEllipse(QRectF(110, 110, 60, 60));
    flange.addRect(QRectF(40, 95, 100, 90));
    p.drawPath(flange.simplified());
    p.setBrush(QColor(160, 160, 160));
    p.drawEllipse(QRectF(50, 100, 80, 80));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(22, 132, 16, 16));
    p.drawEllipse(QRectF(142, 132, 16, 16));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(76, 118, 10, 10));
    p.drawEllipse(QRectF(76, 152, 10, 10));
    text(p, QRectF(88, 114, 20, 16), QStringLiteral("1"), 12, true);
    text(p, QRectF(88, 148, 20, 16), QStringLiteral("2"), 12, true);
    text(p, QRectF(0, 200, kCaseWidth, 16), QStringLiteral("Case"), 12, true);
    title(p, QStringLiteral("TO3"), QStringLiteral("bottom view"));
}

// The body of a gate symbol: AND (flat back, round front) or OR (curved back, pointed
// front), its inputs and output, a bubble for the negated forms and a second back curve
// for the exclusive ones.
void drawGate(QPainter& p, bool orShape, bool negated, bool exclusive)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    const double x0 = 30, y0 = 20, h = 50, w = 45;
    QPainterPath body;
    if (!orShape) {
        body.moveTo(x0, y0);
        body.lineTo(x0 + w - h / 2, y0);
        body.arcTo(QRectF(x0 + w - h, y0, h, h), 90, -180);
        body.lineTo(x0, y0 + h);
        body.closeSubpath();
    } else {
        body.moveTo(x0, y0);
        body.quadTo(x0 + w * 0.6, y0, x0 + w, y0 + h / 2);
        body.quadTo(x0 + w * 0.6, y0 + h, x0, y0 + h);
        body.quadTo(x0 + 14, y0 + h / 2, x0, y0);
    }
    p.drawPath(body);
    if (exclusive) {
        QPainterPath back;
        back.moveTo(x0 - 7, y0);
        back.quadTo(x0 + 7, y0 + h / 2, x0 - 7, y0 + h);
        p.drawPath(back);
    }
    const double inputEnd = orShape ? x0 + 6 : x0;
    p.drawLine(QPointF(4, y0 + 13), QPointF(inputEnd, y0 + 13));
    p.drawLine(QPointF(4, y0 + h - 13), QPointF(inputEnd, y0 + h - 13));
    double out = x0 + w;
    if (negated) {
        p.drawEllipse(QRectF(out, y0 + h / 2 - 4, 8, 8));
        out += 8;
    }
    p.drawLine(QPointF(out, y0 + h / 2), QPointF(101, y0 + h / 2));
    p.setPen(Qt::black);
    text(p, QRectF(2, y0 - 4, 14, 14), QStringLiteral("A"), 11);
    text(p, QRectF(2, y0 + h - 12, 14, 14), QStringLiteral("B"), 11);
    text(p, QRectF(88, y0 + h / 2 - 16, 14, 14), QStringLiteral("Y"), 11);
}

struct Picture {
    QString file;
    QSize size;
    std::function<void(QPainter&)> draw;
};

std::vector<Picture> pictures()
{
    std::vector<Picture> all;
    const QSize caseSize(kCaseWidth, kCaseHeight);
    for (int n : {8, 14, 16, 18, 20, 24, 28})
        all.push_back({QStringLiteral("DIP%1.bmp").arg(n), caseSize, [n](QPainter& p) { drawDip(p, n); }});
    all.push_back({QStringLiteral("TO92.bmp"), caseSize, drawTo92});
    all.push_back({QStringLiteral("TO220-3.bmp"), caseSize, [](QPainter& p) { drawTo220(p, 3); }});
    all.push_back({QStringLiteral("TO220-5.bmp"), caseSize, [](QPainter& p) { drawTo220(p, 5); }});
    all.push_back({QStringLiteral("TO3.bmp"), caseSize, drawTo3});
    const QSize gateSize(105, 90);
    struct Gate { const char* name; bool orShape, negated, exclusive; };
    for (const Gate g : {Gate{"AND", false, false, false}, Gate{"NAND", false, true, false},
                         Gate{"OR", true, false, false}, Gate{"NOR", true, true, false},
                         Gate{"EXOR", true, false, true}, Gate{"EXNOR", true, true, true}})
        all.push_back({QStringLiteral("Gate/%1.bmp").arg(QLatin1String(g.name)), gateSize, [g](QPainter& p) {
                           drawGate(p, g.orShape, g.negated, g.exclusive);
                           text(p, QRectF(0, 72, 105, 16), QLatin1String(g.name), 11, true);
                       }});
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icgen <Case folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("Gate"))) {
        std::fprintf(stderr, "icgen: cannot create %s/Gate\n", argv[1]);
        return 1;
    }
    for (const Picture& pic : pictures()) {
        QImage image(pic.size, QImage::Format_RGB888);
        image.fill(Qt::white);
        QPainter p(&image);
        pic.draw(p);
        p.end();
        const QString path = folder.filePath(pic.file);
        if (!image.save(path, "BMP")) {
            std::fprintf(stderr, "icgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
