// Every caption of the IC program's windows fits its control in every language (see
// support/captionfit.h for what is checked).
#include "IC/formabout.h"
#include "IC/formprint.h"
#include "icfixture.h"
#include "support/captionfit.h"

namespace {

// Starts the program once per language, opens its windows in turn and gathers captions that do not
// fit in one list, which is judged only at the end so that a single run reports all languages.
class IcCaptionFit : public IcFixture {};

TEST_F(IcCaptionFit, EveryCaptionFitsItsControlInEveryLanguage)
{
    QStringList found;
    for (const char* lang : {"DE", "FR", "NL", "UK"}) {
        ic::Form1* f = startWith(icRecords(), QByteArray(lang) + "\r\n");
        ASSERT_NE(f, nullptr) << lang;
        // Without this, a start in the wrong language would check the same captions twice.
        ASSERT_EQ(f->langCode(), QLatin1String(lang));
        const QString where = QStringLiteral("IC ") + QLatin1String(lang);
        show(f, QStringLiteral("NE555"));
        captionfit::checkWindow(f, where + QStringLiteral(" Form1"), found);

        choose(f, "M2SearchPin");
        ASSERT_NE(f->searchWindow(), nullptr);
        captionfit::checkWindow(f->searchWindow(), where + QStringLiteral(" FormSearch"), found);
        f->searchWindow()->control<platform::VbCommandButton>("cmdCancel")->click();

        choose(f, "M1Print");
        ASSERT_NE(f->printWindow(), nullptr);
        captionfit::checkWindow(f->printWindow(), where + QStringLiteral(" FormPrint"), found);
        f->printWindow()->control<platform::VbCommandButton>("cmdCancel")->click();

        choose(f, "M4About");
        ASSERT_NE(f->aboutBox(), nullptr);
        captionfit::checkWindow(f->aboutBox(), where + QStringLiteral(" FormAbout"), found);
        f->aboutBox()->control<platform::VbCommandButton>("cmdOK")->click();

        // An empty holder of its own keeps the splash window away from m_mainWindow. It is
        // declared first because the splash takes it by reference.
        std::unique_ptr<ic::Form1> noWindow;
        ic::frmSplash splash(noWindow);
        captionfit::checkWindow(&splash, where + QStringLiteral(" frmSplash"), found);

        // mainWindow() returns the first ic::Form1 it finds, so the old window must be gone before
        // the next start.
        closeMainWindow();
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
