/*
 * Runs the part of a calculator's main window that the tools share: the skin and language menus,
 * the menu pictures, the language switch and the way out. A derived tool builds its menus in its
 * constructor and passes them to attachFrame, which creates the helper objects; Form_Load then
 * reads the language, has the tool set its captions, loads the pictures and starts the skin. Later
 * language choices go through setLangCode and applyLanguage again, so the stored code is the state
 * that captions and spoken texts follow. attachFrame has to come before Form_Load, which uses its
 * objects without a null check.
 */
#include "calculators/toolframe/toolwindow.h"

#include "appframe/exitpath.h"
#include "appframe/languagemenu.h"
#include "appframe/qtlanguage.h"
#include "appframe/settingsfiles.h"
#include "appframe/skinmenu.h"
#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/twips.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace toolframe {

using namespace platform;

namespace {

// The menu part is used only in the M style: "M3" with "SkinXP" gives "M3SkinXP", while the other
// style gives "mnuSkinXP".
QString itemName(ItemNames names, const char* menuPart, const char* word)
{
    return (names == ItemNames::M ? QString::fromLatin1(menuPart) : QStringLiteral("mnu")) + QLatin1String(word);
}

} // namespace

SkinItems addSkinMenu(QMenu* parent, ItemNames names)
{
    SkinItems s;
    s.menu = menukit::addMenu(parent, QStringLiteral("Skin"));
    s.menu->setObjectName(itemName(names, "M3", "Skin"));
    // Each pair holds the object name's ending and the visible caption. The position in this table
    // is also the position in the items array handed to SkinMenu, so reordering changes which
    // action it gets at each index.
    const std::array<std::pair<const char*, const char*>, 4> kItems = {
        {{"SkinXP", "OfficeXP"}, {"SkinStandard", "Standard"}, {"SkinButton", "Button"}, {"SkinGradient", "Gradient"}}};
    for (size_t i = 0; i < kItems.size(); ++i) {
        s.items[i] = s.menu->addAction(QString::fromLatin1(kItems[i].second));
        s.items[i]->setObjectName(itemName(names, "M3", kItems[i].first));
    }
    return s;
}

LanguageItems addLanguageMenu(QMenu* parent, ItemNames names, const QString& caption)
{
    LanguageItems l;
    l.menu = menukit::addMenu(parent, caption);
    l.menu->setObjectName(itemName(names, "M3", "Lang"));
    // The captions run parallel to appframe::kLanguageCodes: entry i is named with code i, so both
    // lists must keep the same order. They are decoded as UTF-8 because of the ç.
    const std::array<const char*, 4> kCaptions = {"deutsch", "français", "dutch", "english"};
    for (size_t i = 0; i < kCaptions.size(); ++i) {
        l.items[i] = l.menu->addAction(QString::fromUtf8(kCaptions[i]));
        l.items[i]->setObjectName(itemName(names, "M3", "Lang") + QLatin1String(appframe::kLanguageCodes[i]));
    }
    return l;
}

ToolWindow::ToolWindow(ToolProfile profile, QWidget* parent)
    : QMainWindow(parent), m_profile(std::move(profile)), m_images(std::make_unique<menukit::clsImageList>())
{
    // Fixed single border without a maximise box; the client area below the menu bar has
    // the tool's designed size, so no control is cut.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Form1"));
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(twipsToPx(m_profile.clientWidthTwips), twipsToPx(m_profile.clientHeightTwips));
    setCentralWidget(m_client);
    // Ties the window to its size hint, so the user cannot resize it and it follows the fixed
    // client size plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The label's existence is what langCode and setLangCode test later, so it must be created
    // before the first language code is stored.
    if (m_profile.line == FrameLine::B) {
        lblLang = new VbLabel(m_client);
        lblLang->setObjectName(QStringLiteral("lblLang"));
        lblLang->setCaption(QStringLiteral("lblLang"));
        lblLang->setVisible(false);
    }
    // The timer has to exist before the exit path, which receives it in its constructor.
    exitTimer = new VbTimer(100, this);
    exitTimer->setObjectName(m_profile.names == ItemNames::M ? QStringLiteral("Timer1") : QStringLiteral("tmrExit"));
    m_exitPath = new appframe::ExitPath(this, exitTimer);
}

ToolWindow::~ToolWindow()
{
    // The kit must not keep a list that goes with this window.
    menukit::modPicMenu::SetImageList(nullptr);
    // A shown window is closed only by the QWidget destructor, after the tool's own part is
    // gone; the focused edit box then ends its edit, and a combo box would report a click
    // to a handler of the destroyed tool.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

// Needs a bar already filled by buildResetMenus, as its pointers are used unchecked. The skin
// title, the skin items and the language names keep their captions. Since pictures are bound by
// caption, ResetMenu has to follow a change made here.
void ResetMenuBar::setCaptions(const calc::ToolMenuCaptions& m)
{
    Menu1->setTitle(QString::fromUtf8(m.file));
    M1Exit->setText(QString::fromUtf8(m.exit));
    Menu2->setTitle(QString::fromUtf8(m.edit));
    M2Reset->setText(QString::fromUtf8(m.reset));
    Menu3->setTitle(QString::fromUtf8(m.options));
    M3Formel->setText(QString::fromUtf8(m.formula));
    M3Lang.menu->setTitle(QString::fromUtf8(m.language));
}

void ToolWindow::buildResetMenus(ResetMenuBar& bar, const ResetMenuDesign& design, std::function<void()> reset,
                                 std::function<void()> formula)
{
    bar.Menu1 = menukit::addMenu(menuBar(), QString::fromUtf8(design.file));
    bar.Menu1->setObjectName(QStringLiteral("Menu1"));
    bar.M1Exit = bar.Menu1->addAction(QString::fromUtf8(design.exit));
    bar.M1Exit->setObjectName(QStringLiteral("M1Exit"));
    bar.Menu2 = menukit::addMenu(menuBar(), QString::fromUtf8(design.edit));
    bar.Menu2->setObjectName(QStringLiteral("Menu2"));
    bar.M2Reset = bar.Menu2->addAction(QStringLiteral("Reset"));
    bar.M2Reset->setObjectName(QStringLiteral("M2Reset"));
    bar.Menu3 = menukit::addMenu(menuBar(), QString::fromUtf8(design.options));
    bar.Menu3->setObjectName(QStringLiteral("Menu3"));
    bar.M3Formel = bar.Menu3->addAction(QStringLiteral("Forme"));
    bar.M3Formel->setObjectName(QStringLiteral("M3Formel"));
    bar.Menu3->addSeparator();
    bar.M3Skin = addSkinMenu(bar.Menu3, m_profile.names);
    bar.Menu3->addSeparator();
    bar.M3Lang = addLanguageMenu(bar.Menu3, m_profile.names, QStringLiteral("Sprach"));
    // The picture numbers come in the fixed order exit, reset, formula, skin, language. The two
    // submenus take part through their menuAction, the action that stands for them in the options
    // menu.
    const std::array<int, 5>& at = design.pictures;
    attachFrame(bar.M3Skin, bar.M3Lang, {bar.M1Exit},
                {{bar.M1Exit, at[0]},
                 {bar.M2Reset, at[1]},
                 {bar.M3Formel, at[2]},
                 {bar.M3Skin.menu->menuAction(), at[3]},
                 {bar.M3Lang.menu->menuAction(), at[4]}});
    connect(bar.M2Reset, &QAction::triggered, this, std::move(reset));
    connect(bar.M3Formel, &QAction::triggered, this, std::move(formula));
}

// Creates the helpers that ResetMenu and tickLanguage check for, so those two do nothing when
// called earlier. The menu helpers and the callbacks' target are tied to this window, which is
// passed as their parent.
void ToolWindow::attachFrame(const SkinItems& skin, const LanguageItems& language,
                             const std::vector<QAction*>& exitItems, std::vector<appframe::MenuPicture> pictures)
{
    const appframe::SettingsFiles files(AppInfo::path());
    m_pictures = std::make_unique<appframe::MenuPictures>(*m_images, std::move(pictures));
    m_skinMenu = new appframe::SkinMenu(skin.menu, skin.items, files, [this] { ResetMenu(); }, this);
    m_languageMenu = new appframe::LanguageMenu(language.items, files,
                                                [this](const QString& code) {
                                                    // The code is stored first because applyLanguage and
                                                    // the tool's caption routine read it back through
                                                    // langCode.
                                                    setLangCode(code);
                                                    applyLanguage();
                                                },
                                                this);
    for (QAction* item : exitItems)
        connect(item, &QAction::triggered, this, &ToolWindow::exitProgram);
}

void ToolWindow::Form_Load()
{
    const appframe::SettingsFiles files(AppInfo::path());
    // The order matters: the tool's early steps run before any language is known, the code is
    // stored before applyLanguage reads it, and loadAfterLanguage finds the captions already set.
    loadBeforeLanguage();
    setLangCode(files.languageCode());
    appframe::useQtLanguage(langCode());
    applyLanguage();
    loadAfterLanguage();
    // Pictures are added in profile order, which gives them the indexes used in the table passed
    // to attachFrame: the first entry is picture 0.
    for (MenuArt art : m_profile.menuPictures)
        m_pictures->add(menuPicture(art));
    m_skinMenu->start(this);
}

void ToolWindow::applyLanguage()
{
    SetLanguage();
    // The list holds QPointers, which turn null when a widget is destroyed, so a picture deleted
    // in the meantime is skipped.
    for (const auto& [picture, texts] : m_spokenPictures)
        if (picture)
            speak(picture, texts(langCode()));
}

void ToolWindow::speakPicture(QWidget* picture, std::function<calc::SpokenPicture(const QString& langCode)> texts)
{
    // Speaks at once in the current language, before the function is moved into the list. Called
    // ahead of Form_Load, it uses whatever code is stored then, and applyLanguage renews the
    // texts.
    speak(picture, texts(langCode()));
    m_spokenPictures.emplace_back(picture, std::move(texts));
}

void speak(QWidget* picture, const calc::SpokenPicture& texts)
{
    picture->setAccessibleName(texts.name);
    picture->setAccessibleDescription(texts.description);
}

QString ToolWindow::langCode() const { return lblLang ? lblLang->caption() : LangCode; }

void ToolWindow::setLangCode(const QString& code)
{
    if (lblLang)
        lblLang->setCaption(code);
    else
        LangCode = code;
}

void ToolWindow::ResetMenu()
{
    if (m_pictures)
        m_pictures->rebind();
}

void ToolWindow::tickLanguage(const QString& code)
{
    if (m_languageMenu)
        m_languageMenu->tick(code);
}

// Needs the exit path made in the constructor, so exit buttons may call this even before
// attachFrame.
void ToolWindow::exitProgram() { m_exitPath->exit(); }

void ToolWindow::Form_Activate()
{
    if (m_profile.line == FrameLine::B)
        ResetMenu();
}

void ToolWindow::closeEvent(QCloseEvent* e) { m_exitPath->closeRequested(e); }

void ToolWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    // ActivationChange arrives both when the window gains and when it loses activation; the test
    // lets only a gain on a visible window through.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Form_Activate();
}

} // namespace toolframe
