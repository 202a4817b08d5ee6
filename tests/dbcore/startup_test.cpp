/*
 * Starts the database program on files written into a folder of the test's own and checks the
 * window, lists and message boxes that result. A test first puts the files in place and queues an
 * answer for any box it expects, since a box comes up while start() is still running. It then
 * calls start(), which gives the window, or null when the program ended instead. Tables of cases
 * cover the language file, missing files, and data files read in part or not at all. Single tests
 * cover rereading, captions, value lists, layout and typing. One test runs a separate program as a
 * process, because there the exit status and standard error are what count.
 */
#include "dbfixture.h"

#include "support/layoutcheck.h"
#include "support/testsupport.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QTest>
#include <QMenuBar>
#include <QProcess>

#include <cerrno>
#include <cstring>

using dbcore::Form1;

namespace {

class StartUp : public DbProgramFixture {};

// One content of the language file and the caption set it must lead to.
struct LangCase {
    const char* name;
    // No value stands for a file that is not there, while an empty array is a file of no bytes;
    // the cases below expect DE from both.
    std::optional<QByteArray> langFile;
    QString expectedCode;    // empty: no caption set ran
    // Where no caption set runs, this is the title the window was built with, "Test-Bauteile",
    // which differs from the German set's "Testbauteile", so the two outcomes cannot be confused.
    QString title;
};

class StartUpLanguage : public DbProgramFixture, public ::testing::WithParamInterface<LangCase> {};

// The two branches separate what depends on a caption set from what does not. Column headers and
// heading pictures come only with a set, whereas the three records are loaded either way and must
// survive a write back byte for byte.
TEST_P(StartUpLanguage, CaptionSetFollowsLangFile)
{
    const LangCase& c = GetParam();
    install(c.langFile, threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    // The file is read by the record layout, whatever columns the list shows: a whole file
    // is never reported as read in part.
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The label holds the code of the set that ran, so an empty caption shows that none did.
    EXPECT_EQ(f->control<platform::VbLabel>("lblLang")->caption(), c.expectedCode);
    EXPECT_EQ(f->windowTitle(), c.title);
    EXPECT_TRUE(f->isVisible());
    auto* records = f->control<platform::VbListView>("ListView1")->records();
    if (c.expectedCode.isEmpty()) {
        // No headers, yet all three records: the number of values read per line must not be taken
        // from the columns on show.
        EXPECT_EQ(records->columnHeaderCount(), 0);
        EXPECT_EQ(records->count(), 3);
        EXPECT_FALSE(f->control<QAction>("M3LangDE")->isChecked() || f->control<QAction>("M3LangFR")->isChecked() || f->control<QAction>("M3LangNL")->isChecked()
                     || f->control<QAction>("M3LangUK")->isChecked());
        EXPECT_TRUE(f->control<platform::VbPicture>("Image1")->picture().isNull());
        // Without a set the menu entries keep the captions they were built with.
        EXPECT_EQ(Form1::caption(f->control<QAction>("M1Datasheet")), QStringLiteral("Datas"));
        EXPECT_EQ(Form1::caption(f->control<QAction>("M3ListView")), QStringLiteral("Bauteilliste anzeigen"));
        // Every record was read, so a rewrite gives the file back as it was.
        EXPECT_TRUE(dbcore::WindowProbe::dataFileWritable(*f));
        // Writing at once after reading must give the identical file, so no key, empty value or
        // line end may be lost on the way through the list.
        EXPECT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
        EXPECT_EQ(readFile(dataFileName()), threeRecords());
    } else {
        EXPECT_EQ(records->columnHeaderCount(), 11);
        EXPECT_EQ(records->count(), 3);
        EXPECT_EQ(records->text(0), QStringLiteral("BC547B"));
        // Records count from 0 and a record's own text is column 0, so sub-item 10 of record 1 is
        // the last of the eleven columns in the second record.
        EXPECT_EQ(records->subItem(1, 10), QStringLiteral("3"));
        EXPECT_EQ(f->control<platform::VbPicture>("Image1")->picture().size(), QSize(625, 17));
        EXPECT_EQ(f->control<platform::VbPicture>("Image2")->picture().size(), QSize(521, 17));
        EXPECT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
        EXPECT_EQ(readFile(dataFileName()), threeRecords());
    }
}

// Only an exact code on the first line selects a set: "UK" wins over the "DE" below it, while "de"
// and "DE " with a blank match nothing. An empty first line also matches nothing, although a file
// without any bytes is treated like a missing one and gives DE.
INSTANTIATE_TEST_SUITE_P(
    LangFile, StartUpLanguage,
    ::testing::Values(LangCase{"missing", std::nullopt, "DE", "Testbauteile"},
                      LangCase{"german", QByteArray("DE\r\n"), "DE", "Testbauteile"},
                      LangCase{"french", QByteArray("FR\r\n"), "FR", "Composants de test"},
                      LangCase{"dutch_no_line_end", QByteArray("NL"), "NL", "Testonderdelen"},
                      LangCase{"english", QByteArray("UK\r\nDE\r\n"), "UK", "Test components"},
                      LangCase{"small_letters", QByteArray("de\r\n"), "", "Test-Bauteile"},
                      LangCase{"trailing_blank", QByteArray("DE \r\n"), "", "Test-Bauteile"},
                      LangCase{"code_on_second_line", QByteArray("\r\nDE\r\n"), "", "Test-Bauteile"},
                      LangCase{"empty_file_counts_as_missing", QByteArray(), "DE", "Testbauteile"}),
    [](const ::testing::TestParamInfo<LangCase>& info) { return std::string(info.param.name); });

// The last argument of lvw_ReadData chooses between appending (true) and replacing (false): three
// records become six, then three again. The second half checks that a read cut short also blocks
// writing, because a rewrite from an incomplete list would drop the lines that were not read.
TEST_F(StartUp, ReadingAgainAppendsOrReplacesAndStopsAtAKeyTheListHolds)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    auto* records = f->control<platform::VbListView>("ListView1")->records();
    ASSERT_EQ(records->count(), 3);
    EXPECT_EQ(f->lvw_ReadData(f->control<platform::VbListView>("ListView1"), f->dataFilePath(), true), dbdata::ReadStatus::Ok);
    EXPECT_EQ(records->count(), 6);
    EXPECT_EQ(f->lvw_ReadData(f->control<platform::VbListView>("ListView1"), f->dataFilePath(), false), dbdata::ReadStatus::Ok);
    EXPECT_EQ(records->count(), 3);
    EXPECT_TRUE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));

    // A record whose key the list already holds ends the read, and nothing is rewritten.
    ASSERT_GE(records->add(-1, QStringLiteral("k7"), QStringLiteral("MINE")), 0);
    writeFile(dataFileName(), "\tA\r\nk7\tB\r\n\tC\r\n");
    EXPECT_EQ(f->lvw_ReadData(f->control<platform::VbListView>("ListView1"), f->dataFilePath(), true), dbdata::ReadStatus::LinesSkipped);
    ASSERT_EQ(records->count(), 5);
    EXPECT_EQ(records->text(4), QStringLiteral("A"));
    // The write must report failure, as the last read did not take in the whole file.
    EXPECT_FALSE(f->lvw_WriteData(f->control<platform::VbListView>("ListView1"), f->dataFilePath()));
}

// Checks one caption set through each kind of control that carries text: menu, frame, check box,
// button and column header. The menu ticks must follow the set as well.
TEST_F(StartUp, FrenchCaptionsAndHeaders)
{
    install(QByteArray("FR\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->control<QAction>("M3LangFR")->isChecked());
    EXPECT_FALSE(f->control<QAction>("M3LangDE")->isChecked());
    EXPECT_EQ(f->control<menukit::VbMenu>("Menü2")->title(), QStringLiteral("&Adapter"));
    EXPECT_EQ(f->control<platform::VbFrame>("Frame3")->caption(), QStringLiteral("Objet de la recherche (Type):"));
    EXPECT_EQ(f->control<platform::VbCheckBox>("chk100")->text(), QStringLiteral("arrêter à 100 types"));
    EXPECT_EQ(f->control<platform::VbCommandButton>("cmdCancel")->caption(), QStringLiteral("Annuler"));
    auto* records = f->control<platform::VbListView>("ListView1")->records();
    const QStringList expected{"Type", "Pol.", "Dar.", "U", "I", "P", "ß-hfe", "Des.", "Boî.", "Types similaires", "Nombre"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(records->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), expected[i]);
    // Column widths in units of (9615 - 255) / 25 twips: 3,1,1,1,1,1,2,1,1,6,2.
    EXPECT_EQ(records->column(0).widthTwips, 1123);
    // One unit is 9360 / 25 = 374.4 twips, so the 3 units of column 0 make 1123.2 and the 6 units
    // of column 9 make 2246.4; the widths are held as the whole numbers 1123 and 2246.
    EXPECT_EQ(records->column(9).widthTwips, 2246);
    EXPECT_FALSE(records->column(0).centred);
    EXPECT_TRUE(records->column(1).centred);
}

// Which of the two required files are there, and the message that must come before the program
// ends.
struct MissingCase {
    const char* name;
    QByteArray lang;
    bool dataFile;
    bool placeholder;
    QString title;          // empty: no message
    QString firstLineStart;
};

class StartUpMissing : public DbProgramFixture, public ::testing::WithParamInterface<MissingCase> {};

// A missing file ends the program only after its window has been built: start() gives null, yet
// the window object exists, hidden and with an empty list. The list is empty even when only the
// placeholder picture is missing, so no records may have been loaded by then.
TEST_P(StartUpMissing, MessageThenEnd)
{
    const MissingCase& c = GetParam();
    // The files are written one by one here and not through install(), so that each can be left
    // out on its own.
    writeFile(QStringLiteral("Lang.lng"), c.lang);
    if (c.dataFile)
        writeFile(dataFileName(), threeRecords());
    if (c.placeholder)
        writePlaceholder();
    if (!c.title.isEmpty())
        boxes.answer(platform::vbOK);

    EXPECT_EQ(start(), nullptr);
    EXPECT_TRUE(ended);
    ASSERT_NE(m_mainWindow.get(), nullptr);
    EXPECT_FALSE(m_mainWindow.get()->isVisible());
    EXPECT_EQ(m_mainWindow.get()->recordList()->records()->count(), 0);
    if (c.title.isEmpty()) {
        EXPECT_TRUE(boxes.shown().isEmpty());
        return;
    }
    // Exactly one box may appear, also when both files are missing.
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& box = boxes.shown().first();
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(box.buttons, platform::MsgBoxButtons::OKOnly);
    // The text has five lines, with the second and fourth blank to set its three parts apart.
    const QStringList lines = box.text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(c.firstLineStart)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[3].isEmpty());
    if (c.dataFile)
        return;
    // The message about the data file must name it twice, each time with its full path in
    // quotation marks; the message about the pictures has returned above and is not held to this.
    const QString full = QLatin1Char('"') + path(dataFileName()) + QLatin1Char('"');
    EXPECT_EQ(box.text.count(full), 2) << box.text.toStdString();
}

// "EN" is no known code, so no caption set runs and the message falls back to German. With both
// files missing the data file's message is the one shown, so that file has to be checked first.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpMissing,
    ::testing::Values(
        MissingCase{"data_file_german", "DE", false, true, "Dateifehler", "Die Datei \""},
        MissingCase{"data_file_english", "UK", false, true, "File error", "Cannot find file \""},
        MissingCase{"data_file_without_caption_set_german", "EN", false, true, "Dateifehler", "Die Datei \""},
        MissingCase{"both_missing_only_data_message", "DE", false, false, "Dateifehler", "Die Datei \""},
        MissingCase{"placeholder_german", "DE", true, false, "Abbildungen nicht gefunden",
                    "Die Abbildungsdateien konnen nicht gefunden werden !"},
        MissingCase{"placeholder_dutch", "NL", true, false, "Afbeeldingen niet gevonden",
                    "De afbeeldingsbestanden zijn niet gevonden !"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// A data file whose second line cannot be taken in, with the number of records that must still be
// loaded.
struct IncompleteCase {
    const char* name;
    QByteArray lang;
    QByteArray data;
    int records;
    QString title;
    QString firstLine;
};

class StartUpIncomplete : public DbProgramFixture, public ::testing::WithParamInterface<IncompleteCase> {};

// A data file read in part or not at all is told at start; the program then goes on with
// what was read, and never rewrites the file.
TEST_P(StartUpIncomplete, ToldOnceThenGoesOn)
{
    const IncompleteCase& c = GetParam();
    install(c.lang, c.data);
    // Queued before start(), which shows the box and then carries on to a visible window.
    boxes.answer(platform::vbOK);
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), c.records);
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& box = boxes.shown().first();
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.icon, platform::MsgBoxIcon::Exclamation);
    // Blank lines split the text into four parts: what happened, the file's path, the lines left
    // out, and a closing part that is not compared. The third part ends with "(1): 2", which is
    // one line left out, the second one.
    const QStringList lines = box.text.split(QStringLiteral("\n\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], c.firstLine);
    EXPECT_EQ(lines[1], QDir::toNativeSeparators(f->dataFilePath()));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("(1): 2"))) << lines[2].toStdString();
    // The file must stay barred from writing for as long as the list lacks some of its lines.
    EXPECT_FALSE(dbcore::WindowProbe::dataFileWritable(*f));
}

// In the first and third case the key k comes twice, so the record "A" stays and "B" is refused.
// In the second case the x stands past the eleventh and last column, and its whole line is
// refused. The third case has an unknown language code, which must change neither the reading nor
// the German fallback text.
INSTANTIATE_TEST_SUITE_P(
    Reads, StartUpIncomplete,
    ::testing::Values(
        IncompleteCase{"repeated_key_german", "DE\r\n", "k\tA\r\nk\tB\r\n", 1, "Dateifehler",
                       "Die Datendatei konnte nur teilweise gelesen werden:"},
        IncompleteCase{"extra_value_english", "UK\r\n", "\tA\r\n\tB\t\t\t\t\t\t\t\t\t\t\t\tx\r\n", 1, "File error",
                       "The data file could be read only in part:"},
        IncompleteCase{"unknown_code_german", "XX\r\n", "k\tA\r\nk\tB\r\n", 1, "Dateifehler",
                       "Die Datendatei konnte nur teilweise gelesen werden:"}),
    [](const ::testing::TestParamInfo<IncompleteCase>& info) { return std::string(info.param.name); });

// A fault on opening the data file and the exact words it must be reported in.
struct UnreadableCase {
    const char* name;
    QByteArray lang;
    int openFault;  // the system's error as the data file is opened
    QString title;
    QString firstLine;
    QString reason;
};

class StartUpUnreadable : public DbProgramFixture, public ::testing::WithParamInterface<UnreadableCase> {};

// A data file that cannot be read is told at start with its reason in the program's language,
// whatever the system's locale; the program goes on with an empty list and never rewrites
// the file.
TEST_P(StartUpUnreadable, ToldWithTheReasonInTheProgramsLanguage)
{
    // The file itself is whole; only opening it fails. This tells the empty list that results
    // apart from one read from an empty file.
    const UnreadableCase& c = GetParam();
    install(c.lang, threeRecords());
    dbdata::failDataFileOpens(c.openFault);
    // The fault is set outside the fixture and would reach later tests. The guard takes it back,
    // with 0 for no fault, also when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] { dbdata::failDataFileOpens(0); });
    boxes.answer(platform::vbOK);
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->records()->count(), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::ShownMessageBox& box = boxes.shown().first();
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.icon, platform::MsgBoxIcon::Exclamation);
    const QStringList lines = box.text.split(QStringLiteral("\n\n"));
    ASSERT_EQ(lines.size(), 4) << box.text.toStdString();
    EXPECT_EQ(lines[0], c.firstLine);
    EXPECT_EQ(lines[1], QDir::toNativeSeparators(f->dataFilePath()));
    // Compared in full, so a reason in the system's own wording or language fails here.
    EXPECT_EQ(lines[2], c.reason);
    EXPECT_FALSE(dbcore::WindowProbe::dataFileWritable(*f));
}

// The error number selects the reason and the language file selects its language; EIO appears in
// German and in French to show that the two are independent.
INSTANTIATE_TEST_SUITE_P(
    Reads, StartUpUnreadable,
    ::testing::Values(
        UnreadableCase{"no_read_permission_english", "UK\r\n", EACCES, "File error", "The data file could not be read:",
                       "Reason: Permission denied"},
        UnreadableCase{"folder_put_at_the_name_german", "DE\r\n", EISDIR, "Dateifehler",
                       "Die Datendatei konnte nicht gelesen werden:", "Grund: Es ist ein Ordner"},
        UnreadableCase{"disk_fails_german", "DE\r\n", EIO, "Dateifehler",
                       "Die Datendatei konnte nicht gelesen werden:", "Grund: Ein-/Ausgabefehler"},
        UnreadableCase{"disk_fails_french", "FR\r\n", EIO, "Erreur de fichier",
                       "Impossible de lire le fichier de données :", "Raison : Erreur d'entrée/sortie"},
        UnreadableCase{"too_large_dutch", "NL\r\n", EFBIG, "Bestandsfout",
                       "Het gegevensbestand kon niet worden gelezen:", "Reden: Bestand te groot"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// The folder "Abb" is removed first, so that the only picture left is abb/ABB00.BMP, spelled
// differently in both folder and file name. On a file system that tells letter case apart, it is
// found only by a search that ignores case; a start without a message shows that it was.
TEST_F(StartUp, PlaceholderFoundWhateverItsLetterCase)
{
    writeFile(QStringLiteral("Lang.lng"), "DE\r\n");
    writeFile(dataFileName(), threeRecords());
    QDir(path(QStringLiteral("Abb"))).removeRecursively();
    QDir(dir.path()).mkpath(QStringLiteral("abb"));
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    ASSERT_TRUE(img.save(path(QStringLiteral("abb/ABB00.BMP")), "BMP"));
    EXPECT_NE(start(), nullptr);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A value list's length and its selected entry after start, where -1 means none and 0 the leading
// "NONE".
struct ListCase {
    const char* name;
    int count;
    int selected;
};

// Checks the generated value lists by their lengths, their ends and the places where the step
// between values changes.
TEST_F(StartUp, ValueListsAfterStart)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const ListCase cases[] = {
        {"cboDar", 2, -1}, {"cboU", 51, 0}, {"cboI", 186, 0}, {"cboP", 172, 0}, {"cboCase", 18, 0}, {"cboCase2", 18, -1},
    };
    for (const ListCase& c : cases) {
        auto* box = f->control<platform::VbComboBox>(QString::fromLatin1(c.name));
        EXPECT_EQ(box->ListCount(), c.count) << c.name;
        EXPECT_EQ(box->ListIndex(), c.selected) << c.name;
        // The text must agree with the selection: "NONE" for entry 0, empty where nothing is
        // selected.
        EXPECT_EQ(box->text(), c.selected == 0 ? QStringLiteral("NONE") : QString()) << c.name;
    }
    auto items = [](platform::VbComboBox* c) {
        QStringList all;
        for (int i = 0; i < c->ListCount(); ++i)
            all << c->List(i);
        return all;
    };
    const QStringList current = items(f->control<platform::VbComboBox>("cboI"));
    const QStringList power = items(f->control<platform::VbComboBox>("cboP"));
    // These are the joints between step sizes: after 0,95 comes 1 and then 1,1, and after 5 comes
    // 5,5. A joint built wrongly would repeat or skip a value. A value that is absent gives -1
    // from indexOf, which cannot equal another place plus one, so each line also proves that its
    // value is in the list.
    EXPECT_EQ(current.indexOf(QStringLiteral("1")), current.indexOf(QStringLiteral("0,95")) + 1);
    EXPECT_EQ(current.indexOf(QStringLiteral("1,1")), current.indexOf(QStringLiteral("1")) + 1);
    EXPECT_EQ(current.indexOf(QStringLiteral("5,5")), current.indexOf(QStringLiteral("5")) + 1);
    EXPECT_EQ(power.indexOf(QStringLiteral("2")), power.indexOf(QStringLiteral("1,95")) + 1);
    EXPECT_EQ(power.indexOf(QStringLiteral("2,5")), power.indexOf(QStringLiteral("2")) + 1);
    EXPECT_EQ(current.last(), QStringLiteral("500"));
    EXPECT_EQ(items(f->control<platform::VbComboBox>("cboU")).last(), QStringLiteral("2000"));
    EXPECT_EQ(power.last(), QStringLiteral("1000"));
    // removeDuplicates returns how many entries it took out, so 0 means that no value occurs
    // twice; it works on a copy and leaves the list under test alone.
    EXPECT_EQ(QStringList(current).removeDuplicates(), 0);
    EXPECT_EQ(items(f->control<platform::VbComboBox>("cboDar")), (QStringList{"Yes", "No"}));
}

// The lists are filled during start, so the regional settings have to be set before it. Entry 0 is
// "NONE", which makes entry 1 the smallest current, "0.05" with a point; entry 50 is the last of
// the 51 voltages and must carry no grouping sign.
TEST_F(StartUp, ValueListsUseTheRegionalDecimalSign)
{
    platform::Regional::set(platform::RegionalSettings::english());
    install(QByteArray("UK\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->control<platform::VbComboBox>("cboI")->List(1), QStringLiteral("0.05"));
    EXPECT_EQ(f->control<platform::VbComboBox>("cboU")->List(50), QStringLiteral("2000"));
}

// Checks places and first states together, right after start and before any input.
TEST_F(StartUp, ControlsAtTheirPlaces)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    // Outer 9855 x 6525 twips = 657 x 435 px; the client is 651 x 410 with the menu bar.
    EXPECT_EQ(f->size(), QSize(651, 410));
    // The menu bar's 19 pixels are part of the 410 checked above.
    EXPECT_EQ(f->menuBar()->height(), 19);
    // Each detail box under its heading cell; the record list as wide as the detail area,
    // below the panels.
    const dbprofile::DbProfile& p = f->profile();
    // offTheirCells returns the controls that miss their heading cell, so an empty list means that
    // each one fits. The controls must be given in the order of the cells.
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image1"), p.strip1.cellLefts,
                                         {f->control<platform::VbTextBox>("txtPol"),
                                                 f->control<platform::VbTextBox>("txtU"),
                                                 f->control<platform::VbTextBox>("txtI"),
                                                 f->control<platform::VbTextBox>("txtP"),
                                                 f->control<platform::VbTextBox>("txthfe"),
                                                 f->control<platform::VbComboBox>("cboCase2")}),
              QStringList());
    EXPECT_EQ(layoutcheck::offTheirCells(f->control<platform::VbPicture>("Image2"), p.strip2.cellLefts,
            {f->control<platform::VbTextBox>("txtRep"), f->control<platform::VbComboBox>("cboDar"),
            f->control<platform::VbLabel>("lblAbb"), f->control<platform::VbTextBox>("txtMenge")}),
              QStringList());
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->x(), f->control<platform::VbFrame>("Frame1")->x());
    EXPECT_EQ(f->control<platform::VbListView>("ListView1")->width(), f->control<platform::VbFrame>("Frame1")->width());
    // bottom() of a QRect is the last row still inside it, so a greater y means that the list and
    // the frame share no row.
    EXPECT_GT(f->control<platform::VbListView>("ListView1")->y(), f->control<platform::VbFrame>("Frame2")->geometry().bottom());
    EXPECT_FALSE(f->control<platform::VbListView>("ListView1")->isVisible());
    EXPECT_FALSE(f->control<platform::VbCommandButton>("cmdSearch")->isEnabled());
    EXPECT_FALSE(f->control<platform::VbTextBox>("txtType")->isVisible());
    EXPECT_TRUE(f->control<platform::VbTextBox>("txtPol")->isReadOnly());
    EXPECT_TRUE(f->control<platform::VbCheckBox>("chk100")->isChecked());
    EXPECT_EQ(f->control<platform::VbLabel>("lblAbb2")->caption(), QStringLiteral("NONE"));
    // The range is negative because a bar's value falls when it is moved up: a step up from -3 to
    // -4 raises the quantity from 3 to 4. The quantity therefore lies between 0 and 9999.
    EXPECT_EQ(f->control<platform::VbScrollBar>("VScroll1")->minimum(), -9999);
    EXPECT_EQ(f->control<platform::VbScrollBar>("VScroll1")->maximum(), 0);
    // An ASSERT, since the next line follows the pointer.
    ASSERT_TRUE(dbcore::WindowProbe::menuImages(*f));
    EXPECT_EQ(dbcore::WindowProbe::menuImages(*f)->count(), 17);
    // Working controls lie below the client area.
    EXPECT_GE(f->control<platform::VbLabel>("lblLang")->geometry().top(), f->control<QWidget>("client")->height());
    EXPECT_GE(f->control<platform::VbTextBox>("Text2")->geometry().top(), f->control<QWidget>("client")->height());
}

// Text set by the program may be of any length and must come back whole, here 250 characters.
// Typing is cut off: of the 20 letters typed into the search box, the first 15, A to O, remain.
TEST_F(StartUp, TypingLimitsApplyToTypingOnly)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const QString longRep(250, QLatin1Char('x'));
    f->control<platform::VbTextBox>("txtRep")->setText(longRep);
    EXPECT_EQ(f->control<platform::VbTextBox>("txtRep")->text(), longRep);
    f->control<platform::VbTextBox>("txtSuch")->setFocus();
    QTest::keyClicks(f->control<platform::VbTextBox>("txtSuch"), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(f->control<platform::VbTextBox>("txtSuch")->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
}

// A program whose window is refused ends in order: the refusal on standard error and a
// failed exit status, neither an abort nor a message box that would wait for a click.
TEST(RefusedStartUp, EndsWithTheMessageOnStandardError)
{
    // Run as a process of its own, as the end of the program would otherwise be the end of the
    // tests.
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program run where there is no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUMORA_REFUSED_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForStarted());
    // A program that waits for a click never finishes, so the wait is limited to 60 seconds. The
    // process is then killed before the ASSERT leaves the test.
    const bool ended = program.waitForFinished(60000);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ended) << "the program waits";
    // NormalExit rules out an abort or crash, which the exit code alone would not show.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    // Looks for the message within the output, so other lines on standard error do no harm; the
    // line end belongs to what is looked for.
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError())
                    .contains(QStringLiteral("The record window of Testprogramm cannot be built: the caption set UK "
                                             "gives its own caption for Label66, which the program's list of "
                                             "captioned controls lacks.\n")));
}

// Draws the window into a picture and keeps it in the output folder for looking at; only its size
// is checked.
TEST_F(StartUp, RendersTheMainWindow)
{
    install(QByteArray("DE\r\n"), threeRecords());
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    const QImage shot = f->grab().toImage();
    // Compared in device-independent pixels, because on a scaled display the picture itself has
    // more pixels than the window's 651 x 410.
    EXPECT_EQ(shot.deviceIndependentSize().toSize(), QSize(651, 410));
    EXPECT_TRUE(shot.save(testsupport::outputDir() + QStringLiteral("/quarvo-main-window.png")));
}

} // namespace
