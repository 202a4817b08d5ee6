// A frame's caption: a new one shows on the screen as the frame drawn afresh with it, and
// painting it leaves the frame's body and its controls alone.

#include "platform/gui/controls.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct FramedWindow : QWidget {
    platform::VbFrame* frame = new platform::VbFrame(this);
    QWidget* inside = new QWidget(frame);   // a control in the frame's body
    int insidePaints = 0;
    QRegion framePainted;

    FramedWindow()
    {
        resize(240, 120);
        frame->setGeometry(10, 10, 220, 100);
        inside->setGeometry(10, 40, 100, 30);
        inside->setAutoFillBackground(true);
        inside->installEventFilter(this);
        frame->installEventFilter(this);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
        settle();
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            if (o == inside)
                ++insidePaints;
            else
                framePainted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
    // Runs the message loop until the window's paint, which waits a little, is done.
    static void settle() { QTest::qWait(50); }
    bool screenShowsItsState()
    {
        const QImage shown = screen()->grabWindow(winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown == fresh;
    }
};

TEST(VbFrame, ANewCaptionPaintsOnlyTheCaptionBand)
{
    const QString steps[] = {QStringLiteral("Record"), QString(), QStringLiteral("A caption of some length"),
                             QStringLiteral("S"), QString(), QString()};
    FramedWindow w;
    QString before = w.frame->caption();
    for (const QString& caption : steps) {
        w.insidePaints = 0;
        w.framePainted = QRegion();
        w.frame->setCaption(caption);
        FramedWindow::settle();
        const std::string where = "\"" + before.toStdString() + "\" to \"" + caption.toStdString() + "\"";
        EXPECT_EQ(w.insidePaints, 0) << where;
        if (caption == before)
            EXPECT_TRUE(w.framePainted.isEmpty()) << where;
        else
            EXPECT_LE(w.framePainted.boundingRect().bottom(), w.inside->y() - 1) << where;
        EXPECT_TRUE(w.screenShowsItsState()) << where;   // drawing it afresh paints it all
        before = caption;
    }
}

} // namespace
