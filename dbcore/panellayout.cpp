// The family layouts the shared design gives: the transistor window and the window with
// indented detail rows.
#include "dbcore/panellayout.h"

#include "dbprofile/profile.h"
#include "platform/gui/twips.h"

namespace dbcore {

using namespace dbprofile;
using platform::kTwipsPerPixel;

QString designedName(const DbProfile& profile, const QString& shared)
{
    for (const auto& [name, own] : profile.controlNames)
        if (name == shared)
            return own;
    return shared;
}

Place PanelLayout::ownPlace(const QString& name) const
{
    for (const auto& [control, at] : own)
        if (control == name)
            return at;
    qFatal("The layout has no place for %s", qPrintable(name));
}

PanelLayout transistorLayout(const DbProfile& profile)
{
    PanelLayout l;
    l.Frame1 = {120, 120, profile.listWidthTwips, 2415};
    l.Image1 = {120, 720, profile.strip1.width * kTwipsPerPixel, 255};
    l.txtPol = {120, 1080, 1575, 315};
    l.txtU = {1680, 1080, 1575, 315};
    l.txtI = {3240, 1080, 1575, 315};
    l.txtP = {4800, 1080, 1575, 315};
    l.txthfe = {6360, 1080, 1575, 315};
    l.cboCase2 = {profile.hasHfe() ? 7920 : 6360, 1080, 1575, 315};
    l.optNPN1 = {240, 1140, 615, 255};
    l.optPNP1 = {960, 1140, 615, 255};
    l.Label2 = {1200, 400};
    l.txtType = {1680, 360, 1575, 315};
    l.Image2 = {120, 1560, profile.strip2.width * kTwipsPerPixel, 255};
    l.txtRep = {120, 1920, profile.hasDarlington() ? 3735 : 4695, 315};
    l.cboDar = {3840, 1920, 975, 315};
    l.lblAbb = {4800, 1920, 1575, 315};
    l.cmdAbb = {profile.hasDarlington() ? 6090 : 6105, 1950, 255, 255};
    l.txtMenge = {6360, 1920, 975, 315};
    l.VScroll1 = {7320, 1920, 255, 315};
    l.cmdSafe = {7620, 1920, 315, 315};
    l.cmdOK = {8040, 1560, 1455, 255};
    l.cmdOKNew = l.cmdOK;
    l.cmdCancel = {8040, 1980, 1455, 255};

    l.Frame3 = {120, 2760, 3270, 735};
    l.txtSuch = {120, 300, 2295, 285};
    l.cmdUp = {2400, 240, 255, 195};
    l.cmdDown = {2400, 420, 255, 195};
    l.cmdSearch = {2760, 240, 375, 375};

    l.Picture1 = {120, 3510, 3270, 2130};
    l.Frame2 = {3480, 2760, 6255, 2895};
    l.Label1 = {360, 360, 855, 255};
    l.optNPN = {360, 600, 735, 255};
    l.optPNP = {1320, 600, 615, 255};
    l.chkHFE = {2520, 240, 1575, 255};
    l.chkDarl = {2520, 600, 1095, 255};
    l.lblU = {360, 1140, 495, 255};
    l.lblI = {360, 1740, 495, 255};
    l.lblP = {360, 2340, 495, 255};
    l.cboU = {960, 1080, 855, 315};
    l.cboI = {960, 1680, 855, 315};
    l.cboP = {960, 2280, 855, 315};
    l.Label8 = {1920, 1140};
    l.Label9 = {1920, 1740};
    l.Label10 = {1920, 2340};
    l.Label6 = {2400, 1140, 735, 255};
    l.cboCase = {3240, 1080, 855, 315};
    l.Label7 = {2280, 1740, 855, 255};
    l.lblAbb2 = {3240, 1680, 855, 315};
    l.cmdAbb2 = {3825, 1710, 255, 255};
    l.chk100 = {4200, 120, 1935, 255};
    l.List1 = {4200, 360, 1935, 2160};
    l.lblCount = {4200, 2580, 1935, 255};
    l.cmdPost = {60, 2280, 255, 255};
    l.cmdReset = {60, 2580, 255, 255};
    l.cmdPSuch = {2400, 2280, 1695, 495};
    l.lblAVI = {8520, 2580, 1215, 255};
    return l;
}

PanelLayout indentedRowsLayout(const DbProfile& profile)
{
    PanelLayout l = transistorLayout(profile);
    l.Image1.left = 240;
    l.Image2.left = 240;
    l.txtRep = {240, 1920, 4695, 315};
    l.lblAbb = {4920, 1920, 1575, 315};
    l.cmdAbb = {6225, 1950, 255, 255};
    l.txtMenge = {6480, 1920, 855, 315};
    return l;
}

} // namespace dbcore
