/*
 * Holds the shared menu captions in one constant row per language and hands out a pointer to the
 * row, or nullptr for an unknown code.
 */
#include "calculators/calc/formelmenu.h"

#include "appframe/settingsfiles.h"

#include <array>

namespace calc {

namespace {

// Rows follow the language index, texts the field order of FormelMenuCaptions.
const std::array<FormelMenuCaptions, 4> kCaptions = {{
    {"&Datei", "Beenden", "&Optionen", "Formel", "Sprache   "},
    {"&Fichier", "Quitter", "&Options", "Formule", "Langue   "},
    {"&Bestand", "Afsluiten", "&Opties", "Formule", "Taal   "},
    {"&File", "Exit", "&Options", "Formula", "Language   "},
}};

} // namespace

const FormelMenuCaptions* formelMenuCaptions(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &kCaptions[static_cast<size_t>(i)];
}

} // namespace calc
