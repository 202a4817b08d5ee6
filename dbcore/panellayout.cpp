// The transistor family's window, declared control by control.
#include "dbcore/panellayout.h"

#include "dbprofile/profile.h"
#include "platform/gui/twips.h"

namespace dbcore {

using namespace dbprofile;
using platform::kTwipsPerPixel;
using K = ControlKind;

PanelLayout wideWindow()
{
    PanelLayout l;
    l.Frame3 = {120, 2760, 3270, 735};
    l.txtSuch = {120, 300, 2295, 285};
    l.cmdUp = {2400, 240, 255, 195};
    l.cmdDown = {2400, 420, 255, 195};
    l.cmdSearch = {2760, 240, 375, 375};
    l.Frame2 = {3480, 2760, 6255, 2895};
    l.chk100 = {4200, 120, 1935, 255};
    l.List1 = {4200, 360, 1935, 2160};
    l.lblCount = {4200, 2580, 1935, 255};
    l.cmdPost = {60, 2280, 255, 255};
    l.cmdReset = {60, 2580, 255, 255};
    l.cmdPSuch = {2400, 2280, 1695, 495};
    l.lblAVI = {8520, 2580, 1215, 255};
    return l;
}

std::vector<ControlDecl> concat(std::initializer_list<std::vector<ControlDecl>> parts)
{
    std::vector<ControlDecl> all;
    for (const std::vector<ControlDecl>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<ControlDecl> detailFrame(const DbProfile& profile, int stripLeft)
{
    return {{K::DetailFrame, "Frame1", {120, 120, profile.listWidthTwips, 2415}},
            {K::Strip, "Image1", {stripLeft, 720, profile.strip1.width * kTwipsPerPixel, 255}}};
}

std::vector<ControlDecl> editButtons(int left)
{
    return {{K::EditButton, "cmdOK", {left, 1560, 1455, 255}, "OK"},
            {K::NewRecordButton, "cmdOKNew", {left, 1560, 1455, 255}, "OK"},
            {K::EditButton, "cmdCancel", {left, 1980, 1455, 255}, "Abbrechen"}};
}

std::vector<ControlDecl> indentedSecondRow(const DbProfile& profile)
{
    return concat({{ControlDecl(K::TypeLabel, "Label2", {1200, 400}, "Type:"),
                    ControlDecl(K::TypeBox, "txtType", {1680, 360, 1575, 315}).typing(profile.typeTypingLimit),
                    ControlDecl(K::Strip, "Image2", {240, 1560, profile.strip2.width * kTwipsPerPixel, 255}),
                    ControlDecl(K::TextBox, "txtRep", {240, 1920, 4695, 315}).typing(200),
                    ControlDecl(K::PictureName, "lblAbb", {4920, 1920, 1575, 315}),
                    ControlDecl(K::PictureChooser, "cmdAbb", {6225, 1950, 255, 255}),
                    ControlDecl(K::ValueBox, "txtMenge", {6480, 1920, 855, 315}).typing(4),
                    ControlDecl(K::QuantityScroll, "VScroll1", {7320, 1920, 255, 315}),
                    ControlDecl(K::StoreButton, "cmdSafe", {7620, 1920, 315, 315})},
                   editButtons(8040)});
}

std::vector<ControlDecl> numberCriteria(bool power)
{
    std::vector<ControlDecl> c{{K::OperatorLabel, "lblU", {360, 1140, 495, 255}, "U >="},
                               {K::OperatorLabel, "lblI", {360, 1740, 495, 255}, "I >="},
                               {K::OperatorLabel, "lblP", {360, 2340, 495, 255}, "P >="},
                               {K::CriterionCombo, "cboU", {960, 1080, 855, 315}},
                               {K::CriterionCombo, "cboI", {960, 1680, 855, 315}},
                               {K::CriterionCombo, "cboP", {960, 2280, 855, 315}},
                               {K::UnitLabel, "Label8", {1920, 1140}, "V"},
                               {K::UnitLabel, "Label9", {1920, 1740}, "A"},
                               {K::UnitLabel, "Label10", {1920, 2340}, "W"}};
    if (!power)
        std::erase_if(c, [](const ControlDecl& d) {
            return d.name == QLatin1String("lblP") || d.name == QLatin1String("cboP") || d.name == QLatin1String("Label10");
        });
    return c;
}

std::vector<ControlDecl> packageAndPictureCriteria(bool package, bool pictures)
{
    std::vector<ControlDecl> c{{K::CriterionLabel, "Label6", {2400, 1140, 735, 255}, "Gehäuse:"}};
    if (package)
        c.push_back({K::CriterionList, "cboCase", {3240, 1080, 855, 315}});
    if (pictures) {
        c.push_back({K::CriterionLabel, "Label7", {2280, 1740, 855, 255}, "Abbildung:"});
        c.push_back({K::CriterionPicture, "lblAbb2", {3240, 1680, 855, 315}, "NONE"});
        c.push_back({K::CriterionChooser, "cmdAbb2", {3825, 1710, 255, 255}});
    }
    return c;
}

ControlDecl printLabel(const char* name)
{
    static const char* const row[] = {"lblPrintPol",  "lblPrintU",   "lblPrintI",   "lblPrintP",
                                      "lblPrintCase", "lblPrintPic", "lblPrintHFE", "lblPrintDarl"};
    int left = 0;
    for (const char* n : row) {
        if (QLatin1String(n) == QLatin1String(name))
            break;
        left += 960;
    }
    return {K::PrintLabel, name, {left, 0, 900, 255}};
}

PanelLayout transistorLayout(const DbProfile& profile)
{
    const bool polarity = profile.hasPolarity();
    const bool power = profile.column(QStringLiteral("P")) >= 0;
    const bool hfe = profile.hasHfe();
    const bool darlington = profile.hasDarlington();
    const bool package = profile.hasCase();
    const bool pictures = profile.hasPictures();
    const bool equivalents = profile.hasEquivalents();

    PanelLayout l = wideWindow();
    std::vector<ControlDecl>& c = l.controls;
    auto add = [&c](bool has, const ControlDecl& d) {
        if (has)
            c.push_back(d);
    };
    auto addAll = [&c](const std::vector<ControlDecl>& rows) { c.insert(c.end(), rows.begin(), rows.end()); };
    // The detail area.
    addAll(detailFrame(profile, 120));
    add(polarity, {K::ValueBox, "txtPol", {120, 1080, 1575, 315}});
    c.push_back(ControlDecl(K::ValueBox, "txtU", {1680, 1080, 1575, 315}).typing(6));
    c.push_back(ControlDecl(K::ValueBox, "txtI", {3240, 1080, 1575, 315}).typing(6));
    add(power, ControlDecl(K::ValueBox, "txtP", {4800, 1080, 1575, 315}).typing(6));
    add(hfe, ControlDecl(K::ValueBox, "txthfe", {6360, 1080, 1575, 315}).typing(12));
    add(package, {K::ValueList, "cboCase2", {hfe ? 7920 : 6360, 1080, 1575, 315}});
    add(polarity, {K::ShownFirstWord, "optNPN1", {240, 1140, 615, 255}});
    add(polarity, {K::ShownSecondWord, "optPNP1", {960, 1140, 615, 255}});
    c.push_back({K::TypeLabel, "Label2", {1200, 400}, "Type:"});
    c.push_back(ControlDecl(K::TypeBox, "txtType", {1680, 360, 1575, 315}).typing(profile.typeTypingLimit));
    c.push_back({K::Strip, "Image2", {120, 1560, profile.strip2.width * kTwipsPerPixel, 255}});
    add(equivalents, ControlDecl(K::TextBox, "txtRep", {120, 1920, darlington ? 3735 : 4695, 315}).typing(200));
    add(darlington, {K::ValueList, "cboDar", {3840, 1920, 975, 315}});
    add(pictures, {K::PictureName, "lblAbb", {4800, 1920, 1575, 315}});
    add(pictures, {K::PictureChooser, "cmdAbb", {darlington ? 6090 : 6105, 1950, 255, 255}});
    c.push_back(ControlDecl(K::ValueBox, "txtMenge", {6360, 1920, 975, 315}).typing(4));
    c.push_back({K::QuantityScroll, "VScroll1", {7320, 1920, 255, 315}});
    c.push_back({K::StoreButton, "cmdSafe", {7620, 1920, 315, 315}});
    addAll(editButtons(8040));
    // The record picture.
    add(pictures, {K::RecordPicture, "Picture1", {120, 3510, 3270, 2130}});
    // The criteria.
    add(polarity, {K::CriterionCaption, "Label1", {360, 360, 855, 255}, "Polarität:"});
    add(polarity, {K::CriterionFirstWord, "optNPN", {360, 600, 735, 255}});
    add(polarity, {K::CriterionSecondWord, "optPNP", {1320, 600, 615, 255}});
    add(hfe, {K::CriterionCheck, "chkHFE", {2520, 240, 1575, 255}, "ß-hfe"});
    add(darlington, {K::CriterionCheck, "chkDarl", {2520, 600, 1095, 255}, "Darlington"});
    addAll(numberCriteria(power));
    addAll(packageAndPictureCriteria(package, pictures));
    // The criteria kept for the hit-list print.
    add(polarity, printLabel("lblPrintPol"));
    c.push_back(printLabel("lblPrintU"));
    c.push_back(printLabel("lblPrintI"));
    add(power, printLabel("lblPrintP"));
    add(package, printLabel("lblPrintCase"));
    add(pictures, printLabel("lblPrintPic"));
    add(hfe, printLabel("lblPrintHFE"));
    add(darlington, printLabel("lblPrintDarl"));
    return l;
}

} // namespace dbcore
