// Wendix: the inductor colour code.
#include "calculators/Wendix/icon.h"
#include "calculators/Wendix/profile.h"
#include "calculators/toolframe/program.h"

// The window is passed as a factory, so the colour-code window with Wendix's profile exists only
// once the runner calls it.
int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Wendix", wendix::icon(),
                              [] { return std::make_unique<colourcode::Form1>(wendix::profile()); });
}
