#pragma once
#include "dbprofile/printlayout.h"

#include <QList>

namespace platform { class Printer; }

namespace dbcore {

// Writes the lines to the printer in "Courier New", italic and underline off, black, each
// line in its own size and weight. False at the first line the printer could not take;
// the document is then left open for the caller to discard.
bool printLines(platform::Printer& printer, const QList<dbprofile::PrintLine>& lines);

} // namespace dbcore
