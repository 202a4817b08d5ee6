/*
 * Runs the shared voltage-divider window under the Splitra3 name, built from Splitra3's profile by
 * a factory.
 */
#include "calculators/Splitra3/icon.h"
#include "calculators/Splitra3/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Splitra3", splitra3::icon(),
                              [] { return std::make_unique<divider::Form1>(splitra3::profile()); });
}
