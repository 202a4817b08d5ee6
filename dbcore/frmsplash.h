#pragma once
#include "dbprofile/profile.h"
#include "platform/gui/controls.h"

#include <QWidget>

#include <memory>

namespace dbdata {
class PendingRead;
}

namespace dbcore {

class Form1;

// The start-up window: shows the product picture while its activation loads the program
// of a profile (language, data file, placeholder picture, value lists) into the main
// window it makes for that profile, then shows the main window and closes itself. A missing data file or placeholder picture ends the program with a
// message in the language of the caption set that ran (German for the data file when none
// ran); a data file read in part or not at all is told before the program goes on.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(const DbProfile& profile, const QString& productName = QStringLiteral("Lumora"));
    ~frmSplash() override;

    // The code read from Lang.lng ("DE" when the file is missing).
    QString LangCode;

    static bool FileExist(const QString& dateiname);
    void LoadLanguage();
    void SetLangDE();
    void SetLangFR();
    void SetLangNL();
    void SetLangUK();

    // Runs the loader once; later activations do nothing.
    void Form_Activate();

    // Shows the window centred and posts its first activation.
    void start();

private:
    void fillValueLists(Form1& f);
    const DbProfile& m_profile;
    bool m_ran = false;
    platform::VbPicture* m_picture = nullptr;
    // The data file, read ahead.
    std::unique_ptr<dbdata::PendingRead> m_read;
};

} // namespace dbcore
