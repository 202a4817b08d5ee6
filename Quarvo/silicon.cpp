/*
 * Configures the shared database program as the silicon transistor database. The texts of the four
 * languages, the record's fields, the file names and the heading strip measures are gathered into
 * one profile, which is built on the first call of siliconProfile() and then handed out by
 * reference. The print text functions read the table inside that same profile, so what they hand
 * out can point into it for the rest of the process.
 */
#include "Quarvo/silicon.h"

#include "appframe/iconsymbols.h"
#include "dbprofile/langtable.h"
#include "dbprofile/printlayout.h"

namespace quarvo {

namespace {

using dbprofile::CaptionSet;

// The four caption sets, German first.
std::array<CaptionSet, 4> captionSets()
{
    // A row holds the language code, the control captions, six cells for strip1, four cells for
    // strip2 and eleven column headers. The headers stand in the order of p.fields in
    // siliconProfile(), and the cells in the order of the strips' offsets, so a change to one list
    // has to be made in the others too.
    return {{
        {QStringLiteral("DE"),
         dbprofile::transistorCaptions("DE", {{"Form1", "Zerurizo Vureruveduda"}}),
         {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "ß-hfe", "Gehäuse"},
         {"Vergleichstypen", "Darlington", "Abbildung", "Menge"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         dbprofile::transistorCaptions("FR", {{"Form1", "Transistors au silicium"}}),
         {"Polarité", "Tension (V)", "Courant (A)", "Puissance (W)", "ß-hfe", "Boîtier"},
         {"Types similaires", "Darlington", "Dessin", "Nombre"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         dbprofile::transistorCaptions("NL", {{"Form1", "Silicium-transistoren"}}),
         {"Polariteit", "Spanning (V)", "Stroom (A)", "Vermogen (W)", "ß-hfe", "Behuizing"},
         {"Vergelijkbare typen", "Darlington", "Afbeelding", "Aantal"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         dbprofile::transistorCaptions("UK", {{"Form1", "Silicon transistors"}}),
         {"Polarity", "Voltage (V)", "Current (A)", "Power (W)", "ß-hfe", "Package"},
         {"Equivalent types", "Darlington", "Diagram", "Quantity"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

} // namespace

const dbprofile::PrintTexts* siliconPrintTexts(const QString& code)
{
    return dbprofile::textsFor(siliconProfile().printTexts, code);
}

QList<const dbprofile::PrintTexts*> siliconPrintLanguages()
{
    QList<const dbprofile::PrintTexts*> all;
    // The loop variable must stay a reference: its address goes into the list, and the address of
    // a copy would dangle after the loop step.
    for (const dbprofile::PrintTexts& t : siliconProfile().printTexts)
        all.append(&t);
    return all;
}

const dbprofile::DbProfile& siliconProfile()
{
    // A local static is initialised once, even when threads race for it. The lambda lets the
    // profile be filled in step by step and still end up const.
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p;
        p.programName = QStringLiteral("Quarvo");
        p.appTitle = QStringLiteral("Zerurizo Vureruveduda");
        p.designTitle = QStringLiteral("Zerurizo-Vureruveduda");
        p.runTimeGermanTitle = QStringLiteral("Quarvo");
        p.dataFile = QStringLiteral("\\Dat\\Si.zdt");
        // The prefixes are spelled out because a plain t*.bmp would also match the th*.bmp and
        // tr*.bmp pictures of the thyristor and triac programs.
        p.picturePattern = QStringLiteral("t0*.bmp;t1*.bmp;t2*.bmp;t3*.bmp;t4*.bmp;t5*.bmp;ts*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\SiHlp");
        p.iconTile = QColor(40, 90, 160);
        p.iconSymbol = appframe::iconsymbols::bipolarTransistor;
        p.recordIconResource = 110;   // the transistor disc
        p.fields = {
            {QStringLiteral("Type"), 3, false},
            {QStringLiteral("Pol"), 1, true},
            {QStringLiteral("Dar"), 1, true},
            {QStringLiteral("U"), 1, true},
            {QStringLiteral("I"), 1, true},
            {QStringLiteral("P"), 1, true},
            {QStringLiteral("Hfe"), 2, true},
            {QStringLiteral("Abb"), 1, true},
            {QStringLiteral("Geh"), 1, true},
            {QStringLiteral("Vergleichstypen"), 6, false},
            {QStringLiteral("Menge"), 2, true},
        };
        p.captions = captionSets();
        // The offsets pair with the caption cells by position. Cells are 104 apart, so the sixth
        // starts at 520 and ends at 624, and the total of 625 leaves one more for the closing
        // edge.
        p.strip1 = {625, {0, 104, 208, 312, 416, 520}};
        p.strip2 = {521, {0, 248, 312, 416}};
        // The four names follow the row order of the caption sets: DE, FR, NL, UK.
        p.printTexts = dbprofile::sharedPrintTexts(
            {"Siliziumtransistor", "Transistor au silicium", "Silicium-transistor", "Silicon transistor"});
        return p;
    }();
    return profile;
}

} // namespace quarvo
