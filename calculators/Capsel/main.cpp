#include "calculators/supply/capselform.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Capsel", [] { return std::make_unique<capsel::Form1>(); });
}
