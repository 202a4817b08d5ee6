// What the FET configuration changes in the window: record layout, captions, heading
// strips, value lists, polarity words and the missing current gain.
#include "fetfixture.h"
#include "dbcore/windowprobe.h"

#include "dbcore/formpic.h"
#include "dbcore/formabout.h"
#include "dbprofile/artwork.h"
#include "platform/gui/twips.h"
#include "support/layoutcheck.h"
#include "support/testsupport.h"

#include <QSet>

using dbcore::Form1;
using platform::twipsToPx;

namespace {

using FetWindow = FetFixture;

// Drives the main window on a small set of FET records and checks what it shows and what it writes
// back. The window tests begin with startFet(), whose result must be tested for null before use,
// and then reach controls by name, click or trigger them, and read the outcome from other controls
// or from dataFile(). fetRecords() serves both as the input and as the yardstick for the stored
// file, so a changed record there shifts hit lists, counts and expected bytes here. Steps within a
// test build on each other: show() picks the record that a following edit, stock store, new record
// or copy into the criteria works from.
TEST_F(FetWindow, NineColumnsAndNoCurrentGainAnywhere)
{
    Form1* f = startFet(QByteArray("DE\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    const auto* records = f->control<platform::VbListView>("ListView1")->records();
    // The loop below indexes columns 0 to 8, so a wrong count has to stop the test here.
    ASSERT_EQ(records->columnHeaderCount(), 9);
    EXPECT_EQ(headers(f), (QStringList{"Type", "Pol.", "U", "I", "P", "Abb.", "Geh.", "Vergleichstypen", "Menge"}));
    // One unit is (9615 - 255) / 25 = 374.4 twips.
    const int widths[] = {1123, 374, 374, 374, 374, 748, 374, 3369, 748};
    const bool centred[] = {false, true, true, true, true, true, true, false, true};
    for (int k = 0; k < 9; ++k) {
        // Widths are whole units cut down to full twips, not rounded: two units are 748.8 and give
        // 748, nine are 3369.6 and give 3369.
        EXPECT_EQ(records->column(k).widthTwips, widths[k]) << k;
        EXPECT_EQ(records->column(k).centred, centred[k]) << k;
    }
    // col() answers -1 for a field that has no column, so these two lines prove the absence by
    // name and not just by the count of nine.
    EXPECT_EQ(f->col(QStringLiteral("Hfe")), -1);
    EXPECT_EQ(f->col(QStringLiteral("Dar")), -1);

    // Five boxes in the first row: the package box takes the current gain's place.
    EXPECT_EQ(builtControls(f, {"txthfe", "chkHFE", "chkDarl", "cboDar"}), QStringList());
    const dbprofile::DbProfile& p = f->profile();
    // The boxes are passed in the order of the cells they belong to, left to right. An empty
    // result means that none of them is off its cell; otherwise the failure message carries the
    // returned entries.
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image1"), p.strip1.cellLefts,
            {f->control<platform::VbTextBox>("txtPol"), f->control<platform::VbTextBox>("txtU"),
            f->control<platform::VbTextBox>("txtI"), f->control<platform::VbTextBox>("txtP"),
            f->control<platform::VbComboBox>("cboCase2")}),
              QStringList());
    // The control and its picture are checked separately, because a strip of the right size in a
    // control of another width would no longer line up with the boxes.
    EXPECT_EQ(f->control<platform::VbPicture>("Image1")->width(), 521);
    EXPECT_EQ(f->control<platform::VbPicture>("Image1")->picture().width(), 521);
    EXPECT_EQ(f->control<platform::VbPicture>("Image2")->picture().width(), 521);
    // The equivalent types reach the picture name, where the Darlington box would stand.
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image2"), p.strip2.cellLefts,
            {f->control<platform::VbTextBox>("txtRep"), f->control<platform::VbLabel>("lblAbb"),
            f->control<platform::VbTextBox>("txtMenge")}), QStringList());
    // QRect::right() is the last pixel inside the box, x + width - 1, so the + 1 gives the first
    // one after it. A box at 10 that is 20 wide has right() 29 and reaches a label at 30 without a
    // gap.
    EXPECT_GE(f->control<platform::VbTextBox>("txtRep")->geometry().right() + 1, f->control<platform::VbLabel>("lblAbb")->x());
    show(f, QStringLiteral("IRF540"));
    f->control<QAction>("M2Edit")->trigger();
    // Asked again in edit mode, so that a current gain box created only for editing would be
    // noticed too.
    EXPECT_EQ(builtControls(f, {"txthfe"}), QStringList());
    f->control<platform::VbCommandButton>("cmdCancel")->click();
}

// One start-up language with the texts expected from it. The strings are compared exactly,
// including blanks at the end.
struct LanguageCase {
    // Becomes the last part of the test's name, so it must be unique and may hold only letters,
    // digits and underscores.
    const char* name;
    // nullopt is the case without a language file, which is not the same as an empty one.
    std::optional<QByteArray> lang;
    QString title;
    QString search;      // cmdPSuch
    QString printList;   // M1PrintList
    QStringList headers;
};

// The fixture already is a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FetStartLanguage : public FetWindow, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FetStartLanguage, CaptionsOfTheStartUpSet)
{
    const LanguageCase& c = GetParam();
    Form1* f = startFet(c.lang, fetRecords());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), c.title);
    EXPECT_EQ(f->control<platform::VbCommandButton>("cmdPSuch")->caption(), c.search);
    EXPECT_EQ(Form1::caption(f->control<QAction>("M1PrintList")), c.printList);
    EXPECT_EQ(headers(f), c.headers);
    // The channel words are literals here and not members of LanguageCase because they stay the
    // same in all four cases, as does the record count below.
    EXPECT_EQ(f->control<platform::VbOptionButton>("optNPN")->text(), QStringLiteral("n-ch"));
    EXPECT_EQ(f->control<platform::VbOptionButton>("optPNP1")->text(), QStringLiteral("p-ch"));
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 5);
}

// The case without a language file expects German texts, which makes German the fallback.
INSTANTIATE_TEST_SUITE_P(
    LangFile, FetStartLanguage,
    ::testing::Values(
        LanguageCase{"missing", std::nullopt, "Feldeffekt-Transistoren (FET)", "Parametersuche", "Ergebnisliste",
                     {"Type", "Pol.", "U", "I", "P", "Abb.", "Geh.", "Vergleichstypen", "Menge"}},
        LanguageCase{"french", QByteArray("FR\r\n"), "Transistors à effet de champ (FET)", "Recherche par paramètres",
                     "Liste de résultats",
                     {"Type", "Pol.", "U", "I", "P", "Des.", "Boî.", "Types similaires", "Nombre"}},
        LanguageCase{"dutch", QByteArray("NL\r\n"), "Veldeffect-transistoren (FET's)", "Parameter-zoeken ",
                     "Lijst met resultaten",
                     {"Type", "Pol.", "U", "I", "P", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        LanguageCase{"english", QByteArray("UK\r\n"), "Field-effect transistors (FETs)", "Parameter search",
                     "Results list",
                     {"Type", "Pol.", "U", "I", "P", "Dia.", "Pac.", "Equivalent types", "Quantity"}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST_F(FetWindow, GermanFromTheMenuHasItsOwnTitleAndTheListKeepsNineColumns)
{
    Form1* f = startFet(QByteArray("DE\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M3LangDE")->trigger();
    // This title differs by one letter from the one expected after a German start, and the
    // comparison is exact, so the two tests cannot share one constant.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Feldeffekt-Transitoren (FET)"));
    f->control<QAction>("M3LangNL")->trigger();
    EXPECT_EQ(f->control<platform::VbCommandButton>("cmdPSuch")->caption(), QStringLiteral("Parameter-zoeken "));
    f->control<QAction>("M3LangUK")->trigger();
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 9);
    // value() yields an empty string when the list is too short, so a missing column fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(headers(f).value(8), QStringLiteral("Quantity"));
    // The heading strips of the language: five cells above, three below.
    EXPECT_EQ(f->control<platform::VbPicture>("Image1")->picture(), f->control<platform::VbPicture>("imgUK1")->picture());
    EXPECT_EQ(f->control<platform::VbPicture>("imgUK1")->picture().width(), 521);

    // Every record keeps its ten fields through a store after the switches.
    show(f, QStringLiteral("IRF540"));
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbTextBox>("txtMenge")->setText(QStringLiteral("3"));
    f->control<platform::VbCommandButton>("cmdOK")->click();
    QByteArray expected = fetRecords();
    // Only the last field, the quantity, changes from 2 to 3. Since the whole file is compared, a
    // store that altered another record, the order or the line ends would fail as well.
    expected.replace("\tBUZ11\t2\r\n", "\tBUZ11\t3\r\n");
    EXPECT_EQ(dataFile(), expected);
}

TEST_F(FetWindow, ValueListsFromTheirSeries)
{
    Form1* f = startFet(QByteArray("DE\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->ListCount(), 51);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->ListCount(), 186);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboP")->ListCount(), 172);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase")->ListCount(), 18);
    // True when b comes directly after a. The match has to be exact, as a partial one could find
    // "0,5" when asked for "5". Without the test for k >= 0, a missing a would give -1 and compare
    // b with entry 0.
    auto follows = [](platform::VbComboBox* c, const QString& a, const QString& b) {
        const int k = c->findText(a, Qt::MatchExactly);
        return k >= 0 && c->itemText(k + 1) == b;
    };
    // These neighbours pin the spacing and the spelling: 0,95 to 1 is a step of 0,05 and 5 to 5,5
    // one of 0,5, with a decimal comma and no decimals on whole numbers.
    EXPECT_TRUE(follows(f->control<platform::VbComboBox>("cboI"), QStringLiteral("0,95"), QStringLiteral("1")));
    EXPECT_TRUE(follows(f->control<platform::VbComboBox>("cboI"), QStringLiteral("5"), QStringLiteral("5,5")));
    EXPECT_TRUE(follows(f->control<platform::VbComboBox>("cboP"), QStringLiteral("1,95"), QStringLiteral("2")));
    // The smallest current is at index 1, so one entry stands before the values. The next two
    // lines pin the far end: 172 entries make 171 the last index, and 51 make it 50.
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->itemText(1), QStringLiteral("0,05"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboP")->itemText(171), QStringLiteral("1000"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->itemText(50), QStringLiteral("2000"));
    for (platform::VbComboBox* c : {f->control<platform::VbComboBox>("cboU"), f->control<platform::VbComboBox>("cboI"), f->control<platform::VbComboBox>("cboP")}) {
        QStringList items;
        for (int k = 0; k < c->ListCount(); ++k)
            items << c->itemText(k);
        // removeDuplicates() returns how many entries it dropped, so 0 means that no value occurs
        // twice, for instance where two step sizes meet.
        EXPECT_EQ(items.removeDuplicates(), 0);
    }
}

TEST_F(FetWindow, StoredPolarityIsShownAsStoredAndKeptByAStore)
{
    Form1* f = startFet(QByteArray("DE\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->control<platform::VbOptionButton>("optNPN")->isChecked());
    const std::pair<const char*, const char*> shown[] = {{"2N3819", "n-ch"}, {"BS250", "p-ch"}, {"BSS84", "P-CH"}};
    for (const auto& [type, pol] : shown) {
        show(f, QString::fromLatin1(type));
        EXPECT_EQ(f->control<platform::VbTextBox>("txtPol")->text(), QString::fromLatin1(pol)) << type;
    }
    // BSS84 was shown last, so the p-channel option is set while the text box still reads "P-CH".
    EXPECT_TRUE(f->control<platform::VbOptionButton>("optPNP1")->isChecked());

    // Stored unchanged, by the edit store and by the stock store: the text stays.
    f->control<QAction>("M2Edit")->trigger();
    f->control<platform::VbCommandButton>("cmdOK")->click();
    show(f, QStringLiteral("BSS84"));
    f->control<platform::VbCommandButton>("cmdSafe")->click();
    // Checked after both stores, so a rewrite of "P-CH" to "p-ch" by either of them would show.
    EXPECT_EQ(dataFile(), fetRecords());

    // Choosing a polarity writes its word.
    show(f, QStringLiteral("BSS84"));
    f->control<QAction>("M2Edit")->trigger();
    // optNPN1 and optPNP1 belong to the record being edited; optNPN and optPNP are the search
    // criteria.
    f->control<platform::VbOptionButton>("optNPN1")->setValue(true);
    f->control<platform::VbCommandButton>("cmdOK")->click();
    EXPECT_TRUE(dataFile().contains("\tBSS84\tn-ch\t50\t"));

    // A new record takes the polarity of the record shown last.
    show(f, QStringLiteral("BS250"));
    f->control<QAction>("M1New")->trigger();
    f->control<platform::VbTextBox>("txtType")->setText(QStringLiteral("J176"));
    f->control<platform::VbCommandButton>("cmdOKNew")->click();
    EXPECT_TRUE(dataFile().contains("\tJ176\tp-ch\t\t\t\tAbb00\t\t\t0\r\n"));
}

TEST_F(FetWindow, SearchComparesTheChannelWords)
{
    Form1* f = startFet(QByteArray("DE\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    // No criterion has been touched, so the n-channel option set at start-up decides alone: two of
    // the five records match.
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 2);
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(0), QStringLiteral("2N3819"));
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(1), QStringLiteral("IRF540"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintPol")->caption(), QStringLiteral("n-ch"));

    // "P-CH" is no p-channel hit; an empty voltage fails a voltage criterion.
    f->control<platform::VbOptionButton>("optPNP")->setValue(true);
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 2);
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(0), QStringLiteral("BS250"));
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(1), QStringLiteral("J175"));
    // The label's caption is the comparison itself, so setting it turns the voltage criterion into
    // an upper limit. With 45, BS250 stays and J175 drops out for its empty voltage.
    f->control<platform::VbLabel>("lblU")->setCaption(QStringLiteral("U <="));
    f->control<platform::VbComboBox>("cboU")->setText(QStringLiteral("45"));
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 1);
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(0), QStringLiteral("BS250"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintPol")->caption(), QStringLiteral("p-ch"));
    EXPECT_EQ(f->control<platform::VbLabel>("lblPrintU")->caption(), QStringLiteral("<= 45 V"));

    // The copy of a shown record into the criteria takes its channel and values.
    show(f, QStringLiteral("IRF540"));
    f->control<platform::VbCommandButton>("cmdPost")->click();
    EXPECT_TRUE(f->control<platform::VbOptionButton>("optNPN")->isChecked());
    EXPECT_EQ(f->control<platform::VbLabel>("lblU")->caption(), QStringLiteral("U >="));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboCase")->text(), QStringLiteral("TO220"));
    f->control<platform::VbCommandButton>("cmdPSuch")->click();
    // The channel alone gave two hits at the start of this test; 2N3819 is now missing, so the
    // copied values narrow the search as well.
    ASSERT_EQ(f->control<platform::VbListBox>("List1")->ListCount(), 1);
    EXPECT_EQ(f->control<platform::VbListBox>("List1")->List(0), QStringLiteral("IRF540"));
}

// After a search the button shows the Dutch caption the caption set gives it, with its
// trailing blank.
TEST_F(FetWindow, DutchSearchButtonKeepsItsCaptionAfterASearch)
{
    Form1* f = startFet(QByteArray("NL\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    // qobject_cast gives null for a control that is missing or of another class, which the
    // assertion then reports.
    auto* button = qobject_cast<platform::VbCommandButton*>(f->control(QStringLiteral("cmdPSuch")));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(button->caption(), QStringLiteral("Parameter-zoeken "));
    auto* english = qobject_cast<QAction*>(f->control(QStringLiteral("M3LangUK")));
    ASSERT_NE(english, nullptr);
    english->trigger();
    // A second search after the switch shows that the caption follows the language in force, not
    // the one loaded at start-up.
    button->click();
    EXPECT_EQ(button->caption(), QStringLiteral("Parameter search"));
}

// Picture 110 (record print item, record icon) is the FET's own transistor can: black
// and white with green leads, not the shared disc.
TEST(FetPictures, MenuPicture110IsTheTransistorCan)
{
    const QImage can = fet::fetProfile().menuResource(110);
    EXPECT_EQ(can, fet::canFromBelow());
    EXPECT_NE(can, dbprofile::artwork::menuResource(110));
    // Picture 113 is the counter-check: it still comes from the shared set, so the profile
    // replaces single pictures and not the whole set.
    EXPECT_EQ(fet::fetProfile().menuResource(113), dbprofile::artwork::menuResource(113));
    // The loops read pixels up to 15, 15, which must exist.
    ASSERT_EQ(can.size(), QSize(16, 16));
    QSet<QRgb> colours;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            colours.insert(can.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(colours, (QSet<QRgb>{0xC0C0C0u, 0x000000u, 0xFFFFFFu, 0x00A000u}));
    EXPECT_EQ(can.pixel(0, 0) & 0xFFFFFFu, 0xC0C0C0u);
}

TEST_F(FetWindow, ChooserAndAboutBoxTakeTheFetPictures)
{
    Form1* f = startFet(QByteArray("UK\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    // Copies of a real bitmap under four names, written before the chooser opens. Two begin with f
    // and two with t, and only the first two may be listed beside Abb00.bmp.
    for (const char* name : {"Abb/f01.bmp", "Abb/f02.bmp", "Abb/t01.bmp", "Abb/th01.bmp"})
        writeFile(QString::fromLatin1(name), readFile(QStringLiteral("Abb/Abb00.bmp")));
    f->control<platform::VbCommandButton>("cmdAbb2")->click();
    dbcore::FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
    ASSERT_NE(pic, nullptr);
    auto* File1 = pic->control<platform::VbFileListBox>("File1");
    ASSERT_EQ(File1->ListCount(), 3);
    EXPECT_EQ(File1->List(0), QStringLiteral("Abb00.bmp"));
    EXPECT_EQ(File1->List(1), QStringLiteral("f01.bmp"));
    EXPECT_EQ(File1->List(2), QStringLiteral("f02.bmp"));
    pic->control<platform::VbCommandButton>("cmdCancel")->click();
    // No event loop runs here to carry out a deleteLater(), so it is done by hand. pic must not be
    // used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    f->control<QAction>("M4About")->trigger();
    dbcore::FormAbout* box = f->aboutBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About [Lumora]"));
    // The program was started in English, yet this label is expected in German: the name is not
    // translated.
    EXPECT_EQ(box->control<platform::VbLabel>("Label1")->caption(), QStringLiteral("Feldeffekt Transistoren"));
    EXPECT_EQ(box->control<platform::VbLabel>("Label4")->caption(), QStringLiteral("Components: 5"));
    // Three is again Abb00.bmp, f01.bmp and f02.bmp, so the t pictures are left out of the count
    // as they are in the chooser.
    EXPECT_EQ(box->control<platform::VbLabel>("Label5")->caption(), QStringLiteral("Diagrams: 3"));
    box->control<platform::VbCommandButton>("cmdOK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FetWindow, RendersTheMainWindowWithARecord)
{
    Form1* f = startFet(QByteArray("DE\r\n"), fetRecords());
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("2N3819"));
    const QImage shot = f->grab().toImage();
    // The size is taken without the screen's scale factor: at a factor of 2 the image has 1302 x
    // 820 pixels and still passes as 651 x 410.
    EXPECT_EQ(shot.deviceIndependentSize().toSize(), QSize(651, 410));
    // Only the writing is tested; the pictures are there to be looked at and are compared with
    // nothing.
    EXPECT_TRUE(shot.save(testsupport::outputDir() + QStringLiteral("/fet-main-window.png")));
    show(f, QStringLiteral("BS250"));
    f->control<QAction>("M2Edit")->trigger();
    EXPECT_TRUE(f->grab().toImage().save(testsupport::outputDir() + QStringLiteral("/fet-main-window-edit.png")));
    f->control<platform::VbCommandButton>("cmdCancel")->click();
}

} // namespace
