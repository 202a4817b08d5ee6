// Chromar: the resistor colour code.
#include "calculators/Chromar/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Chromar", [] { return std::make_unique<colourcode::Form1>(chromar::profile()); });
}
