#include "dbcore/form1.h"

#include "dbcore/datamessages.h"
#include "dbcore/formabout.h"
#include "dbcore/gaincriterion.h"
#include "dbcore/output.h"
#include "dbcore/picturechoice.h"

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

// A control under its designed name.
template <class T>
T* named(T* control, const char* name)
{
    control->setObjectName(QString::fromUtf8(name));
    return control;
}

} // namespace

std::unique_ptr<Form1> Form1::load(const DbProfile& profile)
{
    auto f = std::make_unique<Form1>(profile);
    f->Form_Load();
    return f;
}

Form1::Form1(const DbProfile& profile)
    : QMainWindow(nullptr), m_profile(profile), m_browser(std::make_unique<RecordBrowser>(*this))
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
    m_panel->buildFields();
    // Tab goes through the record as it reads: the new type first, then the fields, then OK and Cancel.
    orderTabsAsRead(m_panel->controls().Frame1, {m_panel->controls().cmdOK, m_panel->controls().cmdOKNew, m_panel->controls().cmdCancel});
    for (const Caption& c : profile.designCaptions)
        setControlCaption(c.control, c.text);
    setWindowIcon(appframe::programIcon(profile.programName));
    setHeightTwips(6525);
    m_browser->wire();
    m_search = new ParameterSearch(*this, this);
    m_gain = std::make_unique<GainCriterion>(*this);
    m_editor = std::make_unique<RecordEditor>(*this);
    m_pictures = std::make_unique<PictureChoice>(*this);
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
    m_gain.reset();
    m_pictures.reset();
    delete m_aboutBox.data();
}

FormHFE* Form1::hfeDialog() const { return m_gain ? m_gain->dialog() : nullptr; }
FormPic* Form1::pictureChooser() const { return m_pictures ? m_pictures->chooser() : nullptr; }
// The box counts from its loading until it starts to unload.
FormAbout* Form1::aboutBox() const { return m_aboutBox && m_aboutBox->isLoaded() ? m_aboutBox.data() : nullptr; }

bool Form1::searchRunning() const { return m_browser->running() || (m_search && m_search->running()); }

void Form1::CheckHFE() { checkHfeAt(m_search->running() ? m_search->scanRow() : ListView1->selectedRow()); }

void Form1::checkHfeAt(int row) { m_gain->checkAt(row); }

void Form1::setHeightTwips(int twips)
{
    m_heightTwips = twips;
    m_fullView = twips != 6525;
    const int outerW = twipsToPx(m_profile.windowWidthTwips);
    const int outerH = twipsToPx(twips);
    setFixedSize(outerW - 2 * kFramePx, outerH - 2 * kFramePx - kCaptionPx);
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

dbdata::ReadStatus Form1::lvw_ReadData(VbListView* lvw, const QString& sDataFile, bool bAppend, dbdata::PendingRead* ahead)
{
    return m_dataFile.read(lvw->records()->store(), sDataFile, bAppend, ahead);
}

bool Form1::lvw_WriteData(VbListView* lvw, const QString& sDataFile)
{
    return m_dataFile.write(lvw->records()->store(), sDataFile);
}

void Form1::reportWriteFailure() { dbcore::reportWriteFailure(langCode(), m_dataFile, dataFilePath()); }

// The menus themselves are disabled, not only their menu-bar actions: a menu keeps its
// action in step with its own enabled state, so disabling and enabling the window (a
// secondary window open meanwhile) would otherwise enable the top menus again.
void Form1::setTopMenusEnabled(bool on)
{
    for (const char* name : {"Menü1", "Menü2", "Menü3", "Menü4"})
        menuNamed(name)->setEnabled(on);
}

// The search button is the window's default button.
void Form1::keyPressEvent(QKeyEvent* e)
{
    if (!pressDefaultButton(e, m_browser->searchButton()))
        QMainWindow::keyPressEvent(e);
}

void Form1::showHeadingPictures(Language language)
{
    const PanelControls& c = m_panel->controls();
    const QString img = QStringLiteral("img") + codeOf(language);
    c.Image1->setPicture(control<VbPicture>(img + QLatin1Char('1'))->picture());
    c.Image2->setPicture(control<VbPicture>(img + QLatin1Char('2'))->picture());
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
    const PanelControls& c = m_panel->controls();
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
    using menukit::addMenu;
    using menukit::VbMenu;
    const auto item = [](QMenu* menu, const char* name, const QString& caption) {
        return named(menu->addAction(caption), name);
    };
    const auto separator = [](QMenu* menu, const char* name) { named(menu->addSeparator(), name); };
    const auto menu = [](auto* parent, const char* name, const QString& caption) {
        VbMenu* m = named(addMenu(parent, caption), name);
        m->setFont(sansSerif());
        return m;
    };

    VbMenu* Menu1 = menu(bar, "Menü1", QStringLiteral("&Datei"));
    item(Menu1, "M1New", QStringLiteral("Neu"));
    separator(Menu1, "M1leer1");
    item(Menu1, "M1Datasheet", QStringLiteral("Datas"));
    separator(Menu1, "M1leer2");
    VbMenu* M1Print = menu(Menu1, "M1Print", QStringLiteral("Drucken"));
    item(M1Print, "M1PrintTyp", QStringLiteral(" "));
    item(M1Print, "M1PrintList", QStringLiteral("Ergebnisliste"));
    separator(Menu1, "M1leer3");
    item(Menu1, "M1Exit", QStringLiteral("Beenden"));

    VbMenu* Menu2 = menu(bar, "Menü2", QStringLiteral("&Bearbeiten"));
    item(Menu2, "M2Edit", QStringLiteral("Ändern"));
    item(Menu2, "M2Del", QStringLiteral("Löschen"));

    VbMenu* Menu3 = menu(bar, "Menü3", QStringLiteral("&Optionen"));
    item(Menu3, "M3ListView", QStringLiteral("Bauteilliste anzeigen"));
    separator(Menu3, "M3leer1");
    VbMenu* M3Skin = menu(Menu3, "M3Skin", QStringLiteral("Skin"));
    // The skins and the languages are ticked, one of each.
    const auto ticked = [&item](QMenu* m, const char* name, const QString& caption) {
        item(m, name, caption)->setCheckable(true);
    };
    ticked(M3Skin, "M3SkinXP", QStringLiteral("OfficeXP"));
    ticked(M3Skin, "M3SkinStandard", QStringLiteral("Standard"));
    ticked(M3Skin, "M3SkinButton", QStringLiteral("Button"));
    ticked(M3Skin, "M3SkinGradient", QStringLiteral("Gradient"));
    separator(Menu3, "M3leer2");
    VbMenu* M3Lang = menu(Menu3, "M3Lang", QStringLiteral("Sprache"));
    ticked(M3Lang, "M3LangDE", QStringLiteral("deutsch"));
    ticked(M3Lang, "M3LangFR", QStringLiteral("français"));
    ticked(M3Lang, "M3LangNL", QStringLiteral("dutch"));
    ticked(M3Lang, "M3LangUK", QStringLiteral("english"));

    VbMenu* Menu4 = menu(bar, "Menü4", QStringLiteral("&?"));
    item(Menu4, "M4Help", QStringLiteral("Hilfe"));
    separator(Menu4, "M4leer1");
    if (!m_profile.notePrefix.isEmpty()) {
        item(Menu4, "M4Note", QStringLiteral("Abkürz"));
        separator(Menu4, "M4leer2");
    }
    item(Menu4, "M4About", QStringLiteral("Über"));

    // A stock menu that is hidden from the start and offers no command.
    if (m_profile.stockMenu) {
        VbMenu* Menu5 = named(addMenu(bar, QStringLiteral("Lager")), "Menü5");
        item(Menu5, "M5Btl", QStringLiteral("nur vorhandene Typen anzeigen"));
        Menu5->menuAction()->setVisible(false);
    }
}

void Form1::buildLayout()
{
    client = named(new QWidget(this), "client");
    setCentralWidget(client);

    // Decorative strip across the top: grey above black.
    new VbLine(client, 0, 0, 4000, 0, QColor(128, 128, 128));
    new VbLine(client, 0, 1, 4000, 1, QColor(0, 0, 0));

    m_panel->buildDetailArea(client);
    m_browser->buildTypeSearch(client);
    m_panel->buildRecordPicture(client);
    buildCriteriaPanel();
    buildRecordList();

    Timer1 = named(new VbTimer(100, this), "Timer1");
    named(new VbTimer(100, this), "Timer2");
}

void Form1::buildCriteriaPanel()
{
    const PanelLayout& l = m_panel->layout();
    const QColor info = vbColor(kInfoBackground);
    const QColor listBack = vbColor(kListBackground);
    auto* Frame2 = named(new VbFrame(client), "Frame2");
    placeTwips(Frame2, l.Frame2.left, l.Frame2.top, l.Frame2.width, l.Frame2.height);
    Frame2->setCaptionFont(sansSerif());
    Frame2->setCaption(QStringLiteral("Parametersuche - Optionen"));
    Frame2->setMouseTracking(true);
    m_panel->buildCriteria(Frame2);
    // A control of the panel under its designed name, in its font and place.
    const auto at = [](auto* w, const char* name, const QFont& font, const Place& p) {
        named(w, name)->setFont(font);
        placeTwips(w, p.left, p.top, p.width, p.height);
        return w;
    };
    auto* chk100 = at(new VbCheckBox(QStringLiteral("bei 100 Typen stoppen"), Frame2), "chk100",
                      vbFont(QStringLiteral("Arial"), 6.75), l.chk100);
    chk100->setChecked(true);
    chk100->setForeColor(systemColor(12));
    setBackColor(at(new VbListBox(Frame2), "List1", courierFont(), l.List1), listBack);
    auto* lblCount = at(new VbLabel(Frame2), "lblCount", sansSerif(), l.lblCount);
    lblCount->setBorderSingle(true);
    lblCount->setBackColor(info);
    lblCount->QLabel::setAlignment(Qt::AlignCenter);
    auto* cmdPost = named(new VbCommandButton(QString(), Frame2), "cmdPost");
    placeTwips(cmdPost, l.cmdPost.left, l.cmdPost.top, l.cmdPost.width, l.cmdPost.height);
    cmdPost->setPicture(artwork::buttonPicture(artwork::ButtonPicture::CopyDown, cmdPost->width(), cmdPost->height()));
    at(new VbCommandButton(QStringLiteral("R"), Frame2), "cmdReset", sansSerif(), l.cmdReset);
    at(new VbCommandButton(QStringLiteral("Parametersuche"), Frame2), "cmdPSuch", sansSerif(), l.cmdPSuch);
    etchPanelSeparators(Frame2);
}

void Form1::etchPanelSeparators(QWidget* panel)
{
    const QColor dark = systemColor(3), light = systemColor(5);
    for (const Separator& s : m_panel->separators()) {
        new VbLine(panel, twipsToPx(s.x1), twipsToPx(s.y1), twipsToPx(s.x2), twipsToPx(s.y2), dark);
        const int dx = s.vertical ? s.offset : 0, dy = s.vertical ? 0 : s.offset;
        new VbLine(panel, twipsToPx(s.x1 + dx), twipsToPx(s.y1 + dy), twipsToPx(s.x2 + dx), twipsToPx(s.y2 + dy), light);
    }
}

void Form1::buildRecordList()
{
    const PanelLayout& l = m_panel->layout();
    const DbProfile& profile = m_profile;
    const QColor listBack = vbColor(kListBackground);
    auto* lblAVI = withFont(named(new VbLabel(client), "lblAVI"), courierFont());
    placeTwips(lblAVI, l.lblAVI.left, l.lblAVI.top, l.lblAVI.width, l.lblAVI.height);
    lblAVI->setForeColor(systemColor(13));
    lblAVI->setTransparent(true);

    ListView1 = withFont(named(new VbListView(client), "ListView1"), courierFont());
    placeTwips(ListView1, 120, 5880, profile.listWidthTwips, 2055);
    setBackColor(ListView1->viewport(), listBack);
    ImageList1.Add(profile.menuResource(profile.recordIconResource), QColor(192, 192, 192));
    ListView1->records()->setSmallIcon(QIcon(QPixmap::fromImage(ImageList1.image(0))));
    ListView1->hide();
}

void Form1::buildWorkingControls()
{
    // Out of view below the client area at either height.
    const int below = 9000;
    auto working = [&](const char* name, int left, const QString& caption, bool border) {
        auto* l = withFont(named(new VbLabel(client), name), sansSerif());
        placeTwips(l, left, below, 900, 255);
        l->setCaption(caption);
        l->setBorderSingle(border);
        return l;
    };
    lblLang = working("lblLang", 120, QString(), true);
    working("lblIndex", 1080, QStringLiteral("lblIndex"), false)->hide();
    working("lblhfeMin", 2040, QStringLiteral("lblhfeMin"), true)->hide();
    working("lblhfeMax", 3000, QStringLiteral("lblhfeMax"), true)->hide();
    auto* Text2 = withFont(named(new VbTextBox(client), "Text2"), sansSerif());
    placeTwips(Text2, 3960, below, 900, 285);
    Text2->setText(QStringLiteral("Text2"));
    Text2->setFocusPolicy(Qt::NoFocus);   // out of view: Tab must not lose the focus in it
    Text2->hide();
    keepUnnamed(Text2);

    auto* Picture2 = named(new QWidget(client), "Picture2");
    placeTwips(Picture2, 120, below + 400, 8000, 300);
    m_panel->buildPrintLabels(Picture2);

    auto* Picture3 = named(new QWidget(client), "Picture3");
    placeTwips(Picture3, 120, below + 800, 9400, 600);
    buildHeadingPictures(Picture3);
}

} // namespace dbcore
