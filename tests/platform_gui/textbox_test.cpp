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

namespace {

QImage shot(QWidget* w)
{
    QImage img(w->size(), QImage::Format_RGB32);
    w->render(&img);
    return img;
}

// A caption underlines the character after "&" and shows "&&" as one "&"; a label or
// frame that shows data shows every "&" as it is.
TEST(Captions, AmpersandMarksAMnemonicOnlyInCaptions)
{
    QWidget window;
    auto* label = new platform::VbLabel(&window);
    label->setGeometry(0, 0, 120, 20);
    auto* plain = new platform::VbLabel(&window);
    plain->setGeometry(0, 30, 120, 20);
    window.show();

    label->setCaption(QStringLiteral("C1 &> 47"));
    plain->setCaption(QStringLiteral("C1 > 47"));
    EXPECT_EQ(label->text(), plain->text());
    EXPECT_NE(shot(label), shot(plain));   // the underline under ">"
    label->setCaption(QStringLiteral("R&&D"));
    EXPECT_EQ(label->text(), QStringLiteral("R&D"));

    // Data: "R&D1" reads as the caption "R&&D1" does.
    label->setUseMnemonic(false);
    label->setCaption(QStringLiteral("R&D1"));
    EXPECT_EQ(label->text(), QStringLiteral("R&D1"));
    plain->setCaption(QStringLiteral("R&&D1"));
    EXPECT_EQ(shot(label), shot(plain));
    label->setCaption(QStringLiteral("R&&D1"));
    EXPECT_EQ(label->text(), QStringLiteral("R&&D1"));

    auto* frame = new platform::VbFrame(&window);
    frame->setGeometry(0, 60, 120, 40);
    auto* other = new platform::VbFrame(&window);
    other->setGeometry(0, 110, 120, 40);
    frame->setCaption(QStringLiteral("&Typ"));
    other->setCaption(QStringLiteral("Typ"));
    EXPECT_NE(shot(frame), shot(other));
    frame->setUseMnemonic(false);
    frame->setCaption(QStringLiteral("R&D1"));
    other->setCaption(QStringLiteral("R&&D1"));
    EXPECT_EQ(shot(frame), shot(other));
    other->setCaption(QStringLiteral("RD1"));
    EXPECT_NE(shot(frame), shot(other));
}

} // namespace
