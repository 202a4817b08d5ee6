/*
 * Runs the uninstaller's window from finding the installation to reporting its removal. The
 * constructor creates the controls without their final texts; Form_Load then finds the
 * installation and its language, and has to succeed before showCentred. Form_Activate fills in the
 * texts and the shortcut folders, which cmdOK_Click later reads back for the removal. The hidden
 * labels are working state: the language and both shortcut folders are kept in their captions.
 * Either button ends the program, OK only after the question was answered with Yes.
 */
#include "install/Purgel/form1.h"

#include "appframe/qtlanguage.h"
#include "install/core/tree.h"
#include "install/formkit.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/textfile.h"
#include "platform/gui/accessnames.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/shell.h"
#include "platform/gui/twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>

namespace purgel {

using namespace platform;
using install::make;

namespace {

// Designed outer size 7665 x 6075 twips; the client area is made tall enough to show the
// buttons whole (their bottom at 5895 twips, and a margin).
constexpr int kClientWidthTwips = 7665 - 2 * kFramePx * kTwipsPerPixel;
// The buttons end at 5520 + 375 = 5895, which leaves 120 twips below them. Image1 ends at 120 +
// 5880 = 6000 and fits too.
constexpr int kClientHeightTwips = 6015;

// Adds a slash only where there is none, so applying it twice does no harm. An empty folder
// becomes "/", which cmdOK_Click turns back into an empty string.
QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

Form1::Form1() : QWidget(nullptr)
{
    install::setUpInstallWindow(this, kClientWidthTwips, kClientHeightTwips);
    // Only a default: setProgramFile can replace it, and must do so before Form_Load to affect the
    // search there.
    programFile = QCoreApplication::applicationFilePath();

    Image1 = make<VbPicture>(this, "Image1", 120, 120, 1710, 5880);
    Image1->setBorder(true);
    Image1->setPicture(install::edgePicture(Image1->size(), QColor(110, 20, 20), QColor(220, 120, 90), 10, 0,
                                            QStringLiteral("Purgel")));
    keepFromReaders(Image1);
    lbl1 = make<VbLabel>(this, "lbl1", 1920, 240, 5655, 615);
    lbl1->setAlignment(VbAlign::Center);
    lbl1->setFont(vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lbl1->setWordWrap(true);
    lbl2 = make<VbLabel>(this, "lbl2", 1920, 1200, 5655, 2895);
    lbl2->setAlignment(VbAlign::Center);
    lbl2->setWordWrap(true);
    install::etchedRule(this, 2040, 7440, 5280);
    // The buttons start without a caption because the language is not known until Form_Load;
    // Form_Activate sets it.
    cmdOK = new VbCommandButton(QString(), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeTwips(cmdOK, 2040, 5520, 1455, 375);
    connect(cmdOK, &VbCommandButton::Click, this, &Form1::cmdOK_Click);
    cmdCancel = new VbCommandButton(QString(), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTwips(cmdCancel, 6000, 5520, 1455, 375);
    connect(cmdCancel, &VbCommandButton::Click, this, &Form1::cmdCancel_Click);

    // Working values below the visible client area, hidden, so that nothing shows them.
    lblPfad = make<VbLabel>(this, "lblPfad", 120, 6360, 6855, 255);
    lblPfad->setCaption(QStringLiteral("lblPfad"));
    lblLang = make<VbLabel>(this, "lblLang", 6960, 6360, 615, 255);
    lblLang->setCaption(QStringLiteral("lblLang"));
    lblDesktop = make<VbLabel>(this, "lblDesktop", 120, 6720, 3735, 255);
    lblStartmenu = make<VbLabel>(this, "lblStartmenü", 3840, 6720, 3735, 255);
    File1 = make<VbFileListBox>(this, "File1", 120, 7080, 2055, 1260);
    for (VbLabel* label : {lblPfad, lblLang, lblDesktop, lblStartmenu})
        label->setBorderSingle(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPfad, lblLang, lblDesktop, lblStartmenu, File1})
        w->hide();
}

void Form1::showCentred()
{
    install::centreOnScreen(this);
    // The texts stand in the window from the start, also where the window system does not
    // activate a new window.
    Form_Activate();
    show();
}

// The qualification is needed: inside the class the plain name means this method, which would call
// itself without end.
bool Form1::FileExist(const QString& path) { return platform::FileExist(path); }

install::Language Form1::language() const
{
    return install::languageOfCode(lblLang->caption()).value_or(install::Language::DE);
}

// Looks for the installation in two places, first the one the record names, then the folder of the
// uninstaller itself. A record that is absent, unreadable or refused by checkInstallation leads to
// the second.
bool Form1::Form_Load()
{
    removeCloseMenu(this);
    setWindowTitle(QStringLiteral("Purgel %1.%2.%3").arg(AppInfo::major()).arg(AppInfo::minor()).arg(AppInfo::revision()));
    const QString record = mapWindowsPath(install::kInstallRecord);
    std::optional<QString> line;
    if (FileExist(record) && install::isRegularFile(record))
        line = readFirstLine(record);
    if (line)
        lblPfad->setCaption(*line);
    m_installation = line ? install::checkInstallation(*line) : std::nullopt;
    if (!m_installation && !programFile.isEmpty()) {
        m_installation = install::installationAt(QFileInfo(programFile).absolutePath());
        if (m_installation)
            lblPfad->setCaption(m_installation->recordLine);
    }
    if (!m_installation) {
        MsgBox(install::purgelNotFoundText(), vbCritical, install::kPurgelNotFoundTitle);
        return false;
    }
    // The language is stored as a code in lblLang, where language() reads it, so this has to come
    // before useQtLanguage and before any text is set.
    lblLang->setCaption(install::languageCode(install::installationLanguage(*m_installation)));
    appframe::useQtLanguage(lblLang->caption());
    return true;
}

bool Form1::event(QEvent* e)
{
    // Losing the activation decides what the next activation does. With another program in front
    // there is no active window here and next is null, so the flag becomes false, as it does for a
    // message box.
    if (e->type() == QEvent::WindowDeactivate) {
        // The window that takes over is already the active one.
        const QWidget* next = QApplication::activeWindow();
        m_activateOnReturn = next && next != this && !qobject_cast<const QMessageBox*>(next);
    }
    // The base class handles the event first, so Form_Activate sets the focus in a window that Qt
    // has already treated as active.
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && m_activateOnReturn)
        Form_Activate();
    return handled;
}

void Form1::Form_Activate()
{
    const install::PurgelTexts& t = install::purgelTexts(language());
    cmdOK->setCaption(t.ok);
    cmdCancel->setCaption(t.cancel);
    lbl1->setCaption(t.heading);
    lbl2->setCaption(t.explanation);
    // Cancel is disabled while a removal runs, and the window can be activated then too, because
    // the removal processes events.
    if (cmdCancel->isEnabled())
        cmdCancel->setFocus();
    lblDesktop->setCaption(places::desktopFolder().trimmed());
    lblStartmenu->setCaption(places::programsFolder().trimmed());
    // Processing events can run this method a second time from within. The inner run leaves the
    // folders with their slash, and withSlash below then does not add another.
    doEvents();
    lblDesktop->setCaption(withSlash(lblDesktop->caption()));
    lblStartmenu->setCaption(withSlash(lblStartmenu->caption()));
}

void Form1::cmdCancel_Click() { endProgram(); }

void Form1::cmdOK_Click()
{
    // The installation is dereferenced from here on, which is undefined for an empty optional.
    if (!m_installation)
        return;
    const install::PurgelTexts& t = install::purgelTexts(language());
    // The record names the installation removed, which need not be the one this uninstaller
    // lies in: the question names it, and when it is another folder, names the uninstaller's
    // own one as the user knows it (on a fixed drive: the medium's drive may map any folder).
    const QString removed = m_installation->recordLine;
    const QString ownLocal = programFile.isEmpty() ? QString() : QFileInfo(programFile).absolutePath();
    QString ownFolder;
    if (!ownLocal.isEmpty() && !install::sameFolder(ownLocal, m_installation->localPath)) {
        // ownFolder stays empty when the uninstaller lies in the folder being removed. Otherwise a
        // drive path gets a closing backslash, while a result that begins with "/" is left as it
        // is.
        ownFolder = install::drivePathOf(ownLocal, true);
        if (!ownFolder.endsWith(QLatin1Char('\\')) && !ownFolder.startsWith(QLatin1Char('/')))
            ownFolder += QLatin1Char('\\');
    }
    // The second button, No, is the default, so pressing Enter straight away removes nothing. Any
    // answer but Yes leaves the window as it was.
    if (MsgBox(install::purgelQuestionText(t, removed, ownFolder), vbYesNo | vbQuestion | vbDefaultButton2, t.questionTitle)
        != vbYes)
        return;
    // Must come before the removal: its callback processes events, and a second click on OK would
    // otherwise start another removal inside the first.
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    // Undoes withSlash: "/home/u/Desktop/" becomes "/home/u/Desktop". A lone "/" stands for a
    // folder that was not found and becomes an empty string, so that the root is not passed on as
    // a shortcut folder.
    auto folder = [](const VbLabel* label) {
        QString text = label->caption();
        while (text.size() > 1 && text.endsWith(QLatin1Char('/')))
            text.chop(1);
        return text == QLatin1String("/") ? QString() : text;
    };
    m_removal = install::removeInstallation(*m_installation, folder(lblDesktop), folder(lblStartmenu),
                                            [] { doEvents(); }, programFile);
    // Done only after a complete removal; if something is left, the drive folder stays as well.
    if (m_removal->complete)
        install::removeMadeDriveC(*m_installation);
    hide();
    doEvents();
    MsgBox(install::purgelResultText(t, m_removal->complete, m_installation->recordLine, m_removal->left), vbOKOnly,
           install::kPurgelResultTitle);
    endProgram();
}

} // namespace purgel
