#include "dbcore/form1.h"

#include "dbcore/formpic.h"

namespace dbcore {

using namespace dbprofile;

using namespace platform;

void Form1::wirePictures()
{
    connect(M1Datasheet, &QAction::triggered, this, &Form1::M1Datasheet_Click);
    const PanelControls& c = panelControls();
    if (!c.lblAbb)
        return;   // a program without pictures
    connect(c.cmdAbb, &VbCommandButton::Click, this, &Form1::cmdAbb_Click);
    connect(c.lblAbb, &VbLabel::Click, this, &Form1::lblAbb_Click);
    connect(c.cmdAbb2, &VbCommandButton::Click, this, &Form1::cmdAbb2_Click);
    connect(c.lblAbb2, &VbLabel::Click, this, &Form1::lblAbb2_Click);
}

// The loaded chooser, loaded anew when the last one was unloaded; nullptr when it was
// unloaded again while loading.
FormPic* Form1::loadPictureChooser()
{
    if (!pictureChooser()) {
        m_pictureChooser = new FormPic(*this, m_profile);
        m_pictureChooser->Form_Load();
    }
    return pictureChooser();
}

QRect Form1::pictureLabelRect() const { return panelControls().lblAbb->geometry().translated(panelControls().Frame1->pos()); }
QString Form1::chosenPicture(bool criterion) const { return (criterion ? panelControls().lblAbb2 : panelControls().lblAbb)->caption(); }
void Form1::setChosenPicture(bool criterion, const QString& name) { (criterion ? panelControls().lblAbb2 : panelControls().lblAbb)->setCaption(name); }
void Form1::previewPicture(const QString& path) { panelControls().Picture1->loadPicture(path); }

// The picture of the record being edited: the chooser opens in record mode.
void Form1::cmdAbb_Click()
{
    setEnabled(false);
    if (FormPic* pic = loadPictureChooser())
        showActivated(pic, this);
}

// Only in edit mode, told by the label's background.
void Form1::lblAbb_Click()
{
    if (panelControls().lblAbb->palette().color(QPalette::Window) == vbColor(kEditBackground))
        cmdAbb_Click();
}

// The picture criterion: the chooser opens, then is told to answer into lblAbb2.
void Form1::cmdAbb2_Click()
{
    setEnabled(false);
    if (FormPic* pic = loadPictureChooser()) {
        showActivated(pic, this);
        pic->lbl1->setCaption(QStringLiteral("1"));
    }
}

// Nothing opens while the button is disabled (a search run).
void Form1::lblAbb2_Click()
{
    if (!panelControls().cmdAbb2->testAttribute(Qt::WA_ForceDisabled))
        cmdAbb2_Click();
}

} // namespace dbcore
