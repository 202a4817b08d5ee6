#include "heardlog.h"
#include "installfixture.h"

#include "install/lumorastp/form1.h"
#include "install/core/removal.h"
#include "install/core/shortcut.h"
#include "install/core/starter.h"
#include "platform/core/app.h"
#include "platform/core/shell.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"
#include "platform/gui/twips.h"
#include "support/accessnames.h"
#include "support/optiongroup.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>

#include <cerrno>
#include <QTest>

using namespace install;

namespace {

// The wizard as the starter leaves it: the marker on drive C, started from the medium.
class WizardTest : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        writeFile(markerPath(), QByteArray());
        m_oldPath = platform::AppInfo::path();
        platform::AppInfo::setPath(medium());
        platform::resetEnding();
        platform::setEndAction([this] { m_ended = true; });
    }
    void TearDown() override
    {
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::AppInfo::setPath(m_oldPath);
        InstallTest::TearDown();
    }

    lumorastp::Form1& start()
    {
        m_form = std::make_unique<lumorastp::Form1>();
        EXPECT_TRUE(m_form->Form_Load());
        return *m_form;
    }
    // From the language page to the location page, in the language given.
    lumorastp::Form1& toLocation(int language)
    {
        lumorastp::Form1& form = start();
        form.control<platform::VbComboBox>("cboLang")->setListIndex(language);
        next(form);
        next(form);
        return form;
    }
    // On to the shortcuts page: drive H, the conditions accepted.
    lumorastp::Form1& toShortcuts(int language)
    {
        lumorastp::Form1& form = toLocation(language);
        form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
        next(form);
        form.control<platform::VbOptionButton>("optYes")->setValue(true);
        next(form);
        return form;
    }
    // The location page in the language given, on drive H, the window shown and active.
    lumorastp::Form1& activeOnDriveH(int language)
    {
        lumorastp::Form1& form = toLocation(language);
        form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
        form.showCentred();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        return form;
    }
    // Opens the folder of that name in the folder list.
    static void open(lumorastp::Form1& form, const QString& name)
    {
        auto* folders = form.control<install::VbDirListBox>("Dir1");
        for (int row = 0; row < folders->count(); ++row) {
            if (folders->item(row)->text().trimmed() == name) {
                folders->openRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no folder " << name.toStdString();
    }

    bool m_ended = false;
    std::unique_ptr<lumorastp::Form1> m_form;
    QString m_oldPath;
};

QStringList items(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

} // namespace

TEST_F(WizardTest, WithoutTheMarkerItEndsWithoutAWindow)
{
    QFile::remove(markerPath());
    lumorastp::Form1 form;
    EXPECT_FALSE(form.Form_Load());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(WizardTest, TheWholeRunInstallsTheSuite)
{
    expectPlacesInsideHome();
    platform::ScriptedMessageBoxes boxes;
    platform::FixedClock clock;
    lumorastp::Form1& form = start();
    EXPECT_FALSE(QFileInfo::exists(markerPath()));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Setup 4.0"));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(items(form.control<platform::VbComboBox>("cboLang")),
              (QStringList{QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Dutch"),
                           QStringLiteral("English")}));
    EXPECT_EQ(form.control<platform::VbComboBox>("cboLang")->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(form.control<platform::VbCommandButton>("cmdOK")->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(form.control<platform::VbCommandButton>("cmdCancel")->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(caption(form, "lbl1"), QStringLiteral("\r\n\r\n\r\nSelect Language"));
    form.control<platform::VbComboBox>("cboLang")->setListIndex(3);
    EXPECT_EQ(form.control<platform::VbCommandButton>("cmdOK")->text(), QStringLiteral("Next"));
    EXPECT_EQ(caption(form, "lbl1"), QStringLiteral("\r\n\r\n\r\nSelect Language"));

    form.showCentred();
    QTest::keyClick(&form, Qt::Key_Return);   // Enter presses Next
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("1"));
    EXPECT_TRUE(form.control<platform::VbComboBox>("cboLang")->isHidden());
    EXPECT_EQ(caption(form, "lbl1"), QStringLiteral("Welcome to the Lumora setup program."));

    next(form);
    EXPECT_EQ(items(form.control<platform::VbComboBox>("cboDrive")), (QStringList{QStringLiteral("C:\\"), QStringLiteral("H:\\")}));
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("C:\\"));
    EXPECT_EQ(caption(form, "Label1"), QStringLiteral("Installation path:"));
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\"));
    open(form, QStringLiteral("Programme"));
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Programme"));
    auto* folders = form.control<install::VbDirListBox>("Dir1");

    // Something named Lumora in any case: the message, and the location page stays.
    writeFile(home() + QStringLiteral("/Programme/LUMORA"), "planted");
    boxes.answer(platform::vbOK);
    next(form);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Invalid installation path"));
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Programme\\"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("2"));
    EXPECT_TRUE(folders->isVisible());
    QFile::remove(home() + QStringLiteral("/Programme/LUMORA"));

    next(form);
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Programme\\Lumora\\"));
    EXPECT_EQ(caption(form, "lbl1"), QStringLiteral("Conditions of use"));
    EXPECT_EQ(form.control<QPlainTextEdit>("txtEULA")->toPlainText(), QStringLiteral("Conditions UK\nLine two\n"));
    EXPECT_FALSE(form.control<platform::VbCommandButton>("cmdOK")->isEnabled());
    form.control<platform::VbOptionButton>("optYes")->setValue(true);
    EXPECT_TRUE(form.control<platform::VbCommandButton>("cmdOK")->isEnabled());
    form.control<platform::VbOptionButton>("optNo")->setValue(true);
    EXPECT_FALSE(form.control<platform::VbCommandButton>("cmdOK")->isEnabled());
    form.control<platform::VbOptionButton>("optYes")->setValue(true);

    next(form);
    EXPECT_EQ(caption(form, "lbl1"), QStringLiteral("Shortcuts"));
    EXPECT_TRUE(form.control<platform::VbCheckBox>("chkDesktop")->isVisible());
    EXPECT_EQ(caption(form, "lblDesktop"), desktop() + QLatin1Char('/'));
    // The controls keep their designed names, umlaut and all.
    EXPECT_EQ(caption(form, "lblStartmenü"), applications() + QLatin1Char('/'));
    form.control<platform::VbCheckBox>("chkStartmenü")->setValue(0);

    next(form);
    EXPECT_EQ(caption(form, "lbl2"), QStringLiteral("Installation completed successfully.\r\n\r\nClick on Finish to complete the installation."));
    EXPECT_EQ(form.control<platform::VbCommandButton>("cmdOK")->text(), QStringLiteral("Finish"));
    EXPECT_TRUE(form.control<platform::VbCommandButton>("cmdOK")->isEnabled());
    EXPECT_FALSE(form.control<platform::VbCommandButton>("cmdCancel")->isEnabled());
    EXPECT_FALSE(form.control<install::VbAnimation>("Animation1")->isVisible());
    EXPECT_EQ(readFile(recordPath()), "H:\\Programme\\Lumora\\\r\n\r\n15.03.2024\r\n");
    EXPECT_EQ(readFile(installed() + QStringLiteral("/Lang.lng")), "UK\r\n");
    EXPECT_TRUE(QFileInfo(desktop() + QLatin1Char('/') + kShortcutName).isFile());
    EXPECT_FALSE(QFileInfo::exists(applications()));
    EXPECT_FALSE(m_ended);
    next(form);
    EXPECT_TRUE(m_ended);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(WizardTest, AFailedCopyIsToldAndNothingStays)
{
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(0);
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    const QMap<QString, QByteArray> before = snapshot();
    next(form);
    form.control<platform::VbOptionButton>("optYes")->setValue(true);
    next(form);
    FailingFileOps ops;
    ops.failPath = QStringLiteral("/Dat/Si.zdt");
    next(form);
    EXPECT_TRUE(caption(form, "lbl2").startsWith(QStringLiteral("Die Installation ist fehlgeschlagen.")));
    EXPECT_TRUE(caption(form, "lbl2").contains(QStringLiteral("H:\\Programme\\Lumora\\Dat\\Si.zdt"))) << caption(form, "lbl2").toStdString();
    EXPECT_FALSE(caption(form, "lbl2").contains(QStringLiteral("erfolgreich")));
    EXPECT_EQ(form.control<platform::VbCommandButton>("cmdOK")->text(), QStringLiteral("Fertigstellen"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

// The reason of a failure is told in the language, after the item as the user chose it.
TEST_F(WizardTest, AFailureTellsItsReasonInTheLanguage)
{
    struct Case {
        int language;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {0, ENOSPC, "Der Datenträger ist voll."},
        {1, EROFS, "Le disque est protégé en écriture."},
        {2, EACCES, "De toegang is geweigerd."},
        {3, EDQUOT, "The disk is full."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        writeFile(markerPath(), QByteArray());
        platform::ScriptedMessageBoxes boxes;
        lumorastp::Form1& form = toShortcuts(c.language);
        const QMap<QString, QByteArray> before = snapshot();
        FailingFileOps ops;
        ops.failPath = QStringLiteral("/Case/Gate/and.bmp");
        ops.failError = c.error;
        next(form);
        const QStringList lines = caption(form, "lbl2").split(kCrLf);
        const qsizetype at = lines.indexOf(QString::fromUtf8(c.reason));
        ASSERT_GT(at, 0) << caption(form, "lbl2").toStdString();
        EXPECT_TRUE(lines[at - 1].endsWith(QStringLiteral("H:\\Lumora\\Case\\Gate\\and.bmp")));
        EXPECT_EQ(snapshot(), before);
    }
}

// A medium whose list names what may not be copied is refused before anything is made, and
// the message says which line of the list is wrong and why.
TEST_F(WizardTest, AHostileMediumListIsRefusedWithWhatIsWrongWithIt)
{
    writeFile(medium() + QLatin1Char('/') + kMediumList, "Dat\\Si.zdt\r\n..\\..\\etc\\passwd\r\n");
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toShortcuts(3);
    const QMap<QString, QByteArray> before = snapshot();
    next(form);
    const QStringList lines = caption(form, "lbl2").split(kCrLf);
    const qsizetype at = lines.indexOf(QStringLiteral("Line 2 of the list names no file that may be installed (a place "
                                                      "outside the medium's Lumora folder or a name that is not allowed)."));
    ASSERT_GT(at, 0) << caption(form, "lbl2").toStdString();
    EXPECT_EQ(lines[at - 1], QStringLiteral("Could not be done: D:\\Medium.lst"));
    // Nothing was made, and the message says so instead of telling of a removal.
    EXPECT_EQ(lines.last(), QStringLiteral("This installation has not created anything."));
    EXPECT_EQ(snapshot(), before);
}

// A new run over an interrupted installation that holds a file of the user's: what the
// interrupted run made is removed but for its uninstaller, the message names the user's
// file and says what to do; once the file is moved away, the uninstaller left there removes
// the rest in the language of that installation, or a new run installs.
TEST_F(WizardTest, AnInterruptedInstallationHoldingAFileOfTheUsersIsNamed)
{
    struct Case {
        int language;
        const char* reason;
        const char* last;
    };
    const Case cases[] = {
        {3, "This file is not from the interrupted installation in that folder; it and Purgel have stayed.",
         "Move your files out of the folder and start the setup again: it first removes the rest of the interrupted "
         "installation."},
        {0, "Diese Datei stammt nicht von der abgebrochenen Installation in diesem Ordner; sie und Purgel sind geblieben.",
         "Verschieben Sie Ihre Dateien aus dem Ordner und starten Sie Setup erneut: Es entfernt zuerst den Rest der "
         "abgebrochenen Installation."},
    };
    const QString purgel = home() + QStringLiteral("/Lumora/Purgel");
    const QString mine = home() + QStringLiteral("/Lumora/Dat/mine.zdt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        InstallRequest killed = request(QStringLiteral("English"));
        killed.installFolder = DriveFolder{QLatin1Char('H'), {QStringLiteral("Lumora")}};
        {
            FailingFileOps ops;
            ops.onStep = [](const QString& path) {
                if (path.endsWith(QStringLiteral("/Quarvo")))
                    throw StopRun();
            };
            EXPECT_THROW(installFiles(killed), StopRun);
        }
        writeFile(mine, "the user's");
        writeFile(markerPath(), QByteArray());
        platform::ScriptedMessageBoxes boxes;
        lumorastp::Form1& form = toShortcuts(c.language);
        next(form);
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_TRUE(form.lastResult().othersKept);
        const QStringList lines = caption(form, "lbl2").split(kCrLf);
        const qsizetype at = lines.indexOf(QString::fromUtf8(c.reason));
        ASSERT_GT(at, 0) << caption(form, "lbl2").toStdString();
        EXPECT_TRUE(lines[at - 1].endsWith(QStringLiteral(": H:\\Lumora\\Dat\\mine.zdt"))) << lines[at - 1].toStdString();
        EXPECT_EQ(lines.last(), QString::fromUtf8(c.last));
        EXPECT_EQ(readFile(mine), "the user's");
        EXPECT_EQ(readFile(purgel), "purgel");
        EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/Lumora/Lumora")));
        EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/Lumora/Abb")));
        EXPECT_FALSE(QFileInfo::exists(recordPath()));
        m_form.reset();

        QFile::remove(mine);
        if (c.language == 3) {
            // The uninstaller that stayed removes the rest, in the interrupted run's language.
            PurgelRun run;
            run.form->setProgramFile(purgel);
            ASSERT_TRUE(run.start());
            EXPECT_EQ(run.removeConfirmed(), QStringLiteral("The Lumora has been completely removed from your system.\n\n"
                                                            "Installation folder: H:\\Lumora\\"));
            EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/Lumora")));
        } else {
            platform::FixedClock clock;
            writeFile(markerPath(), QByteArray());
            lumorastp::Form1& again = toShortcuts(c.language);
            next(again);
            EXPECT_TRUE(again.lastResult().installed) << caption(again, "lbl2").toStdString();
            EXPECT_TRUE(QFileInfo(home() + QStringLiteral("/Lumora/Dat/Si.zdt")).isFile());
        }
    }
}

// Under the default drive table, where the medium's drive maps the running program's own
// folder: installed with the wizard on drive C, Purgel in that installation asks without a
// warning. After a newer installation took the record, the older one's Purgel removes the
// newer one and names both folders rightly; run again, with the record gone, it removes
// its own installation in the language of its own Lang.lng.
TEST_F(WizardTest, UnderTheDefaultDrivesPurgelWarnsOnlyAboutAnotherFolder)
{
    struct RestoreEnv {
        QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME");
        bool dataSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        ~RestoreEnv()
        {
            qputenv("HOME", home);
            if (dataSet)
                qputenv("XDG_DATA_HOME", data);
            else
                qunsetenv("XDG_DATA_HOME");
        }
    } restore;
    qunsetenv("LUMORA_DRIVES"); // the fixture restores it
    qputenv("HOME", QFile::encodeName(home()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home() + QStringLiteral("/.local/share")));
    const QString driveC = home() + QStringLiteral("/.local/share/lumora/drive_c");
    ASSERT_EQ(platform::mapWindowsPath(QStringLiteral("C:\\lumora.tmp")), driveC + QStringLiteral("/lumora.tmp"));
    platform::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;

    // The older installation on drive C, the newer one on drive H, each through the wizard.
    auto install = [&](int drive) {
        writeFile(driveC + QStringLiteral("/lumora.tmp"), QByteArray());
        platform::AppInfo::setPath(medium());
        lumorastp::Form1& form = toLocation(3);
        EXPECT_EQ(items(form.control<platform::VbComboBox>("cboDrive")), (QStringList{QStringLiteral("C:\\"), QStringLiteral("H:\\")}));
        form.control<platform::VbComboBox>("cboDrive")->setListIndex(drive);
        next(form);
        form.control<platform::VbOptionButton>("optYes")->setValue(true);
        next(form);
        next(form);
        EXPECT_EQ(caption(form, "lbl2"), QStringLiteral("Installation completed successfully.\r\n\r\nClick on Finish to complete the installation."));
    };
    // Purgel as the running program of that installation: drive D is its own folder.
    auto question = [&](const QString& folder, bool yes) {
        platform::AppInfo::setPath(folder);
        PurgelRun run;
        run.form->setProgramFile(folder + QStringLiteral("/Purgel"));
        EXPECT_TRUE(run.start());
        run.boxes.answer(yes ? platform::vbYes : platform::vbNo);
        if (yes)
            run.boxes.answer(platform::vbOK);
        run.button("cmdOK")->click();
        return run.boxes.shown().isEmpty() ? QString() : run.boxes.shown()[0].text;
    };
    const QString ask = QStringLiteral("Are you sure you want to remove the Brevik Electronics Lumora v4 ?\n\n"
                                       "The installation removed is the one in:\n");
    const QString older = driveC + QStringLiteral("/Lumora"), newer = home() + QStringLiteral("/Lumora");

    install(0);
    EXPECT_EQ(readFile(driveC + QStringLiteral("/lumora.zdt")), "C:\\Lumora\\\r\n\r\n15.03.2024\r\n");
    EXPECT_EQ(question(older, false), ask + QStringLiteral("C:\\Lumora\\"));

    install(1);
    EXPECT_EQ(readFile(driveC + QStringLiteral("/lumora.zdt")), "H:\\Lumora\\\r\n\r\n15.03.2024\r\n");
    EXPECT_EQ(question(newer, false), ask + QStringLiteral("H:\\Lumora\\"));
    EXPECT_EQ(question(older, true),
              ask + QStringLiteral("H:\\Lumora\\\n\nNote: this is not the folder Purgel was started from (C:\\Lumora\\). "
                                   "The Lumora installed last, in H:\\Lumora\\, is removed; what is in C:\\Lumora\\ stays."));
    EXPECT_FALSE(QFileInfo::exists(newer));
    EXPECT_FALSE(QFileInfo::exists(driveC + QStringLiteral("/lumora.zdt")));
    EXPECT_TRUE(QFileInfo(older + QStringLiteral("/Dat/Si.zdt")).isFile());

    EXPECT_EQ(question(older, true), ask + QStringLiteral("C:\\Lumora\\"));
    EXPECT_FALSE(QFileInfo::exists(older));
    EXPECT_TRUE(QFileInfo(driveC).isDir());
}

// A path of thousands of characters is shortened in its middle: the message stays whole.
TEST_F(WizardTest, AVeryLongPathLeavesTheMessageVisible)
{
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toShortcuts(3);
    writeFile(home() + QStringLiteral("/plain"), "a file, no folder");
    QString deep = home() + QStringLiteral("/plain");
    while (deep.size() < 4200)
        deep += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    form.control<platform::VbLabel>("lblDesktop")->setCaption(deep);
    boxes.answer(platform::vbOK);
    next(form);
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown()[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("The shortcut could not be created:\n\n")));
    EXPECT_TRUE(text.endsWith(kShortcutName));
    EXPECT_LT(text.size(), 200);
    EXPECT_EQ(readFile(home() + QStringLiteral("/plain")), "a file, no folder");
}

// The folder of a run that was killed is offered again: the wizard takes the old run back
// and installs.
TEST_F(WizardTest, TheFolderOfAKilledRunCanBeChosenAgain)
{
    {
        FailingFileOps ops;
        ops.onStep = [](const QString& path) {
            if (path.endsWith(QStringLiteral("/Quarvo")))
                throw StopRun();
        };
        EXPECT_THROW(installFiles(request()), StopRun);
    }
    platform::FixedClock clock;
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(3);
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    next(form);
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Programme\\Lumora\\"));
    form.control<platform::VbOptionButton>("optYes")->setValue(true);
    next(form);
    next(form);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(caption(form, "lbl2"), QStringLiteral("Installation completed successfully.\r\n\r\nClick on Finish to complete the installation."));
    const std::optional<Installation> found = checkInstallation(QStringLiteral("H:\\Programme\\Lumora\\"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->files.count(QStringLiteral("Purgel")), 1);
}

TEST_F(WizardTest, AFileThatCannotBeTakenBackIsToldToo)
{
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toShortcuts(3);
    FailingFileOps ops;
    ops.failPath = QStringLiteral("/Dat/Si.zdt");
    ops.failRemovalPath = QStringLiteral("/Abb/th01.bmp");
    next(form);
    EXPECT_FALSE(form.lastResult().rolledBack);
    EXPECT_TRUE(caption(form, "lbl2").startsWith(QStringLiteral("The installation failed.")));
    EXPECT_TRUE(caption(form, "lbl2").endsWith(QStringLiteral("Some of the files it had created could not be removed.")));
    EXPECT_FALSE(QFileInfo::exists(recordPath()));
}

TEST_F(WizardTest, AFailedShortcutIsReportedInTheLanguage)
{
    platform::ScriptedMessageBoxes boxes;
    QDir(desktop()).removeRecursively();
    writeFile(desktop(), "planted");
    lumorastp::Form1& form = toShortcuts(2);
    boxes.answer(platform::vbOK);
    next(form);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Snelkoppeling"));
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(desktop() + QLatin1Char('/') + kShortcutName));
    EXPECT_TRUE(caption(form, "lbl2").startsWith(QStringLiteral("De installatie is geslaagd.")));
    EXPECT_EQ(readFile(recordPath()).left(12), "H:\\Lumora\\\r\n");
}

// A desktop entry of the user's own at that name is kept, and the message says so.
TEST_F(WizardTest, AKeptShortcutOfTheUsersOwnIsToldWithItsReason)
{
    platform::ScriptedMessageBoxes boxes;
    writeFile(desktop() + QLatin1Char('/') + kShortcutName, "[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n");
    lumorastp::Form1& form = toShortcuts(3);
    boxes.answer(platform::vbOK);
    next(form);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("A shortcut of your own with this name was kept; no new one was "
                                                    "made:\n\n") + desktop() + QLatin1Char('/') + kShortcutName);
    EXPECT_TRUE(caption(form, "lbl2").startsWith(QStringLiteral("Installation completed successfully.")));
}

// A finished installation in the chosen folder is a folder that exists, whatever the record
// names now: the wizard refuses it and touches nothing.
TEST_F(WizardTest, AFinishedInstallationIsAnExistingFolderWhateverTheRecordSays)
{
    {
        platform::FixedClock clock;
        ASSERT_TRUE(installFiles(request()).installed);
    }
    writeFile(installed() + QStringLiteral("/Dat/Si.zdt"), "edited records");
    writeFile(recordPath(), "H:\\Neu\\Lumora\\\r\n\r\n15.03.2024\r\n");
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(0);
    const QMap<QString, QByteArray> before = snapshot();
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    boxes.answer(platform::vbOK);
    next(form);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Ungültiger Installationspfad"));
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("2"));
    EXPECT_EQ(snapshot(), before);
}

// No desktop folder set: the message says so, in the language, instead of naming a file.
TEST_F(WizardTest, AMissingDesktopFolderIsToldAsSuch)
{
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toShortcuts(3);
    form.control<platform::VbLabel>("lblDesktop")->setCaption(QString());
    boxes.answer(platform::vbOK);
    next(form);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Shortcut"));
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("The shortcut could not be created:\n\nNo desktop folder is set."));
    EXPECT_TRUE(QFileInfo(applications() + QLatin1Char('/') + kShortcutName).isFile());
}

TEST_F(WizardTest, WithoutAFixedDriveNoPathIsTaken)
{
    qputenv("LUMORA_DRIVES", QFile::encodeName(QStringLiteral("C=%1:removable;D=%2:cdrom").arg(driveC(), medium())));
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    lumorastp::Form1& form = toLocation(1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Kein Festplattenlaufwerk vorhanden !"));
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Setup"));
    EXPECT_EQ(form.control<platform::VbComboBox>("cboDrive")->count(), 0);
    const QMap<QString, QByteArray> before = snapshot();
    boxes.answer(platform::vbOK);
    next(form);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("Kein Festplattenlaufwerk vorhanden !"));
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("2"));
    EXPECT_EQ(snapshot(), before);
}

// Only real, visible folders whose names the record can hold are offered, and the list
// never goes above the drive's folder.
TEST_F(WizardTest, TheFolderListOffersOnlyFoldersAnInstallationMayUse)
{
    for (const char* name : {"Daten", "Mit Blank", ".versteckt", "Zeile\nneu", "back\\slash", "Emoji \xF0\x9F\x98\x80", "100%"})
        QDir().mkpath(home() + QLatin1Char('/') + QString::fromUtf8(name));
    QFile::link(home() + QStringLiteral("/Daten"), home() + QStringLiteral("/Verweis"));
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(0);
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    QStringList shown;
    auto* folders = form.control<install::VbDirListBox>("Dir1");
    for (int row = 1; row < folders->count(); ++row)
        shown.append(folders->item(row)->text().trimmed());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Daten"), QStringLiteral("Desktop"), QStringLiteral("drive_c"),
                                  QStringLiteral("medium"), QStringLiteral("Mit Blank"), QStringLiteral("Programme")}));
    open(form, QStringLiteral("Mit Blank"));
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Mit Blank"));
    folders->openRow(0);
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\"));
    EXPECT_EQ(folders->item(0)->text(), QStringLiteral("H:\\"));
}

TEST_F(WizardTest, AMissingConditionsFileSkipsThatPage)
{
    QFile::remove(medium() + QStringLiteral("/EULA/FR.txt"));
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(1);
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    next(form);
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("4"));
    EXPECT_EQ(caption(form, "lbl1"), QStringLiteral("Raccourcis"));
    EXPECT_EQ(form.control<platform::VbCheckBox>("chkStartmenü")->text(), QStringLiteral("Placer un raccourci dans le menu Démarrage"));
    EXPECT_TRUE(form.control<platform::VbCommandButton>("cmdOK")->isEnabled());
}

TEST_F(WizardTest, WindowShowsEveryControlAndTheButtonsWhole)
{
    lumorastp::Form1& form = start();
    using platform::twipsToPx;
    EXPECT_EQ(form.width(), twipsToPx(8175 - 90));
    EXPECT_EQ(form.control<platform::VbCommandButton>("cmdOK")->geometry(), QRect(twipsToPx(2040), twipsToPx(5640), twipsToPx(1335), twipsToPx(375)));
    EXPECT_EQ(form.control<platform::VbCommandButton>("cmdCancel")->geometry(), QRect(twipsToPx(6600), twipsToPx(5640), twipsToPx(1335), twipsToPx(375)));
    EXPECT_GE(form.height(), form.control<platform::VbCommandButton>("cmdOK")->geometry().bottom() + 1);
    EXPECT_EQ(form.control<install::VbDirListBox>("Dir1")->geometry(), QRect(twipsToPx(3600), twipsToPx(1560), twipsToPx(2775), twipsToPx(1440)));
    EXPECT_EQ(form.control<QPlainTextEdit>("txtEULA")->geometry(), QRect(twipsToPx(1920), twipsToPx(600), twipsToPx(6135), twipsToPx(3855)));
}

// Through the bridge a screen reader meets on every page, in every language, what a sighted
// user reads there: the picture down the edge and the rule above the buttons stay on the
// screen but are met by no reader, no blank title or text is reported as showing, nothing
// out of view; the language box is named by the caption above it, the drive box by its own.
TEST_F(WizardTest, AScreenReaderMeetsOnEveryPageOnlyWhatThePageShows)
{
    expectPlacesInsideHome();
    platform::ScriptedMessageBoxes boxes;
    platform::FixedClock clock;
    const QString languages[] = {QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Dutch"),
                                 QStringLiteral("English")};
    QStringList found;
    for (int language = 0; language < 4; ++language) {
        QDir(installed()).removeRecursively();
        QFile::remove(recordPath());
        writeFile(markerPath(), QByteArray());
        lumorastp::Form1& form = start();
        auto* box = form.control<platform::VbComboBox>("cboLang");
        box->setListIndex(language);
        form.showCentred();
        auto look = [&](const char* page) {
            const QString where = languages[language] + QLatin1Char(' ') + QLatin1String(page) + QStringLiteral(": ");
            for (const QString& line : accessnames::shownBlank(&form) + accessnames::shownOutOfView(&form))
                found << where + line;
            if (!form.control<QWidget>("Image1")->isVisible())
                found << where + QStringLiteral("the edge picture is not drawn");
        };
        look("language");
        EXPECT_EQ(accessnames::spokenName(box), languages[language]);
        EXPECT_EQ(accessnames::captionOf(box), QStringLiteral("Select Language")) << language;
        next(form);
        look("welcome");
        next(form);
        look("location");
        // The drive box is headed by the path's caption alone, not by the page's text too.
        EXPECT_EQ(accessnames::labelsOf(form.control<QWidget>("cboDrive")), QStringList{caption(form, "Label1")}) << language;
        form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
        open(form, QStringLiteral("Programme"));
        next(form);
        look("conditions");
        form.control<platform::VbOptionButton>("optYes")->setValue(true);
        next(form);
        look("shortcuts");
        next(form);
        ASSERT_EQ(caption(form, "lblSite"), QStringLiteral("5"));
        ASSERT_TRUE(form.lastResult().installed) << language;
        look("finish");
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

// A user with the keyboard alone: Enter goes on where it can, and on a page whose Next is
// off it leaves the installation running; on the location page the keyboard starts in the
// folder list, where Return opens a folder, and Tab leads to the drive box and to Next; the
// arrow keys take the conditions.
TEST_F(WizardTest, TheKeyboardAloneGoesThroughEveryPage)
{
    expectPlacesInsideHome();
    platform::ScriptedMessageBoxes boxes;
    platform::FixedClock clock;
    lumorastp::Form1& form = start();
    form.showCentred();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto press = [&form](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to ? to : static_cast<QWidget*>(&form), key, modifiers);
    };
    auto tabTo = [&](const char* name) {
        for (int i = 0; i < 12 && QApplication::focusWidget() != form.control<QWidget>(name); ++i)
            press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form.control<QWidget>(name));
    };
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    ASSERT_EQ(caption(form, "lblSite"), QStringLiteral("2"));
    auto* folders = form.control<install::VbDirListBox>("Dir1");
    EXPECT_EQ(QApplication::focusWidget(), folders);
    tabTo("cboDrive");
    press(Qt::Key_Down);
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\"));
    tabTo("Dir1");
    while (folders->currentItem() && folders->currentItem()->text().trimmed() != QLatin1String("Programme")
           && folders->currentRow() < folders->count() - 1)
        press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Programme"));
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("2"));
    tabTo("cmdOK");
    press(Qt::Key_Return);
    ASSERT_EQ(caption(form, "lblSite"), QStringLiteral("3"));
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Programme\\Lumora\\"));
    // Next stays off until the conditions are taken; Enter neither goes on nor ends the run.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_FALSE(m_ended);
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), form.control<platform::VbOptionButton>("optNo"));
    press(Qt::Key_Up);
    EXPECT_TRUE(form.control<platform::VbOptionButton>("optYes")->isChecked());
    press(Qt::Key_Return);
    ASSERT_EQ(caption(form, "lblSite"), QStringLiteral("4"));
    EXPECT_FALSE(m_ended);
    press(Qt::Key_Return);
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("5"));
    EXPECT_TRUE(QFileInfo::exists(installed() + QStringLiteral("/Lang.lng")));
    press(Qt::Key_Return);
    EXPECT_TRUE(m_ended);
}

// The conditions' two options with the keys: Tab enters them on the chosen "No" and leaves
// them with the next press, the arrow keys choose, and Next follows the choice.
TEST_F(WizardTest, TheConditionsTakeTabAndTheArrowKeys)
{
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(3);
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    next(form);
    form.showCentred();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(caption(form, "lblSite"), QStringLiteral("3"));
    auto* yes = form.control<platform::VbOptionButton>("optYes");
    auto* no = form.control<platform::VbOptionButton>("optNo");
    auto* nextButton = form.control<platform::VbCommandButton>("cmdOK");
    EXPECT_FALSE(nextButton->isEnabled());
    testsupport::expectGroupByKeys({yes, no}, no, form.control<QWidget>("txtEULA"),
                                   [&](platform::VbOptionButton* chosen) { EXPECT_EQ(nextButton->isEnabled(), chosen == yes); });
}

// A run stopped just after making the installation folder, before its manifest, leaves it
// empty: no installation, so the wizard takes that folder and installs into it.
TEST_F(WizardTest, AnEmptyLumoraFolderLeftByAStoppedRunIsTaken)
{
    {
        FailingFileOps ops;
        ops.onStep = [&](const QString& path) {
            if (path.endsWith(QStringLiteral("/Programme/Lumora")))
                throw StopRun();
        };
        EXPECT_THROW(installFiles(request()), StopRun);
    }
    ASSERT_TRUE(QFileInfo(installed()).isDir());
    ASSERT_TRUE(QDir(installed()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(0);
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    next(form);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Programme\\Lumora\\"));
    platform::FixedClock clock;
    EXPECT_TRUE(installFiles(request()).installed);
}

namespace {

// The lines of a page's text, as a reader should meet them: trimmed, blank ones left out.
QStringList linesOf(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

// What a reader heard after a page came: every focus event was for the control that had
// the keyboard, the last one for the control that has it now, which is named, and whose
// description (in the event and over the bridge) holds each of the page's lines.
void expectPageHeard(const HeardLog& log, const QStringList& lines, int focusMoves = 1)
{
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    SCOPED_TRACE(keyboard->objectName().toStdString());
    EXPECT_EQ(log.falseFocus(), QStringList());
    const QList<HeardEvent> focus = log.focusEvents();
    EXPECT_EQ(focus.size(), focusMoves);   // one event a move, no burst
    ASSERT_FALSE(focus.isEmpty());
    EXPECT_EQ(focus.last().object, keyboard);
    EXPECT_EQ(focus.last().child, -1);
    EXPECT_FALSE(accessnames::spokenName(keyboard).trimmed().isEmpty());
    const QString told = QAccessible::queryAccessibleInterface(keyboard)->text(QAccessible::Description);
    EXPECT_EQ(focus.last().description, told);
    for (const QString& line : lines)
        EXPECT_TRUE(told.contains(line)) << line.toStdString() << " not in: " << told.toStdString();
}

} // namespace

// A reader walking the wizard with the keys hears each page as it comes, in the language
// chosen: the keyboard goes to the control the page is worked with, which carries the page's
// text, and nothing else claims the focus on the way (neither a control being hidden nor
// the folder list while the keyboard is elsewhere).
TEST_F(WizardTest, EachPageIsHeardAsItComes)
{
    expectPlacesInsideHome();
    for (const Language language : {Language::DE, Language::UK}) {
        const WizardTexts& t = wizardTexts(language);
        SCOPED_TRACE(languageName(language).toStdString());
        QDir(home() + QStringLiteral("/Lumora")).removeRecursively();
        QFile::remove(recordPath());
        writeFile(markerPath(), QByteArray());
        platform::ScriptedMessageBoxes boxes;
        platform::FixedClock clock;
        lumorastp::Form1& form = start();
        form.control<platform::VbComboBox>("cboLang")->setListIndex(static_cast<int>(language));
        form.showCentred();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        HeardLog log;

        press(Qt::Key_Return);
        expectPageHeard(log, linesOf(t.welcomeTitle + QLatin1Char('\n') + t.welcomeText));
        EXPECT_EQ(QApplication::focusWidget(), form.control<QWidget>("cmdOK"));

        log.clear();
        press(Qt::Key_Return);
        auto* folders = form.control<install::VbDirListBox>("Dir1");
        EXPECT_EQ(QApplication::focusWidget(), folders);
        // The list is named by the line that asks for a folder, which its description does
        // not repeat; the title and the last line are told.
        const QStringList location = linesOf(t.locationText);
        EXPECT_EQ(accessnames::spokenName(folders), location.first());
        expectPageHeard(log, {t.locationTitle, location.last()});
        EXPECT_FALSE(folders->accessibleDescription().contains(location.first()));

        // The drive chosen in the drive box by its keys: the list follows unheard.
        QTest::keyClick(folders, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form.control<QWidget>("cboDrive"));
        log.clear();
        press(Qt::Key_Down);
        ASSERT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\"));
        EXPECT_EQ(log.falseFocus(), QStringList());
        folders->setCurrentRow(folders->count() - 1);   // a folder highlighted, none opened
        EXPECT_EQ(log.falseFocus(), QStringList());
        next(form);
        ASSERT_EQ(caption(form, "lblSite"), QStringLiteral("3"));

        // From a press of Next: the keyboard moves once, from Next to the choice.
        QTest::keyClick(form.control<QWidget>("cboDrive"), Qt::Key_Tab);
        form.control<QWidget>("cmdOK")->setFocus();
        log.clear();
        form.control<platform::VbOptionButton>("optNo")->setValue(true);
        EXPECT_TRUE(log.focusEvents().isEmpty());
        form.control<platform::VbOptionButton>("optYes")->setValue(true);
        log.clear();
        QTest::keyClick(form.control<QWidget>("optYes"), Qt::Key_Return);
        ASSERT_EQ(caption(form, "lblSite"), QStringLiteral("4"));
        expectPageHeard(log, {t.shortcutsTitle});
        EXPECT_EQ(QApplication::focusWidget(), form.control<QWidget>("chkDesktop"));
        // Only the page shown carries a page's text.
        EXPECT_TRUE(form.control<QWidget>("Dir1")->accessibleDescription().isEmpty());

        log.clear();
        press(Qt::Key_Return);
        ASSERT_TRUE(form.lastResult().installed);
        // The copy text holds the keyboard while both buttons are off, then Finish speaks
        // the outcome.
        expectPageHeard(log, linesOf(t.finishText), 2);
        EXPECT_EQ(log.focusEvents().first().object, form.control<QWidget>("lbl2"));
        EXPECT_EQ(QApplication::focusWidget(), form.control<QWidget>("cmdOK"));
        EXPECT_EQ(accessnames::spokenName(QApplication::focusWidget()), t.finishButton);
        EXPECT_TRUE(boxes.unscripted().isEmpty());
    }
}

// The conditions page is heard with its title on the choice that has the keyboard.
TEST_F(WizardTest, TheConditionsPageIsHeardOnItsChoice)
{
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = activeOnDriveH(3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);   // from the folder list
    HeardLog log;
    next(form);
    ASSERT_EQ(caption(form, "lblSite"), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), form.control<QWidget>("optNo"));
    expectPageHeard(log, {QStringLiteral("Conditions of use")});
}

// Return and keypad Enter on the folder list open the highlighted folder, as a double click
// does, and never press Next; the new listing keeps the keyboard on the opened folder's row,
// which tells the reader so. The list's other keys neither open nor go on.
TEST_F(WizardTest, TheFolderListOpensAFolderByItsKeys)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
        {"Space", Qt::Key_Space, Qt::NoModifier, false},
        {"Right", Qt::Key_Right, Qt::NoModifier, false},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(markerPath(), QByteArray());
        platform::ScriptedMessageBoxes boxes;
        lumorastp::Form1& form = activeOnDriveH(3);
        auto* folders = form.control<install::VbDirListBox>("Dir1");
        ASSERT_EQ(QApplication::focusWidget(), folders);
        const QList<QListWidgetItem*> found = folders->findItems(QStringLiteral("Programme"), Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1);
        folders->setCurrentItem(found.first());
        HeardLog log;
        QTest::keyClick(folders, c.key, c.modifiers);
        EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("2"));
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), folders);
        EXPECT_EQ(caption(form, "lblPfad"), c.opens ? QStringLiteral("H:\\Programme") : QStringLiteral("H:\\"));
        EXPECT_EQ(log.falseFocus(), QStringList());
        if (c.opens) {
            ASSERT_NE(folders->currentItem(), nullptr);
            EXPECT_EQ(folders->currentItem()->text().trimmed(), QStringLiteral("Programme"));
            // The opened folder is the last of its path's rows, and the reader is told so.
            EXPECT_EQ(folders->currentRow(), 1);
            const QList<HeardEvent> focus = log.focusEvents();
            ASSERT_FALSE(focus.isEmpty());
            EXPECT_EQ(focus.last().object, folders);
            EXPECT_EQ(focus.last().child, folders->currentRow());
            EXPECT_EQ(focus.last().name.trimmed(), QStringLiteral("Programme"));
        }
    }

    // A double click opens as before.
    writeFile(markerPath(), QByteArray());
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(3);
    form.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
    form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* folders = form.control<install::VbDirListBox>("Dir1");
    const QList<QListWidgetItem*> found = folders->findItems(QStringLiteral("Programme"), Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    const QPoint at = folders->visualItemRect(found.first()).center();
    QTest::mousePress(folders->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(folders->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(folders->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(caption(form, "lblPfad"), QStringLiteral("H:\\Programme"));
    EXPECT_EQ(caption(form, "lblSite"), QStringLiteral("2"));
}

// The installation notes in its manifest that drive C's folder was made for it when the
// starter that started the wizard made it, and only then.
TEST_F(WizardTest, TheInstallationNotesWhetherDriveCWasMadeForIt)
{
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "made" : "there before");
        if (made)
            qputenv(kDriveCMadeVariable, QFile::encodeName(driveC()));
        QDir(home() + QStringLiteral("/Lumora")).removeRecursively();
        QFile::remove(recordPath());
        writeFile(markerPath(), QByteArray());
        platform::ScriptedMessageBoxes boxes;
        platform::FixedClock clock;
        lumorastp::Form1& form = toShortcuts(3);
        next(form);
        ASSERT_TRUE(form.lastResult().installed);
        const std::optional<Installation> found = checkInstallation(QStringLiteral("H:\\Lumora\\"));
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->madeDriveC, made);
    }
}
