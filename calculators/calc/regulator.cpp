/*
 * Calculates the resistor that raises a regulator's output to a wanted voltage, or the output a
 * given resistor yields, and supplies the lists and texts that go with it. Both calculations take
 * texts, read them with the regional settings and return a formatted text with flags. The flags
 * that concern the result are taken from the formatted text read back, so they agree with the
 * number shown. The caller picks the matching label, warning or potentiometer hint from these
 * results.
 */
#include "calculators/calc/regulator.h"

#include "appframe/settingsfiles.h"
#include "platform/core/regional.h"

#include <cmath>

namespace calc {

namespace {

// Shared by both directions of the calculation, so that one undoes the other apart from rounding.
// The formula text in regulatorFormula spells the value out and must be changed with it.
constexpr double kCommonCurrent = 0.006;   // ampere through R
constexpr double kMaxUout = 37;

const std::array<RegulatorCaptions, 4> kCaptions = {{
    {"Ausgangsspannung für 78xx und 79xx Spannungsregler", "&R   Berechnen", "&Uout   Berechnen", "&Beenden",
     "&Zurücksetzen"},
    {"Tension de sortie des régulateurs 78xx et 79xx", "&R   Calcul", "&Uout   Calcul", "&Quitter",
     "&Mise à zéro"},
    {"Uitgangsspanning voor spanningsregelaars uit de series 78xx en 79xx", "&R   Berekening",
     "&Uout   Berekening", "&Afsluiten", "Rese&t"},
    {"Output voltage for 78xx and 79xx voltage regulators", "&R   Calculation", "&Uout   Calculation", "&Exit",
     "Rese&t"},
}};

// Pieces around three inserted values: resistor between p1 and p2, lower voltage between p3 and
// p4, upper voltage between p4 and p5. The line break comes after p2. The blanks at the edges of
// the pieces are part of the sentence.
struct HintParts {
    const char* p1;
    const char* p2;
    const char* p3;
    const char* p4;
    const char* p5;
};
const std::array<HintParts, 4> kHint = {{
    {"Wird anstatt eines Festwiderstands ein Poti von ", " ohm verwendet,", "kann Uout von ", " bis ",
     " V eingestellt werden!"},
    {"Si vous remplacez la résistance fixe par un potentiomètre de ", " ohms,", "vous pourrez régler Uout entre ",
     " et ", " V!"},
    {"Wordt in plaats van een vaste weerstand een potmeter van ", " ohm gebruikt,", "dan kan Uout tussen ", " en ",
     " V worden ingesteld!"},
    {"If a trimpot with a resistance of ", " ohms is used instead of a fixed resistor,",
     "Uout can be adjusted over the range of ", " to ", " V!"},
}};

const std::array<const char*, 4> kWarningTitle = {"Eingabefehler", "Donnée erronnée", "Invoerfout", "Input error"};
const std::array<const char*, 4> kBelowNominal = {
    "Uout kann nur größer oder gleich der Nenn-Ausgangsspannung sein!",
    "Uout doit être supérieure ou égale à la tension de sortie nominale!",
    "Uout kan alleen groter zijn dan of gelijk zijn aan de nominale uitgangsspanning!",
    "Uout can only be equal to or greater than the rated output voltage!"};
const std::array<const char*, 4> kNegativeResistor = {
    "Der angegebene Widerstandswert ist kleiner als Null!",
    "La valeur de résistance introduite est inférieure à zéro!",
    "De aangegeven weerstandswaarde is kleiner dan nul!",
    "The indicated resistance value is less than zero!"};

// Precondition: the code is one of the four. A negative index would turn into a huge size_t, so
// the callers test languageIndex first.
size_t indexOf(const QString& langCode) { return static_cast<size_t>(appframe::languageIndex(langCode)); }

// The title is common to both warnings; only the table of message texts differs.
std::optional<WarningText> warning(const QString& langCode, const std::array<const char*, 4>& texts)
{
    if (appframe::languageIndex(langCode) < 0)
        return std::nullopt;
    const size_t i = indexOf(langCode);
    return WarningText{QString::fromUtf8(kWarningTitle[i]), QString::fromUtf8(texts[i])};
}

} // namespace

const std::array<RegulatorType, 18>& regulatorTypes()
{
    static const std::array<RegulatorType, 18> kTypes = {{
        {"Option1", "7805", 5, false},   {"Option2", "7806", 6, false},   {"Option3", "7808", 8, false},
        {"Option4", "7809", 9, false},   {"Option5", "7810", 10, false},  {"Option6", "7812", 12, false},
        {"Option7", "7815", 15, false},  {"Option8", "7818", 18, false},  {"Option9", "7824", 24, false},
        {"Option16", "7905", 5, true},   {"Option17", "7906", 6, true},   {"Option18", "7908", 8, true},
        {"Option19", "7909", 9, true},   {"Option20", "7910", 10, true},  {"Option21", "7912", 12, true},
        {"Option22", "7915", 15, true},  {"Option23", "7918", 18, true},  {"Option24", "7924", 24, true},
    }};
    return kTypes;
}

const std::array<CurrentClass, 6>& currentClasses()
{
    // The picture number does not follow the position: it runs 4, 3, 2 for the 78 classes and 5,
    // 6, 7 for the 79 ones. It has to be read from the row, not computed.
    static const std::array<CurrentClass, 6> kClasses = {{
        {"Option10", "78Lxx", "100mA", 4},
        {"Option11", "78Mxx", "500mA", 3},
        {"Option12", "78xx", "1000mA", 2},
        {"Option13", "79Lxx", "100mA", 5},
        {"Option14", "79Mxx", "500mA", 6},
        {"Option15", "79xx", "1000mA", 7},
    }};
    return kClasses;
}

QStringList tenthsList(int fromTenths, int toTenths)
{
    // Counted in whole tenths, so that no entry repeats or goes missing.
    QStringList list;
    // Dividing by 10.0 keeps the fraction, which an integer division would drop: 57 gives 5.7. A
    // start above the end gives an empty list.
    for (int t = fromTenths; t <= toTenths; ++t)
        list << platform::format(t / 10.0, u"0.0");
    return list;
}

QStringList regulatorStartList() { return tenthsList(50, 370); }

// The nominal voltage is in whole volts, hence the factor 10: 12 starts at 120 tenths and gives
// 12.0 to 40.0, 281 entries.
QStringList regulatorOptionList(int ust) { return tenthsList(ust * 10, 400); }

const QStringList& standardResistors()
{
    // Whole numbers without a decimal sign, so the entries can be fixed texts, unlike the voltage
    // lists, which are formatted with the regional sign.
    static const QStringList kValues = {
        QStringLiteral("10"),   QStringLiteral("12"),   QStringLiteral("15"),   QStringLiteral("18"),
        QStringLiteral("22"),   QStringLiteral("27"),   QStringLiteral("33"),   QStringLiteral("39"),
        QStringLiteral("47"),   QStringLiteral("56"),   QStringLiteral("68"),   QStringLiteral("82"),
        QStringLiteral("100"),  QStringLiteral("120"),  QStringLiteral("150"),  QStringLiteral("180"),
        QStringLiteral("220"),  QStringLiteral("270"),  QStringLiteral("330"),  QStringLiteral("390"),
        QStringLiteral("470"),  QStringLiteral("560"),  QStringLiteral("680"),  QStringLiteral("820"),
        QStringLiteral("1000"), QStringLiteral("1200"), QStringLiteral("1500"), QStringLiteral("1800"),
        QStringLiteral("2200"), QStringLiteral("2700"), QStringLiteral("3300"), QStringLiteral("3900"),
        QStringLiteral("4700"), QStringLiteral("5600")};
    return kValues;
}

std::optional<RegulatorR> regulatorR(const QString& uoutEntry, const QString& ub)
{
    const std::optional<double> uout = platform::parseRegional(uoutEntry);
    const std::optional<double> ust = platform::parseRegional(ub);
    if (!uout || !ust)
        return std::nullopt;
    // A wanted 12 V from a 5 V type gives 7 / 0.006 = 1166.67, shown as "1167".
    const double r = (*uout - *ust) / kCommonCurrent;
    if (!std::isfinite(r))
        return std::nullopt;
    RegulatorR result;
    result.text = platform::format(r, u"0");
    // The sign is judged after rounding. 4.9 V with a 5 V type gives -16.67, reads back as -17 and
    // sets the flag; a value such as -0.2 rounds to zero and does not.
    const std::optional<double> back = platform::parseRegional(result.text);
    if (!back)
        return std::nullopt;
    result.belowZero = *back < 0;
    return result;
}

QString regulatorRLabel(const QString& rText) { return QStringLiteral("R = ") + rText + QStringLiteral(" ohm"); }

std::optional<RegulatorUout> regulatorUout(const QString& ub, const QString& resistorEntry)
{
    const std::optional<double> ust = platform::parseRegional(ub);
    const std::optional<double> r = platform::parseRegional(resistorEntry);
    if (!ust || !r)
        return std::nullopt;
    // 5 V with 1000 ohm gives 5 + 6 = 11, shown with two decimals.
    const double uout = *ust + *r * kCommonCurrent;
    if (!std::isfinite(uout))
        return std::nullopt;
    RegulatorUout result;
    result.text = platform::format(uout, u"0.00");
    const std::optional<double> back = platform::parseRegional(result.text);
    if (!back)
        return std::nullopt;
    // Compared after rounding to two decimals: 5 V with 5334 ohm gives 37.004, reads back as 37.00
    // and is not over, while 5600 ohm gives 38.60 and is.
    result.overMax = *back > kMaxUout;
    // Taken from the entry itself, not from the result, since a negative resistor can still leave
    // Uout positive.
    result.negativeResistor = *r < 0;
    return result;
}

QString regulatorUoutLabel(const QString& uoutText) { return QStringLiteral("Uout = ") + uoutText + QStringLiteral("V"); }

// The range runs from Ub, the output at 0 ohm, to the Uout calculated for the full resistance. The
// three texts go in as passed, without being read or formatted again, so uoutText must come
// without its label or unit.
std::optional<QString> potentiometerHint(const QString& langCode, const QString& resistorEntry, const QString& ub,
                                         const QString& uoutText)
{
    if (appframe::languageIndex(langCode) < 0)
        return std::nullopt;
    const HintParts& h = kHint[indexOf(langCode)];
    return QString::fromUtf8(h.p1) + resistorEntry + QString::fromUtf8(h.p2) + QLatin1Char('\n') +
           QString::fromUtf8(h.p3) + ub + QString::fromUtf8(h.p4) + uoutText + QString::fromUtf8(h.p5);
}

// The pointer refers to a constant table that lasts as long as the program; the caller must not
// free it and has to handle nullptr.
const RegulatorCaptions* regulatorCaptions(const QString& langCode)
{
    const int i = appframe::languageIndex(langCode);
    return i < 0 ? nullptr : &kCaptions[static_cast<size_t>(i)];
}

std::optional<WarningText> belowNominalWarning(const QString& langCode) { return warning(langCode, kBelowNominal); }

std::optional<WarningText> negativeResistorWarning(const QString& langCode)
{
    return warning(langCode, kNegativeResistor);
}

// The text is fixed, with a decimal comma whatever the regional settings. Ust is the nominal
// voltage of the chosen type, the value the calculations take as ub.
QString regulatorFormula()
{
    return QStringLiteral("R = (Uout - Ust) / 0,006 = ohm\n\n") +
           QString::fromUtf8("Uout = gewünschte Ausgangsspannung (in Volt)\n") +
           QStringLiteral("Ust = standard Ausgangsspannung (in Volt)\n") +
           QStringLiteral("R = errechneter Widerstand (in Ohm)");
}

} // namespace calc
