#pragma once
#include <QString>

// The menu tree that the regulator and the reservoir-capacitor calculators share: File with
// Exit, Options with Formula, Skin and Language. Its captions by language code.
namespace calc {

struct FormelMenuCaptions {
    const char* file;
    const char* exit;
    const char* options;
    const char* formel;
    const char* language;   // ends in three blanks
};

// The design captions, kept for any code but the four.
inline constexpr FormelMenuCaptions kFormelMenuDesign{"&Dat", "Beend", "&Optio", "Forme", "Sprac"};

// The set for "DE", "FR", "NL", "UK" (exact comparison); nullptr for any other code.
const FormelMenuCaptions* formelMenuCaptions(const QString& langCode);

} // namespace calc
