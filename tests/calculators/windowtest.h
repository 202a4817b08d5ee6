#pragma once
// A calculator window driven headless in a test: its own program folder with its own
// settings files, English regional settings unless a test sets others, the window loaded,
// shown and active, and the menu kit left clean afterwards.
#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/controls.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

template <class Form>
class CalculatorWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<Form> form;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::AppInfo::setPath(dir.path());
        platform::Regional::set(platform::RegionalSettings::english());
    }
    void TearDown() override
    {
        form.reset();
        menukit::modMain::UnhookMenus();
        menukit::ResetKitState();
        platform::Regional::resetToSystem();
    }
    void writeLang(const QByteArray& code)
    {
        QFile f(dir.filePath(QStringLiteral("Lang.lng")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(code + "\r\n");
    }
    void start()
    {
        form = std::make_unique<Form>();
        form->Form_Load();
        form->show();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }
    // A control of the window by its designed name and type.
    template <class T = platform::VbLabel>
    T* named(const char* name) const
    {
        return form->template control<T>(QString::fromLatin1(name));
    }
    // Types into a box that has the focus, key by key.
    template <class Box>
    void type(Box* box, const QString& keys)
    {
        box->setFocus();
        QTest::keyClicks(box, keys);
    }
};
