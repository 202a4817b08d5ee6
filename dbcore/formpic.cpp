#include "dbcore/formpic.h"

#include "dbcore/form1.h"
#include "dbprofile/langtable.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>

namespace dbcore {

using namespace platform;

namespace {
FormPic* g_formPic = nullptr;
} // namespace

FormPic* FormPic::get(const DbProfile& profile)
{
    if (!g_formPic) {
        g_formPic = new FormPic(profile);
        // The chooser goes with the main window it serves.
        if (Form1* f = Form1::existing())
            connect(f, &QObject::destroyed, g_formPic, [pic = g_formPic] { delete pic; });
        g_formPic->Form_Load();
    }
    return g_formPic;
}

FormPic* FormPic::existing() { return g_formPic; }

FormPic::FormPic(const DbProfile& profile) : m_profile(profile)
{
    // Above all windows, unless the program keeps it among the others.
    if (m_profile.chooserOnTop)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Abbildung"));
    setFont(sansSerif());
    // The designed size is the area the controls lie in: the buttons end 90 twips above
    // its bottom edge and the list keeps 60 twips on either side.
    setFixedSize(twipsToPx(kWidthTwips), twipsToPx(kHeightTwips));

    File1 = new VbFileListBox(this);
    placeTwips(File1, 60, 120, 1455, 2235);
    cmdOK = new VbCommandButton(m_profile.chooserOkCaption, this);
    placeTwips(cmdOK, 60, 2400, 1455, 375);
    cmdOK->setEnabled(false);
    setDefaultButton(cmdOK);
    cmdCancel = new VbCommandButton(QStringLiteral("&Abbrechen"), this);
    placeTwips(cmdCancel, 60, 2880, 1455, 375);
    lbl1 = new VbLabel(this);
    placeTwips(lbl1, 120, 3480, 1335, 255);
    lbl1->setBorderSingle(true);
    lbl1->setCaption(QStringLiteral("0"));

    connect(File1, &VbFileListBox::Click, this, &FormPic::File1_Click);
    connect(cmdOK, &VbCommandButton::Click, this, &FormPic::cmdOK_Click);
    connect(cmdCancel, &VbCommandButton::Click, this, &FormPic::cmdCancel_Click);
}

FormPic::~FormPic() { forget(); }

void FormPic::forget()
{
    if (g_formPic == this)
        g_formPic = nullptr;
}

void FormPic::Form_Load()
{
    SetLanguage();
    doEvents();
    if (!isLoaded())
        return;
    Form1* f = Form1::existing();
    if (f) {
        // The sum leaves out the main window's border, title bar and menu bar, as designed:
        // the chooser opens beside the record's picture label, a little above it.
        const int mainLeft = pxToTwips(f->geometry().x() - kFramePx);
        const int mainTop = pxToTwips(f->geometry().y() - kFramePx - kCaptionPx);
        const int left = mainLeft + pxToTwips(f->Frame1->x()) + pxToTwips(f->lblAbb->x()) + pxToTwips(f->lblAbb->width()) + 100;
        const int top = mainTop + pxToTwips(f->Frame1->y()) + pxToTwips(f->lblAbb->y());
        moveOuterTwips(left, top);
    }
    const QString folder = resolvePath(AppInfo::path(), f ? f->profile().pictureFolder : QStringLiteral("\\Abb"));
    File1->setPath(folder);
    File1->setPattern(m_profile.picturePattern);
}

void FormPic::moveOuterTwips(int leftTwips, int topTwips)
{
    setGeometry(twipsToPx(leftTwips) + kFramePx, twipsToPx(topTwips) + kFramePx + kToolCaptionPx, width(), height());
}

void FormPic::SetLanguage()
{
    const Form1* f = Form1::existing();
    if (!f)
        return;
    const QString code = f->langCode();
    if (const ChooserText* t = textsFor(m_profile.chooserTexts, code)) {
        setWindowTitle(QString::fromUtf8(t->caption));
        cmdCancel->setCaption(QString::fromUtf8(t->cancel));
    }
}

void FormPic::Form_Resize()
{
    // Above all windows, at the chooser's own place and size.
    if (m_placedOnTop || !m_profile.chooserOnTop)
        return;
    m_placedOnTop = true;
    if (!(windowFlags() & Qt::WindowStaysOnTopHint)) {
        const QRect place = geometry();
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        setGeometry(place);
        show();
    }
}

void FormPic::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (isVisible())
        Form_Resize();
}

bool FormPic::criterionMode() const { return val(lbl1->caption()) == 1.0; }

void FormPic::loadIntoPicture1(const QString& path)
{
    Form1* f = Form1::existing();
    if (f && !path.isEmpty())
        f->Picture1->loadPicture(path);
}

void FormPic::File1_Click()
{
    const QString name = File1->FileName();
    if (!name.isEmpty() && isSafeFileName(name))
        loadIntoPicture1(QDir(File1->Path()).filePath(name));
    cmdOK->setEnabled(true);
}

void FormPic::cmdOK_Click()
{
    Form1* f = Form1::existing();
    const QString file = File1->FileName();
    if (f && file.size() >= 4) {
        const QString chosen = file.left(file.size() - 4);
        VbLabel* target = criterionMode() ? f->lblAbb2 : f->lblAbb;
        target->setCaption(chosen);
        loadIntoPicture1(f->picturePath(target->caption()));
    }
    enableMainWindow();
    Unload();
}

void FormPic::cmdCancel_Click()
{
    Form1* f = Form1::existing();
    if (f) {
        const QString name = (criterionMode() ? f->lblAbb2 : f->lblAbb)->caption();
        loadIntoPicture1(f->picturePath(name.isEmpty() ? f->profile().placeholder : name));
    }
    enableMainWindow();
    Unload();
}

void FormPic::enableMainWindow()
{
    if (Form1* f = Form1::existing()) {
        f->setEnabled(true);
        f->activateWindow();
    }
}

void FormPic::Form_Unload() { enableMainWindow(); }

} // namespace dbcore
