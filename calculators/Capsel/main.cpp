/*
 * Hands the shared tool runner the Capsel name, its icon and a window factory.
 */
#include "calculators/Capsel/icon.h"
#include "calculators/supply/capselform.h"
#include "calculators/toolframe/program.h"

int main(int argc, char** argv)
{
    return toolframe::runTool(argc, argv, "Capsel", capsel::icon(), [] { return std::make_unique<capsel::Form1>(); });
}
