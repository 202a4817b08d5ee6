#include "installfixture.h"

#include "install/lumorastp/form1.h"
#include "install/core/removal.h"
#include "install/core/shortcut.h"
#include "platform/core/app.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"
#include "platform/gui/twips.h"

#include <QDir>
#include <QFileInfo>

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
        form.cboLang->setListIndex(language);
        form.cmdOK_Click();
        form.cmdOK_Click();
        return form;
    }
    // On to the shortcuts page: drive H, the conditions accepted.
    lumorastp::Form1& toShortcuts(int language)
    {
        lumorastp::Form1& form = toLocation(language);
        form.cboDrive->setListIndex(1);
        form.cmdOK_Click();
        form.optYes->setValue(true);
        form.cmdOK_Click();
        return form;
    }
    // Opens the folder of that name in the folder list.
    static void open(lumorastp::Form1& form, const QString& name)
    {
        for (int row = 0; row < form.Dir1->count(); ++row) {
            if (form.Dir1->item(row)->text().trimmed() == name) {
                form.Dir1->openRow(row);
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
    EXPECT_EQ(items(form.cboLang), (QStringList{QStringLiteral("Deutsch"), QStringLiteral("Français"),
                                                QStringLiteral("Dutch"), QStringLiteral("English")}));
    EXPECT_EQ(form.cboLang->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(form.cmdOK->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(form.cmdCancel->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(form.lbl1->caption(), QStringLiteral("\r\n\r\n\r\nSelect Language"));
    form.cboLang->setListIndex(3);
    EXPECT_EQ(form.cmdOK->text(), QStringLiteral("Next"));
    EXPECT_EQ(form.lbl1->caption(), QStringLiteral("\r\n\r\n\r\nSelect Language"));

    form.showCentred();
    QTest::keyClick(&form, Qt::Key_Return);   // Enter presses Next
    EXPECT_EQ(form.lblSite->caption(), QStringLiteral("1"));
    EXPECT_TRUE(form.cboLang->isHidden());
    EXPECT_EQ(form.lbl1->caption(), QStringLiteral("Welcome to the Lumora setup program."));

    form.cmdOK_Click();
    EXPECT_EQ(items(form.cboDrive), (QStringList{QStringLiteral("C:\\"), QStringLiteral("H:\\")}));
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("C:\\"));
    EXPECT_EQ(form.Label1->caption(), QStringLiteral("Installation path:"));
    form.cboDrive->setListIndex(1);
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("H:\\"));
    open(form, QStringLiteral("Programme"));
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("H:\\Programme"));
    form.Dir1->setFocus();
    form.Dir1->setCurrentRow(form.Dir1->count() - 1);

    // Something named Lumora in any case: the message, and the location page stays.
    writeFile(home() + QStringLiteral("/Programme/LUMORA"), "planted");
    boxes.answer(platform::vbOK);
    QTest::keyClick(form.Dir1, Qt::Key_Return);   // Enter in the folder list presses Next
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Invalid installation path"));
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("H:\\Programme\\"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(form.lblSite->caption(), QStringLiteral("2"));
    EXPECT_TRUE(form.Dir1->isVisible());
    QFile::remove(home() + QStringLiteral("/Programme/LUMORA"));

    form.cmdOK_Click();
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("H:\\Programme\\Lumora\\"));
    EXPECT_EQ(form.lbl1->caption(), QStringLiteral("Conditions of use"));
    EXPECT_EQ(form.txtEULA->toPlainText(), QStringLiteral("Conditions UK\nLine two\n"));
    EXPECT_FALSE(form.cmdOK->isEnabled());
    form.optYes->setValue(true);
    EXPECT_TRUE(form.cmdOK->isEnabled());
    form.optNo->setValue(true);
    EXPECT_FALSE(form.cmdOK->isEnabled());
    form.optYes->setValue(true);

    form.cmdOK_Click();
    EXPECT_EQ(form.lbl1->caption(), QStringLiteral("Shortcuts"));
    EXPECT_TRUE(form.chkDesktop->isVisible());
    EXPECT_EQ(form.lblDesktop->caption(), desktop() + QLatin1Char('/'));
    EXPECT_EQ(form.lblStartmenu->caption(), applications() + QLatin1Char('/'));
    // The controls keep their designed names.
    EXPECT_EQ(form.findChild<platform::VbLabel*>(QStringLiteral("lblStartmenü")), form.lblStartmenu);
    EXPECT_EQ(form.findChild<platform::VbCheckBox*>(QStringLiteral("chkStartmenü")), form.chkStartmenu);
    form.chkStartmenu->setValue(0);

    form.cmdOK_Click();
    EXPECT_EQ(form.lbl2->caption(), QStringLiteral("Installation completed successfully.\r\n\r\nClick on Finish to complete the installation."));
    EXPECT_EQ(form.cmdOK->text(), QStringLiteral("Finish"));
    EXPECT_TRUE(form.cmdOK->isEnabled());
    EXPECT_FALSE(form.cmdCancel->isEnabled());
    EXPECT_FALSE(form.Animation1->isVisible());
    EXPECT_EQ(readFile(recordPath()), "H:\\Programme\\Lumora\\\r\n\r\n15.03.2024\r\n");
    EXPECT_EQ(readFile(installed() + QStringLiteral("/Lang.lng")), "UK\r\n");
    EXPECT_TRUE(QFileInfo(desktop() + QLatin1Char('/') + kShortcutName).isFile());
    EXPECT_FALSE(QFileInfo::exists(applications()));
    EXPECT_FALSE(m_ended);
    form.cmdOK_Click();
    EXPECT_TRUE(m_ended);
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

TEST_F(WizardTest, AFailedCopyIsToldAndNothingStays)
{
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(0);
    form.cboDrive->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    const QMap<QString, QByteArray> before = snapshot();
    form.cmdOK_Click();
    form.optYes->setValue(true);
    form.cmdOK_Click();
    FailingFileOps ops;
    ops.failPath = QStringLiteral("/Dat/Si.zdt");
    form.cmdOK_Click();
    EXPECT_TRUE(form.lbl2->caption().startsWith(QStringLiteral("Die Installation ist fehlgeschlagen.")));
    EXPECT_TRUE(form.lbl2->caption().contains(QStringLiteral("H:\\Programme\\Lumora\\Dat\\Si.zdt"))) << form.lbl2->caption().toStdString();
    EXPECT_FALSE(form.lbl2->caption().contains(QStringLiteral("erfolgreich")));
    EXPECT_EQ(form.cmdOK->text(), QStringLiteral("Fertigstellen"));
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
        form.cmdOK_Click();
        const QStringList lines = form.lbl2->caption().split(kCrLf);
        const qsizetype at = lines.indexOf(QString::fromUtf8(c.reason));
        ASSERT_GT(at, 0) << form.lbl2->caption().toStdString();
        EXPECT_TRUE(lines[at - 1].endsWith(QStringLiteral("H:\\Lumora\\Case\\Gate\\and.bmp")));
        EXPECT_EQ(snapshot(), before);
    }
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
    form.lblDesktop->setCaption(deep);
    boxes.answer(platform::vbOK);
    form.cmdOK_Click();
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
    form.cboDrive->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    form.cmdOK_Click();
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("H:\\Programme\\Lumora\\"));
    form.optYes->setValue(true);
    form.cmdOK_Click();
    form.cmdOK_Click();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(form.lbl2->caption(), QStringLiteral("Installation completed successfully.\r\n\r\nClick on Finish to complete the installation."));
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
    form.cmdOK_Click();
    EXPECT_FALSE(form.lastResult.rolledBack);
    EXPECT_TRUE(form.lbl2->caption().startsWith(QStringLiteral("The installation failed.")));
    EXPECT_TRUE(form.lbl2->caption().endsWith(QStringLiteral("Some of the files it had created could not be removed.")));
    EXPECT_FALSE(QFileInfo::exists(recordPath()));
}

TEST_F(WizardTest, AFailedShortcutIsReportedInTheLanguage)
{
    platform::ScriptedMessageBoxes boxes;
    QDir(desktop()).removeRecursively();
    writeFile(desktop(), "planted");
    lumorastp::Form1& form = toShortcuts(2);
    boxes.answer(platform::vbOK);
    form.cmdOK_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Snelkoppeling"));
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(desktop() + QLatin1Char('/') + kShortcutName));
    EXPECT_TRUE(form.lbl2->caption().startsWith(QStringLiteral("De installatie is geslaagd.")));
    EXPECT_EQ(readFile(recordPath()).left(12), "H:\\Lumora\\\r\n");
}

// A desktop entry of the user's own at that name is kept, and the message says so.
TEST_F(WizardTest, AKeptShortcutOfTheUsersOwnIsToldWithItsReason)
{
    platform::ScriptedMessageBoxes boxes;
    writeFile(desktop() + QLatin1Char('/') + kShortcutName, "[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n");
    lumorastp::Form1& form = toShortcuts(3);
    boxes.answer(platform::vbOK);
    form.cmdOK_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("A shortcut of your own with this name was kept; no new one was "
                                                    "made:\n\n") + desktop() + QLatin1Char('/') + kShortcutName);
    EXPECT_TRUE(form.lbl2->caption().startsWith(QStringLiteral("Installation completed successfully.")));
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
    form.cboDrive->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    boxes.answer(platform::vbOK);
    form.cmdOK_Click();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Ungültiger Installationspfad"));
    EXPECT_EQ(form.lblSite->caption(), QStringLiteral("2"));
    EXPECT_EQ(snapshot(), before);
}

// No desktop folder set: the message says so, in the language, instead of naming a file.
TEST_F(WizardTest, AMissingDesktopFolderIsToldAsSuch)
{
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toShortcuts(3);
    form.lblDesktop->setCaption(QString());
    boxes.answer(platform::vbOK);
    form.cmdOK_Click();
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
    EXPECT_EQ(form.cboDrive->count(), 0);
    const QMap<QString, QByteArray> before = snapshot();
    boxes.answer(platform::vbOK);
    form.cmdOK_Click();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("Kein Festplattenlaufwerk vorhanden !"));
    EXPECT_EQ(form.lblSite->caption(), QStringLiteral("2"));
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
    form.cboDrive->setListIndex(1);
    QStringList shown;
    for (int row = 1; row < form.Dir1->count(); ++row)
        shown.append(form.Dir1->item(row)->text().trimmed());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Daten"), QStringLiteral("Desktop"), QStringLiteral("drive_c"),
                                  QStringLiteral("medium"), QStringLiteral("Mit Blank"), QStringLiteral("Programme")}));
    open(form, QStringLiteral("Mit Blank"));
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("H:\\Mit Blank"));
    form.Dir1->openRow(0);
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("H:\\"));
    EXPECT_EQ(form.Dir1->item(0)->text(), QStringLiteral("H:\\"));
}

TEST_F(WizardTest, AMissingConditionsFileSkipsThatPage)
{
    QFile::remove(medium() + QStringLiteral("/EULA/FR.txt"));
    platform::ScriptedMessageBoxes boxes;
    lumorastp::Form1& form = toLocation(1);
    form.cboDrive->setListIndex(1);
    form.cmdOK_Click();
    EXPECT_EQ(form.lblSite->caption(), QStringLiteral("4"));
    EXPECT_EQ(form.lbl1->caption(), QStringLiteral("Raccourcis"));
    EXPECT_EQ(form.chkStartmenu->text(), QStringLiteral("Placer un raccourci dans le menu Démarrage"));
    EXPECT_TRUE(form.cmdOK->isEnabled());
}

TEST_F(WizardTest, WindowShowsEveryControlAndTheButtonsWhole)
{
    lumorastp::Form1& form = start();
    using platform::twipsToPx;
    EXPECT_EQ(form.width(), twipsToPx(8175 - 90));
    EXPECT_EQ(form.cmdOK->geometry(), QRect(twipsToPx(2040), twipsToPx(5640), twipsToPx(1335), twipsToPx(375)));
    EXPECT_EQ(form.cmdCancel->geometry(), QRect(twipsToPx(6600), twipsToPx(5640), twipsToPx(1335), twipsToPx(375)));
    EXPECT_GE(form.height(), form.cmdOK->geometry().bottom() + 1);
    EXPECT_EQ(form.Dir1->geometry(), QRect(twipsToPx(3600), twipsToPx(1560), twipsToPx(2775), twipsToPx(1440)));
    EXPECT_EQ(form.txtEULA->geometry(), QRect(twipsToPx(1920), twipsToPx(600), twipsToPx(6135), twipsToPx(3855)));
}

// A user with the keyboard alone: Enter goes on where it can, and on a page whose Next is
// off it leaves the installation running; the arrow keys take the conditions.
TEST_F(WizardTest, TheKeyboardAloneGoesThroughEveryPage)
{
    expectPlacesInsideHome();
    platform::ScriptedMessageBoxes boxes;
    platform::FixedClock clock;
    lumorastp::Form1& form = start();
    form.showCentred();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto press = [&form](Qt::Key key) {
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to ? to : static_cast<QWidget*>(&form), key);
    };
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    ASSERT_EQ(form.lblSite->caption(), QStringLiteral("2"));
    form.cboDrive->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    press(Qt::Key_Return);
    ASSERT_EQ(form.lblSite->caption(), QStringLiteral("3"));
    // Next stays off until the conditions are taken; Enter neither goes on nor ends the run.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_FALSE(m_ended);
    EXPECT_EQ(form.lblSite->caption(), QStringLiteral("3"));
    EXPECT_EQ(QApplication::focusWidget(), form.optNo);
    press(Qt::Key_Up);
    EXPECT_TRUE(form.optYes->isChecked());
    press(Qt::Key_Return);
    ASSERT_EQ(form.lblSite->caption(), QStringLiteral("4"));
    EXPECT_FALSE(m_ended);
    press(Qt::Key_Return);
    EXPECT_EQ(form.lblSite->caption(), QStringLiteral("5"));
    EXPECT_TRUE(QFileInfo::exists(installed() + QStringLiteral("/Lang.lng")));
    press(Qt::Key_Return);
    EXPECT_TRUE(m_ended);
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
    form.cboDrive->setListIndex(1);
    open(form, QStringLiteral("Programme"));
    form.cmdOK_Click();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(form.lblPfad->caption(), QStringLiteral("H:\\Programme\\Lumora\\"));
    platform::FixedClock clock;
    EXPECT_TRUE(installFiles(request()).installed);
}
