/*
 * Computes the partial voltages of an unloaded divider and supplies the lists, echoes, titles and
 * formulas around it. Box texts become numbers through the comma-box readers, then the resistors
 * are summed and each voltage is formed as its share of the supply. Any failure on the way gives a
 * full set of empty captions instead of a partial result. The functions keep no state between
 * calls apart from constant tables.
 */
#include "calculators/calc/divider.h"

#include "appframe/settingsfiles.h"
#include "calculators/calc/numberboxes.h"
#include "platform/core/regional.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace calc {

namespace {

// A double result stored as a single; nullopt when it is not finite or beyond the range.
std::optional<float> stored(double value)
{
    // The range is tested before the cast because converting a double outside the float range is
    // undefined; 1e39, for example, gives nullopt.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

QString voltageText(float volts) { return platform::format(volts, u"0.0#") + QStringLiteral(" V"); }

} // namespace

QStringList dividerResistorList()
{
    // These are fixed texts because 1,2 to 8,2 are fractions; the comma is accepted by the box
    // reader under every regional setting.
    static const std::array<const char*, 12> kFirstDecade = {"1",   "1,2", "1,5", "1,8", "2,2", "2,7",
                                                             "3,3", "3,9", "4,7", "5,6", "6,8", "8,2"};
    static const std::array<int, 12> kSeries = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    QStringList list;
    for (const char* text : kFirstDecade)
        list << QString::fromLatin1(text);
    // Six decades of twelve values run from 10 to 8200000; with the 12 texts before and the 5
    // values after, the list has 89 entries.
    for (qint64 decade = 1; decade <= 100000; decade *= 10)
        for (int value : kSeries)
            list << QString::number(value * decade);
    for (int value : {10, 12, 15, 18, 22})
        list << QString::number(value * qint64(1000000));
    return list;
}

QStringList dividerSupplyList()
{
    QStringList list;
    // Counting in halves keeps the steps exact: 2 gives 1, 3 gives 1.5 and 40 gives 20.
    for (int halves = 2; halves <= 40; ++halves)
        list << platform::generalText(halves / 2.0);
    for (int volts = 21; volts <= 60; ++volts)
        list << platform::generalText(double(volts));
    return list;
}

QStringList dividerVoltages(const QStringList& resistors, const QString& supply)
{
    const qsizetype count = resistors.size();
    // Has as many entries as a successful result, four for three resistors because of U2+U3, so a
    // caller can assign captions by index either way.
    const QStringList empty(count == 3 ? 4 : count, QString());
    std::vector<float> r;
    for (const QString& text : resistors) {
        const std::optional<float> value = commaBoxSingle(text);
        if (!value)
            return empty;
        r.push_back(*value);
    }
    const std::optional<float> ub = commaBoxSingle(supply);
    if (!ub)
        return empty;
    float sum = 0.0f;
    for (float value : r)
        sum += value;
    // Guards the division below; the sum can also overflow to infinity although each resistor fits
    // a single.
    if (sum == 0.0f || !std::isfinite(sum))
        return empty;

    std::vector<double> products;
    QStringList out;
    for (float value : r) {
        // Dividing first gives the share of the supply: 1000 and 3000 ohms at 12 V give 0.25 × 12
        // = 3 V for the first.
        products.push_back(double(value) / double(sum) * double(*ub));
        const std::optional<float> u = stored(products.back());
        if (!u)
            return empty;
        out << voltageText(*u);
    }
    if (count == 3) {
        // Adds the unrounded products, not the shown voltages: three equal resistors at 10 V show
        // 3.33 each, but U2+U3 shows 6.67.
        const std::optional<float> u23 = stored(products[2] + products[1]);
        if (!u23)
            return empty;
        out << voltageText(*u23);
    }
    return out;
}

QString resistorEcho(const QString& prefix, const QString& text)
{
    const std::optional<double> x = commaBoxNumber(text);
    if (!x)
        return {};
    // The larger limit must be tested first, or 1500000 would be shown as 1500 kohm instead of 1.5
    // Mohm.
    if (*x >= 1000000)
        return prefix + platform::generalText(*x / 1000000) + QStringLiteral(" Mohm");
    if (*x >= 1000)
        return prefix + platform::generalText(*x / 1000) + QStringLiteral(" kohm");
    return prefix + text + QStringLiteral(" Ohm");
}

const char* dividerTitle(const QString& langCode)
{
    static const std::array<const char*, 4> kTitles = {"Spannungsteiler, Berechnung", "Diviseur de tension, calcul",
                                                       "Spanningsdeler - berekening", "Voltage divider calculation"};
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : kTitles[static_cast<size_t>(i)];
}

QString dividerFormula(int resistors)
{
    // Any count other than 3 gets the formula for two resistors.
    if (resistors == 3)
        return QStringLiteral("U1 = (R1 / (R1 + R2 + R3)) * Ub\n\nU2 = (R2 / (R1 + R2 + R3)) * Ub\n\n"
                              "U3 = (R3 / (R1 + R2 + R3)) * Ub");
    return QStringLiteral("U1 = (R1 / (R1+R2)) * Ub\n\nU2 = (R2 / (R1+R2)) * Ub");
}

} // namespace calc
