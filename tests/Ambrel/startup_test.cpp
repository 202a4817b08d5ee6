// What the germanium configuration changes in the window, the record list, the data file
// and the start-up.
#include "gefixture.h"

#include "dbprofile/captions.h"
#include "platform/gui/twips.h"
#include "support/layoutcheck.h"

#include <QDir>
#include <QFile>

using dbcore::Form1;
using platform::twipsToPx;

namespace {

using GermaniumStart = GermaniumFixture;

TEST_F(GermaniumStart, TenColumnsInUnitsOfTheListWidth)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    const auto* records = f->control<platform::VbListView>("ListView1")->records();
    ASSERT_EQ(records->columnHeaderCount(), 10);
    EXPECT_EQ(headers(f), (QStringList{"Type", "Pol.", "U", "I", "P", "ß-hfe", "Abb.", "Geh.", "Vergleichstypen", "Menge"}));
    // One unit is (9615 - 255) / 25 = 374.4 twips; the columns take 21 units.
    const int widths[] = {1123, 374, 374, 374, 374, 748, 374, 374, 2995, 748};
    // Fractions are cut, not rounded: 3 units are 1123.2 and give 1123, 2 units are 748.8 and give
    // 748, 8 units are 2995.2 and give 2995. Only the type and the equivalent types are not
    // centred, being the widest texts.
    const bool centred[] = {false, true, true, true, true, true, true, true, false, true};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(records->column(k).widthTwips, widths[k]) << k;
        EXPECT_EQ(records->column(k).centred, centred[k]) << k;
    }
    // A column that the profile does not have is reported as -1. Callers look columns up by name,
    // so the fields after the polarity move up by one without a change there: the gain is at 5,
    // the quantity at 9.
    EXPECT_EQ(f->col(QStringLiteral("Dar")), -1);
    EXPECT_EQ(f->col(QStringLiteral("Hfe")), 5);
    EXPECT_EQ(f->col(QStringLiteral("Menge")), 9);
    // Rows count from 0, so row 2 is AD149. The comma belongs to the value and does not split it.
    EXPECT_EQ(records->subItem(2, f->col(QStringLiteral("Vergleichstypen"))), QStringLiteral("AD148,AD166"));
}

TEST_F(GermaniumStart, NoDarlingtonBoxOrCriterionInAnyMode)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    // Gives back those of the named controls that exist; an empty list means that neither was
    // built, not merely that they are hidden.
    EXPECT_EQ(builtControls(f, {"cboDar", "chkDarl"}), QStringList());
    // The equivalent types take the Darlington box's place and reach the picture name; the
    // picture button stays on the picture name's right end.
    const dbprofile::DbProfile& p = f->profile();
    // Names the controls that do not sit on their cell of the heading strip, so an empty list is
    // the good result.
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image2"), p.strip2.cellLefts,
            {f->control<platform::VbTextBox>("txtRep"), f->control<platform::VbLabel>("lblAbb"),
            f->control<platform::VbTextBox>("txtMenge")}), QStringList());
    // QRect::right() is the last pixel inside, one less than x + width. With the 1 added, a box
    // that just touches the picture name passes and a gap of one pixel fails.
    EXPECT_GE(f->control<platform::VbTextBox>("txtRep")->geometry().right() + 1, f->control<platform::VbLabel>("lblAbb")->x());
    EXPECT_TRUE(f->control<platform::VbLabel>("lblAbb")->geometry().contains(f->control<platform::VbCommandButton>("cmdAbb")->geometry()));

    show(f, QStringLiteral("AD149"));
    f->control<QAction>("M2Edit")->trigger();
    // The layout was checked before editing began; here the button must also show in edit mode,
    // which the Cancel below leaves again.
    EXPECT_TRUE(f->control<platform::VbCommandButton>("cmdAbb")->isVisible());
    f->control<platform::VbCommandButton>("cmdCancel")->click();
}

TEST_F(GermaniumStart, StartUpWindowHasItsOwnSize)
{
    dbcore::frmSplash splash(*m_profile, m_mainWindow);
    // 4395 x 1830 twips are 293 x 122 pixels. The designed size includes the frame, 3 pixels on
    // each side, which leaves 287 x 116; no caption height is taken off.
    EXPECT_EQ(splash.size(), QSize(twipsToPx(4395) - 2 * platform::kFramePx, twipsToPx(1830) - 2 * platform::kFramePx));
}

// One content of the language file and what the window shows after starting with it.
struct LanguageCase {
    const char* name;
    // Without a value there is no language file at all, which is a different case from a file with
    // an unknown code.
    std::optional<QByteArray> lang;
    QString code;      // empty: no caption set ran
    QString title;
    QStringList headers;
};

// The fixture already is a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class GermaniumStartLanguage : public GermaniumStart, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(GermaniumStartLanguage, TitleAndHeadersOfTheStartUpSet)
{
    const LanguageCase& c = GetParam();
    // Called directly instead of through startGe, whose plain QByteArray cannot say that the file
    // is missing.
    install(c.lang, germaniumRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->control<platform::VbLabel>("lblLang")->caption(), c.code);
    EXPECT_EQ(f->windowTitle(), c.title);
    EXPECT_EQ(headers(f), c.headers);
    // The file is read whole by the record layout, with or without the list's columns.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 4);
    // Neither a missing language file nor an unknown code is reported to the user.
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

// Shared by the start-up cases and the language menu test, since both ways to German must give the
// same headers.
const QStringList kGermanHeaders{"Type", "Pol.", "U", "I", "P", "ß-hfe", "Abb.", "Geh.", "Vergleichstypen", "Menge"};

// A missing file starts in German, but "de" in small letters is no known code: the language label
// stays empty, the title is the designed one and the list has no headers.
INSTANTIATE_TEST_SUITE_P(
    LangFile, GermaniumStartLanguage,
    ::testing::Values(
        LanguageCase{"missing", std::nullopt, "DE", "Vivododoz Ovorodadever", kGermanHeaders},
        LanguageCase{"german", QByteArray("DE\r\n"), "DE", "Vivododoz Ovorodadever", kGermanHeaders},
        LanguageCase{"french", QByteArray("FR\r\n"), "FR", "Transistors au germanium",
                     {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Des.", "Boî.", "Types similaires", "Nombre"}},
        LanguageCase{"dutch", QByteArray("NL\r\n"), "NL", "Germanium-transistoren",
                     {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Afb.", "Beh.", "Vergelijkbare typen", "Aantal"}},
        LanguageCase{"english", QByteArray("UK\r\n"), "UK", "Germanium transistors",
                     {"Type", "Pol.", "U", "I", "P", "ß-hfe", "Dia.", "Pac.", "Equivalent types", "Quantity"}},
        LanguageCase{"unknown_code_keeps_design_title", QByteArray("de\r\n"), "", "Germanium-Transistoren", {}}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST_F(GermaniumStart, LanguageMenuGivesTheSameTitlesAndKeepsTenColumns)
{
    // Starts in English, so that the German texts below can come only from the menu.
    Form1* f = startGe("UK\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    f->control<QAction>("M3LangDE")->trigger();
    // The German set of the language menu has the same title as the start-up set.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Vivododoz Ovorodadever"));
    EXPECT_EQ(headers(f), kGermanHeaders);
    EXPECT_EQ(Form1::caption(f->control<QAction>("M3ListView")), QStringLiteral("Bauteilliste"));
    f->control<QAction>("M3LangNL")->trigger();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Germanium-transistoren"));
    // A language change renames the ten columns that exist; adding them again would give twenty.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 10);
    EXPECT_EQ(headers(f).value(9), QStringLiteral("Aantal"));
    f->control<QAction>("M3LangFR")->trigger();
    // Chosen twice on purpose: picking the current language again must not add columns either.
    f->control<QAction>("M3LangFR")->trigger();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Transistors au germanium"));
    EXPECT_EQ(headers(f).value(8), QStringLiteral("Types similaires"));
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 10);

    // Records keep every field: the next rewrite gives the file back unchanged.
    ASSERT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
    EXPECT_EQ(readFile(QStringLiteral("Dat/Ge.zdt")), germaniumRecords());
}

TEST_F(GermaniumStart, FirstLanguageChoiceAfterUnknownCodeAddsTenColumns)
{
    Form1* f = startGe("EN\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    // The code for English is UK, so EN is unknown and the list starts without columns.
    ASSERT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 0);
    f->control<QAction>("M3LangUK")->trigger();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Germanium transistors"));
    // Here the menu has to add the columns, where after a known code it only renames them.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->columnHeaderCount(), 10);
    EXPECT_EQ(headers(f).value(6), QStringLiteral("Dia."));
}

// The second heading strip has three cells: equivalent types (312 px), picture and
// quantity. Each cell starts with a white edge line.
TEST_F(GermaniumStart, SecondHeadingStripHasThreeCells)
{
    Form1* f = startGe("DE\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    // In this format pixel() gives opaque colours, which can be compared with qRgb() directly.
    const QImage strip = f->control<platform::VbPicture>("Image2")->picture().convertToFormat(QImage::Format_RGB32);
    // With cells starting at 0, 312 and 416, the width of 521 leaves 104 pixels for the picture
    // and 105 for the quantity.
    ASSERT_EQ(strip.size(), QSize(521, 17));
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(strip.pixel(0, 2), white);
    EXPECT_EQ(strip.pixel(312, 2), white);
    EXPECT_EQ(strip.pixel(416, 2), white);
    EXPECT_NE(strip.pixel(248, 2), white);   // the silicon strip has a cell edge here
    EXPECT_EQ(f->control<platform::VbPicture>("Image1")->picture().size(), QSize(625, 17));
}

TEST_F(GermaniumStart, DataFileOfElevenFieldsIsRewrittenByteForByte)
{
    // Covers what a rewrite could lose: a filled key, a byte outside ASCII (\xC4, which is Ä) and
    // a record whose middle fields are all empty. The escape ends before the h, as that is no
    // hexadecimal digit.
    const QByteArray data("K17\tAC128\tpnp\t32\t1\t0,26\t60-175\tt03\tTO5\tAC153,\xC4hnliche\t5\r\n"
                          "\tAC187\tnpn\t25\t2\t1\t100-500\tt03\tTO5\tAC176\t0\r\n"
                          "\tOC71\tpnp\t\t\t\t\tAbb00\t\t\t0\r\n");
    Form1* f = startGe("DE\r\n", data);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 3);
    EXPECT_TRUE(f->dataFilePath().endsWith(QStringLiteral("/Dat/Ge.zdt")));
    ASSERT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
    // Compared as bytes, so the encoding, the line breaks and the empty fields all have to
    // survive.
    EXPECT_EQ(readFile(QStringLiteral("Dat/Ge.zdt")), data);
}

TEST_F(GermaniumStart, BundledDataSetLoadsWholeAndRewritesUnchanged)
{
    // The macro is a string literal and joins with the one after it, which leads from the fixtures
    // to the data directory beside them.
    QFile bundled(QStringLiteral(LUMORA_FIXTURES_DIR "/../data/Dat/Ge.zdt"));
    ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
    const QByteArray data = bundled.readAll();
    Form1* f = startGe("DE\r\n", data);
    ASSERT_NE(f, nullptr);
    // One record for each line break; a line skipped in reading would make the list shorter than
    // the file.
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), data.count("\r\n"));
    ASSERT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
    EXPECT_EQ(readFile(QStringLiteral("Dat/Ge.zdt")), data);
}

TEST_F(GermaniumStart, ShortLinesAndEmptyExtraFieldsBecomeElevenFields)
{
    // The first line has nine fields and is filled up to eleven with two empty ones. The second
    // has thirteen, but the last two are empty and can be dropped without losing a value.
    Form1* f = startGe("DE\r\n", "\tGFT20\tpnp\t15\t0,05\t0,05\t30\tt02\tTO1\r\n"
                                 "\tZZ1\tpnp\t1\t2\t3\t4\tt01\tTO5\tY\t7\t\t\r\n");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
    EXPECT_EQ(readFile(QStringLiteral("Dat/Ge.zdt")), QByteArray("\tGFT20\tpnp\t15\t0,05\t0,05\t30\tt02\tTO1\t\t\r\n"
                                                                 "\tZZ1\tpnp\t1\t2\t3\t4\tt01\tTO5\tY\t7\r\n"));
}

// A line of the silicon layout (one field more) holds values the germanium record has no
// place for: the read stops there, the start tells it, and the file is never rewritten.
TEST_F(GermaniumStart, ExtraValuesStopTheReadAndKeepTheFile)
{
    // The first line has eleven fields and is read. The second has twelve, all after the key
    // filled, so cutting it to eleven would lose a value.
    const QByteArray data("\tGFT20\tpnp\t15\t0,05\t0,05\t30\tt02\tTO1\t\t1\r\n"
                          "\tBC547B\tnpn\tNo\t45\t0,1\t0,5\t200-450\tt01\tTO92\tBC107B\t0\r\n");
    // Queued before the start, because the message comes while the program starts.
    boxes.answer(platform::vbOK);
    Form1* f = startGe("UK\r\n", data);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(QStringLiteral("The data file could be read only in part:")));
    // The list holds one of two records, so writing it would delete BC547B from the file. The
    // write has to refuse and report false, even for a direct call.
    EXPECT_FALSE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
    EXPECT_EQ(readFile(QStringLiteral("Dat/Ge.zdt")), data);
}

TEST_F(GermaniumStart, MissingDataFileMessageNamesGeZdt)
{
    // The silicon program's file does not count.
    writeFile(QStringLiteral("Lang.lng"), "NL\r\n");
    // A data file is present, but under the silicon name, so the start must look for its own file
    // and not for whatever lies in Dat.
    writeFile(QStringLiteral("Dat/Si.zdt"), threeRecords());
    writePlaceholder();
    boxes.answer(platform::vbOK);

    // No window comes back, since the program ends after the message.
    EXPECT_EQ(start(), nullptr);
    EXPECT_TRUE(ended);
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& box = boxes.shown().first();
    // The message shows the path in quotes and with the separators of the platform, so the
    // expected text is built the same way.
    const QString file = QLatin1Char('"') + QDir::toNativeSeparators(path(QStringLiteral("Dat/Ge.zdt"))) + QLatin1Char('"');
    // Title and text are Dutch: the language file is already in effect when the data file is
    // looked for.
    EXPECT_EQ(box.title, QStringLiteral("Bestandsfout"));
    EXPECT_EQ(box.icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(box.text, QStringLiteral("Het bestand ") + file + QStringLiteral(" is niet gevonden.\n\n"
                                                                             "Dit bestand is vereist voor deze toepassing !\n\n")
                            + file + QStringLiteral(" ontbreekt."));
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(GermaniumStart, HelpOpensTheGermaniumDocument)
{
    Form1* f = startGe("FR\r\n", germaniumRecords());
    ASSERT_NE(f, nullptr);
    // Has to exist before the menu action; from here on documents are recorded instead of opened.
    platform::RecordingShell shell;
    f->control<QAction>("M4Help")->trigger();
    ASSERT_EQ(shell.opened().size(), 1);
    // The name ends with the code of the current language, here FR.
    EXPECT_EQ(shell.opened().first(), path(QStringLiteral("GeHlpFR.pdf")));
}

} // namespace
