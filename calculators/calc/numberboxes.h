#pragma once
#include <QString>
#include <QStringView>
#include <optional>

// The calculators' number boxes: the key filters that decide what can be typed, and the
// rules by which a box's text becomes a number.
namespace calc {

// Key filters. Each takes the code of a typed character (8 for Backspace) and leaves it,
// replaces it or sets it to 0 (dropped).
//
// Digits, Backspace and "." pass; "," becomes "."; everything else is dropped, control
// characters included. The boxes that read their numbers with a decimal point.
void pointDecimalKey(int& keyAscii);
// "." becomes ","; ",", digits and Backspace pass; everything else is dropped. The boxes
// that read their numbers with the decimal comma.
void commaDecimalKey(int& keyAscii);

// The leading number of a text with "." as the decimal point whatever the regional
// settings (0 when there is none), in single precision; nullopt when it lies beyond the
// single-precision range (a pasted "1e39").
std::optional<float> leadingSingle(QStringView text);

// A whole box text as a number, for the boxes that take the decimal comma: under
// decimal-comma regional settings the regional conversion (group signs as it allows them);
// under any other settings "," or "." as the decimal sign and no grouping, so that the
// comma the key filter types converts there too. nullopt for an empty text, a lone sign
// or anything that is not a number.
std::optional<double> commaBoxNumber(QStringView text);
// The same in single precision; nullopt beyond the single-precision range.
std::optional<float> commaBoxSingle(QStringView text);

} // namespace calc
