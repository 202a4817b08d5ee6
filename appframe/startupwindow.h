#pragma once
#include "appframe/declarationerror.h"

#include <QWidget>

namespace platform {
class VbPicture;
}

namespace appframe {

// A program's start-up window: a frameless picture shown centred while its first
// activation loads the program. Whatever way the load ends (main window shown, failed
// start, program ending), the window closes and deletes itself; it runs the load once.
class StartupWindow : public QWidget {
    Q_OBJECT
public:
    ~StartupWindow() override;

    // Shows the window centred and posts its first activation.
    void start();

    // Runs the load once and shows the main window it gives centred; later activations
    // do nothing. A declaration refused on the way ends the program (DeclarationError).
    void Form_Activate();

protected:
    // A window of the given size (fixed), filled by its picture.
    explicit StartupWindow(QSize size);
    void setPicture(const QImage& picture);

    // The program's load: its main window when the program goes on, nullptr when not.
    virtual QWidget* load() = 0;

private:
    bool m_ran = false;
    platform::VbPicture* m_picture = nullptr;
};

} // namespace appframe
