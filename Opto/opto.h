#pragma once
#include "dbprofile/profile.h"

#include <QImage>

namespace opto {

// The optocoupler database: the shared database program configured with the optocoupler
// record (input current, input element, output voltage, output element, picture,
// equivalent types, quantity), its two code lists, its own picture folder and notes
// document, its window layout, texts and print layouts. The profile lives for the whole
// process.
const dbcore::DbProfile& optoProfile();

// The input and output element codes, in the order the lists offer them.
QStringList inputElementCodes();
QStringList outputElementCodes();

// The optocoupler symbol on the light grey transparent colour, 16 x 16: the record list's
// icon and the window icon.
QImage optoSymbol();

} // namespace opto
