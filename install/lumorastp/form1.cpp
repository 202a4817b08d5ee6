#include "install/lumorastp/form1.h"

#include "appframe/qtlanguage.h"
#include "install/core/paths.h"
#include "install/core/removal.h"
#include "install/core/shortcut.h"
#include "install/core/starter.h"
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

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace lumorastp {

using namespace platform;
using install::make;
using install::kCrLf;

namespace {

// The path shortened in its middle to fit one line of the label, so that a long path never
// pushes the rest of a message out of sight.
QString fittedPath(const QString& path, const QWidget* label)
{
    return QFontMetrics(label->font()).elidedText(path, Qt::ElideMiddle, std::max(label->width() - 8, 40));
}

// Designed outer size 8175 x 6105 twips; the client area is made tall enough to show the
// buttons whole (their bottom at 6015 twips, and a margin as on the sides).
constexpr int kClientWidthTwips = 8175 - 2 * kFramePx * kTwipsPerPixel;
constexpr int kClientHeightTwips = 6135;

} // namespace

Form1::Form1() : QWidget(nullptr)
{
    install::setUpInstallWindow(this, kClientWidthTwips, kClientHeightTwips);
    setWindowTitle(QStringLiteral("Form1"));

    Image1 = make<VbPicture>(this, "Image1", 120, 120, 1710, 5880);
    Image1->setBorder(true);
    // The wizard's picture down the left edge: a gradient with the product's name.
    Image1->setPicture(install::edgePicture(Image1->size(), QColor(0, 40, 120), QColor(90, 150, 220), 0, 10,
                                            QStringLiteral("Lumora 4")));
    keepFromReaders(Image1);

    lbl1 = make<VbLabel>(this, "lbl1", 1920, 240, 6135, 975);
    lbl1->setAlignment(VbAlign::Center);
    lbl1->setFont(platform::vbFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lbl1->setWordWrap(true);

    lbl2 = make<VbLabel>(this, "lbl2", 1920, 1080, 6135, 2895);
    lbl2->setAlignment(VbAlign::Center);
    lbl2->setWordWrap(true);
    // A page's title and text stand only while they hold something: a blank one would
    // still be met by a screen reader, as an empty label.
    for (VbLabel* text : {lbl1, lbl2}) {
        connect(text, &VbLabel::Change, text, [text] { text->setVisible(!text->caption().trimmed().isEmpty()); });
        text->hide();
    }

    cboLang = new VbComboBox(VbComboBox::Style::DropDownList, this);
    cboLang->setObjectName(QStringLiteral("cboLang"));
    placeTwips(cboLang, 3960, 1200, 2055, 315);
    connect(cboLang, &VbComboBox::Click, this, &Form1::cboLang_Click);

    Dir1 = make<install::VbDirListBox>(this, "Dir1", 3600, 1560, 2775, 1440);
    Dir1->hide();
    connect(Dir1, &install::VbDirListBox::Change, this, &Form1::Dir1_Change);

    cboDrive = new VbComboBox(VbComboBox::Style::DropDownList, this);
    cboDrive->setObjectName(QStringLiteral("cboDrive"));
    placeTwips(cboDrive, 3600, 3000, 2775, 315);
    cboDrive->hide();
    connect(cboDrive, &VbComboBox::Click, this, &Form1::cboDrive_Click);

    txtEULA = make<QPlainTextEdit>(this, "txtEULA", 1920, 600, 6135, 3855);
    txtEULA->setReadOnly(true);
    txtEULA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtEULA->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setBackColor(txtEULA->viewport(), systemColor(0));
    txtEULA->hide();

    Frame1 = make<VbFrame>(this, "Frame1", 1920, 4560, 6135, 975);
    Frame1->setAutoFillBackground(true);   // the etched rule passes behind it
    Frame1->hide();
    optYes = new VbOptionButton(QString(), Frame1);
    optYes->setObjectName(QStringLiteral("optYes"));
    placeTwips(optYes, 120, 240, 5895, 255);
    optNo = new VbOptionButton(QString(), Frame1);
    optNo->setObjectName(QStringLiteral("optNo"));
    placeTwips(optNo, 120, 600, 5775, 255);
    optNo->setChecked(true);
    connect(optYes, &VbOptionButton::Click, this, &Form1::optYes_Click);
    connect(optNo, &VbOptionButton::Click, this, &Form1::optNo_Click);

    chkDesktop = new VbCheckBox(QString(), this);
    chkDesktop->setObjectName(QStringLiteral("chkDesktop"));
    placeTwips(chkDesktop, 3360, 2280, 4455, 255);
    chkDesktop->setChecked(true);
    chkDesktop->hide();
    chkStartmenu = new VbCheckBox(QString(), this);
    chkStartmenu->setObjectName(QStringLiteral("chkStartmenü"));
    placeTwips(chkStartmenu, 3360, 2880, 4335, 255);
    chkStartmenu->setChecked(true);
    chkStartmenu->hide();

    Animation1 = make<install::VbAnimation>(this, "Animation1", 2640, 1800, 4815, 1215);
    Animation1->hide();
    keepFromReaders(Animation1);

    Label1 = make<VbLabel>(this, "Label1", 2040, 4800, 2100, 195);
    QFont underlined = platform::vbFont(QStringLiteral("MS Sans Serif"), 8.25, false);
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    lblPfad = make<VbLabel>(this, "lblPfad", 2040, 5040, 5895, 255);
    // The path and its caption belong to the location page.
    Label1->hide();
    lblPfad->hide();

    install::etchedRule(this, 2040, 7920, 5400);

    cmdOK = new VbCommandButton(QStringLiteral("Next"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    placeTwips(cmdOK, 2040, 5640, 1335, 375);
    cmdOK->setDefault(true);
    connect(cmdOK, &VbCommandButton::Click, this, &Form1::cmdOK_Click);
    cmdCancel = new VbCommandButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTwips(cmdCancel, 6600, 5640, 1335, 375);
    connect(cmdCancel, &VbCommandButton::Click, this, &Form1::cmdCancel_Click);

    // Working controls, invisible.
    lblSite = make<VbLabel>(this, "lblSite", 120, 6600, 615, 255);
    lblSite->setCaption(QStringLiteral("0"));
    OSSystem = make<VbLabel>(this, "OSSystem", 840, 6600, 2055, 255);
    File1 = make<VbFileListBox>(this, "File1", 120, 6960, 2055, 1260);
    lblDesktop = make<VbLabel>(this, "lblDesktop", 120, 8400, 3735, 255);
    lblStartmenu = make<VbLabel>(this, "lblStartmenü", 3840, 8400, 3735, 255);
    txtQuell = make<VbTextBox>(this, "txtQuell", 120, 8760, 3735, 285);
    txtQuell->setText(QStringLiteral("txtQuell"));
    txtZiel = make<VbTextBox>(this, "txtZiel", 3840, 8760, 3735, 285);
    txtZiel->setText(QStringLiteral("txtZiel"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblSite, OSSystem, File1, lblDesktop, lblStartmenu, txtQuell, txtZiel})
        w->hide();
}

void Form1::showCentred()
{
    install::centreOnScreen(this);
    show();
}

bool Form1::FileExist(const QString& path) { return platform::FileExist(path); }

bool Form1::DirExists(const QString& path)
{
    // Names on the drives are told apart regardless of letter case, as on the old platform.
    const QFileInfo info(path);
    return !install::entryNamedLike(info.path(), info.fileName()).isEmpty();
}

QString Form1::SpecialFolderPath(int csidl)
{
    if (csidl == 16)
        return places::desktopFolder().trimmed();
    if (csidl == 2)
        return places::programsFolder().trimmed();
    return QString();
}

bool Form1::Form_Load()
{
    const QString marker = mapWindowsPath(install::kSetupMarker);
    if (!FileExist(marker))
        return false;
    if (!QFile::remove(marker)) {
        MsgBox(QStringLiteral("Permission denied: ") + install::kSetupMarker, vbCritical, QStringLiteral("Setup"));
        return false;
    }
    SourcePath = install::withTrailingSeparator(AppInfo::path());
    removeCloseMenu(this);
    setWindowTitle(QStringLiteral("Setup %1.%2").arg(AppInfo::major()).arg(AppInfo::minor()));
    for (int i = 0; i < 4; ++i)
        cboLang->AddItem(install::languageName(static_cast<install::Language>(i)));
    cboLang->setListIndex(0);
    lbl1->setCaption(kCrLf.repeated(3) + install::kSelectLanguage);
    // The caption above the language box names it, without the line breaks that place it.
    headWith(lbl1, cboLang);
    lbl1->setAccessibleName(install::kSelectLanguage);
    return true;
}

QString Form1::pageText() const { return lbl1->caption() + QLatin1Char('\n') + lbl2->caption(); }

void Form1::showPage(QWidget* keyTaker, const QString& text)
{
    const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(keyTaker);
    const QString name = spoken ? spoken->text(QAccessible::Name) : QString();
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString said = line.trimmed();
        if (!said.isEmpty() && !name.contains(said))
            lines.append(said);
    }
    if (m_pageTextHolder && m_pageTextHolder != keyTaker)
        m_pageTextHolder->setAccessibleDescription(QString());
    m_pageTextHolder = keyTaker;
    keyTaker->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    if (!keyTaker->hasFocus())
        keyTaker->setFocus(Qt::OtherFocusReason);
    for (QWidget* w : std::as_const(m_leaving))
        w->hide();
    m_leaving.clear();
}

const install::WizardTexts* Form1::texts() const
{
    const std::optional<install::Language> language = install::languageOfName(cboLang->text());
    return language ? &install::wizardTexts(*language) : nullptr;
}

void Form1::cboLang_Click()
{
    if (const std::optional<install::Language> language = install::languageOfName(cboLang->text()))
        appframe::useQtLanguage(install::languageCode(*language));
    if (const install::WizardTexts* t = texts()) {
        cmdOK->setCaption(t->ok);
        cmdCancel->setCaption(t->cancel);
    }
}

void Form1::cmdCancel_Click() { endProgram(); }

void Form1::cboDrive_Click()
{
    const QString text = cboDrive->text();
    if (text.isEmpty())
        return;
    Dir1->setPath(install::DriveFolder{text[0], {}});
}

void Form1::Dir1_Change() { lblPfad->setCaption(Dir1->path().windowsText()); }

void Form1::optYes_Click() { cmdOK->setEnabled(optYes->isChecked()); }

void Form1::optNo_Click() { cmdOK->setEnabled(!optNo->isChecked()); }

void Form1::FillDriveList()
{
    cboDrive->Clear();
    for (const QChar letter : install::fixedDrives())
        cboDrive->AddItem(QString(letter) + QStringLiteral(":\\"));
    if (cboDrive->ListCount() == 0) {
        MsgBox(install::kNoFixedDrive, vbOKOnly, QStringLiteral("Setup"));
        return;
    }
    cboDrive->setListIndex(0);
    lblPfad->setCaption(cboDrive->text());
}

void Form1::FillFolderLabels()
{
    lblDesktop->setCaption(SpecialFolderPath(16));
    lblStartmenu->setCaption(SpecialFolderPath(2));
    doEvents();
    for (VbLabel* label : {lblDesktop, lblStartmenu}) {
        if (!label->caption().endsWith(QLatin1Char('/')))
            label->setCaption(label->caption() + QLatin1Char('/'));
    }
}

install::DriveFolder Form1::chosenFolder() const { return Dir1->path(); }

// The check of page 3: true when the installation folder is set in lblPfad.
bool Form1::checkLocation()
{
    const install::WizardTexts* t = texts();
    const install::DriveFolder chosen = chosenFolder();
    if (!lblPfad->caption().endsWith(QLatin1Char('\\')))
        lblPfad->setCaption(lblPfad->caption() + QLatin1Char('\\'));
    // A folder of no fixed drive, or one that is no longer reached as listed, is refused.
    const std::optional<install::DriveFolder> parsed = install::parseDriveFolder(lblPfad->caption());
    if (chosen.letter.isNull() || !parsed || !(*parsed == chosen) || !install::reachedWithoutLinks(chosen)) {
        MsgBox(install::kNoFixedDrive, vbOKOnly, QStringLiteral("Setup"));
        lblSite->setCaption(QStringLiteral("2"));
        lblPfad->setCaption(chosen.letter.isNull() ? QString() : chosen.windowsText());
        return false;
    }
    // A folder left by a run that never finished is taken back by the copy job, an empty
    // one too; anything else of that name, a finished installation too, keeps the
    // installation out.
    const install::DriveFolder target = chosen.child(QStringLiteral("Lumora"));
    if (DirExists(target.localPath()) && !install::unfinishedInstallation(target) && !install::isEmptyLeftover(target)) {
        if (t)
            MsgBox(t->existsText, vbCritical, t->existsTitle);
        lblSite->setCaption(QStringLiteral("2"));
        return false;
    }
    lblPfad->setCaption(target.windowsFolderText());
    return true;
}

void Form1::cmdOK_Click()
{
    lblSite->setCaption(QString::number(lblSite->caption().toInt() + 1));
    doEvents();
    const QString site = lblSite->caption();
    const install::WizardTexts* t = texts();
    // Each page hides what the page before showed only once the keyboard has moved on to
    // its own control (showPage): a control hidden or disabled while it has the keyboard
    // would pass it on from one control to the next.
    if (site == QLatin1String("1")) {
        headWith(lbl1, nullptr);
        lbl1->setAccessibleName(QString());
        m_leaving = {cboLang};
        if (!t) {
            showPage(cmdOK, QString());
            return;
        }
        lbl1->setCaption(t->welcomeTitle);
        lbl2->setCaption(t->welcomeText);
        showPage(cmdOK, pageText());
    } else if (site == QLatin1String("2")) {
        FillDriveList();
        doEvents();
        for (QWidget* w : std::initializer_list<QWidget*>{Dir1, cboDrive, lblPfad})
            w->show();
        cboDrive_Click();
        if (!t)
            return;
        lbl1->setCaption(t->locationTitle);
        lbl2->setCaption(t->locationText);
        Label1->setCaption(t->pathCaption);
        Label1->show();
        // The folder list speaks the line that asks for a folder, not the page's title; the
        // drive box the path's caption, not the whole text behind it.
        Dir1->setAccessibleName(t->locationText.section(QLatin1Char('\r'), 0, 0).section(QLatin1Char('\n'), 0, 0).trimmed());
        headWith(Label1, cboDrive);
        // The keyboard goes to the folder list, where the folder is chosen.
        showPage(Dir1, pageText());
    } else if (site == QLatin1String("3")) {
        if (!checkLocation())
            return;
        m_leaving = {Label1, lblPfad, Dir1, cboDrive};
        lbl1->setCaption(QString());
        lbl2->setCaption(QString());
        if (!t) {
            showPage(cmdOK, QString());
            return;
        }
        const QString eula = resolvePath(SourcePath, t->eulaFile);
        if (!FileExist(eula)) {
            cmdOK_Click();
            return;
        }
        lbl1->setCaption(t->eulaTitle);
        const std::optional<QStringList> lines = readLines(eula);
        QString text;
        for (const QString& line : lines.value_or(QStringList()))
            text += line + QLatin1Char('\n');
        txtEULA->setPlainText(text);
        optYes->setText(t->agree);
        optNo->setText(t->disagree);
        Frame1->setCaption(t->eulaFrame);
        txtEULA->show();
        Frame1->show();
        // Next is off until the conditions are taken: the focus goes to the choice, not on
        // to Cancel, so that Enter does not end the run.
        showPage(optYes->isChecked() ? optYes : optNo, pageText());
        cmdOK->setEnabled(false);
    } else if (site == QLatin1String("4")) {
        m_leaving += {txtEULA, Frame1};
        lbl1->setCaption(QString());
        FillFolderLabels();
        doEvents();
        if (!t) {
            showPage(cmdOK, QString());
            return;
        }
        lbl1->setCaption(t->shortcutsTitle);
        chkDesktop->setText(t->desktopShortcut);
        chkStartmenu->setText(t->programsShortcut);
        chkDesktop->show();
        chkStartmenu->show();
        showPage(chkDesktop, pageText());
    } else if (site == QLatin1String("5")) {
        m_leaving = {chkDesktop, chkStartmenu};
        lbl1->setCaption(QString());
        if (!t) {
            showPage(cmdOK, QString());
            return;
        }
        lbl2->setCaption(t->copyText);
        // While the copy runs no button can take the keyboard: the copy text holds it.
        showPage(lbl2, pageText());
        cmdOK->setEnabled(false);
        cmdCancel->setEnabled(false);
        doEvents();
        InstallFiles();
        doEvents();
        cmdOK->setCaption(t->finishButton);
        // The failed item shortened to one line of the text, then the reason on its own.
        const QString reason = m_lastResult.othersKept           ? t->othersKeptReason
                               : m_lastResult.failedListLine > 0 ? t->badListLine.arg(m_lastResult.failedListLine)
                                                                 : install::failureReason(*t, m_lastResult.failedError);
        const QString item = fittedPath(m_lastResult.failedItem, lbl2) + (reason.isEmpty() ? QString() : kCrLf + reason);
        // The last line says what became of what this run made, or what the user can do.
        auto endingWith = [&](const QString& last) { return t->failedText.arg(item).section(kCrLf, 0, -2) + kCrLf + last; };
        const QString ending = m_lastResult.installed           ? t->finishText
                               : m_lastResult.othersKept        ? endingWith(t->othersKeptText)
                               : !m_lastResult.madeSomething    ? endingWith(t->nothingMadeText)
                               : m_lastResult.rolledBack        ? t->failedText.arg(item)
                                                                : endingWith(t->leftBehindText);
        // The keyboard goes to Finish, which speaks the outcome, before the copy text it
        // held changes into it.
        cmdOK->setEnabled(true);
        showPage(cmdOK, ending);
        lbl2->setCaption(ending);
        QStringList failedShortcuts = m_lastResult.failedShortcuts;
        if (m_lastResult.noDesktopFolder)
            failedShortcuts.prepend(t->noDesktopFolder);
        if (m_lastResult.noProgramsFolder)
            failedShortcuts.append(t->noProgramsFolder);
        for (const QString& shortcut : failedShortcuts)
            MsgBox(t->shortcutFailedText.arg(fittedPath(shortcut, lbl2)), vbExclamation, t->shortcutFailedTitle);
        for (const QString& shortcut : m_lastResult.keptShortcuts)
            MsgBox(t->shortcutKeptText.arg(fittedPath(shortcut, lbl2)), vbExclamation, t->shortcutFailedTitle);
    } else if (site == QLatin1String("6")) {
        endProgram();
    }
}

void Form1::InstallFiles()
{
    Animation1->show();
    Animation1->setAutoPlay(true);
    Animation1->Open(resolvePath(SourcePath, QStringLiteral("inst\\avi\\Copy.zdt")));
    doEvents();
    OSSystem->setCaption(install::osName());

    install::InstallRequest request;
    const std::optional<install::DriveFolder> folder = install::parseDriveFolder(lblPfad->caption());
    request.installFolder = folder.value_or(install::DriveFolder{});
    request.sourcePath = SourcePath;
    request.languageName = cboLang->text();
    request.desktopShortcut = chkDesktop->value() != 0;
    request.programsShortcut = chkStartmenu->value() != 0;
    auto folderOf = [](const VbLabel* label) {
        QString text = label->caption();
        while (text.endsWith(QLatin1Char('/')))
            text.chop(1);
        return text;
    };
    request.desktopFolder = folderOf(lblDesktop);
    request.programsFolder = folderOf(lblStartmenu);
    request.osName = OSSystem->caption();
    request.madeDriveC = install::starterMadeDriveC();
    const QString program = request.installFolder.localPath() + QStringLiteral("/Lumora");
    if (request.desktopShortcut) {
        txtQuell->setText(program);
        txtZiel->setText(request.desktopFolder + QLatin1Char('/') + install::kShortcutName);
    }
    if (request.programsShortcut) {
        txtQuell->setText(program);
        txtZiel->setText(request.programsFolder + QLatin1Char('/') + install::kShortcutName);
    }
    if (folder) {
        m_lastResult = install::installFiles(request, [] { doEvents(); });
    } else {
        m_lastResult = install::InstallResult{};
        m_lastResult.failedItem = lblPfad->caption();
    }

    Animation1->setAutoPlay(false);
    Animation1->hide();
}

void Form1::keyPressEvent(QKeyEvent* e)
{
    if (pressDefaultButton(e, cmdOK))
        return;
    QWidget::keyPressEvent(e);
}

} // namespace lumorastp
