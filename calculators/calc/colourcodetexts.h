#pragma once
#include <QString>

// The caption sets of the two colour-code tools, by language code.
namespace calc {

struct ColourCodeCaptions {
    const char* title;
    const char* menu1;
    const char* colourCode;   // the chart item, also the chart's and the picker's title
    const char* exit;
    const char* menu2;
    const char* reset;
    const char* menu3;
    const char* language;
    const char* frame1;       // nullptr: the tool has no frame captions
    const char* frame2;
    const char* print;        // the chart window's buttons
    const char* close;
};

// The set for a code compared exactly with "DE", "FR", "NL", "UK"; nullptr for any other.
const ColourCodeCaptions* resistorCaptions(const QString& langCode);
const ColourCodeCaptions* inductorCaptions(const QString& langCode);

} // namespace calc
