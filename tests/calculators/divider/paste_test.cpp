// Pasting into the voltage dividers' boxes: a text that could not be typed whole (a refused
// character, more than eight characters in a resistor box or four in Ub) leaves the box and
// the results as they were, with a beep; any other text enters as typed, "." as ",", and
// the results follow what the box shows.
#include "calculators/Splitra/profile.h"
#include "calculators/Splitra3/profile.h"
#include "calculators/divider/form1.h"
#include "calculators/pastecheck.h"
#include "calculators/toolwindowfixture.h"

namespace {

using calctest::PasteWay;
using divider::Form1;
using platform::VbComboBox;

struct Row {
    const char* box;     // the box pasted into
    const char* pasted;
    const char* shown;   // the box afterwards
    const char* u1;      // lblU1 afterwards
    const char* u2;      // lblU2 afterwards
};

class DividerPaste : public calctest::ProfiledWindowTest<Form1> {
protected:
    void SetUp() override
    {
        ProfiledWindowTest::SetUp();
        platform::Regional::set(platform::RegionalSettings::german());
    }
    // For each way of pasting and each row: fills the boxes by typing (1000 ohm in R1, the
    // rest of `resistors` in the other resistor boxes, 12 V), pastes the row's text over
    // one box, and checks the box and the results. A refused paste beeps once and changes
    // nothing.
    void checkRows(const divider::Profile& profile, const std::vector<const char*>& resistors,
                   const std::vector<Row>& rows)
    {
        for (PasteWay way : {PasteWay::CtrlV, PasteWay::ContextMenu}) {
            auto f = load(profile);
            showActive(f.get());
            const auto box = [&f](const char* name) { return f->control<VbComboBox>(QString::fromLatin1(name)); };
            const char* resistorBoxes[3] = {"cboR1", "cboR2", "cboR3"};
            for (const Row& r : rows) {
                for (size_t i = 0; i < resistors.size(); ++i)
                    type(box(resistorBoxes[i]), QString::fromLatin1(resistors[i]));
                type(box("cboUb"), QStringLiteral("12"));
                const std::string why = calctest::pasteAndCheck(box(r.box), r.pasted, r.shown, way);
                EXPECT_EQ(f->control<platform::VbLabel>(QStringLiteral("lblU1"))->caption().toStdString(), r.u1) << why;
                EXPECT_EQ(f->control<platform::VbLabel>(QStringLiteral("lblU2"))->caption().toStdString(), r.u2) << why;
            }
            menukit::modMain::UnhookMenus();
        }
    }
};

TEST_F(DividerPaste, TwoResistorsTakeAPasteWholeOrNotAtAll)
{
    const std::vector<Row> rows = {
        {"cboR1", "4.7e3", "1000", "4,0 V", "8,0 V"},
        {"cboR1", "1e-3", "1000", "4,0 V", "8,0 V"},
        {"cboR1", "-1000", "1000", "4,0 V", "8,0 V"},
        {"cboR2", "123456789012", "2000", "4,0 V", "8,0 V"},
        {"cboUb", "12345", "12", "4,0 V", "8,0 V"},
        {"cboUb", "1,5V", "12", "4,0 V", "8,0 V"},
        {"cboR1", "4.7", "4,7", "0,03 V", "11,97 V"},
        {"cboR2", "12345678", "12345678", "0,0 V", "12,0 V"},
        {"cboUb", "24", "24", "8,0 V", "16,0 V"},
    };
    checkRows(splitra::profile(), {"1000", "2000"}, rows);
}

TEST_F(DividerPaste, ThreeResistorsTakeAPasteWholeOrNotAtAll)
{
    const std::vector<Row> rows = {
        {"cboR3", "4.7e3", "3000", "2,0 V", "4,0 V"},
        {"cboR3", "123456789012", "3000", "2,0 V", "4,0 V"},
        {"cboUb", "-12", "12", "2,0 V", "4,0 V"},
        {"cboR3", "9000", "9000", "1,0 V", "2,0 V"},
        {"cboUb", "6", "6", "1,0 V", "2,0 V"},
    };
    checkRows(splitra3::profile(), {"1000", "2000", "3000"}, rows);
}

} // namespace
