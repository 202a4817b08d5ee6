#pragma once
#include "platform/gui/controls.h"

#include <QWidget>

#include <memory>

namespace dbdata {
class PendingRead;
}

namespace ic {

// The start-up window: shows its picture while its activation loads the program (the
// language of Lang.lng, the record list's columns, the data file), then shows the main
// window and closes itself. A missing data file ends the program with a message in the
// language read from Lang.lng (German for any other code); a data file read only in part
// is told before the program goes on, and is then never rewritten in this run.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();
    ~frmSplash() override;

    // The code read from Lang.lng ("DE" when the file is missing or empty).
    QString LangCode;

    void LoadLanguage();
    void Form_Activate();
    // Shows the window centred and posts its first activation.
    void start();

private:
    bool m_ran = false;
    // The data file, read ahead.
    std::unique_ptr<dbdata::PendingRead> m_read;
};

} // namespace ic
