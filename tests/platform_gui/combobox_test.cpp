#include "platform/gui/controls.h"
#include "support/liststep.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

using platform::VbComboBox;
using testsupport::ListStep;
using testsupport::stepList;

namespace {

// An editable combo box in a shown window, with a key filter like the one for a current:
// digits, Backspace and "," pass, "." turns into ",", everything else is dropped; at most
// six characters. Keys go where a real platform sends them: to the focused widget.
class EditableCombo : public testing::Test {
protected:
    QWidget window;
    VbComboBox* box = nullptr;

    void SetUp() override
    {
        box = new VbComboBox(VbComboBox::Style::DropDownCombo, &window);
        box->setGeometry(10, 10, 120, 22);
        box->AddItem(QStringLiteral("NONE"));
        box->AddItem(QStringLiteral("0,5"));
        box->setTypingLimit(6);
        box->keyPress = [](int& k) {
            if (k == '.')
                k = ',';
            if (!((k >= '0' && k <= '9') || k == 8 || k == ','))
                k = 0;
        };
        window.show();
        window.activateWindow();
        box->setFocus(Qt::OtherFocusReason);
        box->setEditText(QString());
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(EditableCombo, TheFocusedComboFiltersEveryTypedKey)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(focused(), box);
    const struct {
        const char* typed;
        const char* result;
    } cases[] = {
        {"0.5", "0,5"},
        {"12a b,5", "12,5"},
        {"ABC xyz!", ""},
        {"1234567", "123456"},
        {"12.5 W", "12,5"},
    };
    for (const auto& c : cases) {
        box->setEditText(QString());
        QTest::keyClicks(focused(), QString::fromUtf8(c.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.result)) << c.typed;
    }

    // Backspace, the arrows and Delete still edit the field.
    box->setEditText(QStringLiteral("123"));
    QTest::keyClick(focused(), Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("12"));
    QTest::keyClick(focused(), Qt::Key_Home);
    QTest::keyClick(focused(), Qt::Key_Delete);
    EXPECT_EQ(box->text(), QStringLiteral("2"));

    // Text set by the program is not limited.
    box->setText(QStringLiteral("1234567,5"));
    EXPECT_EQ(box->text(), QStringLiteral("1234567,5"));
}

TEST_F(EditableCombo, KeysSentToTheEditFieldAreFilteredOnce)
{
    box->setEditText(QString());
    QTest::keyClicks(box->lineEdit(), QStringLiteral("1.x5"));
    EXPECT_EQ(box->text(), QStringLiteral("1,5"));
}

TEST_F(EditableCombo, PastedTextIsTakenWholeOrRefused)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const struct {
        const char* clip;
        const char* before;
        const char* result;
    } cases[] = {
        {"0.25", "", "0,25"},
        {"0.25 A", "", ""},
        {"abc", "1", "1"},
        {"98765", "1", "198765"},
        {"98765432", "1", "1"},
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->setText(QString::fromUtf8(c.clip));
        box->setEditText(QString::fromUtf8(c.before));
        box->lineEdit()->end(false);
        QTest::keySequence(focused(), QKeySequence(QKeySequence::Paste));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.result)) << c.clip;
    }
    QApplication::clipboard()->setText(QStringLiteral("9.9"));
    box->setEditText(QString());
    QTest::keyClick(focused(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), QStringLiteral("9,9"));
}

// Click is a pick from the list. Typing an item's text and then ending the typing (Tab,
// Enter, another window taking the keyboard) picks nothing; a step or the list then does.
TEST_F(EditableCombo, EndingTheTypingOfAnItemsTextPicksNothing)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 40, 120, 22);
    other->show();
    QSignalSpy clicks(box, &VbComboBox::Click);
    const auto typeItem = [&] {
        box->setFocus(Qt::TabFocusReason);
        box->setEditText(QString());
        QTest::keyClicks(focused(), QStringLiteral("0,5"));
        ASSERT_EQ(box->text(), box->List(1));
    };

    typeItem();
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), other);
    EXPECT_EQ(clicks.count(), 0) << "Tab";

    typeItem();
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 0) << "Enter";

    typeItem();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_EQ(clicks.count(), 0) << "another window";
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(clicks.count(), 0) << "back in the window";

    typeItem();
    box->clearFocus();
    EXPECT_EQ(clicks.count(), 0) << "the focus taken by code";

    typeItem();
    QTest::keyClick(focused(), Qt::Key_Up);
    EXPECT_EQ(box->text(), box->List(0));
    EXPECT_EQ(clicks.count(), 1) << "a step";
    testsupport::inOpenedList(box, {Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(box->text(), box->List(1));
    EXPECT_EQ(clicks.count(), 2) << "the list";
}

TEST_F(EditableCombo, LockedComboTakesNoKeys)
{
    box->setEditText(QStringLiteral("1"));
    box->setLocked(true);
    QTest::keyClicks(box, QStringLiteral("23"));
    QTest::keyClicks(box->lineEdit(), QStringLiteral("45"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    // Nor does it step through its list from the number it shows, or open the list.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_F4})
        QTest::keyClick(box, key);
    testsupport::turnWheel(box, -120);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_FALSE(box->view()->isVisible());
}

} // namespace

// A box that shows a value of its list, set by code or typed, stands on that item: the
// arrow keys and the opened list go on from there.
TEST(EditableComboList, StepsFromTheItemItShows)
{
    struct Case {
        const char* shown;
        bool typed;
        Qt::Key key;
        const char* after;
    };
    const Case cases[] = {
        {"2", false, Qt::Key_Down, "2.25"},
        {"2", false, Qt::Key_Up, "1.5"},
        {"2", true, Qt::Key_Down, "2.25"},
        {"3", false, Qt::Key_Up, "2.25"},
        {"2.1", false, Qt::Key_Down, "2.25"},   // no item: from its place among the items
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        QWidget window;
        auto* box = new VbComboBox(VbComboBox::Style::DropDownCombo, &window);
        for (const char* item : {"1", "1.5", "2", "2.25", "3"})
            box->AddItem(QString::fromLatin1(item));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::OtherFocusReason);
        if (c.typed) {
            box->setText(QString());
            QTest::keyClicks(box, QString::fromLatin1(c.shown));
        } else {
            box->setText(QString::fromLatin1(c.shown));
        }
        QTest::keyClick(box, c.key);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after));
    }
}

TEST(EditableComboList, TheOpenedListMarksTheItemItShows)
{
    QWidget window;
    auto* box = new VbComboBox(VbComboBox::Style::DropDownCombo, &window);
    for (const char* item : {"10", "20", "21"})
        box->AddItem(QString::fromLatin1(item));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::OtherFocusReason);
    box->setText(QStringLiteral("20"));
    QTest::keyClick(box, Qt::Key_F4);
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->view()->currentIndex().row(), 1);
    box->hidePopup();
    EXPECT_EQ(box->text(), QStringLiteral("20"));
}

// A typed number that is no item of the list steps from its place in the list's order:
// Down to the first item after it, Up to the last item before it, whatever item the list
// stood on before; a number beyond either end stays at that end's item. Numbers are read
// with a decimal comma or point; items that are no number take no part. Each step shows
// the item (Change) and picks it (Click) once, as a step from a shown item does.
TEST(EditableComboList, StepsFromThePlaceOfATypedNumber)
{
    const QStringList rising{"NONE", "1", "1,5", "2", "2.25", "3"};
    const QStringList falling{"NONE", "10", "4,7", "2,2", "1"};
    const QStringList words{"NONE", "ALL"};
    struct Case {
        const QStringList& list;
        int stood;   // the item the list stands on before the typing, -1 for none
        const char* typed;
        std::vector<ListStep> ways;
        const char* after;
        int picks;   // the Change and Click events the steps raise
    };
    const Case cases[] = {
        {rising, -1, "1,7", {ListStep::Down}, "2", 1},
        {rising, -1, "1.7", {ListStep::Up}, "1,5", 1},
        {rising, 5, "1,7", {ListStep::Down}, "2", 1},
        {rising, 1, "1,7", {ListStep::Up}, "1,5", 1},
        {rising, 3, "2,1", {ListStep::Up}, "2", 1},   // the list stood on the item stepped to
        {rising, -1, "2,1", {ListStep::PageDown}, "2.25", 1},
        {rising, -1, "2,1", {ListStep::PageUp}, "2", 1},
        {rising, -1, "2,5", {ListStep::WheelDown}, "3", 1},
        {rising, -1, "2,5", {ListStep::WheelUp}, "2.25", 1},
        {rising, -1, "1,7", {ListStep::Down, ListStep::Down}, "2.25", 2},
        {rising, -1, "2,5", {ListStep::Up, ListStep::Up}, "2", 2},
        {rising, -1, "0,5", {ListStep::Down}, "1", 1},
        {rising, -1, "0,5", {ListStep::Up}, "1", 1},   // before the first number: stays on it
        {rising, -1, "0,5", {ListStep::Up, ListStep::Up}, "NONE", 2},
        {rising, -1, "7", {ListStep::Down}, "3", 1},   // beyond the last number: stays on it
        {rising, -1, "7", {ListStep::Up}, "3", 1},
        {rising, 5, "7", {ListStep::Down}, "3", 1},
        {rising, -1, "2,0", {ListStep::Up}, "1,5", 1},   // the value of an item: as from that item
        {rising, -1, "2,250", {ListStep::Down}, "3", 1},
        {rising, -1, "1,7", {ListStep::Opened}, "2", 1},
        {rising, -1, "1,7", {ListStep::OpenedUp}, "1,5", 1},
        {rising, -1, "2,0", {ListStep::Opened}, "2", 1},
        {rising, -1, "1,7", {ListStep::OpenedEscape}, "1,7", 0},
        {falling, -1, "3", {ListStep::Down}, "2,2", 1},
        {falling, -1, "3", {ListStep::Up}, "4,7", 1},
        {falling, -1, "20", {ListStep::Up}, "10", 1},
        {falling, -1, "0,5", {ListStep::Down}, "1", 1},
        {falling, -1, "3", {ListStep::WheelUp}, "4,7", 1},
        // No number, or no number in the list: from the item the list stood on.
        {rising, 2, "1,7x", {ListStep::Down}, "2", 1},
        {rising, -1, ",", {ListStep::Down}, "NONE", 1},
        {words, 1, "5", {ListStep::Up}, "NONE", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " in " << c.list.join(QLatin1Char(' ')).toStdString()
                                        << ", the list on " << c.stood);
        QWidget window;
        auto* box = new VbComboBox(VbComboBox::Style::DropDownCombo, &window);
        box->setGeometry(10, 10, 120, 22);
        for (const QString& item : c.list)
            box->AddItem(item);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::OtherFocusReason);
        if (c.stood >= 0)
            box->setListIndex(c.stood);
        box->setText(QString());
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        ASSERT_EQ(box->text(), QString::fromLatin1(c.typed));
        QSignalSpy changes(box, &VbComboBox::Change);
        QSignalSpy clicks(box, &VbComboBox::Click);
        for (ListStep way : c.ways)
            stepList(box, way);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.after));
        EXPECT_EQ(changes.count(), c.picks);
        EXPECT_EQ(clicks.count(), c.picks);
    }
}

// The opened list scrolls to the place of a typed number and leaves the box's text alone
// until an item is taken.
TEST(EditableComboList, TheOpenedListShowsThePlaceOfATypedNumber)
{
    QWidget window;
    auto* box = new VbComboBox(VbComboBox::Style::DropDownCombo, &window);
    box->setGeometry(10, 10, 120, 22);
    for (int volts = 1; volts <= 40; ++volts)
        box->AddItem(QString::number(volts));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, QStringLiteral("31,5"));
    QTest::keyClick(box, Qt::Key_F4);
    ASSERT_TRUE(box->view()->isVisible());
    const QModelIndex marked = box->view()->currentIndex();
    EXPECT_EQ(marked.data().toString(), QStringLiteral("32"));
    EXPECT_TRUE(box->view()->viewport()->rect().contains(box->view()->visualRect(marked)));
    EXPECT_EQ(box->text(), QStringLiteral("31,5"));
    QTest::keyClick(box->view(), Qt::Key_Down);
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("33"));
}

namespace {

// The items of a combo box's list that tell a screen reader they have the focus.
std::vector<std::string> focusedItems(QComboBox* box)
{
    std::vector<std::string> focused;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box->view());
    if (!list)
        return {"no list"};
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface* item = list->child(i); item && item->state().focused)
            focused.push_back(item->text(QAccessible::Name).toStdString());
    return focused;
}

} // namespace

// Once a box's list has closed, by Enter on an item, by Escape or by the box losing it, no
// item of the list tells a screen reader it has the focus: the box has it, alone. The pick
// is taken all the same, and the list opened again stands on the box's item.
TEST(ComboListFocus, NoItemOfTheClosedListReportsTheFocus)
{
    for (const VbComboBox::Style style : {VbComboBox::Style::DropDownList, VbComboBox::Style::DropDownCombo}) {
        SCOPED_TRACE(style == VbComboBox::Style::DropDownList ? "drop-down list" : "editable");
        QWidget window;
        auto* box = new VbComboBox(style, &window);
        box->setGeometry(10, 10, 120, 22);
        for (const char* item : {"TO18", "TO92", "TO220"})
            box->AddItem(QString::fromLatin1(item));
        box->setListIndex(0);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::TabFocusReason);
        const auto settle = [] { QCoreApplication::processEvents(); };

        QTest::keyClick(box, Qt::Key_F4);
        ASSERT_TRUE(box->view()->isVisible());
        EXPECT_EQ(focusedItems(box), std::vector<std::string>{"TO18"}) << "the open list's item has the focus";
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
        settle();
        EXPECT_FALSE(box->view()->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("TO92"));
        EXPECT_EQ(window.focusWidget(), box) << "the box keeps the window's keyboard";
        EXPECT_EQ(focusedItems(box), std::vector<std::string>{}) << "after Enter";

        QTest::keyClick(box, Qt::Key_F4);
        ASSERT_TRUE(box->view()->isVisible());
        EXPECT_EQ(box->view()->currentIndex().row(), 1) << "the opened list stands on the box's item";
        QTest::keyClick(box->view(), Qt::Key_Escape);
        settle();
        EXPECT_EQ(box->text(), QStringLiteral("TO92"));
        EXPECT_EQ(focusedItems(box), std::vector<std::string>{}) << "after Escape";

        QTest::keyClick(box, Qt::Key_F4);
        QTest::keyClick(box->view(), Qt::Key_Down);
        box->hidePopup();
        settle();
        EXPECT_EQ(box->text(), QStringLiteral("TO92"));
        EXPECT_EQ(focusedItems(box), std::vector<std::string>{}) << "after the list was closed";

        // The keys step the closed box through its items as before.
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->text(), QStringLiteral("TO220"));
        settle();
        EXPECT_EQ(focusedItems(box), std::vector<std::string>{}) << "after a step of the closed box";
    }
}
