// What the thyristor and triac configurations change in the window: record layout,
// control places, captions, missing polarity and current gain, and the triac's own texts,
// files and pictures.
#include "thyfixture.h"
#include "dbcore/windowprobe.h"

#include "dbprofile/artwork.h"
#include "dbcore/formpic.h"
#include "dbcore/formabout.h"
#include "platform/gui/twips.h"
#include "support/layoutcheck.h"
#include "support/testsupport.h"

using dbcore::Form1;
using platform::twipsToPx;

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own and serves as the
// base of the language tests.
class ThyWindow : public ThyFixture {};

TEST_F(ThyWindow, EightColumnsAndTheDetailBoxesAtTheirPlaces)
{
    Form1* f = startWith(QByteArray("DE\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    const auto* records = f->control<platform::VbListView>("ListView1")->records();
    ASSERT_EQ(records->columnHeaderCount(), 8);
    EXPECT_EQ(headers(f), (QStringList{"Type", "U", "I", "P", "Abb.", "Geh.", "Vergleichstypen", "Menge"}));
    // One unit is (9615 - 255) / 25 = 374.4 twips.
    const int widths[] = {1123, 374, 374, 374, 748, 748, 3744, 748};
    // Only the type and the list of equivalents, the two wide text columns, are not centred.
    const bool centred[] = {false, true, true, true, true, true, false, true};
    for (int k = 0; k < 8; ++k) {
        // The widths are 3, 1, 1, 1, 2, 2, 10 and 2 units with the fraction cut off: 3 x 374.4 =
        // 1123.2 gives 1123, and 2 x 374.4 = 748.8 gives 748, not 749.
        EXPECT_EQ(records->column(k).widthTwips, widths[k]) << k;
        EXPECT_EQ(records->column(k).centred, centred[k]) << k;
    }
    EXPECT_EQ(records->count(), 5);

    // Each box under its heading cell; the picture button on the picture name's right end.
    const dbprofile::DbProfile& p = f->profile();
    // The expected places come from the profile's own cell positions, so strip and boxes have to
    // agree with each other. The result is compared with an empty list, so a failure shows the
    // entries that are off.
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image1"), p.strip1.cellLefts,
            {f->control<platform::VbTextBox>("txtU"), f->control<platform::VbTextBox>("txtI"),
            f->control<platform::VbTextBox>("txtP"), f->control<platform::VbComboBox>("cboCase2")}), QStringList());
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image2"), p.strip2.cellLefts,
            {f->control<platform::VbTextBox>("txtRep"), f->control<platform::VbLabel>("lblAbb"),
            f->control<platform::VbTextBox>("txtMenge")}), QStringList());
    // Proves that the button lies wholly inside the label. Geometry is relative to the parent
    // widget, so the comparison needs both in the same parent.
    EXPECT_TRUE(f->control<platform::VbLabel>("lblAbb")->geometry().contains(f->control<platform::VbCommandButton>("cmdAbb")->geometry()));
    // The strips: four cells of 104 px above, three cells below.
    EXPECT_EQ(f->control<platform::VbPicture>("Image1")->picture().width(), 417);
    // The upper strip's 417 px are 4 x 104 + 1.
    EXPECT_EQ(f->control<platform::VbPicture>("Image2")->picture().width(), 513);
    // 9855 twips are 657 px at 15 twips a pixel. The rendering test below measures 651, which
    // leaves 3 px of frame on each side.
    EXPECT_EQ(f->width(), twipsToPx(9855) - 2 * platform::kFramePx);

    // Neither polarity nor current gain nor Darlington: not at start, not while editing.
    auto absent = [f] {
        // Looks the names up anew at each call, because a control could also be built later, when
        // editing or a new record begins.
        EXPECT_EQ(builtControls(f, {"txtPol", "optNPN1", "optPNP1", "Label1", "optNPN", "optPNP", "txthfe", "chkHFE",
                                    "chkDarl", "cboDar"}),
                  QStringList());
    };
    absent();
    show(f, QStringLiteral("C106D"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtU")->text(), QStringLiteral("400"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase2")->text(), QStringLiteral("TO126"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb")->caption(), QStringLiteral("th03"));
    // Editing and entering a new record are each left with Cancel before the next step, so no
    // record is stored and each mode is looked at on its own.
    f->control<QAction>("M2Edit")->trigger();
    absent();
    f->control<platform::VbCommandButton>("cmdCancel")->click();
    absent();
    f->control<QAction>("M1New")->trigger();
    absent();
    f->control<platform::VbCommandButton>("cmdCancel")->click();
}

// A start with one content of the language file; an empty optional means that no such file is
// installed. The name only becomes the test's suffix.
struct LanguageCase {
    const char* name;
    std::optional<QByteArray> lang;
    QString title;
    QString print;       // M1Print
    QString package;     // Label6
    QStringList headers;
};

// ThyWindow already is a GoogleTest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ThyStartLanguage : public ThyWindow, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ThyStartLanguage, CaptionsOfTheStartUpSet)
{
    const LanguageCase& c = GetParam();
    Form1* f = startWith(c.lang, thyRecords());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), c.title);
    EXPECT_EQ(Form1::caption(f->control<menukit::VbMenu>("M1Print")), c.print);
    EXPECT_EQ(f->control<platform::VbLabel>("Label6")->caption(), c.package);
    EXPECT_EQ(headers(f), c.headers);
    // The language changes captions only; the five records are loaded in each case.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 5);
}

// A missing file gives the German set, with the title "Thyristoren" of the start-up texts and not
// the "Thyristor" of the German menu item.
INSTANTIATE_TEST_SUITE_P(
    LangFile, ThyStartLanguage,
    ::testing::Values(
        LanguageCase{"missing", std::nullopt, "Thyristoren", "Drucken", "Gehäuse:",
                     {"Type", "U", "I", "P", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        LanguageCase{"french", QByteArray("FR\r\n"), "Thyristors", "Imprimer", "Boîtier:",
                     {"Type", "U", "I", "P", "Des.", "Boî.", "Types similaires", "Nombre"}},
        LanguageCase{"dutch", QByteArray("NL\r\n"), "Thyristoren", "Afdrukke", "Behuizing:",
                     {"Type", "U", "I", "P", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        LanguageCase{"english", QByteArray("UK\r\n"), "Thyristors", "Print", "Package:",
                     {"Type", "U", "I", "P", "Dia.", "Pac.", "Equivalent types", "Quantity"}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST_F(ThyWindow, UnknownCodeKeepsTheDesignTexts)
{
    // The data file is empty but present, and that is enough to start; a missing one stops the
    // start, as the triac test further down shows.
    Form1* f = startWith(QByteArray("XX\r\n"), QByteArray());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Thyristoren"));
    EXPECT_EQ(Form1::caption(f->control<QAction>("M1Datasheet")), QStringLiteral("Datas"));
    EXPECT_EQ(Form1::caption(f->control<QAction>("M3ListView")), QStringLiteral("Bauteilliste anzeigen"));
    EXPECT_EQ(Form1::caption(f->control<menukit::VbMenu>("M3Skin")), QStringLiteral("Skin"));
    // An unknown code applies no text set, so the list gets no columns at all, where a known code
    // gives eight, and the language label stays empty.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 0);
    EXPECT_TRUE(f->control<platform::VbLabel>("lblLang")->caption().isEmpty());
    // The hidden stock menu is there, never offered.
    ASSERT_NE(f->control<menukit::VbMenu>("Menü5"), nullptr);
    EXPECT_FALSE(f->control<menukit::VbMenu>("Menü5")->menuAction()->isVisible());
}

TEST_F(ThyWindow, GermanFromTheMenuReadsThyristorAndTheListKeepsEightColumns)
{
    Form1* f = startWith(QByteArray("DE\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    // The German menu item sets the title "Thyristor", while a start in German shows
    // "Thyristoren". Both are expected texts.
    f->control<QAction>("M3LangDE")->trigger();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Thyristor"));
    f->control<QAction>("M3LangNL")->trigger();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Thyristoren"));
    EXPECT_EQ(Form1::caption(f->control<menukit::VbMenu>("M1Print")), QStringLiteral("Afdrukke"));
    f->control<QAction>("M3LangUK")->trigger();
    // This is the third switch in a row: the headings are replaced and not added to those already
    // there.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 8);
    EXPECT_EQ(headers(f).value(7), QStringLiteral("Quantity"));
    // After the switch the upper strip holds the same picture as imgUK1, so the strip follows the
    // language together with the captions.
    EXPECT_EQ(f->control<platform::VbPicture>("Image1")->picture(), f->control<platform::VbPicture>("imgUK1")->picture());

    // Every record keeps its nine fields through stores after the switches; a new record
    // has no polarity and lands in type order.
    show(f, QStringLiteral("BT151-500R"));
    f->control<QAction>("M2Edit")->trigger();
    // Only the quantity changes, from 4 to 5. The comparison of the whole file below would also
    // show a field lost or shifted by the store.
    f->control<platform::VbTextBox>("txtMenge")->setText(QStringLiteral("5"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    f->control<QAction>("M1New")->trigger();
    // Only the type is filled in, so the stored record shows what the other fields get by default.
    f->control<platform::VbTextBox>("txtType")->setText(QStringLiteral("BT169D"));
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    QByteArray expected = thyRecords();
    // The new record has empty voltage, current and power, the placeholder picture Abb00, no
    // package, no equivalents and quantity 0. It stands between BT151-500R and BTW69-600, because
    // 5 comes before 6 and 1 before W.
    expected.replace("\tTYN612\t4\r\n", "\tTYN612\t5\r\n\tBT169D\t\t\t\tAbb00\t\t\t0\r\n");
    EXPECT_EQ(dataFile(), expected);
}

TEST_F(ThyWindow, CriteriaOfTheThyristorPanel)
{
    Form1* f = startWith(QByteArray("DE\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    // Runs the search with the criteria as they stand and returns the types in the order of the
    // list. Nothing is reset, so criteria stay in force from one call to the next.
    auto hits = [f] {
        f->control<platform::VbCommandButton>("cmdPSuch")->click();
        QStringList out;
        for (int k = 0; k < f->control<platform::VbListBox>("List1")->ListCount(); ++k)
            out << f->control<platform::VbListBox>("List1")->List(k);
        return out;
    };
    // Without criteria X0403 is found too; its empty voltage excludes it only once a voltage is
    // asked for.
    EXPECT_EQ(hits().size(), 5);
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintU")->caption(), QStringLiteral("NONE"));

    // An empty voltage is never a hit; 400 and more finds 500, 600 and 400, not 200.
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("400"));
    // The comparison begins as "at least" and includes the limit, so C106D with exactly 400 is a
    // hit. The hits come in type order, not sorted by voltage.
    EXPECT_EQ(hits(), (QStringList{"BT151-500R", "BTW69-600", "C106D"}));
    // Each click moves the comparison one step, from >= to <= to =, so two clicks are needed for
    // "equal".
    clickLabel(f->control<platform::VbLabel>("lblU"));
    clickLabel(f->control<platform::VbLabel>("lblU"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblU")->caption(), QStringLiteral("U ="));
    EXPECT_EQ(hits(), (QStringList{"C106D"}));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintU")->caption(), QStringLiteral("= 400 V"));

    // An empty power fails "P <=".
    f->control<platform::VbCommandButton>("cmdReset")->click();
    // The reset before this has dropped the voltage, otherwise X0403 could not be among the hits.
    // One click turns >= into <=.
    clickLabel(f->control<platform::VbLabel>("lblP"));
    f->control<platform::VbComboBox>("cboP")->setText(QStringLiteral("1"));
    // The limit counts as a hit: BTW69-600 has exactly 1. 2N5064 is left out because its power is
    // empty, which is not treated as 0.
    EXPECT_EQ(hits(), (QStringList{"BT151-500R", "BTW69-600", "C106D", "X0403"}));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintP")->caption(), QStringLiteral("<= 1 W"));

    // The package compares exactly: to220 is no TO220.
    f->control<platform::VbCommandButton>("cmdReset")->click();
    f->control<platform::VbComboBox>("cboCase")->setText(QStringLiteral("TO220"));
    // BTW69-600 is stored with to220 and is therefore not found.
    EXPECT_EQ(hits(), (QStringList{"BT151-500R"}));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintCase")->caption(), QStringLiteral("TO220"));

    // The shown record into the criteria: voltage, no current (none), package, and the
    // placeholder picture as no criterion.
    show(f, QStringLiteral("X0403"));
    // Copies the fields of the shown record into the criteria. X0403 has no voltage, package or
    // picture, and these become NONE, which excludes nothing; its current 0,8 is taken over.
    f->control<platform::VbCommandButton>("cmdPost")->click();
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->text(), QStringLiteral("0,8"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase")->text(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblP")->caption(), QStringLiteral("P >="));
    // 2N5064 also has the current 0,8 and still fails, because its empty power cannot meet the
    // power taken from X0403. The other four have at least 0,8 and 0,1.
    EXPECT_EQ(hits(), (QStringList{"BT151-500R", "BTW69-600", "C106D", "X0403"}));
}

TEST_F(ThyWindow, RendersTheMainWindowWithARecord)
{
    Form1* f = startWith(QByteArray("DE\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("BT151-500R"));
    const QImage shot = f->grab().toImage();
    // The size is taken in device-independent pixels, so a scaled display gives the same numbers.
    EXPECT_EQ(shot.deviceIndependentSize().toSize(), QSize(651, 410));
    // The picture is kept in the output folder to be looked at; the test itself only checks that
    // it could be written.
    EXPECT_TRUE(shot.save(testsupport::outputDir() + QStringLiteral("/thyristor-main-window.png")));
}

// Replaces the thyristor profile by the triac's after the common set-up. A test must not start the
// program before that, since the start uses the profile then in force.
class TriacWindow : public ThyFixture {
protected:
    void SetUp() override
    {
        ThyFixture::SetUp();
        useTriac();
    }
};

TEST_F(TriacWindow, TitleIsTriacInEveryLanguage)
{
    Form1* f = startWith(QByteArray("FR\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Triac"));
    EXPECT_EQ(Form1::caption(f->control<menukit::VbMenu>("M3Skin")), QStringLiteral("Skins"));
    // The triac has no such menu at all, while the thyristor has one that is hidden. This lookup
    // by name returns null for a control that does not exist.
    EXPECT_EQ(f->control(QStringLiteral("Menü5")), nullptr);
    // The start was in French, so French comes last and each of the four triggers is a real change
    // of language.
    for (QAction* item : {f->control<QAction>("M3LangDE"), f->control<QAction>("M3LangNL"), f->control<QAction>("M3LangUK"), f->control<QAction>("M3LangFR")}) {
        item->trigger();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Triac")) << item->text().toStdString();
        EXPECT_EQ(Form1::caption(f->control<menukit::VbMenu>("M3Skin")), QStringLiteral("Skins"));
    }
    f->control<QAction>("M3LangNL")->trigger();
    // The triac has its own Dutch texts: "Afdrukken" here, "Afdrukke" in the thyristor.
    EXPECT_EQ(Form1::caption(f->control<menukit::VbMenu>("M1Print")), QStringLiteral("Afdrukken"));
    EXPECT_EQ(f->control<platform::VbCommandButton>("cmdPSuch")->caption(), QStringLiteral("Parameter-zoeken"));
    EXPECT_EQ(headers(f), (QStringList{"Type", "U", "I", "P", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}));
}

TEST_F(TriacWindow, StoresOnlyItsOwnFileAndShowsItsOwnPictures)
{
    const QByteArray thyristors("\tBT151-500R\t500\t12\t0,5\tth04\tTO220\t\t4\r\n");
    // A thyristor data file in the same folder, with content unlike the triac's, so that a write
    // to the wrong file would show.
    writeFile(QStringLiteral("Dat/Thy.zdt"), thyristors);
    Form1* f = startWith(QByteArray("UK\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("2N5064"));
    // The bar counts against the stock: moving it to -2 raises the quantity of 2N5064 from 0 to 2.
    // The file is compared only after cmdSafe has been clicked.
    f->control<platform::VbScrollBar>("VScroll1")->setValue(-2);
    f->control<platform::VbCommandButton>("cmdSafe")->click();
    QByteArray expected = thyRecords();
    // The pattern fits only the end of the 2N5064 record, where C106D is the equivalent type. In
    // C106D's own record the type is followed by 400.
    expected.replace("\tC106D\t0\r\n", "\tC106D\t2\r\n");
    EXPECT_EQ(dataFile(), expected);
    EXPECT_EQ(readFile(QStringLiteral("Dat/Thy.zdt")), thyristors);

    // Copies of the placeholder serve as valid bitmaps. Two names begin with tr, and the other two
    // must not appear in the triac's chooser.
    for (const char* name : {"Abb/tr01.bmp", "Abb/tr02.bmp", "Abb/th01.bmp", "Abb/t01.bmp"})
        writeFile(QString::fromLatin1(name), readFile(QStringLiteral("Abb/Abb00.bmp")));
    f->control<platform::VbCommandButton>("cmdAbb2")->click();
    dbcore::FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    auto* File1 = pic->control<platform::VbFileListBox>("File1");
    // The two tr pictures come after one first entry; th01.bmp and t01.bmp are left out.
    ASSERT_EQ(File1->ListCount(), 3);
    EXPECT_EQ(File1->List(1), QStringLiteral("tr01.bmp"));
    EXPECT_EQ(File1->List(2), QStringLiteral("tr02.bmp"));
    pic->control<platform::VbCommandButton>("cmdCancel")->click();
    // Deferred deletes are not carried out by ordinary event processing outside an event loop, so
    // they are sent by hand. The closed chooser is then gone before the next box opens, and pic
    // must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f->control<QAction>("M4About")->trigger();
    dbcore::FormAbout* box = f->aboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->control<platform::VbLabel>("Label1")->caption(), QStringLiteral("Triac"));
    EXPECT_EQ(box->control<platform::VbLabel>("Label4")->caption(), QStringLiteral("Components: 5"));
    // The count follows the same choice of pictures as the chooser, three, and not the five
    // bitmaps in the folder.
    EXPECT_EQ(box->control<platform::VbLabel>("Label5")->caption(), QStringLiteral("Diagrams: 3"));
    box->control<platform::VbCommandButton>("cmdOK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TriacWindow, MissingDataFileNamesTriacFile)
{
    // The thyristor's file is there and complete, which must not help the triac. start() is called
    // directly, because startWith would install the triac's own data file.
    writeFile(QStringLiteral("Dat/Thy.zdt"), thyRecords());
    writePlaceholder();
    EXPECT_EQ(start(), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1);
    // The message shows the path as the system writes it, with backslashes on Windows, so the
    // expected path is converted as well.
    EXPECT_TRUE(boxes.shown()[0].text.contains(QDir::toNativeSeparators(path(QStringLiteral("Dat/Tri.zdt")))));
}

TEST_F(TriacWindow, OwnSymbolInTheListAndTheMenu)
{
    // The two badges have to differ, or the comparisons after this would not tell the programs
    // apart.
    EXPECT_NE(thyristor::triacBadge(), thyristor::thyristorBadge());
    EXPECT_EQ(thyristor::triacProfile().menuResource(110), thyristor::triacBadge());
    EXPECT_EQ(thyristor::thyristorProfile().menuResource(110), thyristor::thyristorBadge());
    // Only picture 110 is the program's own; 113 comes unchanged from the common artwork.
    EXPECT_EQ(thyristor::triacProfile().menuResource(113), dbprofile::artwork::menuResource(113));
    Form1* f = startWith(QByteArray("DE\r\n"), thyRecords());
    ASSERT_NE(f, nullptr);
    // The record icon is the triac badge: its cyan dot, not the thyristor's yellow one.
    const QImage icon = dbcore::WindowProbe::recordIcons(*f).image(0);
    // The two dots lie at different places, (4, 5) in the triac's icon and (3, 4) in the
    // thyristor's badge, so each is read at its own position.
    EXPECT_EQ(icon.pixelColor(4, 5), QColor(0, 255, 255));
    EXPECT_EQ(thyristor::thyristorBadge().pixelColor(3, 4), QColor(255, 255, 0));
    // The window icon has to offer each of these sizes itself, otherwise the system would have to
    // scale another one.
    for (const int size : {16, 32, 48})
        EXPECT_TRUE(f->windowIcon().availableSizes().contains(QSize(size, size))) << size;
    show(f, QStringLiteral("C106D"));
    EXPECT_TRUE(f->grab().toImage().save(testsupport::outputDir() + QStringLiteral("/triac-main-window.png")));
}

} // namespace
