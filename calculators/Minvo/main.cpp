/*
 * Runs the shared series-resistor window under the Minvo name, built from Minvo's profile by a
 * factory.
 */
#include "calculators/Minvo/icon.h"
#include "calculators/Minvo/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Minvo", minvo::icon(),
                              [] { return std::make_unique<seriesres::Form1>(minvo::profile()); });
}
