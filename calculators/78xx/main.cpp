#include "calculators/supply/regulatorform.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "78xx", [] { return std::make_unique<regulator::Form1>(); });
}
