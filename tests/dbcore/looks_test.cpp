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
    for (const Case& c : {Case{f->control<platform::VbComboBox>("cboCase"), QColor(255, 224, 192)},
            Case{f->control<platform::VbComboBox>("cboCase2"), info},
            Case{f->control<platform::VbComboBox>("cboDar"), info}}) {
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
    ASSERT_TRUE(f->control<platform::VbCheckBox>("chk100")->isChecked());
    const QImage img = shot(f->control<platform::VbCheckBox>("chk100"));
    auto darkest = [&](int fromX, int toX) {
        int g = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = fromX; x < toX; ++x)
                g = qMin(g, qGray(img.pixel(x, y)));
        return g;
    };
    // The tick as in any enabled box (a greyed tick would be no darker than the caption);
    // the caption in the application-workspace grey, 128, lightened at its edges.
    EXPECT_LT(darkest(0, 16), 100);
    EXPECT_GE(darkest(20, img.width()), 120);
}

} // namespace
