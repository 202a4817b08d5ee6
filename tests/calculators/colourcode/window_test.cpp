// Chromar and Wendix driven through their real windows: bands chosen in the picker, the
// results, reset, the picker's rules and docking, languages, and the chart with its print.
#include "appframe/folderfixture.h"
#include "calculators/Chromar/profile.h"
#include "calculators/Wendix/profile.h"
#include "calculators/calc/colourcode.h"
#include "calculators/colourcode/artwork.h"
#include "calculators/colourcode/form1.h"
#include "calculators/colourcode/formcolor.h"
#include "calculators/colourcode/formcolorcode.h"
#include "menukit/menukit.h"
#include "platform/core/app.h"
#include "platform/core/regional.h"
#include "platform/gui/controls.h"
#include "platform/gui/events.h"
#include "platform/gui/testdoubles.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using calc::CodeColour;
using colourcode::Form1;
using platform::Regional;
using platform::RegionalSettings;

const QColor kFace(192, 192, 192);

class ColourCodeWindow : public FolderFixture {
protected:
    std::unique_ptr<Form1> form;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::AppInfo::setPath(dir.path());
        Regional::set(RegionalSettings::german());
    }
    void TearDown() override
    {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the pickers let go later
        menukit::ResetKitState();
        Regional::resetToSystem();
    }
    void putLanguage(const char* code) { put(QStringLiteral("Lang.lng"), QByteArray(code) + "\r\n"); }
    void start(const colourcode::ColourCodeProfile& profile)
    {
        form = std::make_unique<Form1>(profile);
        form->Form_Load();
        form->adjustSize();
        form->move(100, 100);
        form->show();
        QApplication::processEvents();
    }
    const colourcode::Band& band(const char* id) const
    {
        const colourcode::Band* b = form->band(QLatin1String(id));
        EXPECT_NE(b, nullptr) << id;
        return *b;
    }
    // A click on the band box (or its "?") opens the picker for it.
    colourcode::FormColor* openPicker(const char* id, bool onQuestionMark = false)
    {
        const colourcode::Band& b = band(id);
        if (onQuestionMark)
            QTest::mouseClick(b.lblX, Qt::LeftButton);
        else
            QTest::mouseClick(b.C, Qt::LeftButton, {}, QPoint(5, b.C->height() - 5));
        return form->picker();
    }
    // Opens the picker for a band and clicks a colour's swatch (or its name label).
    void choose(const char* id, CodeColour colour, bool onName = false)
    {
        colourcode::FormColor* picker = openPicker(id);
        ASSERT_NE(picker, nullptr);
        const size_t i = static_cast<size_t>(colour);
        if (onName)
            QTest::mouseClick(picker->lbl[i], Qt::LeftButton);
        else
            QTest::mouseClick(picker->P[i], Qt::LeftButton);
    }
    void chooseAll(std::initializer_list<std::pair<const char*, CodeColour>> bands)
    {
        for (const auto& [id, colour] : bands)
            choose(id, colour);
    }
    static std::vector<bool> enabledColours(const colourcode::FormColor* picker)
    {
        std::vector<bool> out;
        for (size_t i = 0; i < picker->P.size(); ++i) {
            EXPECT_EQ(picker->P[i]->isEnabled(), picker->lbl[i]->isEnabled());
            out.push_back(picker->P[i]->isEnabled());
        }
        return out;
    }
    static std::vector<bool> allowedFor(calc::BandRole role)
    {
        std::vector<bool> out;
        for (int i = 0; i < calc::kCodeColourCount; ++i)
            out.push_back(calc::colourAllowed(role, static_cast<CodeColour>(i)));
        return out;
    }
    void savePicture(QWidget* w, const QString& name)
    {
        QDir().mkpath(testsupport::outputDir());
        EXPECT_TRUE(w->grab().save(testsupport::outputDir() + QLatin1Char('/') + name));
    }
};

TEST_F(ColourCodeWindow, ChromarReadsBothResistorsFromThePickedBandsAndResets)
{
    start(chromar::profile());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Farbcode für Widerstände"));
    EXPECT_EQ(form->lblSum->caption(), QString());

    // The tolerance band first: no value while a value band is unset.
    choose("4", CodeColour::Gold);
    EXPECT_EQ(form->lblSum->caption(), QString());
    choose("1", CodeColour::Yellow, true);   // by its name label
    choose("2", CodeColour::Violet);
    EXPECT_EQ(form->lblSum->caption(), QString());
    EXPECT_FALSE(band("1").lblX->isVisibleTo(band("1").C));
    EXPECT_EQ(band("1").C->backColor(), QColor(255, 255, 0));
    EXPECT_EQ(band("1").lbl->caption(), QStringLiteral("4"));
    choose("3", CodeColour::Red);
    EXPECT_EQ(form->lblSum->caption(), QStringLiteral("4,7 kohm / ±5%"));
    choose("3", CodeColour::Orange);   // a set band takes a new colour
    EXPECT_EQ(form->lblSum->caption(), QStringLiteral("47 kohm / ±5%"));
    EXPECT_EQ(form->picker(), nullptr);   // each choice closes the picker

    chooseAll({{"15", CodeColour::Brown}, {"25", CodeColour::Black}, {"35", CodeColour::Black},
               {"45", CodeColour::Brown}});
    EXPECT_EQ(form->lblSum5->caption(), QStringLiteral("1 kohm"));
    choose("55", CodeColour::Brown);
    EXPECT_EQ(form->lblSum5->caption(), QStringLiteral("1 kohm / ±1%"));
    EXPECT_EQ(form->lblSum->caption(), QStringLiteral("47 kohm / ±5%"));   // independent
    savePicture(form.get(), QStringLiteral("Chromar.png"));

    // Reset clears both resistors at once and leaves an open picker open.
    openPicker("2");
    form->M2Reset->trigger();
    EXPECT_EQ(form->lblSum->caption(), QString());
    EXPECT_EQ(form->lblSum5->caption(), QString());
    for (const colourcode::Band& b : form->bands()) {
        EXPECT_TRUE(b.lblX->isVisibleTo(b.C)) << b.id.toStdString();
        EXPECT_EQ(b.C->backColor(), kFace);
        EXPECT_EQ(b.lbl->caption(), QString());
    }
    ASSERT_NE(form->picker(), nullptr);
    QTest::mouseClick(form->picker()->P[static_cast<size_t>(CodeColour::Red)], Qt::LeftButton);
    EXPECT_EQ(band("2").lbl->caption(), QStringLiteral("2"));
}

TEST_F(ColourCodeWindow, GreyLooksUnsetWhiteIsPureWhiteAndARepeatedChoiceChangesNothing)
{
    start(chromar::profile());
    chooseAll({{"1", CodeColour::White}, {"2", CodeColour::Grey}, {"3", CodeColour::Black}});
    EXPECT_EQ(band("1").C->backColor(), QColor(255, 255, 255));
    EXPECT_EQ(band("2").C->backColor(), kFace);
    EXPECT_FALSE(band("2").lblX->isVisibleTo(band("2").C));
    EXPECT_EQ(band("2").lbl->caption(), QStringLiteral("8"));
    EXPECT_EQ(form->lblSum->caption(), QStringLiteral("98 ohm"));

    int changes = 0;
    QObject::connect(band("3").lbl, &platform::VbLabel::Change, [&] { ++changes; });
    choose("3", CodeColour::Black);
    EXPECT_EQ(changes, 0);
}

TEST_F(ColourCodeWindow, ThePickerDisablesTheColoursOfTheBandsRoleAfreshAtEachOpening)
{
    start(chromar::profile());
    const struct {
        const char* id;
        calc::BandRole role;
    } rows[] = {{"1", calc::BandRole::FirstDigit}, {"2", calc::BandRole::Digit},   {"3", calc::BandRole::Multiplier},
                {"4", calc::BandRole::Tolerance},  {"15", calc::BandRole::FirstDigit}, {"35", calc::BandRole::Digit},
                {"45", calc::BandRole::Multiplier}, {"55", calc::BandRole::Tolerance}};
    for (const auto& row : rows) {
        colourcode::FormColor* picker = openPicker(row.id, true);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->lblTemp->caption(), QLatin1String(row.id));
        EXPECT_EQ(enabledColours(picker), allowedFor(row.role)) << row.id;
    }

    // A disabled colour takes no click: the picker stays, the band stays unset.
    colourcode::FormColor* picker = openPicker("4");
    QTest::mouseClick(picker->P[static_cast<size_t>(CodeColour::Violet)], Qt::LeftButton);
    QTest::mouseClick(picker->lbl[static_cast<size_t>(CodeColour::Black)], Qt::LeftButton);
    EXPECT_EQ(form->picker(), picker);
    EXPECT_EQ(band("4").lbl->caption(), QString());

    // The close box closes it and changes no band.
    picker->close();
    EXPECT_EQ(form->picker(), nullptr);
    EXPECT_EQ(band("4").lbl->caption(), QString());
    EXPECT_TRUE(band("4").lblX->isVisibleTo(band("4").C));
}

TEST_F(ColourCodeWindow, ThePickerOpensDockedAndFollowsTheMainWindow)
{
    start(chromar::profile());
    colourcode::FormColor* picker = openPicker("1");
    const auto expected = [&] {
        const QRect outer = form->frameGeometry();
        return QPoint(outer.left() + outer.width(), outer.top());
    };
    EXPECT_EQ(picker->frameGeometry().topLeft(), expected());
    form->move(form->pos() + QPoint(37, 21));
    QApplication::processEvents();
    EXPECT_EQ(picker->frameGeometry().topLeft(), expected());
}

TEST_F(ColourCodeWindow, PickerNamesAndTitleFollowTheLanguageAtTheirOpening)
{
    putLanguage("FR");
    start(chromar::profile());
    colourcode::FormColor* picker = openPicker("2");
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Code de couleurs"));
    EXPECT_EQ(picker->lbl[0]->caption(), QStringLiteral("noir"));
    EXPECT_EQ(picker->lbl[11]->caption(), QStringLiteral("argent"));

    form->M3Lang.items[0]->trigger();   // deutsch: the open picker keeps its names
    EXPECT_EQ(picker->lbl[0]->caption(), QStringLiteral("noir"));
    picker = openPicker("2");
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Farbcode"));
    EXPECT_EQ(picker->lbl[7]->caption(), QStringLiteral("Violett"));
    EXPECT_EQ(picker->lbl[9]->caption(), QStringLiteral("weiß"));
    savePicture(picker, QStringLiteral("Chromar-picker.png"));
}

TEST_F(ColourCodeWindow, AnUnknownLanguageCodeKeepsEveryDesignCaption)
{
    putLanguage("fr");
    start(chromar::profile());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(form->Menu1->title(), QStringLiteral("Dat"));
    EXPECT_EQ(form->M1ColorCode->text(), QStringLiteral("Farbcode"));
    EXPECT_EQ(form->M1Exit->text(), QStringLiteral("Beend"));
    EXPECT_EQ(form->M2Reset->text(), QStringLiteral("Rese"));
    EXPECT_EQ(form->M3Lang.menu->title(), QStringLiteral("Sprac"));
    EXPECT_EQ(form->Frame1->caption(), QStringLiteral("4"));
    EXPECT_EQ(form->Frame2->caption(), QStringLiteral("5"));
    for (QAction* item : form->M3Lang.items)
        EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Farbcode")), 4);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Rese")), 0);
    EXPECT_EQ(openPicker("1")->lbl[3]->caption(), QStringLiteral("Label1"));
    form->M1ColorCode->trigger();
    EXPECT_EQ(form->chart()->cmdPrint->caption(), QStringLiteral("Dru"));
    EXPECT_EQ(form->chart()->cmdClose->caption(), QStringLiteral("Schli"));
}

TEST_F(ColourCodeWindow, ChartTakesTheLanguageOfTheMainWindowAtOnce)
{
    start(chromar::profile());
    form->M1ColorCode->trigger();
    colourcode::FormColorCode* chart = form->chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Farbcode"));
    EXPECT_EQ(chart->cmdPrint->caption(), QStringLiteral("Drucken"));
    EXPECT_EQ(chart->size(), QSize(405, 567));
    form->M3Lang.items[2]->trigger();   // dutch, while the chart is open
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Kleurcode"));
    EXPECT_EQ(chart->cmdPrint->caption(), QStringLiteral("Afdrukken"));
    EXPECT_EQ(chart->cmdClose->caption(), QStringLiteral("Sluiten"));
    // The main window and the picker stay usable beside it.
    choose("1", CodeColour::Red);
    EXPECT_EQ(band("1").lbl->caption(), QStringLiteral("2"));
    savePicture(chart, QStringLiteral("Chromar-chart.png"));

    QTest::mouseClick(chart->cmdClose, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(form->chart(), nullptr);
    form->M1ColorCode->trigger();
    EXPECT_EQ(form->chart()->windowTitle(), QStringLiteral("Kleurcode"));
}

TEST_F(ColourCodeWindow, PrintSendsOnePageWithTheChartAndClosesIt)
{
    start(chromar::profile());
    platform::RecordingPrinter printer;
    platform::ScriptedMessageBoxes boxes;
    form->M1ColorCode->trigger();
    QTest::mouseClick(form->chart()->cmdPrint, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(form->chart(), nullptr);
    ASSERT_EQ(printer.documents().size(), 1);
    const platform::PrintedDocument& doc = printer.documents()[0];
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.pages[0].texts(), QStringList{QString()});
    ASSERT_EQ(doc.pages[0].pictures.size(), 1);
    const platform::PrintedPicture& pic = doc.pages[0].pictures[0];
    EXPECT_EQ(pic.x, 2800);
    EXPECT_EQ(pic.y, 4000);
    EXPECT_EQ(pic.image.size(), QSize(401, 525));
    EXPECT_EQ(pic.image, colourcode::chartPicture(colourcode::Component::Resistor));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(ColourCodeWindow, WithoutAPrinterThePrintDialogOffersOne)
{
    start(chromar::profile());
    platform::RecordingPrinter printer;
    printer.setNoDefaultPrinter(true);
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedPrintDialog dialog;
    const platform::PrinterChoice before = platform::currentPrinter();
    platform::setCurrentPrinter({});

    // Cancel: nothing printed, nothing said, the chart closes as after a print.
    dialog.cancel();
    form->M1ColorCode->trigger();
    QTest::mouseClick(form->chart()->cmdPrint, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(dialog.timesShown(), 1);
    EXPECT_TRUE(printer.documents().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(form->chart(), nullptr);

    // A PDF file chosen in the dialog takes the chart; the next print asks no more.
    dialog.accept(platform::PrinterChoice{QString(), QStringLiteral("/tmp/chart.pdf")});
    form->M1ColorCode->trigger();
    QTest::mouseClick(form->chart()->cmdPrint, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(printer.documents()[0].ended);
    form->M1ColorCode->trigger();
    QTest::mouseClick(form->chart()->cmdPrint, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(dialog.timesShown(), 2);
    EXPECT_EQ(printer.documents().size(), 2);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(dialog.unscripted(), 0);
    platform::setCurrentPrinter(before);
}

TEST_F(ColourCodeWindow, AFailedPrintoutIsDiscardedAndReported)
{
    putLanguage("UK");
    start(chromar::profile());
    platform::RecordingPrinter printer;
    printer.setFailing(true);
    platform::ScriptedMessageBoxes boxes;
    boxes.answer(platform::vbOK);
    form->M1ColorCode->trigger();
    QTest::mouseClick(form->chart()->cmdPrint, Qt::LeftButton);
    QApplication::processEvents();
    for (const platform::PrintedDocument& doc : printer.documents())
        EXPECT_FALSE(doc.ended);
    EXPECT_FALSE(printer.documentOpen());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Print error"));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(form->chart(), nullptr);
}

TEST_F(ColourCodeWindow, WendixReadsThreeBandsInItsUnitsUnderEachRegionalSetting)
{
    start(wendix::profile());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Farbcode für Induktivitäten"));
    EXPECT_EQ(form->bands().size(), 3u);
    EXPECT_EQ(form->band(QStringLiteral("4")), nullptr);
    EXPECT_EQ(form->centralWidget()->size(), QSize(241, 113));
    chooseAll({{"1", CodeColour::Yellow}, {"2", CodeColour::Violet}});
    EXPECT_EQ(form->lblSum->caption(), QString());
    choose("3", CodeColour::Gold);
    EXPECT_EQ(form->lblSum->caption(), QStringLiteral("4,7 µH"));
    Regional::set(RegionalSettings::english());
    choose("3", CodeColour::Yellow);
    EXPECT_EQ(form->lblSum->caption(), QStringLiteral("470 mH"));
    choose("1", CodeColour::Green);
    choose("2", CodeColour::Blue);
    choose("3", CodeColour::Green);
    EXPECT_EQ(form->lblSum->caption(), QStringLiteral("5.6 H"));
    savePicture(form.get(), QStringLiteral("Wendix.png"));

    // Band 3 is the multiplier: no violet, grey or white.
    colourcode::FormColor* picker = openPicker("3");
    EXPECT_EQ(enabledColours(picker), allowedFor(calc::BandRole::Multiplier));
    EXPECT_EQ(picker->lbl[7]->caption(), QStringLiteral("violett"));
    form->M2Reset->trigger();
    EXPECT_EQ(form->lblSum->caption(), QString());
    EXPECT_EQ(form->picker(), picker);
    for (const colourcode::Band& b : form->bands())
        EXPECT_TRUE(b.lblX->isVisibleTo(b.C));
}

TEST_F(ColourCodeWindow, WendixChartIsTheInductorChartInTheCurrentLanguage)
{
    putLanguage("NL");
    start(wendix::profile());
    EXPECT_EQ(form->M1ColorCode->text(), QStringLiteral("Kleurcode"));
    form->M1ColorCode->trigger();
    colourcode::FormColorCode* chart = form->chart();
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Kleurcode"));
    EXPECT_EQ(chart->Picture1->picture().size(), QSize(406, 278));
    EXPECT_EQ(chart->size(), QSize(410, 321));
    savePicture(chart, QStringLiteral("Wendix-chart.png"));
    form->M3Lang.items[3]->trigger();
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Colour code"));
    EXPECT_EQ(chart->cmdClose->caption(), QStringLiteral("Close"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Inductor colour code"));
}

TEST_F(ColourCodeWindow, UnknownLanguageInWendixKeepsTheShortChartItem)
{
    putLanguage("XX");
    start(wendix::profile());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(form->M1ColorCode->text(), QStringLiteral("Farbc"));
}

} // namespace
