/*
 * Runs the shared voltage-divider window under the Splitra name, built from Splitra's profile by a
 * factory.
 */
#include "calculators/Splitra/icon.h"
#include "calculators/Splitra/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Splitra", splitra::icon(),
                              [] { return std::make_unique<divider::Form1>(splitra::profile()); });
}
