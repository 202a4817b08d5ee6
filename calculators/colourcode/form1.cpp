/*
 * Runs the main window of the resistor and inductor colour-code tools: a click on a band opens the
 * picker, and a colour set on a band updates the value shown. The state lives in the widgets: a
 * band's hidden label holds its colour code, and a shown "?" marks it as unset. Changing that
 * label triggers the calculation for its component, so the "?" must be switched before the code is
 * written. The resistor tool has bands "1" to "4" and "15" to "55", the inductor tool "1" to "3",
 * all in one list. Picker and chart are separate windows that this one creates and deletes.
 */
#include "calculators/colourcode/form1.h"

#include "calculators/calc/colourcode.h"
#include "calculators/calc/colourcodetexts.h"
#include "calculators/colourcode/colourbutton.h"
#include "calculators/colourcode/formcolor.h"
#include "calculators/colourcode/formcolorcode.h"
#include "menukit/menukit.h"
#include "platform/core/utf8text.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QMenuBar>

#include <algorithm>

namespace colourcode {

using namespace platform;

namespace {

QColor buttonFace() { return systemColor(15); }

QFont sansSerif(double points, bool bold = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A result line: centred bold red text on a transparent background.
VbLabel* resultLabel(QWidget* frame, const char* name, int top)
{
    auto* l = new VbLabel(frame);
    l->setObjectName(QLatin1String(name));
    l->setFont(sansSerif(8.25, true));
    l->setForeColor(QColor(255, 0, 0));
    l->setAlignment(VbAlign::Center);
    l->setTransparent(true);
    placeTwips(l, 120, top, 3135, 255);
    return l;
}

} // namespace

Form1::Form1(const ColourCodeProfile& profile)
    : ToolWindow(profile.frame), m_component(profile.component), m_captions(profile.captions)
{
    setObjectName(QStringLiteral("Form1"));
    buildMenus(profile.chartItemDesignCaption);

    // The separator line along the top edge.
    Image1 = rulePicture(client(), 0, 0, 60000, 30);
    Image1->setObjectName(QStringLiteral("Image1"));
    // At 96 dpi a pixel is 15 twips, so the box of 60000 x 30 twips is 4000 x 2 pixels, the size
    // of this image.
    QImage line(4000, 2, QImage::Format_RGB32);
    for (int x = 0; x < line.width(); ++x) {
        line.setPixelColor(x, 0, systemColor(16));
        line.setPixelColor(x, 1, systemColor(20));
    }
    Image1->setPicture(line);

    if (resistorTool())
        buildResistor();
    else
        buildInductor();
    // Names wait until all bands exist, because nameBand counts them; named while being added, the
    // first band would be announced as one of one.
    for (const Band& b : m_bands)
        nameBand(b);
}

// Both windows were given a reference to this one, so they are deleted while its members still
// exist. Deleting a null pointer, for one never opened, does nothing.
Form1::~Form1()
{
    // The picker and the chart are top-level windows of their own; they go with the tool.
    delete m_picker.data();
    delete m_chart.data();
}

// The short captions stand until SetLanguage finds a set for the current language. The object
// names do not change with the language.
void Form1::buildMenus(const QString& chartItemCaption)
{
    Menu1 = menukit::addMenu(menuBar(), QStringLiteral("Dat"));
    Menu1->setObjectName(QStringLiteral("Menu1"));
    M1ColorCode = Menu1->addAction(chartItemCaption);
    M1ColorCode->setObjectName(QStringLiteral("M1ColorCode"));
    Menu1->addSeparator()->setObjectName(QStringLiteral("M1leer1"));
    M1Exit = Menu1->addAction(QStringLiteral("Beend"));
    M1Exit->setObjectName(QStringLiteral("M1Exit"));

    Menu2 = menukit::addMenu(menuBar(), QStringLiteral("Bearb"));
    Menu2->setObjectName(QStringLiteral("Menu2"));
    M2Reset = Menu2->addAction(QStringLiteral("Rese"));
    M2Reset->setObjectName(QStringLiteral("M2Reset"));

    Menu3 = menukit::addMenu(menuBar(), QStringLiteral("Optio"));
    Menu3->setObjectName(QStringLiteral("Menu3"));
    M3Skin = toolframe::addSkinMenu(Menu3, toolframe::ItemNames::M);
    Menu3->addSeparator()->setObjectName(QStringLiteral("M3leer1"));
    M3Lang = toolframe::addLanguageMenu(Menu3, toolframe::ItemNames::M, QStringLiteral("Sprac"));

    // Comes after all entries are made, since it takes the finished actions and both submenus.
    attachFrame(M3Skin, M3Lang, {M1Exit},
                {{M1ColorCode, 4}, {M1Exit, 1}, {M2Reset, 0}, {M3Skin.menu->menuAction(), 3},
                 {M3Lang.menu->menuAction(), 2}});
    connect(M1ColorCode, &QAction::triggered, this, &Form1::M1ColorCode_Click);
    connect(M2Reset, &QAction::triggered, this, &Form1::M2Reset_Click);
}

// Builds one band from three widgets: the coloured button, the "?" on top of it and the label that
// stores the colour code. The length of the id decides which calculation a resistor band drives:
// "3" belongs to the 4-band part, "35" to the 5-band part.
void Form1::addBand(QWidget* frame, const QString& id, int xTwips)
{
    Band b;
    b.id = id;
    b.C = new ColourButton(frame);
    b.C->setObjectName(QStringLiteral("C") + id);
    b.C->setBackColor(buttonFace());
    b.C->setCursor(bandCursor());
    placeTwips(b.C, xTwips, 420, 255, 495);

    b.lblX = new VbLabel(b.C);
    b.lblX->setObjectName(QStringLiteral("lblX") + id);
    b.lblX->setFont(sansSerif(24));
    b.lblX->setTransparent(true);
    b.lblX->setAutoSize(true);
    b.lblX->setCaption(QStringLiteral("?"));
    b.lblX->move(0, 0);
    b.lblX->setCursor(bandCursor());

    b.lbl = new VbLabel(frame);
    b.lbl->setObjectName(QStringLiteral("lbl") + id);
    b.lbl->setTransparent(true);
    placeTwips(b.lbl, xTwips, 240, 255, 255);
    // Kept hidden: it serves as storage whose Change signal starts the calculation.
    b.lbl->setVisible(false);

    // The handlers capture the id and not a pointer to the band, because m_bands can move its
    // elements as it grows.
    connect(b.C, &VbPicture::Click, this, [this, id] { C_Click(id); });
    // The "?" lies over the button and gets the clicks made on it, so it needs its own connection.
    connect(b.lblX, &VbLabel::Click, this, [this, id] { C_Click(id); });
    if (!resistorTool())
        connect(b.lbl, &VbLabel::Change, this, &Form1::CalcValue);
    else if (id.size() == 1)
        connect(b.lbl, &VbLabel::Change, this, &Form1::CalcValue4);
    else
        connect(b.lbl, &VbLabel::Change, this, &Form1::CalcValue5);
    m_bands.push_back(b);
}

std::optional<calc::CodeColour> Form1::bandColour(const QString& bandId) const
{
    const Band* b = band(bandId);
    // isHidden tells whether the "?" itself was hidden. isVisible would also be false while the
    // window is not yet shown, and unset bands would then pass as coloured.
    return b && b->lblX->isHidden() ? calc::colourOfCode(b->lbl->caption()) : std::nullopt;
}

void Form1::nameBand(const Band& b)
{
    const std::optional<calc::CodeColour> colour = bandColour(b.id);
    // The place within its component: "15" is band 1 of the 5-band resistor, whose bands
    // all end in "5".
    const int place = b.id.left(1).toInt();
    // Bands of one component share what follows the first character: "5" for "15" to "55", nothing
    // for "1" to "4". The count is thus 5 or 4, and 3 in the inductor tool.
    const auto bands = std::count_if(m_bands.begin(), m_bands.end(),
                                     [&b](const Band& other) { return other.id.mid(1) == b.id.mid(1); });
    b.C->setAccessibleName(calc::spokenBand(langCode(), place, static_cast<int>(bands), colour, resistorTool()));
}

void Form1::buildResistor()
{
    Frame1 = new VbFrame(client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setCaption(QStringLiteral("4"));
    placeTwips(Frame1, 120, 120, 3375, 1455);
    // Created after the frame has its size, which the body copies, and before the bands, so that
    // they are stacked above it.
    new ComponentBody(Frame1, QRect(840, 360, 1695, 615), 660, 240, 3120);
    // The bands stand 360 twips apart, the last one 480, which sets the tolerance band off from
    // the others.
    const int x4[] = {960, 1320, 1680, 2160};
    for (int i = 0; i < 4; ++i)
        addBand(Frame1, QString::number(i + 1), x4[i]);
    lblSum = resultLabel(Frame1, "lblSum", 1110);

    Frame2 = new VbFrame(client());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setCaption(QStringLiteral("5"));
    placeTwips(Frame2, 120, 1680, 3375, 1455);
    new ComponentBody(Frame2, QRect(600, 360, 2055, 615), 660, 240, 3120);
    const int x5[] = {720, 1080, 1440, 1800, 2280};
    // The added "5" keeps these ids distinct from those of the first frame and leads their changes
    // to CalcValue5.
    for (int i = 0; i < 5; ++i)
        addBand(Frame2, QString::number(i + 1) + QLatin1Char('5'), x5[i]);
    lblSum5 = resultLabel(Frame2, "lblSum5", 1140);
}

// Frame2 and lblSum5 are not created for this tool, so shared code must not touch them without
// checking first.
void Form1::buildInductor()
{
    Frame1 = new VbFrame(client());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 120, 120, 3375, 1455);
    new ComponentBody(Frame1, QRect(840, 360, 1695, 615), 660, 240, 3120);
    const int x[] = {960, 1320, 1680};
    for (int i = 0; i < 3; ++i)
        addBand(Frame1, QString::number(i + 1), x[i]);
    lblSum = resultLabel(Frame1, "lblSum", 1110);
}

// The pointer refers into m_bands and holds until another band is added. An unknown id gives
// nullptr.
const Band* Form1::band(const QString& bandId) const
{
    for (const Band& b : m_bands)
        if (b.id == bandId)
            return &b;
    return nullptr;
}

bool Form1::bandUnset(const QString& id) const
{
    const Band* b = band(id);
    // An id that does not exist counts as unset, so a calculation stops instead of reading it.
    return !b || !b->lblX->isHidden();
}

// The ids must exist, as the result of band() is used without a test. The codes come back in the
// order of the ids, which the callers rely on when they split them by position.
QStringList Form1::codesOf(std::initializer_list<const char*> ids) const
{
    QStringList out;
    for (const char* id : ids)
        out << band(QLatin1String(id))->lbl->caption();
    return out;
}

void Form1::CalcValue4()
{
    // Band 4 is left out of the test: the value appears without a tolerance.
    if (bandUnset(QStringLiteral("1")) || bandUnset(QStringLiteral("2")) || bandUnset(QStringLiteral("3"))) {
        lblSum->setCaption(QString());
        return;
    }
    const QStringList c = codesOf({"1", "2", "3", "4"});
    // Two digits, then the multiplier, then the tolerance.
    lblSum->setCaption(calc::resistorText(c.mid(0, 2), c[2], c[3]));
}

void Form1::CalcValue5()
{
    for (const char* id : {"15", "25", "35", "45"}) {
        if (bandUnset(QLatin1String(id))) {
            lblSum5->setCaption(QString());
            return;
        }
    }
    // One digit more than in the 4-band part, so multiplier and tolerance move up to c[3] and
    // c[4]. As there, the last band is not required.
    const QStringList c = codesOf({"15", "25", "35", "45", "55"});
    lblSum5->setCaption(calc::resistorText(c.mid(0, 3), c[3], c[4]));
}

void Form1::CalcValue()
{
    for (const char* id : {"1", "2", "3"}) {
        if (bandUnset(QLatin1String(id))) {
            lblSum->setCaption(QString());
            return;
        }
    }
    // Two digits and a multiplier; this part has no tolerance band.
    const QStringList c = codesOf({"1", "2", "3"});
    lblSum->setCaption(calc::bandValueText(c.mid(0, 2), c[2], calc::kHenryUnits));
}

void Form1::M2Reset_Click()
{
    // Each resistor in turn: colours, "?" labels, codes (each change recomputes), result.
    auto resetBands = [this](std::initializer_list<const char*> ids, VbLabel* sum) {
        for (const char* id : ids)
            band(QLatin1String(id))->C->setBackColor(buttonFace());
        // The "?" labels return before the codes are cleared. The recalculation that follows a
        // cleared code then finds an unset band and empties the result, and does not work with
        // half the codes gone.
        for (const char* id : ids)
            band(QLatin1String(id))->lblX->setVisible(true);
        for (const char* id : ids)
            band(QLatin1String(id))->lbl->setCaption(QString());
        sum->setCaption(QString());
        // Done last, since the spoken name depends on the state of the "?".
        for (const char* id : ids)
            nameBand(*band(QLatin1String(id)));
    };
    if (resistorTool()) {
        resetBands({"1", "2", "3", "4"}, lblSum);
        resetBands({"15", "25", "35", "45", "55"}, lblSum5);
    } else {
        resetBands({"1", "2", "3"}, lblSum);
    }
}

// A form that still exists but is not loaded counts as closed, so callers must go through this and
// not test m_picker alone.
FormColor* Form1::picker() const { return m_picker && m_picker->isLoaded() ? m_picker.data() : nullptr; }

FormColorCode* Form1::chart() const { return m_chart && m_chart->isLoaded() ? m_chart.data() : nullptr; }

void Form1::C_Click(const QString& bandId)
{
    // An open picker is discarded first, so a click on another band replaces it.
    if (FormColor* open = picker())
        open->discard();
    doEvents();
    m_picker = new FormColor(*this);
    // A picker opened from the keyboard shows at once which colour has the focus.
    if (showsKeyboardCues(this))
        showKeyboardCues(m_picker);
    showActivated(m_picker, this);
    m_picker->openFor(bandId);
}

QString Form1::chartItemCaption() const { return M1ColorCode->text(); }

void Form1::setBandColour(const QString& bandId, calc::CodeColour colour)
{
    if (const Band* b = band(bandId)) {
        const calc::CodeColourInfo& c = calc::codeColour(colour);
        b->C->setBackColor(vbColor(c.bandColour));
        // Hidden before the code is written: the change below recalculates at once, and a band
        // still showing "?" would leave the result empty.
        b->lblX->setVisible(false);
        b->lbl->setCaption(QLatin1String(c.bandCode));   // recomputes the value
        // Has to follow both changes, because the name is derived from the "?" and the stored
        // code.
        nameBand(*b);
    }
}

QPoint Form1::pickerPlace() const
{
    const QRect outer = frameGeometry();
    // Not outer.right(), which is one less than left plus width: a window at 100 with width 250
    // puts the picker at 350, directly beside the frame.
    return {outer.left() + outer.width(), outer.top()};
}

void Form1::dockPicker()
{
    if (FormColor* open = picker())
        open->move(pickerPlace());
}

void Form1::moveEvent(QMoveEvent* e)
{
    ToolWindow::moveEvent(e);
    dockPicker();
}

// A change of width shifts the right edge without a move, so the picker is docked again here too.
void Form1::resizeEvent(QResizeEvent* e)
{
    ToolWindow::resizeEvent(e);
    dockPicker();
}

void Form1::M1ColorCode_Click()
{
    // An open chart is reused and stays where the user put it; a new one is centred.
    if (!chart()) {
        m_chart = new FormColorCode(*this);
        centreOnScreen(m_chart);
    }
    showActivated(m_chart, this);
}

void Form1::SetLanguage()
{
    // Without a caption function or a set for this language the old captions stay, but the bands
    // are still renamed and ResetMenu still runs.
    if (const calc::ColourCodeCaptions* c = m_captions ? m_captions(langCode()) : nullptr) {
        setWindowTitle(u(c->title));
        Menu1->setTitle(u(c->menu1));
        M1ColorCode->setText(u(c->colourCode));
        M1Exit->setText(u(c->exit));
        Menu2->setTitle(u(c->menu2));
        M2Reset->setText(u(c->reset));
        Menu3->setTitle(u(c->menu3));
        M3Lang.menu->setTitle(u(c->language));
        tickLanguage(langCode());
        // Captions with a frame1 text require the resistor tool, as Frame2 exists there alone.
        if (c->frame1) {
            Frame1->setCaption(u(c->frame1));
            Frame2->setCaption(u(c->frame2));
        }
        // Stored before an open chart is refreshed, and kept for one opened later.
        m_chartPrint = u(c->print);
        m_chartClose = u(c->close);
        if (FormColorCode* open = chart())
            open->applyTexts();
    }
    // The spoken names are made for one language, so they are renewed on a language change.
    for (const Band& b : m_bands)
        nameBand(b);
    ResetMenu();
}

} // namespace colourcode
