#pragma once
#include "appframe/menupictures.h"
#include "calculators/calc/picturetexts.h"
#include "calculators/calc/toolmenus.h"
#include "calculators/toolframe/menuart.h"
#include "platform/gui/namedcontrols.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace appframe {
class ExitPath;
class LanguageMenu;
class SkinMenu;
} // namespace appframe
namespace menukit {
class VbMenu;
class clsImageList;
} // namespace menukit
namespace platform {
class VbLabel;
class VbTimer;
} // namespace platform

namespace toolframe {

// Where a tool keeps its language code and what its activation and exit timer do.
// Line B: the code is the text of the hidden label lblLang, every activation of the main
// window binds the menu pictures again. Line A: the code is the form variable LangCode,
// activation does nothing for the frame.
enum class FrameLine { A, B };

// How a tool's frame menu items are named: "M3LangDE", "M3SkinXP", "M1Exit" or
// "mnuLangDE", "mnuSkinXP", "mnuExit".
enum class ItemNames { M, Mnu };

// Gives a picture the name and description a screen reader speaks for it.
void speak(QWidget* picture, const calc::SpokenPicture& texts);

// What a calculator program is, as far as the frame goes.
struct ToolProfile {
    QString programName;                 // "Chromar": application name
    FrameLine line = FrameLine::B;
    ItemNames names = ItemNames::M;
    std::vector<MenuArt> menuPictures;   // resource bitmaps 101, 102, ... in this order
    int clientWidthTwips = 0;            // the client area below the menu bar
    int clientHeightTwips = 0;
};

// The skin and language submenus the frame works with, built by addSkinMenu and
// addLanguageMenu.
struct SkinItems {
    menukit::VbMenu* menu = nullptr;
    std::array<QAction*, 4> items{};
};
struct LanguageItems {
    menukit::VbMenu* menu = nullptr;
    std::array<QAction*, 4> items{};
};
// The skin submenu (caption "Skin") with OfficeXP, Standard, Button, Gradient.
SkinItems addSkinMenu(QMenu* parent, ItemNames names);
// The language submenu with deutsch, français, dutch, english; the caption is the design
// caption the tool gives it.
LanguageItems addLanguageMenu(QMenu* parent, ItemNames names, const QString& caption);

// The menu bar of the tools with a reset command: file (exit), edit (reset) and options
// (formula, skin, language).
struct ResetMenuBar {
    menukit::VbMenu* Menu1 = nullptr;
    QAction* M1Exit = nullptr;
    menukit::VbMenu* Menu2 = nullptr;
    QAction* M2Reset = nullptr;
    menukit::VbMenu* Menu3 = nullptr;
    QAction* M3Formel = nullptr;
    SkinItems M3Skin;
    LanguageItems M3Lang;

    // The captions of one language on the bar's menus and items.
    void setCaptions(const calc::ToolMenuCaptions& m);
};
// A tool's design captions of that bar and the picture index of exit, reset, formula,
// skin and language.
struct ResetMenuDesign {
    const char* file;
    const char* exit;
    const char* edit;
    const char* options;
    std::array<int, 5> pictures;
};

// The main window of a calculator in the tool frame: start-up with Lang.lng, Skin.skn and
// Win.txt from the program folder, language and skin switches, menu pictures bound by
// caption, and the exit path with its timer. A tool builds its controls and menus in its
// constructor, hands the frame's items over with attachFrame, and supplies its caption
// routine and its own start-up steps.
class ToolWindow : public QMainWindow, public platform::NamedControls<ToolWindow> {
    Q_OBJECT
public:
    explicit ToolWindow(ToolProfile profile, QWidget* parent = nullptr);
    ~ToolWindow() override;

    // The load handler: the tool's first own steps, the language, SetLanguage, the tool's
    // later own steps, the menu pictures, the kit, the skin, a yield, the hook unless
    // Win.txt is present, ResetMenu. A program runs it once before it shows the window.
    void Form_Load();

    // The current language code, exactly as read or chosen.
    QString langCode() const;

    // Binds the current caption of each item of the picture table to its picture.
    void ResetMenu();

    const ToolProfile& profile() const { return m_profile; }

    // control<T>(name): the control by its designed name and type.
    using platform::NamedControls<ToolWindow>::control;

protected:
    // Line B: the hidden label that holds the code (other windows read it); nullptr in
    // line A.
    platform::VbLabel* lblLang = nullptr;
    // The exit timer (Timer1 or tmrExit): 100 ms, armed by the exit path.
    platform::VbTimer* exitTimer = nullptr;

    // The tool's caption routine; it ends with ResetMenu (line B ticks its language item
    // through tickLanguage).
    virtual void SetLanguage() = 0;
    // Own start-up steps before the language is read, and after SetLanguage.
    virtual void loadBeforeLanguage() {}
    virtual void loadAfterLanguage() {}
    // The activation handler; line B binds the menu pictures again.
    virtual void Form_Activate();

    // Hands the frame its items: the skin and language submenus, the exit commands (menu
    // items; exit buttons call exitProgram) and the picture table, whose numbers index the
    // profile's menuPictures from 0 (the order Form_Load adds them to the image list).
    void attachFrame(const SkinItems& skin, const LanguageItems& language, const std::vector<QAction*>& exitItems,
                     std::vector<appframe::MenuPicture> pictures);
    // Builds the reset menu bar in this window's menu bar, hands it to the frame and calls
    // reset and formula on their items.
    void buildResetMenus(ResetMenuBar& bar, const ResetMenuDesign& design, std::function<void()> reset,
                         std::function<void()> formula);
    // Ticks a language's item without touching the others.
    void tickLanguage(const QString& code);
    // A picture that carries meaning (a schematic, a package) speaks what it shows in the
    // window's language: its texts (calc/picturetexts.h) are given now and again after
    // every SetLanguage.
    void speakPicture(QWidget* picture, std::function<calc::SpokenPicture(const QString& langCode)> texts);
    // The exit command: hide, unhook, arm the exit timer.
    void exitProgram();
    // The area the tool places its controls in, client size as profiled.
    QWidget* client() const { return m_client; }

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void setLangCode(const QString& code);
    // SetLanguage, then the pictures' texts in the language it set.
    void applyLanguage();

    // Line A: the form variable that holds the code.
    QString LangCode;

    ToolProfile m_profile;
    QWidget* m_client = nullptr;
    std::unique_ptr<menukit::clsImageList> m_images;
    std::unique_ptr<appframe::MenuPictures> m_pictures;
    appframe::SkinMenu* m_skinMenu = nullptr;
    appframe::LanguageMenu* m_languageMenu = nullptr;
    appframe::ExitPath* m_exitPath = nullptr;
    std::vector<std::pair<QPointer<QWidget>, std::function<calc::SpokenPicture(const QString&)>>> m_spokenPictures;
};

} // namespace toolframe
