#include "appframe/programicon.h"

#include <QApplication>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

using appframe::programIcon;
using appframe::programIconImage;

namespace {

const char* const kPrograms[] = {"Lumora",  "Quarvo",   "Ambrel",  "FET",     "Thyristor", "Triac",     "Opto",
                                 "Dioden",  "IC",       "Chromar", "Wendix",  "78xx",      "Capsel",    "Davuv",
                                 "Tolvik",  "Minvo",    "Splitra3", "Splitra", "Swingar",  "Swingor",   "Setup",
                                 "lumorastp", "Purgel"};

} // namespace

TEST(ProgramIcon, EveryProgramAtEverySizeOnATransparentGround)
{
    QSet<QByteArray> seen;
    for (const char* name : kPrograms) {
        const QIcon icon = programIcon(QString::fromLatin1(name));
        const QList<QSize> sizes = icon.availableSizes();
        for (const int size : {16, 32, 48}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(size));
            ASSERT_TRUE(sizes.contains(QSize(size, size)));
            const QImage image = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(image.size(), QSize(size, size)) << "drawn for its size, not scaled by the icon";
            for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
                EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "ground at the corners";
            EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 8)), 255) << "the tile";
        }
        // Each program's icon is its own.
        const QImage at32 = programIconImage(QString::fromLatin1(name), 32);
        const QByteArray bytes(reinterpret_cast<const char*>(at32.constBits()), at32.sizeInBytes());
        if (QByteArray(name) != "lumorastp") {
            EXPECT_FALSE(seen.contains(bytes)) << name;
        }
        seen.insert(bytes);
    }
    // The wizard shares the starter's icon; an unknown name gets the suite's.
    EXPECT_EQ(programIconImage(QStringLiteral("lumorastp"), 32), programIconImage(QStringLiteral("Setup"), 32));
    EXPECT_EQ(programIconImage(QStringLiteral("unknown"), 32), programIconImage(QStringLiteral("Lumora"), 32));
}

TEST(ProgramIcon, BecomesEveryWindowsIcon)
{
    appframe::startOnDesktop(QStringLiteral("Capsel"));
    QWidget window;
    EXPECT_EQ(window.windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              programIconImage(QStringLiteral("Capsel"), 48));
    QApplication::setWindowIcon(QIcon());
}

// A program that brings its own symbol is drawn with it, whatever its name; without a
// drawing its name decides.
TEST(ProgramIcon, AProgramsOwnSymbol)
{
    const appframe::ProgramSymbol own{QColor(20, 120, 160),
                                      [](QPainter& p) { p.fillRect(QRectF(16, 16, 16, 16), QColor(250, 250, 250)); }};
    const QImage mine = programIconImage(QStringLiteral("Quarz"), 48, own);
    EXPECT_NE(mine, programIconImage(QStringLiteral("Quarz"), 48));
    EXPECT_EQ(programIconImage(QStringLiteral("Quarvo"), 48, own), mine);
    EXPECT_EQ(mine.pixel(24, 24), qRgb(250, 250, 250)) << "the drawing, scaled to the size";
    EXPECT_EQ(qAlpha(mine.pixel(0, 0)), 0) << "ground at the corners";
    EXPECT_EQ(programIconImage(QStringLiteral("Quarvo"), 48, appframe::ProgramSymbol{QColor(1, 2, 3), nullptr}),
              programIconImage(QStringLiteral("Quarvo"), 48));

    appframe::startOnDesktop(QStringLiteral("Quarz"), own);
    QWidget window;
    EXPECT_EQ(window.windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), mine);
    QApplication::setWindowIcon(QIcon());
}
