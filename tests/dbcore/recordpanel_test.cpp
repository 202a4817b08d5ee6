// The record panel on a small profile of the kinds the transistor programs lack: a field
// from a code list, a numeric field whose operator label has a two-letter prefix, and no
// picture field.
#include "appframe/programicon.h"
#include "dbfixture.h"

#include "dbcore/recordpanel.h"
#include "dbdata/criteria.h"

#include <QPainter>

#include <array>
#include <functional>

using dbcore::Form1;
using dbcore::RecordPanel;

namespace {

// A test program with the given record layout and no pictures; its window is its own.
dbprofile::DbProfile profileWithoutPictures(std::vector<dbprofile::FieldColumn> fields)
{
    // The shared test profile supplies whatever is not replaced here, its captions included, so
    // those have to be cut down to the controls that remain.
    dbprofile::DbProfile p = testProfile();
    p.fields = std::move(fields);
    p.pictureFolder.clear();
    p.placeholder.clear();
    p.picturePattern.clear();
    // No captions for the criteria of the polarity, current gain, Darlington and picture
    // fields the record lacks: a caption set may name only controls the window has.
    for (dbprofile::CaptionSet& set : p.captions)
        std::erase_if(set.captions, [](const dbprofile::Caption& c) {
            // A name left behind in one set is enough to make the window's constructor throw a
            // LayoutError, whatever language is in use, so the filter runs over each set.
            return QStringList{QStringLiteral("Label1"), QStringLiteral("Label7"), QStringLiteral("chkHFE"),
                               QStringLiteral("chkDarl")}
                .contains(c.control);
        });
    return p;
}

const dbprofile::DbProfile& smallProfile()
{
    // The columns stand in the order of the tab-separated values in the data file, so a column
    // moved here must also move in the lines startSmall() writes. The object is built on the first
    // call and lives until the program ends, which keeps the returned reference valid.
    static const dbprofile::DbProfile profile = profileWithoutPictures(
        {{QStringLiteral("Type"), 4, false}, {QStringLiteral("Mat"), 3, true}, {QStringLiteral("Uz"), 2, true},
         {QStringLiteral("U"), 2, true}, {QStringLiteral("Menge"), 2, true}});
    return profile;
}

// Its panel: the own fields' boxes where the absent polarity, current gain and power would stand.
std::unique_ptr<RecordPanel> smallPanel(dbcore::PanelHost& host)
{
    using K = dbcore::ControlKind;
    using A = dbcore::Area;
    using D = dbcore::ControlDecl;
    // The host's profile decides what the transistor layout contributes; only the controls and
    // fields for Mat and Uz are added to it below.
    dbcore::PanelLayout layout = dbcore::transistorLayout(host.profile());
    // The names must be those the two fields below refer to, because a field that names an
    // undeclared control makes the panel refuse the layout.
    for (const D& own : {D(A::Detail, K::ValueList, "cboMat", {120, 1080, 1575, 315}),
                         D(A::Criteria, K::CriterionList, "cboMat2", {3240, 1080, 855, 315}),
                         D(A::PrintRow, K::PrintLabel, "lblPrintMat", {0, 300, 900, 255}),
                         D(A::Detail, K::ValueBox, "txtUz", {6360, 1080, 1575, 315}).typing(6),
                         D(A::Criteria, K::CriterionCombo, "cboUz", {960, 2280, 855, 315}),
                         D(A::Criteria, K::OperatorLabel, "lblUz", {360, 2340, 495, 255}, "Uz >="),
                         D(A::Criteria, K::UnitLabel, "lblUzUnit", {1920, 2340}, "V"),
                         D(A::PrintRow, K::PrintLabel, "lblPrintUz", {}).hiddenAtStart()})
        layout.controls.push_back(own.reachedLast());
    // The last argument is the index of the entry a new record starts with: 1 picks Si out of Ge,
    // Si.
    layout.fields.push_back(
        dbcore::codeField(QStringLiteral("Mat"), QString(), {QStringLiteral("Ge"), QStringLiteral("Si")}, 1));
    dbcore::FieldDecl zener = dbcore::numberField(QStringLiteral("Uz"), dbcore::FieldRole::None, QStringLiteral("V"),
                                                  {QStringLiteral("3,3"), QStringLiteral("5,1")});
    // This repeats the start of the caption declared for lblUz. Clicking the label rewrites the
    // operator behind the prefix, turning "Uz >=" into "Uz <=".
    zener.prefix = QStringLiteral("Uz");
    layout.fields.push_back(zener);
    return std::make_unique<RecordPanel>(host, layout);
}

// Runs a program on a profile without pictures and reads back what it stored. A test that wants
// another profile calls useProfile() and writes the data file itself before start(), instead of
// calling startSmall().
class SmallPanel : public DbProgramFixture {
protected:
    Form1* startSmall()
    {
        // Profile, panel factory and data file are all in place before start(), because the tests
        // expect the three records as soon as they have the window.
        useProfile(smallProfile(), smallPanel);
        // After a leading tab come Type, Mat, Uz, U and Menge; the double tab is an empty U. Z3 is
        // the special case: its SiC is neither of the declared codes Ge and Si.
        writeFile(dataFileName(), QByteArray("\tZ1\tSi\t5,1\t\t2\r\n"
                                             "\tZ2\tGe\t3,3\t\t0\r\n"
                                             "\tZ3\tSiC\t12\t\t1\r\n"));
        return start();
    }
    // Reads the record list and not the panel's boxes, so a test sees what was stored and not what
    // is merely displayed. The column is found by name, the row must exist.
    static QString stored(Form1* f, int row, const char* field)
    {
        return f->control<platform::VbListView>("ListView1")->records()->field(row, f->col(QString::fromLatin1(field)));
    }
    static int rowOf(Form1* f, const QString& type)
    {
        // Returns the first row whose type equals the text exactly, or -1 if there is none. Tests
        // ask again after each store, so they do not depend on a record keeping its row.
        for (int row = 0; row < f->control<platform::VbListView>("ListView1")->records()->count(); ++row)
            if (f->control<platform::VbListView>("ListView1")->records()->text(row) == type)
                return row;
        return -1;
    }
    static platform::VbComboBox* combo(Form1* f, const char* name)
    {
        // The lookup goes by object name and class together, so a control of another class with
        // this name gives null as well.
        return f->findChild<platform::VbComboBox*>(QString::fromLatin1(name));
    }
};

TEST_F(SmallPanel, FieldsByKindWithoutPictures)
{
    Form1* f = startSmall();
    ASSERT_NE(f, nullptr);
    RecordPanel& panel = f->panel();
    QStringList names;
    for (const auto& field : panel.fields())
        names << field->name();
    // The fields come in column order, not in the order of declaration: smallPanel() appends Mat
    // and Uz behind the transistor layout's fields, yet they lead here. Type is a column but not
    // among these fields, although shownText() answers for it too.
    EXPECT_EQ(names, (QStringList{"Mat", "Uz", "U", "Menge"}));
    // Asking for a column the profile lacks gives null, so callers can test for a field's presence
    // this way.
    EXPECT_EQ(panel.field(QStringLiteral("Abb")), nullptr);
    EXPECT_EQ(builtControls(f, {"Picture1", "lblAbb", "cmdAbb", "lblAbb2", "cmdAbb2"}), QStringList());

    // A code shows only where it equals an entry; an unknown one shows nowhere.
    show(f, QStringLiteral("Z1"));
    EXPECT_EQ(panel.shownText(QStringLiteral("Mat")), QStringLiteral("Si"));
    EXPECT_EQ(panel.shownText(QStringLiteral("Uz")), QStringLiteral("5,1"));
    show(f, QStringLiteral("Z3"));
    // SiC matches neither entry, so nothing is selected; the entry left from Z1, Si, must not
    // remain visible for Z3.
    EXPECT_EQ(combo(f, "cboMat")->ListIndex(), -1);
    EXPECT_EQ(panel.shownText(QStringLiteral("Type")), QStringLiteral("Z3"));
}

TEST_F(SmallPanel, StoreKeepsAnUnchangedCodeAndWritesAChangedOne)
{
    Form1* f = startSmall();
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("Z3"));
    f->control<QAction>("M2Edit")->trigger();
    // Only Uz is edited. The Mat box has nothing selected for SiC, so a store that copied each box
    // blindly would lose the code.
    f->findChild<platform::VbTextBox*>(QStringLiteral("txtUz"))->setText(QStringLiteral("13"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    int row = rowOf(f, QStringLiteral("Z3"));
    EXPECT_EQ(stored(f, row, "Mat"), QStringLiteral("SiC"));
    EXPECT_EQ(stored(f, row, "Uz"), QStringLiteral("13"));

    show(f, QStringLiteral("Z3"));
    f->control<QAction>("M2Edit")->trigger();
    // Entry 0 is Ge. This time the box was changed by the user, so the store has to replace SiC.
    combo(f, "cboMat")->setListIndex(0);
    f->control<platform::VbCommandButton>("cmdOK")->click();
    row = rowOf(f, QStringLiteral("Z3"));
    EXPECT_EQ(stored(f, row, "Mat"), QStringLiteral("Ge"));
    // The file already holds both edits when the click returns: 13 from the first and Ge from the
    // second, with the empty U and the quantity 1 carried through unchanged.
    EXPECT_TRUE(readFile(dataFileName()).contains("\tZ3\tGe\t13\t\t1\r\n"));

    // A new record starts with the profile's entry and stores every field.
    f->control<QAction>("M1New")->trigger();
    EXPECT_EQ(combo(f, "cboMat")->text(), QStringLiteral("Si"));
    // The type is the only box filled in; the values checked below are therefore the defaults of a
    // new record.
    f->control<platform::VbTextBox>("txtType")->setText(QStringLiteral("Z0"));
    // A new record is confirmed with its own button, cmdOKNew, while an edit of an existing one
    // ends with cmdOK.
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    row = rowOf(f, QStringLiteral("Z0"));
    // Stops the test if the record is missing, since stored() would otherwise be asked for row -1.
    ASSERT_GE(row, 0);
    EXPECT_EQ(stored(f, row, "Mat"), QStringLiteral("Si"));
    // The quantity was never typed, and is stored as 0 and not as an empty column.
    EXPECT_EQ(stored(f, row, "Menge"), QStringLiteral("0"));
}

TEST_F(SmallPanel, TwoLetterOperatorAndCodeCriteria)
{
    Form1* f = startSmall();
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("Z2"));
    // Copies the shown record's values into the criteria boxes, here 3,3 and Ge from Z2.
    f->control<platform::VbCommandButton>("cmdPost")->click();
    auto* lblUz = f->findChild<platform::VbLabel*>(QStringLiteral("lblUz"));
    ASSERT_NE(lblUz, nullptr);
    EXPECT_EQ(combo(f, "cboUz")->text(), QStringLiteral("3,3"));
    EXPECT_EQ(combo(f, "cboMat2")->text(), QStringLiteral("Ge"));

    // Reads the criteria afresh on each call and applies them to the rows directly, so a changed
    // box or operator takes effect without pressing the search button. The types come back in row
    // order.
    auto hits = [f] {
        QStringList out;
        const dbdata::Criteria c = f->panel().criteria();
        for (int row = 0; row < f->control<platform::VbListView>("ListView1")->records()->count(); ++row)
            if (c.matches(f->control<platform::VbListView>("ListView1")->records()->item(row)))
                out << f->control<platform::VbListView>("ListView1")->records()->text(row);
        return out;
    };
    // All three records satisfy Uz >= 3,3 (5,1, 3,3 and 12), so it is the code Ge that leaves only
    // Z2.
    EXPECT_EQ(hits(), QStringList{"Z2"});
    // NONE switches the code criterion off, which leaves Uz to decide alone and lets the unlisted
    // code SiC through.
    combo(f, "cboMat2")->setText(QStringLiteral("NONE"));
    EXPECT_EQ(hits(), (QStringList{"Z1", "Z2", "Z3"}));   // Uz >= 3,3
    // Each click moves the operator one step on: from >= to <=, and with the next click to =.
    clickLabel(lblUz);
    EXPECT_EQ(lblUz->caption(), QStringLiteral("Uz <="));
    // The comparison has to be numeric: as text, "12" sorts before "3,3" and Z3 would wrongly
    // count as a hit.
    EXPECT_EQ(hits(), QStringList{"Z2"});
    clickLabel(lblUz);
    combo(f, "cboUz")->setText(QStringLiteral("5,1"));
    EXPECT_EQ(hits(), QStringList{"Z1"});                  // Uz = 5,1

    // The search keeps the criteria for the hit-list print.
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    // The printed criterion is put together from operator, value and unit, without the label's
    // prefix Uz.
    EXPECT_EQ(f->panel().printCriterion(QStringLiteral("Uz")), QStringLiteral("= 5,1 V"));
    EXPECT_EQ(f->panel().printCriterion(QStringLiteral("Mat")), QStringLiteral("NONE"));
    // Only Z1 has 5,1, so the search fills the hit list with a single entry, in agreement with
    // hits().
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 1);
}

// A program of plain text fields beside the quantity: a relay database with the
// manufacturer and the contacts typed as text, and a coil voltage searched as a number.
const dbprofile::DbProfile& relayProfile()
{
    // Built once by the lambda and never changed afterwards; the tests that need a variant copy it
    // first, so they cannot disturb each other.
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p = profileWithoutPictures(
            {{QStringLiteral("Type"), 4, false}, {QStringLiteral("Hersteller"), 6, false},
             {QStringLiteral("Kontakte"), 4, false}, {QStringLiteral("U"), 2, true}, {QStringLiteral("Menge"), 2, true}});
        p.programName = QStringLiteral("Relay");
        // Its window has no package criterion to caption.
        for (dbprofile::CaptionSet& set : p.captions)
            std::erase_if(set.captions, [](const dbprofile::Caption& c) { return c.control == QLatin1String("Label6"); });
        return p;
    }();
    return profile;
}

// Its panel's declaration on the wide window.
dbcore::PanelLayout relayLayout(dbcore::PanelHost& host)
{
    using K = dbcore::ControlKind;
    using A = dbcore::Area;
    using D = dbcore::ControlDecl;
    // The declared voltage field also supplies the names of its controls further down, which keeps
    // the control list and the field in step.
    const dbcore::FieldDecl voltage = dbcore::voltageField(host.profile());
    dbcore::PanelLayout l = dbcore::wideWindow();
    // The parts are joined into one flat list. Neighbouring boxes in the detail row overlap by 15
    // units: txtMaker ends at 120 + 3135 = 3255 and txtContacts starts at 3240.
    l.controls = dbcore::concat({dbcore::detailFrame(host.profile(), 120),
                                 {D(A::Detail, K::TextBox, "txtMaker", {120, 1080, 3135, 315}).typing(40),
                                  D(A::Detail, K::TextBox, "txtContacts", {3240, 1080, 1575, 315}),
                                  D(A::Detail, K::ValueBox, voltage.detail, {4800, 1080, 1575, 315}).typing(6),
                                  D(A::Detail, K::TypeLabel, "Label2", {1200, 400}, "Type:"),
                                  D(A::Detail, K::TypeBox, "txtType", {1680, 360, 1575, 315}),
                                  D(A::Detail, K::Strip, "Image2", {120, 1560, 300, 255}),
                                  D(A::Detail, K::ValueBox, "txtMenge", {120, 1920, 975, 315}).typing(4),
                                  D(A::Detail, K::QuantityScroll, "VScroll1", {1080, 1920, 255, 315}),
                                  D(A::Detail, K::StoreButton, "cmdSafe", {1380, 1920, 315, 315})},
                                 dbcore::editButtons(8040),
                                 {D(A::Criteria, K::OperatorLabel, voltage.op, {360, 1140, 495, 255}, "U >="),
                                  D(A::Criteria, K::CriterionCombo, voltage.criterion, {960, 1080, 855, 315}),
                                  dbcore::printLabel(voltage)}});
    // A text field gets by with its detail box alone; a numeric field such as the voltage is
    // refused without its criterion.
    dbcore::FieldDecl maker(dbcore::FieldKind::Text, QStringLiteral("Hersteller"));
    maker.detail = QStringLiteral("txtMaker");
    dbcore::FieldDecl contacts(dbcore::FieldKind::Text, QStringLiteral("Kontakte"));
    contacts.detail = QStringLiteral("txtContacts");
    // Every column except Type needs a field here. The LayoutFaults cases reach into this list by
    // position: the front is Hersteller and index 2 is U.
    l.fields = {maker, contacts, voltage, dbcore::quantityField()};
    return l;
}

std::unique_ptr<RecordPanel> relayPanel(dbcore::PanelHost& host) { return std::make_unique<RecordPanel>(host, relayLayout(host)); }

TEST_F(SmallPanel, PlainTextFieldsShowAndStore)
{
    // Replaces the small profile, so startSmall() must not be used here; the file line follows the
    // relay's columns, with 12 for U and 3 for Menge.
    useProfile(relayProfile(), relayPanel);
    writeFile(dataFileName(), QByteArray("\tR1\tFinder\t2 CO\t12\t3\r\n"));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("R1"));
    auto* maker = f->findChild<platform::VbTextBox*>(QStringLiteral("txtMaker"));
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->text(), QStringLiteral("Finder"));
    EXPECT_EQ(f->panel().shownText(QStringLiteral("Kontakte")), QStringLiteral("2 CO"));

    f->control<QAction>("M2Edit")->trigger();
    // The box has to accept typing once editing has begun, otherwise setText() below would prove
    // nothing about what a user can do.
    EXPECT_FALSE(maker->isReadOnly());
    maker->setText(QStringLiteral("Omron"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_EQ(stored(f, 0, "Hersteller"), QStringLiteral("Omron"));
    // Only the manufacturer differs from the line written at the start; the contacts, with the
    // space inside them, come through intact.
    EXPECT_TRUE(readFile(dataFileName()).contains("\tR1\tOmron\t2 CO\t12\t3\r\n"));
}

// A program brings its window icon from its own folder: the symbol its profile gives.
TEST_F(SmallPanel, TheWindowCarriesTheProgramsOwnIcon)
{
    // A static object outlives the window built on it, and the capture-free iconSymbol can be
    // drawn again below for the comparison.
    static const dbprofile::DbProfile relay = [] {
        dbprofile::DbProfile p = relayProfile();
        p.iconTile = QColor(20, 120, 160);
        // Drawn on the 48 by 48 image compared below, this square covers 16 to 32 in both
        // directions, the middle third.
        p.iconSymbol = [](QPainter& painter) { painter.fillRect(QRectF(16, 16, 16, 16), QColor(250, 250, 250)); };
        return p;
    }();
    useProfile(relay, relayPanel);
    writeFile(dataFileName(), QByteArray("\tR1\tFinder\t2 CO\t12\t3\r\n"));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    // QImage compares unequal when the formats differ, even with the same picture, so the icon is
    // converted before the comparison.
    const QImage shown = f->windowIcon().pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, appframe::programIconImage({relay.iconTile, relay.iconSymbol}, 48));
    // Guards against the window showing the suite's common symbol, which would mean that the
    // profile's own tile and symbol were ignored.
    EXPECT_NE(shown, appframe::programIconImage(appframe::suiteSymbol(), 48));
}

// The record list's rows carry the icon the profile declares; a program that declares none
// shows its records without one, not another program's.
TEST_F(SmallPanel, RowsWithoutAnIconWhereTheProfileDeclaresNone)
{
    static const dbprofile::DbProfile plain = [] {
        dbprofile::DbProfile p = relayProfile();
        // Takes the value of a default-constructed profile, which is what a program that says
        // nothing about the icon has.
        p.recordIconResource = dbprofile::DbProfile().recordIconResource;
        return p;
    }();
    useProfile(plain, relayPanel);
    writeFile(dataFileName(), QByteArray("\tR1\tFinder\t2 CO\t12\t3\r\n"));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const platform::RecordListModel* rows = f->control<platform::VbListView>("ListView1")->records();
    // The row must exist before index(0, 0) is used; on an empty list the missing decoration below
    // would prove nothing.
    ASSERT_EQ(rows->count(), 1);
    EXPECT_TRUE(rows->smallIcon().isNull());
    // The role must yield no value at all, not a valid QVariant that merely wraps an empty icon.
    EXPECT_FALSE(rows->data(rows->index(0, 0), Qt::DecorationRole).isValid());
}

// A program without pictures or equivalent types on the shared datasheet has no picture
// line and no equivalents line, nor an empty one: the heading follows the rule under the
// title.
TEST_F(SmallPanel, ADatasheetWithoutPicturesOrEquivalentsHasNeitherLine)
{
    useProfile(relayProfile(), relayPanel);
    // Selects English output. The check for "Equivalent types" depends on it, because in another
    // language that text would be absent anyway.
    writeFile(QStringLiteral("Lang.lng"), QByteArray("UK\r\n"));
    writeFile(dataFileName(), QByteArray("\tR1\tFinder\t2 CO\t12\t3\r\n"));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    platform::ScriptedSaveDialog save;
    const QStringList lines = savedDatasheet(f, QStringLiteral("R1"), save);
    ASSERT_GT(lines.size(), 7);
    const QString text = lines.join(QLatin1Char('\n'));
    EXPECT_FALSE(text.contains(QLatin1String("<img"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Equivalent types"))) << text.toStdString();
    // The rule at index 5 and the heading at index 6 are adjacent, so not even a blank line
    // remains where the picture or the equivalents would stand.
    EXPECT_EQ(lines[5], QStringLiteral("<hr><br>"));
    EXPECT_TRUE(lines[6].startsWith(QLatin1String("<b><u>"))) << lines[6].toStdString();
}

// A thermostat database: the relay's window with a switching temperature beside the coil
// voltage, shown and stored as text, printed and written to the datasheet with its unit,
// "°C", as a program of its own fields does it.
constexpr const char* kTemperatureUnit = "°C";

const dbprofile::DbProfile& thermostatProfile()
{
    static const dbprofile::DbProfile profile = [] {
        dbprofile::DbProfile p = relayProfile();
        p.programName = QStringLiteral("Thermostat");
        // Index 3 lies behind Type, Hersteller and Kontakte, so T becomes the fourth value of a
        // line and U the fifth.
        p.fields.insert(p.fields.begin() + 3, {QStringLiteral("T"), 2, true});
        return p;
    }();
    return profile;
}

// Extends the relay panel by one text field and overrides both outputs, since a text field carries
// no unit of its own. Both overrides take the value from shownText(), so they print the record
// that is currently shown.
class ThermostatPanel : public RecordPanel {
public:
    // layout() runs before the base class is constructed, so it has to be static and may use
    // nothing but the host.
    explicit ThermostatPanel(dbcore::PanelHost& host) : RecordPanel(host, layout(host)) {}

    QList<dbprofile::PrintLine> recordPrint(const QString& code, const QString& version, bool withPicture,
                                         const QString& date) const override
    {
        // The unit is joined to the value here, giving "85 °C"; the five leading spaces belong to
        // the printed line and are part of what the test compares.
        return dbprofile::fieldRecordLines(
            printTexts(code), version, shownText(QStringLiteral("Type")),
            {{QStringLiteral("     Schalttemperatur: "), dbprofile::withUnit(shownText(QStringLiteral("T")), kTemperatureUnit)}},
            withPicture, date);
    }

    QStringList datasheet(const QString& code, const QString& picture, const QString& date) const override
    {
        dbprofile::DatasheetValues v = datasheetValues();
        // The lines are set before datasheetLines() turns the values into text. The unit is
        // decoded as UTF-8 because the degree sign takes two bytes there; read as Latin-1 it would
        // come out as "Â°C".
        v.fieldLines = QStringList{dbprofile::datasheetFieldLine(QStringLiteral("Schalttemperatur: "),
                                                                 shownText(QStringLiteral("T")),
                                                                 QString::fromUtf8(kTemperatureUnit))};
        return dbprofile::datasheetLines(v, code, picture, date);
    }

private:
    static dbcore::PanelLayout layout(dbcore::PanelHost& host)
    {
        dbcore::PanelLayout l = relayLayout(host);
        l.controls.push_back(dbcore::ControlDecl(dbcore::Area::Detail, dbcore::ControlKind::ValueBox, "txtT",
                                                 {6360, 1080, 1575, 315})
                                 .typing(4));
        // Declared as text although it holds a number: a numeric field would also need a
        // criterion, which this window does not have. Appending it last is fine, since fields are
        // matched to columns by name.
        dbcore::FieldDecl temperature(dbcore::FieldKind::Text, QStringLiteral("T"));
        temperature.detail = QStringLiteral("txtT");
        l.fields.push_back(temperature);
        return l;
    }
};

using ThermostatOutput = OutputFixture<SmallPanel>;

TEST_F(ThermostatOutput, AUnitThatIsNotAsciiPrintsAsTheDatasheetShowsIt)
{
    useProfile(thermostatProfile(), [](dbcore::PanelHost& host) -> std::unique_ptr<RecordPanel> {
        return std::make_unique<ThermostatPanel>(host);
    });
    writeFile(QStringLiteral("Lang.lng"), QByteArray("DE\r\n"));
    // In column order this is type, manufacturer, contacts, T = 85, U = 250 and quantity 2.
    writeFile(dataFileName(), QByteArray("\tKSD301\tKsd\t1 NC\t85\t250\t2\r\n"));
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    QStringList printed;
    for (const dbprofile::PrintLine& l : recordPrint(f, QStringLiteral("KSD301")))
        printed << l.text;
    // Matches a whole printed line, so a garbled unit or a lost leading space fails the test.
    EXPECT_TRUE(printed.contains(QStringLiteral("     Schalttemperatur: 85 °C"))) << printed.join(u'|').toStdString();
    EXPECT_TRUE(sheet(f, QStringLiteral("KSD301")).contains(QStringLiteral("Schalttemperatur: 85 °C<br>")));
}

// A declaration that does not fit its record layout, or lacks a control the window drives,
// is refused before anything is built, each fault named.
TEST(LayoutFaults, NameEachFault)
{
    // A minimal host that lets panels be built without a window. The pointer p must be set before
    // a panel is built, as profile() dereferences it.
    struct Host : dbcore::PanelHost {
        const dbprofile::DbProfile* p;
        const dbprofile::DbProfile& profile() const override { return *p; }
        QString picturePath(const QString&) const override { return {}; }
        std::optional<dbdata::HfeCriterion> gainCriterion() const override { return std::nullopt; }
        QString windowCaption() const override { return {}; }
        QString langCode() const override { return QStringLiteral("UK"); }
    };
    const dbprofile::DbProfile& relay = relayProfile();
    Host host;
    host.p = &relay;
    // The layout is copied, because the panel it comes from is a temporary that is gone at the end
    // of the statement.
    const dbcore::PanelLayout sound = relayPanel(host)->layout();
    // The starting point must be free of faults, so that whatever a case reports comes from its
    // own change.
    EXPECT_EQ(dbcore::layoutFaults(relay, sound), QStringList());

    // One way to damage a layout, together with the message it must produce; the description only
    // labels a failure.
    struct Case {
        const char* what;
        std::function<void(dbcore::PanelLayout&)> spoil;
        const char* fault;
    };
    // A single change can cause more than one fault: renaming the column to Spule also leaves
    // Hersteller without a field. The messages are therefore searched for the expected one and not
    // compared as a whole.
    const Case cases[] = {
        {"a column without a field", [](dbcore::PanelLayout& l) { l.fields.erase(l.fields.begin()); },
         "the column Hersteller has no field declared"},
        {"a field of a column the file lacks",
         [](dbcore::PanelLayout& l) { l.fields.front().column = QStringLiteral("Spule"); },
         "the field Spule names a column the record layout lacks"},
        {"a field's control not declared",
         [](dbcore::PanelLayout& l) { l.fields.front().detail = QStringLiteral("txtNone"); },
         "the field Hersteller names the control txtNone, which is not declared"},
        {"a number without its criterion",
         [](dbcore::PanelLayout& l) { l.fields[2].criterion.clear(); },
         "the field U names too few controls for its kind"},
        {"the window's OK missing",
         [](dbcore::PanelLayout& l) {
             std::erase_if(l.controls, [](const dbcore::ControlDecl& d) { return d.name == QLatin1String("cmdOK"); });
         },
         "the window's control cmdOK is not declared"},
        {"the quantity box missing",
         [](dbcore::PanelLayout& l) {
             std::erase_if(l.controls, [](const dbcore::ControlDecl& d) { return d.name == QLatin1String("txtMenge"); });
         },
         "the window's control txtMenge is not declared"},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so the faults do not add up from one to the next.
        dbcore::PanelLayout layout = sound;
        c.spoil(layout);
        EXPECT_TRUE(dbcore::layoutFaults(relay, layout).contains(QString::fromLatin1(c.fault))) << c.what;
        try {
            // The constructor must refuse the same layout that layoutFaults() complained about,
            // and its exception must carry the same message.
            RecordPanel panel(host, layout);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": built";
        } catch (const dbcore::LayoutError& e) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(QString::fromLatin1(c.fault))) << e.what();
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(QStringLiteral("The record window of Relay")));
        }
    }
}

TEST_F(SmallPanel, AWindowWithoutItsControlsIsRefused)
{
    // relayPanel() first builds a complete panel to take the layout from; the refusal comes from
    // the second panel, which lacks cmdSafe.
    const dbcore::PanelFactory broken = [](dbcore::PanelHost& host) {
        dbcore::PanelLayout l = relayPanel(host)->layout();
        std::erase_if(l.controls, [](const dbcore::ControlDecl& d) { return d.name == QLatin1String("cmdSafe"); });
        return std::make_unique<RecordPanel>(host, l);
    };
    // The error raised in the factory has to pass through the window's constructor to the caller,
    // not be swallowed there.
    EXPECT_THROW(Form1 window(relayProfile(), broken), dbcore::LayoutError);
}

// A name the profile gives that the window lacks, or that names a control of another kind,
// refuses the window when it is built, naming the window and the control: no such name is
// found only when a user clicks or switches the language.
TEST(WindowNames, AMissingNameRefusesTheWindow)
{
    struct Case {
        const char* what;
        std::function<void(dbprofile::DbProfile&)> spoil;
        const char* fault;
    };
    // The indices pick the language sets, as the messages confirm: 0 is DE, 1 is FR and 3 is UK.
    // The criterion cases take one name this window lacks, cboUz, and one it has but as another
    // kind of control, lblU.
    const Case cases[] = {
        {"a caption of another language",
         [](dbprofile::DbProfile& p) { p.captions[3].captions.push_back({QStringLiteral("cmdNone"), QStringLiteral("x")}); },
         "the caption set UK names cmdNone, which is not a captioned control of the window"},
        {"an own caption for a control the window lacks",
         [](dbprofile::DbProfile& p) {
             // Making the caption set must not throw for the stray Label66: spoil() is called
             // outside the try block, and the name is only reported when the window is built.
             p.captions[3].captions = dbprofile::transistorCaptions("UK", {{"Form1", "Test components"}, {"Label66", "x"}});
         },
         "the caption set UK gives its own caption for Label66, which the program's list of captioned controls lacks"},
        {"an own caption for a control of the window the list lacks",
         [](dbprofile::DbProfile& p) {
             // The list passed in holds only Form1 and Label6, so M3Skin is a stray name here even
             // though the window has that control.
             p.captions[1].captions = dbprofile::captionsInOrder("FR", std::array{"Form1", "Label6"},
                                                                 {{"Form1", "Composants"}, {"M3Skin", "Peaux"}});
         },
         "the caption set FR gives its own caption for M3Skin, which the program's list of captioned controls lacks"},
        {"a design caption",
         [](dbprofile::DbProfile& p) { p.designCaptions.push_back({QStringLiteral("Label99"), QStringLiteral("x")}); },
         "its design captions name Label99, which is not a captioned control of the window"},
        {"a caption on a control without one",
         [](dbprofile::DbProfile& p) { p.captions[0].captions.push_back({QStringLiteral("ListView1"), QStringLiteral("x")}); },
         "the caption set DE names ListView1, which is not a captioned control of the window"},
        {"a menu picture",
         [](dbprofile::DbProfile& p) { p.menuPictures.push_back({QStringLiteral("M4Note"), 5}); },
         "its menu pictures name M4Note, which is not a menu or item of the window"},
        {"an exclusive criterion",
         [](dbprofile::DbProfile& p) { p.exclusiveCriteria = {{QStringLiteral("cboU"), QStringLiteral("cboUz")}}; },
         "its exclusive criteria name cboUz, which is not a criterion box of the window"},
        {"an exclusive criterion of another kind",
         [](dbprofile::DbProfile& p) { p.exclusiveCriteria = {{QStringLiteral("lblU"), QStringLiteral("cboI")}}; },
         "its exclusive criteria name lblU, which is not a criterion box of the window"},
    };
    for (const Case& c : cases) {
        // A new profile for each case keeps an earlier change from causing the exception.
        dbprofile::DbProfile profile = testProfile();
        c.spoil(profile);
        try {
            Form1 window(profile);
            ADD_FAILURE() << c.what << ": built";
        } catch (const dbcore::LayoutError& e) {
            // The entire message is compared, so a second fault or a different window name would
            // fail the case as well.
            EXPECT_EQ(QString::fromStdString(e.what()),
                      QStringLiteral("The record window of Testprogramm cannot be built: %1.").arg(QLatin1String(c.fault)))
                << c.what;
        }
    }
    // The profile as it is builds.
    EXPECT_NO_THROW(Form1 window(testProfile()));
}

} // namespace
