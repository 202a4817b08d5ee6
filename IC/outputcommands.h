#pragma once
// The main window's output of the shown record: the HTML datasheet and the printout.
#include "IC/formprint.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace platform {
class VbFrame;
class VbLabel;
class VbMultiLineBox;
class VbTextBox;
}

namespace ic {

class PackagePictures;
class SideWindows;
class TypeBrowser;

// What the output needs of the main window.
class OutputHost {
public:
    // The window the print options are shown over (the main window): disabled while they
    // are open.
    virtual QWidget* dialogParent() = 0;
    virtual QString langCode() const = 0;

protected:
    ~OutputHost() = default;
};

// Handles of the menu items and controls the output works with.
struct OutputControls {
    QAction* M1Datasheet;
    QAction* M1Print;
    // The type box: the keyboard goes back to it after the save dialog when it has nowhere
    // else to go.
    platform::VbTextBox* txtSuch;
    platform::VbMultiLineBox* txtNote;
    platform::VbMultiLineBox* txtPin;
    platform::VbTextBox* txtMenge;
    platform::VbFrame* Frame1;
    platform::VbFrame* Frame2;
    platform::VbFrame* Frame4;
    platform::VbFrame* Frame7;
};

// The datasheet item saves the shown record as an HTML page (asking before it replaces a
// file); the print item opens the print options over the disabled window. Both close the
// side windows first and do nothing while no record is shown.
class OutputCommands : public QObject, private PrintWindowOwner {
    Q_OBJECT
public:
    OutputCommands(OutputHost& host, const OutputControls& controls, TypeBrowser& browser, PackagePictures& pictures,
                   SideWindows& sideWindows);

    // The print options while they are loaded; nullptr for none.
    FormPrint* printWindow() const;
    // The datasheet item is enabled while a record is shown.
    void enableForShown();

private slots:
    void M1Datasheet_Click();
    void M1Print_Click();

private:
    QWidget* dialogParent() override { return m_host.dialogParent(); }
    QString langCode() const override { return m_host.langCode(); }
    RecordSnapshot snapshot() const override;
    QImage shownPicture() const override;

    OutputHost& m_host;
    OutputControls m_c;
    TypeBrowser& m_browser;
    PackagePictures& m_pictures;
    SideWindows& m_sideWindows;
    QPointer<FormPrint> m_print;
};

} // namespace ic
