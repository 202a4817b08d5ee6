/*
 * Runs the shared series-resistor window under the Tolvik name, built from Tolvik's profile by a
 * factory.
 */
#include "calculators/Tolvik/icon.h"
#include "calculators/Tolvik/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Tolvik", tolvik::icon(),
                              [] { return std::make_unique<seriesres::Form1>(tolvik::profile()); });
}
