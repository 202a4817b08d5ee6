#pragma once
#include "IC/form1controls.h"
#include "dbcore/datasplash.h"
#include "IC/formabout.h"
#include "IC/icrecord.h"
#include "IC/outputcommands.h"
#include "IC/packagepictures.h"
#include "IC/recordediting.h"
#include "IC/sidewindows.h"
#include "appframe/language.h"
#include "dbdata/datafile.h"
#include "dbdata/recordfile.h"
#include "menukit/clsimagelist.h"
#include "menukit/winmenu.h"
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

class FormGate;
class FormPrint;
class FormSearch;
class TypeBrowser;

// The main window of the IC database: the record list with its one visible column, the
// type box, the detail area of the shown record and the menus. Its parts, each with its
// own state: the browsing (TypeBrowser), the package drawings and information files
// (PackagePictures), the editing and the quantity store (RecordEditing), the search and
// gate windows (SideWindows) and the datasheet and printout (OutputCommands). The window
// itself holds the frame (menus, skins, languages, exit), the data file and the about box.
class Form1 : public QMainWindow, public platform::NamedControls<Form1>, public dbcore::StartupTarget,
              private appframe::AboutBoxOwner,
              private PicturesHost, private EditingHost, private SideWindowsHost, private OutputHost {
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
                                    dbdata::PendingRead* ahead = nullptr) override;
    // Rewrites the data file from the list through a temporary file. Refused after a read
    // that stopped early, and while the file on disk is not the one this run last read
    // or wrote; a refusal or failure is told to the user and gives false.
    bool lvw_WriteData(platform::VbListView* lvw, const QString& path);
    // The data file as the last read left it (the lines it skipped, why it could not be read).
    const dbdata::RecordFile& dataFile() const override { return m_dataFile; }
    platform::RecordListModel* records() const;
    // The record list the data file is read into.
    platform::VbListView* recordList() const override { return m_controls.ListView1; }

    // The record list's columns, as the start-up adds them.
    void addColumns();

    // Loads the built window: the information-file list, the quantity range and the menus.
    void Form_Load();

    // The start-up language: lblLang holds its code, its item is ticked, its captions set.
    void applyStartupLanguage(appframe::Language language) override;
    QString langCode() const override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private slots:
    void Form_Activate();
    void Menu1_Click();
    void M1Exit_Click();
    void Timer1_Timer();
    void Form_Resize();
    void M4Help_Click();
    void M4Note_Click();
    void M3InfoFolder_Click();
    void M4About_Click();

private:
    void ResetMenu();
    void buildLayout();
    void wire();

    // The hosts of the window's parts and of the about box.
    QWidget* dialogParent() override { return this; }
    QWidget& startedWindow() override { return *this; }
    QString aboutItemCaption() const override;
    int recordCount() const override;
    void aboutBoxClosing() override;
    void closeSideWindows() override;
    void stopSearch() override;
    // Writes the list and tells the user when it could not be written.
    void writeRecords() override;

    // The window's controls and menus under their designed names.
    Form1Menus m_menus;
    Form1Controls m_controls;
    platform::VbTimer* Timer1 = nullptr;
    platform::ImageList ImageList1;
    std::unique_ptr<menukit::clsImageList> MenuImages;

    dbdata::RecordFile m_dataFile{kColumnCount};
    // The window's parts, each with its own state.
    std::unique_ptr<PackagePictures> m_pictures;
    std::unique_ptr<TypeBrowser> m_browser;
    std::unique_ptr<SideWindows> m_sideWindows;
    std::unique_ptr<RecordEditing> m_editing;
    std::unique_ptr<OutputCommands> m_output;

    appframe::MainFrame* m_frame = nullptr;
    QPointer<FormAbout> m_about;
};

} // namespace ic
