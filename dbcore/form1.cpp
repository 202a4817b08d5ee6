#include "dbcore/form1.h"

#include "dbcore/formabout.h"
#include "dbcore/formhfe.h"
#include "dbcore/formpic.h"
#include "dbcore/output.h"

#include "dbprofile/artwork.h"
#include "dbprofile/captions.h"
#include "dbdata/criteria.h"
#include "appframe/menupictures.h"
#include "appframe/programicon.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/accessnames.h"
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
    PanelHost& host = *this;
    m_panel = profile.makePanel ? profile.makePanel(host) : std::make_unique<RecordPanel>(host);
    buildLayout();
    buildWorkingControls();
    nameControls();
    m_panel->buildFields();
    // Tab goes through the record as it reads: the new type first, then the fields, then OK and Cancel.
    orderTabsAsRead(panelControls().Frame1, {panelControls().cmdOK, panelControls().cmdOKNew, panelControls().cmdCancel});
    for (const Caption& c : profile.designCaptions)
        setControlCaption(c.control, c.text);
    setWindowIcon(appframe::programIcon(profile.programName));
    setHeightTwips(6525);
    wireBrowsing();
    m_search = new ParameterSearch(*this);
    wireHfe();
    wireEditing();
    wirePictures();
    wireLanguage();
    new RecordOutput(*this);
    wireFrame();
    wireExclusiveCriteria();
}

Form1::~Form1()
{
    // The kit serves one window: a window that goes takes its hook with it.
    if (menukit::kitState().MenuWindow == this)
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
        {"client", client}, {"Frame3", Frame3}, {"txtSuch", txtSuch}, {"cmdUp", cmdUp}, {"cmdDown", cmdDown},
        {"cmdSearch", cmdSearch}, {"Frame2", Frame2}, {"chk100", chk100}, {"List1", List1}, {"lblCount", lblCount},
        {"cmdPost", cmdPost}, {"cmdReset", cmdReset}, {"cmdPSuch", cmdPSuch}, {"lblAVI", lblAVI},
        {"ListView1", ListView1}, {"lblLang", lblLang}, {"lblIndex", lblIndex}, {"lblhfeMin", lblhfeMin},
        {"lblhfeMax", lblhfeMax}, {"Text2", Text2}, {"Picture2", Picture2}, {"Picture3", Picture3},
        {"imgDE1", imgDE1}, {"imgDE2", imgDE2}, {"imgFR1", imgFR1}, {"imgFR2", imgFR2}, {"imgNL1", imgNL1},
        {"imgNL2", imgNL2}, {"imgUK1", imgUK1}, {"imgUK2", imgUK2}, {"Timer1", Timer1}, {"Timer2", Timer2},
        {"Menü1", Menu1}, {"M1New", M1New}, {"M1leer1", M1leer1}, {"M1Datasheet", M1Datasheet}, {"M1leer2", M1leer2},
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
        object->setObjectName(QString::fromUtf8(name));
    }
}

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
    return platform::namedControl(this, QStringLiteral("Form1"), name);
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
    if (!pressDefaultButton(e, cmdSearch))
        QMainWindow::keyPressEvent(e);
}

void Form1::showHeadingPictures(Language language)
{
    const PanelControls& c = panelControls();
    const std::pair<VbPicture*, VbPicture*> pictures[] = {{imgDE1, imgDE2}, {imgFR1, imgFR2}, {imgNL1, imgNL2}, {imgUK1, imgUK2}};
    const auto& [first, second] = pictures[static_cast<size_t>(language)];
    c.Image1->setPicture(first->picture());
    c.Image2->setPicture(second->picture());
    const dbprofile::CaptionSet* set = dbprofile::captionSet(m_profile, codeOf(language));
    // On a screen at a higher scale the strips are drawn as finely as it shows them.
    const qreal ratio = c.Image1->devicePixelRatio();
    if (set && !qFuzzyCompare(ratio, 1.0)) {
        c.Image1->setPicture(dbprofile::headingPicture(m_profile, *set, 1, ratio));
        c.Image2->setPicture(dbprofile::headingPicture(m_profile, *set, 2, ratio));
    }
    // The captions the strips show, for the names of the boxes below them.
    if (set) {
        const auto headings = [](const dbprofile::HeadingStrip& strip, const QStringList& captions) {
            QList<platform::Heading> list;
            for (size_t i = 0; i < strip.cellLefts.size() && i < static_cast<size_t>(captions.size()); ++i) {
                const int right = i + 1 < strip.cellLefts.size() ? strip.cellLefts[i + 1] : strip.width;
                list.append({strip.cellLefts[i], right - strip.cellLefts[i], captions[static_cast<qsizetype>(i)]});
            }
            return list;
        };
        platform::setHeadings(c.Image1, headings(m_profile.strip1, set->strip1));
        platform::setHeadings(c.Image2, headings(m_profile.strip2, set->strip2));
    }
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
    const PanelControls& c = panelControls();
    // Compact view; the list stays hidden.
    setHeightTwips(6525);
    m_panel->setTypingLimit(m_profile.criterionTypingLimit);
    c.VScroll1->setMaximum(0);
    c.VScroll1->setMinimum(-9999);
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

    m_panel->buildDetailArea(client);
    buildTypeSearch();
    m_panel->buildRecordPicture(client);
    buildCriteriaPanel();
    etchPanelSeparators();
    buildRecordList();

    Timer1 = new VbTimer(100, this);
    Timer2 = new VbTimer(100, this);
}

void Form1::buildTypeSearch()
{
    const PanelLayout& l = m_panel->layout();
    const QColor edit = vbColor(kEditBackground);
    Frame3 = new VbFrame(client);
    placeTwips(Frame3, l.Frame3.left, l.Frame3.top, l.Frame3.width, l.Frame3.height);
    Frame3->setCaptionFont(sansSerif());
    Frame3->setCaption(QStringLiteral("Suchbegriff (Type):"));
    txtSuch = withFont(new VbTextBox(Frame3), sansSerif(8.25, true));
    placeTwips(txtSuch, l.txtSuch.left, l.txtSuch.top, l.txtSuch.width, l.txtSuch.height);
    txtSuch->setTypingLimit(15);
    txtSuch->setBackColor(edit);
    txtSuch->setForeColor(QColor(0, 0, 0));
    cmdUp = new VbCommandButton(QString(), Frame3);
    placeTwips(cmdUp, l.cmdUp.left, l.cmdUp.top, l.cmdUp.width, l.cmdUp.height);
    cmdUp->setPicture(artwork::buttonPicture(artwork::ButtonPicture::UpTriangle, cmdUp->width(), cmdUp->height()));
    cmdDown = new VbCommandButton(QString(), Frame3);
    placeTwips(cmdDown, l.cmdDown.left, l.cmdDown.top, l.cmdDown.width, l.cmdDown.height);
    cmdDown->setPicture(artwork::buttonPicture(artwork::ButtonPicture::DownTriangle, cmdDown->width(), cmdDown->height()));
    cmdSearch = new VbCommandButton(QString(), Frame3);
    placeTwips(cmdSearch, l.cmdSearch.left, l.cmdSearch.top, l.cmdSearch.width, l.cmdSearch.height);
    cmdSearch->setPicture(artwork::buttonPicture(artwork::ButtonPicture::Binoculars, cmdSearch->width(), cmdSearch->height()));
    cmdSearch->setEnabled(false);
}

void Form1::buildCriteriaPanel()
{
    const PanelLayout& l = m_panel->layout();
    const QColor info = vbColor(kInfoBackground);
    const QColor listBack = vbColor(kListBackground);
    Frame2 = new VbFrame(client);
    placeTwips(Frame2, l.Frame2.left, l.Frame2.top, l.Frame2.width, l.Frame2.height);
    Frame2->setCaptionFont(sansSerif());
    Frame2->setCaption(QStringLiteral("Parametersuche - Optionen"));
    Frame2->setMouseTracking(true);
    m_panel->buildCriteria(Frame2);
    auto at = [](QWidget* w, const Place& p) { placeTwips(w, p.left, p.top, p.width, p.height); };
    chk100 = withFont(new VbCheckBox(QStringLiteral("bei 100 Typen stoppen"), Frame2), vbFont(QStringLiteral("Arial"), 6.75));
    at(chk100, l.chk100);
    chk100->setChecked(true);
    chk100->setForeColor(systemColor(12));
    List1 = withFont(new VbListBox(Frame2), courierFont());
    at(List1, l.List1);
    setBackColor(List1, listBack);
    lblCount = withFont(new VbLabel(Frame2), sansSerif());
    at(lblCount, l.lblCount);
    lblCount->setBorderSingle(true);
    lblCount->setBackColor(info);
    lblCount->QLabel::setAlignment(Qt::AlignCenter);
    cmdPost = new VbCommandButton(QString(), Frame2);
    at(cmdPost, l.cmdPost);
    cmdPost->setPicture(artwork::buttonPicture(artwork::ButtonPicture::CopyDown, cmdPost->width(), cmdPost->height()));
    cmdReset = withFont(new VbCommandButton(QStringLiteral("R"), Frame2), sansSerif());
    at(cmdReset, l.cmdReset);
    cmdPSuch = withFont(new VbCommandButton(QStringLiteral("Parametersuche"), Frame2), sansSerif());
    at(cmdPSuch, l.cmdPSuch);
}

void Form1::etchPanelSeparators()
{
    const QColor dark = systemColor(3), light = systemColor(5);
    for (const Separator& s : m_panel->separators()) {
        new VbLine(Frame2, twipsToPx(s.x1), twipsToPx(s.y1), twipsToPx(s.x2), twipsToPx(s.y2), dark);
        const int dx = s.vertical ? s.offset : 0, dy = s.vertical ? 0 : s.offset;
        new VbLine(Frame2, twipsToPx(s.x1 + dx), twipsToPx(s.y1 + dy), twipsToPx(s.x2 + dx), twipsToPx(s.y2 + dy), light);
    }
}

void Form1::buildRecordList()
{
    const PanelLayout& l = m_panel->layout();
    const DbProfile& profile = m_profile;
    const QColor listBack = vbColor(kListBackground);
    lblAVI = withFont(new VbLabel(client), courierFont());
    placeTwips(lblAVI, l.lblAVI.left, l.lblAVI.top, l.lblAVI.width, l.lblAVI.height);
    lblAVI->setForeColor(systemColor(13));
    lblAVI->setTransparent(true);

    ListView1 = withFont(new VbListView(client), courierFont());
    placeTwips(ListView1, 120, 5880, profile.listWidthTwips, 2055);
    setBackColor(ListView1->viewport(), listBack);
    ImageList1.Add(profile.menuResource(profile.recordIconResource), QColor(192, 192, 192));
    ListView1->records()->setSmallIcon(QIcon(QPixmap::fromImage(ImageList1.image(0))));
    ListView1->hide();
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
    Text2->setFocusPolicy(Qt::NoFocus);   // out of view: Tab must not lose the focus in it
    Text2->hide();
    keepUnnamed(Text2);

    Picture2 = new QWidget(client);
    placeTwips(Picture2, 120, below + 400, 8000, 300);
    m_panel->buildPrintLabels(Picture2);

    Picture3 = new QWidget(client);
    placeTwips(Picture3, 120, below + 800, 9400, 600);
    buildHeadingPictures();
}

} // namespace dbcore
