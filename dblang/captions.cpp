#include "dblang/captions.h"

#include "dbcore/artwork.h"
#include "dbcore/form1.h"

namespace dblang {

std::array<CaptionSet, 4> siliconCaptionSets()
{
    return {{
        {QStringLiteral("DE"),
         {"&Datei", "Neu", "Drucken", "Datenblatt speichern", "Ergebnisliste", "Beenden", "&Bearbeiten", "Ändern",
          "Löschen", "&Optionen", "Bauteilliste", "Sprache", "Hilfe", "Über", "Zerurizo Vureruveduda",
          "Parametersuche - Optionen", "Polarität:", "Suchbegriff (Type):", "Type:", "Gehäuse:", "Abbildung:",
          "Abbrechen", "Parametersuche", "bei 100 Typen stoppen"},
         {"Polarität", "Spannung (V)", "Strom (A)", "Leistung (W)", "ß-hfe", "Gehäuse"},
         {"Vergleichstypen", "Darlington", "Abbildung", "Menge"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         {"&Fichier", "Nouveau", "Imprimer", "Sauvegarder la feuille de caractéristiques", "Liste des résultats",
          "Quitter", "&Adapter", "Modifier", "Supprimer", "&Options", "Liste des composants", "Langue", "Aide",
          "À propos de", "Transistors au silicium", "Recherche par paramètres - Options", "Polarité:",
          "Objet de la recherche (Type):", "Type:", "Boîtier:", "Dessin:", "Annuler", "Recherche par paramètres",
          "arrêter à 100 types"},
         {"Polarité", "Tension (V)", "Courant (A)", "Puissance (W)", "ß-hfe", "Boîtier"},
         {"Types similaires", "Darlington", "Dessin", "Nombre"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         {"&Bestand", "Nieuw", "Afdrukken", "Datablad opslaan", "Lijst met resultaten", "Beëindigen", "Be&werken",
          "Wijzigen", "Wissen", "&Opties", "Onderdelenlijst", "Taal", "Help", "Over", "Silicium-transistoren",
          "Parameter-zoeken - opties", "Polariteit:", "Zoekterm (type):", "Type:", "Behuizing:", "Afbeelding:",
          "Annuleren", "Parameter-zoeken", "Stoppen bij 100 typen"},
         {"Polariteit", "Spanning (V)", "Stroom (A)", "Vermogen (W)", "ß-hfe", "Behuizing"},
         {"Vergelijkbare typen", "Darlington", "Afbeelding", "Aantal"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         {"&File", "New", "Print", "Store datasheet", "Results list", "Exit", "&Edit", "Modify", "Delete",
          "&Options", "Component list", "Language", "Help", "About", "Silicon transistors",
          "Parameter search - Options", "Polarity:", "Search term (type):", "Type:", "Package:", "Diagram:",
          "Cancel", "Parameter search", "stop at 100 types"},
         {"Polarity", "Voltage (V)", "Current (A)", "Power (W)", "ß-hfe", "Package"},
         {"Equivalent types", "Darlington", "Diagram", "Quantity"},
         {"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

const CaptionSet* captionSet(const QString& code)
{
    for (const CaptionSet& s : dbcore::programProfile().captions)
        if (s.code == code)
            return &s;
    return nullptr;
}

QImage headingPicture(const CaptionSet& set, int strip)
{
    const dbcore::HeadingStrip& h = strip == 1 ? dbcore::programProfile().strip1 : dbcore::programProfile().strip2;
    return dbcore::artwork::headingStrip(h.width, 17, QVector<int>(h.cellLefts.begin(), h.cellLefts.end()),
                                         strip == 1 ? set.strip1 : set.strip2);
}

void applyCaptions(dbcore::Form1& f, const CaptionSet& set)
{
    const auto& c = set.captions;
    f.Menü1->setTitle(c[0]);
    f.M1New->setText(c[1]);
    f.M1Print->setTitle(c[2]);
    f.M1Datasheet->setText(c[3]);
    f.M1PrintList->setText(c[4]);
    f.M1Exit->setText(c[5]);
    f.Menü2->setTitle(c[6]);
    f.M2Edit->setText(c[7]);
    f.M2Del->setText(c[8]);
    f.Menü3->setTitle(c[9]);
    f.M3ListView->setText(c[10]);
    f.M3Lang->setTitle(c[11]);
    f.M4Help->setText(c[12]);
    f.M4About->setText(c[13]);
    f.setWindowTitle(c[14]);
    f.Frame2->setCaption(c[15]);
    f.Label1->setCaption(c[16]);
    f.Frame3->setCaption(c[17]);
    f.Label2->setCaption(c[18]);
    f.Label6->setCaption(c[19]);
    f.Label7->setCaption(c[20]);
    f.cmdCancel->setCaption(c[21]);
    f.cmdPSuch->setCaption(c[22]);
    f.chk100->setCaption(c[23]);
}

} // namespace dblang
