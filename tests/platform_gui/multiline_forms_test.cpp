// The multi-line plain-text box, windows whose Close item was removed, and what Escape
// does in a window.
#include "platform/gui/forms.h"
#include "platform/gui/multiline.h"

#include <QApplication>
#include <QCloseEvent>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::VbMultiLineBox;

namespace {

// A box whose filter drops "|" and turns "\" into "±", as the note boxes do.
class MultiLineBox : public testing::Test {
protected:
    QWidget window;
    VbMultiLineBox* box = nullptr;
    int changes = 0;

    void SetUp() override
    {
        box = new VbMultiLineBox(&window);
        box->setGeometry(0, 0, 200, 100);
        box->keyPress = [](int& k) {
            if (k == '|')
                k = 0;
            else if (k == '\\')
                k = 177;
        };
        QObject::connect(box, &VbMultiLineBox::Change, [this] { ++changes; });
        window.show();
        box->setFocus();
    }
};

TEST_F(MultiLineBox, FiltersTypedAndPastedTextAlike)
{
    QTest::keyClicks(box, QStringLiteral("a|b\\c"));
    EXPECT_EQ(box->text(), QString::fromUtf8("ab±c"));
    // Pasting and dropping both arrive through the box's mime-data insertion.
    QApplication::clipboard()->setText(QStringLiteral("\nxy\\z <b>"));
    box->moveCursor(QTextCursor::End);
    box->paste();
    EXPECT_EQ(box->text(), QString::fromUtf8("ab±c\nxy±z <b>"));
}

TEST_F(MultiLineBox, KeepsMarkupAsTextAndChangesOnlyOnRealChange)
{
    box->setText(QStringLiteral("<b>NE555</b> Vcc < 18 V"));
    EXPECT_EQ(box->text(), QStringLiteral("<b>NE555</b> Vcc < 18 V"));
    const int after = changes;
    box->setText(QStringLiteral("<b>NE555</b> Vcc < 18 V"));
    EXPECT_EQ(changes, after);
    box->setText(QStringLiteral("a\r\nb"));
    EXPECT_EQ(box->text(), QStringLiteral("a\nb"));
    box->setLocked(true);
    QTest::keyClicks(box, QStringLiteral("zz"));
    EXPECT_EQ(box->text(), QStringLiteral("a\nb"));
}

TEST(CloseMenu, UserCloseRefusedCodeCloseWorks)
{
    QWidget w;
    w.show();
    platform::removeCloseMenu(&w);
    EXPECT_TRUE(platform::closeMenuRemoved(&w));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w.isVisible());
    QCloseEvent e;
    QApplication::sendEvent(&w, &e);
    EXPECT_FALSE(e.isAccepted());
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(platform::closeByCode(&w));
    EXPECT_FALSE(w.isVisible());
}

// Escape in a window, either way, from the control that has the keyboard or with none: the
// escape button is pressed only while it is enabled and shown, the window closes as by its
// close box (not when its Close item was removed), a later setting replaces the earlier,
// and Escape with a modifier does nothing.
TEST(EscapeKey, PressesTheEscapeButtonOrClosesTheWindow)
{
    enum class Way { Button, Closes, ButtonThenCloses, ClosesThenButton };
    const struct {
        const char* name;
        Way way;
        bool buttonEnabled;
        bool buttonShown;
        bool closeMenuRemoved;
        Qt::KeyboardModifiers modifiers;
        bool fromBox;   // the key comes from a line edit that has the keyboard
        bool pressed;
        bool closed;
    } cases[] = {
        {"button", Way::Button, true, true, false, Qt::NoModifier, true, true, false},
        {"button, no control", Way::Button, true, true, false, Qt::NoModifier, false, true, false},
        {"button disabled", Way::Button, false, true, false, Qt::NoModifier, true, false, false},
        {"button hidden", Way::Button, true, false, false, Qt::NoModifier, true, false, false},
        {"button, Shift", Way::Button, true, true, false, Qt::ShiftModifier, true, false, false},
        {"closes", Way::Closes, true, true, false, Qt::NoModifier, true, false, true},
        {"closes, no control", Way::Closes, true, true, false, Qt::NoModifier, false, false, true},
        {"closes, Ctrl", Way::Closes, true, true, false, Qt::ControlModifier, true, false, false},
        {"closes, no Close item", Way::Closes, true, true, true, Qt::NoModifier, true, false, false},
        {"button replaced", Way::ButtonThenCloses, true, true, false, Qt::NoModifier, true, false, true},
        {"closing replaced", Way::ClosesThenButton, true, true, false, Qt::NoModifier, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* box = new QLineEdit(&window);
        auto* button = new QPushButton(QStringLiteral("Abbrechen"), &window);
        button->move(0, 40);
        button->setEnabled(c.buttonEnabled);
        int presses = 0;
        QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
        switch (c.way) {
        case Way::Button:
            platform::setEscapeButton(&window, button);
            break;
        case Way::Closes:
            platform::setEscapeClosesWindow(&window);
            break;
        case Way::ButtonThenCloses:
            platform::setEscapeButton(&window, button);
            platform::setEscapeClosesWindow(&window);
            break;
        case Way::ClosesThenButton:
            platform::setEscapeClosesWindow(&window);
            platform::setEscapeButton(&window, button);
            break;
        }
        window.show();
        button->setVisible(c.buttonShown);
        if (c.closeMenuRemoved)
            platform::removeCloseMenu(&window);
        if (c.fromBox)
            box->setFocus();
        QTest::keyClick(c.fromBox ? static_cast<QWidget*>(box) : &window, Qt::Key_Escape, c.modifiers);
        EXPECT_EQ(presses, c.pressed ? 1 : 0);
        EXPECT_EQ(window.isVisible(), !c.closed);
    }
}

} // namespace
