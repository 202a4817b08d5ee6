#pragma once
#include "dbdata/datafile.h"
#include "dbcore/datasplash.h"
#include "dbcore/formabout.h"
#include "dbcore/gaincriterion.h"
#include "dbcore/output.h"
#include "dbcore/picturechoice.h"
#include "dbcore/language.h"
#include "dbcore/paramsearch.h"
#include "dbcore/recordbrowser.h"
#include "dbcore/recordeditor.h"
#include "dbdata/recordfile.h"
#include "dbcore/recordpanel.h"
#include "dbprofile/profile.h"
#include "platform/gui/controls.h"
#include "platform/gui/listbox.h"
#include "platform/gui/namedcontrols.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/recordlist.h"
#include "menukit/clsimagelist.h"
#include "menukit/winmenu.h"

#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

namespace appframe {
class MainFrame;
}

namespace dbcore {

class FormPic;
class GainCriterion;
class PictureChoice;
class RecordOutput;
struct WindowProbe;

// The main window of a database program: the detail area with the shown record, the type
// search, the record picture beside the parameter-search panel, and the record list,
// shown or hidden. Controls keep their designed names and places (in twips). The window
// builds the frame, the menus and the language and takes its controls as it builds them;
// its collaborators, each reaching the window through an interface of its own and handed
// the controls it works with, serve the browsing and type search (RecordBrowser), the
// parameter search (ParameterSearch), the record editing (RecordEditor), the current-gain
// criterion (GainCriterion), the picture chooser (PictureChoice) and the printouts and
// datasheet (RecordOutput). A name the profile gives that the window lacks (a caption, a
// menu picture, an exclusive criterion) refuses the window with a LayoutError when it is
// built.
class Form1 : public QMainWindow, public platform::NamedControls<Form1>, public StartupTarget,
              private appframe::AboutBoxOwner, private PanelHost, private WindowContext,
              private SearchHost, private EditorHost {
    Q_OBJECT
public:
    // A main window for a profile, built but not loaded (Form_Load loads it), on the record
    // panel makePanel makes (none: the transistor panel).
    explicit Form1(const dbprofile::DbProfile& profile, PanelFactory makePanel = nullptr);
    ~Form1() override;
    // A main window for a profile, built and loaded.
    static std::unique_ptr<Form1> load(const dbprofile::DbProfile& profile, PanelFactory makePanel = nullptr);
    // Loads the built window: compact view, typing limits, the menu kit, skin and pictures.
    void Form_Load();
    // The window comes to the front: the type search box takes the focus, the menus are
    // drawn again.
    void Form_Activate();

    // The about box while it is loaded; nullptr for none.
    FormAbout* aboutBox() const;
    // The current-gain criterion, which the current-gain dialog holds while it stays loaded,
    // hidden.
    std::optional<dbdata::HfeCriterion> gainCriterion() const override;

    const dbprofile::DbProfile& profile() const override { return m_profile; }
    // The detail area and criteria panel: the program's record fields by kind, the shown
    // record and the criteria.
    RecordPanel& panel() const override { return *m_panel; }

    // control(name) and control<T>(name): a control, menu or menu item by its designed name
    // ("Form1" is the window itself).
    using platform::NamedControls<Form1>::control;
    // The caption shown for a menu or item (with its "&").
    static QString caption(QMenu* m) { return m->title(); }
    static QString caption(QAction* a) { return a->text(); }

    // The full view shows the record list below the panels (8775 twips high, else 6525).
    bool fullView() const override { return m_fullView; }

    // The record file. With a read started ahead, the records come from it when it read
    // this file.
    dbdata::ReadStatus lvw_ReadData(platform::VbListView* lvw, const QString& sDataFile, bool bAppend,
                                    dbdata::PendingRead* ahead = nullptr) override;
    // Refused after a read that stopped early, and while the file on disk is not the one
    // this run last read or wrote (another instance or program changed it).
    bool lvw_WriteData(platform::VbListView* lvw, const QString& sDataFile);
    // The data file as the last read left it (the lines it skipped, why it could not be read).
    const dbdata::RecordFile& dataFile() const override { return m_dataFile; }
    QString dataFilePath() const;
    // Tells the user that the data file could not be rewritten (the change stays in the list).
    void reportWriteFailure() override;

    // The language code of the window ("DE", "FR", "NL", "UK" or anything else).
    QString langCode() const override { return m_c.lblLang->caption(); }
    // The start-up caption set of a language: lblLang, the language's item ticked, the
    // captions, the heading pictures and the record list's columns.
    void applyStartupLanguage(Language language) override;

    // Enables or disables the four top menus together.
    void setTopMenusEnabled(bool on) override;
    QMenuBar* windowMenuBar() const override { return menuBar(); }
    // A type search or a parameter search is under way.
    bool searchRunning() const override;

    // The file of a picture name in the picture folder; empty when the name could lead
    // outside the folder.
    QString picturePath(const QString& name) const override;
    // Column of a named field of the record layout (0 = type); -1 when there is none.
    int col(const QString& name) const { return m_profile.column(name); }

    // The record list.
    platform::VbListView* recordList() const override { return m_c.ListView1; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private slots:
    // Window frame: menus with pictures and skins, list toggle, help, exit.
    void Menu1_Click();
    void Menu2_Click();
    void M3ListView_Click();
    void M4Help_Click();
    // The second document of the help menu, where the profile has one.
    void M4Note_Click();
    void M1Exit_Click();
    void Timer1_Timer();
    // Disables the window and shows the about box, which enables it again when it closes
    // (form1_language.cpp).
    void M4About_Click();

private:
    // What tests reach beyond the window's face (the test support defines it).
    friend struct WindowProbe;

    // The window's own controls, taken as they are built.
    struct Controls {
        QWidget* client = nullptr;
        TypeSearchControls search;
        CriteriaPanelControls criteria;
        platform::VbListView* ListView1 = nullptr;
        // Working controls, out of view: the language code, the shown record's number,
        // the current-gain test's outcome.
        platform::VbLabel* lblLang = nullptr;
        platform::VbLabel* lblIndex = nullptr;
        platform::VbLabel* lblhfeMin = nullptr;
        platform::VbLabel* lblhfeMax = nullptr;
        platform::VbTextBox* Text2 = nullptr;
        // The heading pictures of the four languages, two strips each (imgDE1, imgDE2, ...).
        std::array<std::array<platform::VbPicture*, 2>, 4> headings{};
        platform::VbTimer* Timer1 = nullptr;
        platform::VbTimer* Timer2 = nullptr;
    };
    // The menus and items, taken as they are built; M4Note is null without a second
    // help document.
    struct Menus {
        menukit::VbMenu* Menu1 = nullptr;
        menukit::VbMenu* Menu2 = nullptr;
        menukit::VbMenu* Menu3 = nullptr;
        menukit::VbMenu* Menu4 = nullptr;
        menukit::VbMenu* M3Skin = nullptr;
        QAction* M1New = nullptr;
        QAction* M1Datasheet = nullptr;
        QAction* M1PrintTyp = nullptr;
        QAction* M1PrintList = nullptr;
        QAction* M1Exit = nullptr;
        QAction* M2Edit = nullptr;
        QAction* M2Del = nullptr;
        QAction* M3ListView = nullptr;
        std::array<QAction*, 4> skins{};       // M3SkinXP, M3SkinStandard, M3SkinButton, M3SkinGradient
        std::array<QAction*, 4> languages{};   // M3LangDE, M3LangFR, M3LangNL, M3LangUK
        QAction* M4Help = nullptr;
        QAction* M4Note = nullptr;
        QAction* M4About = nullptr;
    };

    // Sets the captions of a set, in its order.
    void applyCaptions(const dbprofile::CaptionSet& set);
    // Takes the controls every caption the profile gives names, once: a name the window
    // lacks, or a control without a caption, refuses the window.
    void takeCaptionedControls();
    // Sets the text a captioned control shows: a window title, menu title, item text,
    // frame, label, button or check box caption.
    void setControlCaption(const QString& name, const QString& text);
    // Window height as designed, outer frame in twips (6525 compact, 8775 full).
    void setHeightTwips(int twips);
    // Shows the heading pictures of a language above the detail boxes.
    void showHeadingPictures(Language language);
    // Record list columns: adds the layout's columns with the given header texts.
    void addRecordColumns(const QStringList& headers);
    void ResetMenu();
    // The run-time caption set of a language: captions, heading strips, and the column
    // headers relabelled (the columns are added when the list has none yet); then the
    // menu pictures follow the new captions.
    void SetLanguage(Language language);

    // Makes the collaborators, each on the controls it works with.
    void makeCollaborators();
    void wireFrame();
    // The menu kit's part of the load: kit set-up, skin, hook (or Win.txt), pictures.
    void loadFrame();
    // The heading pictures of the four languages into the hidden image controls.
    void buildHeadingPictures(QWidget* holder);

    // What the collaborators reach of the window.
    void setWindowEnabled(bool on) override { setEnabled(on); }
    QWidget* dialogParent() override { return this; }
    QWidget& startedWindow() override { return *this; }
    QString aboutItemCaption() const override;
    int recordCount() const override;
    void aboutBoxClosing() override;
    QString windowCaption() const override { return windowTitle(); }
    bool typeSearchRunning() const override { return m_browser->running(); }
    bool writeDataFile() override { return lvw_WriteData(m_c.ListView1, dataFilePath()); }
    int shownRow() const override { return m_browser->shownRow(); }
    void forgetShownRow() override { m_browser->forgetShownRow(); }
    void putTypeInSearch(const QString& type) override { m_browser->putTypeInSearch(type); }

    void buildLayout();
    // The parameter-search panel: the record panel's criteria, then the hit list and the buttons.
    void buildCriteriaPanel();
    // The etched separators of the parameter-search panel: a dark line and a light one.
    void etchPanelSeparators(QWidget* panel);
    // The search progress label and the record list, hidden in the compact view.
    void buildRecordList();
    // The menus and their items, each under its designed name.
    void buildMenus();
    void buildWorkingControls();
    // A value in one of two exclusive criterion boxes sets the other to "NONE".
    void wireExclusiveCriteria();

    const dbprofile::DbProfile& m_profile;
    Controls m_c;
    Menus m_menus;
    // The controls the profile's captions name, by name.
    QHash<QString, QObject*> m_captioned;
    platform::ImageList ImageList1;
    std::unique_ptr<menukit::clsImageList> MenuImages;

    int m_heightTwips = 6525;
    bool m_fullView = false;
    dbdata::RecordFile m_dataFile{static_cast<int>(m_profile.fields.size())};
    std::unique_ptr<RecordPanel> m_panel;
    // The collaborators, each with its own state, made once the window is built and gone
    // before its controls.
    std::unique_ptr<RecordBrowser> m_browser;
    std::unique_ptr<ParameterSearch> m_search;
    std::unique_ptr<GainCriterion> m_gain;
    std::unique_ptr<RecordEditor> m_editor;
    std::unique_ptr<PictureChoice> m_pictures;
    std::unique_ptr<RecordOutput> m_output;

    appframe::MainFrame* m_frame = nullptr;
    QPointer<FormAbout> m_aboutBox;
};

} // namespace dbcore
