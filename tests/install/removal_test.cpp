/*
 * Checks that an installation can be removed completely, partly or not at all, and that whatever
 * does not belong to it stays on the disk. Most tests install real files below home(), then drive
 * the uninstaller's window through a PurgelRun, whose message boxes take their answers from a
 * queue filled beforehand. Others call checkInstallation and hand its result to
 * removeInstallation, or compare the text functions directly. Three files steer what happens: the
 * record, which names the folder; the manifest inside that folder, which must agree with it; and
 * Lang.lng beside it, which selects the language. The expected state is read back from the disk
 * afterwards, often as a snapshot compared with one taken before the run.
 */
#include "installfixture.h"

#include "install/Purgel/form1.h"
#include "install/core/removal.h"
#include "install/core/shortcut.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"
#include "support/accessnames.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>

using namespace install;

namespace {

// The installation folder in the notation used by the record and the manifest. On the disk it lies
// under home(), so H:\Programme is home() + "/Programme". The closing backslash belongs to the
// form: the same path without it is refused as a record.
const QString kFolder = QStringLiteral("H:\\Programme\\Lumora\\");

} // namespace

// Gives its tests a finished French installation to remove. Tests that install in several
// languages, or need drive C arranged before installing, derive from InstallTest instead.
class RemovalTest : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        // A local object, so its lifetime covers the installation and ends before the test body
        // starts.
        platform::FixedClock clock;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test tries to remove
        // an installation that was not made.
        ASSERT_TRUE(installFiles(request(QStringLiteral("Français"))).installed);
    }
};

// Follows one full removal from the window's first texts to the empty places on the disk. The
// French captions show that the language comes from the installation, as the test itself sets
// none.
TEST_F(RemovalTest, PurgelAsksInTheInstalledLanguageAndRemovesEverything)
{
    expectPlacesInsideHome();
    PurgelRun run;
    ASSERT_TRUE(run.start());
    purgel::Form1& form = *run.form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Purgel 4.0.0"));
    EXPECT_EQ(run.caption("lblPfad"), kFolder);
    EXPECT_EQ(run.caption("lblLang"), QStringLiteral("FR"));
    EXPECT_EQ(run.button("cmdOK")->text(), QStringLiteral("Continuer"));
    EXPECT_EQ(run.button("cmdCancel")->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(run.caption("lbl1"), QStringLiteral("Désinstallation"));
    EXPECT_EQ(run.caption("lblDesktop"), desktop() + QLatin1Char('/'));
    EXPECT_EQ(run.caption("lblStartmenü"), applications() + QLatin1Char('/'));
    // Without a close button in the title bar, the user's choice goes through the two buttons.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);

    // Both answers must be queued before the click, because click() returns only after the
    // question, the removal and the result box are through. Yes goes to the question, OK to the
    // result.
    run.boxes.answer(platform::vbYes);
    run.boxes.answer(platform::vbOK);
    run.button("cmdOK")->click();
    ASSERT_EQ(run.boxes.shown().size(), 2);
    EXPECT_EQ(run.boxes.shown()[0].title, QStringLiteral("Confirmez la désinstallation"));
    // With No as the default button, Return pressed on the question removes nothing.
    EXPECT_EQ(run.boxes.shown()[0].defaultButton, platform::vbNo);
    EXPECT_EQ(run.boxes.shown()[1].text, QStringLiteral("Lumora a été totalement désinstallée de votre système.\n\n"
                                                        "Dossier d'installation : H:\\Programme\\Lumora\\"));
    EXPECT_EQ(run.boxes.shown()[1].title, QStringLiteral("Lumora-Purgel"));
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(QFileInfo::exists(installed()));
    EXPECT_FALSE(QFileInfo::exists(recordPath()));
    EXPECT_FALSE(QFileInfo::exists(desktop() + QLatin1Char('/') + kShortcutName));
    EXPECT_FALSE(QFileInfo::exists(applications() + QLatin1Char('/') + kShortcutName));
    // The removal ends at the Lumora folder: its parent stays, although it is empty of the
    // installation now.
    EXPECT_TRUE(QFileInfo(home() + QStringLiteral("/Programme")).isDir());
}

TEST_F(RemovalTest, TheButtonsStandWholeInTheWindow)
{
    PurgelRun run;
    ASSERT_TRUE(run.start());
    // A child of a window not yet shown reports isVisible() as false, so without this call the
    // visibility checks below would pass whatever the controls' own state.
    run.form->show();
    for (const char* name : {"cmdOK", "cmdCancel", "lbl1", "lbl2", "Image1"})
        EXPECT_TRUE(run.form->rect().contains(run.form->control<QWidget>(name)->geometry())) << name;
    // The working values lie below the client area, hidden: no screen reader shows them.
    for (const char* name : {"lblPfad", "lblLang", "lblDesktop", "lblStartmenü", "File1"}) {
        QWidget* value = run.form->control<QWidget>(name);
        // y() counts from the parent's top edge: in a window 200 high the rows 0 to 199 show, so a
        // control at y 200 is already out of sight.
        EXPECT_GE(value->y(), run.form->height()) << name;
        EXPECT_FALSE(value->isVisible()) << name;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(value);
        // Stops here on a null interface, since the next check dereferences it.
        ASSERT_TRUE(spoken) << name;
        EXPECT_TRUE(spoken->state().invisible) << name;
    }
    // Hiding the label must not empty it: it still carries the folder.
    EXPECT_EQ(run.caption("lblPfad"), kFolder);
}

// Through the bridge a screen reader meets what a sighted user reads: the picture down the
// edge and the rule above the buttons stay on the screen but are met by no reader, and
// nothing blank or out of view is reported as showing.
TEST_F(RemovalTest, AScreenReaderMeetsOnlyWhatTheWindowShows)
{
    PurgelRun run;
    ASSERT_TRUE(run.start());
    run.form->show();
    // Guards against meeting the check below by simply hiding the picture, which must stay visible
    // on the screen.
    EXPECT_TRUE(run.form->control<QWidget>("Image1")->isVisible());
    // Both lists hold descriptions of offending controls, so a single emptiness check covers them,
    // and a failure prints one entry per line.
    const QStringList met = accessnames::shownBlank(run.form.get()) + accessnames::shownOutOfView(run.form.get());
    EXPECT_TRUE(met.isEmpty()) << met.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RemovalTest, NoAndCancelLeaveEverything)
{
    // Maps names to file contents, so the comparison at the end notices a changed file as well as
    // a missing or added one.
    const QMap<QString, QByteArray> before = snapshot();
    {
        // The run lives in its own block and is destroyed before the second snapshot, which
        // therefore also covers anything done while closing.
        PurgelRun run;
        ASSERT_TRUE(run.start());
        run.boxes.answer(platform::vbNo);
        run.button("cmdOK")->click();
        // No leads back to the window rather than out of the program, so both buttons must be
        // usable again for the Cancel that follows.
        EXPECT_FALSE(run.ended);
        EXPECT_TRUE(run.button("cmdOK")->isEnabled());
        EXPECT_TRUE(run.button("cmdCancel")->isEnabled());
        run.button("cmdCancel")->click();
        EXPECT_TRUE(run.ended);
        // The one queued answer went to the question, so a box opened by Cancel would have found
        // none and be listed here.
        EXPECT_TRUE(run.boxes.unscripted().isEmpty());
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RemovalTest, ReturnOnTheFocusedCancelButtonCancels)
{
    const QMap<QString, QByteArray> before = snapshot();
    PurgelRun run;
    ASSERT_TRUE(run.start());
    run.form->show();
    // The key goes to whichever button has the focus, so the test sets it explicitly instead of
    // relying on the window's starting state.
    run.button("cmdCancel")->setFocus();
    QTest::keyClick(run.button("cmdCancel"), Qt::Key_Return);
    EXPECT_TRUE(run.ended);
    // Cancel ends the run without a question, so not even a box that was answered may have
    // appeared.
    EXPECT_TRUE(run.boxes.shown().isEmpty());
    EXPECT_EQ(snapshot(), before);
}

// Coming back from the question's message box or from another program keeps the focus
// where the user left it: after No, Return asks again instead of pressing Cancel.
TEST_F(RemovalTest, ReturningFromTheQuestionKeepsTheFocusOnNext)
{
    PurgelRun run;
    ASSERT_TRUE(run.start());
    run.form->show();
    QApplication::setActiveWindow(run.form.get());
    // The window opens with the focus on Cancel. The focus is then moved to the other button, so
    // that code putting it back to its starting place on every activation would show up below.
    EXPECT_TRUE(run.button("cmdCancel")->hasFocus());
    run.button("cmdOK")->setFocus();

    // Stands in for the real question: showing, activating and hiding it sends the form through
    // the same loss and return of activation without a blocking box.
    QMessageBox question;
    question.show();
    QApplication::setActiveWindow(&question);
    question.hide();
    QApplication::setActiveWindow(run.form.get());
    EXPECT_TRUE(run.button("cmdOK")->hasFocus());

    QApplication::setActiveWindow(nullptr);   // another program
    QApplication::setActiveWindow(run.form.get());
    EXPECT_TRUE(run.button("cmdOK")->hasFocus());

    // One box shown and a run not ended together prove that Return reached cmdOK: Cancel would
    // have ended the run and shown no box.
    run.boxes.answer(platform::vbNo);
    QTest::keyClick(run.button("cmdOK"), Qt::Key_Return);
    EXPECT_EQ(run.boxes.shown().size(), 1);
    EXPECT_FALSE(run.ended);
}

// A language file with another code, or none: the language the manifest names, German for a
// manifest of an earlier copy job, which names none.
TEST_F(RemovalTest, AnUnknownLanguageCodeFallsBackToTheInstalledOneOrGerman)
{
    const QString manifest = installed() + QLatin1Char('/') + kManifestName;
    // Holds the later cases to their premise. They cut out exactly this second line, and if it
    // were written differently the replacement would find nothing and leave the language named.
    ASSERT_TRUE(readFile(manifest).startsWith("H:\\Programme\\Lumora\\\r\n[language] FR\r\n"));
    struct Case {
        const char* what;
        // std::nullopt means no Lang.lng at all, while an empty QByteArray means a file of zero
        // bytes; the two are separate cases with the same outcome.
        std::optional<QByteArray> languageFile;
        // False drops the manifest's language line, giving the form of an earlier copy job.
        bool languageLine;
        const char* code;
        // The beginning of the question, compared with startsWith, since the text goes on to name
        // the folder.
        const char* question;
    };
    const Case cases[] = {
        {"an unknown code", QByteArray("XX\r\n"), true, "FR", "Voulez-vous désinstaller la Lumora d'Brevik v4 ?"},
        {"an empty file", QByteArray(), true, "FR", "Voulez-vous désinstaller la Lumora d'Brevik v4 ?"},
        {"no file", std::nullopt, true, "FR", "Voulez-vous désinstaller la Lumora d'Brevik v4 ?"},
        {"an unknown code, an earlier manifest", QByteArray("XX\r\n"), false, "DE",
         "Soll ''Brevik´s Lumora v4'' wirklich entfernt werden ?"},
        {"no file, an earlier manifest", std::nullopt, false, "DE", "Soll ''Brevik´s Lumora v4'' wirklich entfernt werden ?"},
    };
    // Read once before the loop, so each case starts from the full manifest and not from the one
    // the case before it left.
    const QByteArray withLine = readFile(manifest);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first in each case, so that nothing is left from the previous one when the case
        // writes no file.
        QFile::remove(installed() + QStringLiteral("/Lang.lng"));
        if (c.languageFile)
            writeFile(installed() + QStringLiteral("/Lang.lng"), *c.languageFile);
        // replace() edits the array in place, so it works on a copy and withLine stays whole for
        // the next case.
        writeFile(manifest, c.languageLine ? withLine : QByteArray(withLine).replace("[language] FR\r\n", ""));
        // A manifest without the language line must still pass the check, or the fallback to
        // German could never be reached.
        ASSERT_TRUE(checkInstallation(kFolder));
        PurgelRun run;
        run.form->setProgramFile(installed() + QStringLiteral("/Purgel"));
        ASSERT_TRUE(run.start());
        EXPECT_EQ(run.caption("lblLang"), QString::fromLatin1(c.code));
        // No keeps the installation in place, which the next case needs.
        run.boxes.answer(platform::vbNo);
        run.button("cmdOK")->click();
        ASSERT_EQ(run.boxes.shown().size(), 1);
        EXPECT_TRUE(run.boxes.shown()[0].text.startsWith(QString::fromUtf8(c.question))) << run.boxes.shown()[0].text.toStdString();
        EXPECT_TRUE(QFileInfo(installed()).isDir());
    }
}

// Files of the user's in the installation folder stay, with their folders, the manifest
// and the record, so that a second run can finish once they are gone.
TEST_F(RemovalTest, UserFilesSurviveAndASecondRunFinishes)
{
    // One foreign file lies in a folder the installation uses itself, the other in a folder of the
    // user's own, so both kinds of folder have to survive.
    writeFile(installed() + QStringLiteral("/Dat/mine.zdt"), "my own records");
    writeFile(installed() + QStringLiteral("/Extra/notes.txt"), "notes");
    const QByteArray record = readFile(recordPath());
    {
        PurgelRun run;
        ASSERT_TRUE(run.start());
        EXPECT_EQ(run.removeConfirmed(), QStringLiteral("Lumora n'a pas pu être totalement désinstallée.\n\n"
                                                        "Reste dans H:\\Programme\\Lumora\\ :\n"
                                                        "Dat\\mine.zdt\nExtra\\notes.txt"));
    }
    EXPECT_EQ(readFile(installed() + QStringLiteral("/Dat/mine.zdt")), "my own records");
    EXPECT_EQ(readFile(installed() + QStringLiteral("/Extra/notes.txt")), "notes");
    // The second run finds the installation through this record, so it has to stay byte for byte
    // after an incomplete removal.
    EXPECT_EQ(readFile(recordPath()), record);
    // The program's own file goes even though the user's file beside it keeps the folder. Abb
    // holds nothing foreign and disappears entirely.
    EXPECT_FALSE(QFileInfo::exists(installed() + QStringLiteral("/Dat/Si.zdt")));
    EXPECT_FALSE(QFileInfo::exists(installed() + QStringLiteral("/Abb")));
    EXPECT_FALSE(QFileInfo::exists(desktop() + QLatin1Char('/') + kShortcutName));

    QFile::remove(installed() + QStringLiteral("/Dat/mine.zdt"));
    QDir(installed() + QStringLiteral("/Extra")).removeRecursively();
    PurgelRun second;
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.button("cmdOK")->text(), QStringLiteral("Continuer"));
    second.boxes.answer(platform::vbYes);
    second.boxes.answer(platform::vbOK);
    second.button("cmdOK")->click();
    ASSERT_EQ(second.boxes.shown().size(), 2);
    // The second run speaks the installation's language too.
    EXPECT_EQ(second.boxes.shown()[1].text, QStringLiteral("Lumora a été totalement désinstallée de votre système.\n\n"
                                                           "Dossier d'installation : H:\\Programme\\Lumora\\"));
    // Now the folder goes with the manifest the first run had kept in it, and the record with
    // them.
    EXPECT_FALSE(QFileInfo::exists(installed()));
    EXPECT_FALSE(QFileInfo::exists(recordPath()));
}

// Every run of an installation's uninstaller speaks the installation's language: the one
// installed, or the one the user switched the programs to since; the second run, after
// the user's file that kept the first from finishing is gone, too.
TEST_F(InstallTest, EveryRunOfPurgelSpeaksTheInstallationsLanguage)
{
    struct Case {
        const char* installedIn;
        const char* switchedTo;   // written into Lang.lng after the installation; "" for none
        const char* next;
        // This text and the next are the beginnings of the result for the first and the second
        // run; the folder and the leftovers that follow are not compared.
        const char* incomplete;
        const char* complete;
    };
    const Case cases[] = {
        {"English", "", "Next", "The Lumora could not be completely removed from your system.",
         "The Lumora has been completely removed from your system."},
        {"English", "NL", "Verder", "Lumora is niet volledig van uw systeem verwijderd.",
         "Lumora is voledig van uw systeem verwijderd."},
        {"Deutsch", "", "Weiter", "Lumora konnte nicht vollständig von Ihrem System entfernt werden.",
         "Lumora konnte vollständig von Ihrem System entfernt werden."},
    };
    platform::FixedClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installedIn) + " " + c.switchedTo);
        // Each case can install afresh because the one before it ended with the folder gone.
        ASSERT_TRUE(installFiles(request(QString::fromUtf8(c.installedIn))).installed);
        // Tests the first character, so "" skips the write. In the second case "NL" replaces the
        // English of the installation, and the button must read "Verder".
        if (*c.switchedTo)
            writeFile(installed() + QStringLiteral("/Lang.lng"), QByteArray(c.switchedTo) + "\r\n");
        writeFile(installed() + QStringLiteral("/Dat/mine.zdt"), "the user's");
        // The first pass meets the user's file and ends incomplete. The file is deleted at the end
        // of that pass, so the second pass over the same folder ends complete; there the deletion
        // finds nothing and does no harm.
        for (const bool first : {true, false}) {
            SCOPED_TRACE(first ? "first run" : "second run");
            PurgelRun run;
            run.form->setProgramFile(installed() + QStringLiteral("/Purgel"));
            ASSERT_TRUE(run.start());
            EXPECT_EQ(run.button("cmdOK")->text(), QString::fromUtf8(c.next));
            EXPECT_TRUE(run.removeConfirmed().startsWith(QString::fromUtf8(first ? c.incomplete : c.complete)));
            QFile::remove(installed() + QStringLiteral("/Dat/mine.zdt"));
        }
        EXPECT_FALSE(QFileInfo::exists(installed()));
    }
}

// Nothing is deleted through a symlink, and a shortcut that starts something else stays.
TEST_F(RemovalTest, LinksAndForeignShortcutsAreLeftAlone)
{
    const QString outside = home() + QStringLiteral("/precious");
    writeFile(outside + QStringLiteral("/Si.zdt"), "precious data");
    writeFile(outside + QStringLiteral("/th01.bmp"), "precious picture");
    // The installed file gives way to a link of the same name, so its path still looks like the
    // program's own while the data behind it lies outside the folder.
    QFile::remove(installed() + QStringLiteral("/Dat/Si.zdt"));
    QFile::link(outside + QStringLiteral("/Si.zdt"), installed() + QStringLiteral("/Dat/Si.zdt"));
    // Here a whole folder becomes a link: a path such as Abb\th01.bmp would now lead through it to
    // the picture outside.
    QDir(installed() + QStringLiteral("/Abb")).removeRecursively();
    QFile::link(outside, installed() + QStringLiteral("/Abb"));
    // The desktop shortcut keeps its file name but starts another program, so the name alone must
    // not be enough to delete it. The one among the applications is left as installed and does go.
    writeFile(desktop() + QLatin1Char('/') + kShortcutName, desktopEntry(QStringLiteral("Other"), home() + QStringLiteral("/other/Lumora"), home()));

    const std::optional<Installation> found = checkInstallation(kFolder);
    ASSERT_TRUE(found);
    expectPlacesInsideHome();
    const RemovalResult result = removeInstallation(*found, desktop(), applications());
    // Links left in place count as leftovers, so the removal is incomplete and the record stays
    // for a later run.
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(readFile(outside + QStringLiteral("/Si.zdt")), "precious data");
    EXPECT_EQ(readFile(outside + QStringLiteral("/th01.bmp")), "precious picture");
    // Looks at the link itself: neither it nor its target may be gone.
    EXPECT_TRUE(QFileInfo(installed() + QStringLiteral("/Dat/Si.zdt")).isSymLink());
    EXPECT_TRUE(QFileInfo(desktop() + QLatin1Char('/') + kShortcutName).isFile());
    EXPECT_FALSE(QFileInfo::exists(applications() + QLatin1Char('/') + kShortcutName));
    EXPECT_TRUE(QFileInfo::exists(recordPath()));
}

struct RefusedRecord {
    // Becomes part of the test's name, for which GoogleTest allows only letters, digits and
    // underscores, without duplicates.
    const char* name;
    // The record's first line without its line end, which the test adds.
    QByteArray line;
};

class RefusedRecordTest : public RemovalTest, public ::testing::WithParamInterface<RefusedRecord> {};

// A record that does not name a checked installation: the German message, nothing deleted,
// the record unchanged.
TEST_P(RefusedRecordTest, NothingIsTouched)
{
    // This folder exists but holds no manifest, so the NoManifest case cannot be refused merely
    // because the folder is missing.
    QDir().mkpath(home() + QStringLiteral("/real/Lumora"));
    QFile::link(home() + QStringLiteral("/Programme"), home() + QStringLiteral("/link"));
    QFile::copy(installed() + QLatin1Char('/') + kManifestName, home() + QStringLiteral("/Programme/") + kManifestName);
    // A record is the folder, an empty line and a date, each ended by CR LF. Only the folder line
    // varies here.
    const QByteArray record = GetParam().line + "\r\n\r\n15.03.2024\r\n";
    writeFile(recordPath(), record);
    const QMap<QString, QByteArray> before = snapshot();

    // No program file inside the installation is set, which would let the uninstaller fall back on
    // the folder it lies in, so the record alone decides.
    PurgelRun run;
    run.boxes.answer(platform::vbOK);
    EXPECT_FALSE(run.start());
    ASSERT_EQ(run.boxes.shown().size(), 1);
    EXPECT_EQ(run.boxes.shown()[0].title, QStringLiteral("Lumora kann nicht gefunden werden"));
    EXPECT_EQ(run.boxes.shown()[0].text, QStringLiteral("Lumora ist auf Ihrem System nicht, oder nicht richtig "
                                                        "installiert.\n\nPurgel kann nicht ausgeführt werden."));
    EXPECT_EQ(run.boxes.shown()[0].icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(readFile(recordPath()), record);
}

// Several entries are close to the accepted H:\Programme\Lumora\: DotDot and Dot lead to the same
// folder, EmptyName doubles a backslash, OtherCase changes only the case, and NoTrailingBackslash
// lacks the last character. The path is therefore judged as it is written, not by where it leads.
// The function at the end takes each test's name from the entry.
INSTANTIATE_TEST_SUITE_P(
    Records, RefusedRecordTest,
    ::testing::Values(RefusedRecord{"DriveRoot", "H:\\"}, RefusedRecord{"DotDot", "H:\\Programme\\..\\Programme\\Lumora\\"},
                      RefusedRecord{"Dot", "H:\\Programme\\.\\Lumora\\"}, RefusedRecord{"Symlink", "H:\\link\\Lumora\\"},
                      RefusedRecord{"NoDrive", "\\Programme\\Lumora\\"}, RefusedRecord{"EmptyLine", ""},
                      RefusedRecord{"EmptyName", "H:\\Programme\\\\Lumora\\"},
                      RefusedRecord{"NotNamedLumora", "H:\\Programme\\"},
                      RefusedRecord{"OtherCase", "H:\\Programme\\LUMORA\\"},
                      RefusedRecord{"UnmappedDrive", "Q:\\Programme\\Lumora\\"},
                      RefusedRecord{"CdromDrive", "D:\\Lumora\\"},
                      RefusedRecord{"NoManifest", "H:\\real\\Lumora\\"},
                      RefusedRecord{"NoTrailingBackslash", "H:\\Programme\\Lumora"}),
    [](const ::testing::TestParamInfo<RefusedRecord>& info) { return std::string(info.param.name); });

TEST_F(RemovalTest, AManifestThatNamesAnotherFolderOrEscapesIsRefused)
{
    const QString manifest = installed() + QLatin1Char('/') + kManifestName;
    const QByteArray original = readFile(manifest);
    writeFile(manifest, "H:\\Other\\Lumora\\\r\nDat\\Si.zdt\r\n");
    EXPECT_FALSE(checkInstallation(kFolder));
    // The manifest is valid apart from one added entry, and that one is enough to refuse it whole.
    // From home()/Programme/Lumora the two steps up would reach home()/precious.
    writeFile(manifest, QByteArray(original).append("..\\..\\precious\r\n"));
    EXPECT_FALSE(checkInstallation(kFolder));
    // An entry with an empty part between two backslashes is refused as well.
    writeFile(manifest, QByteArray(original).append("Dat\\\\x\r\n"));
    EXPECT_FALSE(checkInstallation(kFolder));
    // Accepting the unchanged manifest again shows that the refusals came from the edits and not
    // from the surroundings.
    writeFile(manifest, original);
    EXPECT_TRUE(checkInstallation(kFolder));
}

// A record that a newer installation wrote meanwhile names another folder: it stays.
TEST_F(RemovalTest, ARecordOfAnotherInstallationStays)
{
    // Checked while the record still names this folder; the record is rewritten afterwards, as if
    // another installation had finished in between.
    const std::optional<Installation> found = checkInstallation(kFolder);
    ASSERT_TRUE(found);
    writeFile(recordPath(), "H:\\Neu\\Lumora\\\r\n\r\n15.03.2024\r\n");
    // The removal counts as complete although the record file is still there, because a record
    // naming another folder is not a leftover of this one.
    EXPECT_TRUE(removeInstallation(*found, desktop(), applications()).complete);
    EXPECT_EQ(readFile(recordPath()), "H:\\Neu\\Lumora\\\r\n\r\n15.03.2024\r\n");
}

TEST_F(RemovalTest, NoRecordShowsOnlyTheGermanMessage)
{
    // The installation itself is intact; without the record and without a program file inside the
    // folder, the run has nothing that leads to it.
    QFile::remove(recordPath());
    PurgelRun run;
    run.boxes.answer(platform::vbOK);
    EXPECT_FALSE(run.start());
    ASSERT_EQ(run.boxes.shown().size(), 1);
    EXPECT_EQ(run.boxes.shown()[0].title, QStringLiteral("Lumora kann nicht gefunden werden"));
    EXPECT_TRUE(QFileInfo(installed()).isDir());
}

// When the record names no installation (another folder, nothing, or there is no record),
// the uninstaller inside a finished installation removes that one, its own: the question
// and the result name it, in the language of its own Lang.lng, and the record stays as it
// was. A manifest that names another folder is still refused.
TEST_F(RemovalTest, WhenTheRecordNamesNoInstallationTheInstalledPurgelRemovesItsOwn)
{
    // A folder without an installation, an empty first line, and no record file at all.
    const std::optional<QByteArray> records[] = {QByteArray("H:\\Daten\\\r\n\r\n15.03.2024\r\n"), QByteArray("\r\n"),
                                                 std::nullopt};
    for (const std::optional<QByteArray>& record : records) {
        SCOPED_TRACE(record ? record->toStdString() : "no record");
        // The first pass uses the installation from SetUp; each later one needs a new one, because
        // the pass before it removed the folder.
        if (!QFileInfo::exists(installed())) {
            platform::FixedClock clock;
            ASSERT_TRUE(installFiles(request()).installed);
        }
        // Written after the installation, as is the record below, because installing writes a
        // record of its own. UK differs from the French of SetUp, so the English texts must come
        // from this file.
        writeFile(installed() + QStringLiteral("/Lang.lng"), "UK\r\n");
        if (record)
            writeFile(recordPath(), *record);
        else
            QFile::remove(recordPath());
        PurgelRun run;
        // Must be set before start(), which looks for an installation; this path is what leads it
        // to the folder when the record does not.
        run.form->setProgramFile(installed() + QStringLiteral("/Purgel"));
        ASSERT_TRUE(run.start());
        EXPECT_EQ(run.caption("lblPfad"), kFolder);
        EXPECT_EQ(run.button("cmdOK")->text(), QStringLiteral("Next"));
        const QString result = run.removeConfirmed();
        ASSERT_EQ(run.boxes.shown().size(), 2);
        EXPECT_EQ(run.boxes.shown()[0].text, QStringLiteral("Are you sure you want to remove the Brevik Electronics Lumora v4 ?\n\n"
                                                            "The installation removed is the one in:\nH:\\Programme\\Lumora\\"));
        EXPECT_EQ(result, QStringLiteral("The Lumora has been completely removed from your system.\n\n"
                                         "Installation folder: H:\\Programme\\Lumora\\"));
        EXPECT_FALSE(QFileInfo::exists(installed()));
        if (record)
            EXPECT_EQ(readFile(recordPath()), *record);
        else
            EXPECT_FALSE(QFileInfo::exists(recordPath()));
    }

    platform::FixedClock clock;
    ASSERT_TRUE(installFiles(request()).installed);
    QFile::remove(recordPath());
    const QString manifest = installed() + QLatin1Char('/') + kManifestName;
    // The folder and its contents stay, but the manifest now claims H:\Anders\Lumora\, so even the
    // uninstaller inside it may not take the folder for its own.
    writeFile(manifest, readFile(manifest).replace("H:\\Programme\\Lumora\\", "H:\\Anders\\Lumora\\"));
    const QMap<QString, QByteArray> before = snapshot();
    PurgelRun run;
    run.form->setProgramFile(installed() + QStringLiteral("/Purgel"));
    run.boxes.answer(platform::vbOK);
    EXPECT_FALSE(run.start());
    ASSERT_EQ(run.boxes.shown().size(), 1);
    EXPECT_EQ(run.boxes.shown()[0].title, QStringLiteral("Lumora kann nicht gefunden werden"));
    EXPECT_EQ(snapshot(), before);
}

// An incomplete removal names what stayed: the first few entries, then how many more.
TEST_F(RemovalTest, AnIncompleteRemovalNamesWhatStayed)
{
    for (int i = 1; i <= 7; ++i)
        writeFile(installed() + QStringLiteral("/Dat/mine%1.zdt").arg(i), "mine");
    // An empty folder counts as an entry too: seven files and this folder make eight, five are
    // named, and 8 - 5 = 3 gives "3 autres".
    QDir().mkpath(installed() + QStringLiteral("/Leer"));
    PurgelRun run;
    ASSERT_TRUE(run.start());
    EXPECT_EQ(run.removeConfirmed(), QStringLiteral("Lumora n'a pas pu être totalement désinstallée.\n\n"
                                                    "Reste dans H:\\Programme\\Lumora\\ :\n"
                                                    "Dat\\mine1.zdt\nDat\\mine2.zdt\nDat\\mine3.zdt\nDat\\mine4.zdt\n"
                                                    "Dat\\mine5.zdt\n… et 3 autres"));
}

// Needs no installation: the text is built from the language, the outcome, the folder and the list
// of leftovers alone.
TEST(PurgelTexts, TheResultNamesWhatStayedInEachLanguage)
{
    // A closing backslash marks the second entry as a folder; both are printed as they stand.
    const QStringList left{QStringLiteral("Dat\\mine.zdt"), QStringLiteral("Leer\\")};
    const QString folder = QStringLiteral("H:\\L\\Lumora\\");
    // With a complete removal the list is ignored, even though it is not empty here.
    EXPECT_EQ(purgelResultText(purgelTexts(Language::UK), true, folder, left),
              QStringLiteral("The Lumora has been completely removed from your system.\n\n"
                             "Installation folder: H:\\L\\Lumora\\"));
    // An incomplete removal with nothing to list names the installation folder instead of printing
    // a heading with no entries.
    EXPECT_EQ(purgelResultText(purgelTexts(Language::UK), false, folder, {}),
              QStringLiteral("The Lumora could not be completely removed from your system.\n\n"
                             "Installation folder: H:\\L\\Lumora\\"));
    // One more than named is one, not many.
    const QStringList six{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                          QStringLiteral("e"), QStringLiteral("f")};
    const QList<QPair<Language, QString>> lastLines{{Language::DE, QStringLiteral("… und 1 weitere")},
                                                    {Language::FR, QStringLiteral("… et 1 autre")},
                                                    {Language::NL, QStringLiteral("… en nog 1")},
                                                    {Language::UK, QStringLiteral("… and 1 more")}};
    // Five of the six are named and 6 - 5 = 1 remains. Requiring "e" on the line just before the
    // count also proves that "f" is not printed, and French must say "autre" where three were
    // "autres".
    for (const auto& [language, last] : lastLines)
        EXPECT_TRUE(purgelResultText(purgelTexts(language), false, folder, six).endsWith(QStringLiteral("\ne\n") + last))
            << last.toStdString();
    EXPECT_EQ(purgelResultText(purgelTexts(Language::DE), false, folder, left),
              QStringLiteral("Lumora konnte nicht vollständig von Ihrem System entfernt werden.\n\n"
                             "In H:\\L\\Lumora\\ ist geblieben:\nDat\\mine.zdt\nLeer\\"));
    EXPECT_TRUE(purgelResultText(purgelTexts(Language::NL), false, folder, left).contains(QStringLiteral("Achtergebleven in")));
}

// The record names the installation removed, whichever folder the uninstaller lies in. Run
// from an older installation after a newer one took the record, the question names the
// folder it removes and says that it is not the one it was started from; the result names
// it too, in each language.
TEST_F(RemovalTest, PurgelNamesTheFolderItRemovesAndSaysWhenItIsNotItsOwn)
{
    platform::FixedClock clock;
    InstallRequest second = request(QStringLiteral("English"));
    QDir().mkpath(home() + QStringLiteral("/Neu"));
    // Drive letter and path parts together make H:\Neu\Lumora\, which is home()/Neu/Lumora on the
    // disk.
    second.installFolder = DriveFolder{QLatin1Char('H'), {QStringLiteral("Neu"), QStringLiteral("Lumora")}};
    // Installing a second time rewrites the record, so from here on it names the newer folder
    // while the French one still stands.
    ASSERT_TRUE(installFiles(second).installed);
    const QString newer = home() + QStringLiteral("/Neu/Lumora");

    PurgelRun run;
    run.form->setProgramFile(installed() + QStringLiteral("/Purgel"));
    ASSERT_TRUE(run.start());
    // The language belongs to the installation being removed, here the English one, not to the
    // French one the program was started from.
    EXPECT_EQ(run.caption("lblLang"), QStringLiteral("UK"));
    const QString result = run.removeConfirmed();
    ASSERT_EQ(run.boxes.shown().size(), 2);
    EXPECT_EQ(run.boxes.shown()[0].text,
              QStringLiteral("Are you sure you want to remove the Brevik Electronics Lumora v4 ?\n\n"
                             "The installation removed is the one in:\nH:\\Neu\\Lumora\\\n\n"
                             "Note: this is not the folder Purgel was started from (H:\\Programme\\Lumora\\). The "
                             "Lumora installed last, in H:\\Neu\\Lumora\\, is removed; what is in "
                             "H:\\Programme\\Lumora\\ stays."));
    EXPECT_EQ(result, QStringLiteral("The Lumora has been completely removed from your system.\n\n"
                                     "Installation folder: H:\\Neu\\Lumora\\"));
    EXPECT_FALSE(QFileInfo::exists(newer));
    // The folder the uninstaller was started from keeps its files.
    EXPECT_TRUE(QFileInfo(installed() + QStringLiteral("/Dat/Si.zdt")).isFile());

    // Every language names both folders.
    for (const Language language : {Language::DE, Language::FR, Language::NL, Language::UK}) {
        // The folder to be removed comes first, the one the program was started from second. Each
        // appears twice: the first in the question and in the note, the second twice in the note.
        const QString text = purgelQuestionText(purgelTexts(language), QStringLiteral("H:\\Neu\\Lumora\\"),
                                                QStringLiteral("H:\\Alt\\Lumora\\"));
        EXPECT_EQ(text.count(QStringLiteral("H:\\Neu\\Lumora\\")), 2) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("H:\\Alt\\Lumora\\")), 2) << text.toStdString();
        EXPECT_FALSE(purgelQuestionText(purgelTexts(language), QStringLiteral("H:\\Neu\\Lumora\\"),
                                        QStringLiteral("h:\\neu\\lumora\\"))
                         .contains(QStringLiteral("H:\\Alt")));
    }
}

// Drive C's folder, made for the installation, goes with it once nothing else is in it; one
// that was there before, one that holds anything of the user's, and a link stay.
TEST_F(InstallTest, DriveCMadeForTheInstallationGoesWithItWhenEmpty)
{
    struct Case {
        const char* what;
        // Passed on as madeDriveC: whether the installation is told that it created the folder
        // itself.
        bool made;
        // Runs on a fresh, empty folder for drive C and before the files are installed.
        std::function<void()> arrange;
        bool gone;
    };
    const QString realC = home() + QStringLiteral("/real C");
    const Case cases[] = {
        {"made", true, [] {}, true},
        {"there before", false, [] {}, false},
        {"made, now holding a file of the user's", true,
         [&] { writeFile(driveC() + QStringLiteral("/notes.txt"), "mine"); }, false},
        {"made, a link to a folder", true,
         [&] {
             // The folder must go first, since a link cannot be created over an existing name.
             // ASSERT_TRUE leaves with a plain return, so it can be used here because the function
             // returns void.
             ASSERT_TRUE(QDir(driveC()).removeRecursively());
             ASSERT_TRUE(QDir().mkpath(realC));
             ASSERT_TRUE(QFile::link(realC, driveC()));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deletes drive C if the previous case left it as a link, without touching the link's
        // target; on a real folder this call fails and the next line clears it.
        QFile::remove(driveC());
        QDir(driveC()).removeRecursively();
        QDir(realC).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(driveC()));
        c.arrange();
        InstallRequest made = request();
        made.madeDriveC = c.made;
        {
            platform::FixedClock clock;
            ASSERT_TRUE(installFiles(made).installed);
        }
        // The manifest carries the note that drive C was made, and does so only when the request
        // said so. An empty folder that was there before is thus told apart from one made for the
        // installation.
        EXPECT_EQ(readFile(installed() + QStringLiteral("/Install.lst")).contains("\r\n[made] C:\\\r\n"), c.made);
        PurgelRun run;
        ASSERT_TRUE(run.start());
        run.removeConfirmed();
        EXPECT_FALSE(QFileInfo::exists(installed()));
        EXPECT_FALSE(QFileInfo::exists(recordPath()));
        // exists() follows links, so the last case counts as still there as long as the folder
        // behind the link is.
        EXPECT_EQ(QFileInfo::exists(driveC()), !c.gone);
    }
    // Relies on the link case being the last in the table: its link and target are what the loop
    // leaves behind, and with another case at the end both checks would fail.
    EXPECT_TRUE(QFileInfo(driveC()).isSymLink());
    EXPECT_TRUE(QFileInfo(realC).isDir());
}
