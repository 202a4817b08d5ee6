#include "Quarvo/silicon.h"

#include "dbprofile/langtable.h"
#include "dbprofile/printlayout.h"

namespace quarvo {

namespace {

using dbcore::CaptionSet;

const dblang::PrintTexts kPrintTexts[] = {
    {"DE", "    Ergebnissliste:", "    Suchoptionen:", "     Bauteiltype: ...... ", "Siliziumtransistor",
     "     Polarität: ........ ", "     Spannung: ......... ", "     Strom: ............ ",
     "     Leistung: ......... ", "     Gehäuseform: ...... ", "     Abbildung: ........ ",
     "     ß-hfe: ............ ", "     Darlington: ....... ", "     Vergleichstypen: .. ",
     "     Menge: ............ ", "      Datum: "},
    {"FR", "    Liste des résultats:", "    Options de recherche:", "     Type de composant:  ",
     "Transistor au silicium", "     Polarité: ......... ", "     Tension: .......... ",
     "     Courant: .......... ", "     Puissance: ........ ", "     Modèle de boîtier:  ",
     "     Dessin: ........... ", "     ß-hfe: ............ ", "     Darlington: ....... ",
     "     Types similaires: . ", "     Nombre: ........... ", "      Date: "},
    {"NL", "    Lijst met resultaten:", "    Zoekopties:", "     Type onderdeel: ... ", "Silicium-transistor",
     "     Polariteit: ....... ", "     Spanning: ......... ", "     Stroom: ........... ",
     "     Vermogen: ......... ", "     Behuizing: ........ ", "     Afbeelding: ....... ",
     "     ß-hfe: ............ ", "     Darlington: ....... ", "     Vergelijkbare type: ",
     "     Aantal: ........... ", "      Datum: "},
    {"UK", "    Results list:", "    Search options:", "     Component type: ... ", "Silicon transistor",
     "     Polarity: ......... ", "     Voltage: .......... ", "     Current: .......... ",
     "     Power: ............ ", "     Package type: ..... ", "     Diagram: .......... ",
     "     ß-hfe: ............ ", "     Darlington: ....... ", "     Equivalent types: . ",
     "     Quantity: ......... ", "      Date: "},
};

const dbcore::DeleteQuestion kDeleteQuestion[4] = {
    {"DE", "Löschen", "Ein gelöschtes Bauteil kann nicht wieder hergestellt werden.", "Soll ", " wirklich gelöscht werden ?"},
    {"FR", "Supprimer", "Il est impossible d'annuler la suppression d'un composant.", "Faut-il vraiment supprimer ", " ?"},
    {"NL", "Wissen", "Het wissen van een component kan niet ongedaan worden gemaakt.", "Moet ", " werkelijk worden gewist ?"},
    {"UK", "Delete", "Deleted components cannot be restored.", "Are you sure you want to delete ", " ?"},
};

const dbcore::PictureQuestion kPictureQuestion[4] = {
    {"DE", "Drucken", "Soll auch die Abbildung von ", " gedruckt werden ?"},
    {"FR", "Imprimer", "Faut-il aussi imprimer le dessin de ", " ?"},
    {"NL", "Afdrukken", "Moet de afbeelding van ", " ook worden afgedrukt ?"},
    {"UK", "Print", "Do you also wish to print the diagram for ", " ?"},
};

// The four caption sets, German first.
std::array<CaptionSet, 4> captionSets()
{
    return {{
        {QStringLiteral("DE"),
         dbcore::transistorCaptions({"&Datei", "Neu", "Drucken", "Datenblatt speichern", "Ergebnisliste", "Beenden", "&Bearbeiten", "Ändern",
          "Löschen", "&Optionen", "Bauteilliste", "Sprache", "Hilfe", "Über", "Zerurizo Vureruveduda",
          "Parametersuche - Optionen", "Polarität:", "Suchbegriff (Type):", "Type:", "Gehäuse:", "Abbildung:",
          "Abbrechen", "Parametersuche", "bei 100 Typen stoppen"}),
         {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "ß-hfe", "Gehäuse"},
         {"Vergleichstypen", "Darlington", "Abbildung", "Menge"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         dbcore::transistorCaptions({"&Fichier", "Nouveau", "Imprimer", "Sauvegarder la feuille de caractéristiques", "Liste des résultats",
          "Quitter", "&Adapter", "Modifier", "Supprimer", "&Options", "Liste des composants", "Langue", "Aide",
          "À propos de", "Transistors au silicium", "Recherche par paramètres - Options", "Polarité:",
          "Objet de la recherche (Type):", "Type:", "Boîtier:", "Dessin:", "Annuler", "Recherche par paramètres",
          "arrêter à 100 types"}),
         {"Polarité", "Tension (V)", "Courant (A)", "Puissance (W)", "ß-hfe", "Boîtier"},
         {"Types similaires", "Darlington", "Dessin", "Nombre"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         dbcore::transistorCaptions({"&Bestand", "Nieuw", "Afdrukken", "Datablad opslaan", "Lijst met resultaten", "Beëindigen", "Be&werken",
          "Wijzigen", "Wissen", "&Opties", "Onderdelenlijst", "Taal", "Help", "Over", "Silicium-transistoren",
          "Parameter-zoeken - opties", "Polariteit:", "Zoekterm (type):", "Type:", "Behuizing:", "Afbeelding:",
          "Annuleren", "Parameter-zoeken", "Stoppen bij 100 typen"}),
         {"Polariteit", "Spanning (V)", "Stroom (A)", "Vermogen (W)", "ß-hfe", "Behuizing"},
         {"Vergelijkbare typen", "Darlington", "Afbeelding", "Aantal"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         dbcore::transistorCaptions({"&File", "New", "Print", "Store datasheet", "Results list", "Exit", "&Edit", "Modify", "Delete",
          "&Options", "Component list", "Language", "Help", "About", "Silicon transistors",
          "Parameter search - Options", "Polarity:", "Search term (type):", "Type:", "Package:", "Diagram:",
          "Cancel", "Parameter search", "stop at 100 types"}),
         {"Polarity", "Voltage (V)", "Current (A)", "Power (W)", "ß-hfe", "Package"},
         {"Equivalent types", "Darlington", "Diagram", "Quantity"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

} // namespace

const dblang::PrintTexts* siliconPrintTexts(const QString& code) { return dbcore::textsFor(kPrintTexts, code); }

QList<const dblang::PrintTexts*> siliconPrintLanguages()
{
    QList<const dblang::PrintTexts*> all;
    for (const dblang::PrintTexts& t : kPrintTexts)
        all.append(&t);
    return all;
}

const dbcore::DbProfile& siliconProfile()
{
    static const dbcore::DbProfile profile = [] {
        dbcore::DbProfile p;
        p.programName = QStringLiteral("Quarvo");
        p.appTitle = QStringLiteral("Zerurizo Vureruveduda");
        p.designTitle = QStringLiteral("Zerurizo-Vureruveduda");
        p.runTimeGermanTitle = QStringLiteral("Quarvo");
        p.dataFile = QStringLiteral("\\Dat\\Si.zdt");
        p.pictureFolder = QStringLiteral("\\Abb");
        p.placeholder = QStringLiteral("Abb00");
        p.picturePattern = QStringLiteral("t0*.bmp;t1*.bmp;t2*.bmp;t3*.bmp;t4*.bmp;t5*.bmp;ts*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\SiHlp");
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
        p.caseList = {QStringLiteral("NONE"), QStringLiteral("SOT23"), QStringLiteral("SOT25"),
                      QStringLiteral("SOT33"), QStringLiteral("SOT89"), QStringLiteral("TO126"),
                      QStringLiteral("TO127"), QStringLiteral("TO18"), QStringLiteral("TO202"),
                      QStringLiteral("TO218"), QStringLiteral("TO220"), QStringLiteral("TO3"),
                      QStringLiteral("TO39"), QStringLiteral("TO5"), QStringLiteral("TO59"),
                      QStringLiteral("TO61"), QStringLiteral("TO66"), QStringLiteral("TO92")};
        p.voltageSeries = {{1000, 10000, 500}, {12500, 25000, 2500}, {30000, 100000, 5000}, {110000, 200000, 10000}};
        p.currentSeries = {{5, 95, 5}, {100, 500, 10}, {550, 2000, 50}, {2100, 5000, 100},
                           {5500, 25000, 500}, {26000, 50000, 1000}};
        p.powerSeries = {{5, 195, 5}, {200, 1000, 50}, {1100, 5000, 100}, {5500, 25000, 500},
                         {26000, 50000, 1000}, {55000, 100000, 5000}};
        p.captions = captionSets();
        p.strip1 = {625, {0, 104, 208, 312, 416, 520}};
        p.strip2 = {521, {0, 248, 312, 416}};
        p.printTexts = kPrintTexts;
        p.deleteQuestion = kDeleteQuestion;
        p.pictureQuestion = kPictureQuestion;
        return p;
    }();
    return profile;
}

} // namespace quarvo
