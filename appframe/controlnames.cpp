#include "appframe/controlnames.h"

#include "appframe/settingsfiles.h"
#include "platform/gui/accessnames.h"

#include <QWidget>

#include <algorithm>
#include <array>

namespace appframe {

namespace {

struct NamedControl {
    const char* control;
    std::array<const char*, 4> names; // in the order of kLanguageCodes
};

// The database programs' picture buttons, by what they do, their lists of records and of hits by
// what they list and their record's picture by what it shows, and the dividers' resistor boxes by the
// names the schematic gives them.
constexpr NamedControl kNamedControls[] = {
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
    {"cboR1", {"R1", "R1", "R1", "R1"}},
    {"cboR2", {"R2", "R2", "R2", "R2"}},
    {"cboR3", {"R3", "R3", "R3", "R3"}},
};

// Controls whose caption says too little to a listener, by what they do: spoken after the caption.
constexpr NamedControl kDescribedControls[] = {
    {"cmdReset", {"Setzt die Kriterien zurück", "Réinitialise les critères", "Zet de criteria terug", "Resets the criteria"}},
};

template <std::size_t N>
QString textFor(const NamedControl (&table)[N], const QString& control, const QString& languageCode)
{
    for (const NamedControl& b : table)
        if (control == QLatin1String(b.control))
            return QString::fromUtf8(b.names[static_cast<size_t>(std::max(0, languageIndex(languageCode)))]);
    return {};
}

} // namespace

QString controlName(const QString& control, const QString& languageCode)
{
    return textFor(kNamedControls, control, languageCode);
}

QString controlDescription(const QString& control, const QString& languageCode)
{
    return textFor(kDescribedControls, control, languageCode);
}

void speakControlsIn(const QString& languageCode)
{
    platform::setNameSource([languageCode](const QWidget* w) { return controlName(w->objectName(), languageCode); });
    platform::setDescriptionSource(
        [languageCode](const QWidget* w) { return controlDescription(w->objectName(), languageCode); });
}

} // namespace appframe
