/*
 * Takes pictures of windows and checks what is drawn in them, and presses Enter in a window
 * another one opened. A picture from windowShot goes to areaOf or redrawn, which cut out one
 * control by its place in the window.
 */
#include "support/windowshot.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace testsupport {

QImage windowShot(QWidget* window, const QString& name)
{
    // One format without alpha lets pictures be compared pixel by pixel.
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.size(), window->size() * shot.devicePixelRatio());
    if (!name.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(outputDir()).filePath(name + QStringLiteral(".png"))));
    }
    return shot;
}

QImage areaOf(const QImage& shot, const QWidget* window, const QWidget* control)
{
    const qreal ratio = shot.devicePixelRatio();
    // Widget places are scaled to the picture's pixels: at ratio 2, a 100 x 20 control at (10, 30)
    // is 200 x 40 at (20, 60).
    const QRect area(control->mapTo(window, QPoint(0, 0)) * ratio, control->size() * ratio);
    EXPECT_TRUE(shot.rect().contains(area)) << control->objectName().toStdString() << " lies outside the picture";
    return shot.copy(area);
}

bool redrawn(const QImage& before, const QImage& after, const QWidget* window, const QWidget* control)
{
    return areaOf(before, window, control) != areaOf(after, window, control);
}

QStringList labelsOverDrawing(const QWidget* window, const QImage& background)
{
    QStringList found;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window))
            continue;
        const QRect area = QRect(label->mapTo(window, QPoint(0, 0)), label->size()).intersected(background.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Each row is compared with its own first pixel, so a shade that changes only from row
            // to row passes, while an upright line through the label is found.
            const QRgb first = background.pixel(area.left(), y);
            bool plain = true;
            for (int x = area.left() + 1; x <= area.right() && plain; ++x)
                plain = background.pixel(x, y) == first;
            if (!plain) {
                found << QStringLiteral("%1 (\"%2\") at row %3").arg(label->objectName(), label->text()).arg(y);
                break;
            }
        }
    }
    return found;
}

void pressEnterInOpenedWindow(QWidget* window, const QWidget* opener)
{
    // Lets pending activation and focus events arrive before they are checked.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), window);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), opener->windowHandle());
    QWidget* focus = QApplication::focusWidget();
    // With no focus isAncestorOf gets null and answers false, so the test stops before keyClick.
    ASSERT_TRUE(focus == window || window->isAncestorOf(focus)) << (focus ? focus->objectName().toStdString() : "no focus");
    QTest::keyClick(focus, Qt::Key_Return);
}

} // namespace testsupport
