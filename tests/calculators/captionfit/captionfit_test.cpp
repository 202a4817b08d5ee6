// Every caption of every calculator's main window fits its control in every language (see support/captionfit.h for what is checked).
#include "calculators/programs.h"
#include "calculators/toolwindowfixture.h"
#include "support/captionfit.h"

namespace {

class CalculatorCaptionFit : public calctest::ToolWindowTest {
protected:
    // Loads and shows the window in the language of Lang.lng, checks it and lets it go.
    void check(const QString& where, std::unique_ptr<toolframe::ToolWindow> form, QStringList& found)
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
    const QStringList missing = calctest::calculatorsWithoutARow();
    EXPECT_TRUE(missing.isEmpty()) << "no row in calculatorPrograms() for " << missing.join(u' ').toStdString();
    QStringList found;
    for (const char* lang : {"DE", "FR", "NL", "UK"}) {
        setLanguage(lang);
        const QString in = QLatin1Char(' ') + QLatin1String(lang);
        for (const calctest::CalculatorProgram& p : calctest::calculatorPrograms())
            check(QLatin1String(p.name) + in, p.window(), found);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace
