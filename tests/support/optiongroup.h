#pragma once
// An option group worked with the keyboard alone, as a keyboard or screen-reader user meets
// it in a shown, active window: Tab and Shift+Tab enter the group on its chosen button and
// the next press leaves it; Down and Right choose the next button of the group in Tab order,
// Up and Left the previous one, round from one end to the other, and each choice runs the
// button's Click as a click does.
#include "platform/gui/controls.h"

#include <QApplication>
#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

inline QString focusName()
{
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

// Presses a key on the control that has the focus, as the keyboard gives it.
inline void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "no control has the focus";
    QTest::keyClick(to, key, modifiers);
}

inline void pressTab(bool backwards)
{
    if (backwards)
        pressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    else
        pressOnFocus(Qt::Key_Tab);
}

// Presses Tab (or Shift+Tab) until the focus enters one of the buttons; the button it
// enters, or nullptr when a round of the window never enters the group.
inline platform::VbOptionButton* tabInto(const QList<platform::VbOptionButton*>& group, bool backwards)
{
    for (int press = 0; press < 400; ++press) {
        pressTab(backwards);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        for (platform::VbOptionButton* b : group)
            if (QApplication::focusWidget() == b)
                return b;
    }
    return nullptr;
}

inline bool inGroup(const QList<platform::VbOptionButton*>& group)
{
    for (const platform::VbOptionButton* b : group)
        if (QApplication::focusWidget() == b)
            return true;
    return false;
}

// The keyboard through one option group. `group` holds its buttons in Tab order, `chosen` is
// the chosen one when the test starts, `outside` a control outside the group from which Tab
// reaches the group. `chose` checks, after each arrow key, what the window's handler of the
// button chosen did (the Click itself is counted here).
inline void expectGroupByKeys(const QList<platform::VbOptionButton*>& group, platform::VbOptionButton* chosen,
                              QWidget* outside,
                              const std::function<void(platform::VbOptionButton*)>& chose = {})
{
    ASSERT_GE(group.size(), 2);
    ASSERT_TRUE(chosen->isChecked());
    const qsizetype n = group.size();
    const qsizetype start = group.indexOf(chosen);
    ASSERT_GE(start, 0);

    outside->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), outside);
    platform::VbOptionButton* entered = tabInto(group, false);
    ASSERT_NE(entered, nullptr) << "Tab never enters the group";
    EXPECT_EQ(entered->objectName(), chosen->objectName()) << "Tab enters the group off its chosen button";

    // Each arrow key chooses the next or previous button and moves the focus there; the
    // group's other buttons are not chosen.
    auto step = [&](Qt::Key key, qsizetype expected) {
        SCOPED_TRACE(testing::Message() << QTest::toString(key) << " from " << focusName().toStdString());
        platform::VbOptionButton* target = group.at(expected);
        QSignalSpy clicks(target, &platform::VbOptionButton::Click);
        pressOnFocus(key);
        EXPECT_EQ(focusName(), target->objectName());
        EXPECT_TRUE(target->isChecked());
        for (const platform::VbOptionButton* b : group) {
            if (b != target) {
                EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
            }
        }
        EXPECT_EQ(clicks.count(), 1) << "its Click did not run once";
        if (chose)
            chose(target);
    };
    qsizetype at = start;
    if (QApplication::focusWidget() != chosen)
        chosen->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 0; i < n; ++i) {
        at = (at + 1) % n;
        step(Qt::Key_Down, at);
    }
    for (qsizetype i = 0; i < n; ++i) {
        at = (at + n - 1) % n;
        step(Qt::Key_Up, at);
    }
    at = (at + 1) % n;
    step(Qt::Key_Right, at);
    at = (at + n - 1) % n;
    step(Qt::Key_Left, at);
    at = (at + 1) % n;
    step(Qt::Key_Right, at);

    // Tab and Shift+Tab leave the group at once and come back onto the new choice.
    const platform::VbOptionButton* now = group.at(at);
    pressTab(false);
    EXPECT_FALSE(inGroup(group)) << "Tab stays in the group, on " << focusName().toStdString();
    pressTab(true);
    EXPECT_EQ(focusName(), now->objectName()) << "Shift+Tab back into the group";
    pressTab(true);
    EXPECT_FALSE(inGroup(group)) << "Shift+Tab stays in the group, on " << focusName().toStdString();
    pressTab(false);
    EXPECT_EQ(focusName(), now->objectName()) << "Tab back into the group";
}

} // namespace testsupport
