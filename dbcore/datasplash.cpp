#include "dbcore/datasplash.h"

#include "appframe/qtlanguage.h"
#include "appframe/settingsfiles.h"
#include "appframe/startup.h"
#include "dbcore/datamessages.h"
#include "dbdata/pendingread.h"
#include "platform/core/app.h"
#include "platform/gui/recordlist.h"

namespace dbcore {

DataSplash::DataSplash(QSize size, const QString& dataFile, int columns, bool sorted)
    : appframe::StartupWindow(size), m_dataFile(dataFile),
      // The data file is read while the program builds its windows.
      m_read(std::make_unique<dbdata::PendingRead>(dataFile, columns, sorted))
{
}

DataSplash::~DataSplash() = default;

void DataSplash::LoadLanguage()
{
    m_langCode = appframe::SettingsFiles(platform::AppInfo::path()).languageCode();
    appframe::useQtLanguage(m_langCode);
    if (const std::optional<appframe::Language> language = appframe::languageOfCode(m_langCode))
        mainWindow().applyStartupLanguage(*language);
}

QWidget* DataSplash::load()
{
    StartupTarget* f = nullptr;
    appframe::StartupSequence loader;
    loader.onFailure([&f] {
              if (f)
                  f->recordList()->records()->clear();
          })
        .step([this] {
            LoadLanguage();
            return appframe::StepResult::next();
        })
        .yield()
        .step([&] {
            f = &mainWindow();
            beforeDataFile();
            return requireDataFile(m_langCode, m_dataFile);
        })
        .yield()
        .step([&] {
            // The user learns now, not at the first refused store, that the list is not
            // the whole file; the program goes on with what was read.
            const dbdata::ReadStatus read = f->lvw_ReadData(f->recordList(), m_dataFile, false, m_read.get());
            tellIncompleteRead(f->langCode(), read, m_dataFile, f->dataFile());
            tellKeptCopies(f->langCode(), m_dataFile);
            return appframe::StepResult::next();
        });
    addSteps(loader);
    loader.yield();
    return loader.run() ? &f->startedWindow() : nullptr;
}

} // namespace dbcore
