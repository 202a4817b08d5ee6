// Every caption of the database programs and of the launcher fits its control in every
// language (see support/captionfit.h for what is checked).
#include "Ambrel/gefixture.h"
#include "dbcore/windowprobe.h"
#include "dbcore/programs.h"
#include "dbcore/formhfe.h"
#include "dbcore/formpic.h"
#include "dbcore/formabout.h"
#include "dbcore/formwait.h"
#include "launcher/form1.h"
#include "support/captionfit.h"

#include <QApplication>

namespace {

using namespace platform;
using captionfit::checkWindow;

using dbtest::bundledData;

class CaptionFit : public GermaniumFixture {
protected:
    // Every window of the running program in one language; the main window shows the
    // first record.
    void checkProgram(const QString& program, const char* lang, QStringList& found)
    {
        dbcore::Form1* f = start();
        ASSERT_NE(f, nullptr) << program.toStdString() << " " << lang;
        const QString where = program + QLatin1Char(' ') + QLatin1String(lang);
        ASSERT_EQ(f->langCode(), QLatin1String(lang));
        clickRecord(f, 0);
        checkWindow(f, where + QStringLiteral(" Form1"), found);

        f->control<QAction>("M4About")->trigger();
        dbcore::FormAbout* about = f->aboutBox();
        ASSERT_NE(about, nullptr);
        checkWindow(about, where + QStringLiteral(" FormAbout"), found);
        about->control<platform::VbCommandButton>("cmdOK")->click();

        if (auto* criterion = f->findChild<platform::VbCheckBox*>(QStringLiteral("chkHFE"))) {
            criterion->setValue(1);
            dbcore::FormHFE* hfe = dbcore::WindowProbe::gainDialog(*f);
            ASSERT_NE(hfe, nullptr);
            checkWindow(hfe, where + QStringLiteral(" FormHFE"), found);
            hfe->control<platform::VbCommandButton>("cmdCancel")->click();
        }

        if (auto* chooser = f->findChild<platform::VbCommandButton*>(QStringLiteral("cmdAbb2"))) {
            chooser->click();
            dbcore::FormPic* pic = dbcore::WindowProbe::pictureChooser(*f);
            ASSERT_NE(pic, nullptr);
            checkWindow(pic, where + QStringLiteral(" FormPic"), found);
            pic->Unload();
        }

        dbcore::FormWait wait(f->langCode());
        wait.Form_Load();
        checkWindow(&wait, where + QStringLiteral(" FormWait"), found);

        std::unique_ptr<dbcore::Form1> noWindow;
        dbcore::frmSplash splash(f->profile(), noWindow);
        checkWindow(&splash, where + QStringLiteral(" frmSplash"), found);

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dropMainWindow();
    }
};

TEST_F(CaptionFit, EveryCaptionFitsItsControlInEveryLanguage)
{
    QStringList found;
    for (const char* lang : {"DE", "FR", "NL", "UK"}) {
        const QByteArray langFile = QByteArray(lang) + "\r\n";

        for (const dbtest::DatabaseProgram& program : dbtest::databasePrograms()) {
            useProfile(program.profile(), program.panel);
            install(langFile, bundledData(program.dataFile));
            checkProgram(QString::fromLatin1(program.name), lang, found);
        }

        launcher::Form1 launcherWindow;
        launcherWindow.show();
        ASSERT_EQ(launcherWindow.LangCode(), QLatin1String(lang));
        checkWindow(&launcherWindow, QStringLiteral("Lumora %1 Form1").arg(QLatin1String(lang)), found);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
