/*
 * Translates between colour-code bands, their meanings and the value text they spell. One table
 * holds each colour's band code, drawing colours and names, and the enum's numeric order serves
 * both as table index and as digit value. The meaning functions return nothing for a colour that
 * has no place in a role, and colourAllowed builds on exactly that. For a readout, resistorText
 * joins the value from bandValueText with the tolerance suffix.
 */
#include "calculators/calc/colourcode.h"

#include "platform/core/regional.h"

namespace calc {

namespace {

// The high bit sets these two system colours apart from the plain values in the table, whose top
// byte is zero.
constexpr quint32 kButtonFace = 0x8000000Fu;
constexpr quint32 kCaptionText = 0x80000009u;

// Rows must follow the order of CodeColour, because codeColour indexes the table by enum value.
// Plain colours keep red in the lowest byte: red is 0x0000FF, blue 0xFF0000. Names run German,
// French, Dutch, English.
const std::array<CodeColourInfo, kCodeColourCount> kColours = {{
    {CodeColour::Black, "0", "0", 0x000000u, 0x000000u, {"schwarz", "noir", "zwart", "black"}},
    {CodeColour::Brown, "1", "1", 0x004080u, 0x004080u, {"braun", "brun", "bruin", "brown"}},
    {CodeColour::Red, "2", "2", 0x0000FFu, 0x0000FFu, {"rot", "rouge", "rood", "red"}},
    {CodeColour::Orange, "3", "3", 0x0080FFu, 0x0080FFu, {"orange", "orange", "oranje", "orange"}},
    {CodeColour::Yellow, "4", "4", 0x00FFFFu, 0x00FFFFu, {"gelb", "jaune", "geel", "yellow"}},
    {CodeColour::Green, "5", "5", 0x00FF00u, 0x00FF00u, {"grün", "vert", "groen", "green"}},
    {CodeColour::Blue, "6", "6", 0xFF0000u, 0xFF0000u, {"blau", "bleu", "blauw", "blue"}},
    {CodeColour::Violet, "7", "7", 0xC000C0u, 0xC000C0u, {"violett", "violet", "violet", "violet"}},
    // Grey is the button face, the colour of an unset band.
    {CodeColour::Grey, "8", "8", kButtonFace, kButtonFace, {"grau", "gris", "grijs", "grey"}},
    // White bands are pure white; the swatch shows the caption-text colour.
    {CodeColour::White, "9", "9", 0xFFFFFFu, kCaptionText, {"weiß", "blanc", "wit", "white"}},
    {CodeColour::Gold, "G", "G", 0x80C0FFu, 0x80C0FFu, {"gold", "or", "goud", "gold"}},
    {CodeColour::Silver, "S", "S", 0xE0E0E0u, 0xE0E0E0u, {"silber", "argent", "zilver", "silver"}},
}};

int index(CodeColour c) { return static_cast<int>(c); }

} // namespace

const std::array<CodeColourInfo, kCodeColourCount>& codeColours() { return kColours; }

const CodeColourInfo& codeColour(CodeColour c) { return kColours[static_cast<size_t>(index(c))]; }

// Compares the whole code, so an empty or longer text matches no colour.
std::optional<CodeColour> colourOfCode(const QString& bandCode)
{
    for (const CodeColourInfo& c : kColours)
        if (bandCode == QLatin1String(c.bandCode))
            return c.colour;
    return std::nullopt;
}

QString colourName(CodeColour c, int languageIndex, bool capitalVioletDe)
{
    // Guards the array access below; an unknown language gives an empty name.
    if (languageIndex < 0 || languageIndex > 3)
        return {};
    // Only the German violet has a second, capitalised spelling, used when the caller asks for it.
    if (c == CodeColour::Violet && languageIndex == 0 && capitalVioletDe)
        return QStringLiteral("Violett");
    return QString::fromUtf8(codeColour(c).names[static_cast<size_t>(languageIndex)]);
}

std::optional<QString> digitMeaning(CodeColour c, bool firstDigit)
{
    const int i = index(c);
    // Gold and silver come after white (9) in the enum and are no digits. Black is refused as
    // first digit, since a value does not start with 0.
    if (i > 9 || (firstDigit && i == 0))
        return std::nullopt;
    return QString::number(i);
}

std::optional<QString> multiplierMeaning(CodeColour c)
{
    // Written as the chart shows them, with German grouping and decimal signs.
    switch (c) {
    case CodeColour::Black: return QStringLiteral("1");
    case CodeColour::Brown: return QStringLiteral("10");
    case CodeColour::Red: return QStringLiteral("100");
    case CodeColour::Orange: return QStringLiteral("1.000");
    case CodeColour::Yellow: return QStringLiteral("10.000");
    case CodeColour::Green: return QStringLiteral("100.000");
    case CodeColour::Blue: return QStringLiteral("1.000.000");
    case CodeColour::Gold: return QStringLiteral("0,1");
    case CodeColour::Silver: return QStringLiteral("0,01");
    // Violet, grey and white have no multiplier here.
    default: return std::nullopt;
    }
}

std::optional<QString> toleranceMeaning(CodeColour c)
{
    switch (c) {
    case CodeColour::Brown: return QStringLiteral("± 1%");
    case CodeColour::Red: return QStringLiteral("± 2%");
    case CodeColour::Green: return QStringLiteral("± 0,5%");
    case CodeColour::Gold: return QStringLiteral("± 5%");
    case CodeColour::Silver: return QStringLiteral("± 10%");
    default: return std::nullopt;
    }
}

bool colourAllowed(BandRole role, CodeColour c)
{
    // Asking the meaning functions keeps the permitted colours in step with the meanings shown for
    // them.
    switch (role) {
    case BandRole::FirstDigit: return digitMeaning(c, true).has_value();
    case BandRole::Digit: return digitMeaning(c, false).has_value();
    case BandRole::Multiplier: return multiplierMeaning(c).has_value();
    case BandRole::Tolerance: return toleranceMeaning(c).has_value();
    }
    return false;
}

std::optional<BandRole> bandRole(const QString& bandId, bool resistorTool)
{
    if (bandId == QLatin1String("1"))
        return BandRole::FirstDigit;
    if (bandId == QLatin1String("2"))
        return BandRole::Digit;
    if (bandId == QLatin1String("3"))
        return BandRole::Multiplier;
    // Ids "1" to "3" are common to both tools; the tolerance band and the five-band ids exist for
    // resistors only.
    if (!resistorTool)
        return std::nullopt;
    if (bandId == QLatin1String("4") || bandId == QLatin1String("55"))
        return BandRole::Tolerance;
    // In the five-band ids the first character is the position and the trailing 5 marks the set:
    // "15" is the first band, "55" the last.
    if (bandId == QLatin1String("15"))
        return BandRole::FirstDigit;
    if (bandId == QLatin1String("25") || bandId == QLatin1String("35"))
        return BandRole::Digit;
    if (bandId == QLatin1String("45"))
        return BandRole::Multiplier;
    return std::nullopt;
}

QString bandValueText(const QStringList& digitCodes, const QString& multiplierCode, const ValueUnits& units)
{
    using platform::generalText;
    using platform::parseRegional;

    QString t = digitCodes.join(QString());
    // Codes 1 to 6 append that many zeros: digits 4 and 7 with code "2" give "4700". Code "0"
    // leaves the digits as they are.
    if (multiplierCode.size() == 1 && multiplierCode[0] >= QLatin1Char('1') && multiplierCode[0] <= QLatin1Char('6')) {
        t += QString(multiplierCode[0].unicode() - '0', QLatin1Char('0'));
    } else if (multiplierCode == QLatin1String("G") || multiplierCode == QLatin1String("S")) {
        // Gold and silver divide instead: 47 becomes 4.7 with "G" and 0.47 with "S". Digits that
        // do not parse end in an empty text.
        const std::optional<double> digits = parseRegional(t);
        if (!digits)
            return {};
        t = generalText(*digits / (multiplierCode == QLatin1String("G") ? 10.0 : 100.0));
    }
    const std::optional<double> v = parseRegional(t);
    if (!v)
        return {};
    // The larger unit is tested first, and both limits are inclusive: 4700 becomes 4.7 with the
    // kilo unit, 1000000 becomes 1 with the mega unit, and 999 keeps the base unit.
    if (*v >= 1000000.0)
        return generalText(*v / 1000000.0) + QString::fromUtf8(units.mega);
    if (*v >= 1000.0)
        return generalText(*v / 1000.0) + QString::fromUtf8(units.kilo);
    return t + QString::fromUtf8(units.base);
}

QString toleranceSuffix(const QString& toleranceCode)
{
    // Keyed by band code, not by percentage: "5" is green and means 0.5%, while gold "G" means 5%.
    // Keep it in step with toleranceMeaning.
    static const std::array<std::pair<const char*, const char*>, 5> kSuffixes = {{
        {"1", " / ±1%"}, {"2", " / ±2%"}, {"5", " / ±0,5%"}, {"G", " / ±5%"}, {"S", " / ±10%"}}};
    for (const auto& [code, suffix] : kSuffixes)
        if (toleranceCode == QLatin1String(code))
            return QString::fromUtf8(suffix);
    // An unset or unlisted tolerance adds nothing, so the value stands alone.
    return {};
}

QString resistorText(const QStringList& digitCodes, const QString& multiplierCode, const QString& toleranceCode)
{
    const QString value = bandValueText(digitCodes, multiplierCode, kOhmUnits);
    // An empty value stays empty, so a tolerance is not shown without a resistance.
    return value.isEmpty() ? value : value + toleranceSuffix(toleranceCode);
}

} // namespace calc
