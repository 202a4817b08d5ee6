#pragma once
#include "dbcore/datasplash.h"
#include "dbcore/panelhost.h"
#include "dbprofile/profile.h"

#include <memory>

namespace dbcore {

class Form1;

// The start-up window: shows the product picture while its activation loads the program
// of a profile (language, data file, placeholder picture, value lists) into the main
// window it makes for that profile into the caller's slot, then shows the main window and
// closes itself. A missing data file or placeholder picture ends the program with a
// message (the data file's in the language of Lang.lng, German for any other code; the
// picture folder's in the window's language); a data file read in part or not at all is
// told before the program goes on.
class frmSplash : public DataSplash {
    Q_OBJECT
public:
    // mainWindow is where the main window goes: the caller owns it from then on; a window
    // already there is loaded further instead. makePanel makes the main window's record
    // panel (none: the transistor panel).
    frmSplash(const dbprofile::DbProfile& profile, std::unique_ptr<Form1>& mainWindow, PanelFactory makePanel = nullptr,
              const QString& productName = QStringLiteral("Lumora"));

protected:
    StartupTarget& mainWindow() override;
    void addSteps(appframe::StartupSequence& loader) override;

private:
    const dbprofile::DbProfile& m_profile;
    const PanelFactory m_makePanel;
    std::unique_ptr<Form1>& m_mainWindow;
};

} // namespace dbcore
