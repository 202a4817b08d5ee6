#pragma once
// What the database tests read from a recorded printout: its lines with size and weight.
#include "dbprofile/printlayout.h"
#include "platform/gui/testdoubles.h"

#include <ostream>

namespace dbprofile {
inline void PrintTo(const PrintLine& line, std::ostream* os)
{
    *os << '"' << line.text.toStdString() << "\" " << line.points << (line.bold ? " bold" : "");
}
} // namespace dbprofile

namespace printedlines {

// The lines of a recorded document, page after page.
inline QList<dbprofile::PrintLine> linesOf(const platform::PrintedDocument& doc)
{
    QList<dbprofile::PrintLine> out;
    for (const platform::PrintedPage& page : doc.pages)
        for (const platform::PrintedLine& l : page.lines)
            out.append(dbprofile::PrintLine{l.text, l.fontSize, l.bold});
    return out;
}

} // namespace printedlines
