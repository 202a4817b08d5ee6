#pragma once
// What the database tests read from a recorded printout: its lines with size and weight.
#include "dbprofile/printlayout.h"
#include "platform/gui/testdoubles.h"

#include <ostream>

namespace dblang {
inline void PrintTo(const PrintLine& line, std::ostream* os)
{
    *os << '"' << line.text.toStdString() << "\" " << line.points << (line.bold ? " bold" : "");
}
} // namespace dblang

namespace printedlines {

// The lines of a recorded document, page after page.
inline QList<dblang::PrintLine> linesOf(const platform::PrintedDocument& doc)
{
    QList<dblang::PrintLine> out;
    for (const platform::PrintedPage& page : doc.pages)
        for (const platform::PrintedLine& l : page.lines)
            out.append(dblang::PrintLine{l.text, l.fontSize, l.bold});
    return out;
}

} // namespace printedlines
