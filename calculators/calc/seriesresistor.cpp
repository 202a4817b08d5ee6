/*
 * Works out the series resistor for a zener diode or an LED from three box texts and supplies the
 * fixed lists, presets, limits and captions of the two calculators. The descriptions are built on
 * first use and handed out by const reference, so pointers into them stay valid while the program
 * runs. The calculation keeps no state: it parses the texts, computes, rounds by formatting, and
 * reads the rounded text back to choose the unit. The current is taken in milliamperes.
 */
#include "calculators/calc/seriesresistor.h"

#include "appframe/settingsfiles.h"
#include "calculators/calc/numberboxes.h"
#include "platform/core/regional.h"

#include <cmath>

namespace calc {

namespace {

// Numbers from first / divisor to last / divisor, each as its shortest text with a
// decimal point, counted in whole steps so that no entry drifts.
QStringList steppedList(int first, int last, int divisor)
{
    const platform::RegionalSettings point = platform::RegionalSettings::english();
    QStringList list;
    // Both ends are included: steppedList(6, 120, 2) gives 3, 3.5, 4 and so on up to 60. The
    // double conversion keeps the halves and quarters that an integer division would drop.
    for (int n = first; n <= last; ++n)
        list << platform::generalText(double(n) / divisor, point);
    return list;
}

SeriesResistorCircuit makeZener()
{
    // The values are matched to the struct by position. The four nullptr are the two presets and
    // the supply and diode limits, so the current is the one box with a limit here; "50" is also
    // the last entry of its list.
    SeriesResistorCircuit s{
        SeriesDiode::Zener,
        {"Vorwiderstand bei Zenerdioden", "Batteriesp", "Zenerstr", "Vorwiderst", "Zenersp"},
        "Uz =",
        steppedList(3, 200, 1),
        steppedList(1, 50, 1),
        {QStringLiteral("1"),  QStringLiteral("1.5"), QStringLiteral("2.2"), QStringLiteral("2.7"),
         QStringLiteral("3.3"), QStringLiteral("3.9"), QStringLiteral("4.7"), QStringLiteral("5.1"),
         QStringLiteral("5.6"), QStringLiteral("6.2"), QStringLiteral("6.8"), QStringLiteral("7.5"),
         QStringLiteral("9.1"), QStringLiteral("10"),  QStringLiteral("11"),  QStringLiteral("13"),
         QStringLiteral("15"),  QStringLiteral("17"),  QStringLiteral("24"),  QStringLiteral("33"),
         QStringLiteral("39"),  QStringLiteral("47"),  QStringLiteral("51"),  QStringLiteral("56"),
         QStringLiteral("62"),  QStringLiteral("68"),  QStringLiteral("75")},
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        "50",
        true,
        QStringLiteral("R = (Ub - Uz) / I = Ohm\n\nP = (Ub - Uz) * I = W"),
        {{
            {"Vorwiderstand bei Zenerdioden", "Betriebsspannung", "Zenerstrom", "Vorwiderstand", "Zenerspannung"},
            {"Résistance série pour diode Zener", "Tension de service", "Courant de Zener", "Résistance série",
             "Tension de Zener"},
            {"Serieweerstand voor zenerdioden", "Voedingsspanning", "Zenerstroom", "Serieweerstand", "Zenerspanning"},
            {"Series resistor for Zener diode", "Operating voltage", "Zener current", "Series resistor",
             "Zener voltage"},
        }},
    };
    return s;
}

SeriesResistorCircuit makeLed()
{
    // The divisors give a supply of 3 to 60 in halves and a diode voltage of 1 to 5 in quarters.
    // The limits "60", "5" and "50" equal the last list entries, so a change to a list end needs
    // the same change there and in the captions.
    SeriesResistorCircuit s{
        SeriesDiode::Led,
        {"", "Batteriesp (V)", "LED-Str (mA)", "Widerst", "LED-Span (V)"},
        "U =",
        steppedList(6, 120, 2),
        steppedList(3, 50, 1),
        steppedList(4, 20, 4),
        "20",
        "2",
        "60",
        "5",
        "50",
        false,
        QStringLiteral("R = (Ub - U) / I           "),
        {{
            {"Vorwiderstand bei LEDs", "Betriebsspannung (3-60V)", "LED-Strom (3-50mA)", "Vorwiderstand",
             "LED-Spannung (1-5V)"},
            {"Résistance série pour LED", "Tension de service (3 à 60 V)", "Courant de LED (3 à 50 mA)",
             "Résistance série", "Tension de LED (1 à 5 V)"},
            {"Serieweerstand bij LED's", "Voedingsspanning (3-60 V)", "LED-stroom (3-50 mA)", "Serieweerstand",
             "LED-spanning (1-5 V)"},
            {"LED series resistor", "Operating voltage (3-60V)", "LED current (3-50mA)", "Series resistor",
             "LED voltage (1-5V)"},
        }},
    };
    return s;
}

} // namespace

const SeriesResistorCircuit& zenerResistorCircuit()
{
    static const SeriesResistorCircuit circuit = makeZener();
    return circuit;
}

const SeriesResistorCircuit& ledResistorCircuit()
{
    static const SeriesResistorCircuit circuit = makeLed();
    return circuit;
}

const SeriesResistorTexts* seriesResistorTexts(const SeriesResistorCircuit& circuit, const QString& langCode)
{
    // The texts must stand in the order in which languageIndex counts.
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &circuit.texts[static_cast<size_t>(i)];
}

SeriesResult seriesResistor(const QString& supply, const QString& diodeVoltage, const QString& current, bool withPower)
{
    const std::optional<float> ub = leadingSingle(supply);
    const std::optional<float> u = leadingSingle(diodeVoltage);
    const std::optional<float> i = leadingSingle(current);
    if (!ub || !u || !i)
        return {};
    const float difference = *ub - *u;
    const float amperes = *i / 1000.0f;
    // A current of zero is not tested beforehand: the division then gives infinity or NaN, which
    // the next test turns into an empty result. With 9 V, 2 V and 20 mA this is 7 / 0.02 = 350
    // ohms.
    const float r = difference / amperes;
    if (!std::isfinite(r))
        return {};

    // The label's text is the rounded number, read back with the regional settings.
    const QString rounded = platform::format(r, u"0");
    // The tests below act on the figure the user will see: 999.7 rounds to 1000 and so becomes "R
    // = 1 kohm", and 0.4 rounds to 0 and gives no result. A supply at or below the diode voltage
    // also ends there.
    const std::optional<double> ohms = platform::parseRegional(rounded);
    if (!ohms || !(*ohms > 0))
        return {};
    SeriesResult result;
    result.resistor = *ohms < 1000 ? QStringLiteral("R = ") + rounded + QStringLiteral(" Ohm")
                                   : QStringLiteral("R = ") + platform::generalText(*ohms / 1000) + QStringLiteral(" kohm");
    if (!withPower)
        return result;

    // The power comes from the unrounded values, not from the rounded resistor.
    const float p = difference * amperes;
    const QString watts = platform::format(p, u"0.00");
    // Rounding to hundredths comes before the unit is chosen, so milliwatts move in steps of ten:
    // 0.144 W becomes 0.14 and then 140 mW, while 0.996 W becomes 1.00 and stays in watts.
    const std::optional<double> w = platform::parseRegional(watts);
    // A failure here drops the resistor text as well, although it was already computed.
    if (!std::isfinite(p) || !w)
        return {};
    result.power = *w >= 1 ? QStringLiteral("P = ") + watts + QStringLiteral(" W")
                           : QStringLiteral("P = ") + platform::format(*w * 1000, u"0") + QStringLiteral(" mW");
    return result;
}

bool aboveLimit(const QString& text, const char* limit)
{
    // A null limit is tested first and means that no text is above it. The comparison is strict:
    // "60" passes a limit of "60", "60.5" does not.
    return limit && platform::val(text) > platform::val(QString::fromLatin1(limit));
}

} // namespace calc
