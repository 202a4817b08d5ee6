#pragma once
// What the tests of the calculator windows share: a program folder of their own with the
// settings files they write, the ending seam, and a place for rendered windows.
#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "support/testsupport.h"
#include "support/windowshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace calctest {

class ToolWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::AppInfo::setPath(dir.path());
        platform::resetEnding();
        platform::setEndAction([] {});
        platform::Regional::set(platform::RegionalSettings::english());
    }
    void TearDown() override
    {
        menukit::modMain::UnhookMenus();
        menukit::ResetKitState();
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::Regional::resetToSystem();
    }
    void setLanguage(const char* code, const char* skin = "2")
    {
        for (auto [name, text] : {std::pair{"Lang.lng", code}, std::pair{"Skin.skn", skin}}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(text) + "\r\n");
        }
    }
    // Shows the window and makes it the active one, so that focus can be checked.
    static void showActive(QWidget* w)
    {
        w->show();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    // A mouse move over a control, as the platform delivers it.
    static void mouseOver(QWidget* w)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
};

// The fixture of a window built from a program profile.
template <class Form>
class ProfiledWindowTest : public ToolWindowTest {
protected:
    template <class Profile>
    std::unique_ptr<Form> load(const Profile& profile)
    {
        auto f = std::make_unique<Form>(profile);
        f->Form_Load();
        return f;
    }
    // Empties a box and types into it key by key.
    template <class Box>
    static void type(Box* box, const QString& keys)
    {
        box->setText(QString());
        QTest::keyClicks(box, keys);
    }
};

} // namespace calctest
