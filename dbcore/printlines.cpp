/*
 * Sets the font traits shared by the lines once, then prints line by line.
 */
#include "dbcore/printlines.h"

#include "platform/gui/printer.h"

namespace dbcore {

using namespace dbprofile;

bool printLines(platform::Printer& printer, const QList<PrintLine>& lines)
{
    printer.setFontName(printFontName());
    printer.setFontItalic(false);
    printer.setFontUnderline(false);
    printer.setForeColor(Qt::black);
    for (const PrintLine& line : lines) {
        printer.setFontSize(line.points);
        printer.setFontBold(line.bold);
        if (!printer.print(line.text))
            return false;
    }
    // An empty list ends here too: nothing is printed, yet it counts as success.
    return true;
}

} // namespace dbcore
