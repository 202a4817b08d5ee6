/*
 * Configures the shared database program for optocouplers: one profile with paths, fields,
 * captions and artwork, and one record panel with its window layout, printouts and datasheet. The
 * profile is built once on first use, and the panel reads it back through its host to place the
 * controls. The hit-list page, the record page and the datasheet are each produced by walking a
 * static field table and pairing its labels with values fetched by field name. Those names and the
 * label control names recur in the tables, the layout and the captions, so they have to be changed
 * together. Language rows run DE, FR, NL, UK throughout.
 */
#include "Opto/opto.h"

#include "appframe/iconsymbols.h"
#include "appframe/languagemenu.h"
#include "dbcore/recordpanel.h"
#include "dbprofile/artwork.h"
#include "dbprofile/printlayout.h"
#include "platform/gui/controls.h"
#include "platform/core/utf8text.h"

#include <QHash>

namespace opto {

namespace {

using dbprofile::Caption;
using dbprofile::CaptionSet;

} // namespace

// Field lines of the printouts: 25-character labels on the hit-list page, 26 on the record
// page.
const std::vector<PrintField>& printFields()
{
    // Row order is print order. Each label is padded with dots to the full column width so that
    // the values start in the same column: five blanks, "Eingangsstrom:" (14), a blank, four dots
    // and a blank make 25. Count characters, not bytes, since the "é" in "d'entrée" takes two
    // bytes in UTF-8 but one column. An empty {} for the list labels leaves four null pointers,
    // which hitListPrint() takes as "not on this page".
    static const std::vector<PrintField> fields{
        {QStringLiteral("I"),
         {"     Eingangsstrom: .... ", "     Courant d'entrée: . ", "     Ingangsstroom: .... ", "     Input current: .... "},
         {"     Eingangsstrom: ..... ", "     Courant d'entrée: .. ", "     Ingangsstroom: ..... ",
          "     Input current: ..... "},
         "mA"},
        {QStringLiteral("EE"),
         {"     Eingangselement: .. ", "     Composant d'entrée: ", "     Ingangselement: ... ", "     Input element: .... "},
         {"     Eingangselement: ... ", "     Composant d'entrée:  ", "     Ingangselement: .... ",
          "     Input element: ..... "},
         nullptr},
        {QStringLiteral("U"),
         {"     Ausgangsspannung: . ", "     Tension de sortie:  ", "     Uitgangsspanning: . ", "     Output voltage: ... "},
         {"     Ausgangsspannung: .. ", "     Tension de sortie: . ", "     Uitgangsspanning: .. ",
          "     Output voltage: .... "},
         "V"},
        {QStringLiteral("AE"),
         {"     Ausgangselement: .. ", "     Composant de sortie:", "     Uitgangselement: .. ", "     Output element: ... "},
         {"     Ausgangselement: ... ", "     Composant de sortie: ", "     Uitgangselement: ... ",
          "     Output element: .... "},
         nullptr},
        {QStringLiteral("Abb"),
         {"     Abbildung: ........ ", "     Dessin: ........... ", "     Afbeelding: ....... ", "     Diagram: .......... "},
         {"     Abbildung: ......... ", "     Dessin: ............ ", "     Afbeelding: ........ ",
          "     Diagram: ........... "},
         nullptr},
        {QStringLiteral("Vergleichstypen"),
         {},
         {"     Vergleichstypen: ... ", "     Types similaires: .. ", "     Vergelijkbare typen: ",
          "     Equivalent types: .. "},
         nullptr},
        {QStringLiteral("Menge"),
         {},
         {"     Menge: ............. ", "     Nombre: ............ ", "     Aantal: ............ ",
          "     Quantity: .......... "},
         nullptr},
    };
    return fields;
}

// The datasheet's field lines; the equivalent types follow as in every program.
const std::vector<DatasheetField>& datasheetFields()
{
    // The order differs from the printouts: both numeric fields come first, then both element
    // fields. Each row has either four label texts or the name of a label control, not both. The
    // element rows therefore have no text of their own and depend on fieldsBuilt() having found
    // Label6 and Label1.
    static const std::vector<DatasheetField> fields{
        {QStringLiteral("I"), {"Eingangsstrom: ", "Courant d'entrée: ", "Ingangsstroom: ", "Input current: "}, {}, "mA"},
        {QStringLiteral("U"), {"Ausgangsspannung: ", "Tension de sortie: ", "Uitgangsspanning: ", "Output voltage: "},
         {}, "V"},
        {QStringLiteral("EE"), {}, QStringLiteral("Label6"), nullptr},
        {QStringLiteral("AE"), {}, QStringLiteral("Label1"), nullptr},
    };
    return fields;
}

namespace {

using platform::u;

// The label of a field line in the language of a code; German for any other code, as the
// rest of the printout.
const char* fieldLabel(const std::array<const char*, 4>& labels, const QString& code)
{
    const int i = appframe::languageIndex(code);
    // A negative index means the code is none of the four, and row 0, German, is used instead. The
    // check has to come before the cast, because a negative int turned into size_t would index far
    // outside the array. The result can still be null where a row has no labels for a page.
    return labels[static_cast<size_t>(i >= 0 ? i : 0)];
}

// The optocoupler window: the detail boxes indented under their strips, current, input
// element, voltage and output element in the first row, the equivalent types, picture name
// and quantity in the second; in the criteria panel the element lists at the top, each
// below its label, the current and voltage criteria below them.
dbcore::PanelLayout optoLayout(const dbprofile::DbProfile& profile)
{
    using K = dbcore::ControlKind;
    using A = dbcore::Area;
    using D = dbcore::ControlDecl;
    using dbcore::printLabel;
    // Each FieldDecl holds the names of the controls belonging to one field. The same object is
    // used for placing the controls and for the field list below, which keeps the two in step.
    const dbcore::FieldDecl current = dbcore::currentField(profile), voltage = dbcore::voltageField(profile),
                            picture = dbcore::pictureField(), equivalents = dbcore::equivalentsField(),
                            quantity = dbcore::quantityField();
    // Label6 is also the name that datasheetFields() looks up and captions() translates, so a
    // rename has to reach all three places.
    const dbcore::FieldDecl input =
        dbcore::codeField(QStringLiteral("EE"), QStringLiteral("Label6"), inputElementCodes());
    // The output element uses Label1 and the input element Label6; the numbers do not follow the
    // order on screen.
    const dbcore::FieldDecl output =
        dbcore::codeField(QStringLiteral("AE"), QStringLiteral("Label1"), outputElementCodes());
    // Starts from the shared wide window; the controls, fields and separators are then filled in
    // for this program.
    dbcore::PanelLayout l = dbcore::wideWindow();
    // Positions are left, top, width and height in twips. Neighbouring detail boxes overlap by 15
    // twips so that they share a border: the current box ends at 240 + 1575 = 1815 and the input
    // element box starts at 1800. That gives a step of 1560 for all four boxes of the first row.
    // The picture chooser lies inside the right end of the picture criterion: it ends at 3825 +
    // 255 = 4080, the criterion at 3240 + 855 = 4095, so moving one means moving the other.
    l.controls = dbcore::concat({
        dbcore::detailFrame(profile, 240),
        {D(A::Detail, K::ValueBox, voltage.detail, {3360, 1080, 1575, 315}).typing(6),
         D(A::Detail, K::ValueBox, current.detail, {240, 1080, 1575, 315}).typing(6)},
        dbcore::indentedSecondRow(profile, equivalents, picture, quantity),
        {D(A::Window, K::RecordPicture, picture.picture, {120, 3510, 3270, 2130}),
         // The criteria.
         D(A::Criteria, K::CriterionCaption, output.caption, {2520, 300, 1695, 255}, "Ausgangselement:"),
         D(A::Criteria, K::OperatorLabel, voltage.op, {360, 1740, 495, 255}, "U >="),
         D(A::Criteria, K::OperatorLabel, current.op, {360, 1140, 495, 255}, "I >="),
         D(A::Criteria, K::CriterionCombo, voltage.criterion, {960, 1680, 855, 315}),
         D(A::Criteria, K::CriterionCombo, current.criterion, {960, 1080, 855, 315}),
         D(A::Criteria, K::UnitLabel, "Label8", {1920, 1740}, "V"),
         D(A::Criteria, K::UnitLabel, "Label9", {1920, 1140}, "mA"),
         D(A::Criteria, K::CriterionCaption, input.caption, {360, 300, 1695, 255}, "Eingangselement:"),
         D(A::Criteria, K::CriterionLabel, picture.caption, {2280, 1140, 855, 255}, "Abbildung:"),
         D(A::Criteria, K::CriterionPicture, picture.criterion, {3240, 1080, 855, 315}, "NONE"),
         D(A::Criteria, K::CriterionChooser, picture.criterion2, {3825, 1110, 255, 255}),
         printLabel(voltage), printLabel(current), printLabel(picture),
         // The input and the output element.
         D(A::Detail, K::ValueList, input.detail, {1800, 1080, 1575, 315}).reachedLast(),
         D(A::Criteria, K::CriterionList, input.criterion, {360, 540, 1215, 315}).reachedLast(),
         D(A::PrintRow, K::PrintLabel, input.print, {0, 300, 900, 255}).reachedLast(),
         D(A::Detail, K::ValueList, output.detail, {4920, 1080, 1575, 315}).reachedLast(),
         D(A::Criteria, K::CriterionList, output.criterion, {2520, 540, 1215, 315}).reachedLast(),
         D(A::PrintRow, K::PrintLabel, output.print, {0, 300, 900, 255}).reachedLast()},
    });
    // The same order as the profile's field table, without its leading Type entry.
    l.fields = {current, input, voltage, output, picture, equivalents, quantity};
    // optoProfile() does not set this separator position, so the value is the default of
    // DbProfile.
    l.separators = dbcore::wideSeparators(profile.panelSeparatorBottomTwips);
    return l;
}

// The optocoupler's record panel: its layout, and printouts and datasheet laid out field
// by field.
class OptoPanel : public dbcore::RecordPanel {
public:
    // The layout is computed from the host's profile before the base class is constructed, so
    // optoLayout() cannot use any member of the panel. A virtual call made during the base
    // constructor would not reach this class either; fieldsBuilt() can only take effect once
    // construction is over.
    explicit OptoPanel(dbcore::PanelHost& host) : RecordPanel(host, optoLayout(host.profile())) {}

    // Builds one line per print field that has a list label, pairing the label with the criterion
    // text from printCriterion(), then leaves the page itself to the shared line builder. The
    // equivalent types and the quantity have no list labels, so five of the seven fields appear.
    QList<dbprofile::PrintLine> hitListPrint(const QString& code, const QString& version, const QStringList& hits,
                                          const QString& date) const override
    {
        QList<dbprofile::LabelledValue> options;
        // The label is tested before u() converts it, so a null pointer never reaches the
        // conversion.
        for (const PrintField& f : printFields())
            if (const char* label = fieldLabel(f.listLabels, code))
                options.append({u(label), printCriterion(f.field)});
        return dbprofile::fieldHitListLines(printTexts(code), version, options, hits, date);
    }

    // Pairs every print field with the value now shown in the detail area, so the page reflects
    // the panel and not a fresh read of the record. The type is passed separately because it is
    // not in printFields().
    QList<dbprofile::PrintLine> recordPrint(const QString& code, const QString& version, bool withPicture,
                                         const QString& date) const override
    {
        QList<dbprofile::LabelledValue> fields;
        // There is no null test here, unlike on the hit-list page: a new row in printFields() must
        // have record labels in all four languages.
        for (const PrintField& f : printFields())
            fields.append({u(fieldLabel(f.recordLabels, code)), dbprofile::withUnit(shownText(f.field), f.unit)});
        return dbprofile::fieldRecordLines(printTexts(code), version, shownText(QStringLiteral("Type")), fields,
                                        withPicture, date);
    }

    // Takes the values common to all programs from the base class and adds only the field lines,
    // made from datasheetFields(). It needs the label pointers collected by fieldsBuilt(), so it
    // must not run before that.
    QStringList datasheet(const QString& code, const QString& picture, const QString& date) const override
    {
        dbprofile::DatasheetValues v = datasheetValues();
        QStringList lines;
        // Kept as a raw index, without the German fallback of fieldLabel(), because a negative
        // value decides below that a line is left out.
        const int language = appframe::languageIndex(code);
        for (const DatasheetField& field : datasheetFields()) {
            QString label;
            // Rows without a label control were never put into the hash, so value() returns a null
            // pointer for them and the language texts are tried next. With a code outside the
            // four, the current and voltage lines are dropped while both element lines remain,
            // since these do not depend on the code.
            if (const platform::VbLabel* l = m_labels.value(field.labelControl)) {
                // The caption is read at the time of the call, so the line follows what the label
                // shows at that moment, not the code argument. The added blank matches the one
                // that ends the label texts in the table.
                label = l->caption() + QLatin1Char(' ');
            } else if (language >= 0) {
                label = u(field.labels[static_cast<size_t>(language)]);
            } else {
                continue;   // a labelled line only for the four codes
            }
            // The element rows have a null unit, which is turned into an empty string before the
            // call.
            lines << dbprofile::datasheetFieldLine(label, shownText(field.field), field.unit ? u(field.unit) : QString());
        }
        v.fieldLines = lines;
        return dbprofile::datasheetLines(v, code, picture, date);
    }

private:
    // The labels whose captions label datasheet lines, taken once the window is built.
    void fieldsBuilt() override
    {
        // The pointers are looked up by name once and kept. Rows without a control name are
        // skipped, which is what lets datasheet() tell the two kinds of row apart.
        for (const DatasheetField& field : datasheetFields())
            if (!field.labelControl.isEmpty())
                m_labels.insert(field.labelControl, take<platform::VbLabel>(field.labelControl));
    }

    // Label controls by control name. The panel only reads through these pointers and never
    // deletes them, so the controls have to stay alive as long as datasheets are made.
    QHash<QString, const platform::VbLabel*> m_labels;
};

// The 25 captions of a caption set, in the order they are applied: the menus, the window
// title, the search frames, the labels and the buttons.
std::vector<Caption> captions(const char* code, const std::vector<Caption>& own)
{
    // The array order is the order of application. The lists passed as own name only the four or
    // five controls whose wording is particular to this program; a control meant to be captioned
    // must also be listed here.
    static const char* const controls[] = {
        "Menü1", "M1New", "M1Print", "M1Datasheet", "M1PrintList", "M1Exit", "Menü2", "M2Edit", "M2Del",
        "Menü3", "M3ListView", "M3Lang", "M4Help", "M4Note", "M4About", "Form1", "Frame2", "Frame3",
        "Label1", "Label2", "Label6", "Label7", "cmdCancel", "cmdPSuch", "chk100"};
    return dbprofile::captionsInOrder(code, controls, own);
}

std::array<CaptionSet, 4> captionSets()
{
    // Each set holds the language code, the control captions, the four titles of the first detail
    // strip, the three of the second, and eight list headers. The headers follow the profile's
    // field table from Type to Menge, so a field added or moved there needs the same change in all
    // four sets.
    return {{
        {QStringLiteral("DE"),
         captions("DE", {{"M4Note", "verwendete Abkürzungen"}, {"Form1", "Optokoppler"},
                         {"Label1", "Ausgangselement:"}, {"Label6", "Eingangselement:"}}),
         {"Eingangsstrom (mA)", "Eingangselement", "Ausgangssp. (V)", "Ausgangselement"},
         {"Vergleichstypen", "Abbildung", "Menge"},
         {"Type", "Eingangsstrom", "Eingangselement", "Ausgangsspannung", "Ausgangselement", "Abb.",
          "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         captions("FR", {{"M4Note", "Abréviations utilisées"}, {"Form1", "Photocoupleurs"},
                         {"Label1", "Composant de sortie:"}, {"Label6", "Composant d'entrée:"}}),
         // Without the blank before "(mA)", as the Dutch "Uitgangsspanning(V)": with it, the
         // title is wider than its cell.
         {"Courant d'entrée(mA)", "Composant d'entrée", "Tension de sortie (V)", "Composant de sortie"},
         {"Types similaires", "Dessin", "Nombre"},
         {"Type", "Courant d'entrée", "Composant d'entrée", "Tension de sortie", "Composant de sortie", "Dia.",
          "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         captions("NL", {{"M4Note", "Gebruikte afkortingen"}, {"Form1", "Optocouplers"},
                         {"Label1", "Uitgangselement:"}, {"Label6", "Ingangselement:"}, {"cmdCancel", "Afbreken"}}),
         {"Ingangsstroom (mA)", "Ingangselement", "Uitgangsspanning(V)", "Uitgangselement"},
         {"Vergelijkbare typen", "Afbeelding", "Aantal"},
         {"Type", "Ingangsstroom", "Ingangselement", "Uitgangsspanning", "Uitgangselement", "Afb.",
          "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         captions("UK", {{"M4Note", "abbreviations"}, {"Form1", "Optocoupler"},
                         {"Label1", "Output element:"}, {"Label6", "Input element:"}}),
         {"Input current (mA)", "Input element", "Output voltage (V)", "Output element"},
         {"Equivalent types", "Diagram", "Quantity"},
         {"Type", "Input current", "Input element", "Output voltage", "Output element", "Dia.", "Equivalent types",
          "Quantity"}},
    }};
}

// Bitmap resources 101 to 114 (the menu pictures, in the order of the menu table) and 115,
// the record list's icon.
QImage optoArtwork(int id)
{
    using dbprofile::artwork::ExtraMenuPicture;
    using dbprofile::artwork::extraMenuPicture;
    using dbprofile::artwork::menuResource;
    // Translates this program's picture numbers into the shared menu pictures, whose numbering is
    // different: 101 here is 113 there. Two pictures come from the extra set, and 115 is drawn by
    // optoSymbol(). Any other number yields a null image.
    switch (id) {
    case 101: return menuResource(113);   // a blank sheet
    case 102: return menuResource(108);   // a printer
    case 103: return extraMenuPicture(ExtraMenuPicture::TiltedSheet);
    case 104: return menuResource(109);   // a sheet with text lines
    case 105: return menuResource(104);   // a black cross
    case 106: return menuResource(102);   // two opposed arrows
    case 107: return menuResource(112);   // a red cross
    case 108: return menuResource(103);   // a table grid
    case 109: return menuResource(116);   // an eye
    case 110: return menuResource(115);   // a head in profile
    case 111: return menuResource(111);   // a book with a question mark
    case 112: return menuResource(101);   // a bent arrow
    case 113: return extraMenuPicture(ExtraMenuPicture::QuestionBesideLines);
    case 114: return menuResource(117);   // a floppy disk
    case 115: return optoSymbol();
    default: return {};
    }
}

} // namespace

QStringList inputElementCodes()
{
    // Nothing sorts these codes, so their position here is their position in the lists. The dots
    // are part of the code text.
    return {"2LED", "IcLED", "LED", "LEDmR", "LEDmV", "LSTTL", "...VL", "...VH"};
}

QStringList outputElementCodes()
{
    // Read row by row; this sequence is likewise handed on unsorted, through codeField() in
    // optoLayout().
    return {"1-Ö",  "1-S", "...Ö",  "...S",  "2SCR",  "2Dar",  "A-Sw",  "CMOS",  "DARmB", "DARoB",
            "FD",   "FLD", "IC",    "NPNmB", "NPNoB", "PR...", "SCRmG", "SCRoG", "TRI",   "TRImN"};
}

const dbprofile::DbProfile& optoProfile()
{
    // The lambda runs on the first call only, and C++ guarantees a single initialisation even with
    // several threads. Later calls return the same constant object, so a setting has to be made
    // inside the lambda.
    static const dbprofile::DbProfile profile = [] {
        // Members not assigned below keep the defaults of DbProfile.
        dbprofile::DbProfile p;
        p.programName = QStringLiteral("Opto");
        p.appTitle = QStringLiteral("Optokoppler");
        p.designTitle = QStringLiteral("Optokoppler");
        p.runTimeGermanTitle = QStringLiteral("Optokoppler");
        p.dataFile = QStringLiteral("\\Dat\\Opto.zdt");
        p.pictureFolder = QStringLiteral("\\ocAbb");
        p.picturePattern = QStringLiteral("*.bmp");
        p.helpPrefix = QStringLiteral("\\OptoHlp");
        p.iconTile = QColor(185, 90, 30);
        p.iconSymbol = appframe::iconsymbols::optocoupler;
        p.notePrefix = QStringLiteral("\\ocNote");
        // These names are the keys by which the layout, the print tables and the datasheet table
        // ask for values, so they must be spelled identically there. The order also fixes which
        // list header belongs to which field.
        p.fields = {
            {QStringLiteral("Type"), 3, false},
            {QStringLiteral("I"), 2, true},
            {QStringLiteral("EE"), 2, true},
            {QStringLiteral("U"), 2, true},
            {QStringLiteral("AE"), 2, true},
            {QStringLiteral("Abb"), 2, true},
            {QStringLiteral("Vergleichstypen"), 4, false},
            {QStringLiteral("Menge"), 2, true},
        };
        // Output voltage in volts, input current in milliamperes; no package or power field.
        p.caseList.clear();
        p.powerSeries.clear();
        // The unit is written out again in printFields(), datasheetFields(), the Label9 control
        // and the strip titles; changing it here alone would leave those showing mA.
        p.currentUnit = "mA";
        p.criterionTypingLimit = 10;
        p.typeTypingLimit = 0;
        p.typeDroppedKeys = QStringLiteral(" ");
        p.newRecordOkAlwaysEnabled = true;
        // The empty type of a new record is told in German whatever the language.
        for (dbprofile::MessageText& row : p.typeMissingMessage) {
            // Row 0 is the German one. The first pass assigns it to itself, which changes nothing,
            // and the later passes overwrite the other languages with it.
            row.title = p.typeMissingMessage[0].title;
            row.text = p.typeMissingMessage[0].text;
        }
        p.designCaptions = {
            {QStringLiteral("M3ListView"), QStringLiteral("Bauteilli")},
            {QStringLiteral("M3Lang"), QStringLiteral("Sprach")},
        };
        p.captions = captionSets();
        p.runTimeGermanHeaders = {"Type", "Eingangsstrom", "Eingangselement", "Ausgangsspannung", "Ausgangselement.",
                                  "Abb.", "Vergleichstypen", "Menge"};
        // Four offsets for the four fields of the first detail row. Their step of 104 times 15 is
        // 1560, the distance in twips between the boxes in optoLayout(), so strip and boxes have
        // to be changed together.
        p.strip1 = {417, {0, 104, 208, 312}};
        // Three offsets, matching the three titles of the second strip: equivalent types, picture
        // and quantity.
        p.strip2 = {513, {0, 312, 416}};
        // Each number is a position in the picture series that optoArtwork() starts at 101. M2Del
        // has 6, which is picture 107, the red cross; M1Datasheet has 13, which is 114, the floppy
        // disk. Inserting a picture in the middle would shift all that follow.
        p.menuPictures = {{QStringLiteral("M1New"), 0},       {QStringLiteral("M1Datasheet"), 13},
                          {QStringLiteral("M1Print"), 1},     {QStringLiteral("M1PrintTyp"), 2},
                          {QStringLiteral("M1PrintList"), 3}, {QStringLiteral("M1Exit"), 4},
                          {QStringLiteral("M2Edit"), 5},      {QStringLiteral("M2Del"), 6},
                          {QStringLiteral("M3ListView"), 7},  {QStringLiteral("M3Skin"), 8},
                          {QStringLiteral("M3Lang"), 9},      {QStringLiteral("M4Help"), 10},
                          {QStringLiteral("M4Note"), 12},     {QStringLiteral("M4About"), 11}};
        p.menuArtwork = optoArtwork;
        // Has to match the case in optoArtwork() that returns optoSymbol().
        p.recordIconResource = 115;   // the optocoupler symbol
        p.chooser.onTop = false;
        p.chooser.okCaption = QStringLiteral("OK");
        // Index 2 is the Dutch row; the word is the one the Dutch caption set gives cmdCancel.
        p.chooser.texts[2].cancel = "Afbreken";
        // The page texts; the field lines are the profile's print fields.
        p.printTexts = dbprofile::sharedPrintTexts({"Optokoppler", "Photocoupleurs", "Optocouplers", "Optocoupler"});
        // The field labels in the shared texts are set to null in every language because the field
        // lines come from printFields(), with their own labels and widths. The remaining page
        // texts stay as shared.
        for (dbprofile::PrintTexts& row : p.printTexts) {
            row.polarity = row.voltage = row.current = row.power = row.caseLabel = row.picture = nullptr;
            row.hfe = row.darlington = row.equivalents = row.quantity = nullptr;
        }
        // Rows: DE, FR, NL, UK.
        p.deleteQuestion[0].sentence = "Gelöschte Bauteile können nicht wieder hergestellt werden.";
        // Only the sentence of each row is replaced; the other parts of the question keep their
        // defaults.
        p.deleteQuestion[1].sentence = "Les composants supprimés ne pourront pas être réintroduits.";
        p.deleteQuestion[2].sentence = "Het wissen van onderdelen kan niet ongedaan worden gemaakt.";
        return p;
    }();
    return profile;
}

// main() hands this function over as the panel factory, together with the profile. The caller owns
// the returned panel.
std::unique_ptr<dbcore::RecordPanel> optoPanel(dbcore::PanelHost& host) { return std::make_unique<OptoPanel>(host); }

} // namespace opto
