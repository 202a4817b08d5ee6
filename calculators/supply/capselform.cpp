#include "calculators/supply/capselform.h"

#include "calculators/calc/capsel.h"
#include "calculators/calc/numberboxes.h"
#include "calculators/supply/pictures.h"
#include "platform/gui/controls.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/twips.h"

namespace capsel {

using namespace platform;

namespace {

// VB colours hold blue in the high byte and red in the low one, so 0x404000 is blue 64, green 64,
// red 0, and 0x0000FF is red.
const QColor kTeal = vbColor(0x404000);
const QColor kRed = vbColor(0x0000FF);
const QColor kBlue = vbColor(0xFF0000);

using supply::sansFont;

VbLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, const QColor& colour)
{
    return supply::autoLabel(parent, name, QString::fromLatin1(caption), left, top, colour, true);
}

VbComboBox* inputBox(QWidget* parent, const char* name, int left, int top)
{
    // The drop-down combo style takes typed values as well as list picks, hence the key filter
    // below.
    auto* box = new VbComboBox(VbComboBox::Style::DropDownCombo, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(sansFont());
    placeTwips(box, left, top, 975, 315);
    box->keyPress = calc::pointDecimalKey;
    return box;
}

// A voltage label on the circuit: blue, bold and underlined, transparent, right-aligned
// and sized to its text from its designed place.
class VoltageLabel : public VbLabel {
public:
    VoltageLabel(QWidget* parent, const char* name, const char* caption, int left, int top) : VbLabel(parent)
    {
        setObjectName(QString::fromLatin1(name));
        setFont(sansFont(true, true));
        setForeColor(kBlue);
        setTransparent(true);
        setAlignment(VbAlign::Right);
        // The designed place is the top left corner in twips; the size comes from the text, so no
        // width is given.
        move(twipsToPx(left), twipsToPx(top));
        setAutoSize(true);
        setCaption(QString::fromLatin1(caption));
    }
};

} // namespace

Form1::Form1() : FormelWindow(QStringLiteral("Capsel"), 5745, 3000)
{
    setWindowTitle(QString::fromUtf8(calc::kCapselDesign.title));
    QWidget* c = client();
    supply::topEdgeLine(c, 5745);

    Frame1 = new VbFrame(c);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    placeTwips(Frame1, 120, 120, 5535, 2655);
    Label1 = label(Frame1, "Label1", "AC", 360, 360, kTeal);
    AC = inputBox(Frame1, "AC", 720, 320);
    Label2 = label(Frame1, "Label2", "V", 1800, 360, kTeal);
    Label5 = label(Frame1, "Label5", "I", 480, 720, kTeal);
    I = inputBox(Frame1, "I", 720, 680);
    Label6 = label(Frame1, "Label6", "A", 1800, 720, kTeal);
    Label9 = label(Frame1, "Label9", calc::kCapselFuseRest, 360, 1200, kRed);
    Label7 = label(Frame1, "Label7", calc::kCapselRectifierRest, 360, 1560, kRed);
    Label8 = label(Frame1, "Label8", calc::kCapselCapacitorRest, 360, 1920, kRed);

    Command1 = new VbCommandButton(QString::fromUtf8(calc::kCapselDesign.command1), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(sansFont());
    placeTwips(Command1, 120, 2280, 1095, 255);
    Command2 = new VbCommandButton(QStringLiteral("Reset"), Frame1);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setFont(sansFont());
    placeTwips(Command2, 1320, 2280, 855, 255);

    Image1 = new VbPicture(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBorder(true);
    Image1->setPicture(supply::capselCircuit());
    placeTwips(Image1, 2280, 240, 3120, 2235);
    speakPicture(Image1, calc::capselCircuit);
    // The voltage labels are children of Frame1, not of the picture, and are created after Image1
    // so that they stack above it. Their places are tied to the drawing: 3645, 600 twips is pixel
    // 243, 40 in the frame, about 89, 22 within the picture, just above the start of the arrow
    // that capselCircuit draws for it.
    Label4 = new VoltageLabel(Frame1, "Label4", "AC", 3645, 600);
    Label3 = new VoltageLabel(Frame1, "Label3", "DC", 4320, 360);

    // Each box starts with its own name as text, so DC reads "DC" until AC_Change has stored a
    // voltage.
    Text1 = supply::workingBox(c, "Text1", QStringLiteral("Text1"));
    Text2 = supply::workingBox(c, "Text2", QStringLiteral("Text2"));
    Text3 = supply::workingBox(c, "Text3", QStringLiteral("Text3"));
    DC = supply::workingBox(c, "DC", QStringLiteral("DC"));

    // Change and Click are both connected, so a typed value and a list pick are treated alike.
    connect(AC, &VbComboBox::Change, this, &Form1::AC_Change);
    connect(AC, &VbComboBox::Click, this, &Form1::AC_Change);
    connect(I, &VbComboBox::Change, this, &Form1::Text1_Click);
    connect(I, &VbComboBox::Click, this, &Form1::Text1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    // mnuFormel already exists here, since the FormelWindow constructor builds the menus first.
    connect(mnuFormel, &QAction::triggered, this, &Form1::mnuFormel_Click);
    setDefaultButton(Command1);
}

void Form1::SetLanguage()
{
    const QString code = langCode();
    // A language without captions keeps the title and button text shown so far; ResetMenu runs in
    // either case.
    if (const calc::CapselCaptions* c = calc::capselCaptions(code)) {
        setWindowTitle(QString::fromUtf8(c->title));
        Command1->setCaption(QString::fromUtf8(c->command1));
    }
    applyMenuCaptions(code);
    ResetMenu();
}

void Form1::loadAfterLanguage()
{
    for (const QString& v : calc::capselAcList())
        AC->AddItem(v);
    for (const QString& v : calc::capselCurrentList())
        I->AddItem(v);
}

void Form1::AC_Change()
{
    // A text that yields no display leaves DC, the picture labels and the result lines as they
    // are.
    const std::optional<calc::RectifiedDisplay> shown = calc::rectifiedDisplay(AC->text());
    if (!shown)
        return;
    DC->setText(shown->dc);
    Label3->setCaption(shown->label3);
    Label4->setCaption(shown->label4);
    Text1_Click();
}

// Serves as the common "inputs changed" step: it runs on a change or pick in I, at the end of
// AC_Change and on reset. It clears only the visible lines, not the working boxes.
void Form1::Text1_Click()
{
    Label7->setCaption(QString::fromLatin1(calc::kCapselRectifierRest));
    Label8->setCaption(QString::fromLatin1(calc::kCapselCapacitorRest));
    Label9->setCaption(QString::fromLatin1(calc::kCapselFuseRest));
}

void Form1::Command1_Click()
{
    // Each result is optional. An empty text2 or text3 keeps the former content of its working
    // box, and a missing capacitor, rectifier or fuse leaves that line untouched.
    const calc::CapselResults r = calc::capselCalculate(AC->text(), I->text(), DC->text());
    if (!r.text2.isEmpty())
        Text2->setText(r.text2);
    if (!r.text3.isEmpty())
        Text3->setText(r.text3);
    if (r.capacitor)
        Label8->setCaption(*r.capacitor);
    if (r.rectifier)
        Label7->setCaption(*r.rectifier);
    if (r.fuse)
        Label9->setCaption(*r.fuse);
    // The warning comes last because MsgBox waits for the user, and by then the results are in
    // their labels. A language without a warning text shows none.
    if (r.overSixty) {
        if (const std::optional<QString> warning = calc::capselWarning(langCode()))
            MsgBox(*warning, vbOKOnly, QString::fromLatin1(calc::kCapselTitle));
    }
}

void Form1::Command2_Click()
{
    AC->setText(QString());
    I->setText(QString());
    // Set after the boxes are emptied, so that whatever AC_Change writes in response is replaced
    // by the design captions.
    Label3->setCaption(QStringLiteral("DC"));
    Label4->setCaption(QStringLiteral("AC"));
    Text1_Click();
    AC->setFocus();
}

void Form1::mnuFormel_Click() { showFormula(calc::capselFormula()); }

} // namespace capsel
