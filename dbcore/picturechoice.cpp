#include "dbcore/picturechoice.h"

#include "dbcore/fieldkinds.h"
#include "dbcore/recordpanel.h"
#include "dbcore/formpic.h"
#include "platform/gui/forms.h"

#include "platform/gui/controls.h"

namespace dbcore {

using namespace platform;

PictureChoice::PictureChoice(WindowContext& window, VbFrame* Frame1)
    : m_window(window), m_Frame1(Frame1), m_field(window.panel().fieldOf<PictureField>())
{
    if (!m_field)
        return;   // a program without pictures
    const PictureField::Controls& c = m_field->controls();
    connect(c.cmdAbb, &VbCommandButton::Click, this, &PictureChoice::cmdAbb_Click);
    connect(c.lblAbb, &VbLabel::Click, this, &PictureChoice::lblAbb_Click);
    connect(c.cmdAbb2, &VbCommandButton::Click, this, &PictureChoice::cmdAbb2_Click);
    connect(c.lblAbb2, &VbLabel::Click, this, &PictureChoice::lblAbb2_Click);
}

PictureChoice::~PictureChoice() { delete m_chooser.data(); }

// A chooser counts from its loading until it starts to unload.
FormPic* PictureChoice::chooser() const { return m_chooser && m_chooser->isLoaded() ? m_chooser.data() : nullptr; }

FormPic* PictureChoice::load()
{
    if (!chooser()) {
        m_chooser = new FormPic(*this, m_window.profile());
        m_chooser->Form_Load();
    }
    return chooser();
}

QWidget* PictureChoice::dialogParent() { return m_window.dialogParent(); }
QString PictureChoice::langCode() const { return m_window.langCode(); }
QString PictureChoice::picturePath(const QString& name) const { return m_window.picturePath(name); }

QRect PictureChoice::pictureLabelRect() const
{
    return m_field->controls().lblAbb->geometry().translated(m_Frame1->pos());
}

QString PictureChoice::chosenPicture(bool criterion) const
{
    return (criterion ? m_field->controls().lblAbb2 : m_field->controls().lblAbb)->caption();
}

void PictureChoice::setChosenPicture(bool criterion, const QString& name)
{
    (criterion ? m_field->controls().lblAbb2 : m_field->controls().lblAbb)->setCaption(name);
}

void PictureChoice::previewPicture(const QString& path) { m_field->preview(path); }

// The picture of the record being edited: the chooser opens in record mode.
void PictureChoice::cmdAbb_Click()
{
    m_window.setWindowEnabled(false);
    if (FormPic* pic = load())
        showActivated(pic, m_window.dialogParent());
}

// Only in edit mode, told by the label's background.
void PictureChoice::lblAbb_Click()
{
    if (m_field->controls().lblAbb->palette().color(QPalette::Window) == vbColor(kEditBackground))
        cmdAbb_Click();
}

// The picture criterion: the chooser opens, then is told to answer into lblAbb2.
void PictureChoice::cmdAbb2_Click()
{
    m_window.setWindowEnabled(false);
    if (FormPic* pic = load()) {
        showActivated(pic, m_window.dialogParent());
        pic->setCriterionMode();
    }
}

// Nothing opens while the button is disabled (a search run).
void PictureChoice::lblAbb2_Click()
{
    if (!m_field->controls().cmdAbb2->testAttribute(Qt::WA_ForceDisabled))
        cmdAbb2_Click();
}

} // namespace dbcore
