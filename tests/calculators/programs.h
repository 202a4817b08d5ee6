#pragma once
// The calculators, each with its icon and its main window as its main.cpp makes them: the
// checks that look at every calculator side by side (icons, captions) take them from this one
// list, and fail naming a calculator the build has (programlist.h) that it lacks.
#include "calculators/78xx/icon.h"
#include "calculators/Capsel/icon.h"
#include "calculators/Chromar/icon.h"
#include "calculators/Chromar/profile.h"
#include "calculators/Davuv/icon.h"
#include "calculators/Minvo/icon.h"
#include "calculators/Minvo/profile.h"
#include "calculators/Splitra/icon.h"
#include "calculators/Splitra/profile.h"
#include "calculators/Splitra3/icon.h"
#include "calculators/Splitra3/profile.h"
#include "calculators/Swingar/icon.h"
#include "calculators/Swingar/profile.h"
#include "calculators/Swingor/icon.h"
#include "calculators/Swingor/profile.h"
#include "calculators/Tolvik/icon.h"
#include "calculators/Tolvik/profile.h"
#include "calculators/Wendix/icon.h"
#include "calculators/Wendix/profile.h"
#include "calculators/colourcode/form1.h"
#include "calculators/divider/form1.h"
#include "calculators/multivibrator/form1.h"
#include "calculators/ohm/form1.h"
#include "calculators/seriesres/form1.h"
#include "calculators/supply/capselform.h"
#include "calculators/supply/regulatorform.h"
#include "programlist.h"
#include "support/programrows.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace calctest {

struct CalculatorProgram {
    const char* name;
    appframe::ProgramSymbol (*icon)();
    std::unique_ptr<toolframe::ToolWindow> (*window)();
};

// The main window of a calculator whose window takes no profile.
template <class Form>
std::unique_ptr<toolframe::ToolWindow> window()
{
    return std::make_unique<Form>();
}
// The main window of a calculator whose window family takes the program's profile.
template <class Form, auto profile>
std::unique_ptr<toolframe::ToolWindow> window()
{
    return std::make_unique<Form>(profile());
}

inline const std::vector<CalculatorProgram>& calculatorPrograms()
{
    static const std::vector<CalculatorProgram> programs{
        {"Chromar", chromar::icon, window<colourcode::Form1, chromar::profile>},
        {"Wendix", wendix::icon, window<colourcode::Form1, wendix::profile>},
        {"Davuv", davuv::icon, window<davuv::Form1>},
        {"Tolvik", tolvik::icon, window<seriesres::Form1, tolvik::profile>},
        {"Minvo", minvo::icon, window<seriesres::Form1, minvo::profile>},
        {"Splitra", splitra::icon, window<divider::Form1, splitra::profile>},
        {"Splitra3", splitra3::icon, window<divider::Form1, splitra3::profile>},
        {"Capsel", capsel::icon, window<capsel::Form1>},
        {"78xx", regulator::icon, window<regulator::Form1>},
        {"Swingar", swingar::icon, window<multivibrator::Form1, swingar::profile>},
        {"Swingor", swingor::icon, window<multivibrator::Form1, swingor::profile>},
    };
    return programs;
}

// The calculators the build has (lumora_calculator_program) that calculatorPrograms() lacks.
inline QStringList calculatorsWithoutARow()
{
    return testsupport::programsWithoutARow(programlist::kCalculators, calculatorPrograms());
}

} // namespace calctest
