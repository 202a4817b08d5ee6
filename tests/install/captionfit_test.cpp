// Every caption of the installer's windows fits its control in every language: each page
// of the wizard, the uninstaller's window and the starter's (see support/captionfit.h for
// what is checked).
#include "installfixture.h"
#include "install/Purgel/form1.h"
#include "install/Setup/form1.h"
#include "install/lumorastp/form1.h"
#include "platform/core/app.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"
#include "support/captionfit.h"

#include <QDir>

namespace {

// Runs the installer's windows with the program path set to the medium and with an end action that
// does nothing, so that a window asking to end the program leaves the test running. TearDown
// undoes this in reverse order before the base fixture cleans up.
class InstallCaptionFit : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        // The path is shared by the whole process, so it is kept here for TearDown to restore.
        m_oldPath = platform::AppInfo::path();
        platform::AppInfo::setPath(medium());
        platform::resetEnding();
        platform::setEndAction([] {});
    }
    void TearDown() override
    {
        platform::setEndAction(nullptr);
        platform::resetEnding();
        platform::AppInfo::setPath(m_oldPath);
        InstallTest::TearDown();
    }
    QString m_oldPath;
};

// The order must be that of the entries in cboLang: the same index selects the wizard's language
// there and names the language of the installation below.
const QString kLanguages[] = {QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Dutch"),
                              QStringLiteral("English")};

TEST_F(InstallCaptionFit, EveryCaptionFitsItsControlInEveryLanguage)
{
    platform::ScriptedMessageBoxes boxes;
    // Collects the findings of all windows, so one run reports every caption that does not fit.
    QStringList found;
    for (int language = 0; language < 4; ++language) {
        const QString where = kLanguages[language] + QLatin1Char(' ');
        // No installation yet.
        QDir(installed()).removeRecursively();
        // The round before left an installation and its record behind, and each wizard has to
        // start without them.
        QFile::remove(recordPath());

        // The wizard, page by page up to the shortcuts (the copy itself is the wizard
        // tests' subject).
        writeFile(markerPath(), QByteArray());
        lumorastp::Form1 wizard;
        ASSERT_TRUE(wizard.Form_Load());
        // Chosen before the first check, so that every page is measured in this language.
        wizard.control<platform::VbComboBox>("cboLang")->setListIndex(language);
        wizard.showCentred();
        captionfit::checkWindow(&wizard, where + QStringLiteral("wizard language"), found);
        next(wizard);
        captionfit::checkWindow(&wizard, where + QStringLiteral("wizard welcome"), found);
        next(wizard);
        captionfit::checkWindow(&wizard, where + QStringLiteral("wizard location"), found);
        wizard.control<platform::VbComboBox>("cboDrive")->setListIndex(1);
        auto* folders = wizard.control<install::VbDirListBox>("Dir1");
        // count() is asked anew on each pass, because opening a row can change the list.
        for (int row = 0; row < folders->count(); ++row)
            if (folders->item(row)->text().trimmed() == QLatin1String("Programme"))
                folders->openRow(row);
        next(wizard);
        captionfit::checkWindow(&wizard, where + QStringLiteral("wizard conditions"), found);
        wizard.control<platform::VbOptionButton>("optYes")->setValue(true);
        next(wizard);
        // Shows that the wizard really reached the shortcuts page; otherwise the check below would
        // measure an earlier page under the wrong name.
        ASSERT_TRUE(wizard.control<platform::VbCheckBox>("chkDesktop")->isVisible()) << where.toStdString();
        captionfit::checkWindow(&wizard, where + QStringLiteral("wizard shortcuts"), found);

        // The uninstaller of an installation in that language.
        platform::FixedClock clock;
        // Installs directly, without the wizard, as the uninstaller's window needs an installation
        // to load.
        ASSERT_TRUE(install::installFiles(request(kLanguages[language])).installed);
        purgel::Form1 purgel;
        ASSERT_TRUE(purgel.Form_Load());
        purgel.Form_Activate();
        captionfit::checkWindow(&purgel, where + QStringLiteral("Purgel"), found);
    }
    // Checked once, outside the loop, as no language is chosen for it.
    setup::Form1 starter;
    captionfit::checkWindow(&starter, QStringLiteral("Setup"), found);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    // A message box the test did not expect would mean that a window left its normal path.
    EXPECT_TRUE(boxes.unscripted().isEmpty());
}

} // namespace
