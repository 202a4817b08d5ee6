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
        const char* box;     // the box pasted into
        const char* pasted;
        const char* shown;   // the box afterwards
        const char* ac;      // Label4 afterwards
        bool kept;           // the results of 12.5 V and 1 A still shown
    };
    const Row rows[] = {
        {"AC", "4.7e3", "12.5", "12.5 Vac", true},
        {"AC", "1e-3", "12.5", "12.5 Vac", true},
        {"AC", "-1000", "12.5", "12.5 Vac", true},
        {"I", "1A", "1", "12.5 Vac", true},
        {"I", "-2", "1", "12.5 Vac", true},
        {"AC", "24", "24", "24 Vac", false},
        {"AC", "123456789012", "123456789012", "123456789012 Vac", false},   // this box has no limit
        {"I", "2,5", "2.5", "12.5 Vac", false},
    };
    const QStringList rest{QStringLiteral("f1 ="), QStringLiteral("B1 ="), QStringLiteral("C1 =")};
    for (PasteWay way : {PasteWay::CtrlV, PasteWay::ContextMenu}) {
        start();
        for (const Row& r : rows) {
            named<platform::VbComboBox>("AC")->setText(QString());
            type(named<platform::VbComboBox>("AC"), QStringLiteral("12.5"));
            named<platform::VbComboBox>("I")->setText(QString());
            type(named<platform::VbComboBox>("I"), QStringLiteral("1"));
            named<platform::VbCommandButton>("Command1")->click();
            const QStringList results{named<platform::VbLabel>("Label9")->caption(), named<platform::VbLabel>("Label7")->caption(), named<platform::VbLabel>("Label8")->caption()};
            ASSERT_NE(results, rest);
            const std::string why = calctest::pasteAndCheck(named<VbComboBox>(r.box), r.pasted, r.shown, way);
            EXPECT_EQ(named<platform::VbLabel>("Label4")->caption().toStdString(), r.ac) << why;
            EXPECT_EQ((QStringList{named<platform::VbLabel>("Label9")->caption(), named<platform::VbLabel>("Label7")->caption(), named<platform::VbLabel>("Label8")->caption()}),
                      r.kept ? results : rest)
                << why;
        }
        form.reset();
        menukit::modMain::UnhookMenus();
        menukit::ResetKitState();
    }
}

} // namespace
