/*
 * Configures the shared database program twice, as the thyristor and as the triac database. The
 * thyristor profile is built from scratch; the triac profile starts as a copy of it and replaces
 * what differs, so a change to the first reaches the second unless it is overridden there. Both
 * programs use the same panel factory, which takes the profile from its host and lays out the
 * window from it. The profiles are local statics, built on first use and const afterwards.
 */
#include "Thyristor/thyristor.h"

#include "appframe/iconsymbols.h"
#include "dbcore/recordpanel.h"
#include "dbprofile/artwork.h"
#include "dbprofile/printlayout.h"

#include <array>

namespace thyristor {

namespace {

using dbprofile::Caption;
using dbprofile::CaptionSet;

// There is no polarity, current-gain or Darlington line.
dbprofile::LanguageTable<dbprofile::PrintTexts> printTexts(const char* kind)
{
    // The kind is the same word in the four languages, so it is passed once for each row.
    dbprofile::LanguageTable<dbprofile::PrintTexts> t = dbprofile::sharedPrintTexts({kind, kind, kind, kind});
    // The rows are taken by reference, so the pointers are cleared in t itself and not in a copy.
    for (dbprofile::PrintTexts& row : t) {
        row.polarity = nullptr;
        row.hfe = nullptr;
        row.darlington = nullptr;
    }
    return t;
}

// The 23 captions of a caption set, in the order they are applied: the menus, the window
// title, the search frames, the labels and the buttons.
std::vector<Caption> captions(const char* code, const std::vector<Caption>& own)
{
    // The keys that the caption sets pass in `own`, Form1 and M1Print, are names from this list.
    static const char* const controls[] = {
        "Menü1", "M1New", "M1Print", "M1Datasheet", "M1PrintList", "M1Exit", "Menü2", "M2Edit",
        "M2Del", "Menü3", "M3ListView", "M3Lang", "M4Help", "M4About", "Form1", "Frame2",
        "Frame3", "Label2", "Label6", "Label7", "cmdCancel", "cmdPSuch", "chk100"};
    return dbprofile::captionsInOrder(code, controls, own);
}

// The thyristor program's texts: captions, heading strip cells and the eight column
// headers. The Dutch print menu reads "Afdrukke".
std::array<CaptionSet, 4> thyristorCaptionSets()
{
    // A row holds the code, the captions, four cells for strip1, three cells for strip2 and eight
    // column headers. The headers follow the order of p.fields in thyristorProfile(), and the
    // cells follow the strips' offsets.
    return {{
        {QStringLiteral("DE"),
         captions("DE", {{"Form1", "Thyristoren"}}),
         {"Spannung (V)", "Strom (A)", "Leistung (W)", "Gehäuse"},
         {"Vergleichstypen", "Abbildung", "Menge"},
         {"Type", "U", "I", "P", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        {QStringLiteral("FR"),
         captions("FR", {{"Form1", "Thyristors"}}),
         {"Tension (V)", "Courant (A)", "Puissance (W)", "Boîtier"},
         {"Types similaires", "Dessin", "Nombre"},
         {"Type", "U", "I", "P", "Des.", "Boî.", "Types similaires", "Nombre"}},
        {QStringLiteral("NL"),
         captions("NL", {{"M1Print", "Afdrukke"}, {"Form1", "Thyristoren"}}),
         {"Spanning (V)", "Stroom (A)", "Vermogen (W)", "Behuizing"},
         {"Vergelijkbare typen", "Afbeelding", "Aantal"},
         {"Type", "U", "I", "P", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        {QStringLiteral("UK"),
         captions("UK", {{"Form1", "Thyristors"}}),
         {"Voltage (V)", "Current (A)", "Power (W)", "Package"},
         {"Equivalent types", "Diagram", "Quantity"},
         {"Type", "U", "I", "P", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
    }};
}

// The thyristor window: four boxes in the first row of the detail area, indented under a
// strip of four cells; the second row's strip spans the equivalent types, the picture name
// and the quantity.
dbcore::PanelLayout thyristorLayout(const dbprofile::DbProfile& profile)
{
    using K = dbcore::ControlKind;
    using A = dbcore::Area;
    using D = dbcore::ControlDecl;
    using dbcore::printLabel;
    // The declarations are kept in locals because the controls below and the field list at the end
    // must refer to the same ones; a box is tied to its field by the name taken from the
    // declaration.
    const dbcore::FieldDecl voltage = dbcore::voltageField(profile), current = dbcore::currentField(profile),
                            power = dbcore::powerField(profile), picture = dbcore::pictureField(),
                            package = dbcore::packageField(profile), equivalents = dbcore::equivalentsField(),
                            quantity = dbcore::quantityField();
    dbcore::PanelLayout l = dbcore::wideWindow();
    // Rectangles are left, top, width, height in twips. The four boxes start 1560 apart but are
    // 1575 wide, so neighbours share a 15 twip border. At 15 twips to the pixel that is a step of
    // 104 pixels, which matches the strip1 offsets 0, 104, 208 and 312 in the profile; moving a
    // box means moving its strip cell as well.
    l.controls = dbcore::concat({
        dbcore::detailFrame(profile, 240),
        {D(A::Detail, K::ValueBox, voltage.detail, {240, 1080, 1575, 315}).typing(6),
         D(A::Detail, K::ValueBox, current.detail, {1800, 1080, 1575, 315}).typing(6),
         D(A::Detail, K::ValueBox, power.detail, {3360, 1080, 1575, 315}).typing(6),
         D(A::Detail, K::ValueList, package.detail, {4920, 1080, 1575, 315})},
        dbcore::indentedSecondRow(profile, equivalents, picture, quantity),
        {D(A::Window, K::RecordPicture, picture.picture, {120, 3510, 3270, 2130})},
        dbcore::numberCriteria(voltage, current, power, true),
        dbcore::packageAndPictureCriteria({2400, 1140, 735, 255}, package, picture, true, true),
        {printLabel(voltage), printLabel(current), printLabel(power), printLabel(package), printLabel(picture)},
    });
    // Same order as p.fields in the profile, less the leading Type, which has no declaration here.
    l.fields = {voltage, current, power, picture, package, equivalents, quantity};
    // The lower end comes from the profile, which is how the triac's own value of 2760 takes
    // effect although both programs share this layout.
    l.separators = dbcore::wideSeparators(profile.panelSeparatorBottomTwips);
    return l;
}

// Number 110 is the one set as recordIconResource in the profile, so the two must change together.
// Other numbers fall through to the shared menu artwork.
QImage thyristorArtwork(int id) { return id == 110 ? thyristorBadge() : dbprofile::artwork::menuResource(id); }
QImage triacArtwork(int id) { return id == 110 ? triacBadge() : dbprofile::artwork::menuResource(id); }

} // namespace

const dbprofile::DbProfile& thyristorProfile()
{
    // Built once, on the first call. The triac profile copies the result, so a setting added here
    // also applies to the triac program unless it is replaced there.
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p;
        p.programName = QStringLiteral("Thyristor");
        p.appTitle = QStringLiteral("Thyristoren");
        p.designTitle = QStringLiteral("Thyristoren");
        p.runTimeGermanTitle = QStringLiteral("Thyristor");
        p.splashWidthTwips = 4365;
        p.dataFile = QStringLiteral("\\Dat\\Thy.zdt");
        p.picturePattern = QStringLiteral("th*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\ThyHlp");
        p.iconTile = QColor(110, 60, 150);
        p.iconSymbol = appframe::iconsymbols::controlledRectifier;
        p.fields = {
            {QStringLiteral("Type"), 3, false},
            {QStringLiteral("U"), 1, true},
            {QStringLiteral("I"), 1, true},
            {QStringLiteral("P"), 1, true},
            {QStringLiteral("Abb"), 2, true},
            {QStringLiteral("Geh"), 2, true},
            {QStringLiteral("Vergleichstypen"), 10, false},
            {QStringLiteral("Menge"), 2, true},
        };
        p.captions = thyristorCaptionSets();
        // Four cells of 104 end at 416, and one more closes the strip at 417. The number of
        // offsets must match the number of cells in the caption sets, four here and three in
        // strip2.
        p.strip1 = {417, {0, 104, 208, 312}};
        p.strip2 = {513, {0, 312, 416}};
        // The French quantity label has a blank before its colon, the French picture question
        // two blanks before the type (rows: DE, FR, NL, UK).
        p.printTexts = printTexts("Thyristor");
        // This has to follow the assignment of the whole table above, which would otherwise
        // overwrite the French row again.
        p.printTexts[1].quantity = "     Nombre : .......... ";
        // Only the French row is changed; the other rows keep what a new DbProfile starts with.
        p.pictureQuestion[1].first = "Faut-il aussi imprimer le dessin de  ";
        p.menuArtwork = thyristorArtwork;
        p.recordIconResource = 110;   // the badge
        return p;
    }();
    return profile;
}

const dbprofile::DbProfile& triacProfile()
{
    static const dbprofile::DbProfile profile = [] {
        // This is a real copy, so the changes below leave the thyristor profile as it is. Whatever
        // is not assigned here stays the thyristor's: the fields, both strips, the column headers
        // and the record icon number.
        dbprofile::DbProfile p = thyristorProfile();
        p.programName = QStringLiteral("Triac");
        p.appTitle = QStringLiteral("Triac");
        p.designTitle = QStringLiteral("Triac");
        p.runTimeGermanTitle = QStringLiteral("Triac");
        p.splashWidthTwips = 4380;
        p.dataFile = QStringLiteral("\\Dat\\Tri.zdt");
        p.picturePattern = QStringLiteral("tr*.bmp;Abb00.bmp");
        p.helpPrefix = QStringLiteral("\\TriHlp");
        p.iconTile = QColor(150, 60, 120);
        p.iconSymbol = appframe::iconsymbols::bidirectionalSwitch;
        p.designCaptions = {{QStringLiteral("M3Skin"), QStringLiteral("Skins")}};
        p.panelSeparatorBottomTwips = 2760;
        p.stockMenu = false;
        // The copied captions still carry the thyristor's titles and its Dutch print menu text
        // "Afdrukke", so the title is replaced in the four sets and the menu text in the Dutch
        // one.
        for (CaptionSet& set : p.captions) {
            set.setCaption(QStringLiteral("Form1"), QStringLiteral("Triac"));
            if (set.code == QLatin1String("NL"))
                set.setCaption(QStringLiteral("M1Print"), QStringLiteral("Afdrukken"));
        }
        // The German hit-list title has one s; the picture questions are the shared ones but
        // for other words in English.
        p.printTexts = printTexts("Triac");
        // The table was just built afresh, so the thyristor's French quantity label is not carried
        // over.
        p.printTexts[0].listTitle = "    Ergebnisliste:";
        // The copy brought along the thyristor's French question. Resetting the whole table
        // removes it, and this must come before the English row is changed.
        p.pictureQuestion = dbprofile::sharedPictureQuestion();
        p.pictureQuestion[3].first = "Do you also want to print the diagram for ";
        p.menuArtwork = triacArtwork;   // the badge of resource 110 on the record list too
        return p;
    }();
    return profile;
}

std::unique_ptr<dbcore::RecordPanel> thyristorPanel(dbcore::PanelHost& host)
{
    // The layout is made from the host's profile, so one factory serves both programs. The caller
    // owns the panel.
    return std::make_unique<dbcore::RecordPanel>(host, thyristorLayout(host.profile()));
}

} // namespace thyristor
