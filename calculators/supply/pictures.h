#pragma once
#include "calculators/calc/picturetexts.h"
#include "calculators/toolframe/schematic.h"

#include <QImage>

// The pictures of the regulator and reservoir-capacitor windows, drawn by our code.
namespace supply {

// The regulator circuits (224 x 171): the positive one with Ub, IC1, the two 100 nF
// capacitors to the common lead and R to GND; the negative one with R from the Ub line to
// the common lead (marked "+") and the capacitors to GND-In and GND-Out.
QImage positiveCircuit();
QImage negativeCircuit();

// The package of a current class (171 x 171), by the number of its picture, 2 ... 7:
// "78xx", "78Mxx", "78Lxx", "79Lxx", "79Mxx", "79xx", with the input (open arrow), output
// (filled arrow) and common pins (ground sign for 78, "+" for 79) marked.
QImage regulatorPackage(int image);
// What a screen reader says of that picture: the family and its pins as drawn.
calc::SpokenPicture spokenPackage(int image, const QString& langCode);

// The power supply of the reservoir-capacitor window (204 x 145): mains input, fuse f1,
// transformer Tr1, bridge rectifier B1, capacitor C1, outputs Ub+ and GND, and two blue
// arrows towards the secondary and the capacitor, where the voltage labels stand.
// With a list, the texts drawn are noted there.
QImage capselCircuit(std::vector<toolframe::PlacedText>* texts = nullptr);


} // namespace supply
