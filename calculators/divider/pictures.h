#pragma once
#include "calculators/toolframe/schematic.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace divider {

// Where the divider's schematic puts its parts, in pixels of the frame it fills.
struct SchematicLayout {
    int width, height;
    std::vector<QPoint> resistors;   // top left of each resistor body (17 x 41)
    int batteryX;                    // the battery's wire
    bool bracket;                    // a bracket over the lower two resistors (U2+U3)
};
SchematicLayout schematicLayout(int resistors);

// The schematic: the resistors as upright light-yellow boxes marked R1, R2 (, R3) with
// "+" and "-" at their ends, in series across the battery at the right, junction dots at
// the nodes.
// With a list, the texts drawn are noted there.
QImage schematicPicture(int resistors, std::vector<toolframe::PlacedText>* texts = nullptr);


} // namespace divider
