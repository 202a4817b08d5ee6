#pragma once
#include "appframe/startupwindow.h"
#include "dbprofile/profile.h"

#include <memory>

namespace dbdata {
class PendingRead;
}

namespace dbcore {

class Form1;

// The start-up window: shows the product picture while its activation loads the program
// of a profile (language, data file, placeholder picture, value lists) into the main
// window it makes for that profile into the caller's slot, then shows the main window and
// closes itself. A missing data file or placeholder picture ends the program with a
// message in the language of the caption set that ran (German for the data file when none
// ran); a data file read in part or not at all is told before the program goes on.
class frmSplash : public appframe::StartupWindow {
    Q_OBJECT
public:
    // mainWindow is where the main window goes: the caller owns it from then on; a window
    // already there is loaded further instead.
    frmSplash(const dbprofile::DbProfile& profile, std::unique_ptr<Form1>& mainWindow,
              const QString& productName = QStringLiteral("Lumora"));
    ~frmSplash() override;

    static bool FileExist(const QString& dateiname);
    // The start-up caption set of the language in Lang.lng ("DE" when the file is
    // missing); none for a code other than the four.
    void LoadLanguage();

protected:
    QWidget* load() override;

private:
    void fillValueLists(Form1& f);
    // The main window, made and loaded at the first use.
    Form1& mainWindow();
    const dbprofile::DbProfile& m_profile;
    std::unique_ptr<Form1>& m_mainWindow;
    // The data file, read ahead.
    std::unique_ptr<dbdata::PendingRead> m_read;
};

} // namespace dbcore
