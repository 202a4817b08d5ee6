#pragma once
#include "dbcore/panelhost.h"
#include "dbprofile/profile.h"

namespace diode {

// The diode database: the shared database program configured with the diode record (type,
// material, zener voltage, reverse voltage, current, power, quantity), no pictures, its
// narrower window, files, texts, print layouts and datasheet. The profile lives for the
// whole process.
const dbprofile::DbProfile& diodeProfile();
// The window's record panel: the diode layout, printouts and datasheet.
std::unique_ptr<dbcore::RecordPanel> diodePanel(dbcore::PanelHost& host);

// The fixed zener-voltage texts of the criterion list, after "NONE": written with a decimal
// comma whatever the regional settings.
QStringList zenerVoltages();

} // namespace diode
