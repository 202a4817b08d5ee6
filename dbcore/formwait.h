#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/namedcontrols.h"

#include <QWidget>

namespace dbcore {

class FormWait;
// control(name) and control<T>(name): the window's controls by their designed names.
using FormWaitControls = platform::NamedControls<FormWait, "FormWait">;

// The wait box: a small window with a dialog border and no title bar, with an hourglass
// and a wait text in the main window's language, shown while a record is being stored. It
// disables and enables nothing itself; its caller keeps the main window disabled around
// it.
class FormWait : public QWidget, public FormWaitControls {
    Q_OBJECT
public:
    // A wait box for the main window's language code.
    explicit FormWait(QString langCode);

    // Puts the wait text of the language into Label1; any other code keeps the initial
    // text.
    void Form_Load();
    // Hides the box; the widget goes once control is back in the event loop.
    void Unload();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    platform::VbPicture* Image1 = nullptr;
    platform::VbLabel* Label1 = nullptr;

    QString m_langCode;
};

// The wait text of a language code; empty for a code other than the four.
QString waitText(const QString& code);

} // namespace dbcore
