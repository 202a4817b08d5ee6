#pragma once
#include "dbdata/datafile.h"
#include "dbcore/formabout.h"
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

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <memory>
#include <vector>

namespace appframe {
class MainFrame;
}

namespace dbcore {

class FormHFE;
class FormPic;
class GainCriterion;
class PictureChoice;

// The main window of a database program: the detail area with the shown record, the type
// search, the record picture beside the parameter-search panel, and the record list,
// shown or hidden. Controls keep their designed names and places (in twips). The window
// builds the frame, the menus and the language; its collaborators serve the browsing and
// type search (RecordBrowser), the parameter search (ParameterSearch), the record editing
// (RecordEditor), the current-gain criterion (GainCriterion), the picture chooser
// (PictureChoice) and the printouts and datasheet (RecordOutput).
class Form1 : public QMainWindow, public platform::NamedControls<Form1>, private AboutBoxOwner, private PanelHost,
              private SearchHost {
    Q_OBJECT
public:
    // A main window for a profile, built but not loaded (Form_Load loads it).
    explicit Form1(const dbprofile::DbProfile& profile);
    ~Form1() override;
    // A main window for a profile, built and loaded.
    static std::unique_ptr<Form1> load(const dbprofile::DbProfile& profile);
    // Loads the built window: compact view, typing limits, the menu kit, skin and pictures.
    void Form_Load();
    // The window comes to the front: the type search box takes the focus, the menus are
    // drawn again.
    void Form_Activate();

    // The secondary windows this window opened and that are still loaded; nullptr for none.
    // The current-gain dialog stays loaded, hidden, while it holds the criterion.
    FormHFE* hfeDialog() const override;
    FormPic* pictureChooser() const;
    FormAbout* aboutBox() const;

    const dbprofile::DbProfile& profile() const override { return m_profile; }
    // The detail area and criteria panel: the program's record fields by kind, the shown
    // record and the criteria.
    RecordPanel& panel() const override { return *m_panel; }

    // A control, menu or menu item by its designed name ("Form1" is the window itself);
    // nullptr for a name the window does not have.
    QObject* control(const QString& name) override;
    // control<T>(name): the control by its designed name and type.
    using platform::NamedControls<Form1>::control;
    // The caption shown for a menu or item (with its "&").
    static QString caption(QMenu* m) { return m->title(); }
    static QString caption(QAction* a) { return a->text(); }

    // The full view shows the record list below the panels (8775 twips high, else 6525).
    bool fullView() const override { return m_fullView; }

    // The record file. With a read started ahead, the records come from it when it read
    // this file.
    dbdata::ReadStatus lvw_ReadData(platform::VbListView* lvw, const QString& sDataFile, bool bAppend,
                                    dbdata::PendingRead* ahead = nullptr);
    // Refused after a read that stopped early, and while the file on disk is not the one
    // this run last read or wrote (another instance or program changed it).
    bool lvw_WriteData(platform::VbListView* lvw, const QString& sDataFile);
    // False after a read that stopped early: the file then keeps the records that were not
    // loaded, and this run never rewrites it.
    bool dataFileWritable() const { return m_dataFile.writable(); }
    // The numbers (from 1) of the data file's lines the last read skipped.
    const std::vector<qint64>& dataFileSkippedLines() const { return m_dataFile.skippedLines(); }
    QString dataFilePath() const;
    // Tells the user that the data file could not be rewritten (the change stays in the list).
    void reportWriteFailure();

    // The language code of the window ("DE", "FR", "NL", "UK" or anything else).
    QString langCode() const override { return lblLang->caption(); }
    // The start-up caption set of a language: lblLang, the language's item ticked, the
    // captions, the heading pictures and the record list's columns.
    void applyStartupLanguage(Language language);

    // Enables or disables the four top menus together.
    void setTopMenusEnabled(bool on) override;
    // A type search or a parameter search is under way.
    bool searchRunning() const;

    // Tests the record under test during a parameter search, otherwise the selected record,
    // against the criterion of the loaded current-gain dialog; leaves "OK" in Text2 on a
    // match, otherwise the record text as trimmed.
    void CheckHFE();

    // The file of a picture name in the picture folder; empty when the name could lead
    // outside the folder.
    QString picturePath(const QString& name) const override;
    // Column of a named field of the record layout (0 = type); -1 when there is none.
    int col(const QString& name) const { return m_profile.column(name); }

    // The record list, its icon and the menu pictures.
    platform::VbListView* recordList() const { return ListView1; }
    const platform::ImageList& recordIcons() const { return ImageList1; }
    const menukit::clsImageList* menuImages() const { return MenuImages.get(); }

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
    // Sets the captions of the window's controls, each addressed by its designed name, in
    // the order of the set.
    void applyCaptions(const dbprofile::CaptionSet& set);
    // Sets the text a named control shows: a window title, menu title, item text, frame,
    // label, button or check box caption. False for a name without such a text.
    bool setControlCaption(const QString& name, const QString& text);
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
    // A menu or menu item by its designed name.
    menukit::VbMenu* menuNamed(const char* name) { return control<menukit::VbMenu>(QString::fromUtf8(name)); }
    QAction* menuItem(const char* name) { return control<QAction>(QString::fromUtf8(name)); }

    void wireLanguage();
    void wireFrame();
    // The menu kit's part of the load: kit set-up, skin, hook (or Win.txt), pictures.
    void loadFrame();
    // The heading pictures of the four languages into the hidden image controls.
    void buildHeadingPictures(QWidget* holder);

    QWidget& aboutOwnerWindow() override { return *this; }
    QString aboutItemCaption() const override;
    int recordCount() const override;
    bool hasPictures() const override { return m_panel->declared(FieldKind::Picture) != nullptr; }
    QString windowCaption() const override { return windowTitle(); }
    QMainWindow& searchWindow() override { return *this; }
    bool typeSearchRunning() const override { return m_browser->running(); }
    void checkHfeAt(int row) override;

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

    // The window's own parts it works with; every control, menu and item is reached by its
    // designed name (control()). The record panel holds the detail area, the record
    // picture, the criteria and their print labels.
    QWidget* client = nullptr;
    platform::VbListView* ListView1 = nullptr;
    // Working control, out of view: the language code.
    platform::VbLabel* lblLang = nullptr;
    platform::ImageList ImageList1;
    std::unique_ptr<menukit::clsImageList> MenuImages;
    platform::VbTimer* Timer1 = nullptr;

    const dbprofile::DbProfile& m_profile;
    int m_heightTwips = 6525;
    bool m_fullView = false;
    dbdata::RecordFile m_dataFile{static_cast<int>(m_profile.fields.size())};
    std::unique_ptr<RecordPanel> m_panel;
    // The collaborators, each with its own state.
    std::unique_ptr<RecordBrowser> m_browser;
    // The parameter search, a child of the window.
    ParameterSearch* m_search = nullptr;
    std::unique_ptr<GainCriterion> m_gain;
    std::unique_ptr<RecordEditor> m_editor;
    std::unique_ptr<PictureChoice> m_pictures;

    appframe::MainFrame* m_frame = nullptr;
    QPointer<FormAbout> m_aboutBox;
};

} // namespace dbcore
