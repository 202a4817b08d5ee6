#include "Ambrel/germanium.h"

#include "Quarvo/silicon.h"
#include "dbprofile/printlayout.h"

namespace ambrel {

namespace {

using dbcore::CaptionSet;

// The delete question's warning ends with " !"; the French and English picture questions
// end at the closing quote.
const dbcore::DeleteQuestion kGermaniumDelete[4] = {
    {"DE", "Löschen", "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden !", "Soll ", " wirklich gelöscht werden ?"},
    {"FR", "Supprimer", "Il est impossible d'annuler la suppression d'un composant !", "Faut-il vraiment supprimer ", " ?"},
    {"NL", "Wissen", "Het wissen van een component kan niet ongedaan worden gemaakt !", "Moet ", " werkelijk worden gewist ?"},
    {"UK", "Delete", "Deleted components cannot be restored !", "Are you sure you want to delete ", " ?"},
};

const dbcore::PictureQuestion kGermaniumPicture[4] = {
    {"DE", "Drucken", "Soll auch die Abbildung von ", " gedruckt werden ?"},
    {"FR", "Imprimer", "Faut-il aussi imprimer le dessin de ", ""},
    {"NL", "Afdrukken", "Moet de afbeelding van ", " ook worden afgedrukt ?"},
    {"UK", "Print", "Do you also wish to print the diagram for ", ""},
};

// Four languages, German first. Labels are 25 characters so every value starts in column
// 26. The Dutch kind label has a doubled colon.
const dblang::PrintTexts kGermaniumTexts[] = {
    {"DE", "    Ergebnissliste:", "    Suchoptionen:", "     Bauteiltype: ...... ", "Germaniumtransistor",
     "     Polarität: ........ ", "     Spannung: ......... ", "     Strom: ............ ",
     "     Leistung: ......... ", "     Gehäuseform: ...... ", "     Abbildung: ........ ",
     "     ß-hfe: ............ ", nullptr, "     Vergleichstypen: .. ", "     Menge: ............ ",
     "      Datum: "},
    {"FR", "    Liste des résultats:", "    Options de recherche:", "     Type de composant:  ",
     "Transistors au germanium", "     Polarité: ......... ", "     Tension: .......... ",
     "     Courant: .......... ", "     Puissance: ........ ", "     Modèle de boîtier:  ",
     "     Dessin: ........... ", "     ß-hfe: ............ ", nullptr, "     Types similaires: . ",
     "     Nombre: ........... ", "      Date: "},
    {"NL", "    Lijst met resultaten:", "    Zoekopties:", "     Type onderdeel:: .. ", "Germanium-transistoren",
     "     Polariteit: ....... ", "     Spanning: ......... ", "     Stroom: ........... ",
     "     Vermogen: ......... ", "     Behuizing: ........ ", "     Afbeelding: ....... ",
     "     ß-hfe: ............ ", nullptr, "     Vergelijkbare type: ", "     Aantal: ........... ",
     "      Datum: "},
    {"UK", "    Results list:", "    Search options:", "     Component type: ... ", "Germanium transistors",
     "     Polarity: ......... ", "     Voltage: .......... ", "     Current: .......... ",
     "     Power: ............ ", "     Package type: ..... ", "     Diagram: .......... ",
     "     ß-hfe: ............ ", nullptr, "     Equivalent types: . ", "     Quantity: ......... ",
     "      Date: "},
};

// The main window's texts: 24 captions in the order they are applied (the 15th is the
// window title), the heading strips' cells and the ten column headers.
std::array<CaptionSet, 4> germaniumCaptionSets()
{
    return {{
        {QStringLiteral("DE"),
         dbcore::transistorCaptions({"&Datei", "Neu", "Drucken", "Datenblatt speichern", "Ergebnisliste", "Beenden", "&Bearbeiten", "Ändern",
          "Löschen", "&Optionen", "Bauteilliste", "Sprache", "Hilfe", "Über", "Vivododoz Ovorodadever",
          "Parametersuche - Optionen", "Polarität:", "Suchbegriff (Type):", "Type:", "Gehäuse:", "Abbildung:",
          "Abbrechen", "Parametersuche", "bei 100 Typen stoppen"}),
         {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "ß-hfe", "Gehäuse"},
         {"Vergleichstypen", "Abbildung", "Menge"},
         {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         dbcore::transistorCaptions({"&Fichier", "Nouveau", "Imprimer", "Sauvegarder la feuille de caractéristiques", "Liste des résultats",
          "Quitter", "&Adapter", "Modifier", "Supprimer", "&Options", "Liste des composants", "Langue", "Aide",
          "À propos de", "Transistors au germanium", "Recherche par paramètres - Options", "Polarité:",
          "Objet de la recherche (Type):", "Type:", "Boîtier:", "Dessin:", "Annuler", "Recherche par paramètres",
          "arrêter à 100 types"}),
         {"Polarité", "Tension (V)", "Courant (A)", "Puissance (W)", "ß-hfe", "Boîtier"},
         {"Types similaires", "Dessin", "Nombre"},
         {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         dbcore::transistorCaptions({"&Bestand", "Nieuw", "Afdrukken", "Datablad opslaan", "Lijst met resultaten", "Beëindigen", "Be&werken",
          "Wijzigen", "Wissen", "&Opties", "Onderdelenlijst", "Taal", "Help", "Over", "Germanium-transistoren",
          "Parameter-zoeken - opties", "Polariteit:", "Zoekterm (type):", "Type:", "Behuizing:", "Afbeelding:",
          "Annuleren", "Parameter-zoeken", "Stoppen bij 100 typen"}),
         {"Polariteit", "Spanning (V)", "Stroom (A)", "Vermogen (W)", "ß-hfe", "Behuizing"},
         {"Vergelijkbare typen", "Afbeelding", "Aantal"},
         {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         dbcore::transistorCaptions({"&File", "New", "Print", "Store datasheet", "Results list", "Exit", "&Edit", "Modify", "Delete",
          "&Options", "Component list", "Language", "Help", "About", "Germanium transistors",
          "Parameter search - Options", "Polarity:", "Search term (type):", "Type:", "Package:", "Diagram:",
          "Cancel", "Parameter search", "stop at 100 types"}),
         {"Polarity", "Voltage (V)", "Current (A)", "Power (W)", "ß-hfe", "Package"},
         {"Equivalent types", "Diagram", "Quantity"},
         {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

} // namespace

const dbcore::DbProfile& germaniumProfile()
{
    // The value series and the case list are those of the silicon program.
    static const dbcore::DbProfile profile = [] {
        dbcore::DbProfile p = quarvo::siliconProfile();
        p.programName = QStringLiteral("Ambrel");
        p.appTitle = QStringLiteral("Vivododoz Ovorodadever");
        p.designTitle = QStringLiteral("Germanium-Transistoren");
        p.runTimeGermanTitle = QStringLiteral("Vivododoz Ovorodadever");
        p.splashWidthTwips = 4395;
        p.splashHeightTwips = 1830;
        p.pnpByDefault = true;
        p.deleteQuestion = kGermaniumDelete;
        p.pictureQuestion = kGermaniumPicture;
        // No Darlington box: the equivalent types take its place.
        p.places = {{QStringLiteral("txtRep"), 120, 1920, 4695, 315},
                    {QStringLiteral("cmdAbb"), 6105, 1950, 255, 255}};
        p.dataFile = QStringLiteral("\\Dat\\Ge.zdt");
        p.helpPrefix = QStringLiteral("\\GeHlp");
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
        p.strip1 = {625, {0, 104, 208, 312, 416, 520}};
        p.strip2 = {521, {0, 312, 416}};
        p.printTexts = kGermaniumTexts;
        p.datasheetHfeLikeUnits = true;
        return p;
    }();
    return profile;
}

} // namespace ambrel
