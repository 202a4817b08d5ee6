/*
 * Turns the caption of a chosen Ohm's-law formula and two typed texts into a finished result line.
 * A caption is matched to its position in the formula table, and that position is the number the
 * calculation takes; the same table row supplies the operation, the left side and the unit.
 * Failing input gives an empty optional instead of an error text.
 */
#include "calculators/calc/ohm.h"

#include "appframe/settingsfiles.h"
#include "calculators/calc/numberboxes.h"
#include "platform/core/regional.h"

#include <cmath>

namespace calc {

namespace {

// Rows stand in the order of appframe::languageIndex (German, French, Dutch, English); a row out
// of place would show the wrong language.
const std::array<OhmCaptions, 4> kCaptions = {{
    {"Ohmsches Gesetz", "&Datei", "Beenden", "&Formel", "&Optionen", "Sprache  ", "Formel wählen",
     "Erster Wert", "Zweiter Wert"},
    {"Loi d'Ohm", "&Fichier", "Quitter", "For&mule", "&Options", "Langue  ", "Choisir la formule",
     "Première valeur", "Deuxième valeur"},
    {"Wet van Ohm", "&Bestand", "Beëindigen", "&Formule", "&Opties", "Taal  ", "Formule kiezen",
     "Eerste waarde", "Tweede waarde"},
    {"Ohm's law", "&File", "Exit", "For&mula", "&Options", "Language  ", "Select formula",
     "First value", "Second value"},
}};

} // namespace

const std::array<OhmFormula, 6>& ohmFormulas()
{
    // A row's position is the formula number that ohmFormulaOf returns and ohmResult indexes with,
    // so both change together when rows move.
    static const std::array<OhmFormula, 6> kFormulas = {{
        {"M2URI", "U = R * I", "R =", "ohm", "I =", "A", false, "U = ", " V"},
        {"M2UPI", "U = P / I", "P =", "W", "I =", "A", true, "U = ", " V"},
        {"M2IUR", "I = U / R", "U =", "V", "R =", "ohm", true, "I = ", " A"},
        {"M2IPU", "I = P / U", "P =", "W", "U =", "V", true, "I = ", " A"},
        {"M2RUI", "R = U / I", "U =", "V", "I =", "A", true, "R = ", " ohm"},
        {"M2PUI", "P = U * I", "U =", "V", "I =", "A", false, "P = ", " W"},
    }};
    return kFormulas;
}

std::optional<int> ohmFormulaOf(const QString& caption)
{
    const auto& formulas = ohmFormulas();
    for (size_t i = 0; i < formulas.size(); ++i)
        if (caption == QLatin1String(formulas[i].text))
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<QString> ohmResult(int formula, const QString& first, const QString& second)
{
    const std::optional<float> a = commaBoxSingle(first);
    const std::optional<float> b = commaBoxSingle(second);
    // The range check must come before the table access below, since the index is not checked
    // there.
    if (!a || !b || formula < 0 || formula >= static_cast<int>(ohmFormulas().size()))
        return std::nullopt;
    const OhmFormula& f = ohmFormulas()[static_cast<size_t>(formula)];
    // Only the second value can be a divisor; a zero there is fine for the multiplying formulas,
    // so 5 A * 0 ohm gives 0 V.
    if (f.divides && *b == 0.0f)
        return std::nullopt;
    const float result = f.divides ? *a / *b : *a * *b;
    // Two valid singles can still overflow: 1e30 * 1e30 lies beyond about 3.4e38 and becomes
    // infinite.
    if (!std::isfinite(result))
        return std::nullopt;
    return QString::fromLatin1(f.left) + platform::format(result, u"0.0#") + QString::fromLatin1(f.unit);
}

const OhmCaptions* ohmCaptions(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &kCaptions[static_cast<size_t>(i)];
}

} // namespace calc
