#include "dbcore/form1.h"

#include "dbprofile/artwork.h"
#include "dbdata/criteria.h"
#include "appframe/menupictures.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/fonts.h"
#include "platform/gui/events.h"
#include "platform/gui/twips.h"
#include "menukit/menukit.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>

namespace dbcore {

using namespace platform;

namespace {
Form1* g_form1 = nullptr;

QFont courierFont() { return vbFont(QStringLiteral("Courier New"), 8.25); }

template <class T>
T* withFont(T* w, const QFont& f)
{
    w->setFont(f);
    return w;
}
} // namespace

Form1* Form1::create(const DbProfile& profile)
{
    if (!g_form1) {
        g_form1 = new Form1(profile);
        g_form1->Form_Load();
    }
    return g_form1;
}

Form1* Form1::existing() { return g_form1; }

void Form1::destroyInstance()
{
    delete g_form1;
    g_form1 = nullptr;
}

Form1::Form1(const DbProfile& profile) : QMainWindow(nullptr), m_profile(profile)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(profile.designTitle);
    setFont(sansSerif());
    buildMenus();
    buildLayout();
    buildWorkingControls();
    nameControls();
    // The panel makes the controls of the profile's own fields, which the profile places.
    m_panel = profile.makePanel ? profile.makePanel(*this) : std::make_unique<RecordPanel>(*this);
    placeControls();
    for (const Caption& c : profile.designCaptions)
        setControlCaption(c.control, c.text);
    if (profile.windowIcon)
        setWindowIcon(QIcon(QPixmap::fromImage(profile.windowIcon())));
    setHeightTwips(6525);
    wireBrowsing();
    wireSearches();
    wireHfe();
    wireEditing();
    wirePictures();
    wireLanguage();
    wirePrinting();
    wireFrame();
    wireExclusiveCriteria();
}

Form1::~Form1()
{
    // The kit serves one window: a window that goes takes its hook with it.
    if (menukit::modMain::MenuWindow == this)
        menukit::ResetKitState();
    if (g_form1 == this)
        g_form1 = nullptr;
}

void Form1::setHeightTwips(int twips)
{
    m_heightTwips = twips;
    m_fullView = twips != 6525;
    const int outerW = twipsToPx(m_profile.windowWidthTwips);
    const int outerH = twipsToPx(twips);
    setFixedSize(outerW - 2 * kFramePx, outerH - 2 * kFramePx - kCaptionPx);
}

void Form1::nameControls()
{
    const std::pair<const char*, QObject*> named[] = {
        {"client", client}, {"Frame1", Frame1}, {"Image1", Image1}, {"txtPol", txtPol}, {"txtU", txtU}, {"txtI", txtI}, {"txtP", txtP}, {"txthfe", txthfe}, {"cboCase2", cboCase2}, {"optNPN1", optNPN1}, {"optPNP1", optPNP1}, {"Label2", Label2}, {"txtType", txtType}, {"Image2", Image2}, {"txtRep", txtRep}, {"cboDar", cboDar}, {"lblAbb", lblAbb}, {"cmdAbb", cmdAbb}, {"txtMenge", txtMenge}, {"VScroll1", VScroll1}, {"cmdSafe", cmdSafe}, {"cmdOK", cmdOK}, {"cmdOKNew", cmdOKNew}, {"cmdCancel", cmdCancel}, {"Frame3", Frame3}, {"txtSuch", txtSuch}, {"cmdUp", cmdUp}, {"cmdDown", cmdDown}, {"cmdSearch", cmdSearch}, {"Picture1", Picture1}, {"Frame2", Frame2}, {"Label1", Label1}, {"optNPN", optNPN}, {"optPNP", optPNP}, {"chkHFE", chkHFE}, {"chkDarl", chkDarl}, {"lblU", lblU}, {"lblI", lblI}, {"lblP", lblP}, {"cboU", cboU}, {"cboI", cboI}, {"cboP", cboP}, {"Label8", Label8}, {"Label9", Label9}, {"Label10", Label10}, {"Label6", Label6}, {"cboCase", cboCase}, {"Label7", Label7}, {"lblAbb2", lblAbb2}, {"cmdAbb2", cmdAbb2}, {"chk100", chk100}, {"List1", List1}, {"lblCount", lblCount}, {"cmdPost", cmdPost}, {"cmdReset", cmdReset}, {"cmdPSuch", cmdPSuch}, {"lblAVI", lblAVI}, {"ListView1", ListView1}, {"lblLang", lblLang}, {"lblIndex", lblIndex}, {"lblhfeMin", lblhfeMin}, {"lblhfeMax", lblhfeMax}, {"Text2", Text2}, {"Picture2", Picture2}, {"lblPrintPol", lblPrintPol}, {"lblPrintU", lblPrintU}, {"lblPrintI", lblPrintI}, {"lblPrintP", lblPrintP}, {"lblPrintCase", lblPrintCase}, {"lblPrintPic", lblPrintPic}, {"lblPrintHFE", lblPrintHFE}, {"lblPrintDarl", lblPrintDarl}, {"Picture3", Picture3}, {"imgDE1", imgDE1}, {"imgDE2", imgDE2}, {"imgFR1", imgFR1}, {"imgFR2", imgFR2}, {"imgNL1", imgNL1}, {"imgNL2", imgNL2}, {"imgUK1", imgUK1}, {"imgUK2", imgUK2}, {"Timer1", Timer1}, {"Timer2", Timer2}, {"Menü1", Menü1}, {"M1New", M1New}, {"M1leer1", M1leer1}, {"M1Datasheet", M1Datasheet}, {"M1leer2", M1leer2}, {"M1Print", M1Print}, {"M1PrintTyp", M1PrintTyp}, {"M1PrintList", M1PrintList}, {"M1leer3", M1leer3}, {"M1Exit", M1Exit}, {"Menü2", Menü2}, {"M2Edit", M2Edit}, {"M2Del", M2Del}, {"Menü3", Menü3}, {"M3ListView", M3ListView}, {"M3leer1", M3leer1}, {"M3Skin", M3Skin}, {"M3SkinXP", M3SkinXP}, {"M3SkinStandard", M3SkinStandard}, {"M3SkinButton", M3SkinButton}, {"M3SkinGradient", M3SkinGradient}, {"M3leer2", M3leer2}, {"M3Lang", M3Lang}, {"M3LangDE", M3LangDE}, {"M3LangFR", M3LangFR}, {"M3LangNL", M3LangNL}, {"M3LangUK", M3LangUK}, {"Menü4", Menü4}, {"M4Help", M4Help}, {"M4leer1", M4leer1}, {"M4Note", M4Note}, {"M4leer2", M4leer2}, {"M4About", M4About}, {"Menü5", Menü5}, {"M5Btl", M5Btl}};
    for (const auto& [name, object] : named) {
        if (!object)
            continue;
        QString designed = QString::fromUtf8(name);
        for (const auto& [shared, own] : m_profile.controlNames)
            if (shared == designed) {
                designed = own;
                break;
            }
        object->setObjectName(designed);
    }
}

std::vector<VbLabel*> Form1::operatorLabels() const { return m_panel->operatorLabels(); }

void Form1::wireExclusiveCriteria()
{
    for (const auto& [first, second] : m_profile.exclusiveCriteria) {
        auto* a = qobject_cast<VbComboBox*>(control(first));
        auto* b = qobject_cast<VbComboBox*>(control(second));
        if (!a || !b)
            continue;
        // Setting the other box to "NONE" runs its handlers, which then change nothing.
        auto clearOther = [](VbComboBox* from, VbComboBox* other) {
            if (from->text() != dbdata::noCriterion() && other->text() != dbdata::noCriterion())
                other->setListIndex(0);
        };
        for (auto [from, other] : {std::pair{a, b}, std::pair{b, a}}) {
            connect(from, &VbComboBox::Change, this, [=] { clearOther(from, other); });
            connect(from, &VbComboBox::Click, this, [=] { clearOther(from, other); });
        }
    }
}

QObject* Form1::control(const QString& name)
{
    if (name == QLatin1String("Form1"))
        return this;
    return name.isEmpty() ? nullptr : findChild<QObject*>(name);
}

void Form1::placeControls()
{
    for (const ControlPlace& p : m_profile.places) {
        auto* w = qobject_cast<QWidget*>(control(p.control));
        if (!w)
            continue;
        if (p.width > 0 && p.height > 0)
            placeTwips(w, p.left, p.top, p.width, p.height);
        else
            w->move(twipsToPx(p.left), twipsToPx(p.top));
    }
}

bool Form1::setControlCaption(const QString& name, const QString& text)
{
    QObject* o = control(name);
    if (o == this) {
        setWindowTitle(text);
    } else if (auto* menu = qobject_cast<QMenu*>(o)) {
        menu->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(o)) {
        action->setText(text);
    } else if (auto* frame = qobject_cast<VbFrame*>(o)) {
        frame->setCaption(text);
    } else if (auto* label = qobject_cast<VbLabel*>(o)) {
        label->setCaption(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(o)) {
        button->setText(text);
    } else {
        return false;
    }
    return true;
}

QString Form1::picturePath(const QString& name) const
{
    if (!isSafeFileName(name))
        return QString();
    return resolvePath(AppInfo::path(), m_profile.pictureFolder + QLatin1Char('\\') + name + QStringLiteral(".bmp"));
}

QString Form1::dataFilePath() const { return resolvePath(AppInfo::path(), m_profile.dataFile); }

bool Form1::FileExist(const QString& dateiname) { return platform::FileExist(dateiname); }

dbdata::ReadStatus Form1::lvw_ReadData(VbListView* lvw, const QString& sDataFile, bool bAppend, dbdata::PendingRead* ahead)
{
    return m_dataFile.read(lvw->records()->store(), sDataFile, bAppend, ahead);
}

bool Form1::lvw_WriteData(VbListView* lvw, const QString& sDataFile)
{
    return m_dataFile.write(lvw->records()->store(), sDataFile);
}

// The menus themselves are disabled, not only their menu-bar actions: a menu keeps its
// action in step with its own enabled state, so disabling and enabling the window (a
// secondary window open meanwhile) would otherwise enable the top menus again.
void Form1::setTopMenusEnabled(bool on)
{
    for (QMenu* m : {Menü1, Menü2, Menü3, Menü4})
        m->setEnabled(on);
}

// The search button is the window's default button.
void Form1::keyPressEvent(QKeyEvent* e)
{
    if (!pressDefaultButton(this, e, cmdSearch))
        QMainWindow::keyPressEvent(e);
}

void Form1::showHeadingPictures(const QString& code)
{
    const std::pair<const char*, std::pair<VbPicture*, VbPicture*>> pictures[] = {
        {"DE", {imgDE1, imgDE2}}, {"FR", {imgFR1, imgFR2}}, {"NL", {imgNL1, imgNL2}}, {"UK", {imgUK1, imgUK2}}};
    for (const auto& [known, pair] : pictures) {
        if (code == QLatin1String(known)) {
            Image1->setPicture(pair.first->picture());
            Image2->setPicture(pair.second->picture());
        }
    }
}

void Form1::addRecordColumns(const QStringList& headers)
{
    // One column unit is (list width - 255) / 25 twips, in single precision.
    const float unit = (static_cast<float>(m_profile.listWidthTwips) - 255.0f) / 25.0f;
    RecordListModel* model = ListView1->records();
    for (size_t i = 0; i < m_profile.fields.size(); ++i) {
        const FieldSpec& f = m_profile.fields[i];
        const QString text = i < static_cast<size_t>(headers.size()) ? headers[static_cast<qsizetype>(i)] : QString();
        model->addColumn(text, static_cast<int>(static_cast<float>(f.units) * unit), f.centred);
    }
}

void Form1::Form_Load()
{
    // Compact view; the list stays hidden.
    setHeightTwips(6525);
    m_panel->setTypingLimit(m_profile.criterionTypingLimit);
    VScroll1->setMaximum(0);
    VScroll1->setMinimum(-9999);
    loadFrame();
}

void Form1::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(sansSerif());
    bar->setFixedHeight(kMenuBarPx);
    auto item = [](QMenu* menu, const QString& caption) { return menu->addAction(caption); };

    using menukit::addMenu;
    Menü1 = addMenu(bar, QStringLiteral("&Datei"));
    M1New = item(Menü1, QStringLiteral("Neu"));
    M1leer1 = Menü1->addSeparator();
    M1Datasheet = item(Menü1, QStringLiteral("Datas"));
    M1leer2 = Menü1->addSeparator();
    M1Print = addMenu(Menü1, QStringLiteral("Drucken"));
    M1PrintTyp = item(M1Print, QStringLiteral(" "));
    M1PrintList = item(M1Print, QStringLiteral("Ergebnisliste"));
    M1leer3 = Menü1->addSeparator();
    M1Exit = item(Menü1, QStringLiteral("Beenden"));

    Menü2 = addMenu(bar, QStringLiteral("&Bearbeiten"));
    M2Edit = item(Menü2, QStringLiteral("Ändern"));
    M2Del = item(Menü2, QStringLiteral("Löschen"));

    Menü3 = addMenu(bar, QStringLiteral("&Optionen"));
    M3ListView = item(Menü3, QStringLiteral("Bauteilliste anzeigen"));
    M3leer1 = Menü3->addSeparator();
    M3Skin = addMenu(Menü3, QStringLiteral("Skin"));
    M3SkinXP = item(M3Skin, QStringLiteral("OfficeXP"));
    M3SkinStandard = item(M3Skin, QStringLiteral("Standard"));
    M3SkinButton = item(M3Skin, QStringLiteral("Button"));
    M3SkinGradient = item(M3Skin, QStringLiteral("Gradient"));
    M3leer2 = Menü3->addSeparator();
    M3Lang = addMenu(Menü3, QStringLiteral("Sprache"));
    M3LangDE = item(M3Lang, QStringLiteral("deutsch"));
    M3LangFR = item(M3Lang, QStringLiteral("français"));
    M3LangNL = item(M3Lang, QStringLiteral("dutch"));
    M3LangUK = item(M3Lang, QStringLiteral("english"));

    Menü4 = addMenu(bar, QStringLiteral("&?"));
    M4Help = item(Menü4, QStringLiteral("Hilfe"));
    M4leer1 = Menü4->addSeparator();
    if (!m_profile.notePrefix.isEmpty()) {
        M4Note = item(Menü4, QStringLiteral("Abkürz"));
        M4leer2 = Menü4->addSeparator();
    }
    M4About = item(Menü4, QStringLiteral("Über"));

    if (m_profile.stockMenu) {
        Menü5 = addMenu(bar, QStringLiteral("Lager"));
        M5Btl = item(Menü5, QStringLiteral("nur vorhandene Typen anzeigen"));
        Menü5->menuAction()->setVisible(false);
    }

    for (QAction* a : {M3SkinXP, M3SkinStandard, M3SkinButton, M3SkinGradient, M3LangDE, M3LangFR, M3LangNL, M3LangUK})
        a->setCheckable(true);
    for (QMenu* m : {Menü1, Menü2, Menü3, Menü4, M1Print, M3Skin, M3Lang})
        m->setFont(sansSerif());
}

void Form1::buildLayout()
{
    client = new QWidget(this);
    setCentralWidget(client);
    const QColor info = vbColor(kInfoBackground);
    const QColor edit = vbColor(kEditBackground);
    const QColor listBack = vbColor(kListBackground);

    // Decorative strip across the top: grey above black.
    new VbLine(client, 0, 0, 4000, 0, QColor(128, 128, 128));
    new VbLine(client, 0, 1, 4000, 1, QColor(0, 0, 0));

    // Detail area
    Frame1 = new VbFrame(client);
    placeTwips(Frame1, 120, 120, 9615, 2415);
    Frame1->setCaptionFont(sansSerif(24, true));
    Frame1->setCaptionColor(QColor(255, 0, 0));

    auto detailBox = [&](int left, int top, int width, int limit) {
        auto* t = withFont(new VbTextBox(Frame1), sansSerif(8.25, true));
        placeTwips(t, left, top, width, 315);
        t->setTypingLimit(limit);
        t->setLocked(true);
        t->setBackColor(info);
        t->setAlignment(VbAlign::Center);
        return t;
    };
    Image1 = new VbPicture(Frame1);
    placeTwips(Image1, 120, 720, m_profile.strip1.width * kTwipsPerPixel, 255);
    txtPol = detailBox(120, 1080, 1575, 0);
    txtU = detailBox(1680, 1080, 1575, 6);
    txtI = detailBox(3240, 1080, 1575, 6);
    txtP = detailBox(4800, 1080, 1575, 6);
    txthfe = detailBox(6360, 1080, 1575, 12);
    cboCase2 = withFont(new VbComboBox(VbComboBox::Style::DropDownList, Frame1), sansSerif(8.25, true));
    placeTwips(cboCase2, 7920, 1080, 1575, 315);
    cboCase2->setLocked(true);
    cboCase2->setBackColor(info);

    optNPN1 = withFont(new VbOptionButton(m_profile.polarityFirst, Frame1), sansSerif());
    placeTwips(optNPN1, 240, 1140, 615, 255);
    optPNP1 = withFont(new VbOptionButton(m_profile.polaritySecond, Frame1), sansSerif());
    placeTwips(optPNP1, 960, 1140, 615, 255);
    optPNP1->setTextLeft(true);
    (m_profile.pnpByDefault ? optPNP1 : optNPN1)->setChecked(true);
    optNPN1->hide();
    optPNP1->hide();

    Label2 = withFont(new VbLabel(Frame1), sansSerif());
    Label2->move(twipsToPx(1200), twipsToPx(400));
    Label2->setAutoSize(true);
    Label2->setCaption(QStringLiteral("Type:"));
    Label2->hide();
    txtType = withFont(new VbTextBox(Frame1), sansSerif(8.25, true));
    placeTwips(txtType, 1680, 360, 1575, 315);
    txtType->setTypingLimit(m_profile.typeTypingLimit);
    txtType->setBackColor(edit);
    txtType->setAlignment(VbAlign::Left);
    txtType->hide();

    Image2 = new VbPicture(Frame1);
    placeTwips(Image2, 120, 1560, m_profile.strip2.width * kTwipsPerPixel, 255);
    txtRep = detailBox(120, 1920, 3735, 200);
    txtRep->setAlignment(VbAlign::Left);
    cboDar = withFont(new VbComboBox(VbComboBox::Style::DropDownList, Frame1), sansSerif(8.25, true));
    placeTwips(cboDar, 3840, 1920, 975, 315);
    cboDar->setLocked(true);
    cboDar->setBackColor(info);
    lblAbb = withFont(new VbLabel(Frame1), sansSerif(8.25, true));
    placeTwips(lblAbb, 4800, 1920, 1575, 315);
    lblAbb->setBorderSingle(true);
    lblAbb->setBackColor(info);
    lblAbb->setAlignment(VbAlign::Center);
    lblAbb->QLabel::setAlignment(Qt::AlignCenter);
    cmdAbb = withFont(new VbCommandButton(QString(), Frame1), sansSerif());
    placeTwips(cmdAbb, 6090, 1950, 255, 255);
    cmdAbb->setPicture(artwork::buttonPicture(artwork::ButtonPicture::SmallDownArrow, cmdAbb->width(), cmdAbb->height()));
    cmdAbb->hide();
    txtMenge = detailBox(6360, 1920, 975, 4);
    VScroll1 = new VbScrollBar(Frame1);
    placeTwips(VScroll1, 7320, 1920, 255, 315);
    cmdSafe = withFont(new VbCommandButton(QString(), Frame1), sansSerif());
    placeTwips(cmdSafe, 7620, 1920, 315, 315);
    cmdSafe->setPicture(artwork::buttonPicture(artwork::ButtonPicture::FloppyDisk, cmdSafe->width(), cmdSafe->height()));
    cmdOK = withFont(new VbCommandButton(QStringLiteral("OK"), Frame1), sansSerif());
    placeTwips(cmdOK, 8040, 1560, 1455, 255);
    cmdOK->hide();
    cmdOKNew = withFont(new VbCommandButton(QStringLiteral("OK"), Frame1), sansSerif());
    placeTwips(cmdOKNew, 8040, 1560, 1455, 255);
    cmdOKNew->setEnabled(false);
    cmdOKNew->hide();
    cmdCancel = withFont(new VbCommandButton(QStringLiteral("Abbrechen"), Frame1), sansSerif());
    placeTwips(cmdCancel, 8040, 1980, 1455, 255);
    cmdCancel->hide();

    // Type search
    Frame3 = new VbFrame(client);
    placeTwips(Frame3, 120, 2760, 3270, 735);
    Frame3->setCaptionFont(sansSerif());
    Frame3->setCaption(QStringLiteral("Suchbegriff (Type):"));
    txtSuch = withFont(new VbTextBox(Frame3), sansSerif(8.25, true));
    placeTwips(txtSuch, 120, 300, 2295, 285);
    txtSuch->setTypingLimit(15);
    txtSuch->setBackColor(edit);
    txtSuch->setForeColor(QColor(0, 0, 0));
    cmdUp = new VbCommandButton(QString(), Frame3);
    placeTwips(cmdUp, 2400, 240, 255, 195);
    cmdUp->setPicture(artwork::buttonPicture(artwork::ButtonPicture::UpTriangle, cmdUp->width(), cmdUp->height()));
    cmdDown = new VbCommandButton(QString(), Frame3);
    placeTwips(cmdDown, 2400, 420, 255, 195);
    cmdDown->setPicture(artwork::buttonPicture(artwork::ButtonPicture::DownTriangle, cmdDown->width(), cmdDown->height()));
    cmdSearch = new VbCommandButton(QString(), Frame3);
    placeTwips(cmdSearch, 2760, 240, 375, 375);
    cmdSearch->setPicture(artwork::buttonPicture(artwork::ButtonPicture::Binoculars, cmdSearch->width(), cmdSearch->height()));
    cmdSearch->setEnabled(false);

    // Record picture
    Picture1 = new VbPicture(client);
    placeTwips(Picture1, 120, 3510, 3270, 2130);
    Picture1->setBorder(true);
    Picture1->setFocusPolicy(Qt::StrongFocus);

    // Parameter-search panel
    Frame2 = new VbFrame(client);
    placeTwips(Frame2, 3480, 2760, 6255, 2895);
    Frame2->setCaptionFont(sansSerif());
    Frame2->setCaption(QStringLiteral("Parametersuche - Optionen"));
    Frame2->setMouseTracking(true);
    auto panelLabel = [&](const QString& caption, int left, int top, int width, int height, VbAlign align) {
        auto* l = withFont(new VbLabel(Frame2), sansSerif());
        placeTwips(l, left, top, width, height);
        l->setCaption(caption);
        l->setAlignment(align);
        l->setTransparent(true);
        return l;
    };
    Label1 = panelLabel(QStringLiteral("Polarität:"), 360, 360, 855, 255, VbAlign::Left);
    optNPN = withFont(new VbOptionButton(m_profile.polarityFirst, Frame2), sansSerif());
    placeTwips(optNPN, 360, 600, 735, 255);
    optPNP = withFont(new VbOptionButton(m_profile.polaritySecond, Frame2), sansSerif());
    placeTwips(optPNP, 1320, 600, 615, 255);
    optPNP->setTextLeft(true);
    (m_profile.pnpByDefault ? optPNP : optNPN)->setChecked(true);
    chkHFE = withFont(new VbCheckBox(QStringLiteral("ß-hfe"), Frame2), sansSerif());
    placeTwips(chkHFE, 2520, 240, 1575, 255);
    chkDarl = withFont(new VbCheckBox(QStringLiteral("Darlington"), Frame2), sansSerif());
    placeTwips(chkDarl, 2520, 600, 1095, 255);
    const QCursor pointer(QPixmap::fromImage(artwork::operatorPointer()), 0, 0);
    lblU = panelLabel(QStringLiteral("U >="), 360, 1140, 495, 255, VbAlign::Right);
    lblI = panelLabel(QStringLiteral("I >="), 360, 1740, 495, 255, VbAlign::Right);
    lblP = panelLabel(QStringLiteral("P >="), 360, 2340, 495, 255, VbAlign::Right);
    for (VbLabel* l : {lblU, lblI, lblP}) {
        l->setCursor(pointer);
        l->setMouseTracking(true);
    }
    auto criterionCombo = [&](int top) {
        auto* c = withFont(new VbComboBox(VbComboBox::Style::DropDownCombo, Frame2), sansSerif());
        placeTwips(c, 960, top, 855, 315);
        c->setBackColor(edit);
        return c;
    };
    cboU = criterionCombo(1080);
    cboI = criterionCombo(1680);
    cboP = criterionCombo(2280);
    auto unitLabel = [&](const QString& caption, int top) {
        auto* l = withFont(new VbLabel(Frame2), sansSerif());
        l->move(twipsToPx(1920), twipsToPx(top));
        l->setAutoSize(true);
        l->setCaption(caption);
        return l;
    };
    Label8 = unitLabel(QStringLiteral("V"), 1140);
    Label9 = unitLabel(QStringLiteral("A"), 1740);
    Label10 = unitLabel(QStringLiteral("W"), 2340);
    Label6 = panelLabel(QStringLiteral("Gehäuse:"), 2400, 1140, 735, 255, VbAlign::Right);
    cboCase = withFont(new VbComboBox(VbComboBox::Style::DropDownList, Frame2), sansSerif());
    placeTwips(cboCase, 3240, 1080, 855, 315);
    cboCase->setBackColor(QColor(255, 224, 192));
    Label7 = panelLabel(QStringLiteral("Abbildung:"), 2280, 1740, 855, 255, VbAlign::Right);
    lblAbb2 = withFont(new VbLabel(Frame2), sansSerif());
    placeTwips(lblAbb2, 3240, 1680, 855, 315);
    lblAbb2->setBorderSingle(true);
    lblAbb2->setBackColor(QColor(255, 224, 192));
    lblAbb2->setCaption(QStringLiteral("NONE"));
    cmdAbb2 = new VbCommandButton(QString(), Frame2);
    placeTwips(cmdAbb2, 3825, 1710, 255, 255);
    cmdAbb2->setPicture(artwork::buttonPicture(artwork::ButtonPicture::SmallDownArrow, cmdAbb2->width(), cmdAbb2->height()));
    chk100 = withFont(new VbCheckBox(QStringLiteral("bei 100 Typen stoppen"), Frame2), vbFont(QStringLiteral("Arial"), 6.75));
    placeTwips(chk100, 4200, 120, 1935, 255);
    chk100->setChecked(true);
    chk100->setForeColor(systemColor(12));
    List1 = withFont(new VbListBox(Frame2), courierFont());
    placeTwips(List1, 4200, 360, 1935, 2160);
    setBackColor(List1, listBack);
    lblCount = withFont(new VbLabel(Frame2), sansSerif());
    placeTwips(lblCount, 4200, 2580, 1935, 255);
    lblCount->setBorderSingle(true);
    lblCount->setBackColor(info);
    lblCount->QLabel::setAlignment(Qt::AlignCenter);
    cmdPost = new VbCommandButton(QString(), Frame2);
    placeTwips(cmdPost, 60, 2280, 255, 255);
    cmdPost->setPicture(artwork::buttonPicture(artwork::ButtonPicture::CopyDown, cmdPost->width(), cmdPost->height()));
    cmdReset = withFont(new VbCommandButton(QStringLiteral("R"), Frame2), sansSerif());
    placeTwips(cmdReset, 60, 2580, 255, 255);
    cmdPSuch = withFont(new VbCommandButton(QStringLiteral("Parametersuche"), Frame2), sansSerif());
    placeTwips(cmdPSuch, 2400, 2280, 1695, 495);

    // Etched separators: a dark line and a light one.
    auto etched = [&](int x1, int y1, int x2, int y2, int offset, bool vertical) {
        const QColor dark = systemColor(3), light = systemColor(5);
        new VbLine(Frame2, twipsToPx(x1), twipsToPx(y1), twipsToPx(x2), twipsToPx(y2), dark);
        if (vertical)
            new VbLine(Frame2, twipsToPx(x1 + offset), twipsToPx(y1), twipsToPx(x2 + offset), twipsToPx(y2), light);
        else
            new VbLine(Frame2, twipsToPx(x1), twipsToPx(y1 + offset), twipsToPx(x2), twipsToPx(y2 + offset), light);
    };
    if (m_profile.panelSeparatorBottomTwips > 0) {
        etched(2280, 240, 2280, m_profile.panelSeparatorBottomTwips, 15, true);
        etched(120, 900, 2160, 900, 15, false);
        etched(2400, 900, 4080, 900, 10, false);
        etched(2400, 2160, 4080, 2160, 10, false);
    }

    lblAVI = withFont(new VbLabel(client), courierFont());
    placeTwips(lblAVI, 8520, 2580, 1215, 255);
    lblAVI->setForeColor(systemColor(13));
    lblAVI->setTransparent(true);

    ListView1 = withFont(new VbListView(client), courierFont());
    placeTwips(ListView1, 120, 5880, m_profile.listWidthTwips, 2055);
    setBackColor(ListView1->viewport(), listBack);
    ImageList1.Add(m_profile.menuResource(m_profile.recordIconResource), QColor(192, 192, 192));
    ListView1->records()->setSmallIcon(QIcon(QPixmap::fromImage(ImageList1.image(0))));
    ListView1->hide();

    // A program without a polarity field has neither its box, its options nor its criterion.
    for (QWidget* w : std::initializer_list<QWidget*>{txtPol, Label1, optNPN, optPNP})
        w->setVisible(m_profile.hasPolarity());
    // A program without a Darlington field has neither its box nor its criterion.
    cboDar->setVisible(m_profile.hasDarlington());
    chkDarl->setVisible(m_profile.hasDarlington());
    // Nor has a program without a current-gain field its box or criterion.
    txthfe->setVisible(m_profile.hasHfe());
    chkHFE->setVisible(m_profile.hasHfe());
    // Nor the power boxes and criterion a program without that field.
    for (QWidget* w : std::initializer_list<QWidget*>{txtP, lblP, cboP, Label10})
        w->setVisible(col(QStringLiteral("P")) >= 0);
    // Nor a program without pictures its picture box, name, chooser and criterion; nor one
    // without a package or equivalent types their boxes and criterion.
    if (!m_profile.hasPictures())
        for (QWidget* w : std::initializer_list<QWidget*>{Picture1, lblAbb, cmdAbb, Label7, lblAbb2, cmdAbb2})
            w->hide();
    cboCase2->setVisible(m_profile.hasCase());
    cboCase->setVisible(m_profile.hasCase());
    txtRep->setVisible(m_profile.hasEquivalents());

    Timer1 = new VbTimer(100, this);
    Timer2 = new VbTimer(100, this);
}

VbComboBox* Form1::comboBox(const QString& name) { return qobject_cast<VbComboBox*>(control(name)); }

void Form1::buildWorkingControls()
{
    // Out of view below the client area at either height.
    const int below = 9000;
    auto working = [&](QWidget* parent, int left, const QString& caption, bool border) {
        auto* l = withFont(new VbLabel(parent), sansSerif());
        placeTwips(l, left, parent == client ? below : 0, 900, 255);
        l->setCaption(caption);
        l->setBorderSingle(border);
        return l;
    };
    lblLang = working(client, 120, QString(), true);
    lblIndex = working(client, 1080, QStringLiteral("lblIndex"), false);
    lblIndex->hide();
    lblhfeMin = working(client, 2040, QStringLiteral("lblhfeMin"), true);
    lblhfeMin->hide();
    lblhfeMax = working(client, 3000, QStringLiteral("lblhfeMax"), true);
    lblhfeMax->hide();
    Text2 = withFont(new VbTextBox(client), sansSerif());
    placeTwips(Text2, 3960, below, 900, 285);
    Text2->setText(QStringLiteral("Text2"));

    Picture2 = new QWidget(client);
    placeTwips(Picture2, 120, below + 400, 8000, 300);
    int left = 0;
    for (VbLabel** l : {&lblPrintPol, &lblPrintU, &lblPrintI, &lblPrintP, &lblPrintCase, &lblPrintPic, &lblPrintHFE, &lblPrintDarl}) {
        *l = working(Picture2, left, QString(), true);
        left += 960;
    }

    Picture3 = new QWidget(client);
    placeTwips(Picture3, 120, below + 800, 9400, 600);
    buildHeadingPictures();
}

} // namespace dbcore
