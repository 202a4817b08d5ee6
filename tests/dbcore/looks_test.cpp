// How the main window's controls are drawn.
#include "dbfixture.h"

#include <QImage>

using dbcore::Form1;

namespace {

using Looks = DbProgramFixture;

QImage shot(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(Looks, DropDownListsAreFlatFieldsInTheirBackColour)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    f->show();
    struct Case {
        platform::VbComboBox* box;
        QColor back;
    };
    const QColor info(0xFF, 0xFF, 0xE1);
    for (const Case& c : {Case{f->cboCase, QColor(255, 224, 192)}, Case{f->cboCase2, info}, Case{f->cboDar, info}}) {
        const QImage img = shot(c.box);
        const QRect text = c.box->textRect();
        // A column right of any text, from the top to the bottom of the field: one colour.
        const int x = text.right() - 1;
        for (int y = text.top() + 2; y < text.bottom() - 1; ++y)
            EXPECT_EQ(img.pixelColor(x, y), c.back) << c.box->currentText().toStdString() << " row " << y;
    }
}

TEST_F(Looks, HitLimitCaptionIsGreyItsTickBlack)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_TRUE(f->chk100->isChecked());
    const QImage img = shot(f->chk100);
    int darkInBox = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < 16; ++x)
            darkInBox += qGray(img.pixel(x, y)) < 64;
    EXPECT_GT(darkInBox, 4);   // the tick, drawn as in any enabled box
    int darkInText = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 20; x < img.width(); ++x)
            darkInText += qGray(img.pixel(x, y)) < 64;
    EXPECT_EQ(darkInText, 0);  // the caption in the application-workspace grey
}

} // namespace
