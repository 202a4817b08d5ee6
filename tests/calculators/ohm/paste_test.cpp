// Pasting into the Ohm's-law boxes: a text that could not be typed whole (a refused
// character, more than five characters) leaves the box and the result as they were, with a
// beep; any other text enters as typed, "." as ",", and the result follows what the box
// shows.
#include "calculators/ohm/form1.h"
#include "calculators/pastecheck.h"
#include "calculators/windowtest.h"
#include "platform/core/regional.h"

namespace {

using calctest::PasteWay;
using platform::VbTextBox;

class DavuvPaste : public CalculatorWindowTest<davuv::Form1> {};

TEST_F(DavuvPaste, TakesAPasteWholeOrNotAtAll)
{
    platform::Regional::set(platform::RegionalSettings::german());
    struct Row {
        const char* box;      // the box pasted into
        const char* pasted;
        const char* shown;    // the box afterwards
        const char* result;   // lblSumme afterwards
    };
    const Row rows[] = {
        {"txt1", "4.7e3", "100", "U = 50,0 V"},
        {"txt1", "1e-3", "100", "U = 50,0 V"},
        {"txt2", "-1000", "0,5", "U = 50,0 V"},
        {"txt1", "123456789012", "100", "U = 50,0 V"},
        {"txt1", "123456", "100", "U = 50,0 V"},
        {"txt1", "12345", "12345", "U = 6172,5 V"},
        {"txt2", "0.25", "0,25", "U = 25,0 V"},
    };
    for (PasteWay way : {PasteWay::CtrlV, PasteWay::ContextMenu}) {
        start();
        form->control<QAction>(QStringLiteral("M2URI"))->trigger();   // U = R * I
        for (const Row& r : rows) {
            form->control<VbTextBox>(QStringLiteral("txt1"))->setText(QStringLiteral("100"));
            form->control<VbTextBox>(QStringLiteral("txt2"))->setText(QStringLiteral("0,5"));
            const std::string why = calctest::pasteAndCheck(form->control<VbTextBox>(QString::fromLatin1(r.box)),
                                                            r.pasted, r.shown, way);
            EXPECT_EQ(form->control<platform::VbLabel>(QStringLiteral("lblSumme"))->caption().toStdString(), r.result)
                << why;
        }
        form.reset();
        menukit::modMain::UnhookMenus();
        menukit::ResetKitState();
    }
}

} // namespace
