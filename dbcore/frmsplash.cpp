#include "dbcore/frmsplash.h"

#include "appframe/settingsfiles.h"
#include "appframe/startup.h"
#include "dbcore/form1.h"
#include "dbcore/language.h"
#include "dbdata/pendingread.h"
#include "dbprofile/artwork.h"
#include "dbprofile/langtable.h"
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

using namespace platform;

namespace {
const QString kQuote = QStringLiteral("\"");
const QString kBreak = QStringLiteral("\n\n");

struct MessageTexts {
    const char* code;
    const char* title;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

const MessageTexts kDataFile[] = {
    {"DE", "Dateifehler", "Die Datei ", " konnte nicht gefunden werden.", "Diese Datei ist zur Verwendung dieser Anwendung notwendig !", " fehlt."},
    {"FR", "Erreur de fichier", "Impossible de trouver le fichier ", "", "Ce fichier est indispensable !", " manque."},
    {"NL", "Bestandsfout", "Het bestand ", " is niet gevonden.", "Dit bestand is vereist voor deze toepassing !", " ontbreekt."},
    {"UK", "File error", "Cannot find file ", "", "This file is necessary for using this application !", " missing."},
};

const MessageTexts kPicture[] = {
    {"DE", "Abbildungen nicht gefunden", "Die Abbildungsdateien konnen nicht gefunden werden !", "Diese Dateien sind zur Verwendung dieser Anwendung notwendig !", " fehlt.", ""},
    {"FR", "Ces dessins n'ont pas été trouvés", "Impossible de trouver les fichiers de dessins !", "Ces fichiers sont indispensables !", " manque.", ""},
    {"NL", "Afbeeldingen niet gevonden", "De afbeeldingsbestanden zijn niet gevonden !", "Deze bestanden zijn vereist voor deze toepassing !", " ontbreekt.", ""},
    {"UK", "Diagrams not found", "Could not find the diagram files !", "These files are necessary for using this application !", " missing.", ""},
};

// The data file was read in part or not at all: the title, the first line for each case
// before the path, and the closing line.
const MessageTexts kIncompleteRead[] = {
    {"DE", "Dateifehler", "Die Datendatei konnte nicht gelesen werden:", "Die Datendatei konnte nur teilweise gelesen werden:",
     "Die Liste zeigt nur, was gelesen wurde. Änderungen werden in dieser Sitzung nicht in die Datei geschrieben.", ""},
    {"FR", "Erreur de fichier", "Impossible de lire le fichier de données :",
     "Le fichier de données n'a pu être lu qu'en partie :",
     "La liste ne montre que ce qui a été lu. Les modifications de cette session ne seront pas enregistrées dans le fichier.", ""},
    {"NL", "Bestandsfout", "Het gegevensbestand kon niet worden gelezen:", "Het gegevensbestand kon slechts gedeeltelijk worden gelezen:",
     "De lijst toont alleen wat gelezen is. Wijzigingen in deze sessie worden niet in het bestand opgeslagen.", ""},
    {"UK", "File error", "The data file could not be read:", "The data file could be read only in part:",
     "The list shows only what was read. Changes made in this session are not saved to the file.", ""},
};

} // namespace

void dataFileMessage(const QString& code, const QString& path, QString& text, QString& title)
{
    const MessageTexts* m = &textsOrFirst(kDataFile, code);
    title = QString::fromUtf8(m->title);
    text = QString::fromUtf8(m->a) + kQuote + path + kQuote + QString::fromUtf8(m->b) + kBreak
           + QString::fromUtf8(m->c) + kBreak + kQuote + path + kQuote + QString::fromUtf8(m->d);
}

void incompleteReadMessage(const QString& code, bool notRead, const QString& path, QString& text, QString& title)
{
    const MessageTexts& m = textsOrFirst(kIncompleteRead, code);
    title = QString::fromUtf8(m.title);
    text = QString::fromUtf8(notRead ? m.a : m.b) + kBreak + path + kBreak + QString::fromUtf8(m.c);
}

bool pictureMessage(const QString& code, const QString& folder, QString& text, QString& title)
{
    const MessageTexts* m = textsFor(kPicture, code);
    if (!m)
        return false;
    title = QString::fromUtf8(m->title);
    text = QString::fromUtf8(m->a) + kBreak + QString::fromUtf8(m->b) + kBreak + kQuote + folder + kQuote
           + QString::fromUtf8(m->c);
    return true;
}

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
    loader.onFailure([&f] { f->ListView1->records()->clear(); })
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
            dataFileMessage(f->langCode(), QDir::toNativeSeparators(dataFile), text, title);
            return appframe::StepResult::fail(text, title);
        })
        .yield()
        .step([&] {
            const dbdata::ReadStatus read = f->lvw_ReadData(f->ListView1, dataFile, false, m_read.get());
            if (read != dbdata::ReadStatus::Ok) {
                // The user learns now, not at the first refused store, that the list is not
                // the whole file; the program goes on with what was read.
                QString text, title;
                incompleteReadMessage(f->langCode(), read == dbdata::ReadStatus::ReadError, QDir::toNativeSeparators(dataFile),
                                      text, title);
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
            pictureMessage(f->langCode(), QDir::toNativeSeparators(resolvePath(AppInfo::path(), profile.pictureFolder)),
                           text, title);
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
