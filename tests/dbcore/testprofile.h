#pragma once
#include "dbprofile/profile.h"

// A database program made for the library's tests: the transistor record of the shared
// design (polarity, Darlington, voltage, current, power, current gain, picture, package,
// equivalent types, quantity), the shared texts, value lists and questions, and names,
// files and window titles of its own. It belongs to no real program, so a change to one
// of them leaves what the library's tests see as it is.
inline const dbprofile::DbProfile& testProfile()
{
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p;
        p.programName = QStringLiteral("Testprogramm");
        p.appTitle = QStringLiteral("Testbauteile");
        p.designTitle = QStringLiteral("Test-Bauteile");
        p.runTimeGermanTitle = QStringLiteral("Testprogramm");
        p.dataFile = QStringLiteral("\\Dat\\Test.zdt");
        p.picturePattern = QStringLiteral("t0*.bmp;t1*.bmp;t2*.bmp;t3*.bmp;t4*.bmp;t5*.bmp;ts*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\TestHlp");
        p.recordIconResource = 110;
        p.fields = {
            {QStringLiteral("Type"), 3, false}, {QStringLiteral("Pol"), 1, true},
            {QStringLiteral("Dar"), 1, true},   {QStringLiteral("U"), 1, true},
            {QStringLiteral("I"), 1, true},     {QStringLiteral("P"), 1, true},
            {QStringLiteral("Hfe"), 2, true},   {QStringLiteral("Abb"), 1, true},
            {QStringLiteral("Geh"), 1, true},   {QStringLiteral("Vergleichstypen"), 6, false},
            {QStringLiteral("Menge"), 2, true},
        };
        p.captions = {{
            {QStringLiteral("DE"), dbprofile::transistorCaptions("DE", {{"Form1", "Testbauteile"}}),
             {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "ß-hfe", "Gehäuse"},
             {"Vergleichstypen", "Darlington", "Abbildung", "Menge"},
             {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
            {QStringLiteral("FR"), dbprofile::transistorCaptions("FR", {{"Form1", "Composants de test"}}),
             {"Polarité", "Tension (V)", "Courant (A)", "Puissance (W)", "ß-hfe", "Boîtier"},
             {"Types similaires", "Darlington", "Dessin", "Nombre"},
             {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Des.", "Boî.", "Types similaires", "Nombre"}},
            {QStringLiteral("NL"), dbprofile::transistorCaptions("NL", {{"Form1", "Testonderdelen"}}),
             {"Polariteit", "Spanning (V)", "Stroom (A)", "Vermogen (W)", "ß-hfe", "Behuizing"},
             {"Vergelijkbare typen", "Darlington", "Afbeelding", "Aantal"},
             {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
            {QStringLiteral("UK"), dbprofile::transistorCaptions("UK", {{"Form1", "Test components"}}),
             {"Polarity", "Voltage (V)", "Current (A)", "Power (W)", "ß-hfe", "Package"},
             {"Equivalent types", "Darlington", "Diagram", "Quantity"},
             {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
        }};
        p.strip1 = {625, {0, 104, 208, 312, 416, 520}};
        p.strip2 = {521, {0, 248, 312, 416}};
        p.printTexts = dbprofile::sharedPrintTexts({"Testbauteil", "Composant de test", "Testonderdeel", "Test component"});
        return p;
    }();
    return profile;
}
