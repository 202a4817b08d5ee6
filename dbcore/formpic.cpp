/*
 * Lets the user pick a picture file from the profile's folder and hands the choice to the owner. A
 * click in the list only previews the file; OK stores its name with the owner, and Cancel previews
 * the stored picture again. Both then enable the main window and unload the chooser. The caption
 * of lbl1 holds the mode, which decides which of the owner's two choices is read and written.
 */
#include "dbcore/formpic.h"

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

using namespace dbprofile;

using namespace platform;

FormPic::FormPic(PictureChooserOwner& owner, const DbProfile& profile) : m_owner(owner), m_profile(profile)
{
    // Above all windows, unless the program keeps it among the others.
    if (m_profile.chooser.onTop)
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("FormPic"));
    setWindowTitle(QStringLiteral("Abbildung"));
    setFont(sansSerif());
    // The designed size is the area the controls lie in: the buttons end 90 twips above
    // its bottom edge and the list keeps 60 twips on either side.
    setFixedSize(twipsToPx(kWidthTwips), twipsToPx(kHeightTwips));

    File1 = new VbFileListBox(this);
    File1->setObjectName(QStringLiteral("File1"));
    placeTwips(File1, 60, 120, 1455, 2235);
    cmdOK = new VbCommandButton(m_profile.chooser.okCaption, this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeTwips(cmdOK, 60, 2400, 1455, 375);
    // Stays disabled until File1_Click runs, so OK needs a click in the list first.
    cmdOK->setEnabled(false);
    setDefaultButton(cmdOK);
    cmdCancel = new VbCommandButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    platform::setEscapeButton(this, cmdCancel);
    placeTwips(cmdCancel, 60, 2880, 1455, 375);
    lbl1 = new VbLabel(this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    placeTwips(lbl1, 120, 3480, 1335, 255);
    lbl1->setBorderSingle(true);
    lbl1->setCaption(QStringLiteral("0"));

    connect(File1, &VbFileListBox::Click, this, &FormPic::File1_Click);
    connect(cmdOK, &VbCommandButton::Click, this, &FormPic::cmdOK_Click);
    connect(cmdCancel, &VbCommandButton::Click, this, &FormPic::cmdCancel_Click);
}

void FormPic::Form_Load()
{
    SetLanguage();
    // Pending events may unload the chooser, hence the check before placing it and filling the
    // list.
    doEvents();
    if (!isLoaded())
        return;
    // The sum leaves out the main window's border, title bar and menu bar, as designed:
    // the chooser opens beside the record's picture label, a little above it.
    const QRect main = m_owner.dialogParent()->geometry();
    const QRect label = m_owner.pictureLabelRect();
    // geometry() leaves out the window frame, so the frame and caption are subtracted to get the
    // outer corner.
    const int mainLeft = pxToTwips(main.x() - kFramePx);
    const int mainTop = pxToTwips(main.y() - kFramePx - kCaptionPx);
    // Leaves a gap of 100 twips right of the label. At 15 twips to a pixel, a label at x 200 and
    // 100 wide gives mainLeft + 3000 + 1500 + 100.
    const int left = mainLeft + pxToTwips(label.x()) + pxToTwips(label.width()) + 100;
    const int top = mainTop + pxToTwips(label.y());
    moveOuterTwips(left, top);
    const QString folder = resolvePath(AppInfo::path(), m_profile.pictureFolder);
    File1->setPath(folder);
    File1->setPattern(m_profile.picturePattern);
}

void FormPic::moveOuterTwips(int leftTwips, int topTwips)
{
    // The reverse of the sums in Form_Load: setGeometry wants the inner area, so the frame and
    // tool caption are added back.
    setGeometry(twipsToPx(leftTwips) + kFramePx, twipsToPx(topTwips) + kFramePx + kToolCaptionPx, width(), height());
}

void FormPic::SetLanguage()
{
    const QString code = m_owner.langCode();
    // Without texts for the language, the title and Cancel caption set by the constructor stay.
    if (const ChooserText* t = textsFor(m_profile.chooser.texts, code)) {
        setWindowTitle(QString::fromUtf8(t->caption));
        // The list of pictures stands alone in the chooser: it speaks the chooser's title.
        File1->setAccessibleName(windowTitle());
        cmdCancel->setCaption(QString::fromUtf8(t->cancel));
    }
}

void FormPic::Form_Resize()
{
    // Above all windows, at the chooser's own place and size.
    if (m_placedOnTop || !m_profile.chooser.onTop)
        return;
    // Set before the window is shown again below, so that a resize event from that returns at
    // once.
    m_placedOnTop = true;
    if (!(windowFlags() & Qt::WindowStaysOnTopHint)) {
        // Changing window flags hides a Qt window and can move it, so its place is saved, restored
        // and the window shown again.
        const QRect place = geometry();
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        setGeometry(place);
        show();
    }
}

void FormPic::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Qt can deliver a resize event before the window is visible; such events are passed over.
    if (isVisible())
        Form_Resize();
}

bool FormPic::criterionMode() const { return val(lbl1->caption()) == 1.0; }

void FormPic::setCriterionMode() { lbl1->setCaption(QStringLiteral("1")); }

void FormPic::loadIntoPicture1(const QString& path)
{
    // An empty path leaves the current preview standing.
    if (!path.isEmpty())
        m_owner.previewPicture(path);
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
    const QString file = File1->FileName();
    // The last four characters, a dot and a three-letter extension, are cut: "rose.jpg" is stored
    // as "rose". With a shorter or empty name nothing is stored, but the chooser still closes.
    if (file.size() >= 4) {
        m_owner.setChosenPicture(criterionMode(), file.left(file.size() - 4));
        loadIntoPicture1(m_owner.picturePath(m_owner.chosenPicture(criterionMode())));
    }
    enableMainWindow();
    Unload();
}

void FormPic::cmdCancel_Click()
{
    // Clicks in the list never change the owner's choice, so it still names the earlier picture;
    // the placeholder stands in when there is none.
    const QString name = m_owner.chosenPicture(criterionMode());
    loadIntoPicture1(m_owner.picturePath(name.isEmpty() ? m_profile.placeholder : name));
    enableMainWindow();
    Unload();
}

void FormPic::enableMainWindow()
{
    m_owner.dialogParent()->setEnabled(true);
}

// Repeats what OK and Cancel have done, harmlessly, and covers an unload that went through
// neither.
void FormPic::Form_Unload() { enableMainWindow(); }

} // namespace dbcore
