#include "dbcore/frmsplash.h"

#include "appframe/qtlanguage.h"
#include "appframe/settingsfiles.h"
#include "appframe/startup.h"
#include "dbcore/datamessages.h"
#include "dbcore/form1.h"
#include "dbcore/language.h"
#include "dbdata/pendingread.h"
#include "dbprofile/artwork.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/twips.h"

#include <QDir>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

frmSplash::frmSplash(const DbProfile& profile, std::unique_ptr<Form1>& mainWindow, const QString& productName)
    // The outer size as designed, with a fixed dialog border of 3 px each side.
    : appframe::StartupWindow(QSize(twipsToPx(profile.splashWidthTwips) - 2 * kFramePx,
                                    twipsToPx(profile.splashHeightTwips) - 2 * kFramePx)),
      m_profile(profile), m_mainWindow(mainWindow)
{
    // The data file is read while the program builds its windows.
    m_read = std::make_unique<dbdata::PendingRead>(resolvePath(AppInfo::path(), profile.dataFile),
                                                   static_cast<int>(profile.fields.size()));
    setPicture(artwork::splashPicture(productName, profile.appTitle));
}

frmSplash::~frmSplash() = default;

Form1& frmSplash::mainWindow()
{
    if (!m_mainWindow)
        m_mainWindow = Form1::load(m_profile);
    return *m_mainWindow;
}

bool frmSplash::FileExist(const QString& dateiname) { return platform::FileExist(dateiname); }

void frmSplash::LoadLanguage()
{
    const QString code = appframe::SettingsFiles(AppInfo::path()).languageCode();
    appframe::useQtLanguage(code);
    if (const std::optional<Language> language = languageOfCode(code))
        mainWindow().applyStartupLanguage(*language);
}

QWidget* frmSplash::load()
{
    Form1* f = nullptr;
    QString dataFile;
    appframe::StartupSequence loader;
    loader.onFailure([&f] { f->recordList()->records()->clear(); })
        .step([this] {
            LoadLanguage();
            return appframe::StepResult::next();
        })
        .yield()
        .step([&] {
            f = &mainWindow();
            dataFile = resolvePath(AppInfo::path(), f->profile().dataFile);
            return requireDataFile(f->langCode(), dataFile);
        })
        .yield()
        .step([&] {
            // The user learns now, not at the first refused store, that the list is not
            // the whole file; the program goes on with what was read.
            const dbdata::ReadStatus read = f->lvw_ReadData(f->recordList(), dataFile, false, m_read.get());
            tellIncompleteRead(f->langCode(), read, dataFile, f->dataFileSkippedLines());
            return appframe::StepResult::next();
        })
        .step([&] {
            const DbProfile& profile = f->profile();
            if (!profile.hasPictures())
                return appframe::StepResult::next();
            const QString placeholder = resolvePath(
                AppInfo::path(), profile.pictureFolder + QLatin1Char('\\') + profile.placeholder + QStringLiteral(".bmp"));
            if (FileExist(placeholder))
                return appframe::StepResult::next();
            QString text, title;
            pictureMessage(f->langCode(),
                                     QDir::toNativeSeparators(resolvePath(AppInfo::path(), profile.pictureFolder)), text, title);
            return appframe::StepResult::fail(text, title);
        })
        .step([&] {
            fillValueLists(*f);
            return appframe::StepResult::next();
        })
        .yield();
    return loader.run() ? f : nullptr;
}

void frmSplash::fillValueLists(Form1& f) { f.panel().fillLists(); }

} // namespace dbcore
