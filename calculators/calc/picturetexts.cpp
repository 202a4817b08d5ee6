/*
 * Builds the name and description a screen reader speaks for each circuit drawing, package picture
 * and colour chart. Wording sits in tables of four translations, and a language code is turned
 * into a table position once per lookup, so the functions share no changing state. The circuit
 * texts are mostly fixed and only chosen by a flag, a count or a kind. The package and colour
 * chart descriptions are assembled piece by piece, the chart's from the same colour meanings that
 * the colour-code functions return.
 */
#include "calculators/calc/picturetexts.h"

#include "appframe/settingsfiles.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace calc {

namespace {

using Texts = std::array<const char*, 4>;   // "DE", "FR", "NL", "UK"

// A negative index, which stands for an unknown code, is raised to 0, the German entry. The result
// can therefore be used as an array position without a further check, as long as languageIndex
// stays below 4.
size_t at(const QString& langCode) { return static_cast<size_t>(std::max(0, appframe::languageIndex(langCode))); }

// The tables hold UTF-8 bytes, so umlauts, accents and the ohm-style symbols must be decoded with
// fromUtf8; a Latin-1 conversion would split each of them into two wrong characters.
QString in(const Texts& texts, const QString& langCode) { return QString::fromUtf8(texts[at(langCode)]); }

// Both texts are looked up with the same code, so name and description cannot end up in different
// languages.
SpokenPicture spoken(const Texts& name, const Texts& description, const QString& langCode)
{
    return {in(name, langCode), in(description, langCode)};
}

// A figure the chart writes in the German way ("1.000.000", "0,5") as the language writes
// it: German and Dutch as drawn, French with its space between the thousands, English with
// the decimal point and the comma between the thousands.
QString inLanguage(const QString& figure, const QString& langCode)
{
    // The defaults map each sign to itself, so German, Dutch and any unknown code return the
    // figure unchanged.
    QChar group = QLatin1Char('.');
    QChar decimal = QLatin1Char(',');
    // Only the grouping sign changes for French, the decimal comma stays: "1.000.000" becomes "1
    // 000 000". The space is the no-break one (U+00A0), which keeps the figure together as one
    // number.
    if (langCode == QLatin1String("FR"))
        group = QChar(0x00A0);
    else if (langCode == QLatin1String("UK"))
        std::swap(group, decimal);
    QString written = figure;
    // Each character is decided once from its original value. Two replacements over the whole
    // string would not do for English: turning "." into "," first and then "," into "." would
    // leave only points. Here "1.000.000" becomes "1,000,000" and "0,5" becomes "0.5".
    for (QChar& c : written)
        c = c == QLatin1Char('.') ? group : c == QLatin1Char(',') ? decimal : c;
    return written;
}

} // namespace

// The name is the same for both drawings; only the description depends on the number of resistors.
SpokenPicture dividerSchematic(int resistors, const QString& langCode)
{
    static constexpr Texts kName{"Schaltbild des Spannungsteilers", "Schéma du diviseur de tension",
                                 "Schema van de spanningsdeler", "Schematic of the voltage divider"};
    static constexpr Texts kTwo{
        "R1 und R2 von oben nach unten in Reihe an Ub; U1 liegt an R1, U2 an R2.",
        "R1 et R2 en série de haut en bas sur Ub ; U1 aux bornes de R1, U2 aux bornes de R2.",
        "R1 en R2 van boven naar beneden in serie op Ub; U1 staat over R1, U2 over R2.",
        "R1 and R2 in series from top to bottom across Ub; U1 is across R1, U2 across R2."};
    static constexpr Texts kThree{
        "R1, R2 und R3 von oben nach unten in Reihe an Ub; U1 liegt an R1, U2 an R2, U3 an R3, U2+U3 an R2 und R3 "
        "zusammen.",
        "R1, R2 et R3 en série de haut en bas sur Ub ; U1 aux bornes de R1, U2 de R2, U3 de R3, U2+U3 aux bornes de "
        "R2 et R3 ensemble.",
        "R1, R2 en R3 van boven naar beneden in serie op Ub; U1 staat over R1, U2 over R2, U3 over R3, U2+U3 over R2 "
        "en R3 samen.",
        "R1, R2 and R3 in series from top to bottom across Ub; U1 is across R1, U2 across R2, U3 across R3, U2+U3 "
        "across R2 and R3 together."};
    // Three is the only count tested for, so every other value gets the text of the two-resistor
    // divider.
    return spoken(kName, resistors == 3 ? kThree : kTwo, langCode);
}

// The two descriptions differ in the name of the voltage across the diode, Uz for the Zener diode
// and U for the LED, and so cannot share one text with the part's name filled in.
SpokenPicture seriesResistorCircuit(SeriesDiode diode, const QString& langCode)
{
    static constexpr Texts kZenerName{"Schaltbild der Zenerdiode mit Vorwiderstand",
                                      "Schéma de la diode Zener avec sa résistance série",
                                      "Schema van de zenerdiode met serieweerstand",
                                      "Circuit of the Zener diode with its series resistor"};
    static constexpr Texts kZener{
        "Ub speist über R die Zenerdiode; der Strom I fließt durch R und die Zenerdiode, an der Uz liegt.",
        "Ub alimente la diode Zener à travers R ; le courant I traverse R et la diode, aux bornes de laquelle se "
        "trouve Uz.",
        "Ub voedt via R de zenerdiode; de stroom I loopt door R en de zenerdiode, waarover Uz staat.",
        "Ub feeds the Zener diode through R; the current I flows through R and the diode, across which Uz lies."};
    static constexpr Texts kLedName{"Schaltbild der LED mit Vorwiderstand", "Schéma de la LED avec sa résistance série",
                                    "Schema van de LED met serieweerstand", "Circuit of the LED with its series resistor"};
    static constexpr Texts kLed{
        "Ub speist über R die LED; der Strom I fließt durch R und die LED, an der U liegt.",
        "Ub alimente la LED à travers R ; le courant I traverse R et la LED, aux bornes de laquelle se trouve U.",
        "Ub voedt via R de LED; de stroom I loopt door R en de LED, waarover U staat.",
        "Ub feeds the LED through R; the current I flows through R and the LED, across which U lies."};
    // Anything but SeriesDiode::Zener falls to the LED texts, so a further kind of diode would
    // need its own branch here.
    return diode == SeriesDiode::Zener ? spoken(kZenerName, kZener, langCode) : spoken(kLedName, kLed, langCode);
}

// There is a single drawing, so the language is the only choice. The part names f1, Tr1, B1 and C1
// are the same in all four translations, which lets a listener match them to the drawing.
SpokenPicture capselCircuit(const QString& langCode)
{
    static constexpr Texts kName{"Schaltbild des Netzteils", "Schéma de l'alimentation", "Schema van de voeding",
                                 "Circuit of the power supply"};
    static constexpr Texts kDescription{
        "Netzeingang 230 V AC, Sicherung f1, Transformator Tr1, Brückengleichrichter B1, Ladekondensator C1, "
        "Ausgänge Ub+ und GND; die Wechselspannung steht an der Sekundärseite des Transformators, die "
        "gleichgerichtete Spannung am Ausgang des Gleichrichters.",
        "Entrée secteur 230 V AC, fusible f1, transformateur Tr1, pont redresseur B1, condensateur de filtrage C1, "
        "sorties Ub+ et GND ; la tension alternative figure au secondaire du transformateur, la tension redressée "
        "à la sortie du redresseur.",
        "Netingang 230 V AC, zekering f1, transformator Tr1, bruggelijkrichter B1, afvlakcondensator C1, uitgangen "
        "Ub+ en GND; de wisselspanning staat bij de secundaire van de transformator, de gelijkgerichte spanning bij "
        "de uitgang van de gelijkrichter.",
        "Mains input 230 V AC, fuse f1, transformer Tr1, bridge rectifier B1, reservoir capacitor C1, outputs Ub+ "
        "and GND; the AC voltage stands at the transformer's secondary, the rectified voltage at the rectifier's "
        "output."};
    return spoken(kName, kDescription, langCode);
}

// The negative circuit has its own description rather than a changed sign: R starts at the Ub line
// instead of at GND, and the capacitors run from the common lead to GND-In and GND-Out.
SpokenPicture regulatorCircuit(bool negative, const QString& langCode)
{
    static constexpr Texts kPositiveName{"Schaltung des Spannungsreglers 78xx", "Circuit du régulateur 78xx",
                                         "Schakeling van de spanningsregelaar 78xx",
                                         "Circuit of the 78xx voltage regulator"};
    static constexpr Texts kPositive{
        "Ub am Eingang von IC1, Uout an seinem Ausgang; je 100 nF vom Eingang und vom Ausgang zum Masseanschluss "
        "von IC1; R vom Masseanschluss nach GND.",
        "Ub à l'entrée de IC1, Uout à sa sortie ; 100 nF de l'entrée et de la sortie vers la borne commune de IC1 ; "
        "R de la borne commune vers GND.",
        "Ub aan de ingang van IC1, Uout aan zijn uitgang; telkens 100 nF van de ingang en van de uitgang naar de "
        "massa-aansluiting van IC1; R van de massa-aansluiting naar GND.",
        "Ub at the input of IC1, Uout at its output; 100 nF from the input and from the output to IC1's common "
        "lead; R from the common lead to GND."};
    static constexpr Texts kNegativeName{"Schaltung des Spannungsreglers 79xx", "Circuit du régulateur 79xx",
                                         "Schakeling van de spanningsregelaar 79xx",
                                         "Circuit of the 79xx voltage regulator"};
    static constexpr Texts kNegative{
        "R von der Leitung Ub zum Masseanschluss von IC1 (mit + bezeichnet); je 100 nF von diesem Anschluss nach "
        "GND-In und nach GND-Out; IC1 zwischen GND-In und GND-Out.",
        "R de la ligne Ub vers la borne commune de IC1 (marquée +) ; 100 nF de cette borne vers GND-In et vers "
        "GND-Out ; IC1 entre GND-In et GND-Out.",
        "R van de lijn Ub naar de massa-aansluiting van IC1 (met + gemerkt); telkens 100 nF van die aansluiting naar "
        "GND-In en naar GND-Out; IC1 tussen GND-In en GND-Out.",
        "R from the Ub line to IC1's common lead (marked +); 100 nF from that lead to GND-In and to GND-Out; IC1 "
        "between GND-In and GND-Out."};
    // Name and description are picked together by the one flag, so a 79xx name never comes with
    // the 78xx wiring.
    return negative ? spoken(kNegativeName, kNegative, langCode) : spoken(kPositiveName, kPositive, langCode);
}

SpokenPicture multivibratorCircuit(bool opAmp, const QString& r2Value, const QString& langCode)
{
    static constexpr Texts kOpAmpName{"Schaltbild des astabilen Multivibrators mit Operationsverstärker",
                                      "Schéma du multivibrateur astable à amplificateur opérationnel",
                                      "Schema van de astabiele multivibrator met opamp",
                                      "Circuit of the op-amp astable multivibrator"};
    // Each translation must keep its %1, the place where the value of R2 is put in; R1 is written
    // out as 10k.
    static constexpr Texts kOpAmp{
        "R vom Ausgang Ua zurück zum invertierenden Eingang, C von diesem Eingang nach Masse; der Teiler aus R1 (10k) "
        "und R2 (%1) vom Ausgang nach Masse speist den nichtinvertierenden Eingang.",
        "R de la sortie Ua vers l'entrée inverseuse, C de cette entrée vers la masse ; le diviseur R1 (10k) et R2 "
        "(%1) de la sortie vers la masse alimente l'entrée non inverseuse.",
        "R van de uitgang Ua terug naar de inverterende ingang, C van die ingang naar massa; de deler R1 (10k) en R2 "
        "(%1) van de uitgang naar massa voedt de niet-inverterende ingang.",
        "R from the output Ua back to the inverting input, C from that input to ground; the divider of R1 (10k) and "
        "R2 (%1) from the output to ground feeds the non-inverting input."};
    static constexpr Texts kTransistorName{"Schaltbild des astabilen Multivibrators mit zwei Transistoren",
                                           "Schéma du multivibrateur astable à deux transistors",
                                           "Schema van de astabiele multivibrator met twee transistoren",
                                           "Circuit of the two-transistor astable multivibrator"};
    static constexpr Texts kTransistor{
        "Zwei Transistoren zwischen +Ub und Masse, jeder mit einem Kollektorwiderstand und einem Basiswiderstand R "
        "von +Ub; jeder Kollektor ist über einen Kondensator C mit der Basis des anderen Transistors verbunden.",
        "Deux transistors entre +Ub et la masse, chacun avec une résistance de collecteur et une résistance de base R "
        "depuis +Ub ; chaque collecteur est relié par un condensateur C à la base de l'autre transistor.",
        "Twee transistoren tussen +Ub en massa, elk met een collectorweerstand en een basisweerstand R vanaf +Ub; "
        "elke collector is via een condensator C verbonden met de basis van de andere transistor.",
        "Two transistors between +Ub and ground, each with a collector resistor and a base resistor R from +Ub; each "
        "collector is coupled through a capacitor C to the other transistor's base."};
    // The transistor text has no placeholder, so this branch leaves before arg is used and r2Value
    // plays no part in it.
    if (!opAmp)
        return spoken(kTransistorName, kTransistor, langCode);
    // The value goes in exactly as passed: "8,6k" is spoken as "R2 (8,6k)" in English too, without
    // a change of the decimal sign. Only the description is filled in; the name has no
    // placeholder.
    return {in(kOpAmpName, langCode), in(kOpAmp, langCode).arg(r2Value)};
}

// The pin order comes from the caller, since packages differ in which lead is on the left; this
// function only numbers the pins and names their roles.
SpokenPicture regulatorPackage(const QString& family, const std::array<RegulatorPin, 3>& pins, const QString& langCode)
{
    static constexpr Texts kPackage{"Gehäuse %1", "Boîtier %1", "Behuizing %1", "Package %1"};
    // %1 takes the pin number and %2 the role; a translation may place them in another order, but
    // must have both.
    static constexpr Texts kPin{"Pin %1: %2", "Broche %1 : %2", "Pin %1: %2", "Pin %1: %2"};
    // Indexed by the numeric value of RegulatorPin, so the rows must follow the order of the
    // enumeration: Input 0, Common 1, Output 2. A new or moved enumerator needs the same change
    // here.
    static constexpr std::array<Texts, 3> kRoles{{{"Eingang", "entrée", "ingang", "input"},
                                                  {"Masse", "commun", "massa", "common"},
                                                  {"Ausgang", "sortie", "uitgang", "output"}}};
    QStringList described;
    // Each arg call fills the lowest-numbered placeholder left, so the number must be given before
    // the role. Pins {Input, Common, Output} in English give "Pin 1: input", "Pin 2: common" and
    // "Pin 3: output".
    for (size_t i = 0; i < pins.size(); ++i)
        described << in(kPin, langCode).arg(i + 1).arg(in(kRoles[static_cast<size_t>(pins[i])], langCode));
    // The parts are joined with commas into one description, and the family text is put in the
    // name unchanged, so "78xx" gives "Package 78xx" in English.
    return {in(kPackage, langCode).arg(family), described.join(QStringLiteral(", "))};
}

// The description is an introduction followed by one entry per colour, with entries parted by
// semicolons because the meanings inside an entry are already parted by commas.
SpokenPicture colourCodeChart(bool resistorTool, const QString& langCode)
{
    static constexpr Texts kResistorName{"Farbcode-Tabelle für Widerstände mit 4 und 5 Ringen",
                                         "Tableau du code des couleurs des résistances à 4 et 5 anneaux",
                                         "Kleurcodetabel voor weerstanden met 4 en 5 ringen",
                                         "Colour code chart for resistors with 4 and 5 bands"};
    static constexpr Texts kInductorName{"Farbcode-Tabelle für Spulen mit 3 Ringen",
                                         "Tableau du code des couleurs des inductances à 3 anneaux",
                                         "Kleurcodetabel voor spoelen met 3 ringen",
                                         "Colour code chart for inductors with 3 bands"};
    static constexpr Texts kResistorRows{"Ziffer, Multiplikator und Toleranz je Farbe: ",
                                         "Chiffre, multiplicateur et tolérance de chaque couleur : ",
                                         "Cijfer, vermenigvuldiger en tolerantie per kleur: ",
                                         "Digit, multiplier and tolerance of each colour: "};
    // The inductor's introduction does not mention tolerance, in step with the loop below, which
    // leaves that meaning out for this tool.
    static constexpr Texts kInductorRows{"Ziffer und Multiplikator je Farbe: ",
                                         "Chiffre et multiplicateur de chaque couleur : ",
                                         "Cijfer en vermenigvuldiger per kleur: ", "Digit and multiplier of each colour: "};
    // colourName takes a language position and not a code. Using at() gives it the same German
    // fallback as the texts around it, so an unknown code does not mix languages.
    const int language = static_cast<int>(at(langCode));
    QStringList rows;
    // Each colour collects its meanings in the fixed order digit, multiplier, tolerance, the order
    // the introduction announces. A meaning the colour lacks is left out without a gap, so a
    // listener tells them apart by form: the multiplier carries a "×" sign.
    for (const CodeColourInfo& info : codeColours()) {
        QStringList meanings;
        if (const std::optional<QString> digit = digitMeaning(info.colour, false))
            meanings << *digit;
        // The multiplier arrives written in the German way and is converted for the language;
        // "1.000.000" is spoken as "× 1,000,000" in English. The sign is added after the
        // conversion, which touches only points and commas.
        if (const std::optional<QString> multiplier = multiplierMeaning(info.colour))
            meanings << QStringLiteral("× ") + inLanguage(*multiplier, langCode);
        // The tolerance is looked up for either tool but added only for the resistor's chart.
        if (const std::optional<QString> tolerance = toleranceMeaning(info.colour); tolerance && resistorTool)
            meanings << inLanguage(*tolerance, langCode);
        // A colour with no meaning left for this tool gets no entry, which avoids a bare name with
        // a colon after it. This can concern a colour that has a tolerance only, when the chart is
        // the inductor's.
        if (!meanings.isEmpty())
            rows << colourName(info.colour, language, resistorTool) + QStringLiteral(": ") + meanings.join(QStringLiteral(", "));
    }
    // The introductions end in a colon and a blank, so the rows can be appended directly.
    const SpokenPicture head = resistorTool ? spoken(kResistorName, kResistorRows, langCode)
                                            : spoken(kInductorName, kInductorRows, langCode);
    // join puts the semicolon only between rows, so none trails at the end of the description.
    return {head.name, head.description + rows.join(QStringLiteral("; "))};
}

} // namespace calc
