#include "dbcore/frmsplash.h"

#include "appframe/failuretexts.h"
#include "appframe/languagemenu.h"
#include "appframe/settingsfiles.h"
#include "appframe/startup.h"
#include "dbcore/form1.h"
#include "dbcore/language.h"
#include "dbdata/pendingread.h"
#include "dbprofile/artwork.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/gui/events.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QScopeGuard>
#include <QTimer>

namespace dbcore {

using namespace dbprofile;

using namespace platform;

frmSplash::frmSplash(const DbProfile& profile, std::unique_ptr<Form1>& mainWindow, const QString& productName)
    : QWidget(nullptr), m_profile(profile), m_mainWindow(mainWindow)
{
    // The data file is read while the program builds its windows.
    m_read = std::make_unique<dbdata::PendingRead>(resolvePath(AppInfo::path(), profile.dataFile),
                                                   static_cast<int>(profile.fields.size()));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The outer size as designed, with a fixed dialog border of 3 px each side.
    setFixedSize(twipsToPx(profile.splashWidthTwips) - 2 * kFramePx, twipsToPx(profile.splashHeightTwips) - 2 * kFramePx);
    m_picture = new VbPicture(this);
    m_picture->setGeometry(rect());
    m_picture->setPicture(artwork::splashPicture(productName, profile.appTitle));
}

frmSplash::~frmSplash() = default;

Form1& frmSplash::mainWindow()
{
    if (!m_mainWindow)
        m_mainWindow = Form1::load(m_profile);
    return *m_mainWindow;
}

bool frmSplash::FileExist(const QString& dateiname) { return platform::FileExist(dateiname); }

void frmSplash::start()
{
    centreOnScreen(this);
    show();
    QTimer::singleShot(0, this, &frmSplash::Form_Activate);
}

void frmSplash::LoadLanguage()
{
    if (const std::optional<Language> language = languageOfCode(appframe::SettingsFiles(AppInfo::path()).languageCode()))
        mainWindow().applyStartupLanguage(*language);
}

void frmSplash::Form_Activate()
{
    if (m_ran)
        return;
    m_ran = true;
    // The start-up window goes on every way out: the main window shown, a failed start or
    // an ending program.
    const auto done = qScopeGuard([this] {
        close();
        deleteLater();
    });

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
            if (FileExist(dataFile))
                return appframe::StepResult::next();
            QString text, title;
            appframe::dataFileMessage(f->langCode(), QDir::toNativeSeparators(dataFile), text, title);
            return appframe::StepResult::fail(text, title);
        })
        .yield()
        .step([&] {
            const dbdata::ReadStatus read = f->lvw_ReadData(f->recordList(), dataFile, false, m_read.get());
            if (read != dbdata::ReadStatus::Ok) {
                // The user learns now, not at the first refused store, that the list is not
                // the whole file; the program goes on with what was read.
                QString text, title;
                appframe::incompleteReadMessage(f->langCode(), read == dbdata::ReadStatus::ReadError,
                                                QDir::toNativeSeparators(dataFile), f->dataFileSkippedLines(), text, title);
                MsgBox(text, vbExclamation, title);
            }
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
            appframe::pictureMessage(f->langCode(),
                                     QDir::toNativeSeparators(resolvePath(AppInfo::path(), profile.pictureFolder)), text, title);
            return appframe::StepResult::fail(text, title);
        })
        .step([&] {
            fillValueLists(*f);
            return appframe::StepResult::next();
        })
        .yield();
    if (!loader.run())
        return;

    centreOnScreen(f);
    f->show();
}

void frmSplash::fillValueLists(Form1& f) { f.panel().fillLists(); }

} // namespace dbcore
