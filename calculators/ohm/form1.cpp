/*
 * Runs a small window that works out one electrical quantity from two others by a formula picked
 * from a menu. chooseFormula is the turning point: before it the boxes are disabled and m_formula
 * is empty; after it the labels, reader names and result follow the chosen entry of
 * calc::ohmFormulas(). Edits go through CalcResult, which reads both boxes afresh. A formula has
 * the same index in that table, in formulaItems and in m_formula. SetLanguage replaces the
 * captions but leaves a chosen formula standing.
 */
#include "calculators/ohm/form1.h"

#include "calculators/calc/numberboxes.h"
#include "calculators/calc/ohm.h"
#include "calculators/toolframe/schematic.h"
#include "menukit/menukit.h"
#include "platform/gui/accessnames.h"
#include "platform/gui/controls.h"
#include "platform/gui/fonts.h"
#include "platform/gui/twips.h"

#include <QMenuBar>
#include <QPainter>

namespace davuv {

using namespace platform;
using toolframe::MenuArt;

namespace {

// A rectangle outline in one colour, as a shape control draws it.
class ShapeOutline : public QWidget {
public:
    ShapeOutline(QWidget* parent, const QColor& colour) : QWidget(parent), m_colour(colour)
    {
        // The outline is only decoration and must not catch clicks meant for what lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(m_colour);
        // Drawn one pixel smaller than the widget, since a one-pixel pen adds a column and a row:
        // a 217 x 49 widget gets its last lines at column 216 and row 48.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor m_colour;
};

VbLabel* nameLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* l = new VbLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(sansSerif());
    l->setAlignment(VbAlign::Right);
    placeTwips(l, left, top, 375, 255);
    // Blank until a formula is chosen.
    keepFromReadersWhileBlank(l);
    return l;
}

VbLabel* unitLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* l = new VbLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(sansSerif());
    l->move(twipsToPx(left), twipsToPx(top));
    l->setAutoSize(true);
    // Blank until a formula is chosen.
    keepFromReadersWhileBlank(l);
    return l;
}

// The box starts disabled in an inactive colour; chooseFormula enables it and turns it white.
VbTextBox* quantityBox(QWidget* parent, const char* name, int left, int top)
{
    auto* t = new VbTextBox(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setFont(sansSerif());
    placeTwips(t, left, top, 615, 285);
    t->setTypingLimit(5);
    t->keyPress = calc::commaDecimalKey;
    t->setEnabled(false);
    t->setBackColor(systemColor(11));   // inactive border
    return t;
}

} // namespace

// The picture list is addressed by position further down: Formula is 0, Exit 1, Language 2 and
// Skin 3.
Form1::Form1()
    : ToolWindow({QStringLiteral("Davuv"), toolframe::FrameLine::B, toolframe::ItemNames::M,
                  {MenuArt::Formula, MenuArt::Exit, MenuArt::Language, MenuArt::Skin}, 5910, 1845})
{
    const calc::OhmCaptions& design = calc::kOhmDesign;
    setWindowTitle(QString::fromUtf8(design.title));
    Menu1 = menukit::addMenu(menuBar(), QString::fromUtf8(design.menu1));
    Menu1->setObjectName(QStringLiteral("Menu1"));
    M1Exit = Menu1->addAction(QString::fromUtf8(design.exit));
    M1Exit->setObjectName(QStringLiteral("M1Exit"));
    Menu2 = menukit::addMenu(menuBar(), QString::fromUtf8(design.menu2));
    Menu2->setObjectName(QStringLiteral("Menu2"));
    const auto& formulas = calc::ohmFormulas();
    for (size_t i = 0; i < formulas.size(); ++i) {
        // Separators after "U = P / I", "I = P / U" and "R = U / I".
        if (i == 2 || i == 4 || i == 5)
            Menu2->addSeparator();
        formulaItems[i] = Menu2->addAction(QString::fromLatin1(formulas[i].text));
        formulaItems[i]->setObjectName(QString::fromLatin1(formulas[i].item));
        formulaItems[i]->setCheckable(true);
        // The index is captured by value, because the loop variable is gone by the time the item
        // is clicked.
        connect(formulaItems[i], &QAction::triggered, this, [this, i] { chooseFormula(static_cast<int>(i)); });
    }
    Menu3 = menukit::addMenu(menuBar(), QString::fromUtf8(design.menu3));
    Menu3->setObjectName(QStringLiteral("Menu3"));
    skin = toolframe::addSkinMenu(Menu3, profile().names);
    Menu3->addSeparator();
    lang = toolframe::addLanguageMenu(Menu3, profile().names, QString::fromUtf8(design.language));
    // Picture table in its order: Exit, the six formulas (URI, RUI, IUR, PUI, UPI, IPU),
    // Skin, Language.
    std::vector<appframe::MenuPicture> pictures{{M1Exit, 1}};
    // These are table indexes in the order named above: URI is 0, RUI 4, IUR 2, PUI 5, UPI 1 and
    // IPU 3. All six share picture 0.
    for (size_t i : {0u, 4u, 2u, 5u, 1u, 3u})
        pictures.push_back({formulaItems[i], 0});
    pictures.push_back({skin.menu->menuAction(), 3});
    pictures.push_back({lang.menu->menuAction(), 2});
    attachFrame(skin, lang, {M1Exit}, std::move(pictures));

    QWidget* c = client();
    new VbLine(c, 0, 0, twipsToPx(5910), 0, systemColor(16));
    new VbLine(c, 0, 1, twipsToPx(5910), 1, systemColor(20));
    Frame1 = new VbFrame(c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setCaptionFont(sansSerif(12, true));
    Frame1->setCaption(QString::fromUtf8(design.prompt));
    placeTwips(Frame1, 120, 120, 5655, 1575);
    // Until a formula is chosen the boxes are disabled: the frame that asks for one takes the
    // focus, so that a screen reader speaks the prompt when the window opens.
    Frame1->setFocusPolicy(Qt::TabFocus);
    lbl1 = nameLabel(Frame1, "lbl1", 240, 540);
    txt1 = quantityBox(Frame1, "txt1", 720, 480);
    lbl1a = unitLabel(Frame1, "lbl1a", 1440, 540);
    lbl2 = nameLabel(Frame1, "lbl2", 240, 1020);
    txt2 = quantityBox(Frame1, "txt2", 720, 960);
    lbl2a = unitLabel(Frame1, "lbl2a", 1440, 1020);
    // Created before lblSumme so that the label is stacked above it. Its area, 2040 to 5295 across
    // and 510 to 1245 down, encloses the label's 2160 to 5175 and 720 to 1095.
    auto* shape = new ShapeOutline(Frame1, systemColor(12));   // application workspace
    shape->setObjectName(QStringLiteral("Shape1"));
    keepFromReaders(shape);   // an outline around the result, nothing to read
    placeTwips(shape, 2040, 510, 3255, 735);
    lblSumme = new VbLabel(Frame1);
    lblSumme->setObjectName(QStringLiteral("lblSumme"));
    lblSumme->setFont(sansSerif(12, true));
    lblSumme->setForeColor(QColor(255, 0, 0));
    lblSumme->setAlignment(VbAlign::Center);
    placeTwips(lblSumme, 2160, 720, 3015, 375);
    placeTwips(lblLang, 5040, 1320, 615, 255);
    lblLang->setBorderSingle(true);

    connect(txt1, &VbTextBox::Change, this, &Form1::CalcResult);
    connect(txt2, &VbTextBox::Change, this, &Form1::CalcResult);
}

// Nothing here puts the items in an action group, so without this a new choice would leave the old
// tick standing.
void Form1::UncheckFormulas()
{
    for (QAction* item : formulaItems)
        item->setChecked(false);
}

// The index must be a valid position in calc::ohmFormulas(). A click on the formula already chosen
// toggles its tick off, so the tick is set again here; that click also empties both boxes.
void Form1::chooseFormula(int index)
{
    const calc::OhmFormula& f = calc::ohmFormulas()[static_cast<size_t>(index)];
    UncheckFormulas();
    formulaItems[static_cast<size_t>(index)]->setChecked(true);
    // The boxes are emptied while m_formula still holds the earlier choice, so a Change raised
    // here is worked out with that one.
    txt1->setText(QString());
    txt2->setText(QString());
    m_formula = index;
    Frame1->setCaption(QString::fromLatin1(f.text));
    lbl1->setCaption(QString::fromLatin1(f.name1));
    lbl1a->setCaption(QString::fromLatin1(f.unit1));
    lbl2->setCaption(QString::fromLatin1(f.name2));
    lbl2a->setCaption(QString::fromLatin1(f.unit2));
    // Enabling has to come before setFocus below, since a disabled widget does not take the focus.
    for (VbTextBox* box : {txt1, txt2}) {
        box->setEnabled(true);
        box->setBackColor(Qt::white);
    }
    nameBoxes();
    Frame1->setFocusPolicy(Qt::NoFocus);
    txt1->setFocus();
}

// A chosen formula names the boxes by its quantities whatever the language; before that the names
// come from the captions, and a code without captions leaves them as they were. Both chooseFormula
// and SetLanguage call this, as either can change the names.
void Form1::nameBoxes()
{
    if (m_formula) {
        const calc::OhmFormula& f = calc::ohmFormulas()[static_cast<size_t>(*m_formula)];
        txt1->setAccessibleName(QString::fromLatin1(f.name1));
        txt2->setAccessibleName(QString::fromLatin1(f.name2));
    } else if (const calc::OhmCaptions* c = calc::ohmCaptions(langCode())) {
        txt1->setAccessibleName(QString::fromUtf8(c->value1));
        txt2->setAccessibleName(QString::fromUtf8(c->value2));
    }
}

void Form1::CalcResult()
{
    // Tests whether a formula is chosen, not its value: index 0 is a formula like the rest.
    if (!m_formula) {
        // Nothing to compute; a box that does not convert still empties the result.
        if (!calc::commaBoxSingle(txt1->text()) || !calc::commaBoxSingle(txt2->text()))
            lblSumme->setCaption(QString());
        return;
    }
    // Texts that give no result blank the line, so no outdated value stays beside new input.
    lblSumme->setCaption(calc::ohmResult(*m_formula, txt1->text(), txt2->text()).value_or(QString()));
}

// The captions are swapped only when the code has some; ResetMenu runs in either case.
void Form1::SetLanguage()
{
    const QString code = langCode();
    if (const calc::OhmCaptions* c = calc::ohmCaptions(code)) {
        setWindowTitle(QString::fromUtf8(c->title));
        Menu1->menuAction()->setText(QString::fromUtf8(c->menu1));
        M1Exit->setText(QString::fromUtf8(c->exit));
        Menu2->menuAction()->setText(QString::fromUtf8(c->menu2));
        Menu3->menuAction()->setText(QString::fromUtf8(c->menu3));
        lang.menu->menuAction()->setText(QString::fromUtf8(c->language));
        // A chosen formula stays in the frame; the prompt stands only until one is chosen.
        if (!m_formula)
            Frame1->setCaption(QString::fromUtf8(c->prompt));
        nameBoxes();
        tickLanguage(code);
    }
    ResetMenu();
}

} // namespace davuv
