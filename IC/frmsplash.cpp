#include "IC/frmsplash.h"

#include "IC/artwork.h"
#include "IC/form1.h"
#include "IC/ictexts.h"
#include "appframe/failuretexts.h"
#include "appframe/languagemenu.h"
#include "appframe/qtlanguage.h"
#include "appframe/settingsfiles.h"
#include "appframe/startup.h"
#include "dbdata/pendingread.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/twips.h"

#include <QDir>
#include <QScopeGuard>
#include <QTimer>

namespace ic {

using namespace platform;

frmSplash::frmSplash() : QWidget(nullptr)
{
    // The data file is read while the program builds its windows.
    m_read = std::make_unique<dbdata::PendingRead>(Form1::dataFilePath(), kColumnCount);
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(twipsToPx(4395), twipsToPx(1815));
    auto* picture = new VbPicture(this);
    picture->setGeometry(rect());
    picture->setPicture(artwork::splashPicture(width(), height()));
}

frmSplash::~frmSplash() = default;

void frmSplash::start()
{
    centreOnScreen(this);
    show();
    QTimer::singleShot(0, this, &frmSplash::Form_Activate);
}

void frmSplash::LoadLanguage()
{
    LangCode = appframe::SettingsFiles(AppInfo::path()).languageCode();
    appframe::useQtLanguage(LangCode);
    if (appframe::languageIndex(LangCode) >= 0)
        Form1::get()->applyStartupLanguage(LangCode);
}

void frmSplash::Form_Activate()
{
    if (m_ran)
        return;
    m_ran = true;
    const auto done = qScopeGuard([this] {
        close();
        deleteLater();
    });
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
            f = Form1::get();
            f->addColumns();
            dataFile = f->dataFilePath();
            if (Form1::FileExist(dataFile))
                return appframe::StepResult::next();
            QString text, title;
            appframe::dataFileMessage(LangCode, QDir::toNativeSeparators(dataFile), text, title);
            return appframe::StepResult::fail(text, title);
        })
        .yield()
        .step([&] {
            const dbdata::ReadStatus read = f->lvw_ReadData(f->ListView1, dataFile, false, m_read.get());
            if (read != dbdata::ReadStatus::Ok) {
                QString text, title;
                appframe::incompleteReadMessage(f->langCode(), read == dbdata::ReadStatus::ReadError,
                                                QDir::toNativeSeparators(dataFile), f->dataFileSkippedLines(), text, title);
                MsgBox(text, vbExclamation, title);
            }
            return appframe::StepResult::next();
        })
        .yield();
    if (!loader.run())
        return;
    centreOnScreen(f);
    f->show();
}

} // namespace ic
