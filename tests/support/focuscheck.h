#pragma once
// Where the keyboard is after a command, as a keyboard or screen-reader user meets it.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testsupport {

// Shows a program's window and waits until it has the keyboard, as a started program has.
inline void showActive(QWidget* window)
{
    ASSERT_NE(window, nullptr);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

// Runs a command of a window and checks that the focus is then on the expected control
// (compared by designed name), in the window and in the application.
template <class Command>
void expectFocusAfter(QWidget* window, const QWidget* expected, Command command)
{
    ASSERT_NE(expected, nullptr);
    command();
    QCoreApplication::processEvents();
    ASSERT_NE(window->focusWidget(), nullptr) << "no control has the focus";
    EXPECT_EQ(window->focusWidget()->objectName(), expected->objectName());
    EXPECT_EQ(QApplication::focusWidget(), window->focusWidget());
}

} // namespace testsupport
