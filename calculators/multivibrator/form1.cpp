/*
 * Builds the calculator window for an astable multivibrator and keeps its frequency line up to
 * date. One class serves two programs: the profile picks the circuit, and with it the formula
 * description, the positions and some object names. The constructor lays everything out with its
 * starting texts, sets the units and only then connects the signals; SetLanguage later swaps the
 * captions. Edits pass through textChanged and unit clicks go straight to CalcFrequency, which
 * reads the widgets afresh, so no input values are stored.
 */
#include "calculators/multivibrator/form1.h"

#include "appframe/settingsfiles.h"
#include "calculators/calc/numberboxes.h"
#include "calculators/multivibrator/form2.h"
#include "calculators/multivibrator/pictures.h"
#include "calculators/toolframe/controlkit.h"
#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/shell.h"

#include <QMenuBar>

namespace multivibrator {

using namespace platform;
using toolframe::MenuArt;

namespace {

constexpr int kTypingLimit = 7;
// The colour number holds blue, green and red from the high byte down: 0x404000 is blue 0x40,
// green 0x40, red 0.
const QColor kDarkCyan = vbColor(0x404000);
const QColor kDarkBlue = vbColor(0x400000);

// Places that differ between the two programs, in twips.
struct Layout {
    int clientWidth, clientHeight, frame2Left, frame3Left, exitLeft;
};
// The exit button ends flush with the second frame in both layouts: 3120 + 1335 and 2520 + 1935
// are both 4455, and 3000 + 1335 and 2400 + 1935 are both 4335. If one of these values moves, the
// other has to follow.
constexpr Layout kOpAmp{7545, 3330, 2520, 4680, 3120};
constexpr Layout kTransistor{7305, 3315, 2400, 4560, 3000};

VbOptionButton* option(QWidget* parent, int left, int top, int width, const QString& caption)
{
    auto* o = new VbOptionButton(caption, parent);
    o->setFont(toolframe::sansFont());
    setForeColor(o, kDarkCyan);
    placeTwips(o, left, top, width, 255);
    return o;
}

// Both boxes use the same position because it counts from the frame each one sits in. The name is
// set here, so the naming loop in the constructor leaves these two out.
VbTextBox* numberBox(QWidget* parent, const QString& name)
{
    auto* t = new VbTextBox(parent);
    t->setObjectName(name);
    t->setFont(toolframe::sansFont(12, true));
    placeTwips(t, 600, 720, 1215, 375);
    t->setTypingLimit(kTypingLimit);
    t->keyPress = calc::pointDecimalKey;
    return t;
}

} // namespace

// The base class is built before m_circuit exists, so its arguments have to test program.circuit.
// The order of the picture list matters too, as attachFrame below refers to the entries by
// position.
Form1::Form1(const Profile& program)
    : ToolWindow({QString::fromLatin1(program.programName), toolframe::FrameLine::A, toolframe::ItemNames::Mnu,
                  {MenuArt::Exit, MenuArt::Formula, MenuArt::Skin, MenuArt::Language, MenuArt::Help, MenuArt::About},
                  (program.circuit == Circuit::OpAmp ? kOpAmp : kTransistor).clientWidth,
                  (program.circuit == Circuit::OpAmp ? kOpAmp : kTransistor).clientHeight}),
      m_description(program.circuit == Circuit::OpAmp ? calc::opAmpMultivibrator() : calc::transistorMultivibrator()),
      m_circuit(program.circuit)
{
    const bool opAmp = m_circuit == Circuit::OpAmp;
    const Layout& lay = opAmp ? kOpAmp : kTransistor;
    // The DE entry must exist, since the pointer is used at once; SetLanguage, by contrast, copes
    // with a code that has no captions.
    const calc::MultivibratorCaptions& de = *calc::multivibratorCaptions(QStringLiteral("DE"));
    setWindowTitle(QString::fromUtf8(m_description.titles[0]));
    QWidget* c = client();
    c->setFont(toolframe::sansFont());

    Image1 = toolframe::topEdge(c, 12000);
    const QFont big = toolframe::sansFont(12, true);

    Frame1 = toolframe::frame(c, 240, 360, 1935, 1215, QString::fromUtf8(de.resistance));
    Frame1->setCaptionColor(kDarkCyan);
    Option4 = option(Frame1, 120, 360, 855, QStringLiteral("kohm"));
    Option5 = option(Frame1, 1080, 360, 795, QStringLiteral("Mohm"));
    Label1 = toolframe::autoLabel(Frame1, 120, 780, QStringLiteral("R="), big);
    Label1->setForeColor(kDarkCyan);
    Text1 = numberBox(Frame1, QStringLiteral("Text1"));

    Frame2 = toolframe::frame(c, lay.frame2Left, 360, 1935, 1215, QString::fromUtf8(de.capacitance));
    Frame2->setCaptionColor(kDarkCyan);
    Option1 = option(Frame2, 120, 360, 555, QStringLiteral("pF"));
    Option2 = option(Frame2, 720, 360, 555, QStringLiteral("nF"));
    Option3 = option(Frame2, 1320, 360, 555, QString::fromUtf8("µF"));
    Label2 = toolframe::autoLabel(Frame2, 120, 780, QStringLiteral("C="), big);
    Label2->setForeColor(kDarkCyan);
    Text2 = numberBox(Frame2, QStringLiteral("Text2"));

    if (opAmp) {
        // Sizes itself to its text from its left edge.
        Label3 = toolframe::autoLabel(c, 120, 1920, QString(), toolframe::sansFont(18, true));
    } else {
        Label3 = toolframe::boxLabel(c, 120, 2040, 4335, 435, toolframe::sansFont(18, true, true), VbAlign::Center);
    }
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setForeColor(kDarkCyan);

    Frame3 = toolframe::frame(c, lay.frame3Left, 360, 2655, 2775,
                              QString::fromUtf8(opAmp ? de.circuit : m_description.designCircuit));
    Frame3->setCaptionColor(opAmp ? kDarkCyan : kDarkBlue);
    Picture1 = new VbPicture(Frame3);
    placeTwips(Picture1, 120, 240, 2415, 2415);
    Picture1->setPicture(circuitPicture(m_circuit));
    speakPicture(Picture1, [circuit = m_circuit](const QString& code) { return spokenCircuit(circuit, code); });

    Command2 = new VbCommandButton(QString::fromUtf8(de.clearButton), c);
    Command2->setFont(toolframe::sansFont());
    placeTwips(Command2, 240, 2760, 1335, 375);
    Command1 = new VbCommandButton(QString::fromUtf8(de.exitButton), c);
    Command1->setFont(toolframe::sansFont());
    placeTwips(Command1, lay.exitLeft, 2760, 1335, 375);

    mnuFile = menukit::addMenu(menuBar(), QStringLiteral("&Dat"));
    mnuExit = mnuFile->addAction(QStringLiteral("Beend"));
    mnuOptions = menukit::addMenu(menuBar(), QString::fromUtf8(m_description.designOptions));
    mnuFormel = mnuOptions->addAction(QStringLiteral("Forme"));
    mnuOptions->addSeparator();
    mnuSkin = toolframe::addSkinMenu(mnuOptions, profile().names);
    mnuOptions->addSeparator();
    mnuLang = toolframe::addLanguageMenu(mnuOptions, profile().names, QString::fromUtf8(m_description.designLanguage));
    Menu4 = menukit::addMenu(menuBar(), QStringLiteral("&?"));
    mnuHelp = Menu4->addAction(QString::fromUtf8(m_description.designHelp));
    Menu4->addSeparator();
    mnuAbout = Menu4->addAction(QString::fromUtf8(m_description.designAbout));
    Menu4->setObjectName(QString::fromUtf8("Menü4"));
    mnuHelp->setObjectName(opAmp ? QStringLiteral("M4Help") : QStringLiteral("mnuHelp"));
    mnuAbout->setObjectName(opAmp ? QStringLiteral("M2About") : QStringLiteral("mnuAbout"));
    // Each number is a position in the picture list handed to ToolWindow: Exit is 0, Formula 1,
    // and so on up to About at 5. Reordering that list without these pairs would put pictures on
    // the wrong items.
    attachFrame(mnuSkin, mnuLang, {mnuExit},
                {{mnuExit, 0}, {mnuFormel, 1}, {mnuSkin.menu->menuAction(), 2}, {mnuLang.menu->menuAction(), 3},
                 {mnuHelp, 4}, {mnuAbout, 5}});

    for (auto [object, name] : std::initializer_list<std::pair<QObject*, const char*>>{
             {Image1, "Image1"}, {Frame1, "Frame1"}, {Option4, "Option4"}, {Option5, "Option5"}, {Label1, "Label1"},
             {Frame2, "Frame2"}, {Option1, "Option1"}, {Option2, "Option2"}, {Option3, "Option3"},
             {Label2, "Label2"}, {Frame3, "Frame3"}, {Picture1, "Picture1"}, {Command1, "Command1"},
             {Command2, "Command2"}, {mnuFile, "mnuFile"}, {mnuExit, "mnuExit"}, {mnuOptions, "mnuOptions"},
             {mnuFormel, "mnuFormel"}})
        object->setObjectName(QLatin1String(name));

    // The units chosen at start, before the handlers are wired.
    Option4->setChecked(true);
    (opAmp ? Option2 : Option3)->setChecked(true);

    connect(Text1, &VbTextBox::Change, this, [this] { textChanged(Text1); });
    connect(Text2, &VbTextBox::Change, this, [this] { textChanged(Text2); });
    for (VbOptionButton* o : {Option1, Option2, Option3, Option4, Option5})
        connect(o, &VbOptionButton::Click, this, &Form1::CalcFrequency);
    connect(Command1, &VbCommandButton::Click, this, &Form1::exitProgram);
    connect(Command2, &VbCommandButton::Click, this, &Form1::Command2_Click);
    connect(mnuFormel, &QAction::triggered, this, &Form1::mnuFormel_Click);
    connect(mnuHelp, &QAction::triggered, this, &Form1::mnuHelp_Click);
    connect(mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
}

// An about window that is still open is deleted here, since Form2's constructor keeps this window
// only in m_owner. The QPointer reads null once the about window has been destroyed, which rules
// out a second delete.
Form1::~Form1()
{
    if (m_about)
        delete m_about.data();
}

Form2* Form1::aboutWindow() const { return m_about.data(); }

// A code without captions leaves the texts and the language tick as they are, but ResetMenu runs
// either way.
void Form1::SetLanguage()
{
    const calc::MultivibratorCaptions* t = calc::multivibratorCaptions(langCode());
    const int i = appframe::languageIndex(langCode());
    if (t) {
        // The title comes from the circuit's own description by index, the other captions from the
        // table shared by both circuits.
        setWindowTitle(QString::fromUtf8(m_description.titles[static_cast<size_t>(i)]));
        Command1->setCaption(QString::fromUtf8(t->exitButton));
        Command2->setCaption(QString::fromUtf8(t->clearButton));
        mnuFile->setTitle(QString::fromUtf8(t->file));
        mnuExit->setText(QString::fromUtf8(t->exit));
        mnuOptions->setTitle(QString::fromUtf8(t->options));
        mnuFormel->setText(QString::fromUtf8(t->formula));
        mnuLang.menu->setTitle(QString::fromUtf8(t->language));
        mnuHelp->setText(QString::fromUtf8(t->help));
        mnuAbout->setText(QString::fromUtf8(t->about));
        Frame1->setCaption(QString::fromUtf8(t->resistance));
        Frame2->setCaption(QString::fromUtf8(t->capacitance));
        Frame3->setCaption(QString::fromUtf8(t->circuit));
        tickLanguage(langCode());
    }
    ResetMenu();
}

// Without a result the label keeps its previous text; emptying it is left to textChanged and
// Command2_Click.
void Form1::CalcFrequency()
{
    // Only Mohm, µF and nF are tested, so kohm and pF are what remains: with Option2 checked and
    // Option3 not, the unit is nF.
    const calc::ResistanceUnit r = Option5->isChecked() ? calc::ResistanceUnit::Mohm : calc::ResistanceUnit::Kohm;
    const calc::CapacitanceUnit cu = Option3->isChecked()   ? calc::CapacitanceUnit::UF
                                     : Option2->isChecked() ? calc::CapacitanceUnit::NF
                                                            : calc::CapacitanceUnit::PF;
    if (const std::optional<QString> text = calc::frequencyText(m_description, Text1->text(), r, Text2->text(), cu, langCode()))
        Label3->setCaption(*text);
}

// The calculation comes first so that the clearing has the last word: emptying a box in the op-amp
// program ends with a blank line whatever CalcFrequency wrote. The transistor program keeps what
// CalcFrequency left.
void Form1::textChanged(const VbTextBox* box)
{
    CalcFrequency();
    // The op-amp program clears the result line when the box that changed is emptied.
    if (m_circuit == Circuit::OpAmp && box->text().isEmpty())
        Label3->setCaption(QString());
}

// The result is cleared after both boxes, so it ends up blank in the transistor program too, where
// textChanged does not clear it.
void Form1::Command2_Click()
{
    Text1->setText(QString());
    Text2->setText(QString());
    Label3->setCaption(QString());
    Text1->setFocus();
}

void Form1::mnuFormel_Click() { toolframe::formulaBox(mnuFormel, m_description.formula); }

// The document name depends on circuit and language and is resolved against AppInfo::path(); an
// empty name opens nothing.
void Form1::mnuHelp_Click()
{
    const QString document = calc::helpDocument(m_description, langCode());
    if (!document.isEmpty())
        shell().openDocument(resolvePath(AppInfo::path(), document));
}

// This window is disabled first and stays so until Form2 enables it again through m_owner, because
// open() returns without waiting. The title is the menu item's present text and so follows the
// language.
void Form1::mnuAbout_Click()
{
    setEnabled(false);
    m_about = Form2::open(this, mnuAbout->text());
}

} // namespace multivibrator
