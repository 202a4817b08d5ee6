/*
 * Runs the shared multivibrator window under the Swingar name, built from Swingar's profile by a
 * factory.
 */
#include "calculators/Swingar/icon.h"
#include "calculators/Swingar/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Swingar", swingar::icon(),
                              [] { return std::make_unique<multivibrator::Form1>(swingar::profile()); });
}
