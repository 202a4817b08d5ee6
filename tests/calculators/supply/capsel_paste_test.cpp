// Pasting into the reservoir-capacitor window's boxes: a text that could not be typed whole
// leaves the box, its voltage display and the results as they were, with a beep; any other
// text enters as typed, "," as ".", and counts as a change of the input (the results are
// cleared until the next calculation).
#include "calculators/pastecheck.h"
#include "calculators/supply/capselform.h"
#include "calculators/windowtest.h"

namespace {

using calctest::PasteWay;
using platform::VbComboBox;

class CapselPaste : public CalculatorWindowTest<capsel::Form1> {};

TEST_F(CapselPaste, TakesAPasteWholeOrNotAtAll)
{
    struct Row {
        VbComboBox* capsel::Form1::*box;
        const char* pasted;
        const char* shown;   // the box afterwards
        const char* ac;      // Label4 afterwards
        bool kept;           // the results of 12.5 V and 1 A still shown
    };
    const Row rows[] = {
        {&capsel::Form1::AC, "4.7e3", "12.5", "12.5 Vac", true},
        {&capsel::Form1::AC, "1e-3", "12.5", "12.5 Vac", true},
        {&capsel::Form1::AC, "-1000", "12.5", "12.5 Vac", true},
        {&capsel::Form1::I, "1A", "1", "12.5 Vac", true},
        {&capsel::Form1::I, "-2", "1", "12.5 Vac", true},
        {&capsel::Form1::AC, "24", "24", "24 Vac", false},
        {&capsel::Form1::AC, "123456789012", "123456789012", "123456789012 Vac", false},   // this box has no limit
        {&capsel::Form1::I, "2,5", "2.5", "12.5 Vac", false},
    };
    const QStringList rest{QStringLiteral("f1 ="), QStringLiteral("B1 ="), QStringLiteral("C1 =")};
    for (PasteWay way : {PasteWay::CtrlV, PasteWay::ContextMenu}) {
        start();
        for (const Row& r : rows) {
            form->AC->setText(QString());
            type(form->AC, QStringLiteral("12.5"));
            form->I->setText(QString());
            type(form->I, QStringLiteral("1"));
            form->Command1->click();
            const QStringList results{form->Label9->caption(), form->Label7->caption(), form->Label8->caption()};
            ASSERT_NE(results, rest);
            VbComboBox* box = form.get()->*r.box;
            const std::string why = calctest::pasteAndCheck(box, r.pasted, r.shown, way);
            EXPECT_EQ(form->Label4->caption().toStdString(), r.ac) << why;
            EXPECT_EQ((QStringList{form->Label9->caption(), form->Label7->caption(), form->Label8->caption()}),
                      r.kept ? results : rest)
                << why;
        }
        form.reset();
        menukit::modMain::UnhookMenus();
        menukit::ResetKitState();
    }
}

} // namespace
