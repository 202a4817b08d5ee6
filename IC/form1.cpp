// The IC main window: construction, layout, menus, the frame (skins, languages, exit)
// and the record display.
#include "IC/form1.h"

#include "IC/artwork.h"
#include "IC/formabout.h"
#include "IC/formgate.h"
#include "IC/formprint.h"
#include "IC/formsearch.h"
#include "IC/ictexts.h"
#include "appframe/exitpath.h"
#include "appframe/languagemenu.h"
#include "appframe/mainframe.h"
#include "appframe/programicon.h"
#include "dbcore/datamessages.h"
#include "dbprofile/artwork.h"
#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/core/utf8text.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>

namespace ic {

using namespace platform;

namespace {

constexpr int kClientWidthTwips = 10560;
constexpr int kClientHeightTwips = 6300;

QFont sansFont(double size = 8.25, bool bold = false) { return vbFont(QStringLiteral("MS Sans Serif"), size, bold); }

VbFrame* frame(QWidget* parent, int l, int t, int w, int h)
{
    auto* f = new VbFrame(parent);
    placeTwips(f, l, t, w, h);
    f->setCaptionFont(sansFont());
    return f;
}

// Gives a menu or menu item its designed name (its look stays the menu bar's).
template <class T>
T* designName(T* o, const char* name)
{
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

template <class Dialog>
Dialog* loadedOnly(const QPointer<Dialog>& dialog)
{
    return dialog && dialog->isLoaded() ? dialog.data() : nullptr;
}

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setFont(sansFont());
    return w;
}

} // namespace

Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("IC"));
    setWindowIcon(appframe::programIcon(QStringLiteral("IC")));
    setFont(sansFont());
    buildMenus();
    buildLayout();
    setCaptions(designCaptions());
    setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips) + kMenuBarPx);
    wire();
}

Form1::~Form1()
{
    // The secondary windows go with the window they serve.
    closeSearchAndGate();
    if (FormPrint* p = printWindow())
        p->Unload();
    if (FormAbout* a = aboutBox())
        a->Unload();
    // The kit serves one window: a window that goes takes its hook with it.
    if (menukit::kitState().MenuWindow == this)
        menukit::ResetKitState();
}

FormSearch* Form1::searchWindow() const { return loadedOnly(m_search); }
FormPrint* Form1::printWindow() const { return loadedOnly(m_print); }
FormAbout* Form1::aboutBox() const { return loadedOnly(m_about); }
FormGate* Form1::gateWindow() const { return loadedOnly(m_gate); }

void Form1::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(sansFont());
    bar->setFixedHeight(kMenuBarPx);
    const Captions& c = designCaptions();
    using menukit::addMenu;
    Menu1 = designName(addMenu(bar, u(c.Menu1)), "Menu1");
    M1New = designName(Menu1->addAction(u(c.M1New)), "M1New");
    Menu1->addSeparator();
    M1Datasheet = designName(Menu1->addAction(u(c.M1Datasheet)), "M1Datasheet");
    Menu1->addSeparator();
    M1Print = designName(Menu1->addAction(u(c.M1Print)), "M1Print");
    Menu1->addSeparator();
    M1Exit = designName(Menu1->addAction(u(c.M1Exit)), "M1Exit");

    Menu2 = designName(addMenu(bar, u(c.Menu2)), "Menu2");
    M2Edit = designName(Menu2->addAction(u(c.M2Edit)), "M2Edit");
    M2Clear = designName(Menu2->addAction(u(c.M2Clear)), "M2Clear");
    Menu2->addSeparator();
    M2Search = designName(addMenu(Menu2, u(c.M2Search)), "M2Search");
    M2SearchDetail = designName(M2Search->addAction(u(c.M2SearchDetail)), "M2SearchDetail");
    M2SearchTyp = designName(M2Search->addAction(u(c.M2SearchTyp)), "M2SearchTyp");
    M2SearchCase = designName(M2Search->addAction(u(c.M2SearchCase)), "M2SearchCase");
    M2SearchPin = designName(M2Search->addAction(u(c.M2SearchPin)), "M2SearchPin");

    Menu3 = designName(addMenu(bar, u(c.Menu3)), "Menu3");
    M3InfoFolder = designName(Menu3->addAction(u(c.M3InfoFolder)), "M3InfoFolder");
    Menu3->addSeparator();
    M3Skin = designName(addMenu(Menu3, QStringLiteral("Skin")), "M3Skin");
    M3SkinXP = designName(M3Skin->addAction(QStringLiteral("OfficeXP")), "M3SkinXP");
    M3SkinStandard = designName(M3Skin->addAction(QStringLiteral("Standard")), "M3SkinStandard");
    M3SkinButton = designName(M3Skin->addAction(QStringLiteral("Button")), "M3SkinButton");
    M3SkinGradient = designName(M3Skin->addAction(QStringLiteral("Gradient")), "M3SkinGradient");
    Menu3->addSeparator();
    M3Lang = designName(addMenu(Menu3, u(c.M3Lang)), "M3Lang");
    M3LangDE = designName(M3Lang->addAction(QStringLiteral("deutsch")), "M3LangDE");
    M3LangFR = designName(M3Lang->addAction(QStringLiteral("français")), "M3LangFR");
    M3LangNL = designName(M3Lang->addAction(QStringLiteral("dutch")), "M3LangNL");
    M3LangUK = designName(M3Lang->addAction(QStringLiteral("english")), "M3LangUK");

    Menu4 = designName(addMenu(bar, QStringLiteral("&?")), "Menu4");
    M4Help = designName(Menu4->addAction(u(c.M4Help)), "M4Help");
    M4Note = designName(Menu4->addAction(u(c.M4Note)), "M4Note");
    M4Gate = designName(addMenu(Menu4, u(c.M4Gate)), "M4Gate");
    M4GateAND = designName(M4Gate->addAction(QStringLiteral("AND")), "M4GateAND");
    M4GateEXNOR = designName(M4Gate->addAction(QStringLiteral("EXNOR")), "M4GateEXNOR");
    M4GateEXOR = designName(M4Gate->addAction(QStringLiteral("EXOR")), "M4GateEXOR");
    M4GateNAND = designName(M4Gate->addAction(QStringLiteral("NAND")), "M4GateNAND");
    M4GateNOR = designName(M4Gate->addAction(QStringLiteral("NOR")), "M4GateNOR");
    M4GateOR = designName(M4Gate->addAction(QStringLiteral("OR")), "M4GateOR");
    Menu4->addSeparator();
    M4About = designName(Menu4->addAction(u(c.M4About)), "M4About");
    for (QAction* a : {M3SkinXP, M3SkinStandard, M3SkinButton, M3SkinGradient, M3LangDE, M3LangFR, M3LangNL, M3LangUK})
        a->setCheckable(true);
}

void Form1::buildLayout()
{
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPx(kClientWidthTwips), twipsToPx(kClientHeightTwips));
    setCentralWidget(client);
    const QColor info = vbColor(kInfoBackground);
    const QColor edit = vbColor(kEditBackground);

    ListView1 = named(new VbListView(client), "ListView1");
    placeTwips(ListView1, 120, 120, 2295, 4335);
    setBackColor(ListView1, vbColor(kListBackground));

    Frame3 = named(frame(client, 120, 4560, 2295, 735), "Frame3");
    txtSuch = named(new VbTextBox(Frame3), "txtSuch");
    placeTwips(txtSuch, 120, 300, 1695, 285);
    txtSuch->setBackColor(edit);
    txtSuch->keyPress = jumpKeyFilter;
    cmdUp = named(new VbCommandButton(QString(), Frame3), "cmdUp");
    placeTwips(cmdUp, 1920, 240, 255, 195);
    cmdUp->setPicture(dbprofile::artwork::buttonPicture(dbprofile::artwork::ButtonPicture::UpTriangle, cmdUp->width(),
                                                     cmdUp->height()));
    cmdDown = named(new VbCommandButton(QString(), Frame3), "cmdDown");
    placeTwips(cmdDown, 1920, 435, 255, 195);
    cmdDown->setPicture(dbprofile::artwork::buttonPicture(dbprofile::artwork::ButtonPicture::DownTriangle,
                                                       cmdDown->width(), cmdDown->height()));

    Frame7 = named(frame(client, 120, 5400, 2295, 735), "Frame7");
    txtMenge = named(new VbTextBox(Frame7), "txtMenge");
    placeTwips(txtMenge, 120, 300, 1455, 285);
    txtMenge->setBackColor(info);
    txtMenge->setAlignment(VbAlign::Center);
    txtMenge->setTypingLimit(4);
    txtMenge->setLocked(true);
    txtMenge->setFont(sansFont(8.25, true));
    txtMenge->keyPress = [](int& k) {
        if (!(k >= '0' && k <= '9') && k != 8)
            k = 0;
    };
    VScroll1 = named(new VbScrollBar(Frame7), "VScroll1");
    placeTwips(VScroll1, 1560, 300, 255, 315);
    cmdSafe = named(new VbCommandButton(QString(), Frame7), "cmdSafe");
    placeTwips(cmdSafe, 1860, 300, 315, 315);
    cmdSafe->setPicture(dbprofile::artwork::buttonPicture(dbprofile::artwork::ButtonPicture::FloppyDisk, cmdSafe->width(),
                                                       cmdSafe->height()));

    lblType = named(new VbLabel(client), "lblType");
    placeTwips(lblType, 2520, 120, 4935, 735);
    lblType->setBackColor(info);
    lblType->setBorderSingle(true);
    lblType->setAlignment(VbAlign::Center);
    lblType->setFont(sansFont(24, true));
    lblType->setUseMnemonic(false);

    Frame5 = named(frame(client, 2520, 120, 2415, 735), "Frame5");
    Frame5->setVisible(false);
    txtType = named(new VbTextBox(Frame5), "txtType");
    placeTwips(txtType, 120, 300, 2175, 285);
    txtType->setBackColor(edit);
    txtType->setTypingLimit(kTypeLimit);
    txtType->setFont(sansFont(8.25, true));
    txtType->keyPress = typeKeyFilter;

    Frame6 = named(frame(client, 5040, 120, 2415, 735), "Frame6");
    Frame6->setVisible(false);
    cboCase = named(new VbComboBox(VbComboBox::Style::DropDownList, Frame6), "cboCase");
    placeTwips(cboCase, 120, 300, 2175, 315);
    cboCase->setBackColor(edit);
    File1 = named(new VbFileListBox(Frame6), "File1");
    placeTwips(File1, 120, 1080, 2175, 675);
    File1->setPattern(QStringLiteral("*.bmp"));
    File1->setVisible(false);

    Frame1 = named(frame(client, 2520, 960, 4935, 2055), "Frame1");
    txtNote = named(new VbMultiLineBox(Frame1), "txtNote");
    placeTwips(txtNote, 120, 360, 4695, 1575);
    txtNote->setBackColor(info);
    txtNote->setLocked(true);
    txtNote->setFont(sansFont(8.25, true));
    txtNote->keyPress = noteKeyFilter;
    txtNote2 = named(new VbTextBox(Frame1), "txtNote2");
    placeTwips(txtNote2, 240, 480, 2055, 1215);
    txtNote2->setVisible(false);
    txtPin2 = named(new VbTextBox(Frame1), "txtPin2");
    placeTwips(txtPin2, 2400, 480, 2055, 1215);
    txtPin2->setVisible(false);

    Frame2 = named(frame(client, 2520, 3120, 4935, 3015), "Frame2");
    txtPin = named(new VbMultiLineBox(Frame2), "txtPin");
    placeTwips(txtPin, 120, 360, 4695, 2535);
    txtPin->setBackColor(info);
    txtPin->setLocked(true);
    txtPin->keyPress = noteKeyFilter;

    PicCase = named(new VbPicture(client), "PicCase");
    placeTwips(PicCase, 7560, 120, 2895, 4695);
    PicCase->setBorder(true);
    PicCase->setBackColor(systemColor(15));

    Frame4 = named(frame(client, 7560, 4920, 2895, 1215), "Frame4");
    FileInfo = named(new VbFileListBox(Frame4), "FileInfo");
    placeTwips(FileInfo, 120, 360, 2655, 675);
    setBackColor(FileInfo, vbColor(kListBackground));

    cmdOK = named(new VbCommandButton(QStringLiteral("OK"), client), "cmdOK");
    placeTwips(cmdOK, 7680, 5160, 2655, 375);
    cmdOK->setVisible(false);
    cmdOK2 = named(new VbCommandButton(QStringLiteral("OK2"), client), "cmdOK2");
    placeTwips(cmdOK2, 7680, 5160, 2655, 375);
    cmdOK2->setVisible(false);
    cmdCancel = named(new VbCommandButton(QStringLiteral("Command2"), client), "cmdCancel");
    placeTwips(cmdCancel, 7680, 5640, 2655, 375);
    cmdCancel->setVisible(false);

    Image1 = named(new VbPicture(client), "Image1");
    placeTwips(Image1, 0, 0, 60000, 30);
    Image1->setBackColor(systemColor(16));

    // Working controls below the client area.
    Temp = named(new VbTextBox(client), "Temp");
    placeTwips(Temp, 1440, 7800, 4575, 285);
    Temp->setText(QStringLiteral("Temp"));
    Temp->setVisible(false);
    lblLang = named(new VbLabel(client), "lblLang");
    placeTwips(lblLang, 6120, 7800, 615, 255);
    lblLang->setCaption(QStringLiteral("lblLang"));
    lblLang->setVisible(false);

    Timer1 = new VbTimer(100, this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    ImageList1.Add(artwork::listIcon(), QColor(192, 192, 192));
    ListView1->records()->setSmallIcon(QIcon(QPixmap::fromImage(ImageList1.image(0))));
    ListView1->records()->setSorted(true);
}

void Form1::wire()
{
    MenuImages = std::make_unique<menukit::clsImageList>();
    appframe::FrameMenus menus{
        {{M1New, 0}, {M1Datasheet, 17}, {M1Print, 1}, {M1Exit, 2}, {M2Edit, 3}, {M2Clear, 4}, {M2Search->menuAction(), 5},
         {M2SearchDetail, 6}, {M2SearchTyp, 7}, {M2SearchCase, 13}, {M2SearchPin, 14}, {M3InfoFolder, 16},
         {M3Skin->menuAction(), 8}, {M3Lang->menuAction(), 9}, {M4Help, 10}, {M4Note, 15}, {M4Gate->menuAction(), 11},
         {M4About, 12}},
        M3Skin,
        {M3SkinXP, M3SkinStandard, M3SkinButton, M3SkinGradient},
        {M3LangDE, M3LangFR, M3LangNL, M3LangUK}};
    appframe::FrameHandlers handlers{[this](const QString& code) {
                                         lblLang->setCaption(code);
                                         if (const auto language = appframe::languageOfCode(code))
                                             setCaptions(captionsFor(*language));
                                         ResetMenu();
                                     },
                                     [this] { Form_Activate(); }, [this] { records()->clear(); }};
    m_frame = new appframe::MainFrame(this, *MenuImages, std::move(menus), Timer1, std::move(handlers));

    connect(Menu1, &menukit::VbMenu::Click, this, &Form1::Menu1_Click);
    connect(M1New, &QAction::triggered, this, &Form1::M1New_Click);
    connect(M1Datasheet, &QAction::triggered, this, &Form1::M1Datasheet_Click);
    connect(M1Print, &QAction::triggered, this, &Form1::M1Print_Click);
    connect(M1Exit, &QAction::triggered, this, &Form1::M1Exit_Click);
    connect(M2Edit, &QAction::triggered, this, &Form1::M2Edit_Click);
    connect(M2Clear, &QAction::triggered, this, &Form1::M2Clear_Click);
    connect(M2SearchDetail, &QAction::triggered, this, &Form1::M2SearchDetail_Click);
    connect(M2SearchTyp, &QAction::triggered, this, &Form1::M2SearchTyp_Click);
    connect(M2SearchCase, &QAction::triggered, this, &Form1::M2SearchCase_Click);
    connect(M2SearchPin, &QAction::triggered, this, &Form1::M2SearchPin_Click);
    connect(M3InfoFolder, &QAction::triggered, this, &Form1::M3InfoFolder_Click);
    connect(M4Help, &QAction::triggered, this, &Form1::M4Help_Click);
    connect(M4Note, &QAction::triggered, this, &Form1::M4Note_Click);
    connect(M4About, &QAction::triggered, this, &Form1::M4About_Click);
    const std::pair<QAction*, const char*> gates[] = {{M4GateAND, "AND"}, {M4GateEXNOR, "EXNOR"}, {M4GateEXOR, "EXOR"},
                                                      {M4GateNAND, "NAND"}, {M4GateNOR, "NOR"}, {M4GateOR, "OR"}};
    for (const auto& [item, name] : gates)
        connect(item, &QAction::triggered, this, [this, name = name] { M4Gate_Click(name); });

    connect(ListView1, &VbListView::Click, this, &Form1::ListView1_Click);
    connect(ListView1, &VbListView::KeyDown, this, [this](int) { ListView1_Click(); });
    connect(ListView1, &VbListView::KeyUp, this, [this](int) { ListView1_Click(); });
    connect(txtSuch, &VbTextBox::Change, this, &Form1::txtSuch_Change);
    connect(cmdUp, &VbCommandButton::Click, this, &Form1::cmdUp_Click);
    connect(cmdDown, &VbCommandButton::Click, this, &Form1::cmdDown_Click);
    connect(cboCase, &VbComboBox::Click, this, &Form1::cboCase_Click);
    connect(txtMenge, &VbTextBox::Change, this, &Form1::txtMenge_Change);
    connect(VScroll1, &VbScrollBar::Change, this, &Form1::VScroll1_Change);
    connect(cmdSafe, &VbCommandButton::Click, this, &Form1::cmdSafe_Click);
    connect(cmdOK, &VbCommandButton::Click, this, &Form1::cmdOK_Click);
    connect(cmdOK2, &VbCommandButton::Click, this, &Form1::cmdOK2_Click);
    connect(cmdCancel, &VbCommandButton::Click, this, &Form1::cmdCancel_Click);
    connect(txtType, &VbTextBox::Change, this, &Form1::txtType_Change);
    connect(FileInfo, &VbListBox::DblClick, this, &Form1::FileInfo_DblClick);
}

void Form1::Form_Load()
{
    FileInfo->setPath(sheetsFolder());
    FileInfo->setPattern(QStringLiteral("000.000"));
    VScroll1->setMaximum(0);
    VScroll1->setMinimum(-9999);
    m_frame->load(artwork::menuResource, 101, 118);
}

void Form1::ResetMenu() { m_frame->resetMenu(); }

void Form1::Form_Activate()
{
    txtSuch->setFocus();
    ResetMenu();
}

void Form1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form1::Form_Resize()
{
    if (isMinimized())
        closeSearchAndGate();
}

void Form1::closeSearchAndGate()
{
    if (FormSearch* search = searchWindow())
        search->Unload();
    if (FormGate* gate = gateWindow())
        gate->Unload();
}

void Form1::setSearchAndGateEnabled(bool on)
{
    if (FormSearch* search = searchWindow())
        search->setEnabled(on);
    if (FormGate* gate = gateWindow())
        gate->setEnabled(on);
}

void Form1::showSearchHit(const QString& type) { txtSuch->setText(type); }
QImage Form1::shownPicture() const { return PicCase->picture(); }
QString Form1::aboutItemCaption() const { return M4About->text(); }
int Form1::recordCount() const { return records()->count(); }

void Form1::aboutBoxClosing()
{
    setEnabled(true);
    setSearchAndGateEnabled(true);
}

void Form1::Menu1_Click()
{
    M1Datasheet->setEnabled(!lblType->caption().isEmpty());
    ResetMenu();
}

void Form1::M1Exit_Click() { m_frame->exitPath().exit(); }
void Form1::closeEvent(QCloseEvent* e) { m_frame->exitPath().closeRequested(e); }
void Form1::Timer1_Timer() { m_frame->exitPath().tick(); }

void Form1::applyStartupLanguage(appframe::Language language)
{
    const QString code = appframe::codeOf(language);
    lblLang->setCaption(code);
    m_frame->languages().tick(code);
    setCaptions(captionsFor(language));
}

void Form1::setCaptions(const Captions& set)
{
    const Captions* c = &set;
    Menu1->setTitle(u(c->Menu1));
    M1New->setText(u(c->M1New));
    M1Datasheet->setText(u(c->M1Datasheet));
    M1Print->setText(u(c->M1Print));
    M1Exit->setText(u(c->M1Exit));
    Menu2->setTitle(u(c->Menu2));
    M2Edit->setText(u(c->M2Edit));
    M2Clear->setText(u(c->M2Clear));
    M2Search->setTitle(u(c->M2Search));
    M2SearchDetail->setText(u(c->M2SearchDetail));
    M2SearchTyp->setText(u(c->M2SearchTyp));
    M2SearchCase->setText(u(c->M2SearchCase));
    M2SearchPin->setText(u(c->M2SearchPin));
    Menu3->setTitle(u(c->Menu3));
    M3InfoFolder->setText(u(c->M3InfoFolder));
    M3Lang->setTitle(u(c->M3Lang));
    M4Help->setText(u(c->M4Help));
    M4Note->setText(u(c->M4Note));
    M4Gate->setTitle(u(c->M4Gate));
    M4About->setText(u(c->M4About));
    Frame1->setCaption(u(c->Frame1));
    Frame2->setCaption(u(c->Frame2));
    Frame3->setCaption(u(c->Frame3));
    Frame4->setCaption(u(c->Frame4));
    Frame5->setCaption(u(c->Frame5));
    Frame6->setCaption(u(c->Frame6));
    Frame7->setCaption(u(c->Frame7));
    setWindowTitle(u(c->Form1));
    cmdOK->setCaption(u(c->cmdOK));
    cmdOK2->setCaption(u(c->cmdOK2));
    cmdCancel->setCaption(u(c->cmdCancel));
}

// Data file and folders

QString Form1::dataFilePath() { return resolvePath(AppInfo::path(), QStringLiteral("\\Dat\\IC.zdt")); }
QString Form1::caseFolder() const { return resolvePath(AppInfo::path(), QStringLiteral("\\case")); }
QString Form1::sheetsFolder() const { return resolvePath(AppInfo::path(), QStringLiteral("\\Sheets")); }

void Form1::addColumns()
{
    RecordListModel& list = *records();
    list.addColumn(QStringLiteral("Type"), pxToTwips(ListView1->width()), false);
    for (int i = 1; i < kColumnCount; ++i)
        list.addColumn(QString(), 0, false);
}

dbdata::ReadStatus Form1::lvw_ReadData(VbListView* lvw, const QString& path, bool append, dbdata::PendingRead* ahead)
{
    return m_dataFile.read(lvw->records()->store(), path, append, ahead);
}

bool Form1::lvw_WriteData(VbListView* lvw, const QString& path)
{
    return m_dataFile.write(lvw->records()->store(), path);
}

void Form1::writeAndReport()
{
    if (lvw_WriteData(ListView1, dataFilePath()) || isEnding())
        return;
    dbcore::reportWriteFailure(langCode(), m_dataFile, dataFilePath());
}

// The record display

void Form1::DecodeNote()
{
    if (Temp->text().isEmpty())
        return;
    const QString decoded = decodeNote(Temp->text());
    if (txtNote->text().isEmpty())
        txtNote->setText(decoded);
}

void Form1::DecodePin()
{
    if (Temp->text().isEmpty())
        return;
    const QString decoded = decodeNote(Temp->text());
    if (txtPin->text().isEmpty())
        txtPin->setText(decoded);
}

void Form1::EncodeNote() { txtNote2->setText(encodeNote(txtNote->text())); }
void Form1::EncodePin() { txtPin2->setText(encodeNote(txtPin->text())); }

void Form1::ListView1_Click()
{
    txtNote->setText(QString());
    txtPin->setText(QString());
    txtMenge->setText(QString());
    const int row = ListView1->selectedRow();
    if (row < 0 || row >= records()->count()) {
        // Nothing selected: the detail area shows nothing.
        lblType->setCaption(QString());
        FileInfo->setPattern(QStringLiteral("000.000"));
        PicCase->clear();
        return;
    }
    const IcRecord item = records()->item(row);
    auto field = [&item](int k) { return item.fields.value(static_cast<size_t>(k)).toString(); };
    lblType->setCaption(field(kType));
    Temp->setText(field(kDescription));
    DecodeNote();
    Temp->setText(field(kPinout));
    DecodePin();
    txtMenge->setText(field(kQuantity));
    FileInfo->setNamedFor(field(kType));
    PicCase->clear();
    ShowCasePicture();
}

void Form1::ShowCasePicture()
{
    const int row = ListView1->selectedRow();
    if (row < 0)
        return;
    const QString path = packagePicturePath(caseFolder(), records()->subItem(row, kPackage));
    if (!path.isEmpty() && PicCase->loadPicture(path))
        ListView1->setFocus();
}

void Form1::txtSuch_Change()
{
    if (m_jumping)
        return;
    m_jumping = true;
    const PrefixOutcome o = keepPrefix(records()->items(), txtSuch->text(), txtSuch->cursorPosition());
    if (o.text != txtSuch->text()) {
        txtSuch->setText(o.text);
        txtSuch->setCursorPosition(o.caret);
    }
    m_jumping = false;
    if (o.row < 0)
        return;
    ListView1->selectRow(o.row);
    ListView1->ensureVisible(o.row);
    ListView1_Click();
    txtSuch->setFocus();
    if (o.text.isEmpty())
        lblType->setCaption(QString());
}

void Form1::cmdUp_Click()
{
    const int k = ListView1->selectedRow();
    if (k > 0)
        ListView1->selectRow(k - 1);
    ListView1->ensureVisible(ListView1->selectedRow());
    ListView1_Click();
    ListView1->setFocus();
}

void Form1::cmdDown_Click()
{
    const int k = ListView1->selectedRow();
    if (k + 1 < records()->count())
        ListView1->selectRow(k + 1);
    ListView1->ensureVisible(ListView1->selectedRow());
    ListView1_Click();
    ListView1->setFocus();
}

void Form1::cboCase_Click()
{
    const QString path = packagePicturePath(caseFolder(), cboCase->text());
    if (path.isEmpty() || !PicCase->loadPicture(path))
        PicCase->clear();
}

void Form1::txtMenge_Change()
{
    // The number at the start of the box; the spinner follows for 0 to 9999.
    const QString t = txtMenge->text();
    int v = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || v > 99999)
            break;
        v = v * 10 + (c.unicode() - '0');
    }
    if (v >= -VScroll1->maximum() && v <= -VScroll1->minimum())
        VScroll1->setValue(-v);
}

void Form1::VScroll1_Change()
{
    if (!txtMenge->text().isEmpty())
        txtMenge->setText(QString::number(-VScroll1->value()));
}

} // namespace ic
