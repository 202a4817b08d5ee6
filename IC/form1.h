#pragma once
#include "IC/formabout.h"
#include "IC/formprint.h"
#include "IC/formsearch.h"
#include "IC/icrecord.h"
#include "appframe/language.h"
#include "dbdata/recordfile.h"
#include "dbdata/datafile.h"
#include "menukit/clsimagelist.h"
#include "menukit/winmenu.h"
#include "platform/core/textfile.h"
#include "platform/gui/controls.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/multiline.h"
#include "platform/gui/namedcontrols.h"
#include "platform/gui/recordlist.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace appframe {
class MainFrame;
}

namespace ic {

struct Captions;
struct RecordSnapshot;
class FormGate;

// The main window of the IC database: the record list with its one visible column, the
// type box that jumps to the first type beginning with its text, the detail area of the
// shown record (type, description, pin assignment, quantity, information files, package
// drawing), its editing, and the menus that open the search, print, gate, help and about
// windows. Controls keep their designed names and places (in twips); the secondary
// windows are its own, handed what they need through their owner interfaces.
class Form1 : public QMainWindow, public platform::NamedControls<Form1>, private SearchWindowOwner,
              private PrintWindowOwner, private AboutBoxOwner {
    Q_OBJECT
public:
    // A main window, built but not loaded (Form_Load loads it).
    Form1();
    // The search, gate, print and about windows go with the main window.
    ~Form1() override;

    // The secondary windows this window opened and that are still loaded; nullptr for none.
    // The print options stay loaded, hidden, while the printer dialog is open.
    FormSearch* searchWindow() const;
    FormPrint* printWindow() const;
    FormAbout* aboutBox() const;
    FormGate* gateWindow() const;

    // control<T>(name): the control by its designed name and type.
    using platform::NamedControls<Form1>::control;

    // Data file
    static QString dataFilePath();
    // With a read started ahead, the records come from it when it read this file.
    dbdata::ReadStatus lvw_ReadData(platform::VbListView* lvw, const QString& path, bool append,
                                    dbdata::PendingRead* ahead = nullptr);
    // Rewrites the data file from the list through a temporary file. Refused after a read
    // that stopped early, and while the file on disk is not the one this run last read
    // or wrote; a refusal or failure is told to the user and gives false.
    bool lvw_WriteData(platform::VbListView* lvw, const QString& path);
    // The numbers (from 1) of the data file's lines the last read skipped.
    const std::vector<qint64>& dataFileSkippedLines() const { return m_dataFile.skippedLines(); }
    platform::RecordListModel* records() const { return ListView1->records(); }

    // The record list's columns, as the start-up adds them.
    void addColumns();

    // Folders below the program folder.
    QString caseFolder() const override;
    QString sheetsFolder() const;

    // Loads the built window: the information-file list, the quantity range and the menus.
    void Form_Load();

    // The start-up language: lblLang holds its code, its item is ticked, its captions set.
    void applyStartupLanguage(appframe::Language language);
    QString langCode() const override { return lblLang->caption(); }

    // What the datasheet and the printout show of the shown record, taken now.
    RecordSnapshot snapshot() const override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private slots:
    // Frame
    void Form_Activate();
    void Menu1_Click();
    void M1Exit_Click();
    void Timer1_Timer();
    void Form_Resize();

    // Browsing
    void ListView1_Click();
    void txtSuch_Change();
    void cmdUp_Click();
    void cmdDown_Click();
    void cboCase_Click();
    void txtMenge_Change();
    void VScroll1_Change();

    // Editing
    void M1New_Click();
    void M2Edit_Click();
    void cmdOK_Click();
    void cmdOK2_Click();
    void cmdCancel_Click();
    void M2Clear_Click();
    void cmdSafe_Click();
    void txtType_Change();

    // Commands of the menus
    void M2SearchDetail_Click();
    void M2SearchTyp_Click();
    void M2SearchCase_Click();
    void M2SearchPin_Click();
    void M1Datasheet_Click();
    void M1Print_Click();
    void M4Help_Click();
    void M4Note_Click();
    void M3InfoFolder_Click();
    void FileInfo_DblClick();
    void M4About_Click();

private:
    // The window's parts, named as designed.
    QWidget* client = nullptr;
    platform::VbListView* ListView1 = nullptr;
    platform::VbFrame* Frame3 = nullptr;
    platform::VbTextBox* txtSuch = nullptr;
    platform::VbCommandButton* cmdUp = nullptr;
    platform::VbCommandButton* cmdDown = nullptr;
    platform::VbFrame* Frame7 = nullptr;
    platform::VbTextBox* txtMenge = nullptr;
    platform::VbScrollBar* VScroll1 = nullptr;
    platform::VbCommandButton* cmdSafe = nullptr;
    platform::VbLabel* lblType = nullptr;
    platform::VbFrame* Frame5 = nullptr;
    platform::VbTextBox* txtType = nullptr;
    platform::VbFrame* Frame6 = nullptr;
    platform::VbComboBox* cboCase = nullptr;
    platform::VbFileListBox* File1 = nullptr;
    platform::VbFrame* Frame1 = nullptr;
    platform::VbMultiLineBox* txtNote = nullptr;
    platform::VbTextBox* txtNote2 = nullptr;
    platform::VbTextBox* txtPin2 = nullptr;
    platform::VbFrame* Frame2 = nullptr;
    platform::VbMultiLineBox* txtPin = nullptr;
    platform::VbPicture* PicCase = nullptr;
    platform::VbFrame* Frame4 = nullptr;
    platform::VbFileListBox* FileInfo = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdOK2 = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;
    platform::VbPicture* Image1 = nullptr;
    platform::VbTextBox* Temp = nullptr;
    platform::VbLabel* lblLang = nullptr;
    platform::VbTimer* Timer1 = nullptr;
    platform::ImageList ImageList1;
    std::unique_ptr<menukit::clsImageList> MenuImages;

    menukit::VbMenu* Menu1 = nullptr;
    QAction* M1New = nullptr;
    QAction* M1Datasheet = nullptr;
    QAction* M1Print = nullptr;
    QAction* M1Exit = nullptr;
    menukit::VbMenu* Menu2 = nullptr;
    QAction* M2Edit = nullptr;
    QAction* M2Clear = nullptr;
    menukit::VbMenu* M2Search = nullptr;
    QAction* M2SearchDetail = nullptr;
    QAction* M2SearchTyp = nullptr;
    QAction* M2SearchCase = nullptr;
    QAction* M2SearchPin = nullptr;
    menukit::VbMenu* Menu3 = nullptr;
    QAction* M3InfoFolder = nullptr;
    menukit::VbMenu* M3Skin = nullptr;
    QAction* M3SkinXP = nullptr;
    QAction* M3SkinStandard = nullptr;
    QAction* M3SkinButton = nullptr;
    QAction* M3SkinGradient = nullptr;
    menukit::VbMenu* M3Lang = nullptr;
    QAction* M3LangDE = nullptr;
    QAction* M3LangFR = nullptr;
    QAction* M3LangNL = nullptr;
    QAction* M3LangUK = nullptr;
    menukit::VbMenu* Menu4 = nullptr;
    QAction* M4Help = nullptr;
    QAction* M4Note = nullptr;
    menukit::VbMenu* M4Gate = nullptr;
    QAction* M4GateAND = nullptr;
    QAction* M4GateEXNOR = nullptr;
    QAction* M4GateEXOR = nullptr;
    QAction* M4GateNAND = nullptr;
    QAction* M4GateNOR = nullptr;
    QAction* M4GateOR = nullptr;
    QAction* M4About = nullptr;

    void ResetMenu();
    void M4Gate_Click(const char* name);
    void ShowCasePicture();
    void DecodeNote();
    void DecodePin();
    void EncodeNote();
    void EncodePin();
    // Closes the search and gate windows where they are open (a running search stops).
    void closeSearchAndGate();

    void buildMenus();
    // Sets the captions of a caption set in the set's order.
    void setCaptions(const Captions& set);
    void buildLayout();
    void wire();
    // Fills cboCase with the Case folder's drawings, "(NONE)" and a stored package that has
    // no drawing, sorted without regard to letter case.
    void fillPackageList(const QString& stored = QString());
    // The edit mode of the detail area, on or off.
    void setEditMode(bool on);
    void setTopMenusEnabled(bool on);
    // Writes the list and tells the user when it could not be written.
    void writeAndReport();
    void openSearch(QAction* item);
    // Adds a record from the entry boxes (sorted into place); runs without yielding.
    void addFromEntryBoxes();
    // The accept buttons: adds the entered record, in place of the selected one when
    // replacing, rewrites the file and goes back to view mode; once per click, with the
    // window disabled meanwhile.
    void storeEntry(platform::VbCommandButton* accept, bool replace);

    dbdata::RecordFile m_dataFile{kColumnCount};
    bool m_jumping = false;
    bool m_storing = false;

    // The owner interfaces of the secondary windows.
    QWidget& searchOwnerWindow() override { return *this; }
    const platform::RecordListModel* searchedRecords() const override { return records(); }
    void showSearchHit(const QString& type) override;
    QWidget& printOwnerWindow() override { return *this; }
    QImage shownPicture() const override;
    QWidget& aboutOwnerWindow() override { return *this; }
    QString aboutItemCaption() const override;
    int recordCount() const override;
    void aboutBoxClosing() override;
    // Enables or disables the open search and gate windows.
    void setSearchAndGateEnabled(bool on);

    appframe::MainFrame* m_frame = nullptr;
    QPointer<FormSearch> m_search;
    QPointer<FormPrint> m_print;
    QPointer<FormAbout> m_about;
    QPointer<FormGate> m_gate;
};

} // namespace ic
