// IC: the integrated-circuit database.
#include "IC/form1.h"
#include "IC/icon.h"
#include "IC/frmsplash.h"
#include "appframe/program.h"

int main(int argc, char** argv)
{
    return appframe::runProgram<ic::Form1>(argc, argv, QStringLiteral("IC"), QStringLiteral("IC"), ic::icon(),
                                           [](std::unique_ptr<ic::Form1>& mainWindow) {
                                               // The callback passes on the pointer that owns the
                                               // main window by reference, so it takes over no
                                               // ownership of the window itself.
                                               return new ic::frmSplash(mainWindow);
                                           });
}
