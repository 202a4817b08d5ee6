/*
 * Sizes the capacitor, rectifier and mains fuse of a simple power supply from texts and returns
 * texts. The AC text first becomes a rounded DC text, and the calculation then reads that text
 * back, so its results rest on the rounded voltage. Input is read with a decimal point, while
 * output follows the regional sign, so commas are turned into points wherever a result becomes
 * input again. Language-dependent texts sit in tables indexed by language.
 */
#include "calculators/calc/capsel.h"

#include "appframe/settingsfiles.h"
#include "platform/core/regional.h"

#include <array>
#include <cmath>

namespace calc {

namespace {

// Rows are German, French, Dutch, English and must keep the order of appframe::languageIndex, as
// must the warnings below.
const std::array<CapselCaptions, 4> kCaptions = {{
    {"Capsel - Berechnung", "Berechnen"},
    {"Calcul du condensateur électrolytique", "Calculer"},
    {"Berekening bufferelco", "Berekenen"},
    {"Electrolytic charging capacitor calculation", "Calculate"},
}};

const std::array<const char*, 4> kWarning = {
    "Bei Spannungen über 60V entsprechen die Ergebnisse nicht mehr der Realität !",
    "Au-delà de 60 V, les résultats ne sont plus fiables !",
    "Bij een spanning hoger dan 60 V zijn de resultaten niet meer realistisch !",
    "The results are not accurate for voltages greater than 60 V !"};

// Fixed English settings, built once, so that list entries carry a decimal point that
// platform::val can read back.
const platform::RegionalSettings& pointSettings()
{
    static const platform::RegionalSettings kPoint = platform::RegionalSettings::english();
    return kPoint;
}

// Values in steps of a fraction of one, counted in whole steps.
QStringList stepList(int from, int to, double step)
{
    // Each value is computed afresh from a whole number, so rounding errors do not add up and the
    // last entry is not lost: 10 * 0.5 gives "5.0", 120 * 0.5 gives "60.0".
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << platform::format(n * step, u"0.0", pointSettings());
    return list;
}

// A pattern's text where a finite value is needed; nullopt stands for the run-time error.
std::optional<QString> formatted(double value, const char16_t* pattern)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return platform::format(value, pattern);
}

} // namespace

QStringList capselAcList() { return stepList(10, 120, 0.5); }

QStringList capselCurrentList() { return stepList(1, 300, 0.1); }

std::optional<RectifiedDisplay> rectifiedDisplay(const QString& acText)
{
    const double ac = platform::val(acText);
    const std::optional<QString> dc = formatted(1.41 * ac, u"0.0");
    if (!dc)
        return std::nullopt;
    // Only the label's copy gets the point; the returned dc keeps the regional sign. For "12.0"
    // the value 16.92 becomes 16.9.
    QString shown = *dc;
    shown.replace(QLatin1Char(','), QLatin1Char('.'));
    return RectifiedDisplay{*dc, shown + QStringLiteral(" Vs"), acText + QStringLiteral(" Vac")};
}

CapselResults capselCalculate(const QString& acText, const QString& currentText, const QString& dcText)
{
    CapselResults out;
    const double ac = platform::val(acText);
    const double current = platform::val(currentText);
    QString dc = dcText;
    // The DC text may carry a regional comma, which must become a point before val reads it.
    dc.replace(QLatin1Char(','), QLatin1Char('.'));
    const double udc = platform::val(dc);
    if (!std::isfinite(ac) || !std::isfinite(current) || !std::isfinite(udc))
        return out;

    // Capacitor: voltage rating, then the capacitance in µF (a division by Udc).
    const std::optional<QString> acRating = formatted(2 * ac, u"0");
    // A finite AC can still overflow when doubled, so the product is checked again.
    if (!acRating)
        return out;
    out.text2 = *acRating;
    const double denominator = udc * 100 * 0.000001;
    // Tested before dividing; the voltage rating is already in text2 by now, but no line is set.
    if (denominator == 0)
        return out;
    // With AC 12, I 1 and DC 16.9: 5 / 0.00169 = 2958.6, shown as 2959.
    const std::optional<QString> capacitance = formatted((current * 5) / denominator, u"0");
    if (!capacitance)
        return out;
    out.text3 = *capacitance;
    out.capacitor = QStringLiteral("C1 &> ") + out.text3 + QString::fromUtf8("µF / ") + out.text2 + QStringLiteral("V");

    // Rectifier: voltage and current rating.
    out.text2 = *acRating;
    const std::optional<QString> rectifierCurrent = formatted((current / 100) * 150, u"0.0");
    if (!rectifierCurrent)
        return out;
    out.text3 = *rectifierCurrent;
    out.rectifier = QStringLiteral("B1 &> ") + out.text2 + QStringLiteral("V / ") + out.text3 + QStringLiteral("A");

    // Fuse: in AT, or in mAT when the two-decimal figure reads below 1.
    const double fuse = (udc * current * 1.2) / 220;
    const std::optional<QString> fuseText = formatted(fuse, u"0.00");
    if (!fuseText)
        return out;
    out.text2 = *fuseText;
    out.fuse = QStringLiteral("f1 ~ ") + out.text2 + QStringLiteral("AT");
    // The unit is chosen from the rounded text, not from the raw value: 0.996 reads 1.00 and stays
    // in AT. The text has the regional sign, hence parseRegional rather than val.
    const std::optional<double> back = platform::parseRegional(out.text2);
    if (!back)
        return out;
    if (*back < 1) {
        const std::optional<QString> milli = formatted(fuse * 1000, u"0");
        if (!milli)
            return out;
        out.text2 = *milli;
        out.fuse = QStringLiteral("f1 ~ ") + out.text2 + QStringLiteral("mAT");
    }
    // Set only when the whole calculation succeeds; an early stop leaves it false. Exactly 60 V
    // gives no warning.
    out.overSixty = ac > 60;
    return out;
}

std::optional<QString> capselWarning(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    if (i < 0)
        return std::nullopt;
    return QString::fromUtf8(kWarning[static_cast<size_t>(i)]);
}

const CapselCaptions* capselCaptions(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &kCaptions[static_cast<size_t>(i)];
}

QString capselFormula()
{
    const char* const kLines[] = {
        "f1 = ((AC * 1,41) * I * 1.2) / 220 = AT",
        "B1 = I * 1,5 = A",
        "B1 = AC * 2 = V",
        "C1 = (I * 5) / (AC * 0,000141) = µF",
        "C1 = AC * 2 = V",
        "",
        "                           ----------------",
        "",
        "C1 = Mindestspannungswert von C1 (in Volt)",
        "C1 = zu errechnende Kapazität (in µF)",
        "I = maximaler Strom (in Ampere)",
        "AC = Sekundäre Eingangswechselspannung (in Volt)",
        "B1 = Mindestspannung des Gleichrichters (in Volt)",
        "B1 = Mindeststrom des Gleichrichters (in Ampere)",
        "f1 = errechneter Wert der Netzsicherung (in Ampere)",
    };
    QStringList lines;
    // The lines hold µ and umlauts, so they are decoded as UTF-8.
    for (const char* line : kLines)
        lines << QString::fromUtf8(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace calc
