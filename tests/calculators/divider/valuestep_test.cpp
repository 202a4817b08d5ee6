// The voltage-divider windows' boxes stepped from a typed value that is no item of their
// lists: each box lands on the value's neighbour and the voltages and echoes follow. The
// boxes type a decimal comma; under English settings the supply list holds points.
#include "calculators/Splitra/profile.h"
#include "calculators/Splitra3/profile.h"
#include "calculators/divider/form1.h"
#include "calculators/toolwindowfixture.h"
#include "calculators/valuestep.h"

namespace {

using calctest::ListStep;
using calctest::ValueStep;
using divider::Form1;
using platform::VbComboBox;

class DividerValueStep : public calctest::ProfiledWindowTest<Form1> {
protected:
    // Before each row the boxes hold 1000, 2200 (4700) Ohm and 12 V, typed.
    void checkRows(const divider::Profile& profile, const std::vector<ValueStep>& rows)
    {
        auto f = load(profile);
        showActive(f.get());
        for (const ValueStep& r : rows) {
            for (auto [name, value] : {std::pair{"cboR1", "1000"}, std::pair{"cboR2", "2200"},
                                       std::pair{"cboR3", "4700"}, std::pair{"cboUb", "12"}})
                if (auto* box = f->findChild<VbComboBox*>(QString::fromLatin1(name)))
                    type(box, QString::fromLatin1(value));
            calctest::checkValueStep(f.get(), r);
        }
    }
};

TEST_F(DividerValueStep, ThreeResistorsUnderGermanSettings)
{
    setLanguage("DE");
    platform::Regional::set(platform::RegionalSettings::german());
    checkRows(splitra3::profile(),
              {
                  {"cboR1", "1,81", ListStep::Down, "2,2"},
                  {"cboR1", "1,81", ListStep::Up, "1,8"},
                  {"cboR2", "5000", ListStep::PageDown, "5600"},
                  {"cboR2", "5000", ListStep::OpenedUp, "4700"},
                  {"cboR3", "30000000", ListStep::Down, "22000000"},   // beyond the list's end
                  {"cboR3", "0,5", ListStep::Up, "1"},                 // before its start
                  {"cboUb", "20,1", ListStep::Down, "21"},
                  {"cboUb", "20,1", ListStep::WheelUp, "20"},
                  {"cboUb", "1,7", ListStep::Opened, "2"},
              });
}

TEST_F(DividerValueStep, TwoResistorsUnderEnglishSettings)
{
    setLanguage("UK");
    checkRows(splitra::profile(),
              {
                  {"cboR1", "150,5", ListStep::Down, "180"},
                  {"cboR2", "3,5", ListStep::WheelDown, "3,9"},
                  {"cboR2", "3,5", ListStep::PageUp, "3,3"},
                  {"cboUb", "1,7", ListStep::Up, "1.5"},
                  {"cboUb", "1,7", ListStep::Down, "2"},
                  {"cboUb", "61", ListStep::Up, "60"},
                  {"cboUb", "7,2", ListStep::Opened, "7.5"},
              });
}

} // namespace
