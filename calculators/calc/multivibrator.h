#pragma once
#include <QString>
#include <array>
#include <optional>

// The astable multivibrators with an operational amplifier and with two transistors:
// the frequency routine, its result texts and the texts of both programs.
namespace calc {

// The captions the caption routine sets, in one language; the window title is the
// program's own (MultivibratorCircuit::titles).
struct MultivibratorCaptions {
    const char* exitButton;    // Command1
    const char* clearButton;   // Command2
    const char* file;          // mnuFile
    const char* exit;          // mnuExit
    const char* options;       // mnuOptions
    const char* formula;       // mnuFormel
    const char* language;      // mnuLang, ends in three blanks
    const char* help;
    const char* about;
    const char* resistance;    // Frame1
    const char* capacitance;   // Frame2
    const char* circuit;       // Frame3
};

// The captions for a code compared exactly with "DE", "FR", "NL", "UK"; nullptr otherwise.
const MultivibratorCaptions* multivibratorCaptions(const QString& langCode);

// The text that replaces a result too long for the line; nullptr for an unknown code.
const char* invalidCalculationText(const QString& langCode);

struct MultivibratorCircuit {
    double factor;                       // f = 1 / (factor × R × C × 2)
    QString formula;                     // the formula box's text, the same in every language
    const char* documentName;            // the help documents are <name>de.pdf ... <name>uk.pdf
    std::array<const char*, 4> titles;   // window titles for "DE", "FR", "NL", "UK"
    // Design texts, shown until the caption routine sets others.
    const char* designOptions;
    const char* designLanguage;
    const char* designHelp;
    const char* designAbout;
    const char* designCircuit;
};

const MultivibratorCircuit& opAmpMultivibrator();
const MultivibratorCircuit& transistorMultivibrator();

enum class ResistanceUnit { Kohm, Mohm };
enum class CapacitanceUnit { PF, NF, UF };

// What the frequency routine leaves in the result line, or nullopt when it computes
// nothing (a box whose leading number is not positive: the line keeps its text).
// R is the leading number of its text (decimal point) in double precision, C the same
// stored in single precision; f = 1 / ((((factor × (R × unit)) × C in farads) × 2)).
// The result reads "f =  " + f in the pattern "0.0#" + "  Hz"; from 20 characters on it is
// replaced by the invalid-calculation text of the language (an unknown code keeps the long
// text). A frequency that cannot be computed (an input beyond what a number can hold)
// gives the invalid-calculation text too, or an empty line for an unknown code.
std::optional<QString> frequencyText(const MultivibratorCircuit& circuit, const QString& resistance, ResistanceUnit rUnit,
                                     const QString& capacitance, CapacitanceUnit cUnit, const QString& langCode);

// The help document of a language, relative to the program folder ("\Swingarde.pdf");
// empty for an unknown code.
QString helpDocument(const MultivibratorCircuit& circuit, const QString& langCode);

// The feedback divider of the op-amp circuit that makes T/2 = factor × R × C: the share
// b = R2 / (R1 + R2) with ln((1 + b) / (1 - b)) = factor, and the ratio R2 / R1.
double feedbackShare(double factor);
double feedbackRatio(double factor);

} // namespace calc
