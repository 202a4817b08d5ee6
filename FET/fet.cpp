#include "FET/fet.h"

#include "Quarvo/silicon.h"
#include "dbprofile/printlayout.h"

namespace fet {

namespace {

using dbcore::CaptionSet;

// The English question's text before the type ends in two blanks; the French and English
// questions end at the closing quote.
const dbcore::PictureQuestion kFetPicture[4] = {
    {"DE", "Drucken", "Soll auch die Abbildung von ", " gedruckt werden ?"},
    {"FR", "Imprimer", "Faut-il aussi imprimer le dessin de ", ""},
    {"NL", "Afdrukken", "Moet de afbeelding van ", " ook worden afgedrukt ?"},
    {"UK", "Print", "Do you also wish to print the diagram for  ", ""},
};

// Four languages, German first. Labels are 25 characters so every value starts in column
// 26. There is no current-gain and no Darlington line.
const dblang::PrintTexts kFetTexts[] = {
    {"DE", "    Ergebnisliste:", "    Suchoptionen:", "     Bauteiltype: ...... ", "Feldeffekttransistor (FET)",
     "     Polarität: ........ ", "     Spannung: ......... ", "     Strom: ............ ",
     "     Leistung: ......... ", "     Gehäuseform: ...... ", "     Abbildung: ........ ", nullptr, nullptr,
     "     Vergleichstypen: .. ", "     Menge: ............ ", "      Datum: "},
    {"FR", "    Liste des résultats:", "    Options de recherche:", "     Type de composant:  ",
     "Transistor à effet de champ (FET)", "     Polarité: ......... ", "     Tension: .......... ",
     "     Courant: .......... ", "     Puissance: ........ ", "     Modèle de boîtier:  ",
     "     Dessin: ........... ", nullptr, nullptr, "     Types similaires: . ", "     Nombre: ........... ",
     "      Date: "},
    {"NL", "    Lijst met resultaten:", "    Zoekopties:", "     Type onderdeel: ... ", "Veldeffect-transistor (FET)",
     "     Polariteit: ....... ", "     Spanning: ......... ", "     Stroom: ........... ",
     "     Vermogen: ......... ", "     Behuizing: ........ ", "     Afbeelding: ....... ", nullptr, nullptr,
     "     Vergelijkbare type: ", "     Aantal: ........... ", "      Datum: "},
    {"UK", "    Results list:", "    Search options:", "     Component type: ... ", "Field-effect transistor (FET)",
     "     Polarity: ......... ", "     Voltage: .......... ", "     Current: .......... ",
     "     Power: ............ ", "     Package type: ..... ", "     Diagram: .......... ", nullptr, nullptr,
     "     Equivalent types: . ", "     Quantity: ......... ", "      Date: "},
};

// The main window's texts: 24 captions in the order they are applied (the 15th is the
// window title), the heading strips' cells and the nine column headers. The Dutch search
// button's caption ends with a blank.
std::array<CaptionSet, 4> fetCaptionSets()
{
    return {{
        {QStringLiteral("DE"),
         dbcore::transistorCaptions({"&Datei", "Neu", "Drucken", "Datenblatt speichern", "Ergebnisliste", "Beenden", "&Bearbeiten", "Ändern",
          "Löschen", "&Optionen", "Bauteilliste", "Sprache", "Hilfe", "Über", "Feldeffekt-Transistoren (FET)",
          "Parametersuche - Optionen", "Polarität:", "Suchbegriff (Type):", "Type:", "Gehäuse:", "Abbildung:",
          "Abbrechen", "Parametersuche", "bei 100 Typen stoppen"}),
         {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "Gehäuse"},
         {"Vergleichstypen", "Abbildung", "Menge"},
         {"Type", "Pol.", "U", "I", "P", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         dbcore::transistorCaptions({"&Fichier", "Nouveau", "Imprimer", "Sauvegarder la feuille de caractéristiques", "Liste de résultats",
          "Quitter", "&Adapter", "Modifier", "Supprimer", "&Options", "Liste des composants", "Langue", "Aide",
          "À propos de", "Transistors à effet de champ (FET)", "Recherche par paramètres - Options", "Polarité:",
          "Objet de la recherche (Type):", "Type:", "Boîtier:", "Dessin:", "Annuler", "Recherche par paramètres",
          "arrêter à 100 types"}),
         {"Polarité", "Tension (V)", "Courant (A)", "Puissance (W)", "Boîtier"},
         {"Types similaires", "Dessin", "Nombre"},
         {"Type", "Pol.", "U", "I", "P", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         dbcore::transistorCaptions({"&Bestand", "Nieuw", "Afdrukken", "Datablad opslaan", "Lijst met resultaten", "Beëindigen", "Be&werken",
          "Wijzigen", "Wissen", "&Opties", "Onderdelenlijst", "Taal", "Help", "Over", "Veldeffect-transistoren (FET's)",
          "Parameter-zoeken - opties", "Polariteit:", "Zoekterm (type):", "Type:", "Behuizing:", "Afbeelding:",
          "Annuleren", "Parameter-zoeken ", "Stoppen bij 100 typen"}),
         {"Polariteit", "Spanning (V)", "Stroom (A)", "Vermogen (W)", "Behuizing"},
         {"Vergelijkbare typen", "Afbeelding", "Aantal"},
         {"Type", "Pol.", "U", "I", "P", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         dbcore::transistorCaptions({"&File", "New", "Print", "Store datasheet", "Results list", "Exit", "&Edit", "Modify", "Delete",
          "&Options", "Component list", "Language", "Help", "About", "Field-effect transistors (FETs)",
          "Parameter search - Options", "Polarity:", "Search term (type):", "Type:", "Package:", "Diagram:",
          "Cancel", "Parameter search", "stop at 100 types"}),
         {"Polarity", "Voltage (V)", "Current (A)", "Power (W)", "Package"},
         {"Equivalent types", "Diagram", "Quantity"},
         {"Type", "Pol.", "U", "I", "P", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

} // namespace

const dbcore::DbProfile& fetProfile()
{
    // The value series, the package list and the delete question are those of the silicon
    // program.
    static const dbcore::DbProfile profile = [] {
        dbcore::DbProfile p = quarvo::siliconProfile();
        p.programName = QStringLiteral("FET");
        p.appTitle = QStringLiteral("Feldeffekt Transistoren");
        p.designTitle = QStringLiteral("Feldeffekt-Transistoren (FET)");
        p.runTimeGermanTitle = QStringLiteral("Feldeffekt-Transitoren (FET)");
        p.splashWidthTwips = 4395;
        p.splashHeightTwips = 1830;
        p.pnpByDefault = false;
        p.polarityFirst = QStringLiteral("n-ch");
        p.polaritySecond = QStringLiteral("p-ch");
        p.showStoredPolarity = true;
        p.pictureQuestion = kFetPicture;
        // Five boxes in the first row (no current gain), three in the second.
        p.places = {{QStringLiteral("txtRep"), 120, 1920, 4695, 315},
                    {QStringLiteral("cmdAbb"), 6105, 1950, 255, 255},
                    {QStringLiteral("cboCase2"), 6360, 1080, 1575, 315}};
        p.dataFile = QStringLiteral("\\Dat\\FET.zdt");
        p.picturePattern = QStringLiteral("f*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\FETHlp");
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
        p.printTexts = kFetTexts;
        return p;
    }();
    return profile;
}

} // namespace fet
