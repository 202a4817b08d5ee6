#pragma once
// A family's record window as it declares it: where the window's areas stand and which
// controls its record area has, each with its kind, designed name, caption and place.
#include <QString>
#include <QStringList>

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

// The container a control of the record area is built into.
enum class Area {
    Window,     // the window's client area
    Detail,     // the detail area (the DetailFrame control)
    Criteria,   // the parameter-search panel
    PrintRow,   // the out-of-view row of labels that keep the criteria for the hit-list print
};

// What a control of the record area is; the kind decides its class and how it looks at
// start, its declaration says its container.
enum class ControlKind {
    DetailFrame,       // the detail area; its caption is the shown record's type (red, 24 pt)
    RecordPicture,     // the picture of the shown record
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
    PrintLabel,        // keeps a criterion for the hit-list print
};

// One control of a family's record area.
struct ControlDecl {
    Area area;
    ControlKind kind;
    QString name;          // the designed name; empty for a control the design leaves unnamed
    Place at;
    QString caption;       // the caption at start, for labels, buttons and check boxes
    int limit = 0;         // a box's typing limit (0: none)
    bool hidden = false;    // hidden at start beyond what its kind hides
    // Built after the window's own controls, so that Tab reaches it last (the controls of
    // a program's own fields).
    bool last = false;

    ControlDecl(Area in, ControlKind k, QString designed, Place place, QString text = QString())
        : area(in), kind(k), name(std::move(designed)), at(place), caption(std::move(text)) {}
    ControlDecl typing(int n) const { ControlDecl d = *this; d.limit = n; return d; }
    ControlDecl hiddenAtStart() const { ControlDecl d = *this; d.hidden = true; return d; }
    ControlDecl reachedLast() const { ControlDecl d = *this; d.last = true; return d; }
};

// How a field of the record is shown, stored and searched.
enum class FieldKind {
    Text,         // typed text: detail (a text box)
    Quantity,     // the stock quantity, an empty box stores "0": detail
    Number,       // a number with its unit and criterion: detail, criterion (a value list
                  // with typing), op (the operator label), print; unit, values, decimal, prefix
    CurrentGain,  // typed as text, searched through the current-gain dialog: detail,
                  // criterion (a check box), print
    Code,         // a code from a fixed list: detail, criterion (lists), print; values
                  // (the codes), newRecordIndex
    Package,      // the package name, the list's "NONE" stores as an empty text: detail,
                  // criterion (lists), print; values (the names, "NONE" first)
    Darlington,   // "Yes" or "No": detail (a list), criterion (a check box), print
    Polarity,     // one of the profile's two words: detail (a box), first and second (the
                  // edit options), criterion and criterion2 (the criterion options), print
    Picture,      // the record's picture: detail (its name), chooser, picture (the record
                  // picture), criterion (the picture criterion's name), criterion2 (its
                  // chooser), print
};

// What the shared printouts and datasheet take a field for.
enum class FieldRole {
    None,
    Polarity,
    Voltage,
    Current,
    Power,
    Package,
    Picture,
    CurrentGain,
    Darlington,
    Equivalents,   // also: the second strip's click takes its selection into the type search
    Quantity,
};

// One field of the record as a family declares it: its column in the record layout, its
// kind, the designed names of the controls that show and search it, the label that
// captions its criterion and its role in the printouts. The names a kind uses are listed
// with the kind; the others stay empty.
struct FieldDecl {
    FieldKind kind;
    QString column;
    FieldRole role = FieldRole::None;
    QString detail;
    QString first, second;       // polarity: the edit options
    QString chooser;             // picture: the arrow that opens the chooser
    QString picture;             // picture: the record picture
    QString criterion;
    QString criterion2;          // polarity: the second option; picture: the chooser
    QString op;                  // number: the operator label
    QString print;               // the hidden label that keeps the criterion for the print
    QString caption;             // the label (or check box) that captions the criterion
    QString unit;                // number: the unit the hit-list print adds
    QString prefix;              // number: the operator label's fixed prefix ("Uz"); empty:
                                 // the label's own
    QStringList values;          // number: the criterion list after "NONE"; code, package: the list
    bool decimal = true;         // number: typed input takes the decimal comma
    bool noSpaces = false;       // text: typed spaces are dropped
    int newRecordIndex = -1;     // code: the entry a new record starts with (-1: none)

    FieldDecl(FieldKind k, QString name, FieldRole r = FieldRole::None) : kind(k), column(std::move(name)), role(r) {}
};

// An etched separator of the criteria panel: a dark line and a light one beside it.
struct Separator {
    int x1, y1, x2, y2;
    int offset;        // the light line's distance, right of a vertical and below a horizontal line
    bool vertical;
};

// A family's window: the places of the window's own areas (the type search, the criteria
// panel with its hit list and buttons, the search progress label) and the controls of its
// record area, in the order the panel builds them and Tab reaches them. A control the
// list does not declare does not exist in the family's window.
struct PanelLayout {
    Place Frame3, txtSuch, cmdUp, cmdDown, cmdSearch;
    Place Frame2, chk100, List1, lblCount, cmdPost, cmdReset, cmdPSuch, lblAVI;
    std::vector<ControlDecl> controls;
    // The record's fields, one for each column of the record layout after the type.
    std::vector<FieldDecl> fields;
    std::vector<Separator> separators;
};

// The controls of the record area that every family's window has and the window itself
// drives: the detail frame, the two strips, the type of a new record, the quantity with its
// steps and store button, and the edit buttons.
const std::vector<const char*>& windowControlNames();

// The transistor window (silicon, germanium and field-effect transistors): six boxes in the
// detail area's first row (polarity, voltage, current, power, current gain, package),
// equivalent types, Darlington, picture and stock in its second. Without a Darlington field
// the equivalent types take its width; without a current-gain field the package box takes
// its place.
PanelLayout transistorLayout(const dbprofile::DbProfile& profile);

// Parts that family declarations share. A field's declaration names its controls; the
// parts that declare a field's controls take their names from the field.

// The "Type:" label (Label2) and the type box (txtType) of a new record, where the
// transistor, thyristor and optocoupler windows place them.
std::vector<ControlDecl> newRecordType(const dbprofile::DbProfile& profile);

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
std::vector<ControlDecl> indentedSecondRow(const dbprofile::DbProfile& profile, const FieldDecl& equivalents,
                                           const FieldDecl& picture, const FieldDecl& quantity);
// OK of an edit, OK of a new record over it, Cancel below, at a left edge.
std::vector<ControlDecl> editButtons(int left);
// The voltage, current and, with withPower, power criteria with their operator and unit
// labels, one under another, as the transistor and thyristor windows place them.
std::vector<ControlDecl> numberCriteria(const FieldDecl& voltage, const FieldDecl& current, const FieldDecl& power,
                                        bool withPower);
// The package criterion's label (at packageLabel) with, given withPackage, its list, and
// with withPicture the picture criterion with its label and chooser, right of the numbers.
std::vector<ControlDecl> packageAndPictureCriteria(const Place& packageLabel, const FieldDecl& package,
                                                   const FieldDecl& picture, bool withPackage, bool withPicture);
// The etched separators of the 9855-twip windows' criteria panel, the vertical one ending
// at bottom (0: none).
std::vector<Separator> wideSeparators(int bottom);
// The fields the families share, under their shared column names and designed controls.
FieldDecl voltageField(const dbprofile::DbProfile& profile);
FieldDecl currentField(const dbprofile::DbProfile& profile);
FieldDecl powerField(const dbprofile::DbProfile& profile);
FieldDecl packageField(const dbprofile::DbProfile& profile);
FieldDecl pictureField();
FieldDecl equivalentsField();
FieldDecl quantityField();
// A number field whose controls are named after its column: the detail box "txt", the
// criterion list "cbo", the operator label "lbl" and the print label "lblPrint", each
// followed by the column ("txtUz", "cboUz", ...). Values are the criterion list after
// "NONE".
FieldDecl numberField(const QString& column, FieldRole role, QString unit, QStringList values, bool decimal = true);
// A code-list field named after its column the same way: the detail list "cbo", the
// criterion list "cbo" with "2" after the column, the print label "lblPrint"; caption names
// the label that captions the criterion ("" for none), newRecordIndex the entry a new
// record starts with (-1: none).
FieldDecl codeField(const QString& column, const QString& caption, QStringList values, int newRecordIndex = -1);
// The label that keeps a shared field's criterion for the hit-list print, in the place its
// role has in the out-of-view row (polarity, voltage, current, power, package, picture,
// current gain, Darlington).
ControlDecl printLabel(const FieldDecl& field);

} // namespace dbcore
