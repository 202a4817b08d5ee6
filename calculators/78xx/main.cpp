/*
 * Hands the shared tool runner the 78xx name, its icon and a factory for the regulator window.
 */
#include "calculators/78xx/icon.h"
#include "calculators/supply/regulatorform.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "78xx", regulator::icon(),
                              [] { return std::make_unique<regulator::Form1>(); });
}
