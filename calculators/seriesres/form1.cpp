/*
 * Runs the series-resistor window for the circuit it is given. The constructor builds three input
 * boxes and the result labels; a Change goes through boxChanged, which holds the text to the box's
 * limit, then CalcResistor hands the three raw texts to calc::seriesResistor and showResult fills
 * the labels. No number is stored: the boxes themselves are the state, so loading presets and
 * resetting need only set texts. Limits, lists, presets and wording come from m_circuit, which is
 * kept by reference and must outlive the window.
 */
#include "calculators/seriesres/form1.h"

#include "calculators/calc/numberboxes.h"
#include "calculators/calc/toolmenus.h"
#include "calculators/seriesres/pictures.h"
#include "calculators/toolframe/controlkit.h"
#include "menukit/menukit.h"
#include "platform/core/regional.h"

#include <QMenuBar>

namespace seriesres {

using namespace platform;
using toolframe::MenuArt;

namespace {

constexpr int kTypingLimit = 4;

} // namespace

// program.circuit is dereferenced in the initialiser list, so it must not be null. The Profile
// itself is read only during construction.
Form1::Form1(const Profile& program)
    : ToolWindow({QString::fromLatin1(program.programName), toolframe::FrameLine::A, toolframe::ItemNames::M,
                  {MenuArt::Exit, MenuArt::Reset, MenuArt::Formula, MenuArt::Skin, MenuArt::Language},
                  4650, 4320}),
      m_circuit(*program.circuit)
{
    const bool zener = m_circuit.diode == calc::SeriesDiode::Zener;
    setWindowTitle(QString::fromUtf8(m_circuit.design.title));
    QWidget* c = client();
    c->setFont(toolframe::sansFont());

    // Builds one row of label, box and unit. The last three parameters are references to the
    // member pointers the row fills, so those members stay null until their row is built.
    auto inputFrame = [&](int top, const char* caption, int labelLeft, const QString& label, const QString& unit,
                          VbLabel*& before, VbComboBox*& box, VbLabel*& after) {
        VbFrame* f = toolframe::frame(c, 120, top, 2295, 975, QString::fromUtf8(caption));
        before = toolframe::autoLabel(f, labelLeft, 420, label);
        box = toolframe::editCombo(f, 720, 360, 975, 315);
        box->setTypingLimit(kTypingLimit);
        box->keyPress = calc::pointDecimalKey;
        after = toolframe::autoLabel(f, 1800, 420, unit);
        return f;
    };
    // The rows stand 1080 twips apart and are 975 high, which leaves 105 between them. Frame4 is
    // built second because it stands second, and Qt's default Tab order follows creation.
    Frame1 = inputFrame(120, m_circuit.design.frame1, 240, QStringLiteral("Ub ="), QStringLiteral("V"), Label1, cboU, Label2);
    Frame4 = inputFrame(1200, m_circuit.design.frame4, zener ? 240 : 360, QString::fromLatin1(m_circuit.voltageLabel),
                        QStringLiteral("V"), Label5, cboUled, Label7);
    Frame2 = inputFrame(2280, m_circuit.design.frame2, 360, QStringLiteral("I ="), QStringLiteral("mA"), Label3, cboI, Label4);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame4->setObjectName(QStringLiteral("Frame4"));
    cboU->setObjectName(QStringLiteral("cboU"));
    cboUled->setObjectName(QStringLiteral("cboUled"));
    cboI->setObjectName(QStringLiteral("cboI"));

    Frame3 = toolframe::frame(c, 120, 3360, 2295, 855, QString::fromUtf8(m_circuit.design.frame3));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    const QFont bold = toolframe::sansFont(8.25, true);
    // The zener circuit moves this line up to 240 to make room for lblP at 480. showsPower has to
    // agree with the diode kind: from 360 the label would reach 615 and run into the power line.
    lblR = toolframe::boxLabel(Frame3, 120, zener ? 240 : 360, 2055, 255, bold, VbAlign::Center);
    lblR->setForeColor(vbColor(0x0000FF));
    lblR->setObjectName(QStringLiteral("lblR"));
    if (m_circuit.showsPower) {
        lblP = toolframe::boxLabel(Frame3, 120, 480, 2055, 255, bold, VbAlign::Center);
        lblP->setForeColor(vbColor(0x0000FF));
        lblP->setObjectName(QStringLiteral("lblP"));
    }

    Image1 = new VbPicture(c);
    Image1->setObjectName(QStringLiteral("Image1"));
    // At 15 twips to the pixel this is 136 by 265, the 132 by 261 picture with two pixels on each
    // side for the border.
    placeTwips(Image1, 2520, 240, 2040, 3975);
    Image1->setBorder(true);
    Image1->setBackColor(Qt::white);
    Image1->setPicture(circuitPicture(m_circuit.diode));
    speakPicture(Image1, [diode = m_circuit.diode](const QString& code) { return calc::seriesResistorCircuit(diode, code); });
    Image2 = toolframe::topEdge(c, 60000);

    buildResetMenus(*this, {"&Dat", "Beend", "&Bearb", "&Opt", {0, 1, 2, 3, 4}}, [this] { M2Reset_Click(); },
                    [this] { M3Formel_Click(); });
    // A Change brings the limit of its own box; a pick from a list goes straight to CalcResistor.
    connect(cboU, &VbComboBox::Change, this, [this] { boxChanged(cboU, m_circuit.supplyLimit); });
    connect(cboUled, &VbComboBox::Change, this, [this] { boxChanged(cboUled, m_circuit.diodeLimit); });
    connect(cboI, &VbComboBox::Change, this, [this] { boxChanged(cboI, m_circuit.currentLimit); });
    for (VbComboBox* box : {cboU, cboUled, cboI})
        connect(box, &VbComboBox::Click, this, &Form1::CalcResistor);
}

void Form1::loadBeforeLanguage()
{
    for (const QString& item : m_circuit.supplyList)
        cboU->AddItem(item);
    for (const QString& item : m_circuit.currentList)
        cboI->AddItem(item);
    // A null preset leaves the box as it is.
    if (m_circuit.presetCurrent)
        cboI->setText(QString::fromLatin1(m_circuit.presetCurrent));
    for (const QString& item : m_circuit.diodeList)
        cboUled->AddItem(item);
    if (m_circuit.presetDiodeVoltage)
        cboUled->setText(QString::fromLatin1(m_circuit.presetDiodeVoltage));
}

void Form1::SetLanguage()
{
    const calc::SeriesResistorTexts* t = calc::seriesResistorTexts(m_circuit, langCode());
    const calc::ToolMenuCaptions* m = calc::toolMenuCaptions(langCode());
    // Both tables must know the language before any caption changes, so frames and menu stay in
    // one language. Otherwise the old captions and tick remain, and ResetMenu still runs.
    if (t && m) {
        setWindowTitle(QString::fromUtf8(t->title));
        Frame1->setCaption(QString::fromUtf8(t->frame1));
        Frame2->setCaption(QString::fromUtf8(t->frame2));
        Frame3->setCaption(QString::fromUtf8(t->frame3));
        Frame4->setCaption(QString::fromUtf8(t->frame4));
        setCaptions(*m);
        tickLanguage(langCode());
    }
    ResetMenu();
}

void Form1::boxChanged(VbComboBox* box, const char* limit)
{
    // Say the limit is 24 and the box receives 30: setText puts in 24, the nested call finds
    // nothing above the limit and computes, then this outer call goes on with the same 24.
    if (calc::aboveLimit(box->text(), limit))
        box->setText(QString::fromLatin1(limit));   // runs this handler again with the limit
    // The LED calculator keeps its result empty unless the supply lies above the LED voltage.
    if (m_circuit.diode == calc::SeriesDiode::Led && box != cboI && !(val(cboU->text()) > val(cboUled->text()))) {
        // Equal voltages count as too little: 2 > 2 is false, so the label is emptied and
        // CalcResistor is not reached.
        lblR->setCaption(QString());
        return;
    }
    CalcResistor();
}

void Form1::CalcResistor()
{
    showResult(calc::seriesResistor(cboU->text(), cboUled->text(), cboI->text(), m_circuit.showsPower));
}

void Form1::showResult(const calc::SeriesResult& r)
{
    lblR->setCaption(r.resistor);
    // Null unless the constructor found showsPower set.
    if (lblP)
        lblP->setCaption(r.power);
}

void Form1::M2Reset_Click()
{
    // The result labels are not touched here; they follow from the Change handlers as the texts
    // are set. A box without a preset becomes empty.
    cboU->setText(QString());
    cboUled->setText(m_circuit.presetDiodeVoltage ? QString::fromLatin1(m_circuit.presetDiodeVoltage) : QString());
    cboI->setText(m_circuit.presetCurrent ? QString::fromLatin1(m_circuit.presetCurrent) : QString());
    if (m_circuit.diode == calc::SeriesDiode::Zener)
        cboU->setFocus();
}

void Form1::M3Formel_Click() { toolframe::formulaBox(M3Formel, m_circuit.formula); }

} // namespace seriesres
