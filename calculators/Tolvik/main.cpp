#include "calculators/Tolvik/profile.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Tolvik", [] { return std::make_unique<seriesres::Form1>(tolvik::profile()); });
}
