#pragma once
#include "platform/gui/controls.h"
#include "platform/gui/filelistbox.h"
#include "platform/gui/namedcontrols.h"

#include <QWidget>

namespace setup {

// The installation starter's window: runs the medium's preparatory program and waits for
// it, leaves the setup marker, closes the file-manager windows on the medium's drive,
// copies the medium's "inst" files into the system folder while it says "Please wait",
// and starts the setup wizard. Everything happens in Form_Load, in one pass.
class Form1 : public QWidget, public platform::NamedControls<Form1> {
    Q_OBJECT
public:
    Form1();

    // The whole run; the window is closed at its end.
    void Form_Load();

    // The medium's folder the run started from, with one trailing separator; empty before
    // the run.
    QString sourcePath() const { return SourcePath; }

    // control<T>(name): the control by its designed name and type.
    using platform::NamedControls<Form1>::control;

private:
    void RunSetupAndWait();
    void CloseDriveWindows();
    static QString GetSystemDir();

    QString SourcePath;

    platform::VbPicture* Image1 = nullptr;
    platform::VbLabel* Label1 = nullptr;
    platform::VbListBox* lstWindows = nullptr;
    platform::VbFileListBox* File1 = nullptr;
};

} // namespace setup
