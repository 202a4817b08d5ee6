// Chromar: the resistor colour code.
#include "calculators/Chromar/icon.h"
#include "calculators/Chromar/profile.h"
#include "calculators/toolframe/program.h"

// The window is passed as a factory, so the colour-code window with Chromar's profile exists only
// once the runner calls it.
int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Chromar", chromar::icon(),
                              [] { return std::make_unique<colourcode::Form1>(chromar::profile()); });
}
