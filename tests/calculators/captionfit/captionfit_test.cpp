// Every caption of the eleven calculators' main windows fits its control in every
// language (see support/captionfit.h for what is checked).
#include "calculators/Chromar/profile.h"
#include "calculators/Minvo/profile.h"
#include "calculators/Splitra/profile.h"
#include "calculators/Splitra3/profile.h"
#include "calculators/Swingar/profile.h"
#include "calculators/Swingor/profile.h"
#include "calculators/Tolvik/profile.h"
#include "calculators/Wendix/profile.h"
#include "calculators/colourcode/form1.h"
#include "calculators/divider/form1.h"
#include "calculators/multivibrator/form1.h"
#include "calculators/ohm/form1.h"
#include "calculators/seriesres/form1.h"
#include "calculators/supply/capselform.h"
#include "calculators/supply/regulatorform.h"
#include "calculators/toolwindowfixture.h"
#include "support/captionfit.h"

#include <functional>

namespace {

class CalculatorCaptionFit : public calctest::ToolWindowTest {
protected:
    // Loads and shows the window in the language of Lang.lng, checks it and lets it go.
    template <class Form>
    void check(const QString& where, std::unique_ptr<Form> form, QStringList& found)
    {
        form->Form_Load();
        showActive(form.get());
        captionfit::checkWindow(form.get(), where, found);
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menukit::modMain::UnhookMenus();
        menukit::ResetKitState();
    }
};

TEST_F(CalculatorCaptionFit, EveryCaptionFitsItsControlInEveryLanguage)
{
    QStringList found;
    for (const char* lang : {"DE", "FR", "NL", "UK"}) {
        setLanguage(lang);
        const QString in = QLatin1Char(' ') + QLatin1String(lang);
        check(QStringLiteral("Chromar") + in, std::make_unique<colourcode::Form1>(chromar::profile()), found);
        check(QStringLiteral("Wendix") + in, std::make_unique<colourcode::Form1>(wendix::profile()), found);
        check(QStringLiteral("Davuv") + in, std::make_unique<davuv::Form1>(), found);
        check(QStringLiteral("Tolvik") + in, std::make_unique<seriesres::Form1>(tolvik::profile()), found);
        check(QStringLiteral("Minvo") + in, std::make_unique<seriesres::Form1>(minvo::profile()), found);
        check(QStringLiteral("Splitra") + in, std::make_unique<divider::Form1>(splitra::profile()), found);
        check(QStringLiteral("Splitra3") + in, std::make_unique<divider::Form1>(splitra3::profile()), found);
        check(QStringLiteral("Capsel") + in, std::make_unique<capsel::Form1>(), found);
        check(QStringLiteral("78xx") + in, std::make_unique<regulator::Form1>(), found);
        check(QStringLiteral("Swingar") + in, std::make_unique<multivibrator::Form1>(swingar::profile()), found);
        check(QStringLiteral("Swingor") + in, std::make_unique<multivibrator::Form1>(swingor::profile()), found);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
