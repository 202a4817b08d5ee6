/*
 * Runs the shared multivibrator window under the Swingor name, built from Swingor's profile by a
 * factory.
 */
#include "calculators/Swingor/icon.h"
#include "calculators/Swingor/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Swingor", swingor::icon(),
                              [] { return std::make_unique<multivibrator::Form1>(swingor::profile()); });
}
