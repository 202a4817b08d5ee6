// Every caption of the database programs and of the launcher fits its control in every
// language (see support/captionfit.h for what is checked), and every title of a database
// program's heading strips fits its cell.
#include "Ambrel/gefixture.h"
#include "dbcore/windowprobe.h"
#include "dbcore/programs.h"
#include "dbcore/formhfe.h"
#include "dbcore/formpic.h"
#include "dbcore/formabout.h"
#include "dbcore/formwait.h"
#include "dbprofile/artwork.h"
#include "dbprofile/captions.h"
#include "launcher/form1.h"
#include "support/captionfit.h"

#include <QApplication>

namespace {

using namespace platform;
using captionfit::checkWindow;

using dbtest::bundledData;

// The heading strips over the record fields are pictures, with their titles drawn in: a
// title wider than its cell's face is cut at both ends, and no control shows it whole.
void checkHeadings(const dbprofile::DbProfile& profile, const char* lang, const QString& where, QStringList& found)
{
    const dbprofile::CaptionSet* set = dbprofile::captionSet(profile, QLatin1String(lang));
    if (!set) {
        found << where + QStringLiteral(": no caption set");
        return;
    }
    captionfit::Misfits m{where, {}};
    const QFontMetrics metrics(dbprofile::artwork::headingFont());
    for (int strip : {1, 2}) {
        const QStringList& titles = strip == 1 ? set->strip1 : set->strip2;
        const QVector<QRect> faces = dbprofile::headingFaces(profile, strip);
        for (qsizetype i = 0; i < faces.size() && i < titles.size(); ++i)
            m.check(QStringLiteral("Image%1 cell %2").arg(strip).arg(i + 1), titles[i],
                    metrics.horizontalAdvance(titles[i]), faces[i].width());
    }
    found << m.found;
}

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
        checkHeadings(f->profile(), lang, where + QStringLiteral(" Form1"), found);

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
