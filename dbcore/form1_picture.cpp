#include "dbcore/form1.h"

#include "dbcore/fieldkinds.h"
#include "dbcore/formpic.h"

namespace dbcore {

using namespace dbprofile;

using namespace platform;

namespace {

// The controls of the picture field, which a window with a chooser has.
const PictureField::Controls& pictureOf(const RecordPanel& panel) { return panel.fieldOf<PictureField>()->controls(); }

} // namespace

void Form1::wirePictures()
{
    const PictureField* picture = m_panel->fieldOf<PictureField>();
    if (!picture)
        return;   // a program without pictures
    const PictureField::Controls& c = picture->controls();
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

QRect Form1::pictureLabelRect() const { return pictureOf(*m_panel).lblAbb->geometry().translated(panelControls().Frame1->pos()); }
QString Form1::chosenPicture(bool criterion) const { return (criterion ? pictureOf(*m_panel).lblAbb2 : pictureOf(*m_panel).lblAbb)->caption(); }
void Form1::setChosenPicture(bool criterion, const QString& name) { (criterion ? pictureOf(*m_panel).lblAbb2 : pictureOf(*m_panel).lblAbb)->setCaption(name); }
void Form1::previewPicture(const QString& path) { pictureOf(*m_panel).Picture1->loadPicture(path); }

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
    if (pictureOf(*m_panel).lblAbb->palette().color(QPalette::Window) == vbColor(kEditBackground))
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
    if (!pictureOf(*m_panel).cmdAbb2->testAttribute(Qt::WA_ForceDisabled))
        cmdAbb2_Click();
}

} // namespace dbcore
