#include "dbcore/form1.h"

#include "dbcore/formabout.h"
#include "dbcore/formhfe.h"
#include "dbcore/formpic.h"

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

using namespace dbprofile;

using namespace platform;

namespace {
QFont courierFont() { return vbFont(QStringLiteral("Courier New"), 8.25); }

template <class T>
T* withFont(T* w, const QFont& f)
{
    w->setFont(f);
    return w;
}

// A secondary window counts from its loading until it starts to unload.
template <class Dialog>
Dialog* loadedOnly(const QPointer<Dialog>& dialog)
{
    return dialog && dialog->isLoaded() ? dialog.data() : nullptr;
}

// The detail area: the shown record's boxes, its editing buttons and the heading strips.
void buildDetailArea(Form1& f)
{
    const DbProfile& profile = f.profile();
    const QColor info = vbColor(kInfoBackground);
    const QColor edit = vbColor(kEditBackground);
    f.Frame1 = new VbFrame(f.client);
    placeTwips(f.Frame1, 120, 120, 9615, 2415);
    f.Frame1->setCaptionFont(sansSerif(24, true));
    f.Frame1->setCaptionColor(QColor(255, 0, 0));
    f.Frame1->setUseMnemonic(false);   // it shows the record's type

    auto detailBox = [&](int left, int top, int width, int limit) {
        auto* t = withFont(new VbTextBox(f.Frame1), sansSerif(8.25, true));
        placeTwips(t, left, top, width, 315);
        t->setTypingLimit(limit);
        t->setLocked(true);
        t->setBackColor(info);
        t->setAlignment(VbAlign::Center);
        return t;
    };
    f.Image1 = new VbPicture(f.Frame1);
    placeTwips(f.Image1, 120, 720, profile.strip1.width * kTwipsPerPixel, 255);
    f.txtPol = detailBox(120, 1080, 1575, 0);
    f.txtU = detailBox(1680, 1080, 1575, 6);
    f.txtI = detailBox(3240, 1080, 1575, 6);
    f.txtP = detailBox(4800, 1080, 1575, 6);
    f.txthfe = detailBox(6360, 1080, 1575, 12);
    f.cboCase2 = withFont(new VbComboBox(VbComboBox::Style::DropDownList, f.Frame1), sansSerif(8.25, true));
    placeTwips(f.cboCase2, 7920, 1080, 1575, 315);
    f.cboCase2->setLocked(true);
    f.cboCase2->setBackColor(info);

    f.optNPN1 = withFont(new VbOptionButton(profile.polarity.first, f.Frame1), sansSerif());
    placeTwips(f.optNPN1, 240, 1140, 615, 255);
    f.optPNP1 = withFont(new VbOptionButton(profile.polarity.second, f.Frame1), sansSerif());
    placeTwips(f.optPNP1, 960, 1140, 615, 255);
    f.optPNP1->setTextLeft(true);
    (profile.polarity.secondAtStart ? f.optPNP1 : f.optNPN1)->setChecked(true);
    f.optNPN1->hide();
    f.optPNP1->hide();

    f.Label2 = withFont(new VbLabel(f.Frame1), sansSerif());
    f.Label2->move(twipsToPx(1200), twipsToPx(400));
    f.Label2->setAutoSize(true);
    f.Label2->setCaption(QStringLiteral("Type:"));
    f.Label2->hide();
    f.txtType = withFont(new VbTextBox(f.Frame1), sansSerif(8.25, true));
    placeTwips(f.txtType, 1680, 360, 1575, 315);
    f.txtType->setTypingLimit(profile.typeTypingLimit);
    f.txtType->setBackColor(edit);
    f.txtType->setAlignment(VbAlign::Left);
    f.txtType->hide();

    f.Image2 = new VbPicture(f.Frame1);
    placeTwips(f.Image2, 120, 1560, profile.strip2.width * kTwipsPerPixel, 255);
    f.txtRep = detailBox(120, 1920, 3735, 200);
    f.txtRep->setAlignment(VbAlign::Left);
    f.cboDar = withFont(new VbComboBox(VbComboBox::Style::DropDownList, f.Frame1), sansSerif(8.25, true));
    placeTwips(f.cboDar, 3840, 1920, 975, 315);
    f.cboDar->setLocked(true);
    f.cboDar->setBackColor(info);
    f.lblAbb = withFont(new VbLabel(f.Frame1), sansSerif(8.25, true));
    placeTwips(f.lblAbb, 4800, 1920, 1575, 315);
    f.lblAbb->setBorderSingle(true);
    f.lblAbb->setBackColor(info);
    f.lblAbb->setAlignment(VbAlign::Center);
    f.lblAbb->QLabel::setAlignment(Qt::AlignCenter);
    f.lblAbb->setUseMnemonic(false);   // a picture name from the record
    f.cmdAbb = withFont(new VbCommandButton(QString(), f.Frame1), sansSerif());
    placeTwips(f.cmdAbb, 6090, 1950, 255, 255);
    f.cmdAbb->setPicture(artwork::buttonPicture(artwork::ButtonPicture::SmallDownArrow, f.cmdAbb->width(), f.cmdAbb->height()));
    f.cmdAbb->hide();
    f.txtMenge = detailBox(6360, 1920, 975, 4);
    f.VScroll1 = new VbScrollBar(f.Frame1);
    placeTwips(f.VScroll1, 7320, 1920, 255, 315);
    f.cmdSafe = withFont(new VbCommandButton(QString(), f.Frame1), sansSerif());
    placeTwips(f.cmdSafe, 7620, 1920, 315, 315);
    f.cmdSafe->setPicture(artwork::buttonPicture(artwork::ButtonPicture::FloppyDisk, f.cmdSafe->width(), f.cmdSafe->height()));
    f.cmdOK = withFont(new VbCommandButton(QStringLiteral("OK"), f.Frame1), sansSerif());
    placeTwips(f.cmdOK, 8040, 1560, 1455, 255);
    f.cmdOK->hide();
    f.cmdOKNew = withFont(new VbCommandButton(QStringLiteral("OK"), f.Frame1), sansSerif());
    placeTwips(f.cmdOKNew, 8040, 1560, 1455, 255);
    f.cmdOKNew->setEnabled(false);
    f.cmdOKNew->hide();
    f.cmdCancel = withFont(new VbCommandButton(QStringLiteral("Abbrechen"), f.Frame1), sansSerif());
    placeTwips(f.cmdCancel, 8040, 1980, 1455, 255);
    f.cmdCancel->hide();
}

// The type search: the search box, the hit steps and the search button.
void buildTypeSearch(Form1& f)
{
    const QColor edit = vbColor(kEditBackground);
    f.Frame3 = new VbFrame(f.client);
    placeTwips(f.Frame3, 120, 2760, 3270, 735);
    f.Frame3->setCaptionFont(sansSerif());
    f.Frame3->setCaption(QStringLiteral("Suchbegriff (Type):"));
    f.txtSuch = withFont(new VbTextBox(f.Frame3), sansSerif(8.25, true));
    placeTwips(f.txtSuch, 120, 300, 2295, 285);
    f.txtSuch->setTypingLimit(15);
    f.txtSuch->setBackColor(edit);
    f.txtSuch->setForeColor(QColor(0, 0, 0));
    f.cmdUp = new VbCommandButton(QString(), f.Frame3);
    placeTwips(f.cmdUp, 2400, 240, 255, 195);
    f.cmdUp->setPicture(artwork::buttonPicture(artwork::ButtonPicture::UpTriangle, f.cmdUp->width(), f.cmdUp->height()));
    f.cmdDown = new VbCommandButton(QString(), f.Frame3);
    placeTwips(f.cmdDown, 2400, 420, 255, 195);
    f.cmdDown->setPicture(artwork::buttonPicture(artwork::ButtonPicture::DownTriangle, f.cmdDown->width(), f.cmdDown->height()));
    f.cmdSearch = new VbCommandButton(QString(), f.Frame3);
    placeTwips(f.cmdSearch, 2760, 240, 375, 375);
    f.cmdSearch->setPicture(artwork::buttonPicture(artwork::ButtonPicture::Binoculars, f.cmdSearch->width(), f.cmdSearch->height()));
    f.cmdSearch->setEnabled(false);
}

// The record picture and the parameter-search panel with its criteria, hit list and buttons.
void buildCriteriaPanel(Form1& f)
{
    const DbProfile& profile = f.profile();
    const QColor info = vbColor(kInfoBackground);
    const QColor edit = vbColor(kEditBackground);
    const QColor listBack = vbColor(kListBackground);
    // Record picture
    f.Picture1 = new VbPicture(f.client);
    placeTwips(f.Picture1, 120, 3510, 3270, 2130);
    f.Picture1->setBorder(true);
    f.Picture1->setFocusPolicy(Qt::StrongFocus);

    // Parameter-search panel
    f.Frame2 = new VbFrame(f.client);
    placeTwips(f.Frame2, 3480, 2760, 6255, 2895);
    f.Frame2->setCaptionFont(sansSerif());
    f.Frame2->setCaption(QStringLiteral("Parametersuche - Optionen"));
    f.Frame2->setMouseTracking(true);
    auto panelLabel = [&](const QString& caption, int left, int top, int width, int height, VbAlign align) {
        auto* l = withFont(new VbLabel(f.Frame2), sansSerif());
        placeTwips(l, left, top, width, height);
        l->setCaption(caption);
        l->setAlignment(align);
        l->setTransparent(true);
        return l;
    };
    f.Label1 = panelLabel(QStringLiteral("Polarität:"), 360, 360, 855, 255, VbAlign::Left);
    f.optNPN = withFont(new VbOptionButton(profile.polarity.first, f.Frame2), sansSerif());
    placeTwips(f.optNPN, 360, 600, 735, 255);
    f.optPNP = withFont(new VbOptionButton(profile.polarity.second, f.Frame2), sansSerif());
    placeTwips(f.optPNP, 1320, 600, 615, 255);
    f.optPNP->setTextLeft(true);
    (profile.polarity.secondAtStart ? f.optPNP : f.optNPN)->setChecked(true);
    f.chkHFE = withFont(new VbCheckBox(QStringLiteral("ß-hfe"), f.Frame2), sansSerif());
    placeTwips(f.chkHFE, 2520, 240, 1575, 255);
    f.chkDarl = withFont(new VbCheckBox(QStringLiteral("Darlington"), f.Frame2), sansSerif());
    placeTwips(f.chkDarl, 2520, 600, 1095, 255);
    const QCursor pointer(QPixmap::fromImage(artwork::operatorPointer()), 0, 0);
    f.lblU = panelLabel(QStringLiteral("U >="), 360, 1140, 495, 255, VbAlign::Right);
    f.lblI = panelLabel(QStringLiteral("I >="), 360, 1740, 495, 255, VbAlign::Right);
    f.lblP = panelLabel(QStringLiteral("P >="), 360, 2340, 495, 255, VbAlign::Right);
    for (VbLabel* l : {f.lblU, f.lblI, f.lblP}) {
        l->setCursor(pointer);
        l->setMouseTracking(true);
    }
    auto criterionCombo = [&](int top) {
        auto* c = withFont(new VbComboBox(VbComboBox::Style::DropDownCombo, f.Frame2), sansSerif());
        placeTwips(c, 960, top, 855, 315);
        c->setBackColor(edit);
        return c;
    };
    f.cboU = criterionCombo(1080);
    f.cboI = criterionCombo(1680);
    f.cboP = criterionCombo(2280);
    auto unitLabel = [&](const QString& caption, int top) {
        auto* l = withFont(new VbLabel(f.Frame2), sansSerif());
        l->move(twipsToPx(1920), twipsToPx(top));
        l->setAutoSize(true);
        l->setCaption(caption);
        return l;
    };
    f.Label8 = unitLabel(QStringLiteral("V"), 1140);
    f.Label9 = unitLabel(QStringLiteral("A"), 1740);
    f.Label10 = unitLabel(QStringLiteral("W"), 2340);
    f.Label6 = panelLabel(QStringLiteral("Gehäuse:"), 2400, 1140, 735, 255, VbAlign::Right);
    f.cboCase = withFont(new VbComboBox(VbComboBox::Style::DropDownList, f.Frame2), sansSerif());
    placeTwips(f.cboCase, 3240, 1080, 855, 315);
    f.cboCase->setBackColor(QColor(255, 224, 192));
    f.Label7 = panelLabel(QStringLiteral("Abbildung:"), 2280, 1740, 855, 255, VbAlign::Right);
    f.lblAbb2 = withFont(new VbLabel(f.Frame2), sansSerif());
    placeTwips(f.lblAbb2, 3240, 1680, 855, 315);
    f.lblAbb2->setBorderSingle(true);
    f.lblAbb2->setUseMnemonic(false);
    f.lblAbb2->setBackColor(QColor(255, 224, 192));
    f.lblAbb2->setCaption(QStringLiteral("NONE"));
    f.cmdAbb2 = new VbCommandButton(QString(), f.Frame2);
    placeTwips(f.cmdAbb2, 3825, 1710, 255, 255);
    f.cmdAbb2->setPicture(artwork::buttonPicture(artwork::ButtonPicture::SmallDownArrow, f.cmdAbb2->width(), f.cmdAbb2->height()));
    f.chk100 = withFont(new VbCheckBox(QStringLiteral("bei 100 Typen stoppen"), f.Frame2), vbFont(QStringLiteral("Arial"), 6.75));
    placeTwips(f.chk100, 4200, 120, 1935, 255);
    f.chk100->setChecked(true);
    f.chk100->setForeColor(systemColor(12));
    f.List1 = withFont(new VbListBox(f.Frame2), courierFont());
    placeTwips(f.List1, 4200, 360, 1935, 2160);
    setBackColor(f.List1, listBack);
    f.lblCount = withFont(new VbLabel(f.Frame2), sansSerif());
    placeTwips(f.lblCount, 4200, 2580, 1935, 255);
    f.lblCount->setBorderSingle(true);
    f.lblCount->setBackColor(info);
    f.lblCount->QLabel::setAlignment(Qt::AlignCenter);
    f.cmdPost = new VbCommandButton(QString(), f.Frame2);
    placeTwips(f.cmdPost, 60, 2280, 255, 255);
    f.cmdPost->setPicture(artwork::buttonPicture(artwork::ButtonPicture::CopyDown, f.cmdPost->width(), f.cmdPost->height()));
    f.cmdReset = withFont(new VbCommandButton(QStringLiteral("R"), f.Frame2), sansSerif());
    placeTwips(f.cmdReset, 60, 2580, 255, 255);
    f.cmdPSuch = withFont(new VbCommandButton(QStringLiteral("Parametersuche"), f.Frame2), sansSerif());
    placeTwips(f.cmdPSuch, 2400, 2280, 1695, 495);
}

// The etched separators of the parameter-search panel: a dark line and a light one.
void etchPanelSeparators(Form1& f)
{
    const DbProfile& profile = f.profile();
    auto etched = [&](int x1, int y1, int x2, int y2, int offset, bool vertical) {
        const QColor dark = systemColor(3), light = systemColor(5);
        new VbLine(f.Frame2, twipsToPx(x1), twipsToPx(y1), twipsToPx(x2), twipsToPx(y2), dark);
        if (vertical)
            new VbLine(f.Frame2, twipsToPx(x1 + offset), twipsToPx(y1), twipsToPx(x2 + offset), twipsToPx(y2), light);
        else
            new VbLine(f.Frame2, twipsToPx(x1), twipsToPx(y1 + offset), twipsToPx(x2), twipsToPx(y2 + offset), light);
    };
    if (profile.panelSeparatorBottomTwips > 0) {
        etched(2280, 240, 2280, profile.panelSeparatorBottomTwips, 15, true);
        etched(120, 900, 2160, 900, 15, false);
        etched(2400, 900, 4080, 900, 10, false);
        etched(2400, 2160, 4080, 2160, 10, false);
    }
}

// The search progress label and the record list, hidden in the compact view.
void buildRecordList(Form1& f)
{
    const DbProfile& profile = f.profile();
    const QColor listBack = vbColor(kListBackground);
    f.lblAVI = withFont(new VbLabel(f.client), courierFont());
    placeTwips(f.lblAVI, 8520, 2580, 1215, 255);
    f.lblAVI->setForeColor(systemColor(13));
    f.lblAVI->setTransparent(true);

    f.ListView1 = withFont(new VbListView(f.client), courierFont());
    placeTwips(f.ListView1, 120, 5880, profile.listWidthTwips, 2055);
    setBackColor(f.ListView1->viewport(), listBack);
    f.ImageList1.Add(profile.menuResource(profile.recordIconResource), QColor(192, 192, 192));
    f.ListView1->records()->setSmallIcon(QIcon(QPixmap::fromImage(f.ImageList1.image(0))));
    f.ListView1->hide();
}

// Hides the boxes and criteria of the fields the program does not have.
void hideAbsentFields(Form1& f)
{
    const DbProfile& profile = f.profile();
    // A program without a polarity field has neither its box, its options nor its criterion.
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtPol, f.Label1, f.optNPN, f.optPNP})
        w->setVisible(profile.hasPolarity());
    // A program without a Darlington field has neither its box nor its criterion.
    f.cboDar->setVisible(profile.hasDarlington());
    f.chkDarl->setVisible(profile.hasDarlington());
    // Nor has a program without a current-gain field its box or criterion.
    f.txthfe->setVisible(profile.hasHfe());
    f.chkHFE->setVisible(profile.hasHfe());
    // Nor the power boxes and criterion a program without that field.
    for (QWidget* w : std::initializer_list<QWidget*>{f.txtP, f.lblP, f.cboP, f.Label10})
        w->setVisible(f.col(QStringLiteral("P")) >= 0);
    // Nor a program without pictures its picture box, name, chooser and criterion; nor one
    // without a package or equivalent types their boxes and criterion.
    if (!profile.hasPictures())
        for (QWidget* w : std::initializer_list<QWidget*>{f.Picture1, f.lblAbb, f.cmdAbb, f.Label7, f.lblAbb2, f.cmdAbb2})
            w->hide();
    f.cboCase2->setVisible(profile.hasCase());
    f.cboCase->setVisible(profile.hasCase());
    f.txtRep->setVisible(profile.hasEquivalents());
}
} // namespace

std::unique_ptr<Form1> Form1::load(const DbProfile& profile)
{
    auto f = std::make_unique<Form1>(profile);
    f->Form_Load();
    return f;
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
    // The secondary windows go with the window they serve.
    delete m_hfeDialog.data();
    delete m_pictureChooser.data();
    delete m_aboutBox.data();
}

FormHFE* Form1::hfeDialog() const { return loadedOnly(m_hfeDialog); }
FormPic* Form1::pictureChooser() const { return loadedOnly(m_pictureChooser); }
FormAbout* Form1::aboutBox() const { return loadedOnly(m_aboutBox); }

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
        {"client", client}, {"Frame1", Frame1}, {"Image1", Image1}, {"txtPol", txtPol}, {"txtU", txtU},
        {"txtI", txtI}, {"txtP", txtP}, {"txthfe", txthfe}, {"cboCase2", cboCase2}, {"optNPN1", optNPN1},
        {"optPNP1", optPNP1}, {"Label2", Label2}, {"txtType", txtType}, {"Image2", Image2}, {"txtRep", txtRep},
        {"cboDar", cboDar}, {"lblAbb", lblAbb}, {"cmdAbb", cmdAbb}, {"txtMenge", txtMenge}, {"VScroll1", VScroll1},
        {"cmdSafe", cmdSafe}, {"cmdOK", cmdOK}, {"cmdOKNew", cmdOKNew}, {"cmdCancel", cmdCancel}, {"Frame3", Frame3},
        {"txtSuch", txtSuch}, {"cmdUp", cmdUp}, {"cmdDown", cmdDown}, {"cmdSearch", cmdSearch},
        {"Picture1", Picture1}, {"Frame2", Frame2}, {"Label1", Label1}, {"optNPN", optNPN}, {"optPNP", optPNP},
        {"chkHFE", chkHFE}, {"chkDarl", chkDarl}, {"lblU", lblU}, {"lblI", lblI}, {"lblP", lblP}, {"cboU", cboU},
        {"cboI", cboI}, {"cboP", cboP}, {"Label8", Label8}, {"Label9", Label9}, {"Label10", Label10},
        {"Label6", Label6}, {"cboCase", cboCase}, {"Label7", Label7}, {"lblAbb2", lblAbb2}, {"cmdAbb2", cmdAbb2},
        {"chk100", chk100}, {"List1", List1}, {"lblCount", lblCount}, {"cmdPost", cmdPost}, {"cmdReset", cmdReset},
        {"cmdPSuch", cmdPSuch}, {"lblAVI", lblAVI}, {"ListView1", ListView1}, {"lblLang", lblLang},
        {"lblIndex", lblIndex}, {"lblhfeMin", lblhfeMin}, {"lblhfeMax", lblhfeMax}, {"Text2", Text2},
        {"Picture2", Picture2}, {"lblPrintPol", lblPrintPol}, {"lblPrintU", lblPrintU}, {"lblPrintI", lblPrintI},
        {"lblPrintP", lblPrintP}, {"lblPrintCase", lblPrintCase}, {"lblPrintPic", lblPrintPic},
        {"lblPrintHFE", lblPrintHFE}, {"lblPrintDarl", lblPrintDarl}, {"Picture3", Picture3}, {"imgDE1", imgDE1},
        {"imgDE2", imgDE2}, {"imgFR1", imgFR1}, {"imgFR2", imgFR2}, {"imgNL1", imgNL1}, {"imgNL2", imgNL2},
        {"imgUK1", imgUK1}, {"imgUK2", imgUK2}, {"Timer1", Timer1}, {"Timer2", Timer2}, {"Menü1", Menu1},
        {"M1New", M1New}, {"M1leer1", M1leer1}, {"M1Datasheet", M1Datasheet}, {"M1leer2", M1leer2},
        {"M1Print", M1Print}, {"M1PrintTyp", M1PrintTyp}, {"M1PrintList", M1PrintList}, {"M1leer3", M1leer3},
        {"M1Exit", M1Exit}, {"Menü2", Menu2}, {"M2Edit", M2Edit}, {"M2Del", M2Del}, {"Menü3", Menu3},
        {"M3ListView", M3ListView}, {"M3leer1", M3leer1}, {"M3Skin", M3Skin}, {"M3SkinXP", M3SkinXP},
        {"M3SkinStandard", M3SkinStandard}, {"M3SkinButton", M3SkinButton}, {"M3SkinGradient", M3SkinGradient},
        {"M3leer2", M3leer2}, {"M3Lang", M3Lang}, {"M3LangDE", M3LangDE}, {"M3LangFR", M3LangFR},
        {"M3LangNL", M3LangNL}, {"M3LangUK", M3LangUK}, {"Menü4", Menu4}, {"M4Help", M4Help}, {"M4leer1", M4leer1},
        {"M4Note", M4Note}, {"M4leer2", M4leer2}, {"M4About", M4About}, {"Menü5", Menu5}, {"M5Btl", M5Btl}};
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
    for (QMenu* m : {Menu1, Menu2, Menu3, Menu4})
        m->setEnabled(on);
}

// The search button is the window's default button.
void Form1::keyPressEvent(QKeyEvent* e)
{
    if (!pressDefaultButton(this, e, cmdSearch))
        QMainWindow::keyPressEvent(e);
}

void Form1::showHeadingPictures(Language language)
{
    const std::pair<VbPicture*, VbPicture*> pictures[] = {{imgDE1, imgDE2}, {imgFR1, imgFR2}, {imgNL1, imgNL2}, {imgUK1, imgUK2}};
    const auto& [first, second] = pictures[static_cast<size_t>(language)];
    Image1->setPicture(first->picture());
    Image2->setPicture(second->picture());
}

void Form1::addRecordColumns(const QStringList& headers)
{
    // One column unit is (list width - 255) / 25 twips, in single precision.
    const float unit = (static_cast<float>(m_profile.listWidthTwips) - 255.0f) / 25.0f;
    RecordListModel* model = ListView1->records();
    for (size_t i = 0; i < m_profile.fields.size(); ++i) {
        const FieldColumn& f = m_profile.fields[i];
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
    Menu1 = addMenu(bar, QStringLiteral("&Datei"));
    M1New = item(Menu1, QStringLiteral("Neu"));
    M1leer1 = Menu1->addSeparator();
    M1Datasheet = item(Menu1, QStringLiteral("Datas"));
    M1leer2 = Menu1->addSeparator();
    M1Print = addMenu(Menu1, QStringLiteral("Drucken"));
    M1PrintTyp = item(M1Print, QStringLiteral(" "));
    M1PrintList = item(M1Print, QStringLiteral("Ergebnisliste"));
    M1leer3 = Menu1->addSeparator();
    M1Exit = item(Menu1, QStringLiteral("Beenden"));

    Menu2 = addMenu(bar, QStringLiteral("&Bearbeiten"));
    M2Edit = item(Menu2, QStringLiteral("Ändern"));
    M2Del = item(Menu2, QStringLiteral("Löschen"));

    Menu3 = addMenu(bar, QStringLiteral("&Optionen"));
    M3ListView = item(Menu3, QStringLiteral("Bauteilliste anzeigen"));
    M3leer1 = Menu3->addSeparator();
    M3Skin = addMenu(Menu3, QStringLiteral("Skin"));
    M3SkinXP = item(M3Skin, QStringLiteral("OfficeXP"));
    M3SkinStandard = item(M3Skin, QStringLiteral("Standard"));
    M3SkinButton = item(M3Skin, QStringLiteral("Button"));
    M3SkinGradient = item(M3Skin, QStringLiteral("Gradient"));
    M3leer2 = Menu3->addSeparator();
    M3Lang = addMenu(Menu3, QStringLiteral("Sprache"));
    M3LangDE = item(M3Lang, QStringLiteral("deutsch"));
    M3LangFR = item(M3Lang, QStringLiteral("français"));
    M3LangNL = item(M3Lang, QStringLiteral("dutch"));
    M3LangUK = item(M3Lang, QStringLiteral("english"));

    Menu4 = addMenu(bar, QStringLiteral("&?"));
    M4Help = item(Menu4, QStringLiteral("Hilfe"));
    M4leer1 = Menu4->addSeparator();
    if (!m_profile.notePrefix.isEmpty()) {
        M4Note = item(Menu4, QStringLiteral("Abkürz"));
        M4leer2 = Menu4->addSeparator();
    }
    M4About = item(Menu4, QStringLiteral("Über"));

    if (m_profile.stockMenu) {
        Menu5 = addMenu(bar, QStringLiteral("Lager"));
        M5Btl = item(Menu5, QStringLiteral("nur vorhandene Typen anzeigen"));
        Menu5->menuAction()->setVisible(false);
    }

    for (QAction* a : {M3SkinXP, M3SkinStandard, M3SkinButton, M3SkinGradient, M3LangDE, M3LangFR, M3LangNL, M3LangUK})
        a->setCheckable(true);
    for (QMenu* m : {Menu1, Menu2, Menu3, Menu4, M1Print, M3Skin, M3Lang})
        m->setFont(sansSerif());
}

void Form1::buildLayout()
{
    client = new QWidget(this);
    setCentralWidget(client);

    // Decorative strip across the top: grey above black.
    new VbLine(client, 0, 0, 4000, 0, QColor(128, 128, 128));
    new VbLine(client, 0, 1, 4000, 1, QColor(0, 0, 0));

    buildDetailArea(*this);
    buildTypeSearch(*this);
    buildCriteriaPanel(*this);
    etchPanelSeparators(*this);
    buildRecordList(*this);
    hideAbsentFields(*this);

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
