#pragma once
#include "dbdata/datafile.h"
#include "dbcore/formabout.h"
#include "dbcore/formhfe.h"
#include "dbcore/formpic.h"
#include "dbcore/language.h"
#include "dbcore/paramsearch.h"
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
namespace platform {
class PaintHold;
}

namespace dbcore {

// True for a stock quantity the spin button counts: a whole number from 0 to 9999
// written in one to four digits.
bool isStockQuantity(const QString& text);

// The record a click on hit number hit of the hit list shows: the record whose type equals
// the hit (its n-th one for the n-th entry of a repeated type), else the first whose type
// begins with it (letter case ignored); -1 when there is none.
int hitRecordRow(const platform::RecordListModel& records, const platform::VbListBox* hits, int hit);

// The main window of a database program: the detail area with the shown record, the type
// search, the record picture beside the parameter-search panel, and the record list,
// shown or hidden. Controls keep their designed names and places (in twips).
class Form1 : public QMainWindow, private HfeDialogOwner, private PictureChooserOwner, private AboutBoxOwner,
              private PanelHost {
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
    RecordPanel& panel() const { return *m_panel; }

    // A control, menu or menu item by its designed name ("Form1" is the window itself);
    // nullptr for a name the window does not have.
    QObject* control(const QString& name) override;
    // A control by its designed name and type. A name the window does not have, or a control
    // of another type, is a fault of the caller: it stops the program with a message.
    template <class T>
    T* control(const QString& name)
    {
        return platform::typedControl<T>(control(name), "Form1", name);
    }
    // A combo box by its designed name; nullptr for a name the window does not have.
    platform::VbComboBox* comboBox(const QString& name);
    // The caption shown for a menu or item (with its "&").
    static QString caption(QMenu* m) { return m->title(); }
    static QString caption(QAction* a) { return a->text(); }

    // The full view shows the record list below the panels (8775 twips high, else 6525).
    bool fullView() const { return m_fullView; }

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

    // The language code of the window ("DE", "FR", "NL", "UK" or anything else).
    QString langCode() const override { return lblLang->caption(); }
    // The start-up caption set of a language: lblLang, the language's item ticked, the
    // captions, the heading pictures and the record list's columns.
    void applyStartupLanguage(Language language);

    // Enables or disables the four top menus together.
    void setTopMenusEnabled(bool on);

    // Tests the record at hfeRecordRow() against the criterion of the loaded current-gain
    // dialog; leaves "OK" in Text2 on a match, otherwise the record text as trimmed.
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

    // Record display and navigation
    void ListView1_Click();
    void ListView1_KeyDown(int key);
    void ListView1_KeyUp(int key);
    void cmdUp_Click();
    void cmdDown_Click();
    void List1_Click();
    void Image2_Click();
    void txtSuch_Change();
    void txtSuch_GotFocus();

    // Type search and the moving progress bar
    void cmdSearch_Click();
    void Timer2_Timer();

    // Current-gain criterion (form1_hfe.cpp)
    void chkHFE_Click();

    // Record editing and stock quantity (form1_edit.cpp)
    void M2Edit_Click();
    void M1New_Click();
    void M2Del_Click();
    void cmdOK_Click();
    void cmdOKNew_Click();
    void cmdCancel_Click();
    void txtType_Change();
    void txtMenge_Change();
    void VScroll1_Change();
    void cmdSafe_Click();

    // Picture chooser (form1_picture.cpp)
    void cmdAbb_Click();
    void lblAbb_Click();
    void cmdAbb2_Click();
    void lblAbb2_Click();

    // Disables the window and shows the about box, which enables it again when it closes
    // (form1_language.cpp).
    void M4About_Click();

private:
    // Key filters and handlers that take the control they serve.
    void txtSuch_KeyPress(int& keyAscii);
    void txtType_KeyPress(int& keyAscii);
    void txtMenge_KeyPress(int& keyAscii);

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
    static bool FileExist(const QString& dateiname);
    void ClearFields();
    void UnlockFields();
    void LockFields();
    bool searchRunning() const { return m_typeSearchRunning || (m_search && m_search->running()); }
    // The record a current-gain test looks at: the record under test during a parameter
    // search, otherwise the selected record (-1 when none).
    int hfeRecordRow() const { return m_search && m_search->running() ? m_search->scanRow() : ListView1->selectedRow(); }
    // CheckHFE for the record at row.
    void checkHfeAt(int row);
    // The current-gain text of the record at row; empty when there is no such record.
    QString hfeValueAt(int row) const;
    // Splits the range text in Text2 at its last inner dash into lblhfeMin and lblhfeMax;
    // without such a dash the labels keep their captions.
    void SplitHFERange();
    // The wait box shown while the stock quantity is stored, and its end (formwait.cpp).
    QWidget* openWaitBox();
    static void closeWaitBox(QWidget* box);
    // Tells the user that the data file could not be rewritten (the change stays in the list).
    void reportWriteFailure();
    // The run-time caption set of a language: captions, heading strips, and the column
    // headers relabelled (the columns are added when the list has none yet); then the
    // menu pictures follow the new captions.
    void SetLanguage(Language language);
    // The record panel's controls under their designed names.
    const PanelControls& panelControls() const { return m_panel->controls(); }

    // The window's own parts, named as designed; the record panel holds the detail area,
    // the record picture, the criteria and their print labels.
    QWidget* client = nullptr;

    platform::VbFrame* Frame3 = nullptr;
    platform::VbTextBox* txtSuch = nullptr;
    platform::VbCommandButton* cmdUp = nullptr;
    platform::VbCommandButton* cmdDown = nullptr;
    platform::VbCommandButton* cmdSearch = nullptr;

    platform::VbFrame* Frame2 = nullptr;
    platform::VbCheckBox* chk100 = nullptr;
    platform::VbListBox* List1 = nullptr;
    platform::VbLabel* lblCount = nullptr;
    platform::VbCommandButton* cmdPost = nullptr;
    platform::VbCommandButton* cmdReset = nullptr;
    platform::VbCommandButton* cmdPSuch = nullptr;

    platform::VbLabel* lblAVI = nullptr;
    platform::VbListView* ListView1 = nullptr;

    // Working controls, out of view.
    platform::VbLabel* lblLang = nullptr;
    platform::VbLabel* lblIndex = nullptr;
    platform::VbLabel* lblhfeMin = nullptr;
    platform::VbLabel* lblhfeMax = nullptr;
    platform::VbTextBox* Text2 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Picture3 = nullptr;
    platform::VbPicture* imgDE1 = nullptr;
    platform::VbPicture* imgDE2 = nullptr;
    platform::VbPicture* imgFR1 = nullptr;
    platform::VbPicture* imgFR2 = nullptr;
    platform::VbPicture* imgNL1 = nullptr;
    platform::VbPicture* imgNL2 = nullptr;
    platform::VbPicture* imgUK1 = nullptr;
    platform::VbPicture* imgUK2 = nullptr;

    platform::ImageList ImageList1;
    std::unique_ptr<menukit::clsImageList> MenuImages;
    platform::VbTimer* Timer1 = nullptr;
    platform::VbTimer* Timer2 = nullptr;

    // Menus
    menukit::VbMenu* Menu1 = nullptr;
    QAction* M1New = nullptr;
    QAction* M1leer1 = nullptr;
    QAction* M1Datasheet = nullptr;
    QAction* M1leer2 = nullptr;
    menukit::VbMenu* M1Print = nullptr;
    QAction* M1PrintTyp = nullptr;
    QAction* M1PrintList = nullptr;
    QAction* M1leer3 = nullptr;
    QAction* M1Exit = nullptr;
    menukit::VbMenu* Menu2 = nullptr;
    QAction* M2Edit = nullptr;
    QAction* M2Del = nullptr;
    menukit::VbMenu* Menu3 = nullptr;
    QAction* M3ListView = nullptr;
    QAction* M3leer1 = nullptr;
    menukit::VbMenu* M3Skin = nullptr;
    QAction* M3SkinXP = nullptr;
    QAction* M3SkinStandard = nullptr;
    QAction* M3SkinButton = nullptr;
    QAction* M3SkinGradient = nullptr;
    QAction* M3leer2 = nullptr;
    menukit::VbMenu* M3Lang = nullptr;
    QAction* M3LangDE = nullptr;
    QAction* M3LangFR = nullptr;
    QAction* M3LangNL = nullptr;
    QAction* M3LangUK = nullptr;
    menukit::VbMenu* Menu4 = nullptr;
    QAction* M4Help = nullptr;
    QAction* M4leer1 = nullptr;
    QAction* M4Note = nullptr;     // only with a second help document
    QAction* M4leer2 = nullptr;
    QAction* M4About = nullptr;
    // A stock menu that is hidden from the start and offers no command.
    menukit::VbMenu* Menu5 = nullptr;
    QAction* M5Btl = nullptr;

    void wireBrowsing();
    void wireHfe();
    void wireEditing();
    void wirePictures();
    void wireLanguage();
    void wireFrame();
    // The menu kit's part of the load: kit set-up, skin, hook (or Win.txt), pictures.
    void loadFrame();
    // The heading pictures of the four languages into the hidden image controls.
    void buildHeadingPictures();
    FormPic* loadPictureChooser();

    QWidget& hfeOwnerWindow() override { return *this; }
    QPoint criteriaPanelPos() const override;
    int hitListLeft() const override;
    void uncheckHfeCriterion() override;
    void showHfeCriterion(const QString& criterion) override;
    QWidget& chooserOwnerWindow() override { return *this; }
    QRect pictureLabelRect() const override;
    QString chosenPicture(bool criterion) const override;
    void setChosenPicture(bool criterion, const QString& name) override;
    void previewPicture(const QString& path) override;
    QWidget& aboutOwnerWindow() override { return *this; }
    QString aboutItemCaption() const override { return M4About->text(); }
    int recordCount() const override;
    void buildLayout();
    // The type search: the search box, the hit steps and the search button.
    void buildTypeSearch();
    // The parameter-search panel: the record panel's criteria, then the hit list and the buttons.
    void buildCriteriaPanel();
    // The etched separators of the parameter-search panel: a dark line and a light one.
    void etchPanelSeparators();
    // The search progress label and the record list, hidden in the compact view.
    void buildRecordList();
    void buildMenus();
    void buildWorkingControls();
    // A value in one of two exclusive criterion boxes sets the other to "NONE".
    void wireExclusiveCriteria();
    // Gives the window's own controls their designed names (the record panel names its own).
    void nameControls();
    QString windowCaption() const override { return windowTitle(); }

    const dbprofile::DbProfile& m_profile;
    int m_heightTwips = 6525;
    bool m_fullView = false;
    dbdata::RecordFile m_dataFile{static_cast<int>(m_profile.fields.size())};
    std::unique_ptr<RecordPanel> m_panel;
    bool m_typeSearchRunning = false;
    // The parameter search, a child of the window.
    ParameterSearch* m_search = nullptr;
    friend class ParameterSearch;
    // Editing: writes the detail boxes into the shown record and rewrites the file;
    // then back to display mode.
    bool editStoreShown(bool quantityOnly);
    void leaveEditMode(platform::PaintHold& hold);

    appframe::MainFrame* m_frame = nullptr;
    QPointer<FormHFE> m_hfeDialog;
    QPointer<FormPic> m_pictureChooser;
    QPointer<FormAbout> m_aboutBox;
};

} // namespace dbcore
