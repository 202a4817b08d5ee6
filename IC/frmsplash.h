#pragma once
#include "dbcore/datasplash.h"

#include <memory>

namespace ic {

class Form1;

// The start-up window: shows its picture while its activation loads the program (the
// language of Lang.lng, the record list's columns, the data file) into the main window it
// makes into the caller's slot, then shows the main window and closes itself. A missing
// data file ends the program with a message in the language read from Lang.lng (German
// for any other code); a data file read only in part is told before the program goes on,
// and is then never rewritten in this run.
class frmSplash : public dbcore::DataSplash {
    Q_OBJECT
public:
    // mainWindow is where the main window goes: the caller owns it from then on; a window
    // already there is loaded further instead.
    explicit frmSplash(std::unique_ptr<Form1>& mainWindow);

protected:
    dbcore::StartupTarget& mainWindow() override;
    void beforeDataFile() override;

private:
    std::unique_ptr<Form1>& m_mainWindow;
};

} // namespace ic
