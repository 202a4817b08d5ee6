// Every database program's criterion boxes stepped from a typed value that is no item of
// their lists, as a user steps with the keys, the wheel or the opened list: each box lands
// on the value's neighbour in the list, and the step runs the box's Change and Click once
// each, as a step from an item does.
#include "Ambrel/gefixture.h"
#include "dbcore/programs.h"
#include "support/liststep.h"
#include "support/focuscheck.h"

#include <QSignalSpy>
#include <algorithm>
#include <iterator>

namespace {

using dbtest::DatabaseProgram;
using platform::VbComboBox;
using testsupport::ListStep;
using testsupport::ValueStep;

// The value lists the programs share under German settings ("NONE" first); the diode
// database's power list is its current list, so the power rows stay where both agree.
const ValueStep kRows[] = {
    {"cboU", "47", ListStep::Down, "50"},
    {"cboU", "47", ListStep::Up, "45"},
    {"cboU", "110", ListStep::WheelDown, "125"},
    {"cboU", "110", ListStep::OpenedUp, "100"},
    {"cboU", "2500", ListStep::Down, "2000"},   // beyond the list's end
    {"cboU", "5", ListStep::Up, "10"},          // before its first number
    {"cboI", "0,07", ListStep::Down, "0,1"},
    {"cboI", "0,07", ListStep::Up, "0,05"},
    {"cboI", "1,25", ListStep::PageDown, "1,3"},
    {"cboI", "1,25", ListStep::PageUp, "1,2"},
    {"cboI", "22,5", ListStep::Opened, "23"},
    {"cboI", "600", ListStep::Down, "500"},
    {"cboP", "0,12", ListStep::Down, "0,15"},
    {"cboP", "0,12", ListStep::Up, "0,1"},
    {"cboP", "0,33", ListStep::WheelUp, "0,3"},
    {"cboP", "0,33", ListStep::Opened, "0,35"},
    {"cboP", "0,01", ListStep::Up, "0,05"},
    {"cboUz", "4,5", ListStep::Down, "4,7"},
    {"cboUz", "4,5", ListStep::Up, "4,3"},
    {"cboUz", "14", ListStep::OpenedUp, "13"},
    {"cboUz", "400", ListStep::Down, "390"},
    {"cboUz", "0,5", ListStep::Up, "1"},
};

class CriterionStep : public GermaniumFixture, public ::testing::WithParamInterface<DatabaseProgram> {};

TEST_P(CriterionStep, TypedValuesStepToTheirNeighbours)
{
    const DatabaseProgram& c = GetParam();
    useProfile(c.profile(), c.panel);
    install(QByteArray("DE\r\n"), dbtest::bundledData(c.dataFile));
    dbcore::Form1* f = start();
    ASSERT_NE(f, nullptr);
    testsupport::showActive(f);

    // Every box the user types a criterion into has rows.
    for (const VbComboBox* box : f->findChildren<VbComboBox*>()) {
        const bool hasRows = std::any_of(std::begin(kRows), std::end(kRows),
                                         [&](const ValueStep& r) { return box->objectName() == QLatin1String(r.box); });
        EXPECT_TRUE(hasRows || !box->isEditable()) << "no rows for " << box->objectName().toStdString();
    }
    int tried = 0;
    for (const ValueStep& r : kRows) {
        auto* box = f->findChild<VbComboBox*>(QLatin1String(r.box));
        if (!box)
            continue;
        ++tried;
        SCOPED_TRACE(testing::PrintToString(r));
        ASSERT_TRUE(box->isEditable());
        box->setFocus();
        testsupport::typeAfterSteps(box, QString::fromLatin1(r.typed));
        ASSERT_EQ(box->text(), QString::fromLatin1(r.typed));
        QSignalSpy changes(box, &VbComboBox::Change);
        QSignalSpy clicks(box, &VbComboBox::Click);
        testsupport::stepList(box, r.way);
        EXPECT_EQ(box->text(), QString::fromLatin1(r.after));
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(clicks.count(), 1);
    }
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, CriterionStep, ::testing::ValuesIn(dbtest::databasePrograms()), dbtest::programName);

} // namespace
