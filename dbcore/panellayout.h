#pragma once
// A family's record window as it declares it: where the window's areas stand and which
// controls its record area has, each with its kind, designed name, caption and place.
#include <QString>

#include <initializer_list>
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

// What a control of the record area is; the kind decides its class, its container and how
// it looks at start.
enum class ControlKind {
    // In the window's client area.
    DetailFrame,       // the detail area; its caption is the shown record's type (red, 24 pt)
    RecordPicture,     // the picture of the shown record
    // In the detail area.
    Strip,             // a heading strip over a row of boxes
    ValueBox,          // a locked, centred value box (typing limit: limit)
    TextBox,           // a locked, left-aligned text box (typing limit: limit)
    ValueList,         // a locked drop-down list
    ShownFirstWord,    // the polarity options of the detail area, hidden: the profile's first
    ShownSecondWord,   // and second word (its text left of the button)
    TypeLabel,         // the "Type:" label of a new record, hidden
    TypeBox,           // the type box of a new record, hidden
    PictureName,       // the shown record's picture name
    PictureChooser,    // the arrow that opens the picture chooser, hidden
    QuantityScroll,    // the quantity's up and down steps
    StoreButton,       // the disk button that stores the quantity
    EditButton,        // OK and Cancel of edit mode, hidden
    NewRecordButton,   // OK of a new record, hidden and disabled
    // In the criteria panel.
    CriterionCaption,  // a caption label (left-aligned)
    CriterionLabel,    // a label before a criterion (right-aligned)
    CriterionFirstWord,   // the polarity criterion's options: the profile's first and
    CriterionSecondWord,  // second word (its text left of the button)
    CriterionCheck,    // a check box
    OperatorLabel,     // the operator label of a numeric criterion; a click changes the operator
    CriterionCombo,    // a numeric criterion: the value list with typing
    UnitLabel,         // the unit after a numeric criterion
    CriterionList,     // a criterion chosen from a list
    CriterionPicture,  // the picture criterion's name
    CriterionChooser,  // the arrow that opens the picture chooser for the criterion
    // Out of view: keeps a criterion for the hit-list print.
    PrintLabel,
};

// One control of a family's record area.
struct ControlDecl {
    ControlKind kind;
    QString name;          // the designed name; empty for a control the design leaves unnamed
    Place at;
    QString caption;       // the caption at start, for labels, buttons and check boxes
    int limit = 0;         // a box's typing limit (0: none)
    bool hidden = false;    // hidden at start beyond what its kind hides
    // Built after the window's own controls, so that Tab reaches it last (the controls of
    // a program's own fields).
    bool last = false;

    ControlDecl(ControlKind k, QString designed, Place place, QString text = QString())
        : kind(k), name(std::move(designed)), at(place), caption(std::move(text)) {}
    ControlDecl typing(int n) const { ControlDecl d = *this; d.limit = n; return d; }
    ControlDecl hiddenAtStart() const { ControlDecl d = *this; d.hidden = true; return d; }
    ControlDecl reachedLast() const { ControlDecl d = *this; d.last = true; return d; }
};

// A family's window: the places of the window's own areas (the type search, the criteria
// panel with its hit list and buttons, the search progress label) and the controls of its
// record area, in the order the panel builds them and Tab reaches them. A control the
// list does not declare does not exist in the family's window.
struct PanelLayout {
    Place Frame3, txtSuch, cmdUp, cmdDown, cmdSearch;
    Place Frame2, chk100, List1, lblCount, cmdPost, cmdReset, cmdPSuch, lblAVI;
    std::vector<ControlDecl> controls;
};

// The transistor window (silicon, germanium and field-effect transistors): six boxes in the
// detail area's first row (polarity, voltage, current, power, current gain, package),
// equivalent types, Darlington, picture and stock in its second. Without a Darlington field
// the equivalent types take its width; without a current-gain field the package box takes
// its place.
PanelLayout transistorLayout(const dbprofile::DbProfile& profile);

// Parts that family declarations share.

// The window areas of the 9855-twip windows (transistors, thyristors, optocouplers): the
// type search, the criteria panel with its hit list and buttons, the search progress label;
// no record controls yet.
PanelLayout wideWindow();
// The detail area's frame, as wide as the record list, and its first heading strip at a
// left edge.
std::vector<ControlDecl> detailFrame(const dbprofile::DbProfile& profile, int stripLeft);
// The rows of one list after another.
std::vector<ControlDecl> concat(std::initializer_list<std::vector<ControlDecl>> parts);
// The detail area's lower half in the windows whose rows stand indented under their strips
// (thyristors, optocouplers): a new record's type, the second strip over the equivalent
// types, the picture name with its chooser and the quantity with its steps and store
// button, and the edit buttons.
std::vector<ControlDecl> indentedSecondRow(const dbprofile::DbProfile& profile);
// OK of an edit, OK of a new record over it, Cancel below, at a left edge.
std::vector<ControlDecl> editButtons(int left);
// The voltage, current and, with power, power criteria with their operator and unit labels,
// one under another, as the transistor and thyristor windows place them.
std::vector<ControlDecl> numberCriteria(bool power);
// The package criterion and the picture criterion with its chooser, right of the numbers.
std::vector<ControlDecl> packageAndPictureCriteria(bool package, bool pictures);
// The label that keeps a shared criterion ("lblPrintU") for the hit-list print, in its
// place in the out-of-view row.
ControlDecl printLabel(const char* name);

} // namespace dbcore
