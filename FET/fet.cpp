#include "FET/fet.h"

#include "appframe/iconsymbols.h"
#include "dbprofile/artwork.h"
#include "dbprofile/printlayout.h"

#include <cmath>

namespace fet {

namespace {

using dbprofile::CaptionSet;

// The main window's texts: 24 captions in the order they are applied (the 15th is the
// window title), the heading strips' cells and the nine column headers. The French
// hit-list menu item reads "Liste de résultats"; the Dutch search button's caption ends
// with a blank.
std::array<CaptionSet, 4> fetCaptionSets()
{
    return {{
        {QStringLiteral("DE"),
         dbprofile::transistorCaptions("DE", {{"Form1", "Feldeffekt-Transistoren (FET)"}}),
         {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "Gehäuse"},
         {"Vergleichstypen", "Abbildung", "Menge"},
         {"Type", "Pol.", "U", "I", "P", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         dbprofile::transistorCaptions("FR", {{"M1PrintList", "Liste de résultats"},
                                          {"Form1", "Transistors à effet de champ (FET)"}}),
         {"Polarité", "Tension (V)", "Courant (A)", "Puissance (W)", "Boîtier"},
         {"Types similaires", "Dessin", "Nombre"},
         {"Type", "Pol.", "U", "I", "P", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         dbprofile::transistorCaptions("NL", {{"Form1", "Veldeffect-transistoren (FET's)"},
                                          {"cmdPSuch", "Parameter-zoeken "}}),
         {"Polariteit", "Spanning (V)", "Stroom (A)", "Vermogen (W)", "Behuizing"},
         {"Vergelijkbare typen", "Afbeelding", "Aantal"},
         {"Type", "Pol.", "U", "I", "P", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         dbprofile::transistorCaptions("UK", {{"Form1", "Field-effect transistors (FETs)"}}),
         {"Polarity", "Voltage (V)", "Current (A)", "Power (W)", "Package"},
         {"Equivalent types", "Diagram", "Quantity"},
         {"Type", "Pol.", "U", "I", "P", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

QImage fetArtwork(int id) { return id == 110 ? canFromBelow() : dbprofile::artwork::menuResource(id); }

} // namespace

QImage canFromBelow()
{
    const QColor mask(192, 192, 192), black(0, 0, 0), white(255, 255, 255), green(0, 160, 0);
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(mask);
    auto distance = [](int x, int y) { return std::hypot(x + 0.5 - 8.0, y + 0.5 - 8.0); };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double d = distance(x, y);
            // The flange's black rim, the white base and the black edge of the glass seal.
            if (d <= 7.45)
                img.setPixelColor(x, y, d > 6.3 || (d >= 4.4 && d <= 5.3) ? black : white);
        }
    // The tab on the flange at the lower left.
    for (const QPoint at : {QPoint(1, 13), QPoint(2, 13), QPoint(2, 14), QPoint(1, 12)})
        img.setPixelColor(at, black);
    // Three leads in a triangle, two pixels square each.
    for (const QPoint lead : {QPoint(5, 8), QPoint(9, 8), QPoint(7, 5)})
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                img.setPixelColor(lead + QPoint(dx, dy), green);
    return img;
}

const dbprofile::DbProfile& fetProfile()
{
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p;
        p.programName = QStringLiteral("FET");
        p.appTitle = QStringLiteral("Feldeffekt Transistoren");
        p.designTitle = QStringLiteral("Feldeffekt-Transistoren (FET)");
        p.runTimeGermanTitle = QStringLiteral("Feldeffekt-Transitoren (FET)");
        p.splashWidthTwips = 4395;
        p.splashHeightTwips = 1830;
        p.polarity = {.first = QStringLiteral("n-ch"), .second = QStringLiteral("p-ch"), .secondAtStart = false, .showStored = true};
        // The English picture question's text before the type ends in two blanks; the French
        // and English questions end at the closing quote (rows: DE, FR, NL, UK).
        p.pictureQuestion[1].second = "";
        p.pictureQuestion[3].first = "Do you also wish to print the diagram for  ";
        p.pictureQuestion[3].second = "";
        p.dataFile = QStringLiteral("\\Dat\\FET.zdt");
        p.picturePattern = QStringLiteral("f*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\FETHlp");
        p.iconTile = QColor(40, 130, 80);
        p.iconSymbol = appframe::iconsymbols::fieldEffectTransistor;
        p.fields = {
            {QStringLiteral("Type"), 3, false},
            {QStringLiteral("Pol"), 1, true},
            {QStringLiteral("U"), 1, true},
            {QStringLiteral("I"), 1, true},
            {QStringLiteral("P"), 1, true},
            {QStringLiteral("Abb"), 2, true},
            {QStringLiteral("Geh"), 1, true},
            {QStringLiteral("Vergleichstypen"), 9, false},
            {QStringLiteral("Menge"), 2, true},
        };
        p.captions = fetCaptionSets();
        p.strip1 = {521, {0, 104, 208, 312, 416}};
        p.strip2 = {521, {0, 312, 416}};
        // There is no current-gain and no Darlington line; the German hit-list title has one s.
        p.printTexts = dbprofile::sharedPrintTexts({"Feldeffekttransistor (FET)", "Transistor à effet de champ (FET)",
                                                 "Veldeffect-transistor (FET)", "Field-effect transistor (FET)"});
        for (dbprofile::PrintTexts& row : p.printTexts) {
            row.hfe = nullptr;
            row.darlington = nullptr;
        }
        p.printTexts[0].listTitle = "    Ergebnisliste:";
        p.menuArtwork = fetArtwork;
        p.recordIconResource = 110;   // the can seen from below
        p.replaceQuestion[1] = "Faut-il remplacer le fichier ?";
        return p;
    }();
    return profile;
}

} // namespace fet
