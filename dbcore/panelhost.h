#pragma once
// What a record panel and the field kinds reach of the window they serve.

#include <QString>

class QObject;

namespace dbprofile { struct DbProfile; }
namespace platform {
class VbCheckBox;
class VbComboBox;
class VbCommandButton;
class VbFrame;
class VbLabel;
class VbOptionButton;
class VbPicture;
class VbScrollBar;
class VbTextBox;
}

namespace dbcore {

class FormHFE;

// What a record panel needs of the main window it serves.
class PanelHost {
public:
    virtual const dbprofile::DbProfile& profile() const = 0;
    // The file of a picture name in the picture folder; empty for a name that could lead
    // outside it.
    virtual QString picturePath(const QString& name) const = 0;
    // The loaded current-gain dialog, which holds the current-gain criterion; nullptr for none.
    virtual FormHFE* hfeDialog() const = 0;
    // The window title as shown.
    virtual QString windowCaption() const = 0;
    // A control of the window by its designed name; nullptr for none.
    virtual QObject* control(const QString& name) = 0;

protected:
    ~PanelHost() = default;
};

// The controls of the record area that the window and the shared field kinds reach, found
// by their designed names among those the family's layout declares; nullptr for one the
// family does not have.
struct PanelControls {
    platform::VbFrame* Frame1 = nullptr;
    platform::VbPicture* Image1 = nullptr;
    platform::VbTextBox* txtPol = nullptr;
    platform::VbTextBox* txtU = nullptr;
    platform::VbTextBox* txtI = nullptr;
    platform::VbTextBox* txtP = nullptr;
    platform::VbTextBox* txthfe = nullptr;
    platform::VbComboBox* cboCase2 = nullptr;
    platform::VbOptionButton* optNPN1 = nullptr;
    platform::VbOptionButton* optPNP1 = nullptr;
    platform::VbLabel* Label2 = nullptr;
    platform::VbTextBox* txtType = nullptr;
    platform::VbPicture* Image2 = nullptr;
    platform::VbTextBox* txtRep = nullptr;
    platform::VbComboBox* cboDar = nullptr;
    platform::VbLabel* lblAbb = nullptr;
    platform::VbCommandButton* cmdAbb = nullptr;
    platform::VbTextBox* txtMenge = nullptr;
    platform::VbScrollBar* VScroll1 = nullptr;
    platform::VbCommandButton* cmdSafe = nullptr;
    platform::VbCommandButton* cmdOK = nullptr;
    platform::VbCommandButton* cmdOKNew = nullptr;
    platform::VbCommandButton* cmdCancel = nullptr;

    platform::VbPicture* Picture1 = nullptr;

    platform::VbLabel* Label1 = nullptr;
    platform::VbOptionButton* optNPN = nullptr;
    platform::VbOptionButton* optPNP = nullptr;
    platform::VbCheckBox* chkHFE = nullptr;
    platform::VbCheckBox* chkDarl = nullptr;
    platform::VbLabel* lblU = nullptr;
    platform::VbLabel* lblI = nullptr;
    platform::VbLabel* lblP = nullptr;
    platform::VbComboBox* cboU = nullptr;
    platform::VbComboBox* cboI = nullptr;
    platform::VbComboBox* cboP = nullptr;
    platform::VbLabel* Label6 = nullptr;
    platform::VbComboBox* cboCase = nullptr;
    platform::VbLabel* Label7 = nullptr;
    platform::VbLabel* lblAbb2 = nullptr;
    platform::VbCommandButton* cmdAbb2 = nullptr;

    platform::VbLabel* lblPrintPol = nullptr;
    platform::VbLabel* lblPrintU = nullptr;
    platform::VbLabel* lblPrintI = nullptr;
    platform::VbLabel* lblPrintP = nullptr;
    platform::VbLabel* lblPrintCase = nullptr;
    platform::VbLabel* lblPrintPic = nullptr;
    platform::VbLabel* lblPrintHFE = nullptr;
    platform::VbLabel* lblPrintDarl = nullptr;
};

} // namespace dbcore
