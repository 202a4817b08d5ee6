#include "IC/frmsplash.h"

#include "IC/artwork.h"
#include "IC/form1.h"
#include "IC/ictexts.h"
#include "appframe/language.h"
#include "appframe/languagemenu.h"
#include "appframe/qtlanguage.h"
#include "appframe/settingsfiles.h"
#include "appframe/startup.h"
#include "dbcore/datamessages.h"
#include "dbdata/pendingread.h"
#include "platform/core/app.h"
#include "platform/gui/twips.h"

namespace ic {

using namespace platform;

frmSplash::frmSplash(std::unique_ptr<Form1>& mainWindow)
    : appframe::StartupWindow(QSize(twipsToPx(4395), twipsToPx(1815))), m_mainWindow(mainWindow)
{
    // The data file is read, and put in the order of the sorted record list, while the
    // program builds its windows.
    m_read = std::make_unique<dbdata::PendingRead>(Form1::dataFilePath(), kColumnCount, true);
    setObjectName(QStringLiteral("frmSplash"));
    setPicture(artwork::splashPicture(width(), height()));
}

frmSplash::~frmSplash() = default;

Form1& frmSplash::mainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = std::make_unique<Form1>();
        m_mainWindow->Form_Load();
    }
    return *m_mainWindow;
}

void frmSplash::LoadLanguage()
{
    LangCode = appframe::SettingsFiles(AppInfo::path()).languageCode();
    appframe::useQtLanguage(LangCode);
    if (const std::optional<appframe::Language> language = appframe::languageOfCode(LangCode))
        mainWindow().applyStartupLanguage(*language);
}

QWidget* frmSplash::load()
{
    Form1* f = nullptr;
    QString dataFile;
    appframe::StartupSequence loader;
    loader.onFailure([&f] { f->records()->clear(); })
        .step([this] {
            LoadLanguage();
            return appframe::StepResult::next();
        })
        .yield()
        .step([&] {
            f = &mainWindow();
            f->addColumns();
            dataFile = f->dataFilePath();
            return dbcore::requireDataFile(LangCode, dataFile);
        })
        .yield()
        .step([&] {
            const dbdata::ReadStatus read = f->lvw_ReadData(f->recordList(), dataFile, false, m_read.get());
            dbcore::tellIncompleteRead(f->langCode(), read, dataFile, f->dataFileSkippedLines());
            return appframe::StepResult::next();
        })
        .yield();
    return loader.run() ? f : nullptr;
}

} // namespace ic
