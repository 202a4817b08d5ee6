// Pasting into the multivibrators' boxes: a text that could not be typed whole (a refused
// character, more than seven characters) leaves the box and the result as they were, with
// a beep; any other text enters as typed, "," as ".", and the result follows what the box
// shows.
#include "calculators/Swingar/profile.h"
#include "calculators/Swingor/profile.h"
#include "calculators/multivibrator/form1.h"
#include "calculators/pastecheck.h"
#include "calculators/toolwindowfixture.h"

namespace {

using calctest::PasteWay;
using multivibrator::Form1;
using platform::VbTextBox;

struct Row {
    const char* box;   // the box pasted into
    const char* pasted;
    const char* shown;    // the box afterwards
    const char* result;   // Label3 afterwards
};

class MultivibratorPaste : public calctest::ProfiledWindowTest<Form1> {
protected:
    // For each way of pasting and each row: types R into Text1 and C into Text2, pastes the
    // row's text over one box, and checks the box and the result. A refused paste beeps
    // once and changes nothing.
    void checkRows(const multivibrator::Profile& profile, const char* r, const char* c, const std::vector<Row>& rows)
    {
        platform::AppInfo::setTitle(QString::fromLatin1(profile.programName));
        for (PasteWay way : {PasteWay::CtrlV, PasteWay::ContextMenu}) {
            auto f = load(profile);
            showActive(f.get());
            for (const Row& row : rows) {
                type(f->control<VbTextBox>(QStringLiteral("Text1")), QString::fromLatin1(r));
                type(f->control<VbTextBox>(QStringLiteral("Text2")), QString::fromLatin1(c));
                auto* box = f->control<VbTextBox>(QString::fromLatin1(row.box));
                const std::string why = calctest::pasteAndCheck(box, row.pasted, row.shown, way);
                EXPECT_EQ(f->control<platform::VbLabel>(QStringLiteral("Label3"))->caption().toStdString(), row.result) << why;
            }
            menukit::modMain::UnhookMenus();
        }
    }
};

TEST_F(MultivibratorPaste, OpAmpTakesAPasteWholeOrNotAtAll)
{
    setLanguage("UK");
    const std::vector<Row> rows = {
        {"Text2", "4.7e3", "100", "f =  601.61  Hz"},
        {"Text2", "1e-3", "100", "f =  601.61  Hz"},
        {"Text1", "-1000", "10", "f =  601.61  Hz"},
        {"Text1", "123456789012", "10", "f =  601.61  Hz"},
        {"Text2", "1000", "1000", "f =  60.16  Hz"},
        {"Text1", "1234567", "1234567", "f =  0.0  Hz"},
        {"Text1", "2,5", "2.5", "f =  2406.45  Hz"},
    };
    checkRows(swingar::profile(), "10", "100", rows);
}

TEST_F(MultivibratorPaste, TransistorTakesAPasteWholeOrNotAtAll)
{
    setLanguage("NL");
    platform::Regional::set(platform::RegionalSettings::german());
    const std::vector<Row> rows = {
        {"Text1", "4.7e3", "1", "f =  721,4  Hz"},
        {"Text2", "12345678", "1", "f =  721,4  Hz"},
        {"Text2", "2", "2", "f =  360,7  Hz"},
    };
    checkRows(swingor::profile(), "1", "1", rows);
}

} // namespace
