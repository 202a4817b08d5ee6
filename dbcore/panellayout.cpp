// The transistor family's window, declared control by control.
#include "dbcore/panellayout.h"

#include "dbprofile/profile.h"
#include "platform/gui/twips.h"

namespace dbcore {

using namespace dbprofile;
using platform::kTwipsPerPixel;
using K = ControlKind;
using A = Area;

// Describes record windows as plain data, which other code turns into controls. Field builders
// such as voltageField fix a field's column and the names of its controls. Control builders such
// as numberCriteria take those names from the fields and add places in twips, so a name and its
// control meet in one FieldDecl. transistorLayout joins both with the fixed areas from wideWindow,
// leaving out what the profile's record lacks. Results are returned by value, and the order of the
// control list matters because it is also the build and Tab order.
PanelLayout wideWindow()
{
    PanelLayout l;
    // Frame3 ends at 120 + 3270 = 3390, 90 twips before Frame2 begins. The places of the search
    // box and its buttons below count from the frame's own corner.
    l.Frame3 = {120, 2760, 3270, 735};
    l.txtSuch = {120, 300, 2295, 285};
    l.cmdUp = {2400, 240, 255, 195};
    l.cmdDown = {2400, 420, 255, 195};
    l.cmdSearch = {2760, 240, 375, 375};
    // Right edge 3480 + 6255 = 9735, which with a margin of 120 gives the 9855-twip window.
    // Widening this frame means moving what aligns with it.
    l.Frame2 = {3480, 2760, 6255, 2895};
    l.chk100 = {4200, 120, 1935, 255};
    l.List1 = {4200, 360, 1935, 2160};
    l.lblCount = {4200, 2580, 1935, 255};
    l.cmdPost = {60, 2280, 255, 255};
    l.cmdReset = {60, 2580, 255, 255};
    l.cmdPSuch = {2400, 2280, 1695, 495};
    // Placed in the window, not in Frame2, whose width it would exceed: 8520 + 1215 = 9735 is
    // Frame2's right edge in window terms.
    l.lblAVI = {8520, 2580, 1215, 255};
    return l;
}

std::vector<ControlDecl> concat(std::initializer_list<std::vector<ControlDecl>> parts)
{
    std::vector<ControlDecl> all;
    // Order is kept within and across the parts, since it becomes the Tab order. An empty part
    // adds nothing. The elements of an initializer_list are const, so the rows are copied, not
    // moved.
    for (const std::vector<ControlDecl>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<ControlDecl> detailFrame(const DbProfile& profile, int stripLeft)
{
    // The frame is listed ahead of the strip because it is the container of the Detail area. Strip
    // widths come from the profile in pixels and are converted to twips here.
    return {{A::Window, K::DetailFrame, "Frame1", {120, 120, profile.listWidthTwips, 2415}},
            {A::Detail, K::Strip, "Image1", {stripLeft, 720, profile.strip1.width * kTwipsPerPixel, 255}}};
}

std::vector<ControlDecl> editButtons(int left)
{
    // Both OK buttons have the same place on purpose: one serves an edit, the other a new record,
    // so they must not be visible together.
    return {{A::Detail, K::EditButton, "cmdOK", {left, 1560, 1455, 255}, "OK"},
            {A::Detail, K::NewRecordButton, "cmdOKNew", {left, 1560, 1455, 255}, "OK"},
            {A::Detail, K::EditButton, "cmdCancel", {left, 1980, 1455, 255}, "Abbrechen"}};
}

std::vector<ControlDecl> newRecordType(const DbProfile& profile)
{
    // Label2 gives no width or height, so both stay 0 and the label sizes itself to its text.
    return {{A::Detail, K::TypeLabel, "Label2", {1200, 400}, "Type:"},
            ControlDecl(A::Detail, K::TypeBox, "txtType", {1680, 360, 1575, 315}).typing(profile.typeTypingLimit)};
}

std::vector<ControlDecl> indentedSecondRow(const DbProfile& profile, const FieldDecl& equivalents,
                                           const FieldDecl& picture, const FieldDecl& quantity)
{
    // Neighbouring boxes overlap by 15 twips so that their borders coincide: the text box ends at
    // 240 + 4695 = 4935 and the picture name starts at 4920. The chooser lies inside the right end
    // of the picture name, ending at 6225 + 255 = 6480 of 6495.
    return concat({newRecordType(profile),
                   {ControlDecl(A::Detail, K::Strip, "Image2", {240, 1560, profile.strip2.width * kTwipsPerPixel, 255}),
                    ControlDecl(A::Detail, K::TextBox, equivalents.detail, {240, 1920, 4695, 315}).typing(200),
                    ControlDecl(A::Detail, K::PictureName, picture.detail, {4920, 1920, 1575, 315}),
                    ControlDecl(A::Detail, K::PictureChooser, picture.chooser, {6225, 1950, 255, 255}),
                    ControlDecl(A::Detail, K::ValueBox, quantity.detail, {6480, 1920, 855, 315}).typing(4),
                    ControlDecl(A::Detail, K::QuantityScroll, "VScroll1", {7320, 1920, 255, 315}),
                    ControlDecl(A::Detail, K::StoreButton, "cmdSafe", {7620, 1920, 315, 315})},
                   editButtons(8040)});
}

std::vector<ControlDecl> numberCriteria(const FieldDecl& voltage, const FieldDecl& current, const FieldDecl& power,
                                        bool withPower)
{
    // Rows are 600 twips apart, and each label sits 60 below the top of its combo: 1140 against
    // 1080 for the voltage.
    std::vector<ControlDecl> c{{A::Criteria, K::OperatorLabel, voltage.op, {360, 1140, 495, 255}, "U >="},
                               {A::Criteria, K::OperatorLabel, current.op, {360, 1740, 495, 255}, "I >="}};
    // withPower is tested once per group (operators, combos, units). The three tests must agree,
    // or a power row would be left in pieces. Without it, power is not read at all.
    if (withPower)
        c.push_back({A::Criteria, K::OperatorLabel, power.op, {360, 2340, 495, 255}, "P >="});
    // The combos follow one another in the list, so Tab goes from voltage to current to power.
    c.push_back({A::Criteria, K::CriterionCombo, voltage.criterion, {960, 1080, 855, 315}});
    c.push_back({A::Criteria, K::CriterionCombo, current.criterion, {960, 1680, 855, 315}});
    if (withPower)
        c.push_back({A::Criteria, K::CriterionCombo, power.criterion, {960, 2280, 855, 315}});
    c.push_back({A::Criteria, K::UnitLabel, "Label8", {1920, 1140}, "V"});
    c.push_back({A::Criteria, K::UnitLabel, "Label9", {1920, 1740}, "A"});
    if (withPower)
        c.push_back({A::Criteria, K::UnitLabel, "Label10", {1920, 2340}, "W"});
    return c;
}

std::vector<ControlDecl> packageAndPictureCriteria(const Place& packageLabel, const FieldDecl& package,
                                                   const FieldDecl& picture, bool withPackage, bool withPicture)
{
    // The caption is declared even without withPackage; that flag governs just the list beside it.
    std::vector<ControlDecl> c{{A::Criteria, K::CriterionLabel, package.caption, packageLabel, "Gehäuse:"}};
    if (withPackage)
        c.push_back({A::Criteria, K::CriterionList, package.criterion, {3240, 1080, 855, 315}});
    // The criterion starts at "NONE", the same text the search panel puts back when "Abb00" is
    // chosen. Its chooser ends at 3825 + 255 = 4080, just inside the name's right edge at 4095.
    if (withPicture) {
        c.push_back({A::Criteria, K::CriterionLabel, picture.caption, {2280, 1740, 855, 255}, "Abbildung:"});
        c.push_back({A::Criteria, K::CriterionPicture, picture.criterion, {3240, 1680, 855, 315}, "NONE"});
        c.push_back({A::Criteria, K::CriterionChooser, picture.criterion2, {3825, 1710, 255, 255}});
    }
    return c;
}

ControlDecl printLabel(const FieldDecl& field)
{
    static const FieldRole row[] = {FieldRole::Polarity, FieldRole::Voltage, FieldRole::Current,
                                    FieldRole::Power,    FieldRole::Package, FieldRole::Picture,
                                    FieldRole::CurrentGain, FieldRole::Darlington};
    // The place depends on the role alone, so a field the record lacks leaves a gap and the others
    // do not move up. Power is fourth in the row: 3 × 960 = 2880.
    int left = 0;
    // A role that is not in the row, such as None from codeField, runs through all eight steps and
    // lands at 8 × 960 = 7680. Two such fields would get the same place.
    for (const FieldRole role : row) {
        if (role == field.role)
            break;
        left += 960;
    }
    return {A::PrintRow, K::PrintLabel, field.print, {left, 0, 900, 255}};
}

const std::vector<const char*>& windowControlNames()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. The names must match the literals in the builders here; "txtMenge" comes from
    // quantityField.
    static const std::vector<const char*> names{"Frame1",   "Image1",  "Image2", "Label2",   "txtType", "txtMenge",
                                                "VScroll1", "cmdSafe", "cmdOK",  "cmdOKNew", "cmdCancel"};
    return names;
}

std::vector<Separator> wideSeparators(int bottom)
{
    // Zero or less drops all four separators, not just the vertical one that bottom measures.
    if (bottom <= 0)
        return {};
    // The vertical line at 2280 divides the panel; the horizontal ones stop short of it on either
    // side, at 2160 and from 2400.
    return {{2280, 240, 2280, bottom, 15, true},
            {120, 900, 2160, 900, 15, false},
            {2400, 900, 4080, 900, 10, false},
            {2400, 2160, 4080, 2160, 10, false}};
}

namespace {

// A series' criterion list after its "NONE".
QStringList seriesValues(const std::vector<Series>& series) { return valueList(series).mid(1); }

} // namespace

FieldDecl numberField(const QString& column, FieldRole role, QString unit, QStringList values, bool decimal)
{
    // The column is both the record key and the suffix of four control names: "U" gives txtU,
    // cboU, lblU and lblPrintU. Changing a column therefore renames its controls too.
    FieldDecl f(FieldKind::Number, column, role);
    f.detail = QStringLiteral("txt") + column;
    f.criterion = QStringLiteral("cbo") + column;
    f.op = QStringLiteral("lbl") + column;
    f.print = QStringLiteral("lblPrint") + column;
    f.unit = std::move(unit);
    f.values = std::move(values);
    f.decimal = decimal;
    return f;
}

FieldDecl codeField(const QString& column, const QString& caption, QStringList values, int newRecordIndex)
{
    FieldDecl f(FieldKind::Code, column);
    f.detail = QStringLiteral("cbo") + column;
    // Detail and criterion are both lists with the prefix "cbo"; the "2" keeps their names apart.
    f.criterion = QStringLiteral("cbo") + column + QLatin1Char('2');
    f.print = QStringLiteral("lblPrint") + column;
    f.caption = caption;
    f.values = std::move(values);
    // An index into values, stored without a range check, so the caller must keep it below the
    // list's length.
    f.newRecordIndex = newRecordIndex;
    return f;
}

FieldDecl voltageField(const DbProfile& profile)
{
    // Passing false turns off the decimal comma for voltages; current and power keep the default,
    // which accepts it.
    return numberField(QStringLiteral("U"), FieldRole::Voltage, QStringLiteral("V"), seriesValues(profile.voltageSeries),
                       false);
}

FieldDecl currentField(const DbProfile& profile)
{
    return numberField(QStringLiteral("I"), FieldRole::Current, QString::fromUtf8(profile.currentUnit),
                       seriesValues(profile.currentSeries));
}

FieldDecl powerField(const DbProfile& profile)
{
    return numberField(QStringLiteral("P"), FieldRole::Power, QStringLiteral("W"), seriesValues(profile.powerSeries));
}

FieldDecl packageField(const DbProfile& profile)
{
    FieldDecl f(FieldKind::Package, QStringLiteral("Geh"), FieldRole::Package);
    // These names do not follow the column "Geh", and the "2" marks the detail list here, the
    // reverse of codeField. Swapping them would tie the shown record to the criterion.
    f.detail = QStringLiteral("cboCase2");
    f.criterion = QStringLiteral("cboCase");
    f.print = QStringLiteral("lblPrintCase");
    f.caption = QStringLiteral("Label6");
    // Taken whole, with its leading "NONE", whereas the number fields have that entry cut off by
    // seriesValues.
    f.values = profile.caseList;
    return f;
}

FieldDecl pictureField()
{
    FieldDecl f(FieldKind::Picture, QStringLiteral("Abb"), FieldRole::Picture);
    // Names ending in "2" belong to the criterion, the plain ones to the shown record.
    f.detail = QStringLiteral("lblAbb");
    f.chooser = QStringLiteral("cmdAbb");
    f.picture = QStringLiteral("Picture1");
    f.criterion = QStringLiteral("lblAbb2");
    f.criterion2 = QStringLiteral("cmdAbb2");
    f.print = QStringLiteral("lblPrintPic");
    f.caption = QStringLiteral("Label7");
    return f;
}

FieldDecl equivalentsField()
{
    // Only a detail box is named. With criterion and print empty, the field gets neither a
    // criterion control nor a print label.
    FieldDecl f(FieldKind::Text, QStringLiteral("Vergleichstypen"), FieldRole::Equivalents);
    f.detail = QStringLiteral("txtRep");
    f.noSpaces = true;
    return f;
}

FieldDecl quantityField()
{
    FieldDecl f(FieldKind::Quantity, QStringLiteral("Menge"), FieldRole::Quantity);
    f.detail = QStringLiteral("txtMenge");
    return f;
}

namespace {

// The transistor window's own fields. The check boxes of the current-gain and the Darlington
// criterion caption themselves.

FieldDecl polarityField()
{
    FieldDecl f(FieldKind::Polarity, QStringLiteral("Pol"), FieldRole::Polarity);
    f.detail = QStringLiteral("txtPol");
    // Here the "1" marks the detail area's options; the criterion's options have the plain names.
    f.first = QStringLiteral("optNPN1");
    f.second = QStringLiteral("optPNP1");
    f.criterion = QStringLiteral("optNPN");
    f.criterion2 = QStringLiteral("optPNP");
    f.print = QStringLiteral("lblPrintPol");
    f.caption = QStringLiteral("Label1");
    return f;
}

FieldDecl currentGainField()
{
    FieldDecl f(FieldKind::CurrentGain, QStringLiteral("Hfe"), FieldRole::CurrentGain);
    f.detail = QStringLiteral("txthfe");
    // One check box is both criterion and caption, so the two names must stay equal.
    f.criterion = f.caption = QStringLiteral("chkHFE");
    f.print = QStringLiteral("lblPrintHFE");
    return f;
}

FieldDecl darlingtonField()
{
    FieldDecl f(FieldKind::Darlington, QStringLiteral("Dar"), FieldRole::Darlington);
    f.detail = QStringLiteral("cboDar");
    f.criterion = f.caption = QStringLiteral("chkDarl");
    f.print = QStringLiteral("lblPrintDarl");
    return f;
}

} // namespace

PanelLayout transistorLayout(const DbProfile& profile)
{
    // The fields the window can show; each of its controls takes its name from its field.
    const FieldDecl polarity = polarityField(), voltage = voltageField(profile), current = currentField(profile),
                    power = powerField(profile), gain = currentGainField(), darlington = darlingtonField(),
                    package = packageField(profile), picture = pictureField(), equivalents = equivalentsField(),
                    quantity = quantityField();
    // The transistor window is shaped by which of its fields the program's record has: the
    // germanium program has no Darlington field, the field-effect program no current gain.
    const auto has = [&profile](const FieldDecl& f) { return profile.column(f.column) >= 0; };

    // c refers to the list inside l, so whatever is added through it is already part of the
    // result.
    PanelLayout l = wideWindow();
    std::vector<ControlDecl>& c = l.controls;
    // A control of a field the record may lack.
    auto add = [&c, &has](const FieldDecl& of, const ControlDecl& d) {
        if (has(of))
            c.push_back(d);
    };
    // Adds rows without asking has(), so a builder called through it must be given its own flags
    // for optional fields.
    auto addAll = [&c](const std::vector<ControlDecl>& rows) { c.insert(c.end(), rows.begin(), rows.end()); };
    // The detail area.
    addAll(detailFrame(profile, 120));
    add(polarity, {A::Detail, K::ValueBox, polarity.detail, {120, 1080, 1575, 315}});
    // Voltage, current and quantity are added without has(), so a profile used here is expected to
    // have these columns; otherwise their controls would stand without a field.
    c.push_back(ControlDecl(A::Detail, K::ValueBox, voltage.detail, {1680, 1080, 1575, 315}).typing(6));
    c.push_back(ControlDecl(A::Detail, K::ValueBox, current.detail, {3240, 1080, 1575, 315}).typing(6));
    add(power, ControlDecl(A::Detail, K::ValueBox, power.detail, {4800, 1080, 1575, 315}).typing(6));
    add(gain, ControlDecl(A::Detail, K::ValueBox, gain.detail, {6360, 1080, 1575, 315}).typing(12));
    // First-row boxes start 1560 twips apart and are 1575 wide. With a current gain the package is
    // sixth, at 120 + 5 × 1560 = 7920; without one it moves to the fifth place, 6360.
    add(package, {A::Detail, K::ValueList, package.detail, {has(gain) ? 7920 : 6360, 1080, 1575, 315}});
    // The two options lie over the polarity box, within its span of 120 to 1695, and take its
    // place during an edit.
    add(polarity, {A::Detail, K::ShownFirstWord, polarity.first, {240, 1140, 615, 255}});
    add(polarity, {A::Detail, K::ShownSecondWord, polarity.second, {960, 1140, 615, 255}});
    addAll(newRecordType(profile));
    c.push_back({A::Detail, K::Strip, "Image2", {120, 1560, profile.strip2.width * kTwipsPerPixel, 255}});
    // Both widths end the group at 4815: 120 + 4695 alone, or 120 + 3735 followed by the
    // Darlington list from 3840 to 3840 + 975. The picture name can thus stay at 4800.
    add(equivalents, ControlDecl(A::Detail, K::TextBox, equivalents.detail,
                                 {120, 1920, has(darlington) ? 3735 : 4695, 315}).typing(200));
    add(darlington, {A::Detail, K::ValueList, darlington.detail, {3840, 1920, 975, 315}});
    add(picture, {A::Detail, K::PictureName, picture.detail, {4800, 1920, 1575, 315}});
    add(picture, {A::Detail, K::PictureChooser, picture.chooser, {has(darlington) ? 6090 : 6105, 1950, 255, 255}});
    c.push_back(ControlDecl(A::Detail, K::ValueBox, quantity.detail, {6360, 1920, 975, 315}).typing(4));
    c.push_back({A::Detail, K::QuantityScroll, "VScroll1", {7320, 1920, 255, 315}});
    c.push_back({A::Detail, K::StoreButton, "cmdSafe", {7620, 1920, 315, 315}});
    addAll(editButtons(8040));
    // The record picture.
    add(picture, {A::Window, K::RecordPicture, picture.picture, {120, 3510, 3270, 2130}});
    // The criteria.
    add(polarity, {A::Criteria, K::CriterionCaption, polarity.caption, {360, 360, 855, 255}, "Polarität:"});
    add(polarity, {A::Criteria, K::CriterionFirstWord, polarity.criterion, {360, 600, 735, 255}});
    add(polarity, {A::Criteria, K::CriterionSecondWord, polarity.criterion2, {1320, 600, 615, 255}});
    add(gain, {A::Criteria, K::CriterionCheck, gain.criterion, {2520, 240, 1575, 255}, "ß-hfe"});
    add(darlington, {A::Criteria, K::CriterionCheck, darlington.criterion, {2520, 600, 1095, 255}, "Darlington"});
    addAll(numberCriteria(voltage, current, power, has(power)));
    // Voltage and current need no flag above, but package and picture do. The package caption
    // appears whatever has(package) says.
    addAll(packageAndPictureCriteria({2400, 1140, 735, 255}, package, picture, has(package), has(picture)));
    // The criteria kept for the hit-list print.
    add(polarity, printLabel(polarity));
    c.push_back(printLabel(voltage));
    c.push_back(printLabel(current));
    add(power, printLabel(power));
    add(package, printLabel(package));
    add(picture, printLabel(picture));
    add(gain, printLabel(gain));
    add(darlington, printLabel(darlington));
    l.separators = wideSeparators(profile.panelSeparatorBottomTwips);
    // The fields the record has, in its order.
    for (const FieldColumn& column : profile.fields)
        for (const FieldDecl* f : {&polarity, &voltage, &current, &power, &gain, &darlington, &package, &picture,
                                   &equivalents, &quantity})
            if (f->column == column.name)
                l.fields.push_back(*f);
    // The fields now stand in the profile's column order, not in that of the list in the loop. A
    // column that matches none of the ten declarations is passed over. They are stored as copies,
    // so nothing points at the locals after the return.
    return l;
}

} // namespace dbcore
