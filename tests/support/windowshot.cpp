#include "support/windowshot.h"
#include "support/testsupport.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

QImage windowShot(QWidget* window, const QString& name)
{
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
    const QRect area(control->mapTo(window, QPoint(0, 0)) * ratio, control->size() * ratio);
    EXPECT_TRUE(shot.rect().contains(area)) << control->objectName().toStdString() << " lies outside the picture";
    return shot.copy(area);
}

bool redrawn(const QImage& before, const QImage& after, const QWidget* window, const QWidget* control)
{
    return areaOf(before, window, control) != areaOf(after, window, control);
}

} // namespace testsupport
