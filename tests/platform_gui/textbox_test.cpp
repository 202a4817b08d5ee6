#include "platform/gui/controls.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A text box never cuts text it is given, however long (a record's description read from
// its file, a hidden working box that carries it to the store); only typing is limited.
TEST(TextBox, TextSetByCodeIsKeptWholeAndOnlyTypingIsLimited)
{
    QWidget window;
    auto* box = new platform::VbTextBox(&window);
    window.show();
    for (const int length : {32767, 32768, 40000}) {
        const QString text(length, QLatin1Char('x'));
        box->setText(text);
        EXPECT_EQ(box->text().size(), length);
    }
    box->setText(QString());
    box->setTypingLimit(4);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("123456"));
    EXPECT_EQ(box->text(), QStringLiteral("1234"));
}

} // namespace
