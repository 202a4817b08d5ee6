#pragma once
#include <QString>

// The menu captions that the series-resistor calculators and the voltage dividers share.
namespace calc {

struct ToolMenuCaptions {
    const char* file;       // Menu1
    const char* exit;       // M1Exit
    const char* edit;       // Menu2
    const char* reset;      // M2Reset
    const char* options;    // Menu3
    const char* formula;    // M3Formel
    const char* language;   // M3Lang, ends in two blanks
};

// The set for a code compared exactly with "DE", "FR", "NL", "UK"; nullptr for any other.
const ToolMenuCaptions* toolMenuCaptions(const QString& langCode);

} // namespace calc
