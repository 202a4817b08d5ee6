/*
 * Computes the frequency of an astable multivibrator from the texts of its two input boxes and
 * supplies the texts of both programs. A MultivibratorCircuit carries what differs between the
 * op-amp and the transistor version, so one frequency routine serves both. Language texts come
 * from tables indexed by appframe::languageIndex, and an unknown code yields nullptr or an empty
 * text. The feedback functions work back from a circuit's timing factor to the divider that
 * produces it.
 */
#include "calculators/calc/multivibrator.h"

#include "appframe/settingsfiles.h"
#include "calculators/calc/numberboxes.h"
#include "platform/core/regional.h"

#include <cmath>

namespace calc {

namespace {

const std::array<MultivibratorCaptions, 4> kCaptions = {{
    {"&Beenden", "&Löschen", "&Datei", "Beenden", "&Optionen", "Formel", "Sprache   ", "Hilfe", "Über",
     "Widerstand", "Kapazität", "Schaltungsbeispiel"},
    {"&Quitter", "&Supprimer", "&Fichier", "Quitter", "&Options", "Formule", "Langue   ", "Aide", "À propos de",
     "Résistance", "Capacité", "Exemple de circuit"},
    {"&Afsluiten", "&Wissen", "&Bestand", "Afsluiten", "&Opties", "Formule", "Taal   ", "Help", "Over",
     "Weerstand", "Capaciteit", "Schakelingvoorbeeld"},
    {"&Exit", "&Clear", "&File", "Exit", "&Options", "Formula", "Language   ", "Help", "About", "Resistance",
     "Capacitance", "Sample circuit"},
}};

const std::array<const char*, 4> kInvalid = {"Unrelevante Rechnung!", "Calcul impossible",
                                             "Niet relevante berekening!", "Invalid calculation!"};

const std::array<const char*, 4> kDocumentSuffix = {"de.pdf", "fr.pdf", "nl.pdf", "uk.pdf"};

// The fixed parts take 9 characters, which leaves 10 for the number: 1234567.89 still fits,
// 12345678.91 does not.
constexpr int kLongestResult = 19;

} // namespace

const MultivibratorCaptions* multivibratorCaptions(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &kCaptions[static_cast<size_t>(i)];
}

const char* invalidCalculationText(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : kInvalid[static_cast<size_t>(i)];
}

const MultivibratorCircuit& opAmpMultivibrator()
{
    // Built on the first call and shared afterwards. The factor stands here as a number and again
    // inside the formula text, so both must be changed together.
    static const MultivibratorCircuit circuit{
        0.8311,
        QStringLiteral("f = 1 / (0,8311 * R * C * 2) = Hz"),
        "Swingar",
        {"Berechnung der Frequenz für AMV mit OpAmp", "Calcul de la fréquence du multivibrateur à ampli. OP",
         "Berekening van de frequentie voor een AMV met opamp", "Calculating the frequency of an opamp AMV"},
        "Optio",
        "Sprac",
        "Hilf",
        "Übe",
        "Schaltungsbeispiel",
    };
    return circuit;
}

const MultivibratorCircuit& transistorMultivibrator()
{
    // The factor is ln 2 to four places; as in the op-amp circuit, the formula text repeats it.
    static const MultivibratorCircuit circuit{
        0.6931,
        QStringLiteral("f = 1 / (0,6931 * R * C * 2) = Hz"),
        "Swingor",
        {"Berechnung der Frequenz für AMV mit Transistoren", "Calcul de la fréquence du multivibrateur à transistors",
         "Berekening van de frequentie voor een transistoren", "Calculating the frequency of an transistors"},
        "&Optio",
        "Sprach",
        "Hilfe",
        "Über",
        "Schaltbeispiel",
    };
    return circuit;
}

std::optional<QString> frequencyText(const MultivibratorCircuit& circuit, const QString& resistance, ResistanceUnit rUnit,
                                     const QString& capacitance, CapacitanceUnit cUnit, const QString& langCode)
{
    const double r = platform::val(resistance);
    const std::optional<float> c = leadingSingle(capacitance);
    const char* invalid = invalidCalculationText(langCode);
    const QString cannot = invalid ? QString::fromUtf8(invalid) : QString();
    // Tested before the sign check, so an oversized capacitance gives the message even when the
    // resistance box is empty.
    if (!c)
        return cannot;   // beyond the single range: no frequency can be given
    // Written as a negated comparison so that NaN is caught too; an empty box reads as 0 and also
    // ends here.
    if (!(r > 0) || !(*c > 0))
        return std::nullopt;
    const double ohmsPerUnit = rUnit == ResistanceUnit::Kohm ? 1000.0 : 1000000.0;
    // Divides the entered number down to farads. With 10 kohm and 100 nF the op-amp circuit gives
    // 1 / (0.8311 × 10000 × 1e-7 × 2), about 601.61 Hz.
    const double divisor = cUnit == CapacitanceUnit::UF ? 1e6 : cUnit == CapacitanceUnit::NF ? 1e9 : 1e12;
    const double farads = double(*c) / divisor;
    const double f = 1.0 / ((((circuit.factor * (r * ohmsPerUnit)) * farads) * 2.0));
    // r needs its own test because an infinite resistance would give f = 0, which is finite; f
    // itself becomes infinite when the product underflows to 0.
    if (!std::isfinite(r) || !std::isfinite(f))
        return cannot;
    const QString text = QStringLiteral("f =  ") + platform::format(f, u"0.0#") + QStringLiteral("  Hz");
    // Without a message for the language the long text stays, since there is nothing to replace it
    // with.
    if (text.size() > kLongestResult && invalid)
        return cannot;
    return text;
}

QString helpDocument(const MultivibratorCircuit& circuit, const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    if (i < 0)
        return {};
    return QStringLiteral("\\") + QString::fromLatin1(circuit.documentName) +
           QString::fromLatin1(kDocumentSuffix[static_cast<size_t>(i)]);
}

double feedbackShare(double factor)
{
    const double e = std::exp(factor);
    // This is ln((1 + b) / (1 - b)) = factor solved for b; 0.8311 gives about 0.393.
    return (e - 1.0) / (e + 1.0);
}

double feedbackRatio(double factor)
{
    const double b = feedbackShare(factor);
    // With b = R2 / (R1 + R2), the rest 1 - b belongs to R1, so the quotient is R2 / R1; 0.8311
    // gives about 0.648.
    return b / (1.0 - b);
}

} // namespace calc
