// The IC main window: construction, the frame (skins, languages, exit), the data file,
// help, notes and the about box.
#include "IC/form1.h"

#include "IC/artwork.h"
#include "IC/formgate.h"
#include "IC/formprint.h"
#include "IC/formsearch.h"
#include "IC/icon.h"
#include "IC/ictexts.h"
#include "IC/typebrowser.h"
#include "appframe/exitpath.h"
#include "dbcore/controlnames.h"
#include "appframe/languagemenu.h"
#include "appframe/mainframe.h"
#include "appframe/programicon.h"
#include "dbcore/datamessages.h"
#include "menukit/clsimagelist.h"
#include "menukit/menukit.h"
#include "menukit/winmenu.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/forms.h"
#include "platform/gui/multiline.h"
#include "platform/gui/recordlist.h"
#include "platform/gui/shell.h"
#include "platform/gui/twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>

namespace ic {

using namespace platform;

namespace {

// The client area without the menu bar. At 15 twips to the pixel (96 dpi) it is 704 x 420 pixels.
constexpr int kClientWidthTwips = 10560;
constexpr int kClientHeightTwips = 6300;

QFont sansFont() { return vbFont(QStringLiteral("MS Sans Serif"), 8.25, false); }

} // namespace

// The order matters: the captions need the menus and the controls, and wire hands both on to the
// window's parts. Nothing is loaded here; the drawings, the editing and the menu pictures wait for
// Form_Load.
Form1::Form1()
{
    dbcore::offerDatabaseControlNames();
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("IC"));
    setWindowIcon(appframe::programIcon(icon()));
    setFont(sansFont());
    m_menus = buildForm1Menus(menuBar());
    buildLayout();
    setForm1Captions(*this, m_menus, m_controls, designCaptions());
    // The central widget has a fixed height of its own, so the menu bar's height is added on top;
    // otherwise the bar would take its room from the client area.
    setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips) + kMenuBarPx);
    wire();
}

// The closing is done in the body because the parts still exist there: printWindow asks m_output,
// and the side windows are reached through m_sideWindows. Both are destroyed only after the body
// has ended.
Form1::~Form1()
{
    // The secondary windows go with the window they serve.
    m_sideWindows->close();
    if (FormPrint* p = printWindow())
        p->Unload();
    if (FormAbout* a = aboutBox())
        a->Unload();
    // The kit serves one window: a window that goes takes its hook with it.
    if (menukit::kitState().MenuWindow == this)
        menukit::ResetKitState();
}

FormSearch* Form1::searchWindow() const { return m_sideWindows->searchWindow(); }
FormPrint* Form1::printWindow() const { return m_output->printWindow(); }
// A box that still exists but is no longer loaded counts as none, so M4About_Click builds a new
// one instead of showing it again.
FormAbout* Form1::aboutBox() const { return m_about && m_about->isLoaded() ? m_about.data() : nullptr; }
FormGate* Form1::gateWindow() const { return m_sideWindows->gateWindow(); }

void Form1::buildLayout()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));
    setCentralWidget(client);
    // From here on records() works, since it reaches the list through m_controls; the icon and
    // sorting calls below depend on that.
    m_controls = buildForm1Controls(client);

    Timer1 = new VbTimer(100, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The mask colour has to be the very grey that listIcon fills its canvas with, or the icon
    // would show a grey square.
    ImageList1.Add(artwork::listIcon(), QColor(192, 192, 192));
    records()->setSmallIcon(QIcon(QPixmap::fromImage(ImageList1.image(0))));
    records()->setSorted(true);
}

// Builds the parts in the order of their dependence: the browser takes the pictures, the side
// windows take the browser, and the output takes all three. The members are declared in the same
// order, so they are destroyed in reverse and no part outlives one it refers to.
void Form1::wire()
{
    const Form1Menus& m = m_menus;
    const Form1Controls& w = m_controls;
    MenuImages = std::make_unique<menukit::clsImageList>();
    // The number beside each item is its picture's offset from resource 101: M1Datasheet with 17
    // gets resource 118, the disk. Keep these numbers in step with the cases in
    // artwork::menuResource.
    appframe::FrameMenus menus{
        {{m.M1New, 0}, {m.M1Datasheet, 17}, {m.M1Print, 1}, {m.M1Exit, 2}, {m.M2Edit, 3}, {m.M2Clear, 4},
         {m.M2Search->menuAction(), 5}, {m.M2SearchDetail, 6}, {m.M2SearchTyp, 7}, {m.M2SearchCase, 13},
         {m.M2SearchPin, 14}, {m.M3InfoFolder, 16}, {m.M3Skin->menuAction(), 8}, {m.M3Lang->menuAction(), 9},
         {m.M4Help, 10}, {m.M4Note, 15}, {m.M4Gate->menuAction(), 11}, {m.M4About, 12}},
        m.M3Skin,
        {m.M3SkinXP, m.M3SkinStandard, m.M3SkinButton, m.M3SkinGradient},
        {m.M3LangDE, m.M3LangFR, m.M3LangNL, m.M3LangUK}};
    // Runs when the language changes. The label is set first because langCode() reads the language
    // from it; an unknown code leaves the captions as they were. The handler uses m_pictures,
    // which is created only further down, so it must not be called before wire has finished.
    appframe::FrameHandlers handlers{[this](const QString& code) {
                                         m_controls.lblLang->setCaption(code);
                                         if (const auto language = appframe::languageOfCode(code))
                                             setForm1Captions(*this, m_menus, m_controls, captionsFor(*language));
                                         m_pictures->nameDrawing();
                                         ResetMenu();
                                     },
                                     [this] { Form_Activate(); }, [this] { records()->clear(); }};
    m_frame = new appframe::MainFrame(this, *MenuImages, std::move(menus), Timer1, std::move(handlers));

    // The host interfaces are private bases, so the conversion is legal only inside this class.
    // make_unique could not do it itself, which is why the cast is written out here and for the
    // parts below.
    m_pictures = std::make_unique<PackagePictures>(static_cast<PicturesHost&>(*this), w.PicCase, w.cboCase, w.FileInfo);
    m_browser = std::make_unique<TypeBrowser>(
        BrowserControls{w.ListView1, w.txtSuch, w.cmdUp, w.cmdDown, w.lblType, w.txtNote, w.txtPin, w.txtMenge, w.Temp},
        *m_pictures);
    m_sideWindows = std::make_unique<SideWindows>(
        static_cast<SideWindowsHost&>(*this),
        SideWindowMenus{m.M2SearchDetail, m.M2SearchTyp, m.M2SearchCase, m.M2SearchPin, m.M4Gate, m.M4GateAND,
                        m.M4GateEXNOR, m.M4GateEXOR, m.M4GateNAND, m.M4GateNOR, m.M4GateOR},
        *m_browser);
    m_editing = std::make_unique<RecordEditing>(
        static_cast<EditingHost&>(*this),
        EditingControls{m.Menu1, m.Menu2, m.Menu3, m.Menu4, m.M1New, m.M2Edit, m.M2Clear, w.ListView1, w.txtSuch, w.Frame3,
                        w.Frame4, w.Frame5, w.Frame6, w.lblType, w.txtType, w.txtNote, w.txtNote2, w.txtPin, w.txtPin2,
                        w.txtMenge, w.VScroll1, w.cmdSafe, w.cmdOK, w.cmdOK2, w.cmdCancel},
        *m_browser, *m_pictures);
    m_output = std::make_unique<OutputCommands>(
        static_cast<OutputHost&>(*this),
        OutputControls{m.M1Datasheet, m.M1Print, w.txtSuch, w.txtNote, w.txtPin, w.txtMenge, w.Frame1, w.Frame2, w.Frame4, w.Frame7},
        *m_browser, *m_pictures, *m_sideWindows);

    connect(m.Menu1, &menukit::VbMenu::Click, this, &Form1::Menu1_Click);
    connect(m.M1Exit, &QAction::triggered, this, &Form1::M1Exit_Click);
    connect(m.M3InfoFolder, &QAction::triggered, this, &Form1::M3InfoFolder_Click);
    connect(m.M4Help, &QAction::triggered, this, &Form1::M4Help_Click);
    connect(m.M4Note, &QAction::triggered, this, &Form1::M4Note_Click);
    connect(m.M4About, &QAction::triggered, this, &Form1::M4About_Click);
}

void Form1::Form_Load()
{
    m_pictures->loadSheets();
    m_editing->load();
    // First and last picture number, both included: 101 to 118 are the 18 pictures
    // artwork::menuResource knows.
    m_frame->load(artwork::menuResource, 101, 118);
}

void Form1::ResetMenu() { m_frame->resetMenu(); }

void Form1::Form_Activate()
{
    // Back from a dialog or another window of the program, the control that had the
    // keyboard keeps it.
    if (!m_frame->givesFocusBack())
        m_browser->focusTypeBox();
    ResetMenu();
}

// Minimizing arrives as a change of window state, so Form_Resize is called from here. The base
// class handles the event first.
void Form1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
}

// Acts on minimizing alone: the secondary windows are closed, not hidden, and restoring the main
// window does not bring them back.
void Form1::Form_Resize()
{
    if (isMinimized())
        m_sideWindows->close();
}

void Form1::closeSideWindows() { m_sideWindows->close(); }
void Form1::stopSearch() { m_sideWindows->stopSearch(); }

QString Form1::aboutItemCaption() const { return m_menus.M4About->text(); }
int Form1::recordCount() const { return records()->count(); }

// Undoes what M4About_Click did: the main window and the side windows take input again. The two
// must stay in balance, or a window remains locked.
void Form1::aboutBoxClosing()
{
    setEnabled(true);
    m_sideWindows->setEnabled(true);
}

void Form1::Menu1_Click()
{
    m_output->enableForShown();
    ResetMenu();
}

void Form1::M1Exit_Click() { m_frame->exitPath().exit(); }
// The event itself is passed on, since accepting or ignoring it decides whether Qt closes the
// window. The menu's exit item leads to the same exit path.
void Form1::closeEvent(QCloseEvent* e) { m_frame->exitPath().closeRequested(e); }
void Form1::Timer1_Timer() { m_frame->exitPath().tick(); }

// The same steps as the language handler in wire, but the menu item is ticked here too, and the
// language is already known, so no code can fail to match.
void Form1::applyStartupLanguage(appframe::Language language)
{
    const QString code = appframe::codeOf(language);
    m_controls.lblLang->setCaption(code);
    m_frame->languages().tick(code);
    setForm1Captions(*this, m_menus, m_controls, captionsFor(language));
    m_pictures->nameDrawing();
}

// The window has no language member: the caption of lblLang is the state, so it must hold the code
// and not a text for display.
QString Form1::langCode() const { return m_controls.lblLang->caption(); }

// Data file

QString Form1::dataFilePath() { return resolvePath(AppInfo::path(), QStringLiteral("\\Dat\\IC.zdt")); }
RecordListModel* Form1::records() const { return m_controls.ListView1->records(); }

void Form1::addColumns()
{
    RecordListModel& list = *records();
    // Only the type column gets a width, that of the whole list. The other fields of a record sit
    // in columns of width 0, where subItem and setSubItem still reach them, so their order is part
    // of the record's layout.
    list.addColumn(QStringLiteral("Type"), pxToTwips(m_controls.ListView1->width()), false);
    for (int i = 1; i < kColumnCount; ++i)
        list.addColumn(QString(), 0, false);
}

dbdata::ReadStatus Form1::lvw_ReadData(VbListView* lvw, const QString& path, bool append, dbdata::PendingRead* ahead)
{
    // Reading and writing share m_dataFile because a write is checked against what the last read
    // or write left there. A second RecordFile would know nothing of it.
    return m_dataFile.read(lvw->records()->store(), path, append, ahead);
}

bool Form1::lvw_WriteData(VbListView* lvw, const QString& path)
{
    return m_dataFile.write(lvw->records()->store(), path);
}

void Form1::writeRecords()
{
    // The write is tried first, even while the program is ending; only the message about a failure
    // is dropped then.
    if (lvw_WriteData(m_controls.ListView1, dataFilePath()) || isEnding())
        return;
    dbcore::reportWriteFailure(langCode(), m_dataFile, dataFilePath());
}

// Help, notes, the information folder and the about box

void Form1::M4Help_Click()
{
    m_sideWindows->close();
    // Lets pending events run, so the closed windows are gone before the document opens. The
    // program may begin to end meanwhile, hence the isEnding() test afterwards.
    doEvents();
    // An empty name means there is no help document for this language, and the command then does
    // nothing.
    const QString name = helpDocument(langCode());
    if (!name.isEmpty() && !isEnding())
        shell().openDocument(resolvePath(AppInfo::path(), name));
}

void Form1::M4Note_Click()
{
    m_sideWindows->close();
    doEvents();
    if (!isEnding())
        shell().openDocument(resolvePath(AppInfo::path(), QStringLiteral("\\Note.pdf")));
}

void Form1::M3InfoFolder_Click()
{
    m_sideWindows->close();
    m_pictures->openSheetsFolder();
}

void Form1::M4About_Click()
{
    // Locks the program's windows by hand while the box is open; aboutBoxClosing releases them.
    setEnabled(false);
    m_sideWindows->setEnabled(false);
    FormAbout* box = aboutBox();
    if (!box) {
        box = new FormAbout(*this);
        m_about = box;
        box->Form_Load();
    }
    centreOnScreen(box);
    showActivated(box, this);
}

} // namespace ic
