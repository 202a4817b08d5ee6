#include "dbcore/form1.h"

#include "dbcore/formpic.h"

namespace dbcore {

using namespace platform;

void Form1::wirePictures()
{
    connect(cmdAbb, &VbCommandButton::Click, this, &Form1::cmdAbb_Click);
    connect(lblAbb, &VbLabel::Click, this, &Form1::lblAbb_Click);
    connect(cmdAbb2, &VbCommandButton::Click, this, &Form1::cmdAbb2_Click);
    connect(lblAbb2, &VbLabel::Click, this, &Form1::lblAbb2_Click);
    connect(M1Datasheet, &QAction::triggered, this, &Form1::M1Datasheet_Click);
}

// The picture of the record being edited: the chooser opens in record mode.
void Form1::cmdAbb_Click()
{
    setEnabled(false);
    FormPic::get(m_profile)->show();
}

// Only in edit mode, told by the label's background.
void Form1::lblAbb_Click()
{
    if (lblAbb->palette().color(QPalette::Window) == vbColor(kEditBackground))
        cmdAbb_Click();
}

// The picture criterion: the chooser opens, then is told to answer into lblAbb2.
void Form1::cmdAbb2_Click()
{
    setEnabled(false);
    FormPic* pic = FormPic::get(m_profile);
    pic->show();
    pic->lbl1->setCaption(QStringLiteral("1"));
}

// Nothing opens while the button is disabled (a search run).
void Form1::lblAbb2_Click()
{
    if (!cmdAbb2->testAttribute(Qt::WA_ForceDisabled))
        cmdAbb2_Click();
}

} // namespace dbcore
