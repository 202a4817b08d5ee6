/*
 * Builds the about box in two stages. The constructor lays out the background, labels, OK button
 * and a hidden file list; Form_Load then asks the owner for the language and record count and puts
 * the finished lines into the labels. The picture count comes last, read from the hidden list once
 * it has the profile's pattern and folder.
 */
#include "dbcore/formabout.h"

#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

namespace dbcore {

using namespace platform;

FormAbout::FormAbout(appframe::AboutBoxOwner& owner, const dbprofile::DbProfile& profile, bool countsPictures)
    : AboutBox(owner), m_profile(profile), m_countsPictures(countsPictures)
{
    setFont(sansSerif());
    // The designed size is the area the controls lie in: taken as the outer size, the
    // frame and caption would cut the OK button (it ends 3135 twips down).
    setFixedSize(twipsToPx(kWidthTwips), twipsToPx(kHeightTwips));

    // Placed in pixels, unlike the labels' twips, and created first so that siblings made later
    // stack above it.
    auto* picture = new VbPicture(this);
    picture->setGeometry(0, 0, 465, 233);
    picture->setPicture(appframe::aboutBackground());

    const QString sans = QStringLiteral("MS Sans Serif");
    Label1 = addLabel("Label1", 120, 240, 4095, 495, vbFont(sans, 13.5, true), VbAlign::Center);
    Label2 = addLabel("Label2", 120, 720, 4095, 375, vbFont(sans, 9.75, true), VbAlign::Center);
    Label3 = addLabel("Label3", 120, 1320, 4095, 375, vbFont(sans, 9.75, true), VbAlign::Center);
    Label4 = addLabel("Label4", 120, 2040, 4095, 255, vbFont(sans, 8.25), VbAlign::Left);
    Label5 = addLabel("Label5", 120, 2280, 4095, 255, vbFont(sans, 8.25), VbAlign::Left);
    addOkButton(1680, 2760);

    File1 = new VbFileListBox(this);
    File1->setObjectName(QStringLiteral("File1"));
    placeTwips(File1, 2640, 720, 1455, 675);
    File1->hide();

    centreOnScreen(this);
}

void FormAbout::Form_Load()
{
    loadHeading(Label1, Label2, Label3);
    const appframe::AboutBoxOwner* o = owner();
    if (!o)
        return;
    const QString code = o->langCode();
    // An empty line leaves the label's caption as it was.
    if (const QString line = appframe::componentsLine(code, o->recordCount()); !line.isEmpty())
        Label4->setCaption(line);

    // A program without pictures counts only its records.
    if (!m_countsPictures) {
        // Only the top of Label4 changes, and the picture folder is not read.
        Label5->hide();
        Label4->move(Label4->x(), twipsToPx(m_profile.aboutCountTopTwips));
        return;
    }

    // Pending events run here and may close the box, so the file list is touched only while it is
    // still loaded.
    if (!doEvents() || !isLoaded())
        return;

    File1->setPattern(m_profile.picturePattern);
    File1->setPath(resolvePath(AppInfo::path(), m_profile.pictureFolder));

    if (const QString line = appframe::picturesLine(code, File1->ListCount()); !line.isEmpty())
        Label5->setCaption(line);
}

} // namespace dbcore
