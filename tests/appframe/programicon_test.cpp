/*
 * Checks how a tile colour and a drawing function become a program's icon. The first test renders
 * the entries of one table through both programIcon and programIconImage, and compares raw image
 * bytes to see that no two drawings come out alike. The others cover the fallback when no drawing
 * is given, the scaling of a custom drawing, and the icon that a new window gets from the
 * application. That last one changes application-wide state and puts it back at its end.
 */
#include "appframe/iconsymbols.h"
#include "appframe/programicon.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

using appframe::programIcon;
using appframe::programIconImage;
using appframe::ProgramSymbol;
namespace symbols = appframe::iconsymbols;

namespace {

// Every symbol a program can declare, those with parameters in each of their forms, all
// on one tile, so that only the drawing tells them apart.
const QColor kTile(60, 90, 120);

// One row of the table. The drawing is a plain function pointer, so a symbol with parameters is
// wrapped in a lambda without captures; one that captured would not convert.
struct Kind {
    const char* name;
    void (*draw)(QPainter& p);
};

const Kind kKinds[] = {
    {"bipolarTransistor", symbols::bipolarTransistor},
    {"fieldEffectTransistor", symbols::fieldEffectTransistor},
    {"controlledRectifier", symbols::controlledRectifier},
    {"bidirectionalSwitch", symbols::bidirectionalSwitch},
    {"diode", symbols::diode},
    {"optocoupler", symbols::optocoupler},
    {"integratedCircuit", symbols::integratedCircuit},
    {"bandedBody narrow", [](QPainter& p) { symbols::bandedBody(p, QColor(225, 200, 150), {Qt::red, Qt::black}, 5); }},
    {"bandedBody round", [](QPainter& p) { symbols::bandedBody(p, QColor(225, 200, 150), {Qt::red, Qt::black}, 9); }},
    {"bandedBody other bands", [](QPainter& p) { symbols::bandedBody(p, QColor(225, 200, 150), {Qt::black, Qt::red}, 5); }},
    {"voltageRegulator", symbols::voltageRegulator},
    {"electrolyticCapacitor", symbols::electrolyticCapacitor},
    {"ohmsLawTriangle", symbols::ohmsLawTriangle},
    {"seriesResistor zener", [](QPainter& p) { symbols::seriesResistor(p, false); }},
    {"seriesResistor light-emitting", [](QPainter& p) { symbols::seriesResistor(p, true); }},
    {"divider of two", [](QPainter& p) { symbols::divider(p, 2); }},
    {"divider of three", [](QPainter& p) { symbols::divider(p, 3); }},
    {"opAmpWave", symbols::opAmpWave},
    {"twoTransistorsWave", symbols::twoTransistorsWave},
    {"box in", [](QPainter& p) { symbols::box(p, false); }},
    {"box out", [](QPainter& p) { symbols::box(p, true); }},
};

// Copies the pixels, so the result outlives the image. Neither size nor format is part of the
// bytes, so compare only images rendered at the same size.
QByteArray bytesOf(const QImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

} // namespace

TEST(ProgramIcon, EverySymbolAtEverySizeOnATransparentGround)
{
    // Starts with the bare tile, so that a symbol that draws nothing counts as a duplicate and
    // fails.
    QSet<QByteArray> seen{bytesOf(programIconImage({kTile, [](QPainter&) {}}, 32))};
    for (const Kind& kind : kKinds) {
        const QIcon icon = programIcon({kTile, kind.draw});
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : {16, 32, 48}) {
            SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(size));
            // QIcon::pixmap can shrink a larger image to the size asked for, so the right pixmap
            // size alone would not prove that this size was supplied.
            ASSERT_TRUE(sizes.contains(QSize(size, size)));
            const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(size, size)) << "drawn for its size, not scaled by the icon";
            for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "ground at the corners";
            // The probe lies centred near the top edge: (8, 2) at 16, (16, 4) at 32 and (24, 6) at
            // 48.
            EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 8)), 255) << "the tile";
        }
        // Each symbol draws something on the bare tile, and something of its own.
        const QByteArray bytes = bytesOf(programIconImage({kTile, kind.draw}, 32));
        EXPECT_FALSE(seen.contains(bytes)) << kind.name;
        seen.insert(bytes);
    }
}

// Without a drawing of its own a program shows the suite's icon, whatever tile it names.
TEST(ProgramIcon, WithoutADrawingTheSuitesOwn)
{
    const QImage suite = programIconImage(appframe::suiteSymbol(), 48);
    EXPECT_EQ(programIconImage(ProgramSymbol{}, 48), suite);
    EXPECT_EQ(programIconImage(ProgramSymbol{QColor(1, 2, 3), nullptr}, 48), suite);
    // The counter-check: the same tile with a drawing must differ, or the equalities above would
    // prove nothing.
    EXPECT_NE(programIconImage({appframe::suiteSymbol().tile, symbols::diode}, 48), suite);
}

// A drawing of the program's own is scaled from the 48 x 48 grid to the icon's size.
TEST(ProgramIcon, AProgramsOwnDrawing)
{
    // The square fills the middle third of the grid. At 16 it spans about 5.3 to 10.7, so the
    // probe at 8 hits it and the one at 2 hits the tile; at 64 it spans about 21.3 to 42.7, with
    // probes at 32 and 8.
    const ProgramSymbol own{QColor(20, 120, 160),
                            [](QPainter& p) { p.fillRect(QRectF(16, 16, 16, 16), QColor(250, 250, 250)); }};
    for (const int size : {16, 48, 64}) {
        SCOPED_TRACE(size);
        const QImage mine = programIconImage(own, size);
        EXPECT_EQ(mine.pixel(size / 2, size / 2), qRgb(250, 250, 250)) << "the drawing, scaled to the size";
        EXPECT_NE(mine.pixel(size / 8, size / 2), qRgb(250, 250, 250)) << "the tile beside it";
        EXPECT_EQ(qAlpha(mine.pixel(0, 0)), 0) << "ground at the corners";
    }
}

TEST(ProgramIcon, BecomesEveryWindowsIcon)
{
    const ProgramSymbol symbol{QColor(40, 100, 130), symbols::electrolyticCapacitor};
    appframe::startOnDesktop(symbol);
    QWidget window;
    // The window sets no icon itself, so windowIcon() falls back to the application's. QImage
    // equality also compares formats, hence the conversion.
    EXPECT_EQ(window.windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              programIconImage(symbol, 48));
    // The application icon outlives this test, so it is cleared for those that run after it.
    QApplication::setWindowIcon(QIcon());
}
