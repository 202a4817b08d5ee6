/*
 * Builds the regulator window and carries values between its controls and the calc functions.
 * Choosing a regulator writes its nominal voltage as text into the working box Ub and refills the
 * Uout list; both calculations read Ub back from there. Command1_Click turns Uout and Ub into R,
 * Command2_Click turns RR and Ub into an output voltage. The selection handlers wipe results that
 * no longer fit, so a new input must reset the labels that depend on it.
 */
#include "calculators/supply/regulatorform.h"

#include "calculators/calc/regulator.h"
#include "calculators/supply/pictures.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/forms.h"
#include "platform/gui/msgbox.h"
#include "platform/gui/twips.h"

#include <QShowEvent>

namespace regulator {

using namespace platform;

namespace {

// The values are in blue-green-red order: 0xFF0000 is blue, 0x0000FF red.
const QColor kTeal = vbColor(0x404000);
const QColor kBlue = vbColor(0xFF0000);
const QColor kRed = vbColor(0x0000FF);
const QColor kGreen = vbColor(0x008000);

using supply::autoLabel;
using supply::sansFont;

// Captions are decoded as UTF-8 here, but as Latin-1 in frame() and option(), so text with other
// characters needs this path.
VbCommandButton* button(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                        int height)
{
    auto* b = new VbCommandButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(sansFont());
    placeTwips(b, left, top, width, height);
    return b;
}

VbFrame* frame(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height,
               const QColor& colour)
{
    auto* f = new VbFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setCaption(QString::fromLatin1(caption));
    f->setCaptionFont(sansFont(true));
    f->setCaptionColor(colour);
    placeTwips(f, left, top, width, height);
    return f;
}

VbOptionButton* option(QWidget* parent, const char* name, const char* caption, int left, int top, int width)
{
    auto* o = new VbOptionButton(QString::fromLatin1(caption), parent);
    o->setObjectName(QString::fromLatin1(name));
    o->setFont(sansFont());
    setForeColor(o, kTeal);
    placeTwips(o, left, top, width, 225);
    return o;
}

// Sizes are in twips, 15 to a pixel at 96 dpi: 3360 x 2565 gives 224 x 171, the size the circuits
// are drawn in.
VbPicture* picture(QWidget* parent, const char* name, const QImage& img, int left, int top, int width, int height)
{
    auto* p = new VbPicture(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setBorder(true);
    p->setPicture(img);
    placeTwips(p, left, top, width, height);
    return p;
}

} // namespace

Form1::Form1() : FormelWindow(QStringLiteral("78xx"), 11775, 3210)
{
    setWindowTitle(QString::fromUtf8(calc::kRegulatorDesign.title));
    QWidget* c = client();

    // The thin line along the top edge, under the menu bar.
    supply::topEdgeLine(c, 11775);

    Label1 = autoLabel(c, "Label1", QStringLiteral("Uout ="), 240, 240, kTeal, false);
    Uout = new VbComboBox(VbComboBox::Style::DropDownList, c);
    Uout->setObjectName(QStringLiteral("Uout"));
    Uout->setFont(sansFont());
    placeTwips(Uout, 840, 195, 975, 315);
    Label2 = autoLabel(c, "Label2", QStringLiteral("V"), 1920, 240, kTeal, false);
    Label4 = autoLabel(c, "Label4", QStringLiteral("R ="), 240, 720, kBlue, true);
    Command1 = button(c, "Command1", calc::kRegulatorDesign.command1, 360, 1080, 1695, 375);
    new VbLine(c, twipsToPx(240), twipsToPx(1680) - 1, twipsToPx(2160), twipsToPx(1680) + 1, kTeal);
    Label5 = autoLabel(c, "Label5", QStringLiteral("R ="), 480, 1920, kTeal, false);
    RR = new VbComboBox(VbComboBox::Style::DropDownList, c);
    RR->setObjectName(QStringLiteral("RR"));
    RR->setFont(sansFont());
    placeTwips(RR, 840, 1880, 975, 315);
    Label6 = autoLabel(c, "Label6", QStringLiteral("ohm"), 1920, 1920, kTeal, false);
    Label7 = autoLabel(c, "Label7", QStringLiteral("Uout ="), 240, 2400, kRed, true);
    Command2 = button(c, "Command2", calc::kRegulatorDesign.command2, 360, 2760, 1695, 375);
    Label8 = autoLabel(c, "Label8", QString(), 2400, 2760, kGreen, true);

    // Both circuits lie at the same place, so just one may be visible at a time; regulatorChosen
    // swaps them.
    Image1 = picture(c, "Image1", supply::positiveCircuit(), 2400, 120, 3360, 2565);
    Image8 = picture(c, "Image8", supply::negativeCircuit(), 2400, 120, 3360, 2565);
    Image8->setVisible(false);
    speakPicture(Image1, [](const QString& code) { return calc::regulatorCircuit(false, code); });
    speakPicture(Image8, [](const QString& code) { return calc::regulatorCircuit(true, code); });

    Frame1 = frame(c, "Frame1", "U-Typ", 5880, 30, 1935, 2655, kTeal);
    const auto& types = calc::regulatorTypes();
    // Rows restart after nine entries: index 10 has row 1 and top 360 + 240 = 600. The column
    // comes from the polarity and not from the index, so each polarity must fill its own block of
    // nine or options would overlap. The table may not hold more entries than regulatorOptions has
    // places.
    for (size_t i = 0; i < types.size(); ++i) {
        const int row = static_cast<int>(i % 9);
        regulatorOptions[i] = option(Frame1, types[i].option, types[i].caption, types[i].negative ? 1080 : 120,
                                     360 + row * 240, 780);
    }
    new VbLine(Frame1, twipsToPx(990), twipsToPx(360), twipsToPx(990), twipsToPx(360 + 9 * 240), kTeal);

    Frame2 = frame(c, "Frame2", "I-Typ", 7920, 30, 1095, 2655, kTeal);
    const auto& classes = calc::currentClasses();
    // The step from 840 to 1200 is 360 instead of 240, which leaves room for the dividing line at
    // 1140. A class table longer than six would run past this array and classOptions.
    const int classTops[] = {360, 600, 840, 1200, 1440, 1680};
    for (size_t i = 0; i < classes.size(); ++i) {
        classOptions[i] = option(Frame2, classes[i].option, classes[i].caption, 120, classTops[i], 900);
    }
    new VbLine(Frame2, twipsToPx(120), twipsToPx(1140), twipsToPx(975), twipsToPx(1140), kTeal);
    Frame3 = frame(Frame2, "Frame3", "Iout:", 120, 1920, 855, 615, kGreen);
    Label9 = new VbLabel(Frame3);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(sansFont(true));
    Label9->setForeColor(kGreen);
    Label9->setAlignment(VbAlign::Center);
    placeTwips(Label9, 30, 240, 795, 225);

    // Six pictures are stacked at one place. Picture numbers run from 2 to 7 and array indexes
    // from 0 to 5, and classChosen relies on the same offset of 2.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "Image" + QByteArray::number(i + 2);
        packageImages[static_cast<size_t>(i)] =
            picture(c, name.constData(), supply::regulatorPackage(i + 2), 9120, 120, 2565, 2565);
        packageImages[static_cast<size_t>(i)]->setVisible(i == 0);
        // The number is captured by value because the function is called later, when the loop
        // variable is gone.
        speakPicture(packageImages[static_cast<size_t>(i)],
                     [image = i + 2](const QString& code) { return supply::spokenPackage(image, code); });
    }
    Command4 = button(c, "Command4", calc::kRegulatorDesign.command4, 9120, 2760, 1215, 375);
    Command3 = button(c, "Command3", calc::kRegulatorDesign.command3, 10440, 2760, 1215, 375);

    // Ub starts with "5" because the first regulator is checked without its handler running;
    // regulatorChosen overwrites it at the first choice.
    Ub = supply::workingBox(c, "Ub", QStringLiteral("5"));
    Text1 = supply::workingBox(c, "Text1", QStringLiteral("Text1"));
    Text3 = supply::workingBox(c, "Text3", QStringLiteral("Text3"));

    // The design selection comes before the handlers are wired.
    regulatorOptions[0]->setChecked(true);
    classOptions[2]->setChecked(true);
    for (size_t i = 0; i < regulatorOptions.size(); ++i)
        connect(regulatorOptions[i], &VbOptionButton::Click, this, [this, i] { regulatorChosen(i); });
    for (size_t i = 0; i < classOptions.size(); ++i)
        connect(classOptions[i], &VbOptionButton::Click, this, [this, i] { classChosen(i); });

    connect(Uout, &VbComboBox::Click, this, &Form1::Uout_Click);
    connect(RR, &VbComboBox::Click, this, &Form1::RR_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::exitProgram);
    connect(mnuFormel, &QAction::triggered, this, &Form1::mnuFormel_Click);
    setDefaultButton(Command1);
    platform::setEscapeButton(this, Command3);
}

// Fills the resistor list but selects nothing itself. While ListIndex is below 0, Command2_Click
// returns without a result.
void Form1::loadAfterLanguage()
{
    for (const QString& r : calc::standardResistors())
        RR->AddItem(r);
}

void Form1::showEvent(QShowEvent* e)
{
    FormelWindow::showEvent(e);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window. The flag keeps firstShowing to one run; a second would append the voltages again.
    if (!m_shown && !e->spontaneous()) {
        m_shown = true;
        firstShowing();
    }
}

// Supplies the current and the voltage list for the options checked in the constructor, whose
// handlers did not run.
void Form1::firstShowing()
{
    Label9->setCaption(QStringLiteral("1000mA"));
    for (const QString& v : calc::regulatorStartList())
        Uout->AddItem(v);
    Uout->setListIndex(0);
}

// Without captions for the language the texts stay as they are. Both calculations then run again,
// because warnings and the potentiometer hint depend on the language; this can also open a message
// box.
void Form1::SetLanguage()
{
    const QString code = langCode();
    if (const calc::RegulatorCaptions* c = calc::regulatorCaptions(code)) {
        setWindowTitle(QString::fromUtf8(c->title));
        Command1->setCaption(QString::fromUtf8(c->command1));
        Command2->setCaption(QString::fromUtf8(c->command2));
        Command3->setCaption(QString::fromUtf8(c->command3));
        Command4->setCaption(QString::fromUtf8(c->command4));
    }
    applyMenuCaptions(code);
    Command1_Click();
    doEvents();
    Command2_Click();
    doEvents();
    ResetMenu();
}

// Switches circuit, nominal voltage and voltage list together. The list is cleared first because
// AddItem appends. Both results are wiped, since each was worked out from the old Ub; the chosen
// resistor stays.
void Form1::regulatorChosen(size_t index)
{
    const calc::RegulatorType& type = calc::regulatorTypes()[index];
    Image1->setVisible(!type.negative);
    Image8->setVisible(type.negative);
    Uout->Clear();
    Ub->setText(QString::number(type.ust));
    for (const QString& v : calc::regulatorOptionList(type.ust))
        Uout->AddItem(v);
    Uout->setListIndex(0);
    Label4->setCaption(QStringLiteral("R ="));
    Label7->setCaption(QStringLiteral("Uout ="));
    Label8->setCaption(QString());
}

// Changes only the current label and the package picture; neither calculation reads the class. A
// picture number outside 2 to 7 would leave all packages hidden.
void Form1::classChosen(size_t index)
{
    const calc::CurrentClass& cls = calc::currentClasses()[index];
    Label9->setCaption(QString::fromLatin1(cls.current));
    for (size_t i = 0; i < packageImages.size(); ++i)
        packageImages[i]->setVisible(static_cast<int>(i) + 2 == cls.image);
}

// A new voltage outdates R and the hint, but not Label7, which rests on RR and Ub. Enter now
// triggers the R calculation.
void Form1::Uout_Click()
{
    Label8->setCaption(QString());
    Label4->setCaption(QStringLiteral("R ="));
    setDefaultButton(Command1);
}

// The counterpart of Uout_Click: R in Label4 stays valid, and Enter now triggers the voltage
// calculation.
void Form1::RR_Click()
{
    Label8->setCaption(QString());
    Label7->setCaption(QStringLiteral("Uout ="));
    setDefaultButton(Command2);
}

// Writes R for the chosen voltage. If calc returns no value, the labels stay untouched.
void Form1::Command1_Click()
{
    const std::optional<calc::RegulatorR> r = calc::regulatorR(Uout->text(), Ub->text());
    if (!r)
        return;
    Text3->setText(r->text);
    // With a warning text for the language, the box appears, the focus returns to Uout and Label4
    // keeps its old text. Without one, the code goes on and shows the value below zero.
    if (r->belowZero) {
        if (const std::optional<calc::WarningText> w = calc::belowNominalWarning(langCode())) {
            MsgBox(w->text, vbExclamation, w->title);
            Uout->setFocus();
            return;
        }
    }
    Label4->setCaption(calc::regulatorRLabel(r->text));
}

// Works out the voltage for the chosen resistor. Text1 receives the number in every case that has
// a result, even when Label7 shows something else.
void Form1::Command2_Click()
{
    if (RR->ListIndex() < 0)
        return;
    const std::optional<calc::RegulatorUout> u = calc::regulatorUout(Ub->text(), RR->text());
    if (!u)
        return;
    Text1->setText(u->text);
    // Exceeding the maximum takes precedence: a fixed text replaces the number, and neither the
    // resistor warning nor the hint follows.
    if (u->overMax) {
        Label7->setCaption(QString::fromLatin1(calc::kUoutOverMax));
        return;
    }
    if (u->negativeResistor) {
        if (const std::optional<calc::WarningText> w = calc::negativeResistorWarning(langCode())) {
            MsgBox(w->text, vbExclamation, w->title);
            RR->setFocus();
            return;
        }
    }
    Label7->setCaption(calc::regulatorUoutLabel(u->text));
    // Label8 is written only if there is a hint. An old one is removed by the selection handlers
    // and by Command4_Click.
    if (const std::optional<QString> hint = calc::potentiometerHint(langCode(), RR->text(), Ub->text(), u->text))
        Label8->setCaption(*hint);
}

// Returns to the first voltage and no resistor, while regulator and current class keep their
// choice.
void Form1::Command4_Click()
{
    Label8->setCaption(QString());
    Label4->setCaption(QStringLiteral("R ="));
    Label7->setCaption(QStringLiteral("Uout ="));
    Uout->setListIndex(0);
    RR->setListIndex(-1);
    // Enter computes R again, whatever clearing the resistor ran.
    setDefaultButton(Command1);
}

void Form1::mnuFormel_Click() { showFormula(calc::regulatorFormula()); }

} // namespace regulator
