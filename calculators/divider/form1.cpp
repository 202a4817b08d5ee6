/*
 * Builds a voltage divider window for two or three resistors and keeps its result labels in step
 * with the input boxes. The constructor places the controls from a layout table and collects them
 * in vectors, so that the later methods loop over them instead of asking for the resistor count. A
 * change in a box makes CalcDivider read all the boxes and rewrite the voltages, and a resistor
 * box also refreshes its own echo. The lists and typing limits are set later, in
 * loadAfterLanguage.
 */
#include "calculators/divider/form1.h"

#include "appframe/controlnames.h"
#include "calculators/calc/divider.h"
#include "calculators/calc/numberboxes.h"
#include "calculators/calc/toolmenus.h"
#include "calculators/divider/pictures.h"
#include "calculators/toolframe/controlkit.h"
#include "menukit/menukit.h"

#include <QMenuBar>

namespace divider {

using namespace platform;
using toolframe::MenuArt;

namespace {

constexpr int kResistorLimit = 8;
constexpr int kSupplyLimit = 4;

// Places inside the frame, in twips, for two and three resistors.
struct Layout {
    int clientWidth, clientHeight, frameWidth, frameHeight;
    // The third entry counts for three resistors only; kTwo has 0 there because the loop over the
    // tops stops at m_count.
    int resultTops[3];
    int supplyLeft, supplyTop, ubLeft, ubTop, vLeft, vTop;
};
constexpr Layout kTwo{5055, 3720, 4815, 3495, {960, 2400, 0}, 3600, 1680, 3840, 1440, 4500, 1740};
constexpr Layout kThree{6615, 5100, 6375, 4815, {960, 2400, 3600}, 5160, 2400, 5400, 2160, 6060, 2460};
constexpr int kBoxTops[3] = {960, 2400, 3840};

// Any count other than 3 gets the two-resistor layout, the same rule the constructor applies to
// m_count, so the layout and the number of controls agree.
const Layout& layoutFor(int resistors) { return resistors == 3 ? kThree : kTwo; }

VbLabel* resultLabel(QWidget* parent, int left, int top, const QString& name, const QString& tip)
{
    VbLabel* l = toolframe::boxLabel(parent, left, top, 975, 255, toolframe::sansFont(9.75, true), VbAlign::Center);
    l->setBackColor(vbColor(0x008000));
    l->setForeColor(vbColor(0x00FF00));
    l->setObjectName(name);
    l->setToolTip(tip);
    // Qt delivers mouse moves without a pressed button only while tracking is on, and the tooltip
    // is refreshed on those moves.
    l->setMouseTracking(true);
    return l;
}

} // namespace

// The base class is initialised before m_count, so the client size has to come from
// program.resistors.
Form1::Form1(const Profile& program)
    : ToolWindow({QString::fromLatin1(program.programName), toolframe::FrameLine::B, toolframe::ItemNames::M,
                  {MenuArt::Language, MenuArt::Reset, MenuArt::Exit, MenuArt::Skin, MenuArt::Formula},
                  layoutFor(program.resistors).clientWidth, layoutFor(program.resistors).clientHeight}),
      m_count(program.resistors == 3 ? 3 : 2)
{
    // The resistor boxes speak the names the schematic gives them.
    static constexpr appframe::ControlNames kNames[] = {
        {"cboR1", {"R1", "R1", "R1", "R1"}},
        {"cboR2", {"R2", "R2", "R2", "R2"}},
        {"cboR3", {"R3", "R3", "R3", "R3"}},
    };
    appframe::offerControlNames(kNames);
    const Layout& lay = layoutFor(m_count);
    QWidget* c = client();
    c->setFont(toolframe::sansFont());

    Frame1 = toolframe::frame(c, 120, 120, lay.frameWidth, lay.frameHeight, QString());
    Schematic = new VbPicture(Frame1);
    Schematic->setObjectName(QStringLiteral("Schematic"));
    Schematic->setGeometry(1, 1, twipsToPx(lay.frameWidth) - 3, twipsToPx(lay.frameHeight) - 3);
    {
        // The drawing is made for the frame's whole area; the frame's etched edge stays visible.
        const QImage full = schematicPicture(m_count);
        // Row 0 and column 0 are cut off because the control itself starts at (1, 1): a point
        // drawn at (100, 50) still lands at (100, 50) of the frame, in line with the controls
        // placed there.
        Schematic->setPicture(full.copy(1, 1, full.width() - 3, full.height() - 3));
    }
    speakPicture(Schematic, [count = m_count](const QString& code) { return calc::dividerSchematic(count, code); });
    Image1 = toolframe::topEdge(c, lay.clientWidth);

    const QString echoNames[3] = {m_count == 2 ? QStringLiteral("LblCR1") : QStringLiteral("lblCR1"),
                                  QStringLiteral("lblCR2"), QStringLiteral("lblCR3")};
    for (int i = 0; i < m_count; ++i) {
        VbComboBox* box = toolframe::editCombo(Frame1, 240, kBoxTops[i], 1095, 315);
        box->setObjectName(QStringLiteral("cboR%1").arg(i + 1));
        box->setBackColor(vbColor(kEditBackground));
        box->keyPress = calc::commaDecimalKey;
        m_resistorBoxes.push_back(box);
        toolframe::autoLabel(Frame1, 1380, kBoxTops[i] + 60, QStringLiteral("Ohm"));
        VbLabel* e = toolframe::autoLabel(Frame1, 240, kBoxTops[i] + 360, QString());
        e->setObjectName(echoNames[i]);
        m_echoes.push_back(e);
    }
    cboR1 = m_resistorBoxes[0];
    cboR2 = m_resistorBoxes[1];
    lblCR1 = m_echoes[0];
    lblCR2 = m_echoes[1];
    if (m_count == 3) {
        cboR3 = m_resistorBoxes[2];
        lblCR3 = m_echoes[2];
    }

    for (int i = 0; i < m_count; ++i)
        m_results.push_back(resultLabel(Frame1, 2160, lay.resultTops[i], QStringLiteral("lblU%1").arg(i + 1),
                                        QStringLiteral("U%1").arg(i + 1)));
    lblU1 = m_results[0];
    lblU2 = m_results[1];
    if (m_count == 3) {
        lblU3 = m_results[2];
        lblU23 = resultLabel(Frame1, 3360, 2400, QStringLiteral("lblU23"), QStringLiteral("U2 + U3"));
        // Appended last, so index 3 is U2 + U3. The tooltip prefixes and the calculated voltages
        // are matched to the labels by this index.
        m_results.push_back(lblU23);
    }

    cboUb = toolframe::editCombo(Frame1, lay.supplyLeft, lay.supplyTop, 855, 315);
    cboUb->setObjectName(QStringLiteral("cboUb"));
    cboUb->setBackColor(vbColor(kEditBackground));
    cboUb->keyPress = calc::commaDecimalKey;
    toolframe::autoLabel(Frame1, lay.ubLeft, lay.ubTop, QStringLiteral("Ub"));
    toolframe::autoLabel(Frame1, lay.vLeft, lay.vTop, QStringLiteral("V"));
    placeTwips(lblLang, m_count == 3 ? 5520 : 3960, 120, 735, 255);

    buildResetMenus(*this, {"Date", "Beende", "Bearbei", "Optio", {2, 1, 4, 3, 0}}, [this] { M2Reset_Click(); },
                    [this] { M3Formel_Click(); });
    for (int i = 0; i < m_count; ++i) {
        // Each box gets its own copy of i, so the echo under that box alone is rewritten, while
        // the voltages are recomputed from all boxes.
        auto changed = [this, i] {
            CalcDivider();
            echo(i);
        };
        connect(m_resistorBoxes[size_t(i)], &VbComboBox::Change, this, changed);
        connect(m_resistorBoxes[size_t(i)], &VbComboBox::Click, this, changed);
    }
    connect(cboUb, &VbComboBox::Change, this, &Form1::CalcDivider);
    connect(cboUb, &VbComboBox::Click, this, &Form1::CalcDivider);
    const QStringList tipPrefixes = {QStringLiteral("U1 = "), QStringLiteral("U2 = "), QStringLiteral("U3 = "),
                                     QStringLiteral("U2+U3 = ")};
    for (size_t i = 0; i < m_results.size(); ++i) {
        VbLabel* l = m_results[i];
        const QString prefix = m_count == 3 || i < 2 ? tipPrefixes[qsizetype(i)] : QString();
        connect(l, &VbLabel::MouseMove, this, [l, prefix] { l->setToolTip(prefix + l->caption()); });
        // The tooltip changes only under the mouse, while a screen reader reads the description
        // (else the tooltip) at any time: the description says the value the label shows now,
        // as the tooltip would, and which voltage it is while the label is blank.
        auto describe = [l, prefix, design = l->toolTip()] {
            // design holds the tooltip from before the first mouse move, such as U1. A blank first
            // label is thus described as U1, a filled one as "U1 = " followed by its caption.
            l->setAccessibleDescription(l->caption().isEmpty() ? design : prefix + l->caption());
        };
        // The description has to be set once by hand, since it otherwise follows only later
        // changes of the caption.
        describe();
        connect(l, &VbLabel::Change, this, describe);
    }
}

void Form1::loadAfterLanguage()
{
    FillLists();
    for (VbComboBox* box : m_resistorBoxes)
        box->setTypingLimit(kResistorLimit);
    cboUb->setTypingLimit(kSupplyLimit);
}

void Form1::FillLists()
{
    for (const QString& item : calc::dividerResistorList())
        cboR1->AddItem(item);
    // The other resistor boxes copy their items from cboR1, so it must be filled first; all of
    // them then offer the same values in the same order.
    for (int i = 0; i < cboR1->ListCount(); ++i)
        for (size_t k = 1; k < m_resistorBoxes.size(); ++k)
            m_resistorBoxes[k]->AddItem(cboR1->List(i));
    for (const QString& item : calc::dividerSupplyList())
        cboUb->AddItem(item);
}

void Form1::SetLanguage()
{
    const char* title = calc::dividerTitle(langCode());
    const calc::ToolMenuCaptions* m = calc::toolMenuCaptions(langCode());
    // Both lookups must succeed before anything is changed, so an unknown code leaves the title,
    // the menu captions and the language tick as they were.
    if (title && m) {
        setWindowTitle(QString::fromUtf8(title));
        setCaptions(*m);
        tickLanguage(langCode());
    }
    ResetMenu();
}

void Form1::CalcDivider()
{
    QStringList resistors;
    for (const VbComboBox* box : m_resistorBoxes)
        resistors << box->text();
    const QStringList voltages = calc::dividerVoltages(resistors, cboUb->text());
    // value() gives an empty string for an index past the end, so a list shorter than the labels
    // blanks the remaining ones.
    for (size_t i = 0; i < m_results.size(); ++i)
        m_results[i]->setCaption(voltages.value(qsizetype(i)));
}

void Form1::echo(int index)
{
    // index counts from 0 but the prefix from 1: index 1 takes the text of the second box and
    // passes "R2 = ".
    m_echoes[size_t(index)]->setCaption(
        calc::resistorEcho(QStringLiteral("R%1 = ").arg(index + 1), m_resistorBoxes[size_t(index)]->text()));
}

void Form1::M2Reset_Click()
{
    for (VbComboBox* box : m_resistorBoxes)
        box->setText(QString());
    cboUb->setText(QString());
    // The labels are cleared after the boxes, because a Change raised by emptying a box runs
    // CalcDivider and perhaps echo, which write to these labels.
    for (VbLabel* l : m_results)
        l->setCaption(QString());
    for (VbLabel* l : m_echoes)
        l->setCaption(QString());
    cboR1->setFocus();
}

void Form1::M3Formel_Click() { toolframe::formulaBox(M3Formel, calc::dividerFormula(m_count)); }

} // namespace divider
