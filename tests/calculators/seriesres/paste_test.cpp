// Pasting into the zener and LED windows' boxes: a text that could not be typed whole (a
// refused character, more than four characters) leaves the box and the results as they
// were, with a beep; any other text enters as typed and the results follow what the box shows.
#include "calculators/Minvo/profile.h"
#include "calculators/Tolvik/profile.h"
#include "calculators/pastecheck.h"
#include "calculators/seriesres/form1.h"
#include "calculators/toolwindowfixture.h"

namespace {

using calctest::PasteWay;
using platform::VbComboBox;
using seriesres::Form1;

VbComboBox* box(Form1& f, const char* name) { return f.control<VbComboBox>(QString::fromLatin1(name)); }
platform::VbLabel* label(Form1& f, const char* name) { return f.control<platform::VbLabel>(QString::fromLatin1(name)); }

struct Row {
    const char* box;     // the box pasted into
    const char* pasted;
    const char* shown;    // the box afterwards
    const char* result;   // lblR afterwards
};

class SeriesPaste : public calctest::ProfiledWindowTest<Form1> {
protected:
    // For each way of pasting and each row: fills the three boxes by typing `start`, pastes
    // the row's text over one box, and checks the box and the result. A refused paste beeps
    // once and changes nothing.
    void checkRows(const seriesres::Profile& profile, const char* const start[3], const std::vector<Row>& rows)
    {
        for (PasteWay way : {PasteWay::CtrlV, PasteWay::ContextMenu}) {
            auto f = load(profile);
            showActive(f.get());
            for (const Row& r : rows) {
                type(box(*f, "cboU"), QString::fromLatin1(start[0]));
                type(box(*f, "cboUled"), QString::fromLatin1(start[1]));
                type(box(*f, "cboI"), QString::fromLatin1(start[2]));
                const std::string why = calctest::pasteAndCheck(box(*f, r.box), r.pasted, r.shown, way);
                EXPECT_EQ(label(*f, "lblR")->caption().toStdString(), r.result) << why;
            }
            menukit::modMain::UnhookMenus();
        }
    }
};

TEST_F(SeriesPaste, ZenerTakesAPasteWholeOrNotAtAll)
{
    setLanguage("UK");
    const char* const start[3] = {"12", "5.1", "20"};
    const std::vector<Row> rows = {
        {"cboU", "4.7e3", "12", "R = 345 Ohm"},
        {"cboU", "1e-3", "12", "R = 345 Ohm"},
        {"cboU", "-1000", "12", "R = 345 Ohm"},
        {"cboU", "123456789012", "12", "R = 345 Ohm"},
        {"cboI", "12345", "20", "R = 345 Ohm"},
        {"cboU", "24", "24", "R = 945 Ohm"},
        {"cboUled", "4,7", "4.7", "R = 365 Ohm"},   // "," enters as the "." it types
        {"cboI", "75", "50", "R = 138 Ohm"},        // clamped as a typed 75 is
    };
    checkRows(tolvik::profile(), start, rows);
}

TEST_F(SeriesPaste, LedTakesAPasteWholeOrNotAtAll)
{
    setLanguage("DE");
    const char* const start[3] = {"12", "2", "20"};
    const std::vector<Row> rows = {
        {"cboU", "4.7e3", "12", "R = 500 Ohm"},
        {"cboU", "123456789012", "12", "R = 500 Ohm"},
        {"cboUled", "1e-3", "2", "R = 500 Ohm"},
        {"cboI", "-1000", "20", "R = 500 Ohm"},
        {"cboU", "22", "22", "R = 1 kohm"},
        {"cboI", "2,5", "2.5", "R = 4 kohm"},
    };
    checkRows(minvo::profile(), start, rows);
}

} // namespace
