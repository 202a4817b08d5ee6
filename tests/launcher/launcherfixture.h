#pragma once
#include "launcher/form1.h"
#include "platform/core/app.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// A launcher window over a temporary installation folder. The window is made by the test
// (after it has written Lang.lng, if it wants one) and shown like the program shows it.
class LauncherTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        platform::AppInfo::setPath(mDir.path());
    }
    void TearDown() override
    {
        mForm.reset();
        platform::AppInfo::setPath(QString());
    }

    QString folder() const { return mDir.path(); }

    void writeLang(const QByteArray& bytes, const QString& name = QStringLiteral("Lang.lng"))
    {
        QFile f(QDir(folder()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    launcher::Form1& show()
    {
        mForm = std::make_unique<launcher::Form1>();
        mForm->showCentred();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mForm.get()));
        return *mForm;
    }

    // Rests the mouse on a button: the move the tooltip depends on.
    void hover(QWidget* button)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(button->rect().center()),
                         QPointF(button->mapToGlobal(button->rect().center())), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(button, &move);
    }

    QString tipAfterHover(const char* name)
    {
        QWidget* b = mForm->button(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        if (!b)
            return QStringLiteral("<no button>");
        hover(b);
        return b->toolTip();
    }

    QTemporaryDir mDir;
    std::unique_ptr<launcher::Form1> mForm;
};
