// What each database diagram shows: its picture name, the package, the leads in the order
// the picture shows them and the symbols beside them. The one table both the drawing sources
// of the families' diagrams (Quarvo/, FET/, Thyristor/, Opto/diagrams.cpp), which take the
// package and lead names from it, and the database programs, which tell a listener what the
// shown record's diagram shows, read. Plain C++: no drawing here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace diagramkit {

// How a picture lays out the leads it names.
enum class LeadOrder {
    InRow,      // in the order the outline shows them (from the left, or round a metal can)
    Numbered,   // pins numbered from 1 (SOT and DIP packages seen from above)
    WithCase,   // two leads; the last name is what the case is connected to
};

// The symbols a picture draws beside the package; an optocoupler's, the element its LED
// drives.
enum class Symbols {
    None,
    NpnAndPnp,
    NpnDarlington,
    PnpDarlington,
    Jfets,
    Mosfets,
    Thyristor,
    Triac,
    OptoTransistor,
    OptoDarlington,
    OptoTriac,
    OptoZeroCrossingTriac,
    OptoThyristor,
    OptoLogicGate,
    OptoPhotodiodeTransistor,
    OptoSchmittTrigger,
    OptoPhotodiodeDarlington,
};

struct PinOut {
    const char* picture;              // the file name without ".bmp"
    const char* package;              // the case name the picture shows
    LeadOrder order;
    std::vector<const char*> leads;   // InRow, WithCase: as drawn; Numbered: pins 1, 2, ...
    const char* tab;                  // what a drawn tab is connected to ("iso": insulated); "" for none
    Symbols symbols;
};

// Every diagram's pin-out, the transistor family's (Abb), the FET's (Abb), the thyristor's
// and triac's (Abb) and the optocoupler's (ocAbb); picture names are unique across them.
const std::vector<PinOut>& pinOuts();
// The pin-out of a picture name, letter case ignored; nullptr for a picture the table does
// not know (the placeholder, a picture of the user's own).
const PinOut* findPinOut(std::string_view picture);
// What the diagram shows, as a listener hears it, in UTF-8 in the language of a code ("DE",
// "FR", "NL", "UK"; German for any other): the package, its leads in order, and the symbols.
std::string describePinOut(const PinOut& pinOut, std::string_view langCode);

} // namespace diagramkit
