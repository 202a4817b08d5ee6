/*
 * Builds the main window of a database program from a DbProfile and offers its parts the services
 * they share. The constructor makes the menus, the record panel, the layout, the hidden working
 * controls and the fields; after that, captions are bound to controls by name and the
 * collaborators for browsing, searching, editing and output are handed their controls. load() then
 * finishes with Form_Load. The collaborators work on the same controls and reach the window
 * through the interfaces it implements, while one data file object serves both reading and
 * writing.
 */
#include "dbcore/form1.h"

#include "dbcore/controlnames.h"
#include "dbcore/datamessages.h"

#include "dbprofile/artwork.h"
#include "dbprofile/captions.h"
#include "dbdata/criteria.h"
#include "appframe/mainframe.h"
#include "appframe/menupictures.h"
#include "appframe/programicon.h"
#include "appframe/settingsfiles.h"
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
    // Names such as "Menü1" hold a letter that takes two bytes in UTF-8; read as Latin-1 it would
    // become two wrong characters, and a lookup by the designed name would miss.
    control->setObjectName(QString::fromUtf8(name));
    return control;
}

} // namespace

// Use this rather than the constructor alone: Form_Load sets the typing limit and the scroll range
// and calls loadFrame once the object is complete. The caller owns the window.
std::unique_ptr<Form1> Form1::load(const DbProfile& profile, PanelFactory makePanel)
{
    auto f = std::make_unique<Form1>(profile, makePanel);
    f->Form_Load();
    return f;
}

// The order of the steps matters. buildLayout asks the panel for its layout, buildWorkingControls
// puts its labels on the client widget made by buildLayout, buildFields follows because the field
// kinds take pointers to controls, and makeCollaborators passes on pointers to menus and controls
// alike. Moving a step up would hand out pointers that are not set yet.
Form1::Form1(const DbProfile& profile, PanelFactory makePanel)
    : QMainWindow(nullptr), m_profile(profile)
{
    offerDatabaseControlNames();
    // CustomizeWindowHint turns off the default title bar hints, so the bar gets just what is
    // listed here. There is no maximise button, in keeping with the fixed size that setHeightTwips
    // gives the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(profile.designTitle);
    setFont(sansSerif());
    buildMenus();
    PanelHost& host = *this;
    m_panel = makePanel ? makePanel(host) : std::make_unique<RecordPanel>(host);
    buildLayout();
    buildWorkingControls();
    m_panel->buildFields();
    // Tab goes through the record as it reads: the new type first, then the fields, then OK and Cancel.
    orderTabsAsRead(m_panel->controls().Frame1, {m_panel->controls().cmdOK, m_panel->controls().cmdOKNew, m_panel->controls().cmdCancel});
    // The names have to be resolved first: setControlCaption looks them up in m_captioned and
    // changes nothing for a name that is not there.
    takeCaptionedControls();
    for (const Caption& c : profile.designCaptions)
        setControlCaption(c.control, c.text);
    setWindowIcon(appframe::programIcon({profile.iconTile, profile.iconSymbol}));
    setHeightTwips(6525);
    makeCollaborators();
    wireFrame();
    wireExclusiveCriteria();
}

// The collaborators are given the control pointers as they are now, so replacing a control later
// would leave them with the old one. m_gain is made before m_search, which is handed a reference
// to it.
void Form1::makeCollaborators()
{
    const Controls& c = m_c;
    const Menus& m = m_menus;
    const PanelControls& p = m_panel->controls();
    WindowContext& context = *this;
    m_browser = std::make_unique<RecordBrowser>(
        context, RecordBrowser::Controls{c.search, c.ListView1, c.criteria.List1, c.criteria.Frame2, c.criteria.chk100,
                                         c.criteria.lblCount, c.criteria.lblAVI, c.lblIndex, c.Timer2, p.Frame1, p.Image2});
    m_gain = std::make_unique<GainCriterion>(
        context, GainCriterion::Controls{c.ListView1, c.Text2, c.lblhfeMin, c.lblhfeMax, c.criteria.Frame2, c.criteria.List1});
    m_search = std::make_unique<ParameterSearch>(
        context, static_cast<SearchHost&>(*this), *m_gain,
        ParameterSearch::Controls{c.criteria, c.ListView1, c.Timer2, c.search.Frame3, c.search.txtSuch});
    m_editor = std::make_unique<RecordEditor>(
        context, static_cast<EditorHost&>(*this),
        RecordEditor::Controls{m.M2Edit, m.M1New, m.M2Del, c.ListView1, c.criteria.Frame2, c.search.Frame3, c.search.txtSuch, p});
    m_pictures = std::make_unique<PictureChoice>(context, p.Frame1);
    connect(m.M4About, &QAction::triggered, this, &Form1::M4About_Click);
    m_output = std::make_unique<RecordOutput>(
        context, RecordOutput::Controls{m.M1PrintList, m.M1PrintTyp, m.M1Datasheet, c.criteria.List1, c.search.txtSuch});
}

// The controls are children of the window, and QWidget's destructor deletes them after this body
// has run, so the parts reset here can still reach them. The menu kit is reset only if its hook
// belongs to this window.
Form1::~Form1()
{
    // The kit serves one window: a window that goes takes its hook with it.
    if (menukit::kitState().MenuWindow == this)
        menukit::ResetKitState();
    // The secondary windows go with the window they serve.
    if (FormAbout* a = aboutBox())
        a->Unload();
    m_gain.reset();
    m_pictures.reset();
    // The collaborators go before the controls they were handed.
    m_output.reset();
    m_editor.reset();
    m_search.reset();
    m_browser.reset();
    delete m_aboutBox.data();
}

std::optional<dbdata::HfeCriterion> Form1::gainCriterion() const
{
    // m_gain is null until makeCollaborators runs and again once the destructor has reset it.
    // CurrentGainField asks through its host and prints "NONE" when it gets nullopt.
    return m_gain ? m_gain->criterion() : std::nullopt;
}

// The box counts from its loading until it starts to unload.
FormAbout* Form1::aboutBox() const { return m_aboutBox && m_aboutBox->isLoaded() ? m_aboutBox.data() : nullptr; }

// m_browser is the first collaborator made and the last reset, while m_search may still be
// missing. Call this only after makeCollaborators has run.
bool Form1::searchRunning() const { return m_browser->running() || (m_search && m_search->running()); }

// twips is the outer height, frame and title bar included, while setFixedSize takes the size
// inside them; hence two frame widths and the caption height come off. 6525 is the compact height,
// and any other value counts as the full view.
void Form1::setHeightTwips(int twips)
{
    m_heightTwips = twips;
    m_fullView = twips != 6525;
    const int outerW = twipsToPx(m_profile.windowWidthTwips);
    const int outerH = twipsToPx(twips);
    setFixedSize(outerW - 2 * kFramePx, outerH - 2 * kFramePx - kCaptionPx);
}

// Lets choosing one of two paired criteria clear the other. With A at "NONE" and B at "5",
// choosing "TO-3" in A puts B back to its entry 0. A name that does not lead to a VbComboBox goes
// to refuseWindow.
void Form1::wireExclusiveCriteria()
{
    const auto box = [this](const QString& name) {
        auto* found = qobject_cast<VbComboBox*>(control(name));
        if (!found)
            refuseWindow(m_profile,
                         QStringLiteral("its exclusive criteria name %1, which is not a criterion box of the window").arg(name));
        return found;
    };
    for (const auto& [first, second] : m_profile.exclusiveCriteria) {
        VbComboBox* a = box(first);
        VbComboBox* b = box(second);
        // Setting the other box to "NONE" runs its handlers, which then change nothing.
        auto clearOther = [](VbComboBox* from, VbComboBox* other) {
            // Entry 0 has to be "NONE" for this to clear the box. Number and code fields add it
            // first in fillLists; a package field depends on its list of cases starting with it.
            if (from->text() != dbdata::noCriterion() && other->text() != dbdata::noCriterion())
                other->setListIndex(0);
        };
        for (auto [from, other] : {std::pair{a, b}, std::pair{b, a}}) {
            connect(from, &VbComboBox::Change, this, [=] { clearOther(from, other); });
            connect(from, &VbComboBox::Click, this, [=] { clearOther(from, other); });
        }
    }
}

namespace {

// A control that shows a caption: the window, a menu, an item, a frame, a label, a button
// or a check box.
bool hasCaption(const QObject* o, const QObject* window)
{
    // Keep these kinds in step with setControlCaption: one accepted here without a branch there
    // would pass the check and then keep its old caption. A null pointer counts as having no
    // caption.
    return o && (o == window || qobject_cast<const QMenu*>(o) || qobject_cast<const QAction*>(o)
                 || qobject_cast<const VbFrame*>(o) || qobject_cast<const VbLabel*>(o)
                 || qobject_cast<const QAbstractButton*>(o));
}

} // namespace

// Resolves the names in the profile's captions while the window is being built, so a wrong name is
// reported then and not at a later change of language. A name that several caption sets use is
// looked up once.
void Form1::takeCaptionedControls()
{
    const auto take = [this](const QString& name, const QString& where) {
        if (m_captioned.contains(name))
            return;
        QObject* o = control(name);
        if (!hasCaption(o, this))
            refuseWindow(m_profile, QStringLiteral("%1 %2, which is not a captioned control of the window").arg(where, name));
        m_captioned.insert(name, o);
    };
    for (const Caption& c : m_profile.designCaptions)
        take(c.control, QStringLiteral("its design captions name"));
    for (const CaptionSet& set : m_profile.captions)
        for (const Caption& c : set.captions) {
            if (!c.listed)
                refuseWindow(m_profile, QStringLiteral("the caption set %1 gives its own caption for %2, which the "
                                                       "program's list of captioned controls lacks")
                                            .arg(set.code, c.control));
            take(c.control, QStringLiteral("the caption set %1 names").arg(set.code));
        }
    // Registers the window even when no caption in the profile names it, so setControlCaption can
    // reach the title under "Form1".
    take(QStringLiteral("Form1"), QStringLiteral("the German title names"));
}

void Form1::setControlCaption(const QString& name, const QString& text)
{
    QObject* o = m_captioned.value(name);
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
    }
}

QString Form1::picturePath(const QString& name) const
{
    // PictureField::show and startNew test for the empty result before they load the picture. For
    // the name "to92" and a picture folder "Pics", the path handed on is "Pics\to92.bmp", to be
    // resolved against AppInfo::path().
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

void Form1::setTopMenusEnabled(bool on)
{
    appframe::setMenusEnabled({m_menus.Menu1, m_menus.Menu2, m_menus.Menu3, m_menus.Menu4}, on);
}

// The search button is the window's default button.
void Form1::keyPressEvent(QKeyEvent* e)
{
    if (!pressDefaultButton(e, m_c.search.cmdSearch))
        QMainWindow::keyPressEvent(e);
}

// Copies the two strips kept for the language into the panel, then replaces them on a scaled
// screen. Without a caption set for the language the copies stay, and the headings set for the
// boxes are left as they were.
void Form1::showHeadingPictures(Language language)
{
    const PanelControls& c = m_panel->controls();
    const auto& strips = m_c.headings[static_cast<size_t>(appframe::languageIndex(codeOf(language)))];
    c.Image1->setPicture(strips[0]->picture());
    c.Image2->setPicture(strips[1]->picture());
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
            // A cell reaches to the left edge of the next one, the last to the end of the strip:
            // lefts 0, 40 and 100 in a strip 160 wide give widths 40, 60 and 60. The shorter list
            // ends the loop, so a cell without a caption is left out.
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
    RecordListModel* model = m_c.ListView1->records();
    for (size_t i = 0; i < m_profile.fields.size(); ++i) {
        const FieldColumn& f = m_profile.fields[i];
        const QString text = i < static_cast<size_t>(headers.size()) ? headers[static_cast<qsizetype>(i)] : QString();
        // A list 9255 twips wide gives a unit of (9255 - 255) / 25 = 360, so a field of 3 units
        // gets 1080 twips. The cast cuts off any fraction.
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
    Menus& m = m_menus;
    const auto item = [](QMenu* menu, const char* name, const QString& caption) {
        return named(menu->addAction(caption), name);
    };
    const auto separator = [](QMenu* menu, const char* name) { named(menu->addSeparator(), name); };
    const auto menu = [](auto* parent, const char* name, const QString& caption) {
        VbMenu* sub = named(addMenu(parent, caption), name);
        sub->setFont(sansSerif());
        return sub;
    };

    m.Menu1 = menu(bar, "Menü1", QStringLiteral("&Datei"));
    m.M1New = item(m.Menu1, "M1New", QStringLiteral("Neu"));
    separator(m.Menu1, "M1leer1");
    m.M1Datasheet = item(m.Menu1, "M1Datasheet", QStringLiteral("Datas"));
    separator(m.Menu1, "M1leer2");
    VbMenu* M1Print = menu(m.Menu1, "M1Print", QStringLiteral("Drucken"));
    m.M1PrintTyp = item(M1Print, "M1PrintTyp", QStringLiteral(" "));
    m.M1PrintList = item(M1Print, "M1PrintList", QStringLiteral("Ergebnisliste"));
    separator(m.Menu1, "M1leer3");
    m.M1Exit = item(m.Menu1, "M1Exit", QStringLiteral("Beenden"));

    m.Menu2 = menu(bar, "Menü2", QStringLiteral("&Bearbeiten"));
    m.M2Edit = item(m.Menu2, "M2Edit", QStringLiteral("Ändern"));
    m.M2Del = item(m.Menu2, "M2Del", QStringLiteral("Löschen"));

    m.Menu3 = menu(bar, "Menü3", QStringLiteral("&Optionen"));
    m.M3ListView = item(m.Menu3, "M3ListView", QStringLiteral("Bauteilliste anzeigen"));
    separator(m.Menu3, "M3leer1");
    m.M3Skin = menu(m.Menu3, "M3Skin", QStringLiteral("Skin"));
    // The skins and the languages are ticked, one of each.
    const auto ticked = [&item](QMenu* parent, const char* name, const QString& caption) {
        QAction* a = item(parent, name, caption);
        a->setCheckable(true);
        return a;
    };
    m.skins = {ticked(m.M3Skin, "M3SkinXP", QStringLiteral("OfficeXP")),
               ticked(m.M3Skin, "M3SkinStandard", QStringLiteral("Standard")),
               ticked(m.M3Skin, "M3SkinButton", QStringLiteral("Button")),
               ticked(m.M3Skin, "M3SkinGradient", QStringLiteral("Gradient"))};
    separator(m.Menu3, "M3leer2");
    VbMenu* M3Lang = menu(m.Menu3, "M3Lang", QStringLiteral("Sprache"));
    m.languages = {ticked(M3Lang, "M3LangDE", QStringLiteral("deutsch")),
                   ticked(M3Lang, "M3LangFR", QStringLiteral("français")),
                   ticked(M3Lang, "M3LangNL", QStringLiteral("dutch")),
                   ticked(M3Lang, "M3LangUK", QStringLiteral("english"))};

    m.Menu4 = menu(bar, "Menü4", QStringLiteral("&?"));
    m.M4Help = item(m.Menu4, "M4Help", QStringLiteral("Hilfe"));
    separator(m.Menu4, "M4leer1");
    // M4Note is assigned only for a profile with a note prefix, so code that uses it has to allow
    // for a profile without one.
    if (!m_profile.notePrefix.isEmpty()) {
        m.M4Note = item(m.Menu4, "M4Note", QStringLiteral("Abkürz"));
        separator(m.Menu4, "M4leer2");
    }
    m.M4About = item(m.Menu4, "M4About", QStringLiteral("Über"));

    // A stock menu that is hidden from the start and offers no command.
    if (m_profile.stockMenu) {
        // Visibility goes through menuAction(), because that action is the menu's entry in the
        // bar; the menu itself is just the pop-up.
        VbMenu* Menu5 = named(addMenu(bar, QStringLiteral("Lager")), "Menü5");
        item(Menu5, "M5Btl", QStringLiteral("nur vorhandene Typen anzeigen"));
        Menu5->menuAction()->setVisible(false);
    }
}

// The client widget comes first, since the controls after it are placed on it. Qt stacks later
// siblings above earlier ones, so reordering these calls can change what covers what.
void Form1::buildLayout()
{
    QWidget* client = m_c.client = named(new QWidget(this), "client");
    setCentralWidget(client);

    // Decorative strip across the top: grey above black.
    new VbLine(client, 0, 0, 4000, 0, QColor(128, 128, 128));
    new VbLine(client, 0, 1, 4000, 1, QColor(0, 0, 0));

    m_panel->buildDetailArea(client);
    m_c.search = buildTypeSearch(client, m_panel->layout());
    m_panel->buildRecordPicture(client);
    buildCriteriaPanel();
    buildRecordList();

    m_c.Timer1 = named(new VbTimer(100, this), "Timer1");
    m_c.Timer2 = named(new VbTimer(100, this), "Timer2");
}

void Form1::buildCriteriaPanel()
{
    const PanelLayout& l = m_panel->layout();
    const QColor info = vbColor(kInfoBackground);
    const QColor listBack = vbColor(kListBackground);
    auto* Frame2 = m_c.criteria.Frame2 = named(new VbFrame(m_c.client), "Frame2");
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
    auto* chk100 = m_c.criteria.chk100 = at(new VbCheckBox(QStringLiteral("bei 100 Typen stoppen"), Frame2), "chk100",
                      vbFont(QStringLiteral("Arial"), 6.75), l.chk100);
    chk100->setChecked(true);
    chk100->setForeColor(systemColor(12));
    m_c.criteria.List1 = at(new VbListBox(Frame2), "List1", courierFont(), l.List1);
    setBackColor(m_c.criteria.List1, listBack);
    auto* lblCount = m_c.criteria.lblCount = at(new VbLabel(Frame2), "lblCount", sansSerif(), l.lblCount);
    lblCount->setBorderSingle(true);
    lblCount->setBackColor(info);
    lblCount->QLabel::setAlignment(Qt::AlignCenter);
    auto* cmdPost = m_c.criteria.cmdPost = named(new VbCommandButton(QString(), Frame2), "cmdPost");
    placeTwips(cmdPost, l.cmdPost.left, l.cmdPost.top, l.cmdPost.width, l.cmdPost.height);
    // The picture is drawn to the button's pixel size, so this has to follow placeTwips; before
    // that, width() and height() would still be those of an unplaced widget.
    cmdPost->setPicture(artwork::buttonPicture(artwork::ButtonPicture::CopyDown, cmdPost->width(), cmdPost->height()));
    m_c.criteria.cmdReset = at(new VbCommandButton(QStringLiteral("R"), Frame2), "cmdReset", sansSerif(), l.cmdReset);
    m_c.criteria.cmdPSuch = at(new VbCommandButton(QStringLiteral("Parametersuche"), Frame2), "cmdPSuch", sansSerif(), l.cmdPSuch);
    etchPanelSeparators(Frame2);
}

// Draws each separator as a dark line with a light one beside it, which looks engraved. The offset
// moves the light line sideways for a vertical separator and down for a horizontal one: y 600 with
// offset 15 gives 615. It is added in twips, before the conversion to pixels.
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
    auto* lblAVI = m_c.criteria.lblAVI = withFont(named(new VbLabel(m_c.client), "lblAVI"), courierFont());
    placeTwips(lblAVI, l.lblAVI.left, l.lblAVI.top, l.lblAVI.width, l.lblAVI.height);
    lblAVI->setForeColor(systemColor(13));
    lblAVI->setTransparent(true);

    VbListView* ListView1 = m_c.ListView1 = withFont(named(new VbListView(m_c.client), "ListView1"), courierFont());
    // The list spans 5880 to 5880 + 2055 = 7935 twips, past the compact window height of 6525,
    // where it would be cut off; so it starts hidden.
    placeTwips(ListView1, 120, 5880, profile.listWidthTwips, 2055);
    setBackColor(ListView1->viewport(), listBack);
    // A resource number of 0 means the profile has no record icon. image(0) is the icon added here
    // as long as nothing goes into ImageList1 earlier.
    if (profile.recordIconResource != 0) {
        ImageList1.Add(profile.menuResource(profile.recordIconResource), QColor(192, 192, 192));
        ListView1->records()->setSmallIcon(QIcon(QPixmap::fromImage(ImageList1.image(0))));
    }
    ListView1->hide();
}

// Makes the controls that hold values instead of showing them. The gain criterion is handed
// lblhfeMin, lblhfeMax and Text2, and the browser lblIndex, so they must exist before
// makeCollaborators.
void Form1::buildWorkingControls()
{
    // Out of view below the client area at either height, and hidden: a screen reader
    // meets none of them.
    const int below = 9000;
    auto working = [&](const char* name, int left, const QString& caption, bool border) {
        auto* l = withFont(named(new VbLabel(m_c.client), name), sansSerif());
        placeTwips(l, left, below, 900, 255);
        l->setCaption(caption);
        l->setBorderSingle(border);
        l->hide();
        return l;
    };
    m_c.lblLang = working("lblLang", 120, QString(), true);
    m_c.lblIndex = working("lblIndex", 1080, QStringLiteral("lblIndex"), false);
    m_c.lblhfeMin = working("lblhfeMin", 2040, QStringLiteral("lblhfeMin"), true);
    m_c.lblhfeMax = working("lblhfeMax", 3000, QStringLiteral("lblhfeMax"), true);
    auto* Text2 = m_c.Text2 = withFont(named(new VbTextBox(m_c.client), "Text2"), sansSerif());
    placeTwips(Text2, 3960, below, 900, 285);
    Text2->setText(QStringLiteral("Text2"));
    Text2->setFocusPolicy(Qt::NoFocus);   // out of view: Tab must not lose the focus in it
    Text2->hide();
    keepUnnamed(Text2);

    // The row of labels that keep the criteria for the print, and the heading strips of
    // every language that the shown strips are copied from.
    auto* Picture2 = named(new QWidget(m_c.client), "Picture2");
    placeTwips(Picture2, 120, below + 400, 8000, 300);
    // Field kinds take such labels as pointers and write their criteria into them in keepForPrint,
    // so the labels must be built before the constructor reaches buildFields.
    m_panel->buildPrintLabels(Picture2);
    Picture2->hide();

    auto* Picture3 = named(new QWidget(m_c.client), "Picture3");
    placeTwips(Picture3, 120, below + 800, 9400, 600);
    buildHeadingPictures(Picture3);
    Picture3->hide();
}

} // namespace dbcore
