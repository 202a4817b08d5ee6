#pragma once
// Where a family's window puts its record controls, in twips.
#include <QString>

#include <utility>
#include <vector>

namespace dbprofile { struct DbProfile; }

namespace dbcore {

// A control's place in its container, in twips. A width or height of 0 keeps the
// control's own size (an auto-sized label).
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Where a family's window puts its areas and the controls in them, in twips: the detail
// area with the shown record, the type search, the criteria panel with its hit list, and
// the search progress label. Each control is built at its place here. Members carry the
// controls' shared design names; own holds the places of the profile's own fields'
// controls (code lists, further numbers) by their designed names.
struct PanelLayout {
    Place Frame1, Image1, txtPol, txtU, txtI, txtP, txthfe, cboCase2, optNPN1, optPNP1, Label2, txtType, Image2;
    Place txtRep, cboDar, lblAbb, cmdAbb, txtMenge, VScroll1, cmdSafe, cmdOK, cmdOKNew, cmdCancel;
    Place Frame3, txtSuch, cmdUp, cmdDown, cmdSearch;
    Place Picture1, Frame2, Label1, optNPN, optPNP, chkHFE, chkDarl, lblU, lblI, lblP, cboU, cboI, cboP;
    Place Label8, Label9, Label10, Label6, cboCase, Label7, lblAbb2, cmdAbb2;
    Place chk100, List1, lblCount, cmdPost, cmdReset, cmdPSuch, lblAVI;
    std::vector<std::pair<QString, Place>> own;

    // The place of one of the profile's own controls; a missing one is a fault of the layout.
    Place ownPlace(const QString& name) const;
};

// The name a program's design gives a control of the shared design (its own name, or empty
// for a control it leaves unnamed).
QString designedName(const dbprofile::DbProfile& profile, const QString& shared);

// The transistor window: six boxes in the detail area's first row (polarity, voltage,
// current, power, current gain, package), equivalent types, Darlington, picture and stock
// in its second. Without a Darlington field the equivalent types take its width; without
// a current-gain field the package box takes its place.
PanelLayout transistorLayout(const dbprofile::DbProfile& profile);

// The window whose detail rows stand indented under their strips: four boxes in the first
// row (the family places them), the equivalent types, picture name and quantity in the
// second. The thyristor and optocoupler windows.
PanelLayout indentedRowsLayout(const dbprofile::DbProfile& profile);

} // namespace dbcore
