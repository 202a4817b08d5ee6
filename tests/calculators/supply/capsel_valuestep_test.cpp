// The reservoir-capacitor window's boxes stepped from a typed value that is no item of
// their lists: each box lands on the value's neighbour, and the voltages shown and the
// calculated lines follow as they do for an item picked from the list.
#include "calculators/supply/capselform.h"
#include "calculators/valuestep.h"
#include "calculators/windowtest.h"

namespace {

using calctest::ListStep;
using calctest::ValueStep;

class CapselValueStep : public CalculatorWindowTest<capsel::Form1> {};

TEST_F(CapselValueStep, BothBoxes)
{
    start();
    const std::vector<ValueStep> rows = {
        {"AC", "6.51", ListStep::Down, "7.0"},
        {"AC", "6.51", ListStep::Up, "6.5"},
        {"AC", "6.51", ListStep::WheelDown, "7.0"},
        {"AC", "4", ListStep::Up, "5.0"},   // before the list's start
        {"AC", "12.2", ListStep::Opened, "12.5"},
        {"I", "2.55", ListStep::PageDown, "2.6"},
        {"I", "2.55", ListStep::OpenedUp, "2.5"},
        {"I", "0.05", ListStep::Up, "0.1"},
        {"I", "31", ListStep::Down, "30.0"},   // beyond its end
    };
    for (const ValueStep& r : rows) {
        for (auto [box, value] : {std::pair{"AC", "12"}, std::pair{"I", "1.2"}}) {
            named<platform::VbComboBox>(box)->setText(QString());
            type(named<platform::VbComboBox>(box), QString::fromLatin1(value));
        }
        // The lines are calculated on the command, before the step.
        calctest::checkValueStep(form.get(), r, [this] { named<platform::VbCommandButton>("Command1")->click(); });
    }
}

} // namespace
