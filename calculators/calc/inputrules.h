#pragma once
#include <QString>
#include <optional>

// How the calculators' input boxes take typed characters and read their texts.
namespace calc {

// The point filter of the boxes that read with a decimal point: digits, Backspace (8) and
// "." pass, "," becomes ".", every other character (Enter and other control characters
// included) is dropped (set to 0).
void pointDecimalKey(int& keyAscii);

// The comma filter of the boxes that read with the regional settings: "." becomes ",",
// "," digits and Backspace pass, every other character is dropped.
void commaDecimalKey(int& keyAscii);

// A box that the comma filter feeds, read under the regional settings, where a "," is
// taken as the decimal sign under every setting: under decimal-comma settings the regional
// reading alone; under others "," is read as the decimal point. Empty, non-numeric text
// fails (nullopt).
std::optional<double> readCommaBox(const QString& text);

// The same for a single-precision conversion: a value beyond the single range fails.
std::optional<float> readCommaBoxSingle(const QString& text);

} // namespace calc
