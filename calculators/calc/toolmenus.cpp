/*
 * Keeps a constant table of menu captions, one row per language, and returns pointers into it that
 * callers must not free.
 */
#include "calculators/calc/toolmenus.h"

#include "appframe/settingsfiles.h"

#include <array>

namespace calc {

namespace {

const std::array<ToolMenuCaptions, 4> kMenus = {{
    {"&Datei", "Beenden", "&Bearbeiten", "Zurücksetzen", "&Optionen", "Formel", "Sprache  "},
    {"&Fichier", "Quitter", "&Adapter", "Reprendre", "&Options", "Formule", "Langue  "},
    {"&Bestand", "Beëindigen", "Be&werken", "Terugstellen", "&Opties", "Formule", "Taal  "},
    {"&File", "Exit", "&Edit", "Reset", "&Options", "Formula", "Language  "},
}};

} // namespace

const ToolMenuCaptions* toolMenuCaptions(const QString& langCode)
{
    // The index picks the row directly, so the rows must keep the order of languageIndex.
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &kMenus[static_cast<size_t>(i)];
}

} // namespace calc
