// The multi-line plain-text box and windows whose Close item was removed.
#include "platform/gui/forms.h"
#include "platform/gui/multiline.h"

#include <QApplication>
#include <QCloseEvent>
#include <QClipboard>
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

} // namespace
