#include "dbcore/picturechoice.h"

#include "dbcore/fieldkinds.h"
#include "dbcore/recordpanel.h"
#include "dbcore/formpic.h"
#include "platform/gui/forms.h"

#include <QMainWindow>

namespace dbcore {

using namespace platform;

PictureChoice::PictureChoice(ChoiceHost& window) : m_window(window)
{
    const PictureField* picture = window.panel().fieldOf<PictureField>();
    if (!picture)
        return;   // a program without pictures
    const PictureField::Controls& c = picture->controls();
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

// The controls of the picture field, which a window with a chooser has.
const PictureField& PictureChoice::field() const { return *m_window.panel().fieldOf<PictureField>(); }

QWidget& PictureChoice::chooserOwnerWindow() { return m_window.servedWindow(); }
QString PictureChoice::langCode() const { return m_window.langCode(); }
QString PictureChoice::picturePath(const QString& name) const { return m_window.picturePath(name); }

QRect PictureChoice::pictureLabelRect() const
{
    return field().controls().lblAbb->geometry().translated(m_window.panel().controls().Frame1->pos());
}

QString PictureChoice::chosenPicture(bool criterion) const
{
    return (criterion ? field().controls().lblAbb2 : field().controls().lblAbb)->caption();
}

void PictureChoice::setChosenPicture(bool criterion, const QString& name)
{
    (criterion ? field().controls().lblAbb2 : field().controls().lblAbb)->setCaption(name);
}

void PictureChoice::previewPicture(const QString& path) { field().controls().Picture1->loadPicture(path); }

// The picture of the record being edited: the chooser opens in record mode.
void PictureChoice::cmdAbb_Click()
{
    m_window.servedWindow().setEnabled(false);
    if (FormPic* pic = load())
        showActivated(pic, &m_window.servedWindow());
}

// Only in edit mode, told by the label's background.
void PictureChoice::lblAbb_Click()
{
    if (field().controls().lblAbb->palette().color(QPalette::Window) == vbColor(kEditBackground))
        cmdAbb_Click();
}

// The picture criterion: the chooser opens, then is told to answer into lblAbb2.
void PictureChoice::cmdAbb2_Click()
{
    m_window.servedWindow().setEnabled(false);
    if (FormPic* pic = load()) {
        showActivated(pic, &m_window.servedWindow());
        pic->setCriterionMode();
    }
}

// Nothing opens while the button is disabled (a search run).
void PictureChoice::lblAbb2_Click()
{
    if (!field().controls().cmdAbb2->testAttribute(Qt::WA_ForceDisabled))
        cmdAbb2_Click();
}

} // namespace dbcore
