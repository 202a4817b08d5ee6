/*
 * Hands the shared tool runner the Davuv name, its icon and a window factory.
 */
#include "calculators/Davuv/icon.h"
#include "calculators/ohm/form1.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Davuv", davuv::icon(), [] { return std::make_unique<davuv::Form1>(); });
}
