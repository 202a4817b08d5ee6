/*
 * Fits the general start-up window to one database profile. It hands the base class the picture
 * size, the data file's path and the number of fields, supplies the main window on request, and
 * adds two steps: a check for the placeholder picture and the filling of the value lists. Both
 * steps work on the main window in the caller's slot, so the slot must be filled before they run.
 */
#include "dbcore/frmsplash.h"

#include "appframe/startup.h"
#include "dbcore/datamessages.h"
#include "dbcore/form1.h"
#include "dbprofile/artwork.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/twips.h"

#include <QDir>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

// The profile and the slot are kept as references, so both must outlive this window.
frmSplash::frmSplash(const DbProfile& profile, std::unique_ptr<Form1>& mainWindow, PanelFactory makePanel,
                     const QString& productName)
    // The outer size as designed, with a fixed dialog border of 3 px each side.
    : DataSplash(QSize(twipsToPx(profile.splashWidthTwips) - 2 * kFramePx,
                       twipsToPx(profile.splashHeightTwips) - 2 * kFramePx),
                 resolvePath(AppInfo::path(), profile.dataFile), static_cast<int>(profile.fields.size()), false),
      m_profile(profile), m_makePanel(makePanel), m_mainWindow(mainWindow)
{
    setPicture(artwork::splashPicture(productName, profile.appTitle));
}

StartupTarget& frmSplash::mainWindow()
{
    // Only an empty slot gets a new window; later calls return the same one.
    if (!m_mainWindow)
        m_mainWindow = Form1::load(m_profile, m_makePanel);
    return *m_mainWindow;
}

void frmSplash::addSteps(appframe::StartupSequence& loader)
{
    loader
        .step([this] {
            // The slot is read when the step runs, not when it is added, since it may still be
            // empty at that time.
            Form1& f = *m_mainWindow;
            const DbProfile& profile = f.profile();
            // A panel without a picture field needs no placeholder, so its absence is no error
            // there.
            if (!f.panel().declared(FieldKind::Picture))
                return appframe::StepResult::next();
            const QString placeholder = resolvePath(
                AppInfo::path(), profile.pictureFolder + QLatin1Char('\\') + profile.placeholder + QStringLiteral(".bmp"));
            if (FileExist(placeholder))
                return appframe::StepResult::next();
            QString text, title;
            pictureMessage(f.langCode(), QDir::toNativeSeparators(resolvePath(AppInfo::path(), profile.pictureFolder)),
                           text, title);
            return appframe::StepResult::fail(text, title);
        })
        .step([this] {
            m_mainWindow->panel().fillLists();
            return appframe::StepResult::next();
        });
}

} // namespace dbcore
