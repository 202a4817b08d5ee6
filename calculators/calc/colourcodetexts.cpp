#include "calculators/calc/colourcodetexts.h"

#include "appframe/settingsfiles.h"

#include <array>

namespace calc {

namespace {

const std::array<ColourCodeCaptions, 4> kResistor = {{
    {"Farbcode für Widerstände", "&Datei", "Farbcode", "Beenden", "&Bearbeiten", "Zurücksetzen", "&Optionen",
     "Sprache  ", "4 Farbringe", "5 Farbringe", "Drucken", "Schließen"},
    {"Code de couleurs des résistances", "&Fichier", "Code de couleurs", "Quitter", "&Adapter", "Reprendre",
     "&Options", "Langue  ", "4 anneaux de couleur", "5 anneaux de couleur", "Imprimer", "Fermer"},
    {"Kleurcode voor weerstanden", "&Bestand", "Kleurcode", "Beëindigen", "Be&werken", "Terugstellen", "&Opties",
     "Taal  ", "4 kleurringen", "5 kleurringen", "Afdrukken", "Sluiten"},
    {"Resistor colour code", "&File", "Colour code", "Exit", "&Edit", "Reset", "&Options", "Language  ",
     "4 colour bands", "5 colour bands", "Print", "Close"},
}};

const std::array<ColourCodeCaptions, 4> kInductor = {{
    {"Farbcode für Induktivitäten", "&Datei", "Farbcode", "Beenden", "&Bearbeiten", "Zurücksetzen", "&Optionen",
     "Sprache  ", nullptr, nullptr, "Drucken", "Schließen"},
    {"Code de couleurs des selfs", "&Fichier", "Code de couleurs", "Quitter", "&Adapter", "Reprendre", "&Options",
     "Langue  ", nullptr, nullptr, "Imprimer", "Fermer"},
    {"Kleurcode voor zelfinducties", "&Bestand", "Kleurcode", "Beëindigen", "Be&werken", "Terugstellen",
     "&Opties", "Taal  ", nullptr, nullptr, "Afdrukken", "Sluiten"},
    {"Inductor colour code", "&File", "Colour code", "Exit", "&Edit", "Reset", "&Options", "Language  ", nullptr,
     nullptr, "Print", "Close"},
}};

} // namespace

const ColourCodeCaptions* resistorCaptions(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &kResistor[static_cast<size_t>(i)];
}

const ColourCodeCaptions* inductorCaptions(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &kInductor[static_cast<size_t>(i)];
}

} // namespace calc
