// What a screen reader hears of the calculators' pictures: a picture that carries meaning
// (a schematic, a circuit, a package, the colour-code chart) speaks what it shows, with the
// names the window and the drawing use for its parts, in the window's language, also after
// a language switch; a picture that only decorates (the rule along the top) is met by no
// reader.
#include "calculators/programs.h"
#include "calculators/toolwindowfixture.h"
#include "platform/gui/controls.h"
#include "support/accessnames.h"

#include <QAccessible>
#include <QAction>

#include <array>

namespace {

using platform::VbPicture;

const std::array<const char*, 4> kLanguages{"DE", "FR", "NL", "UK"};

// A picture of a calculator's main window and the parts its description names, the same
// in every language (the names the drawing and the window carry).
struct MeaningfulPicture {
    const char* program;
    const char* picture;
    QStringList parts;
};

const std::vector<MeaningfulPicture>& meaningfulPictures()
{
    static const std::vector<MeaningfulPicture> pictures{
        {"Splitra3", "Schematic", {"R1", "R2", "R3", "Ub", "U1", "U2", "U3", "U2+U3"}},
        {"Splitra", "Schematic", {"R1", "R2", "Ub", "U1", "U2"}},
        {"Tolvik", "Image1", {"Ub", "R", "I", "Uz"}},
        {"Minvo", "Image1", {"Ub", "R", "I", "LED"}},
        {"Capsel", "Image1", {"230 V AC", "f1", "Tr1", "B1", "C1", "Ub+", "GND"}},
        {"78xx", "Image1", {"Ub", "IC1", "Uout", "100 nF", "R", "GND"}},
        {"78xx", "Image8", {"Ub", "IC1", "R", "100 nF", "GND-In", "GND-Out"}},
        {"78xx", "Image2", {"78xx", "1", "2", "3"}},
        {"78xx", "Image3", {"78Mxx"}},
        {"78xx", "Image4", {"78Lxx"}},
        {"78xx", "Image5", {"79Lxx"}},
        {"78xx", "Image6", {"79Mxx"}},
        {"78xx", "Image7", {"79xx"}},
        {"Swingar", "Picture1", {"R", "C", "Ua", "R1 (10k)", "R2 ("}},
        {"Swingor", "Picture1", {"+Ub", "R", "C"}},
    };
    return pictures;
}

struct Spoken {
    QString name;
    QString description;
    bool operator==(const Spoken&) const = default;
};

Spoken spokenBy(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? Spoken{i->text(QAccessible::Name), i->text(QAccessible::Description)} : Spoken{};
}

std::ostream& operator<<(std::ostream& os, const Spoken& s)
{
    return os << '"' << s.name.toStdString() << "\" / \"" << s.description.toStdString() << '"';
}

class CalculatorPictures : public calctest::ToolWindowTest {
protected:
    std::unique_ptr<toolframe::ToolWindow> start(const char* program, const char* language)
    {
        setLanguage(language);
        for (const calctest::CalculatorProgram& p : calctest::calculatorPrograms())
            if (QLatin1String(p.name) == QLatin1String(program)) {
                auto form = p.window();
                form->Form_Load();
                showActive(form.get());
                return form;
            }
        ADD_FAILURE() << "no calculator " << program;
        return nullptr;
    }
    void finish(std::unique_ptr<toolframe::ToolWindow>& form)
    {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menukit::modMain::UnhookMenus();
        menukit::ResetKitState();
    }
    // The language item of the window's menu, as the user chooses it.
    static void switchLanguage(QWidget* form, const char* language)
    {
        for (QAction* a : form->findChildren<QAction*>())
            if (a->objectName().endsWith(QStringLiteral("Lang") + QLatin1String(language))) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no language item " << language;
    }
};

// Every picture that carries meaning speaks a name and a description that names its parts,
// in each language a text of its own; switched to a language while it runs, the window's
// pictures speak what a window started in that language speaks.
TEST_F(CalculatorPictures, EachMeaningfulPictureSpeaksItsPartsInTheWindowsLanguage)
{
    for (const MeaningfulPicture& m : meaningfulPictures()) {
        const QString where = QStringLiteral("%1 %2").arg(QLatin1String(m.program), QLatin1String(m.picture));
        QList<Spoken> started;
        for (const char* language : kLanguages) {
            auto form = start(m.program, language);
            ASSERT_TRUE(form);
            const Spoken s = spokenBy(form->control<VbPicture>(QLatin1String(m.picture)));
            EXPECT_FALSE(s.name.isEmpty()) << where.toStdString() << " " << language;
            for (const QString& part : m.parts)
                EXPECT_TRUE(s.name.contains(part) || s.description.contains(part))
                    << where.toStdString() << " " << language << ": " << part.toStdString() << " missing in " << s;
            EXPECT_FALSE(started.contains(s)) << where.toStdString() << " " << language << " speaks another's " << s;
            started << s;
            finish(form);
        }
        for (size_t k = 1; k < kLanguages.size(); ++k) {
            auto form = start(m.program, "DE");
            switchLanguage(form.get(), kLanguages[k]);
            EXPECT_EQ(spokenBy(form->control<VbPicture>(QLatin1String(m.picture))), started[qsizetype(k)])
                << where.toStdString() << " switched to " << kLanguages[k];
            finish(form);
        }
    }
}

// The divider's schematic in the words of each language, and the parts of the two or three
// resistors it shows.
TEST_F(CalculatorPictures, DividerSchematicNamesTheDividerInEachLanguage)
{
    const std::array<const char*, 4> names{"Schaltbild des Spannungsteilers", "Schéma du diviseur de tension",
                                           "Schema van de spanningsdeler", "Schematic of the voltage divider"};
    for (size_t k = 0; k < kLanguages.size(); ++k) {
        auto form = start("Splitra3", kLanguages[k]);
        const Spoken s = spokenBy(form->control<VbPicture>("Schematic"));
        EXPECT_EQ(s.name, QString::fromUtf8(names[k]));
        finish(form);
        form = start("Splitra", kLanguages[k]);
        EXPECT_FALSE(spokenBy(form->control<VbPicture>("Schematic")).description.contains(QStringLiteral("R3")));
        finish(form);
    }
}

// No picture of any calculator's main window reaches a reader without a name: what it shows
// is spoken, a rule is met as not showing. Nothing else that shows nothing to read is met
// either (labels aside: a blank result label is met so that its value is heard).
TEST_F(CalculatorPictures, NoCalculatorShowsAReaderAnUnnamedPictureOrRule)
{
    QStringList found;
    for (const char* language : kLanguages)
        for (const calctest::CalculatorProgram& p : calctest::calculatorPrograms()) {
            auto form = start(p.name, language);
            const QString where = QStringLiteral("%1 %2: ").arg(QLatin1String(p.name), QLatin1String(language));
            for (VbPicture* picture : form->findChildren<VbPicture*>()) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(picture);
                if (picture->isVisibleTo(form.get()) && !i->state().invisible && i->text(QAccessible::Name).isEmpty())
                    found << where + picture->objectName() + QStringLiteral(" is met without a name");
            }
            for (const QString& line : accessnames::shownBlank(form.get()))
                if (!line.contains(QStringLiteral("(role %1)").arg(int(QAccessible::StaticText))))
                    found << where + line;
            finish(form);
        }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The colour-code chart speaks which chart it is and what each colour stands for, in the
// language of the tool, and follows a language switch while it is open; its figures are
// written as the language writes numbers (the drawing keeps its own).
TEST_F(CalculatorPictures, ColourCodeChartSpeaksItsRowsAndFollowsTheLanguage)
{
    struct Figures {
        const char* lang;
        QStringList present;
        QStringList absent;
    };
    const QString nbsp(QChar(0x00A0));
    struct Chart {
        const char* program;
        QStringList englishRows;
        const char* absent;
        std::vector<Figures> figures;
    };
    const std::vector<Chart> charts{
        {"Chromar",
         {"black: 0, × 1", "brown: 1, × 10, ± 1%", "silver: × 0.01, ± 10%"},
         nullptr,
         {{"DE", {"× 1.000.000", "× 1.000;", "± 0,5%", "× 0,01"}, {"0.5", "1,000"}},
          {"FR", {"× 1" + nbsp + "000" + nbsp + "000", "± 0,5%", "× 0,01"}, {"1.000", "0.5", "1,000"}},
          {"NL", {"× 1.000.000", "± 0,5%", "× 0,01"}, {"0.5", "1,000"}},
          {"UK", {"× 1,000,000", "× 1,000;", "± 0.5%", "× 0.01"}, {"1.000", "0,5", "0,01"}}}},
        {"Wendix",
         {"black: 0, × 1", "brown: 1, × 10", "gold: × 0.1"},
         "%",
         {{"DE", {"× 1.000.000", "× 0,1"}, {"0.1"}},
          {"FR", {"× 1" + nbsp + "000" + nbsp + "000", "× 0,1"}, {"1.000", "0.1"}},
          {"NL", {"× 1.000.000", "× 0,1"}, {"0.1"}},
          {"UK", {"× 1,000,000", "× 0.1"}, {"1.000", "0,1"}}}},
    };
    for (const Chart& c : charts) {
        auto form = start(c.program, "DE");
        form->control<QAction>("M1ColorCode")->trigger();
        QCoreApplication::processEvents();
        VbPicture* chart = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FormColorCode") && w->isVisible())
                chart = w->findChild<VbPicture*>(QStringLiteral("Picture1"));
        ASSERT_NE(chart, nullptr) << c.program;
        const Spoken german = spokenBy(chart);
        EXPECT_TRUE(german.description.contains(QStringLiteral("schwarz: 0"))) << c.program << " " << german;
        for (const Figures& figures : c.figures) {
            switchLanguage(form.get(), figures.lang);
            const Spoken heard = spokenBy(chart);
            for (const QString& figure : figures.present)
                EXPECT_TRUE(heard.description.contains(figure))
                    << c.program << " " << figures.lang << ": " << figure.toStdString() << " in " << heard;
            for (const QString& figure : figures.absent)
                EXPECT_FALSE(heard.description.contains(figure))
                    << c.program << " " << figures.lang << ": " << figure.toStdString() << " in " << heard;
        }
        const Spoken english = spokenBy(chart);
        EXPECT_NE(english.name, german.name) << c.program;
        EXPECT_TRUE(english.name.contains(QStringLiteral("chart"))) << c.program << " " << english;
        for (const QString& row : c.englishRows)
            EXPECT_TRUE(english.description.contains(row)) << c.program << ": " << row.toStdString() << " in " << english;
        if (c.absent) {
            EXPECT_FALSE(english.description.contains(QLatin1String(c.absent))) << c.program << " " << english;
        }
        finish(form);
    }
}

} // namespace
