#include "dbcore/frmsplash.h"

#include "dbcore/artwork.h"
#include "dbcore/form1.h"
#include "dbcore/langtable.h"
#include "dblang/captions.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/gui/events.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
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

frmSplash::frmSplash(const QString& productName) : QWidget(nullptr)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The outer size as designed, with a fixed dialog border of 3 px each side.
    const DbProfile& profile = programProfile();
    setFixedSize(twipsToPx(profile.splashWidthTwips) - 2 * kFramePx, twipsToPx(profile.splashHeightTwips) - 2 * kFramePx);
    m_picture = new VbPicture(this);
    m_picture->setGeometry(rect());
    m_picture->setPicture(artwork::splashPicture(productName, profile.appTitle));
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
    const QString langFile = resolvePath(AppInfo::path(), QStringLiteral("\\Lang.lng"));
    if (FileExist(langFile)) {
        // An existing file without a first line counts as missing.
        const std::optional<QString> line = readFirstLine(langFile);
        LangCode = line.value_or(QStringLiteral("DE"));
        if (LangCode == QLatin1String("DE"))
            SetLangDE();
        else if (LangCode == QLatin1String("FR"))
            SetLangFR();
        else if (LangCode == QLatin1String("NL"))
            SetLangNL();
        else if (LangCode == QLatin1String("UK"))
            SetLangUK();
        return;
    }
    LangCode = QStringLiteral("DE");
    SetLangDE();
}

void frmSplash::SetLangDE() { setLanguage(QStringLiteral("DE")); }
void frmSplash::SetLangFR() { setLanguage(QStringLiteral("FR")); }
void frmSplash::SetLangNL() { setLanguage(QStringLiteral("NL")); }
void frmSplash::SetLangUK() { setLanguage(QStringLiteral("UK")); }

void frmSplash::setLanguage(const QString& code)
{
    const dblang::CaptionSet* set = dblang::captionSet(code);
    if (!set)
        return;
    Form1* f = Form1::get();
    f->lblLang->setCaption(code);
    QAction* item = code == QLatin1String("DE") ? f->M3LangDE
                    : code == QLatin1String("FR") ? f->M3LangFR
                    : code == QLatin1String("NL") ? f->M3LangNL
                                                  : f->M3LangUK;
    item->setChecked(true);
    dblang::applyCaptions(*f, *set);
    f->showHeadingPictures(code);
    f->addRecordColumns(set->headers);
}

void frmSplash::failStart(Form1& f, const QString& text, const QString& title)
{
    if (!text.isEmpty())
        MsgBox(text, vbCritical, title);
    f.ListView1->records()->clear();
    doEvents();
    endProgram();
}

void frmSplash::Form_Activate()
{
    if (m_ran)
        return;
    m_ran = true;

    LoadLanguage();
    if (!doEvents())
        return;

    Form1* f = Form1::get();
    const DbProfile& profile = f->profile();
    const QString dataFile = resolvePath(AppInfo::path(), profile.dataFile);
    if (!FileExist(dataFile)) {
        QString text, title;
        dataFileMessage(f->lblLang->caption(), QDir::toNativeSeparators(dataFile), text, title);
        failStart(*f, text, title);
        return;
    }
    if (!doEvents())
        return;

    const dbdata::ReadStatus read = f->lvw_ReadData(f->ListView1, dataFile, false);
    if (read != dbdata::ReadStatus::Ok) {
        // The user learns now, not at the first refused store, that the list is not the
        // whole file; the program goes on with what was read.
        QString text, title;
        incompleteReadMessage(f->lblLang->caption(), read == dbdata::ReadStatus::ReadError, QDir::toNativeSeparators(dataFile),
                              text, title);
        MsgBox(text, vbExclamation, title);
    }

    const QString folder = resolvePath(AppInfo::path(), profile.pictureFolder);
    const QString placeholder = resolvePath(AppInfo::path(), profile.pictureFolder + QLatin1Char('\\') + profile.placeholder + QStringLiteral(".bmp"));
    if (!FileExist(placeholder)) {
        QString text, title;
        pictureMessage(f->lblLang->caption(), QDir::toNativeSeparators(folder), text, title);
        failStart(*f, text, title);
        return;
    }

    fillValueLists(*f);
    if (!doEvents())
        return;

    centreOnScreen(f);
    f->show();
    close();
    deleteLater();
}

void frmSplash::fillValueLists(Form1& f)
{
    const DbProfile& p = f.profile();
    if (p.hasDarlington()) {
        f.cboDar->AddItem(QStringLiteral("Yes"));
        f.cboDar->AddItem(QStringLiteral("No"));
    }
    for (const QString& v : valueList(p.voltageSeries))
        f.cboU->AddItem(v);
    f.cboU->setListIndex(0);
    for (const QString& v : valueList(p.currentSeries))
        f.cboI->AddItem(v);
    f.cboI->setListIndex(0);
    for (const QString& v : valueList(p.powerSeries))
        f.cboP->AddItem(v);
    f.cboP->setListIndex(0);
    for (const QString& c : p.caseList)
        f.cboCase->AddItem(c);
    for (const QString& c : p.caseList)
        f.cboCase2->AddItem(c);
    f.cboCase->setListIndex(0);
}

} // namespace dbcore
