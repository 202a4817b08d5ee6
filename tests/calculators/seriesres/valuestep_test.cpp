// The zener and LED windows' boxes stepped from a typed value that is no item of their
// lists: each box lands on the value's neighbour and the result follows.
#include "calculators/Minvo/profile.h"
#include "calculators/Tolvik/profile.h"
#include "calculators/seriesres/form1.h"
#include "calculators/toolwindowfixture.h"
#include "calculators/valuestep.h"

namespace {

using calctest::ListStep;
using calctest::ValueStep;
using platform::VbComboBox;
using seriesres::Form1;

// Both tests run their whole table through a single loaded window, so a row has to set up its own
// starting point and must not rely on what the row before left behind.
class SeriesValueStep : public calctest::ProfiledWindowTest<Form1> {
protected:
    // Before each row the three boxes hold `start` (supply, diode, current), typed.
    void checkRows(const seriesres::Profile& profile, const char* const start[3], const std::vector<ValueStep>& rows)
    {
        auto f = load(profile);
        showActive(f.get());
        for (const ValueStep& r : rows) {
            // The boxes are typed again for every row because a step leaves its box on a new item:
            // after the row that takes 250 down to 200, the supply would otherwise still read 200
            // for the rows on the diode voltage.
            for (int i = 0; i < 3; ++i)
                type(f->control<VbComboBox>(QString::fromLatin1(kBoxes[i])), QString::fromLatin1(start[i]));
            calctest::checkValueStep(f.get(), r);
        }
    }
    // Parallel to the start array: index i names the box that receives start[i], so both must keep
    // the order supply, diode, current.
    static constexpr const char* kBoxes[3] = {"cboU", "cboUled", "cboI"};
};

TEST_F(SeriesValueStep, ZenerBoxes)
{
    setLanguage("UK");
    const char* const start[3] = {"12", "5.1", "20"};
    // Outside a list the direction no longer matters: 250 stepped down lands on the last item,
    // 200, and 0.5 stepped up lands on the first, 1.
    checkRows(tolvik::profile(), start,
              {
                  {"cboU", "12.5", ListStep::Down, "13"},
                  {"cboU", "12.5", ListStep::Up, "12"},
                  {"cboU", "250", ListStep::Down, "200"},   // beyond the list's end
                  {"cboU", "12.5", ListStep::Opened, "13"},
                  {"cboUled", "2.71", ListStep::Down, "3.3"},
                  {"cboUled", "2.5", ListStep::Up, "2.2"},
                  {"cboUled", "0.5", ListStep::Up, "1"},   // before the list's start
                  {"cboUled", "2.5", ListStep::OpenedUp, "2.2"},
                  {"cboI", "7.5", ListStep::PageDown, "8"},
                  {"cboI", "7.5", ListStep::WheelUp, "7"},
                  {"cboI", "0.5", ListStep::Down, "1"},
              });
}

TEST_F(SeriesValueStep, LedBoxesUnderGermanSettings)
{
    setLanguage("DE");
    // The decimal comma of these settings must not reach the boxes: the items keep their point, so
    // 20.1 steps down to 20.5 and not to 20,5.
    platform::Regional::set(platform::RegionalSettings::german());
    const char* const start[3] = {"12", "2", "20"};
    // The supply 2.5 and the current 2 lie before the first item of their lists, so even Up lands
    // on 3.
    checkRows(minvo::profile(), start,
              {
                  {"cboU", "20.1", ListStep::Down, "20.5"},
                  {"cboU", "20.1", ListStep::Up, "20"},
                  {"cboU", "2.5", ListStep::Up, "3"},
                  {"cboU", "20.1", ListStep::Opened, "20.5"},
                  {"cboUled", "1.3", ListStep::Down, "1.5"},
                  {"cboUled", "1.3", ListStep::PageUp, "1.25"},
                  {"cboUled", "1.3", ListStep::OpenedUp, "1.25"},
                  {"cboI", "7.5", ListStep::WheelDown, "8"},
                  {"cboI", "7.5", ListStep::Up, "7"},
                  {"cboI", "2", ListStep::Up, "3"},
              });
}

} // namespace
