/*
 * Holds the spoken names and descriptions of the database windows' controls in four languages and
 * hands both tables to appframe in one call. The tables are compile-time constants with static
 * storage, so their texts stay valid for the whole run.
 */
#include "dbcore/controlnames.h"

#include "appframe/controlnames.h"

namespace dbcore {

namespace {

// Each row is keyed by the control's object name, and its texts stand in the order German, French,
// Dutch, English. A text in the wrong place would be spoken in the wrong language, and a renamed
// control needs its key changed here too.
constexpr appframe::ControlNames kNames[] = {
    {"cmdUp", {"Vorheriger Typ", "Type précédent", "Vorig type", "Previous type"}},
    {"cmdDown", {"Nächster Typ", "Type suivant", "Volgend type", "Next type"}},
    {"cmdSearch", {"Typ suchen", "Rechercher le type", "Type zoeken", "Search type"}},
    {"cmdSafe", {"Menge speichern", "Enregistrer la quantité", "Aantal opslaan", "Store quantity"}},
    {"cmdAbb", {"Abbildung wählen", "Choisir le schéma", "Afbeelding kiezen", "Choose diagram"}},
    {"cmdAbb2",
     {"Abbildung als Kriterium wählen", "Choisir le schéma comme critère", "Afbeelding als criterium kiezen",
      "Choose diagram criterion"}},
    {"cmdPost",
     {"Angezeigten Typ in die Kriterien übernehmen", "Reprendre le type affiché dans les critères",
      "Getoond type in de criteria overnemen", "Copy the shown type into the criteria"}},
    {"ListView1", {"Typen", "Types", "Types", "Types"}},
    {"List1", {"Ergebnisliste", "Liste des résultats", "Lijst met resultaten", "Results list"}},
    {"Picture1", {"Abbildung des Typs", "Schéma du type", "Afbeelding van het type", "Diagram of the type"}},
};

// Controls whose caption says too little to a listener, by what they do: spoken after the caption.
constexpr appframe::ControlNames kDescriptions[] = {
    {"cmdReset", {"Setzt die Kriterien zurück", "Réinitialise les critères", "Zet de criteria terug", "Resets the criteria"}},
};

} // namespace

void offerDatabaseControlNames()
{
    appframe::offerControlNames(kNames);
    appframe::offerControlDescriptions(kDescriptions);
}

} // namespace dbcore
