#pragma once
// A user's step through an editable box's list: the arrow keys and Page Up/Down sent to
// the focused box, the mouse wheel over it, or the list opened with F4 and the keys the
// opened list takes (Enter takes the item it stands on).
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>

namespace testsupport {

enum class ListStep { Down, Up, PageDown, PageUp, WheelDown, WheelUp, Opened, OpenedUp, OpenedEscape };

inline const char* stepName(ListStep way)
{
    switch (way) {
    case ListStep::Down: return "Down";
    case ListStep::Up: return "Up";
    case ListStep::PageDown: return "Page Down";
    case ListStep::PageUp: return "Page Up";
    case ListStep::WheelDown: return "wheel down";
    case ListStep::WheelUp: return "wheel up";
    case ListStep::Opened: return "opened list, Enter";
    case ListStep::OpenedUp: return "opened list, Up, Enter";
    case ListStep::OpenedEscape: return "opened list, Escape";
    }
    return "?";
}

// A row of a table of steps: the box, the number it shows that is no item of its list, the
// step, and the item the box then shows.
struct ValueStep {
    const char* box;
    const char* typed;
    ListStep way;
    const char* after;
};

inline void PrintTo(const ValueStep& s, std::ostream* os)
{
    *os << s.box << " " << s.typed << ", " << stepName(s.way);
}

inline void turnWheel(QComboBox* box, int turn)
{
    const QPointF at(5, 5);
    QWheelEvent e(at, box->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &e);
}

inline void inOpenedList(QComboBox* box, std::initializer_list<Qt::Key> keys)
{
    QTest::keyClick(box, Qt::Key_F4);
    ASSERT_TRUE(box->view()->isVisible()) << "the list did not open";
    for (Qt::Key key : keys)
        QTest::keyClick(box->view(), key);
    EXPECT_FALSE(box->view()->isVisible()) << "the list stayed open";
}

// The box must have the focus.
inline void stepList(QComboBox* box, ListStep way)
{
    switch (way) {
    case ListStep::Down: QTest::keyClick(box, Qt::Key_Down); break;
    case ListStep::Up: QTest::keyClick(box, Qt::Key_Up); break;
    case ListStep::PageDown: QTest::keyClick(box, Qt::Key_PageDown); break;
    case ListStep::PageUp: QTest::keyClick(box, Qt::Key_PageUp); break;
    case ListStep::WheelDown: turnWheel(box, -120); break;
    case ListStep::WheelUp: turnWheel(box, 120); break;
    case ListStep::Opened: inOpenedList(box, {Qt::Key_Return}); break;
    case ListStep::OpenedUp: inOpenedList(box, {Qt::Key_Up, Qt::Key_Return}); break;
    case ListStep::OpenedEscape: inOpenedList(box, {Qt::Key_Escape}); break;
    }
}

// Steps the focused box's list three items down from where it stands, so that the list
// stands on an item the value typed next has nothing to do with, then types the value in
// place of the box's text.
inline void typeAfterSteps(QComboBox* box, const QString& typed)
{
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    box->setEditText(QString());
    QTest::keyClicks(box, typed);
}

} // namespace testsupport
