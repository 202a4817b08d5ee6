#pragma once
#include "calculators/calc/colourcode.h"

#include <QString>

#include <optional>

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

// What a screen reader says for the colour-code tools' bands and swatches, in the language
// of a code ("DE", "FR", "NL", "UK"; German for any other). A band: its place in the
// component (1 ...), the component's count of bands (which tells the 4-band resistor from
// the 5-band one shown beside it) and its colour, or that no colour is chosen yet:
// "Ring 1 von 4: rot", "Band 3 of 5: not chosen". A swatch: its colour. The colour names
// are the picker's.
QString spokenBand(const QString& langCode, int place, int bands, std::optional<CodeColour> colour, bool resistorTool);
QString spokenColour(const QString& langCode, CodeColour colour, bool resistorTool);

} // namespace calc
