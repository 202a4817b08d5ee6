#include "Thyristor/thyristor.h"

#include "Quarvo/silicon.h"
#include "dbprofile/artwork.h"
#include "dbprofile/printlayout.h"

#include <algorithm>
#include <array>

namespace thyristor {

namespace {

using dbcore::Caption;
using dbcore::CaptionSet;

const dbcore::PictureQuestion kThyristorPicture[4] = {
    {"DE", "Drucken", "Soll auch die Abbildung von ", " gedruckt werden ?"},
    {"FR", "Imprimer", "Faut-il aussi imprimer le dessin de  ", " ?"},
    {"NL", "Afdrukken", "Moet de afbeelding van ", " ook worden afgedrukt ?"},
    {"UK", "Print", "Do you also wish to print the diagram for ", " ?"},
};

// Four languages, German first. Labels are 25 characters so every value starts in column
// 26. There is no polarity, current-gain or Darlington line. The German hit-list title
// has a doubled s; the French quantity label a blank before its colon.
const dblang::PrintTexts kThyristorTexts[] = {
    {"DE", "    Ergebnissliste:", "    Suchoptionen:", "     Bauteiltype: ...... ", "Thyristor", nullptr,
     "     Spannung: ......... ", "     Strom: ............ ", "     Leistung: ......... ",
     "     Gehäuseform: ...... ", "     Abbildung: ........ ", nullptr, nullptr, "     Vergleichstypen: .. ",
     "     Menge: ............ ", "      Datum: "},
    {"FR", "    Liste des résultats:", "    Options de recherche:", "     Type de composant:  ", "Thyristor", nullptr,
     "     Tension: .......... ", "     Courant: .......... ", "     Puissance: ........ ",
     "     Modèle de boîtier:  ", "     Dessin: ........... ", nullptr, nullptr, "     Types similaires: . ",
     "     Nombre : .......... ", "      Date: "},
    {"NL", "    Lijst met resultaten:", "    Zoekopties:", "     Type onderdeel: ... ", "Thyristor", nullptr,
     "     Spanning: ......... ", "     Stroom: ........... ", "     Vermogen: ......... ",
     "     Behuizing: ........ ", "     Afbeelding: ....... ", nullptr, nullptr, "     Vergelijkbare type: ",
     "     Aantal: ........... ", "      Datum: "},
    {"UK", "    Results list:", "    Search options:", "     Component type: ... ", "Thyristor", nullptr,
     "     Voltage: .......... ", "     Current: .......... ", "     Power: ............ ",
     "     Package type: ..... ", "     Diagram: .......... ", nullptr, nullptr, "     Equivalent types: . ",
     "     Quantity: ......... ", "      Date: "},
};

// The triac's texts are the thyristor's with its kind, the German hit-list title with
// one s, the French quantity label without the blank, and one blank less in the French
// and other words in the English picture question.
const std::array<dblang::PrintTexts, 4> kTriacTexts = [] {
    std::array<dblang::PrintTexts, 4> t;
    std::copy(std::begin(kThyristorTexts), std::end(kThyristorTexts), t.begin());
    for (dblang::PrintTexts& row : t)
        row.typeText = "Triac";
    t[0].listTitle = "    Ergebnisliste:";
    t[1].quantity = "     Nombre: ........... ";
    return t;
}();

const std::array<dbcore::PictureQuestion, 4> kTriacPicture = [] {
    std::array<dbcore::PictureQuestion, 4> q;
    std::copy(std::begin(kThyristorPicture), std::end(kThyristorPicture), q.begin());
    q[1].first = "Faut-il aussi imprimer le dessin de ";
    q[3].first = "Do you also want to print the diagram for ";
    return q;
}();

// The 23 captions of a caption set, in the order they are applied: the menus, the window
// title, the search frames, the labels and the buttons.
std::vector<Caption> captions(const std::array<QString, 23>& texts)
{
    static const char* const controls[23] = {
        "Menü1", "M1New", "M1Print", "M1Datasheet", "M1PrintList", "M1Exit", "Menü2", "M2Edit",
        "M2Del", "Menü3", "M3ListView", "M3Lang", "M4Help", "M4About", "Form1", "Frame2",
        "Frame3", "Label2", "Label6", "Label7", "cmdCancel", "cmdPSuch", "chk100"};
    std::vector<Caption> out;
    for (size_t i = 0; i < texts.size(); ++i)
        out.push_back({QString::fromUtf8(controls[i]), texts[i]});
    return out;
}

// The thyristor program's texts: captions, heading strip cells and the eight column
// headers. The Dutch print menu reads "Afdrukke".
std::array<CaptionSet, 4> thyristorCaptionSets()
{
    return {{
        {QStringLiteral("DE"),
         captions({"&Datei", "Neu", "Drucken", "Datenblatt speichern", "Ergebnisliste", "Beenden", "&Bearbeiten",
                   "Ändern", "Löschen", "&Optionen", "Bauteilliste", "Sprache", "Hilfe", "Über", "Thyristoren",
                   "Parametersuche - Optionen", "Suchbegriff (Type):", "Type:", "Gehäuse:", "Abbildung:",
                   "Abbrechen", "Parametersuche", "bei 100 Typen stoppen"}),
         {"Spannung (V)", "Strom (A)", "Leistung (W)", "Gehäuse"},
         {"Vergleichstypen", "Abbildung", "Menge"},
         {"Type", "U", "I", "P", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         captions({"&Fichier", "Nouveau", "Imprimer", "Sauvegarder la feuille de caractéristiques",
                   "Liste des résultats", "Quitter", "&Adapter", "Modifier", "Supprimer", "&Options",
                   "Liste des composants", "Langue", "Aide", "À propos de", "Thyristors",
                   "Recherche par paramètres - Options", "Objet de la recherche (Type):", "Type:", "Boîtier:",
                   "Dessin:", "Annuler", "Recherche par paramètres", "arrêter à 100 types"}),
         {"Tension (V)", "Courant (A)", "Puissance (W)", "Boîtier"},
         {"Types similaires", "Dessin", "Nombre"},
         {"Type", "U", "I", "P", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         captions({"&Bestand", "Nieuw", "Afdrukke", "Datablad opslaan", "Lijst met resultaten", "Beëindigen",
                   "Be&werken", "Wijzigen", "Wissen", "&Opties", "Onderdelenlijst", "Taal", "Help", "Over",
                   "Thyristoren", "Parameter-zoeken - opties", "Zoekterm (type):", "Type:", "Behuizing:",
                   "Afbeelding:", "Annuleren", "Parameter-zoeken", "Stoppen bij 100 typen"}),
         {"Spanning (V)", "Stroom (A)", "Vermogen (W)", "Behuizing"},
         {"Vergelijkbare typen", "Afbeelding", "Aantal"},
         {"Type", "U", "I", "P", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         captions({"&File", "New", "Print", "Store datasheet", "Results list", "Exit", "&Edit", "Modify", "Delete",
                   "&Options", "Component list", "Language", "Help", "About", "Thyristors",
                   "Parameter search - Options", "Search term (type):", "Type:", "Package:", "Diagram:", "Cancel",
                   "Parameter search", "stop at 100 types"}),
         {"Voltage (V)", "Current (A)", "Power (W)", "Package"},
         {"Equivalent types", "Diagram", "Quantity"},
         {"Type", "U", "I", "P", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

QImage thyristorArtwork(int id) { return id == 110 ? thyristorBadge() : dbcore::artwork::menuResource(id); }
QImage triacArtwork(int id) { return id == 110 ? triacBadge() : dbcore::artwork::menuResource(id); }

} // namespace

const dbcore::DbProfile& thyristorProfile()
{
    // The value series, the package list and the delete question are those of the silicon
    // program.
    static const dbcore::DbProfile profile = [] {
        dbcore::DbProfile p = quarvo::siliconProfile();
        p.programName = QStringLiteral("Thyristor");
        p.appTitle = QStringLiteral("Thyristoren");
        p.designTitle = QStringLiteral("Thyristoren");
        p.runTimeGermanTitle = QStringLiteral("Thyristor");
        p.splashWidthTwips = 4365;
        p.dataFile = QStringLiteral("\\Dat\\Thy.zdt");
        p.picturePattern = QStringLiteral("th*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\ThyHlp");
        p.fields = {
            {QStringLiteral("Type"), 3, false},
            {QStringLiteral("U"), 1, true},
            {QStringLiteral("I"), 1, true},
            {QStringLiteral("P"), 1, true},
            {QStringLiteral("Abb"), 2, true},
            {QStringLiteral("Geh"), 2, true},
            {QStringLiteral("Vergleichstypen"), 10, false},
            {QStringLiteral("Menge"), 2, true},
        };
        // Four boxes in the first row under a strip of four cells; the second row's
        // strip spans the equivalent types, the picture name and the quantity.
        p.places = {
            {QStringLiteral("Image1"), 240, 720, 6255, 255},
            {QStringLiteral("txtU"), 240, 1080, 1575, 315},
            {QStringLiteral("txtI"), 1800, 1080, 1575, 315},
            {QStringLiteral("txtP"), 3360, 1080, 1575, 315},
            {QStringLiteral("cboCase2"), 4920, 1080, 1575, 315},
            {QStringLiteral("Image2"), 240, 1560, 7695, 255},
            {QStringLiteral("txtRep"), 240, 1920, 4695, 315},
            {QStringLiteral("lblAbb"), 4920, 1920, 1575, 315},
            {QStringLiteral("cmdAbb"), 6225, 1950, 255, 255},
            {QStringLiteral("txtMenge"), 6480, 1920, 855, 315},
        };
        p.captions = thyristorCaptionSets();
        p.strip1 = {417, {0, 104, 208, 312}};
        p.strip2 = {513, {0, 312, 416}};
        p.printTexts = kThyristorTexts;
        p.pictureQuestion = kThyristorPicture;
        p.menuArtwork = thyristorArtwork;
        p.windowIcon = thyristorBadge;
        return p;
    }();
    return profile;
}

const dbcore::DbProfile& triacProfile()
{
    static const dbcore::DbProfile profile = [] {
        dbcore::DbProfile p = thyristorProfile();
        p.programName = QStringLiteral("Triac");
        p.appTitle = QStringLiteral("Triac");
        p.designTitle = QStringLiteral("Triac");
        p.runTimeGermanTitle = QStringLiteral("Triac");
        p.splashWidthTwips = 4380;
        p.dataFile = QStringLiteral("\\Dat\\Tri.zdt");
        p.picturePattern = QStringLiteral("tr*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\TriHlp");
        p.designCaptions = {{QStringLiteral("M3Skin"), QStringLiteral("Skins")}};
        p.panelSeparatorBottomTwips = 2760;
        p.stockMenu = false;
        for (CaptionSet& set : p.captions) {
            set.setCaption(QStringLiteral("Form1"), QStringLiteral("Triac"));
            if (set.code == QLatin1String("NL"))
                set.setCaption(QStringLiteral("M1Print"), QStringLiteral("Afdrukken"));
        }
        p.printTexts = kTriacTexts.data();
        p.pictureQuestion = kTriacPicture.data();
        p.menuArtwork = triacArtwork;
        p.windowIcon = triacBadge;
        return p;
    }();
    return profile;
}

} // namespace thyristor
