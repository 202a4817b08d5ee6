#include "calculators/Swingor/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Swingor", [] { return std::make_unique<multivibrator::Form1>(swingor::profile()); });
}
