#pragma once
#include "dbcore/datafile.h"
#include "dbcore/profile.h"
#include "platform/gui/controls.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/recordlist.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <memory>

namespace dbcore {

// The profile the next Form1::get() creates its window with (the silicon one when unset).
void setDbProfile(const DbProfile& profile);

// The main window of a database program: the detail area with the shown record, the type
// search, the record picture beside the parameter-search panel, and the record list,
// shown or hidden. Controls keep their designed names and places (in twips).
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // The program's one main window, created and loaded at the first touch.
    static Form1* get();
    static Form1* existing();
    static void destroyInstance();

    explicit Form1(const DbProfile& profile);
    ~Form1() override;

    const DbProfile& profile() const { return m_profile; }

    // Window height as designed, outer frame in twips (6525 compact, 8775 full).
    int heightTwips() const { return m_heightTwips; }
    void setHeightTwips(int twips);
    bool fullView() const { return m_fullView; }

    // Data file
    static bool FileExist(const QString& dateiname);
    ReadStatus lvw_ReadData(platform::VbListView* lvw, const QString& sDataFile, bool bAppend);
    bool lvw_WriteData(platform::VbListView* lvw, const QString& sDataFile);
    // False after a read that stopped early: the file then keeps the records that were not
    // loaded, and this run never rewrites it.
    bool dataFileWritable() const { return !m_readStoppedEarly; }
    QString dataFilePath() const;

    // Record list columns: adds the layout's columns with the given header texts.
    void addRecordColumns(const QStringList& headers);

    void Form_Load();

    // The window's parts, named as designed.
    QWidget* client = nullptr;

    platform::VbFrame* Frame1 = nullptr;
    platform::VbPicture* Image1 = nullptr;
    platform::VbTextBox* txtPol = nullptr;
    platform::VbTextBox* txtU = nullptr;
    platform::VbTextBox* txtI = nullptr;
    platform::VbTextBox* txtP = nullptr;
    platform::VbTextBox* txthfe = nullptr;
    platform::VbComboBox* cboCase2 = nullptr;
    platform::VbOptionButton* optNPN1 = nullptr;
    platform::VbOptionButton* optPNP1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbTextBox* txtType = nullptr;
    platform::VbPicture* Image2 = nullptr;
    platform::VbTextBox* txtRep = nullptr;
    platform::VbComboBox* cboDar = nullptr;
    platform::VbLabel* lblAbb = nullptr;
    platform::VbCommandButton* cmdAbb = nullptr;
    platform::VbTextBox* txtMenge = nullptr;
    platform::VbScrollBar* VScroll1 = nullptr;
    platform::VbCommandButton* cmdSafe = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdOKNew = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;

    platform::VbFrame* Frame3 = nullptr;
    platform::VbTextBox* txtSuch = nullptr;
    platform::VbCommandButton* cmdUp = nullptr;
    platform::VbCommandButton* cmdDown = nullptr;
    platform::VbCommandButton* cmdSearch = nullptr;

    platform::VbPicture* Picture1 = nullptr;

    platform::VbFrame* Frame2 = nullptr;
    platform::VbLabel* Label1 = nullptr;
    platform::VbOptionButton* optNPN = nullptr;
    platform::VbOptionButton* optPNP = nullptr;
    platform::VbCheckBox* chkHFE = nullptr;
    platform::VbCheckBox* chkDarl = nullptr;
    platform::VbLabel* lblU = nullptr;
    platform::VbLabel* lblI = nullptr;
    platform::VbLabel* lblP = nullptr;
    platform::VbComboBox* cboU = nullptr;
    platform::VbComboBox* cboI = nullptr;
    platform::VbComboBox* cboP = nullptr;
    platform::VbLabel* Label8 = nullptr;
    platform::VbLabel* Label9 = nullptr;
    platform::VbLabel* Label10 = nullptr;
    platform::VbLabel* Label6 = nullptr;
    platform::VbComboBox* cboCase = nullptr;
    platform::VbLabel* Label7 = nullptr;
    platform::VbLabel* lblAbb2 = nullptr;
    platform::VbCommandButton* cmdAbb2 = nullptr;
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
    platform::VbLabel* lblPrintPol = nullptr;
    platform::VbLabel* lblPrintU = nullptr;
    platform::VbLabel* lblPrintI = nullptr;
    platform::VbLabel* lblPrintP = nullptr;
    platform::VbLabel* lblPrintCase = nullptr;
    platform::VbLabel* lblPrintPic = nullptr;
    platform::VbLabel* lblPrintHFE = nullptr;
    platform::VbLabel* lblPrintDarl = nullptr;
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
    std::unique_ptr<platform::ImageList> MenuImages;
    platform::VbTimer* Timer1 = nullptr;
    platform::VbTimer* Timer2 = nullptr;

    // Menus
    QMenu* Menü1 = nullptr;
    QAction* M1New = nullptr;
    QAction* M1leer1 = nullptr;
    QAction* M1Datasheet = nullptr;
    QAction* M1leer2 = nullptr;
    QMenu* M1Print = nullptr;
    QAction* M1PrintTyp = nullptr;
    QAction* M1PrintList = nullptr;
    QAction* M1leer3 = nullptr;
    QAction* M1Exit = nullptr;
    QMenu* Menü2 = nullptr;
    QAction* M2Edit = nullptr;
    QAction* M2Del = nullptr;
    QMenu* Menü3 = nullptr;
    QAction* M3ListView = nullptr;
    QAction* M3leer1 = nullptr;
    QMenu* M3Skin = nullptr;
    QAction* M3SkinXP = nullptr;
    QAction* M3SkinStandard = nullptr;
    QAction* M3SkinButton = nullptr;
    QAction* M3SkinGradient = nullptr;
    QAction* M3leer2 = nullptr;
    QMenu* M3Lang = nullptr;
    QAction* M3LangDE = nullptr;
    QAction* M3LangFR = nullptr;
    QAction* M3LangNL = nullptr;
    QAction* M3LangUK = nullptr;
    QMenu* Menü4 = nullptr;
    QAction* M4Help = nullptr;
    QAction* M4leer1 = nullptr;
    QAction* M4About = nullptr;

    // The caption shown for a menu or item (with its "&").
    static QString caption(QMenu* m) { return m->title(); }
    static QString caption(QAction* a) { return a->text(); }

private:
    void buildLayout();
    void buildMenus();
    void buildWorkingControls();

    const DbProfile& m_profile;
    int m_heightTwips = 6525;
    bool m_fullView = false;
    bool m_readStoppedEarly = false;
};

} // namespace dbcore
