#pragma once
#include "dbcore/panelhost.h"
#include "dbprofile/profile.h"

#include <QImage>

namespace thyristor {

// The thyristor database: the shared database program configured with the thyristor
// record (voltage, current, power, picture, package, equivalent types, quantity; no
// polarity, current gain or Darlington field), its window layout, files, texts and print
// layouts. The profile lives for the whole process.
const dbprofile::DbProfile& thyristorProfile();

// The triac database: the thyristor program with its own data file, help documents,
// pictures, symbol, titles and a few texts.
const dbprofile::DbProfile& triacProfile();

// The window's record panel of both programs: the thyristor layout on the shared printouts
// and datasheet.
std::unique_ptr<dbcore::RecordPanel> thyristorPanel(dbcore::PanelHost& host);

// The programs' symbol in its circular badge, 16 x 16 on the light grey transparent colour:
// bitmap resource 110, the record list's icon.
QImage thyristorBadge();
QImage triacBadge();

} // namespace thyristor
