/*
 * Holds the table of what each diagram picture shows and turns an entry into one line of text in
 * four languages. pinOuts builds the table on first use, findPinOut searches it by picture name,
 * and describePinOut takes an entry and joins its package, leads, case or tab connection and
 * symbols. The language code is turned into an index once, and that index then picks the words
 * from each text array, so the arrays must all keep the same language order. The table is constant
 * once built, so the pointers that a lookup returns stay usable.
 */
#include "diagramkit/pinouts.h"

#include <array>
#include <cctype>

namespace diagramkit {

// The table is a local static: it is built once, at the first call, even if several threads make
// that call together. Callers get a reference to it, so they may keep the address of an entry.
const std::vector<PinOut>& pinOuts()
{
    using enum LeadOrder;
    using enum Symbols;
    // Rows are filled by position: picture, package, order, leads, tab, symbols. Picture, package
    // and tab are all plain strings, so swapping two of them still compiles. In a Numbered row the
    // position of a name is its pin number, and "n.c." has to hold the place of an unconnected
    // pin: in oc02, leaving it out would move E from pin 4 to pin 3. In a WithCase row the case
    // connection must come last, because describePinOut splits it off from there.
    static const std::vector<PinOut> table{
        // The transistor family (Quarvo/diagrams.cpp). t14 is the small germanium
        // transistor of the older kind, a TO1 metal can or a glass envelope, its leads in
        // one row and the collector marked by a dot; the germanium data set files it as TO18.
        {"t01", "TO92", InRow, {"E", "B", "C"}, "", NpnAndPnp},
        {"t02", "TO92", InRow, {"C", "B", "E"}, "", NpnAndPnp},
        {"t03", "TO92", InRow, {"E", "C", "B"}, "", NpnAndPnp},
        {"t04", "TO18", InRow, {"E", "B", "C"}, "", NpnAndPnp},
        {"t05", "TO39 / TO5", InRow, {"E", "B", "C"}, "", NpnAndPnp},
        {"t06", "TO126", InRow, {"E", "C", "B"}, "", NpnAndPnp},
        {"t07", "TO220", InRow, {"B", "C", "E"}, "C", NpnAndPnp},
        {"t08", "TO3", WithCase, {"B", "E", "C"}, "", NpnAndPnp},
        {"t09", "SOT23", Numbered, {"B", "E", "C"}, "", NpnAndPnp},
        {"t10", "TO202", InRow, {"B", "C", "E"}, "C", NpnAndPnp},
        {"t11", "TO218", InRow, {"B", "C", "E"}, "", NpnAndPnp},
        {"t12", "TO66", WithCase, {"B", "E", "C"}, "", NpnAndPnp},
        {"t13", "SOT89", Numbered, {"B", "C", "E"}, "C", NpnAndPnp},
        {"ts1", "TO220", InRow, {"B", "C", "E"}, "C", NpnDarlington},
        {"ts2", "TO220", InRow, {"B", "C", "E"}, "C", PnpDarlington},
        {"ts3", "TO126", InRow, {"E", "C", "B"}, "", NpnDarlington},
        {"ts4", "TO126", InRow, {"E", "C", "B"}, "", PnpDarlington},
        {"t14", "TO1 / glass", InRow, {"E", "B", "C"}, "", NpnAndPnp},
        // The field-effect transistors (FET/diagrams.cpp).
        {"f01", "TO92", InRow, {"D", "S", "G"}, "", Jfets},
        {"f02", "TO92", InRow, {"S", "G", "D"}, "", Jfets},
        {"f03", "TO92", InRow, {"S", "G", "D"}, "", Mosfets},
        {"f04", "TO92", InRow, {"D", "G", "S"}, "", Mosfets},
        {"f05", "SOT23", Numbered, {"G", "S", "D"}, "", Mosfets},
        {"f06", "SOT23", Numbered, {"D", "S", "G"}, "", Jfets},
        {"f07", "TO220", InRow, {"G", "D", "S"}, "D", Mosfets},
        {"f08", "TO3", WithCase, {"G", "S", "D"}, "", Mosfets},
        {"f09", "TO18", InRow, {"S", "D", "G"}, "", Jfets},
        // The thyristors and triacs (Thyristor/diagrams.cpp).
        {"th01", "TO92", InRow, {"K", "G", "A"}, "", Thyristor},
        {"th02", "TO92", InRow, {"A", "G", "K"}, "", Thyristor},
        {"th03", "TO126", InRow, {"K", "A", "G"}, "", Thyristor},
        {"th04", "TO220", InRow, {"K", "A", "G"}, "A", Thyristor},
        {"th05", "TO220 insulated", InRow, {"K", "A", "G"}, "iso", Thyristor},
        {"th06", "TO218 / TOP3", InRow, {"K", "A", "G"}, "", Thyristor},
        {"tr01", "TO92", InRow, {"A1", "G", "A2"}, "", Triac},
        {"tr02", "TO92", InRow, {"A2", "G", "A1"}, "", Triac},
        {"tr03", "TO126", InRow, {"A1", "A2", "G"}, "", Triac},
        {"tr04", "TO220", InRow, {"A1", "A2", "G"}, "A2", Triac},
        {"tr05", "TO220 insulated", InRow, {"A1", "A2", "G"}, "iso", Triac},
        {"tr06", "TOP3 insulated", InRow, {"A1", "A2", "G"}, "", Triac},
        // The optocouplers (Opto/diagrams.cpp), seen from above: pins 1 to n/2 down the
        // left side, the others up the right side.
        {"oc01", "DIP4", Numbered, {"A", "K", "E", "C"}, "", OptoTransistor},
        {"oc02", "DIP6", Numbered, {"A", "K", "n.c.", "E", "C", "B"}, "", OptoTransistor},
        {"oc03", "DIP6", Numbered, {"A", "K", "n.c.", "E", "C", "n.c."}, "", OptoTransistor},
        {"oc04", "DIP6", Numbered, {"A", "K", "n.c.", "E", "C", "B"}, "", OptoDarlington},
        {"oc05", "DIP4", Numbered, {"A", "K", "E", "C"}, "", OptoDarlington},
        {"oc06", "DIP6", Numbered, {"A", "K", "n.c.", "MT1", "n.c.", "MT2"}, "", OptoTriac},
        {"oc07", "DIP6", Numbered, {"A", "K", "n.c.", "MT1", "n.c.", "MT2"}, "", OptoZeroCrossingTriac},
        {"oc08", "DIP6", Numbered, {"A", "K", "n.c.", "K", "A", "G"}, "", OptoThyristor},
        {"oc09", "DIP6", Numbered, {"AC", "AC", "n.c.", "E", "C", "B"}, "", OptoTransistor},
        {"oc10", "DIP4", Numbered, {"AC", "AC", "E", "C"}, "", OptoTransistor},
        {"oc11", "DIP8", Numbered, {"n.c.", "A", "K", "n.c.", "GND", "Vo", "VE", "Vcc"}, "", OptoLogicGate},
        {"oc12", "DIP8", Numbered, {"n.c.", "A", "K", "n.c.", "GND", "Vo", "VB", "Vcc"}, "", OptoPhotodiodeTransistor},
        {"oc13", "DIP8", Numbered, {"A1", "K1", "A2", "K2", "E2", "C2", "E1", "C1"}, "", OptoTransistor},
        {"oc14", "DIP16", Numbered,
         {"A1", "K1", "A2", "K2", "A3", "K3", "A4", "K4", "E4", "C4", "E3", "C3", "E2", "C2", "E1", "C1"}, "",
         OptoTransistor},
        {"oc15", "DIP6", Numbered, {"A", "K", "n.c.", "Vo", "GND", "Vcc"}, "", OptoSchmittTrigger},
        {"oc16", "DIP8", Numbered, {"n.c.", "A", "K", "n.c.", "GND", "Vo", "VB", "Vcc"}, "", OptoPhotodiodeDarlington},
    };
    return table;
}

// Walks the table from the start and returns the first match, which is enough because picture
// names are unique. "T07" finds t07, but "t07.bmp" finds nothing, since the whole name has to
// match. An empty name gives nullptr, as no row has one.
const PinOut* findPinOut(std::string_view picture)
{
    // Compares two names without regard to letter case and without making lower-case copies.
    const auto same = [](std::string_view a, std::string_view b) {
        // Unequal lengths settle the matter at once, so "t1" does not match "t10". The test also
        // keeps b[i] in range below, as the loop counts only to the length of a.
        if (a.size() != b.size())
            return false;
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char outside ASCII can have.
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    // The loop variable must stay a reference: the address returned is that of the table's own
    // entry, while that of a copy would dangle after the return.
    for (const PinOut& p : pinOuts())
        if (same(p.picture, picture))
            return &p;
    return nullptr;
}

namespace {

using Texts = std::array<const char*, 4>;   // "DE", "FR", "NL", "UK"

// Gives the position of a language in a Texts array: 0 for "DE", 1 for "FR", 2 for "NL", 3 for
// "UK". The comparison is exact, so "fr" in small letters falls through to 0, German, as does an
// empty code. The result is always a valid index, and the callers use it unchecked.
size_t languageOf(std::string_view code)
{
    if (code == "FR")
        return 1;
    if (code == "NL")
        return 2;
    if (code == "UK")
        return 3;
    return 0;
}

// The words that introduce a value end in a space, since describePinOut appends the value directly
// behind them.
constexpr Texts kPackage{"Gehäuse ", "Boîtier ", "Behuizing ", "Package "};
constexpr Texts kLeads{"Anschlüsse ", "broches ", "aansluitingen ", "leads "};
constexpr Texts kPins{"Pins ", "broches ", "pinnen ", "pins "};
constexpr Texts kCase{"Gehäuse an ", "boîtier relié à ", "behuizing aan ", "case connected to "};
constexpr Texts kTab{"Kühlfahne an ", "languette reliée à ", "koellip aan ", "tab connected to "};
// No trailing space here: nothing is put behind this text within its part.
constexpr Texts kTabInsulated{"Kühlfahne isoliert", "languette isolée", "koellip geïsoleerd", "tab insulated"};
constexpr Texts kAnd{" und ", " et ", " en ", " and "};
// French sets a space before the semicolon as well, which is why the break between parts depends
// on the language.
constexpr Texts kPartBreak{"; ", " ; ", "; ", "; "};

// Returns the words for the symbols, or nullptr when there are none to name. The pointer leads to
// a string literal, so it stays valid and the caller must not free it. The language must be an
// index from languageOf, because the array access is not range-checked.
const char* symbolsText(Symbols s, size_t language)
{
    static constexpr Texts kNpnAndPnp{"Symbole npn und pnp", "symboles npn et pnp", "symbolen npn en pnp",
                                      "symbols npn and pnp"};
    static constexpr Texts kNpnDarlington{"Symbol npn-Darlington", "symbole Darlington npn", "symbool npn-darlington",
                                          "symbol npn Darlington"};
    static constexpr Texts kPnpDarlington{"Symbol pnp-Darlington", "symbole Darlington pnp", "symbool pnp-darlington",
                                          "symbol pnp Darlington"};
    static constexpr Texts kJfets{"Symbole n- und p-Kanal-JFET", "symboles JFET canal N et canal P",
                                  "symbolen n- en p-kanaal-JFET", "symbols n- and p-channel JFET"};
    static constexpr Texts kMosfets{"Symbole n- und p-Kanal-MOSFET", "symboles MOSFET canal N et canal P",
                                    "symbolen n- en p-kanaal-MOSFET", "symbols n- and p-channel MOSFET"};
    static constexpr Texts kThyristor{"Symbol Thyristor", "symbole thyristor", "symbool thyristor", "symbol thyristor"};
    static constexpr Texts kTriac{"Symbol Triac", "symbole triac", "symbool triac", "symbol triac"};
    static constexpr Texts kOptoTransistor{"Ausgang Fototransistor", "sortie phototransistor", "uitgang fototransistor",
                                           "output phototransistor"};
    static constexpr Texts kOptoDarlington{"Ausgang Foto-Darlington", "sortie photo-Darlington",
                                           "uitgang foto-darlington", "output photo-Darlington"};
    static constexpr Texts kOptoTriac{"Ausgang Fototriac", "sortie phototriac", "uitgang fototriac", "output phototriac"};
    static constexpr Texts kOptoZeroCrossingTriac{
        "Ausgang Fototriac mit Nulldurchgangsschaltung", "sortie phototriac avec détection du passage à zéro",
        "uitgang fototriac met nuldoorgangsschakeling", "output phototriac with zero-crossing circuit"};
    static constexpr Texts kOptoThyristor{"Ausgang Fotothyristor", "sortie photothyristor", "uitgang fotothyristor",
                                          "output photothyristor"};
    static constexpr Texts kOptoLogicGate{"Ausgang Logikgatter mit Freigabe", "sortie porte logique avec validation",
                                          "uitgang logische poort met vrijgave", "output logic gate with enable"};
    static constexpr Texts kOptoPhotodiodeTransistor{"Ausgang Fotodiode und Transistor", "sortie photodiode et transistor",
                                                     "uitgang fotodiode en transistor",
                                                     "output photodiode and transistor"};
    static constexpr Texts kOptoSchmittTrigger{"Ausgang Schmitt-Trigger", "sortie trigger de Schmitt",
                                               "uitgang schmitttrigger", "output Schmitt trigger"};
    static constexpr Texts kOptoPhotodiodeDarlington{
        "Ausgang Fotodiode und geteilter Darlington", "sortie photodiode et Darlington séparé",
        "uitgang fotodiode en gesplitste darlington", "output photodiode and split Darlington"};
    // Without a default label, compilers that warn about unhandled enumerators can point out a
    // symbol added to the enum but not here.
    switch (s) {
    case Symbols::None: return nullptr;
    case Symbols::NpnAndPnp: return kNpnAndPnp[language];
    case Symbols::NpnDarlington: return kNpnDarlington[language];
    case Symbols::PnpDarlington: return kPnpDarlington[language];
    case Symbols::Jfets: return kJfets[language];
    case Symbols::Mosfets: return kMosfets[language];
    case Symbols::Thyristor: return kThyristor[language];
    case Symbols::Triac: return kTriac[language];
    case Symbols::OptoTransistor: return kOptoTransistor[language];
    case Symbols::OptoDarlington: return kOptoDarlington[language];
    case Symbols::OptoTriac: return kOptoTriac[language];
    case Symbols::OptoZeroCrossingTriac: return kOptoZeroCrossingTriac[language];
    case Symbols::OptoThyristor: return kOptoThyristor[language];
    case Symbols::OptoLogicGate: return kOptoLogicGate[language];
    case Symbols::OptoPhotodiodeTransistor: return kOptoPhotodiodeTransistor[language];
    case Symbols::OptoSchmittTrigger: return kOptoSchmittTrigger[language];
    case Symbols::OptoPhotodiodeDarlington: return kOptoPhotodiodeDarlington[language];
    }
    // Reached only by a value that is not one of the enumerators; it is then treated like None.
    return nullptr;
}

} // namespace

// Builds the text part by part, with a break before each part after the first. For t08 in "UK":
// the package is TO3, two of the three leads are listed and the third goes to the case, which
// gives "Package TO3; leads B and E; case connected to C; symbols npn and pnp".
std::string describePinOut(const PinOut& pinOut, std::string_view langCode)
{
    const size_t language = languageOf(langCode);
    const std::string partBreak = kPartBreak[language];
    // The first operand has to be a std::string, as two C strings cannot be added.
    std::string text = std::string(kPackage[language]) + pinOut.package + partBreak;
    // WithCase holds back the last name for the case part, so {"B", "E", "C"} lists two leads. The
    // test for an empty list matters because size() is unsigned: 0 - 1 would wrap to a huge count.
    const size_t shown = pinOut.order == LeadOrder::WithCase && !pinOut.leads.empty() ? pinOut.leads.size() - 1
                                                                                          : pinOut.leads.size();
    text += pinOut.order == LeadOrder::Numbered ? kPins[language] : kLeads[language];
    for (size_t i = 0; i < shown; ++i) {
        // The word for "and" comes only before the last listed lead of a WithCase picture; the
        // other layouts use commas throughout, as in "B, C, E" for t07.
        if (i > 0)
            text += pinOut.order == LeadOrder::WithCase && i + 1 == shown ? kAnd[language] : ", ";
        // Pins count from 1 and the index from 0: f05 becomes "1 G, 2 S, 3 D".
        if (pinOut.order == LeadOrder::Numbered)
            text += std::to_string(i + 1) + ' ';
        text += pinOut.leads[i];
    }
    // shown is smaller than the list only if a name was held back, so back() is not called on an
    // empty list.
    if (pinOut.order == LeadOrder::WithCase && shown < pinOut.leads.size())
        text += partBreak + kCase[language] + pinOut.leads.back();
    // Wrapped in a string_view to compare characters; a bare == would compare addresses. Insulated
    // tabs are handled first, or th05 would read "tab connected to iso". The tab must not be null:
    // "" stands for none, and the test below reads its first character.
    if (std::string_view(pinOut.tab) == "iso")
        text += partBreak + kTabInsulated[language];
    else if (*pinOut.tab)
        text += partBreak + kTab[language] + pinOut.tab;
    // A nullptr, as for None, leaves out the part together with its break.
    if (const char* symbols = symbolsText(pinOut.symbols, language))
        text += partBreak + symbols;
    return text;
}

} // namespace diagramkit
