#pragma once
#include "dbcore/panelhost.h"
#include "dbprofile/profile.h"

#include <QImage>
#include <array>
#include <vector>

namespace opto {

// The optocoupler database: the shared database program configured with the optocoupler
// record (input current, input element, output voltage, output element, picture,
// equivalent types, quantity), its two code lists, its own picture folder and notes
// document, its window layout, texts and print layouts. The profile lives for the whole
// process.
const dbprofile::DbProfile& optoProfile();
// The window's record panel: the optocoupler layout, printouts and datasheet.
std::unique_ptr<dbcore::RecordPanel> optoPanel(dbcore::PanelHost& host);

// A field line of the printouts, which are laid out field by field: its label on the
// hit-list page (nullptr: not on that page; the value is the criterion the last parameter
// search used) and on the record page (the value the detail area shows), by language (DE,
// FR, NL, UK), and the unit after a non-empty value on the record page.
struct PrintField {
    QString field;
    std::array<const char*, 4> listLabels{};
    std::array<const char*, 4> recordLabels{};
    const char* unit = nullptr;
};

// A field line of the HTML datasheet: the label by language (DE, FR, NL, UK), each ending
// in a blank, and the line left out for any other code; or, with labelControl, that
// control's caption and a blank in every language. The unit follows a non-empty value
// after a blank.
struct DatasheetField {
    QString field;
    std::array<const char*, 4> labels{};
    QString labelControl;
    const char* unit = nullptr;
};

// The field lines of the printouts and of the datasheet, in their order.
const std::vector<PrintField>& printFields();
const std::vector<DatasheetField>& datasheetFields();

// The input and output element codes, in the order the lists offer them.
QStringList inputElementCodes();
QStringList outputElementCodes();

// The optocoupler symbol on the light grey transparent colour, 16 x 16: the record list's
// icon and the window icon.
QImage optoSymbol();

} // namespace opto
