/*
 * Assembles the whole configuration of the germanium transistor program as one constant object.
 * The first call fills a local profile, takes the four language rows from the caption builder, and
 * keeps the result in a static that later calls hand out by reference. Language rows stand in the
 * order DE, FR, NL, UK, so an index such as [2] means Dutch in questions and print texts alike.
 * Counts have to agree: strip cells with strip offsets, column headers with record fields.
 */
#include "Ambrel/germanium.h"

#include "appframe/iconsymbols.h"
#include "dbprofile/printlayout.h"

namespace ambrel {

namespace {

using dbprofile::CaptionSet;

// The main window's texts: 24 captions in the order they are applied (the 15th is the
// window title), the heading strips' cells and the ten column headers.
std::array<CaptionSet, 4> germaniumCaptionSets()
{
    // The outer braces open the std::array, the inner ones its elements. Each row passes only its
    // window title, Form1, as a text of its own to transistorCaptions.
    return {{
        {QStringLiteral("DE"),
         dbprofile::transistorCaptions("DE", {{"Form1", "Vivododoz Ovorodadever"}}),
         {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "ß-hfe", "Gehäuse"},
         {"Vergleichstypen", "Abbildung", "Menge"},
         {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         dbprofile::transistorCaptions("FR", {{"Form1", "Transistors au germanium"}}),
         {"Polarité", "Tension (V)", "Courant (A)", "Puissance (W)", "ß-hfe", "Boîtier"},
         {"Types similaires", "Dessin", "Nombre"},
         {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         dbprofile::transistorCaptions("NL", {{"Form1", "Germanium-transistoren"}}),
         {"Polariteit", "Spanning (V)", "Stroom (A)", "Vermogen (W)", "ß-hfe", "Behuizing"},
         {"Vergelijkbare typen", "Afbeelding", "Aantal"},
         {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         dbprofile::transistorCaptions("UK", {{"Form1", "Germanium transistors"}}),
         {"Polarity", "Voltage (V)", "Current (A)", "Power (W)", "ß-hfe", "Package"},
         {"Equivalent types", "Diagram", "Quantity"},
         {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

} // namespace

const dbprofile::DbProfile& germaniumProfile()
{
    // The lambda runs on the first call only; C++ makes concurrent first callers wait until it has
    // finished.
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p;
        p.programName = QStringLiteral("Ambrel");
        p.appTitle = QStringLiteral("Vivododoz Ovorodadever");
        p.designTitle = QStringLiteral("Germanium-Transistoren");
        p.runTimeGermanTitle = QStringLiteral("Vivododoz Ovorodadever");
        p.splashWidthTwips = 4395;
        p.splashHeightTwips = 1830;
        p.polarity.secondAtStart = true;
        // The delete question's warning ends with " !"; the French and English picture
        // questions end at the closing quote (rows: DE, FR, NL, UK).
        p.deleteQuestion[0].sentence = "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden !";
        p.deleteQuestion[1].sentence = "Il est impossible d'annuler la suppression d'un composant !";
        p.deleteQuestion[2].sentence = "Het wissen van een component kan niet ongedaan worden gemaakt !";
        p.deleteQuestion[3].sentence = "Deleted components cannot be restored !";
        p.pictureQuestion[1].second = "";
        p.pictureQuestion[3].second = "";
        p.dataFile = QStringLiteral("\\Dat\\Ge.zdt");
        p.picturePattern = QStringLiteral("t0*.bmp;t1*.bmp;t2*.bmp;t3*.bmp;t4*.bmp;t5*.bmp;ts*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\GeHlp");
        p.iconTile = QColor(165, 110, 30);
        p.iconSymbol = appframe::iconsymbols::bipolarTransistor;
        p.recordIconResource = 110;   // the transistor disc
        // Same order as the ten column headers: a field moved here needs its header moved in all
        // four language rows.
        p.fields = {
            {QStringLiteral("Type"), 3, false},
            {QStringLiteral("Pol"), 1, true},
            {QStringLiteral("U"), 1, true},
            {QStringLiteral("I"), 1, true},
            {QStringLiteral("P"), 1, true},
            {QStringLiteral("Hfe"), 2, true},
            {QStringLiteral("Abb"), 1, true},
            {QStringLiteral("Geh"), 1, true},
            {QStringLiteral("Vergleichstypen"), 8, false},
            {QStringLiteral("Menge"), 2, true},
        };
        p.captions = germaniumCaptionSets();
        // Offsets are the cells' left edges in pixels. Six cells at a pitch of 104 put the last at
        // 5 * 104 = 520, and the width of 625 leaves it 105.
        p.strip1 = {625, {0, 104, 208, 312, 416, 520}};
        // The first cell spans three pitches, 0 to 312, to hold the equivalent types.
        p.strip2 = {521, {0, 312, 416}};
        // There is no Darlington line; the Dutch kind label has a doubled colon.
        p.printTexts = dbprofile::sharedPrintTexts(
            {"Germaniumtransistor", "Transistors au germanium", "Germanium-transistoren", "Germanium transistors"});
        // Has to follow the assignment of printTexts, which would overwrite it. The loop variable
        // is a reference, so the rows themselves change and not copies.
        for (dbprofile::PrintTexts& row : p.printTexts)
            row.darlington = nullptr;
        p.printTexts[2].typeLabel = "     Type onderdeel:: .. ";
        p.datasheetHfeLikeUnits = true;
        return p;
    }();
    return profile;
}

} // namespace ambrel
