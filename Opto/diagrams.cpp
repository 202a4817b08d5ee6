// Pin-out diagrams of the optocoupler database: the package seen from above (pin 1 at the
// top left, the notch at the top) with the pin numbers and names outside and the coupling
// elements drawn inside, each element wired to its pins. The build draws them into the
// program's own picture folder ocAbb after the placeholder Abb00 (lumora_database_pictures
// in CMakeLists.txt, whose names follow this table).
//
// What each picture shows (its package, its pins by number, the element the LED drives) is
// the table of diagramkit/pinouts.cpp, which the packages below take their names from and
// the program tells a listener from; tools/optodata/make_opto.py uses the same picture names.

#include "diagramkit/diagramkit.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWidth = 216;
constexpr double kBodyLeft = 60;
constexpr double kBodyRight = 156;
constexpr double kStub = 8;
constexpr double kLedX = 82;     // the input element's axis
constexpr double kOutputX = 124; // the output element's axis

// The arrow heads are a little slimmer than the kit's default, to suit the small elements
// inside a package.
constexpr double kHeadSpread = 0.45;

using diagramkit::arrowHead;
using diagramkit::thinPen;
using FontMaker = std::function<QFont(int, bool)>;

void wire(QPainter& p, const QPolygonF& points)
{
    p.setPen(thinPen(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
}

void dot(QPainter& p, QPointF at)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(at, 2.0, 2.0);
}

// A triangle of a diode on a vertical axis: pointing down (apex at the bottom) or up.
void diodeTriangle(QPainter& p, double x, double mid, double half, double height, bool down)
{
    const double tip = down ? mid + height / 2 : mid - height / 2;
    const double base = down ? mid - height / 2 : mid + height / 2;
    p.setPen(thinPen(1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(x - half, base), QPointF(x + half, base), QPointF(x, tip)});
    p.drawLine(QPointF(x - half, tip), QPointF(x + half, tip));
}

// Two light arrows from the input towards the output element.
void light(QPainter& p, QPointF from, QPointF to, double s)
{
    const double len = std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-(to.y() - from.y()) / len, (to.x() - from.x()) / len);
    for (double offset : {-4.0 * s, 4.0 * s}) {
        const QPointF a = from + n * offset;
        const QPointF b = to + n * offset;
        p.setPen(thinPen(1.0));
        p.drawLine(a, b);
        arrowHead(p, a, b, b, 5.0 * std::max(s, 0.7), kHeadSpread);
    }
}

// The package: body, notch, pin stubs, pin numbers and names. Rows run from the top; the
// left pins are numbered downwards from 1, the right ones upwards to the last pin.
class Dip {
public:
    Dip(int perSide, QString title, QStringList left, QStringList right, FontMaker font)
        : mPerSide(perSide), mTitle(std::move(title)), mLeft(std::move(left)), mRight(std::move(right)),
          mFont(std::move(font))
    {
        mPitch = std::min(30.0, 114.0 / perSide);
        mTop = 20 + (116 - perSide * mPitch) / 2;
    }

    double row(int i) const { return mTop + mPitch * (i + 0.5); }
    double pitch() const { return mPitch; }
    double scale() const { return std::min(1.0, mPitch / 30.0); }

    void draw(QPainter& p) const
    {
        p.setPen(Qt::black);
        p.setFont(mFont(12, true));
        p.drawText(QRectF(4, 1, 100, 16), Qt::AlignLeft | Qt::AlignTop, mTitle);

        const double bottom = mTop + mPerSide * mPitch;
        p.setPen(thinPen(1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(kBodyLeft, mTop, kBodyRight - kBodyLeft, bottom - mTop));
        const double mid = (kBodyLeft + kBodyRight) / 2;
        QPainterPath notch;
        notch.moveTo(mid - 7, mTop);
        notch.arcTo(QRectF(mid - 7, mTop - 7, 14, 14), 180, 180);
        p.drawPath(notch);

        const QFont numberFont = mFont(mPerSide > 4 ? 8 : 9, false);
        const QFont nameFont = mFont(mPerSide > 4 ? 9 : 11, true);
        for (int i = 0; i < mPerSide; ++i) {
            const double y = row(i);
            p.setPen(thinPen(2.5));
            p.drawLine(QPointF(kBodyLeft - kStub, y), QPointF(kBodyLeft, y));
            p.drawLine(QPointF(kBodyRight, y), QPointF(kBodyRight + kStub, y));
            p.setPen(Qt::black);
            p.setFont(numberFont);
            p.drawText(QRectF(kBodyLeft - kStub - 16, y - 12, 14, 11), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(i + 1));
            p.drawText(QRectF(kBodyRight + kStub + 2, y - 12, 16, 11), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(2 * mPerSide - i));
            p.setFont(nameFont);
            p.drawText(QRectF(0, y - 7, kBodyLeft - kStub - 18, 14), Qt::AlignRight | Qt::AlignVCenter,
                       mLeft.value(i));
            p.drawText(QRectF(kBodyRight + kStub + 20, y - 7, kWidth - kBodyRight - kStub - 20, 14),
                       Qt::AlignLeft | Qt::AlignVCenter, mRight.value(i));
        }
    }

private:
    int mPerSide;
    QString mTitle;
    QStringList mLeft;
    QStringList mRight;
    FontMaker mFont;
    double mPitch = 0;
    double mTop = 0;
};

// Wire from an element's terminal to the right pin row: first along the element's axis,
// then across to the body's edge.
void toRightPin(QPainter& p, QPointF terminal, double pinY)
{
    wire(p, QPolygonF{terminal, QPointF(terminal.x(), pinY), QPointF(kBodyRight, pinY)});
}

// Input LED between the anode row and the cathode row; gives the centre of the light.
QPointF led(QPainter& p, double yA, double yK, double s)
{
    const double mid = (yA + yK) / 2;
    const double h = 10 * s;
    wire(p, QPolygonF{QPointF(kBodyLeft, yA), QPointF(kLedX, yA), QPointF(kLedX, mid - h / 2)});
    wire(p, QPolygonF{QPointF(kLedX, mid + h / 2), QPointF(kLedX, yK), QPointF(kBodyLeft, yK)});
    diodeTriangle(p, kLedX, mid, 7 * s, h, true);
    return QPointF(kLedX + 9 * s, mid);
}

// Two LEDs in inverse parallel between the two AC input rows.
QPointF ledPair(QPainter& p, double y1, double y2, double s)
{
    const double mid = (y1 + y2) / 2;
    const double h = 9 * s;
    const double dx = 7 * s;
    wire(p, QPolygonF{QPointF(kBodyLeft, y1), QPointF(kLedX, y1), QPointF(kLedX, mid - h)});
    wire(p, QPolygonF{QPointF(kLedX, mid + h), QPointF(kLedX, y2), QPointF(kBodyLeft, y2)});
    wire(p, QPolygonF{QPointF(kLedX - dx, mid - h / 2), QPointF(kLedX - dx, mid - h), QPointF(kLedX + dx, mid - h),
                      QPointF(kLedX + dx, mid - h / 2)});
    wire(p, QPolygonF{QPointF(kLedX - dx, mid + h / 2), QPointF(kLedX - dx, mid + h), QPointF(kLedX + dx, mid + h),
                      QPointF(kLedX + dx, mid + h / 2)});
    dot(p, QPointF(kLedX, mid - h));
    dot(p, QPointF(kLedX, mid + h));
    diodeTriangle(p, kLedX - dx, mid, 5 * s, h, true);
    diodeTriangle(p, kLedX + dx, mid, 5 * s, h, false);
    return QPointF(kLedX + dx + 7 * s, mid);
}

// Photo transistor with its base bar on kOutputX, centred between the collector and the
// emitter rows; the base, where it has a pin, leaves to the left and up to its row (which
// lies above the collector row). Gives the point the light aims at.
QPointF transistor(QPainter& p, double yC, double yE, const double* yB, double s)
{
    const double x = kOutputX;
    const double ym = (yC + yE) / 2;
    p.setPen(thinPen(2.6));
    p.drawLine(QPointF(x, ym - 9 * s), QPointF(x, ym + 9 * s));
    const QPointF cKnee(x + 10 * s, ym - 11 * s);
    const QPointF eKnee(x + 10 * s, ym + 11 * s);
    wire(p, QPolygonF{QPointF(x, ym - 4 * s), cKnee});
    toRightPin(p, cKnee, yC);
    wire(p, QPolygonF{QPointF(x, ym + 4 * s), eKnee});
    toRightPin(p, eKnee, yE);
    const QPointF eFrom(x, ym + 4 * s);
    const QPointF eTip = eFrom + (eKnee - eFrom) * 0.95;
    arrowHead(p, eFrom, eTip, eTip, 6 * s, kHeadSpread);
    if (yB != nullptr)
        wire(p, QPolygonF{QPointF(x, ym), QPointF(x - 9 * s, ym), QPointF(x - 9 * s, *yB), QPointF(kBodyRight, *yB)});
    return QPointF(x - (yB != nullptr ? 15 : 4) * s, ym + (yB != nullptr ? 8 : 0) * s);
}

// Darlington pair centred at ym: the first emitter drives the second base, the collectors
// are joined and run to the collector row. Gives the middle of the first base bar.
QPointF darlington(QPainter& p, double x, double ym, double yC, double yE, double s)
{
    const double y1 = ym - 7 * s;
    const double y2 = ym + 7 * s;
    const double x2 = x + 14 * s;
    const double rail = ym - 19 * s;
    p.setPen(thinPen(2.6));
    p.drawLine(QPointF(x, y1 - 6 * s), QPointF(x, y1 + 6 * s));
    p.drawLine(QPointF(x2, y2 - 6 * s), QPointF(x2, y2 + 6 * s));
    wire(p, QPolygonF{QPointF(x, y1 - 3 * s), QPointF(x + 7 * s, y1 - 8 * s), QPointF(x + 7 * s, rail),
                      QPointF(x2 + 7 * s, rail)});
    const QPointF e1(x + 7 * s, y1 + 8 * s);
    wire(p, QPolygonF{QPointF(x, y1 + 3 * s), e1, QPointF(e1.x(), y2), QPointF(x2, y2)});
    arrowHead(p, QPointF(x, y1 + 3 * s), e1, e1, 5 * s, kHeadSpread);
    wire(p, QPolygonF{QPointF(x2, y2 - 3 * s), QPointF(x2 + 7 * s, y2 - 8 * s), QPointF(x2 + 7 * s, rail)});
    const QPointF e2(x2 + 7 * s, y2 + 8 * s);
    wire(p, QPolygonF{QPointF(x2, y2 + 3 * s), e2});
    arrowHead(p, QPointF(x2, y2 + 3 * s), e2, e2, 5 * s, kHeadSpread);
    toRightPin(p, e2, yE);
    toRightPin(p, QPointF(x2 + 7 * s, rail), yC);
    if (std::abs(rail - yC) > 0.5)
        dot(p, QPointF(x2 + 7 * s, yC > rail ? yC : rail));
    return QPointF(x, y1);
}

// Darlington with a base pin (row above the collector row), as the transistor above.
QPointF darlingtonWithBase(QPainter& p, double yC, double yE, const double* yB, double s)
{
    const double ym = (yC + yE) / 2;
    const QPointF base = darlington(p, kOutputX - 4 * s, ym, yC, yE, s);
    if (yB != nullptr)
        wire(p, QPolygonF{base, QPointF(base.x() - 9 * s, base.y()), QPointF(base.x() - 9 * s, *yB),
                          QPointF(kBodyRight, *yB)});
    return QPointF(base.x() - (yB != nullptr ? 15 : 4) * s, base.y() + (yB != nullptr ? 9 : 0) * s);
}

// Light-triggered triac between the MT2 row (top) and the MT1 row; with zeroCross a box
// marks the zero-crossing circuit that holds off the trigger.
QPointF triac(QPainter& p, double yT, double yB, bool zeroCross, const FontMaker& font)
{
    const double x = kOutputX;
    const double ym = (yT + yB) / 2;
    p.setPen(thinPen(1.6));
    p.drawLine(QPointF(x - 11, ym - 9), QPointF(x + 11, ym - 9));
    p.drawLine(QPointF(x - 11, ym + 9), QPointF(x + 11, ym + 9));
    p.setPen(thinPen(1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(x - 11, ym - 9), QPointF(x - 1, ym - 9), QPointF(x - 6, ym + 9)});
    p.drawPolygon(QPolygonF{QPointF(x + 1, ym + 9), QPointF(x + 11, ym + 9), QPointF(x + 6, ym - 9)});
    toRightPin(p, QPointF(x, ym - 9), yT);
    toRightPin(p, QPointF(x, ym + 9), yB);
    if (zeroCross) {
        const QRectF box(x + 15, ym + 2, 22, 14);
        p.setPen(thinPen(1.0));
        p.setBrush(Qt::white);
        p.drawRect(box);
        p.setPen(Qt::black);
        p.setFont(font(9, true));
        p.drawText(box, Qt::AlignCenter, QStringLiteral("ZC"));
        p.setPen(thinPen(1.0));
        p.drawLine(QPointF(x + 15, ym + 9), QPointF(x + 11, ym + 9));
    }
    return QPointF(x - 15, ym);
}

// Light-triggered thyristor: anode row above the cathode row, the gate row above both; the
// gate leaves the cathode side to the left and runs up to its row.
QPointF thyristor(QPainter& p, double yG, double yA, double yK)
{
    const double x = kOutputX + 6;
    const double ym = (yA + yK) / 2;
    toRightPin(p, QPointF(x, ym - 6), yA);
    toRightPin(p, QPointF(x, ym + 6), yK);
    diodeTriangle(p, x, ym, 7, 12, true);
    const double gx = x - 16;
    wire(p, QPolygonF{QPointF(x - 3, ym + 6), QPointF(x - 10, ym + 12), QPointF(gx, ym + 12), QPointF(gx, yG),
                      QPointF(kBodyRight, yG)});
    return QPointF(gx - 4, ym - 2);
}

// A block of integrated circuitry wired to the given right rows; its mark is drawn by
// `mark` around the block's centre.
QPointF circuitBlock(QPainter& p, const std::vector<double>& rows, const std::function<void(QPainter&, QPointF)>& mark)
{
    const double top = *std::min_element(rows.begin(), rows.end()) - 6;
    const double bottom = *std::max_element(rows.begin(), rows.end()) + 6;
    const QRectF box(kOutputX - 2, top, 26, bottom - top);
    for (double y : rows)
        wire(p, QPolygonF{QPointF(box.right(), y), QPointF(kBodyRight, y)});
    p.setPen(thinPen(1.3));
    p.setBrush(Qt::white);
    p.drawRect(box);
    mark(p, box.center());
    return QPointF(box.left() - 3, box.center().y());
}

// The hysteresis mark of a Schmitt trigger.
void hysteresis(QPainter& p, QPointF c)
{
    wire(p, QPolygonF{QPointF(c.x() - 10, c.y() + 7), QPointF(c.x() + 4, c.y() + 7), QPointF(c.x() + 4, c.y() - 7)});
    wire(p, QPolygonF{QPointF(c.x() - 4, c.y() + 7), QPointF(c.x() - 4, c.y() - 7), QPointF(c.x() + 10, c.y() - 7)});
}

// Photodiode from the supply row (cathode) to the base of the output stage, whose base also
// has its own pin (VB). The stage is a transistor or a split Darlington.
QPointF photodiodeStage(QPainter& p, const Dip& dip, bool splitDarlington)
{
    const double yVcc = dip.row(0);
    const double yVB = dip.row(1);
    const double yVo = dip.row(2);
    const double yGnd = dip.row(3);
    const double xd = kOutputX - 14;
    const double yd = (yVB + yVo) / 2;
    QPointF base;
    if (splitDarlington) {
        base = darlington(p, kOutputX + 6, (yVo + yGnd) / 2 - 2, yVo, yGnd, 1.0);
    } else {
        const double ym = (yVo + yGnd) / 2;
        const double x = kOutputX + 10;
        p.setPen(thinPen(2.6));
        p.drawLine(QPointF(x, ym - 9), QPointF(x, ym + 9));
        const QPointF cKnee(x + 10, ym - 11);
        const QPointF eKnee(x + 10, ym + 11);
        wire(p, QPolygonF{QPointF(x, ym - 4), cKnee});
        toRightPin(p, cKnee, yVo);
        wire(p, QPolygonF{QPointF(x, ym + 4), eKnee});
        toRightPin(p, eKnee, yGnd);
        arrowHead(p, QPointF(x, ym + 4), eKnee, eKnee, 6, kHeadSpread);
        base = QPointF(x, ym);
    }
    toRightPin(p, QPointF(xd, yd - 6), yVcc);
    wire(p, QPolygonF{QPointF(xd, yd + 6), QPointF(xd, base.y()), base});
    diodeTriangle(p, xd, yd, 6, 12, false);
    const double jx = (xd + base.x()) / 2;
    wire(p, QPolygonF{QPointF(jx, base.y()), QPointF(jx, yVB), QPointF(kBodyRight, yVB)});
    dot(p, QPointF(jx, base.y()));
    return QPointF(xd - 9, yd);
}

std::vector<diagramkit::Diagram> optoDiagrams(const FontMaker& font)
{
    // One LED on rows (a, k) coupled to a transistor or Darlington on rows (c, e) and the
    // optional base row.
    enum class Output { Transistor, Darlington };
    auto channel = [](QPainter& p, const Dip& d, bool acInput, int a, int k, Output out, int c, int e, int b) {
        const double s = d.scale();
        const QPointF from = acInput ? ledPair(p, d.row(a), d.row(k), s) : led(p, d.row(a), d.row(k), s);
        const double yB = b >= 0 ? d.row(b) : 0;
        const double* base = b >= 0 ? &yB : nullptr;
        const QPointF to = out == Output::Transistor ? transistor(p, d.row(c), d.row(e), base, s)
                                                     : darlingtonWithBase(p, d.row(c), d.row(e), base, s);
        light(p, from, to, s);
    };
    auto single = [=](Dip d, bool acInput, Output out, int c, int e, int b) {
        return [=](QPainter& p) {
            d.draw(p);
            channel(p, d, acInput, 0, 1, out, c, e, b);
        };
    };
    auto multi = [=](Dip d, int channels) {
        return [=](QPainter& p) {
            d.draw(p);
            for (int i = 0; i < channels; ++i)
                channel(p, d, false, 2 * i, 2 * i + 1, Output::Transistor, 2 * i, 2 * i + 1, -1);
        };
    };
    auto thyristorKind = [=](Dip d, int kind) { // 0 triac, 1 triac with zero crossing, 2 thyristor
        return [=](QPainter& p) {
            d.draw(p);
            const QPointF from = led(p, d.row(0), d.row(1), 1.0);
            const QPointF to = kind == 2 ? thyristor(p, d.row(0), d.row(1), d.row(2))
                                         : triac(p, d.row(0), d.row(2), kind == 1, font);
            light(p, from, to, 1.0);
        };
    };

    // The package of a picture as the table gives it: pins 1 to n/2 down the left side, the
    // others up the right side.
    const auto dipOf = [font](const char* name) {
        const diagramkit::PinOut& shown = diagramkit::tablePinOut(name);
        const QStringList pins = diagramkit::leadNames(shown);
        const auto perSide = pins.size() / 2;
        QStringList right;
        for (auto i = pins.size() - 1; i >= perSide; --i)
            right << pins[i];
        return Dip(static_cast<int>(perSide), QString::fromLatin1(shown.package), pins.mid(0, perSide), right, font);
    };
    using Drawing = std::function<void(QPainter&)>;
    const auto diagram = [&](const char* name, const std::function<Drawing(const Dip&)>& drawing) {
        return diagramkit::Diagram{QString::fromLatin1(diagramkit::tablePinOut(name).picture), drawing(dipOf(name))};
    };
    const auto singleOf = [&](bool acInput, Output out, int c, int e, int b) {
        return [=](const Dip& d) { return Drawing(single(d, acInput, out, c, e, b)); };
    };
    const auto thyristorOf = [&](int kind) { return [=](const Dip& d) { return Drawing(thyristorKind(d, kind)); }; };
    const auto multiOf = [&](int channels) { return [=](const Dip& d) { return Drawing(multi(d, channels)); }; };
    const auto photodiodeOf = [](bool splitDarlington) {
        return [=](const Dip& d) {
            return Drawing([=](QPainter& p) {
                d.draw(p);
                light(p, led(p, d.row(1), d.row(2), 1.0), photodiodeStage(p, d, splitDarlington), 1.0);
            });
        };
    };

    return {
        diagram("oc01", singleOf(false, Output::Transistor, 0, 1, -1)),
        diagram("oc02", singleOf(false, Output::Transistor, 1, 2, 0)),
        diagram("oc03", singleOf(false, Output::Transistor, 1, 2, -1)),
        diagram("oc04", singleOf(false, Output::Darlington, 1, 2, 0)),
        diagram("oc05", singleOf(false, Output::Darlington, 0, 1, -1)),
        diagram("oc06", thyristorOf(0)),
        diagram("oc07", thyristorOf(1)),
        diagram("oc08", thyristorOf(2)),
        diagram("oc09", singleOf(true, Output::Transistor, 1, 2, 0)),
        diagram("oc10", singleOf(true, Output::Transistor, 0, 1, -1)),
        diagram("oc11",
                [font](const Dip& logic) {
                    return Drawing([=](QPainter& p) {
                        logic.draw(p);
                        const QPointF from = led(p, logic.row(1), logic.row(2), 1.0);
                        auto andMark = [font](QPainter& q, QPointF c) {
                            q.setPen(Qt::black);
                            q.setFont(font(12, true));
                            q.drawText(QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter, QStringLiteral("&"));
                        };
                        light(p, from, circuitBlock(p, {logic.row(0), logic.row(1), logic.row(2), logic.row(3)}, andMark),
                              1.0);
                    });
                }),
        diagram("oc12", photodiodeOf(false)),
        diagram("oc13", multiOf(2)),
        diagram("oc14", multiOf(4)),
        diagram("oc15",
                [](const Dip& schmitt) {
                    return Drawing([=](QPainter& p) {
                        schmitt.draw(p);
                        const QPointF from = led(p, schmitt.row(0), schmitt.row(1), 1.0);
                        light(p, from, circuitBlock(p, {schmitt.row(0), schmitt.row(1), schmitt.row(2)}, hysteresis),
                              1.0);
                    });
                }),
        diagram("oc16", photodiodeOf(true)),
    };
}

} // namespace

std::vector<diagramkit::Diagram> diagramkit::folderDiagrams()
{
    return optoDiagrams(makeFont);
}
