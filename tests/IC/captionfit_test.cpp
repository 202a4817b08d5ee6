// Every caption of the IC program's windows fits its control in every language (see
// support/captionfit.h for what is checked).
#include "IC/formabout.h"
#include "IC/formprint.h"
#include "icfixture.h"
#include "support/captionfit.h"

namespace {

class IcCaptionFit : public IcFixture {};

TEST_F(IcCaptionFit, EveryCaptionFitsItsControlInEveryLanguage)
{
    QStringList found;
    for (const char* lang : {"DE", "FR", "NL", "UK"}) {
        ic::Form1* f = startWith(icRecords(), QByteArray(lang) + "\r\n");
        ASSERT_NE(f, nullptr) << lang;
        ASSERT_EQ(f->langCode(), QLatin1String(lang));
        const QString where = QStringLiteral("IC ") + QLatin1String(lang);
        show(f, QStringLiteral("NE555"));
        captionfit::checkWindow(f, where + QStringLiteral(" Form1"), found);

        f->M2SearchPin_Click();
        ASSERT_NE(ic::FormSearch::instance(), nullptr);
        captionfit::checkWindow(ic::FormSearch::instance(), where + QStringLiteral(" FormSearch"), found);
        ic::FormSearch::instance()->cmdCancel_Click();

        f->M1Print_Click();
        ASSERT_NE(ic::FormPrint::instance(), nullptr);
        captionfit::checkWindow(ic::FormPrint::instance(), where + QStringLiteral(" FormPrint"), found);
        ic::FormPrint::instance()->cmdCancel_Click();

        f->M4About_Click();
        ASSERT_NE(ic::FormAbout::instance(), nullptr);
        captionfit::checkWindow(ic::FormAbout::instance(), where + QStringLiteral(" FormAbout"), found);
        ic::FormAbout::instance()->cmdOK_Click();

        std::unique_ptr<ic::Form1> noWindow;
        ic::frmSplash splash(noWindow);
        captionfit::checkWindow(&splash, where + QStringLiteral(" frmSplash"), found);

        closeMainWindow();
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
