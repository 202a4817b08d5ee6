/*
 * Supplies what sets the diode program apart from the shared one: a constant profile, built on
 * first use, and a record panel with its own layout and printouts. A new panel derives its
 * controls from the profile, and the field declarations made there name both the controls and the
 * record values. The print and datasheet methods read the texts the panel holds at that moment and
 * return finished lines without printing or saving. Language rows stand in the order DE, FR, NL,
 * UK, and several lists in this code run parallel and must be changed together.
 */
#include "Diode/diode.h"

#include "appframe/iconsymbols.h"
#include "dbprofile/artwork.h"
#include "dbprofile/datasheet.h"
#include "dbcore/recordpanel.h"
#include "dbprofile/langtable.h"
#include "dbprofile/printlayout.h"
#include "platform/gui/controls.h"
#include "platform/gui/twips.h"
#include "platform/core/utf8text.h"

#include <array>

namespace diode {

namespace {

using dbprofile::Caption;
using dbprofile::CaptionSet;
using dbprofile::PrintLine;

using platform::u;

// The print labels of one language: the record page's labels are 26 characters wide, the
// hit list's 25 (the French reverse-voltage labels and the French hit-list current and
// power labels are longer, as written).
struct DiodePrintTexts {
    // The language key that recordPrint and hitListPrint look up with their code argument.
    const char* code;
    // record page
    const char* material;
    // Labels carry their own indent, dots and closing blank, because the value is appended
    // directly behind them; nothing else aligns the column. The French reverse-voltage label has
    // 34 characters instead of 26, so its value starts 8 characters further right.
    const char* zener;
    const char* reverse;
    const char* current;
    const char* power;
    const char* quantity;
    // hit-list page
    const char* listTitle;
    const char* optionsHeading;
    // Followed by the fixed word "Diode", not by a value of the record.
    const char* kind;
    // The list labels are followed by search criteria, where the record labels above are followed
    // by the record's values.
    const char* listMaterial;
    const char* listZener;
    const char* listReverse;
    const char* listCurrent;
    const char* listPower;
    // Used by both pages, although it stands with the hit-list labels.
    const char* date;
};

// The strings are assigned to the members purely by position and all have the same type, so two
// swapped labels still compile. A new member needs its text at the same place in all four rows.
const DiodePrintTexts kPrintTexts[] = {
    {"DE", "     Material: .......... ", "     Zenerspannung: ..... ", "     Sperrspannung: ..... ",
     "     Strom: ............. ", "     Leistung: .......... ", "     Menge: ............. ", "    Ergebnisliste:",
     "    Suchoptionen:", "     Bauteiltype: ...... ", "     Material: ......... ", "     Zenerspannung: .... ",
     "     Sperrspannung: .... ", "     Strom: ............ ", "     Leistung: ......... ", "      Datum: "},
    {"FR", "     Matériau: .......... ", "     Tension de Zener: .. ", "     Tension de claquage inverse: ",
     "     Courant: ........... ", "     Puissance: ......... ", "     Nombre: ............ ", "    Liste de résultats:",
     "    Options de recherche:", "     Type de composant:  ", "     Matériau: ......... ", "     Tension de Zener: . ",
     "     Tension de claquage inverse: ", "     Courant: ............ ", "     Puissance: ......... ",
     "      Date: "},
    {"NL", "     Materiaal: ......... ", "     Zenerspanning: ..... ", "     Sperspanning: ...... ",
     "     Stroom: ............ ", "     Vermogen: .......... ", "     Aantal: ............ ",
     "    Lijst met resultaten:", "    Zoekopties:", "     Type onderdeel:: .. ", "     Materiaal: ........ ",
     "     Zenerspanning: .... ", "     Sperspanning: ..... ", "     Stroom: ........... ", "     Vermogen: ......... ",
     "      Datum: "},
    {"UK", "     Material: .......... ", "     Zener voltage: ..... ", "     Reverse voltage: ... ",
     "     Current: ........... ", "     Power: ............. ", "     Quantity: .......... ", "    Results list:",
     "    Search options:", "     Component type: ... ", "     Material: ......... ", "     Zener voltage: .... ",
     "     Reverse voltage: .. ", "     Current: .......... ", "     Power: ............ ", "      Date: "},
};

// Appends blank lines that still carry a size and weight, since the callers space with them:
// recordPrint puts two of 14 points above the type and two of 8 below the version. A count of zero
// appends nothing.
void addEmpty(QList<PrintLine>& lines, int count, double points, bool bold)
{
    for (int i = 0; i < count; ++i)
        lines.append(PrintLine{QString(), points, bold});
}

// The diode window, narrower than the transistor window: the material and the four numbers
// in the first row of the detail area, the stock quantity alone in the second; the type
// search narrower; in the criteria panel the material, zener, reverse voltage, current and
// power criteria on the left, the hit list on the right.
dbcore::PanelLayout diodeLayout(const dbprofile::DbProfile& profile)
{
    using K = dbcore::ControlKind;
    using A = dbcore::Area;
    using D = dbcore::ControlDecl;
    using platform::kTwipsPerPixel;
    // Label6 is also in the control list of captions(), and each language row supplies its text
    // for it, so the name must stay the same in both places.
    const dbcore::FieldDecl material = dbcore::codeField(
        QStringLiteral("Mat"), QStringLiteral("Label6"),
        {QStringLiteral("GaAs"), QStringLiteral("Ge"), QStringLiteral("Se"), QStringLiteral("Si")}, 1);
    // Not const like its neighbours, because the prefix is set afterwards. Its list is passed in
    // directly, while voltage, current and power are declared from the profile.
    dbcore::FieldDecl zener =
        dbcore::numberField(QStringLiteral("Uz"), dbcore::FieldRole::None, QStringLiteral("V"), zenerVoltages());
    zener.prefix = QStringLiteral("Uz");
    const dbcore::FieldDecl voltage = dbcore::voltageField(profile), current = dbcore::currentField(profile),
                            power = dbcore::powerField(profile), quantity = dbcore::quantityField();
    // Rectangles are left, top, width and height in twips. Neighbours often overlap by 15 twips,
    // one pixel at 96 dpi, so that their borders coincide: txtSuch ends at 120 + 2055 = 2175 and
    // cmdUp starts at 2160.
    dbcore::PanelLayout l;
    l.Frame3 = {120, 2760, 3015, 735};
    l.txtSuch = {120, 300, 2055, 285};
    l.cmdUp = {2160, 240, 255, 195};
    l.cmdDown = {2160, 420, 255, 195};
    l.cmdSearch = {2520, 240, 375, 375};
    // Starts 105 twips right of Frame3, which ends at 120 + 3015 = 3135, and ends at 3240 + 5175 =
    // 8415, 120 short of the window width in the profile. The list and buttons below are placed
    // relative to the frame, not to the window.
    l.Frame2 = {3240, 2760, 5175, 2985};
    // Right of the frame's caption, which is longest in French.
    l.chk100 = {2640, 120, 2415, 255};
    l.List1 = {2280, 360, 2775, 2160};
    l.lblCount = {2280, 2580, 2775, 255};
    l.cmdPost = {60, 2340, 255, 255};
    l.cmdReset = {60, 2640, 255, 255};
    l.cmdPSuch = {360, 2340, 1695, 495};
    l.lblAVI = {7200, 2580, 1215, 255};
    // Names of value controls come from the field declarations, so control and field can't drift
    // apart; labels and buttons are named literally. List order is not screen order: the material
    // and zener controls stand last, marked reachedLast, though their boxes are the leftmost. The
    // five value boxes start at 240, 1800, 3360, 4920 and 6480, a pitch of 1560 twips, which is
    // the 104 pixels of strip1 at 15 twips each, so every box sits under its heading.
    l.controls = dbcore::concat({dbcore::detailFrame(profile, 240), {
        // The detail area.
        D(A::Detail, K::ValueBox, voltage.detail, {3360, 1080, 1575, 315}).typing(6),
        D(A::Detail, K::ValueBox, current.detail, {4920, 1080, 1575, 315}).typing(6),
        D(A::Detail, K::ValueBox, power.detail, {6480, 1080, 1575, 315}).typing(6),
        D(A::Detail, K::TypeLabel, "Label2", {1320, 405}, "Type:"),
        D(A::Detail, K::TypeBox, "txtType", {1800, 360, 1575, 315}).typing(profile.typeTypingLimit),
        D(A::Detail, K::Strip, "Image2", {240, 1560, profile.strip2.width * kTwipsPerPixel, 255}),
        D(A::Detail, K::ValueBox, quantity.detail, {240, 1920, 975, 285}).typing(4),
        D(A::Detail, K::QuantityScroll, "VScroll1", {1230, 1920, 255, 285}),
        D(A::Detail, K::StoreButton, "cmdSafe", {1530, 1920, 285, 285}),
    }, dbcore::editButtons(6600), {
        // The criteria.
        D(A::Criteria, K::OperatorLabel, voltage.op, {240, 1160, 615, 255}, "U >="),
        D(A::Criteria, K::OperatorLabel, current.op, {240, 1540, 615, 255}, "I >="),
        D(A::Criteria, K::OperatorLabel, power.op, {240, 1920, 615, 255}, "P >="),
        D(A::Criteria, K::CriterionCombo, voltage.criterion, {960, 1100, 855, 315}),
        D(A::Criteria, K::CriterionCombo, current.criterion, {960, 1480, 855, 315}),
        D(A::Criteria, K::CriterionCombo, power.criterion, {960, 1860, 855, 315}),
        D(A::Criteria, K::UnitLabel, "Label9", {1920, 1160}, "V"),
        D(A::Criteria, K::UnitLabel, "Label1", {1920, 1540}, "A"),
        D(A::Criteria, K::UnitLabel, "Label3", {1920, 1920}, "W"),
        D(A::Criteria, K::CriterionLabel, material.caption, {0, 360, 915, 255}, "Material:"),
        // The criteria kept for the hit-list print.
        dbcore::printLabel(voltage), dbcore::printLabel(current), dbcore::printLabel(power),
        // The material and the zener voltage.
        D(A::Detail, K::ValueList, material.detail, {240, 1080, 1575, 315}).reachedLast(),
        D(A::Criteria, K::CriterionList, material.criterion, {960, 300, 975, 315}).reachedLast(),
        D(A::PrintRow, K::PrintLabel, material.print, {0, 300, 900, 255}).reachedLast(),
        D(A::Detail, K::ValueBox, zener.detail, {1800, 1080, 1575, 315}).typing(6).reachedLast(),
        D(A::Criteria, K::CriterionCombo, zener.criterion, {960, 720, 855, 315}).reachedLast(),
        D(A::Criteria, K::OperatorLabel, zener.op, {240, 780, 615, 255}, "Uz >=").reachedLast(),
        D(A::Criteria, K::UnitLabel, "Label8", {1920, 780}, "V").reachedLast(),
        D(A::PrintRow, K::PrintLabel, zener.print, {}).hiddenAtStart().reachedLast(),
    }});
    // The order of the profile's record fields without Type, which has its own TypeBox and is no
    // declared field here.
    l.fields = {material, zener, voltage, current, power, quantity};
    return l;
}

// The diode's record panel: its own layout, printouts and datasheet.
class DiodePanel : public dbcore::RecordPanel {
public:
    // The layout is computed before the base class is constructed. That works because diodeLayout
    // is a free function that needs only the host's profile and touches no member of the panel.
    explicit DiodePanel(dbcore::PanelHost& host) : RecordPanel(host, diodeLayout(host.profile())) {}
    QList<PrintLine> recordPrint(const QString& code, const QString& version, bool withPicture,
                                 const QString& date) const override;
    QList<PrintLine> hitListPrint(const QString& code, const QString& version, const QStringList& hits,
                                  const QString& date) const override;
    QStringList datasheet(const QString& code, const QString& picture, const QString& date) const override;
};

// Always gives 14 lines, as empty values are not skipped. The picture flag is left unnamed because
// the diode record has no picture to add.
QList<PrintLine> DiodePanel::recordPrint(const QString& code, const QString& version, bool, const QString& date) const
{
    const DiodePrintTexts& t = dbprofile::textsOrFirst(kPrintTexts, code);
    QList<PrintLine> lines;
    addEmpty(lines, 2, 14, true);
    // The type heads the page without a label; four blanks take the place of the label's indent.
    lines.append({QStringLiteral("    ") + shownText(QStringLiteral("Type")), 14, true});
    lines.append({version, 8, false});
    addEmpty(lines, 2, 8, false);
    // Material and quantity are appended bare, while the four values between them pass through
    // withUnit with V, V, A and W.
    lines.append({u(t.material) + shownText(QStringLiteral("Mat")), 10, true});
    lines.append({u(t.zener) + dbprofile::withUnit(shownText(QStringLiteral("Uz")), "V"), 10, true});
    lines.append({u(t.reverse) + dbprofile::withUnit(shownText(QStringLiteral("U")), "V"), 10, true});
    lines.append({u(t.current) + dbprofile::withUnit(shownText(QStringLiteral("I")), "A"), 10, true});
    lines.append({u(t.power) + dbprofile::withUnit(shownText(QStringLiteral("P")), "W"), 10, true});
    lines.append({u(t.quantity) + shownText(QStringLiteral("Menge")), 10, true});
    addEmpty(lines, 1, 10, true);
    lines.append({u(t.date) + date, 8, false});
    return lines;
}

// Gives 16 lines plus one for each hit, so three hits make 19. With no hits the search options and
// the date are still printed, which shows what was searched for.
QList<PrintLine> DiodePanel::hitListPrint(const QString& code, const QString& version, const QStringList& hits,
                                          const QString& date) const
{
    const DiodePrintTexts& t = dbprofile::textsOrFirst(kPrintTexts, code);
    QList<PrintLine> lines;
    addEmpty(lines, 1, 14, true);
    lines.append({u(t.listTitle), 14, true});
    lines.append({version, 8, false});
    addEmpty(lines, 2, 8, false);
    lines.append({u(t.optionsHeading), 12, true});
    // The word is the same in all four languages, so it is not part of the text table.
    lines.append({u(t.kind) + QStringLiteral("Diode"), 10, true});
    lines.append({u(t.listMaterial) + printCriterion(QStringLiteral("Mat")), 10, true});
    lines.append({u(t.listZener) + printCriterion(QStringLiteral("Uz")), 10, true});
    lines.append({u(t.listReverse) + printCriterion(QStringLiteral("U")), 10, true});
    lines.append({u(t.listCurrent) + printCriterion(QStringLiteral("I")), 10, true});
    lines.append({u(t.listPower) + printCriterion(QStringLiteral("P")), 10, true});
    addEmpty(lines, 2, 10, true);
    // Hits keep the order in which they are passed in; five blanks line them up with the indent of
    // the option labels.
    for (const QString& hit : hits)
        lines.append({QStringLiteral("     ") + hit, 10, false});
    addEmpty(lines, 1, 10, false);
    lines.append({u(t.date) + date, 8, false});
    return lines;
}

// The datasheet: no picture; the zener and reverse voltage lines only when filled, the
// current and power lines always ("I:" alone when empty). Values are escaped.
QStringList DiodePanel::datasheet(const QString&, const QString&, const QString& date) const
{
    using dbprofile::htmlEscape;
    using dbprofile::unitLine;
    // The opening has to come first and datasheetClosing last, since the lines between them are
    // only the body of the page. The language code is not needed here: the heading and the
    // material label are taken from the window's own captions.
    QStringList lines = dbprofile::datasheetOpening(shownText(QStringLiteral("Type")));
    lines << QStringLiteral("<hr><br>")
          << QStringLiteral("<b><u>") + htmlEscape(host().windowCaption()) + QStringLiteral(":</b></u><br>")
          << htmlEscape(criterionCaption(QStringLiteral("Mat"))) + QLatin1Char(' ') + htmlEscape(shownText(QStringLiteral("Mat")))
                 + QStringLiteral("<br>");
    const QString uz = shownText(QStringLiteral("Uz"));
    // Tests the shown text, not its number: "0" counts as filled and gets a line, and only an
    // empty text drops it.
    if (!uz.isEmpty())
        lines << unitLine("Uz", uz, "V");
    if (!shownText(QStringLiteral("U")).isEmpty())
        lines << unitLine("U", shownText(QStringLiteral("U")), "V");
    lines << unitLine("I", shownText(QStringLiteral("I")), "A") << unitLine("P", shownText(QStringLiteral("P")), "W");
    lines << dbprofile::datasheetClosing(date);
    return lines;
}

// The 22 captions of a caption set, in the order they are applied.
std::vector<Caption> captions(const char* code, const std::vector<Caption>& own)
{
    // The position decides the order of application; Form1 is 15th and Label6 19th. A control
    // missing from this list is not captioned by this function, even if a text for it is passed in
    // own.
    static const char* const controls[] = {
        "Menü1", "M1New", "M1Datasheet", "M1Print", "M1PrintList", "M1Exit", "Menü2", "M2Edit", "M2Del", "Menü3",
        "M3ListView", "M3Lang", "M4Help", "M4About", "Form1", "Frame2", "Frame3", "Label2", "Label6", "cmdCancel",
        "cmdPSuch", "chk100"};
    // The callers pass just the window title and the material label as own texts, so the other 20
    // captions are left to the language code.
    return dbprofile::captionsInOrder(code, controls, own);
}

// Only two of the seven headers are words to translate; the others are symbols with units and
// equal in all languages. The order is that of the profile's fields.
QStringList headers(const char* material, const char* quantity)
{
    return {QStringLiteral("Type"),  u(material),          QStringLiteral("Uz (V)"), QStringLiteral("U (V)"),
            QStringLiteral("I (A)"), QStringLiteral("P (W)"), u(quantity)};
}

std::array<CaptionSet, 4> diodeCaptionSets()
{
    // Each row holds five cells for strip1 and a single one for strip2, matching the offsets set
    // in diodeProfile.
    return {{
        {QStringLiteral("DE"),
         captions("DE", {{"Form1", "Dioden"}, {"Label6", "Material:"}}),
         {"Material", "Zenerspannung (V)", "Sperrspannung (V)", "Strom (A)", "Leistung (W)"},
         {"Menge"},
         headers("Material", "Menge")},
        {QStringLiteral("FR"),
         captions("FR", {{"Form1", "Diodes"}, {"Label6", "Matériau:"}}),
         {"Matériau", "Tension de Zener (V)", "Ten.de claqu.inv. (V)", "Courant (A)", "Puissance (W)"},
         {"Nombre"},
         headers("Matériau", "Nombre")},
        {QStringLiteral("NL"),
         captions("NL", {{"Form1", "Dioden"}, {"Label6", "Materiaal:"}}),
         {"Materiaal", "Zenerspanning (V)", "Sperspanning (V)", "Stroom (A)", "Vermogen (W)"},
         {"Aantal"},
         headers("Materiaal", "Aantal")},
        {QStringLiteral("UK"),
         captions("UK", {{"Form1", "Diodes"}, {"Label6", "Material:"}}),
         {"Material", "Zener voltage (V)", "Reverse voltage (V)", "Current (A)", "Power (W)"},
         {"Quantity"},
         headers("Material", "Quantity")},
    }};
}

// The program's bitmap resources 101 to 113 in its own order, drawn by the shared artwork:
// blank page, printer, diode symbol, page of lines, black cross, two arrows, red cross,
// table grid, eye, speaking head, help book, curved arrow, floppy disk.
QImage diodeArtwork(int id)
{
    // Indexed by id - 101: id 104 takes entry 3 and so draws shared picture 109. The 0 at index 2
    // is a filler for id 103, which has returned before the table is read.
    static const int shared[] = {113, 108, 0, 109, 104, 102, 112, 103, 116, 115, 111, 101, 117};
    // Must stay ahead of the range test, because 103 lies inside the range and would otherwise ask
    // for picture 0.
    if (id == 103)
        return dbprofile::artwork::diodeSymbol();
    // Keeps the index within the table's 13 entries. Ids outside the range go to the shared
    // artwork under their own number.
    if (id >= 101 && id <= 113)
        return dbprofile::artwork::menuResource(shared[id - 101]);
    return dbprofile::artwork::menuResource(id);
}

std::vector<dbprofile::MenuPictureBinding> diodeMenuPictures()
{
    // The numbers 0 to 12 each occur once and run parallel to the resources 101 to 113 of
    // diodeArtwork: M1Print has 1, and the second resource there is the printer. Reordering one
    // list means reordering the other.
    return {{QStringLiteral("M1New"), 0},       {QStringLiteral("M1Datasheet"), 12}, {QStringLiteral("M1Print"), 1},
            {QStringLiteral("M1PrintTyp"), 2},  {QStringLiteral("M1PrintList"), 3},  {QStringLiteral("M1Exit"), 4},
            {QStringLiteral("M2Edit"), 5},      {QStringLiteral("M2Del"), 6},        {QStringLiteral("M3ListView"), 7},
            {QStringLiteral("M3Skin"), 8},      {QStringLiteral("M3Lang"), 9},       {QStringLiteral("M4Help"), 10},
            {QStringLiteral("M4About"), 11}};
}

} // namespace

QStringList zenerVoltages()
{
    // Ascending by value, not by text: sorted as strings, "10" would come before "2,2". Keep new
    // entries in numeric order by hand.
    return {"1",  "1,5", "1,8", "2,2", "2,7", "3,3", "3,9", "4,3", "4,7", "5,1", "5,6", "6,2",
            "6,8", "7,5", "8,2", "9,1", "10",  "11",  "12",  "13",  "15",  "17",  "22",  "24",
            "27",  "30",  "33",  "39",  "47",  "56",  "62",  "75",  "82",  "91",  "100", "110",
            "120", "130", "150", "170", "220", "240", "270", "300", "330", "390"};
}

const dbprofile::DbProfile& diodeProfile()
{
    // Filled once, on the first call, and constant from then on. Members that are not assigned
    // keep the values of a new DbProfile.
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p;
        p.programName = QStringLiteral("Dioden");
        p.appTitle = QStringLiteral("Dioden");
        p.designTitle = QStringLiteral("Dioden");
        p.runTimeGermanTitle = QStringLiteral("Dioden");
        p.splashWidthTwips = 4395;
        p.splashHeightTwips = 1830;
        p.windowWidthTwips = 8535;
        p.listWidthTwips = 8295;
        p.dataFile = QStringLiteral("\\Dat\\Dioden.zdt");
        // The record has no picture field, so the three picture settings are emptied explicitly
        // instead of being left as a new DbProfile has them.
        p.pictureFolder.clear();
        p.placeholder.clear();
        p.picturePattern.clear();
        p.helpPrefix = QStringLiteral("\\DiodeHlp");
        p.iconTile = QColor(160, 40, 40);
        p.iconSymbol = appframe::iconsymbols::diode;
        // Seven fields in the order of headers(); without Type it is also the order of the panel's
        // field list. All three have to change together.
        p.fields = {
            {QStringLiteral("Type"), 4, false}, {QStringLiteral("Mat"), 3, true}, {QStringLiteral("Uz"), 2, true},
            {QStringLiteral("U"), 2, true},     {QStringLiteral("I"), 2, true},   {QStringLiteral("P"), 2, true},
            {QStringLiteral("Menge"), 2, true},
        };
        p.caseList.clear();
        // Copies the current series as it stands at this point. A change to currentSeries further
        // down would not reach the power series.
        p.powerSeries = p.currentSeries;
        p.exclusiveCriteria = {{QStringLiteral("cboUz"), QStringLiteral("cboU")}};
        p.postKeepsOperators = true;
        p.panelSeparatorBottomTwips = 0;
        p.aboutCountTopTwips = 2160;
        p.designCaptions = {{QStringLiteral("M3ListView"), QStringLiteral("Bauteilli")},
                            {QStringLiteral("M3Lang"), QStringLiteral("Sprac")}};
        p.captions = diodeCaptionSets();
        // Five cells at a pitch of 104 pixels; the last starts at 4 * 104 = 416 and is 105 wide.
        // The value boxes in diodeLayout follow this pitch.
        p.strip1 = {521, {0, 104, 208, 312, 416}};
        // One cell of 105 pixels, or 1575 twips at 15 each. Quantity box, scroll bar and store
        // button fill just that width below it, from 240 to 1530 + 285 = 1815.
        p.strip2 = {105, {0}};
        // The four equal words are the rows DE, FR, NL and UK.
        p.printTexts = dbprofile::sharedPrintTexts({"Diode", "Diode", "Diode", "Diode"});
        // The French title of the long hit-list question reads "de résultats"; the French and
        // Dutch hit counts start with a capital letter (rows: DE, FR, NL, UK).
        p.listQuestion[1].title = "Imprimer la liste de résultats";
        p.hitCounts[1].hits = " Types trouvés";
        p.hitCounts[2].hits = " Typen gevonden";
        p.stockMenu = false;
        p.menuPictures = diodeMenuPictures();
        // Stores the function without calling it, so pictures are drawn when a resource number is
        // asked for. The record icon 103 set below depends on it, as diodeArtwork is what turns
        // that number into the diode symbol.
        p.menuArtwork = diodeArtwork;
        p.recordIconResource = 103;   // the diode symbol
        return p;
    }();
    return profile;
}

// DiodePanel is local to this source, so other code can create one only through this function.
// Each call makes a new panel, owned by the caller.
std::unique_ptr<dbcore::RecordPanel> diodePanel(dbcore::PanelHost& host) { return std::make_unique<DiodePanel>(host); }

} // namespace diode
