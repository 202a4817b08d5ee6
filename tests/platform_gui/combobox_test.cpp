#include "platform/gui/controls.h"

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
