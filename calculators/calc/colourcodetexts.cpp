/*
 * Keeps the captions of the two colour-code tools and the phrases for a screen reader in constant
 * tables with one row per language. Each public function turns the language code into a row number
 * through appframe::languageIndex. The caption getters answer nullptr for an unknown code, whereas
 * the spoken texts fall back to the first row, so a band or swatch still gets a description.
 */
#include "calculators/calc/colourcodetexts.h"

#include "appframe/settingsfiles.h"

#include <algorithm>
#include <array>

namespace calc {

namespace {

// The rows stand in the order of the language index (DE, FR, NL, UK) and are filled by position,
// so a new field in ColourCodeCaptions needs its text at the same place in each row here and in
// kInductor.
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

// The nullptr pairs are frame1 and frame2; test them before making a string of them.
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

// The word for a band as the frames name them ("Farbringe", "anneaux", "kleurringen",
// "bands"), the pattern of place, band count and colour, and the state of an unset band.
struct SpokenBand {
    // %1 is the place, %2 the colour or unset text, %3 the band count; the numbers let a language
    // choose its own word order.
    const char* pattern;
    const char* unset;
};
const std::array<SpokenBand, 4> kSpokenBand = {{
    {"Ring %1 von %3: %2", "nicht gewählt"},
    {"Anneau %1 sur %3 : %2", "non choisi"},
    {"Ring %1 van %3: %2", "niet gekozen"},
    {"Band %1 of %3: %2", "not chosen"},
}};

// A negative index for an unknown code is raised to 0, the German row, which also keeps the later
// cast to size_t in range.
int spokenLanguage(const QString& langCode) { return std::max(0, appframe::languageIndex(langCode)); }

} // namespace

QString spokenBand(const QString& langCode, int place, int bands, std::optional<CodeColour> colour, bool resistorTool)
{
    const int language = spokenLanguage(langCode);
    const SpokenBand& texts = kSpokenBand[static_cast<size_t>(language)];
    const QString state = colour ? colourName(*colour, language, resistorTool) : QString::fromUtf8(texts.unset);
    // Passing all three texts to one arg call fills the markers in a single pass, so the state
    // text is never searched for markers itself.
    return QString::fromUtf8(texts.pattern).arg(QString::number(place), state, QString::number(bands));
}

QString spokenColour(const QString& langCode, CodeColour colour, bool resistorTool)
{
    return colourName(colour, spokenLanguage(langCode), resistorTool);
}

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
