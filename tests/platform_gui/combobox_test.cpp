#include "platform/gui/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using platform::VbComboBox;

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

TEST_F(EditableCombo, LockedComboTakesNoKeys)
{
    box->setEditText(QStringLiteral("1"));
    box->setLocked(true);
    QTest::keyClicks(box, QStringLiteral("23"));
    QTest::keyClicks(box->lineEdit(), QStringLiteral("45"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
}

} // namespace

// A box that shows a value of its list, set by code or typed, stands on that item: the
// arrow keys and the opened list go on from there. A value the list lacks leaves the list
// where it was.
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
        {"2.1", false, Qt::Key_Down, "1"},   // no item: from where the list stood (none)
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
