// Chromar and Wendix driven through their real windows: bands chosen in the picker, the
// results, reset, the picker's rules and docking, languages, the chart with its print, and
// both tools worked with the keyboard alone as a screen reader presents them.
#include "appframe/folderfixture.h"
#include "appframe/settingsfiles.h"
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

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSet>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using calc::CodeColour;
using colourcode::Form1;
using platform::Regional;
using platform::RegionalSettings;
using platform::VbCommandButton;
using platform::VbFrame;
using platform::VbLabel;
using platform::VbPicture;

// Drives the colour-code window under both profiles with mouse clicks and key presses on its
// widgets, and reads back captions, colours, accessible names and printed pages. A test starts the
// form with a profile, opens the picker from a band and clicks a colour; the form stores the
// band's code in a hidden label and renews the result. Picker and chart are reached through the
// form, which gives null once they are closed. The application path, the regional setting and the
// menu kit's state are shared between tests, so the fixture sets or clears them around each one.
const QColor kFace(192, 192, 192);

// Holds the form under test and the helpers that work it. They find controls by object name, so a
// renamed control shows up as a failing test and not as a build error.
class ColourCodeWindow : public FolderFixture {
protected:
    std::unique_ptr<Form1> form;

    // The application path must point to the temporary folder before a form is made, because the
    // language file put there is what the form starts with. German is the default, hence the
    // decimal commas in most expected results.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::AppInfo::setPath(dir.path());
        Regional::set(RegionalSettings::german());
    }
    void TearDown() override
    {
        // The order matters: the form goes first, then the objects waiting for deleteLater, which
        // would otherwise live on into the next test, and only then is the menu state cleared that
        // the form's menus were using.
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the pickers let go later
        menukit::ResetKitState();
        Regional::resetToSystem();
    }
    // Has to be called before start(), as a running form is switched through its language menu
    // instead.
    void putLanguage(const char* code) { put(QStringLiteral("Lang.lng"), QByteArray(code) + "\r\n"); }
    void start(const colourcode::ColourCodeProfile& profile)
    {
        // Form_Load comes before the window is shown, so the size is taken with the loaded
        // captions. The events are processed at the end so that showing and moving are complete
        // before a test clicks or measures. A second call replaces the form.
        form = std::make_unique<Form1>(profile);
        form->Form_Load();
        form->adjustSize();
        form->move(100, 100);
        form->show();
        QApplication::processEvents();
    }
    // A band's controls by their names: the band box, its "?" and the hidden label with its
    // code.
    struct BandControls {
        QString id;
        VbPicture* C;
        VbLabel* lblX;
        VbLabel* lbl;
    };
    BandControls band(const char* id) const
    {
        // The id is the common ending of the names: "15" finds C15, lblX15 and lbl15, the first
        // band of the five-band resistor, while "1" belongs to the four-band one.
        const QString i = QLatin1String(id);
        return {i, form->control<VbPicture>(QStringLiteral("C") + i), form->control<VbLabel>(QStringLiteral("lblX") + i),
                form->control<VbLabel>(QStringLiteral("lbl") + i)};
    }
    // Every band of the tool, by its BandId.
    std::vector<BandControls> bands() const
    {
        // Tries all nine ids and keeps those whose box exists, so the same loop serves both
        // profiles: nine bands in Chromar, three in Wendix.
        std::vector<BandControls> out;
        for (const char* id : {"1", "2", "3", "4", "15", "25", "35", "45", "55"})
            if (form->control(QStringLiteral("C") + QLatin1String(id)))
                out.push_back(band(id));
        return out;
    }
    VbLabel* result(const char* name = "lblSum") const { return form->control<VbLabel>(QLatin1String(name)); }
    QAction* item(const char* name) const { return form->control<QAction>(QLatin1String(name)); }
    // The language item of a code's index: DE, FR, NL, UK.
    QAction* languageItem(size_t index) const
    {
        return form->control<QAction>(QStringLiteral("M3Lang") + QLatin1String(appframe::kLanguageCodes[index]));
    }
    // A colour's swatch and its name label in the picker.
    static VbPicture* swatch(colourcode::FormColor* picker, CodeColour colour)
    {
        // The suffix is the digit of the colour or a letter for the metals: P7 is violet, PG gold
        // and PS silver.
        return picker->control<VbPicture>(QStringLiteral("P") + QLatin1String(calc::codeColour(colour).suffix));
    }
    static VbLabel* colourLabel(colourcode::FormColor* picker, CodeColour colour)
    {
        return picker->control<VbLabel>(QStringLiteral("lbl") + QLatin1String(calc::codeColour(colour).suffix));
    }
    // The index is the enum's value: 0 is black, 7 violet, 9 white, and 11 silver.
    static VbPicture* swatch(colourcode::FormColor* picker, int index) { return swatch(picker, static_cast<CodeColour>(index)); }
    static VbLabel* colourLabel(colourcode::FormColor* picker, int index)
    {
        return colourLabel(picker, static_cast<CodeColour>(index));
    }
    static VbCommandButton* chartButton(colourcode::FormColorCode* chart, const char* name)
    {
        return chart->control<VbCommandButton>(QLatin1String(name));
    }
    // A click on the band box (or its "?") opens the picker for it.
    colourcode::FormColor* openPicker(const char* id, bool onQuestionMark = false)
    {
        // QTest sends the click straight to the given widget, so the two branches check separately
        // that the box and the "?" on it both open the picker. The result is null if none opened.
        const BandControls b = band(id);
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
        // Ends only this helper, not the test that called it; the test runs on and fails again at
        // its own checks.
        ASSERT_NE(picker, nullptr);
        if (onName)
            QTest::mouseClick(colourLabel(picker, colour), Qt::LeftButton);
        else
            QTest::mouseClick(swatch(picker, colour), Qt::LeftButton);
    }
    void chooseAll(std::initializer_list<std::pair<const char*, CodeColour>> bands)
    {
        // Opens and closes the picker once per pair, in the given order, so results may be filled
        // in step by step.
        for (const auto& [id, colour] : bands)
            choose(id, colour);
    }
    static std::vector<bool> enabledColours(colourcode::FormColor* picker)
    {
        std::vector<bool> out;
        for (int i = 0; i < calc::kCodeColourCount; ++i) {
            // A swatch and its name label have to be enabled together; the returned list then
            // needs to hold the swatch's state only.
            EXPECT_EQ(swatch(picker, i)->isEnabled(), colourLabel(picker, i)->isEnabled());
            out.push_back(swatch(picker, i)->isEnabled());
        }
        return out;
    }
    static std::vector<bool> allowedFor(calc::BandRole role)
    {
        // Takes the expectation from the calculation's own rule, so a comparison shows that the
        // picker follows the rule, not that the rule is right. The keyboard test spells out the
        // tolerance colours for that.
        std::vector<bool> out;
        for (int i = 0; i < calc::kCodeColourCount; ++i)
            out.push_back(calc::colourAllowed(role, static_cast<CodeColour>(i)));
        return out;
    }
    // A key pressed where the focus is, as a keyboard user presses it.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The focused widget is looked up again for each key, so a sequence of presses follows the
        // focus from the main window into the picker and back.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
        QApplication::processEvents();
    }
    static void pressRepeatedly(Qt::Key key, int times)
    {
        for (int i = 0; i < times; ++i)
            press(key);
    }
    // What has the focus, by its control name.
    static QString focused()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("<none>");
    }
    static QAccessibleInterface* reader(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    static QString spoken(QWidget* w) { return reader(w)->text(QAccessible::Name); }
    void activate()
    {
        // Without an active window there is no focus widget, and press() would fail at once; tests
        // that use the keyboard therefore call this after start().
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void savePicture(QWidget* w, const QString& name)
    {
        // The picture is for looking at: the only check is that it could be written.
        QDir().mkpath(testsupport::outputDir());
        EXPECT_TRUE(w->grab().save(testsupport::outputDir() + QLatin1Char('/') + name));
    }
};

TEST_F(ColourCodeWindow, ChromarReadsBothResistorsFromThePickedBandsAndResets)
{
    start(chromar::profile());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Farbcode für Widerstände"));
    EXPECT_EQ(result()->caption(), QString());

    // The tolerance band first: no value while a value band is unset.
    choose("4", CodeColour::Gold);
    EXPECT_EQ(result()->caption(), QString());
    choose("1", CodeColour::Yellow, true);   // by its name label
    choose("2", CodeColour::Violet);
    EXPECT_EQ(result()->caption(), QString());
    // Asked relative to the box, so the answer does not depend on whether the window itself is
    // visible.
    EXPECT_FALSE(band("1").lblX->isVisibleTo(band("1").C));
    EXPECT_EQ(band("1").C->backColor(), QColor(255, 255, 0));
    EXPECT_EQ(band("1").lbl->caption(), QStringLiteral("4"));
    choose("3", CodeColour::Red);
    // Yellow and violet give 47, red multiplies by 100: 4700 ohms, written as 4,7 kohm. Orange
    // multiplies by 1000 and gives 47 kohm below.
    EXPECT_EQ(result()->caption(), QStringLiteral("4,7 kohm / ±5%"));
    choose("3", CodeColour::Orange);   // a set band takes a new colour
    EXPECT_EQ(result()->caption(), QStringLiteral("47 kohm / ±5%"));
    EXPECT_EQ(form->picker(), nullptr);   // each choice closes the picker

    chooseAll({{"15", CodeColour::Brown}, {"25", CodeColour::Black}, {"35", CodeColour::Black},
               {"45", CodeColour::Brown}});
    // Three digits and a multiplier: 100 * 10 = 1000 ohms. The value appears before the tolerance
    // band is set, which then only adds its part.
    EXPECT_EQ(result("lblSum5")->caption(), QStringLiteral("1 kohm"));
    choose("55", CodeColour::Brown);
    EXPECT_EQ(result("lblSum5")->caption(), QStringLiteral("1 kohm / ±1%"));
    EXPECT_EQ(result()->caption(), QStringLiteral("47 kohm / ±5%"));   // independent
    savePicture(form.get(), QStringLiteral("Chromar.png"));

    // Reset clears both resistors at once and leaves an open picker open.
    openPicker("2");
    item("M2Reset")->trigger();
    EXPECT_EQ(result()->caption(), QString());
    EXPECT_EQ(result("lblSum5")->caption(), QString());
    for (const BandControls& b : bands()) {
        EXPECT_TRUE(b.lblX->isVisibleTo(b.C)) << b.id.toStdString();
        EXPECT_EQ(b.C->backColor(), kFace);
        EXPECT_EQ(b.lbl->caption(), QString());
    }
    ASSERT_NE(form->picker(), nullptr);
    // The picker left open still belongs to band 2: the click after the reset sets that band.
    QTest::mouseClick(swatch(form->picker(), CodeColour::Red), Qt::LeftButton);
    EXPECT_EQ(band("2").lbl->caption(), QStringLiteral("2"));
}

TEST_F(ColourCodeWindow, GreyLooksUnsetWhiteIsPureWhiteAndARepeatedChoiceChangesNothing)
{
    start(chromar::profile());
    chooseAll({{"1", CodeColour::White}, {"2", CodeColour::Grey}, {"3", CodeColour::Black}});
    EXPECT_EQ(band("1").C->backColor(), QColor(255, 255, 255));
    // Grey has the same colour as an unset band. Only the hidden "?" and the code 8 tell the two
    // apart, so whether a band is set must not be judged by its background.
    EXPECT_EQ(band("2").C->backColor(), kFace);
    EXPECT_FALSE(band("2").lblX->isVisibleTo(band("2").C));
    EXPECT_EQ(band("2").lbl->caption(), QStringLiteral("8"));
    EXPECT_EQ(result()->caption(), QStringLiteral("98 ohm"));

    // Choosing the shown colour again must not raise Change on the hidden label that holds the
    // code.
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
        // The picker of the previous row is still open here, so this also covers switching an open
        // picker to another band; the enabled colours must be those of the new role with nothing
        // left over from the old one.
        colourcode::FormColor* picker = openPicker(row.id, true);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->control<VbLabel>(QStringLiteral("lblTemp"))->caption(), QLatin1String(row.id));
        EXPECT_EQ(enabledColours(picker), allowedFor(row.role)) << row.id;
    }

    // A disabled colour takes no click: the picker stays, the band stays unset.
    colourcode::FormColor* picker = openPicker("4");
    QTest::mouseClick(swatch(picker, CodeColour::Violet), Qt::LeftButton);
    QTest::mouseClick(colourLabel(picker, CodeColour::Black), Qt::LeftButton);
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
    // Works out the place from the present frame at each call, so it serves before and after the
    // move. Left plus width is the first column beside the window; QRect::right() would be one
    // pixel less.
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
    EXPECT_EQ(colourLabel(picker, 0)->caption(), QStringLiteral("noir"));
    EXPECT_EQ(colourLabel(picker, 11)->caption(), QStringLiteral("argent"));

    languageItem(0)->trigger();   // deutsch: the open picker keeps its names
    EXPECT_EQ(colourLabel(picker, 0)->caption(), QStringLiteral("noir"));
    // Names are put in when the picker is opened, so the new language shows only after opening it
    // again.
    picker = openPicker("2");
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Farbcode"));
    EXPECT_EQ(colourLabel(picker, 7)->caption(), QStringLiteral("Violett"));
    EXPECT_EQ(colourLabel(picker, 9)->caption(), QStringLiteral("weiß"));
    savePicture(picker, QStringLiteral("Chromar-picker.png"));
}

TEST_F(ColourCodeWindow, AnUnknownLanguageCodeKeepsEveryDesignCaption)
{
    // Small letters make the code unknown: it is not taken for FR, so no caption is replaced and
    // no language is ticked in the menu.
    putLanguage("fr");
    start(chromar::profile());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(form->control<QMenu>(QStringLiteral("Menu1"))->title(), QStringLiteral("Dat"));
    EXPECT_EQ(item("M1ColorCode")->text(), QStringLiteral("Farbcode"));
    EXPECT_EQ(item("M1Exit")->text(), QStringLiteral("Beend"));
    EXPECT_EQ(item("M2Reset")->text(), QStringLiteral("Rese"));
    EXPECT_EQ(form->control<QMenu>(QStringLiteral("M3Lang"))->title(), QStringLiteral("Sprac"));
    EXPECT_EQ(form->control<VbFrame>(QStringLiteral("Frame1"))->caption(), QStringLiteral("4"));
    EXPECT_EQ(form->control<VbFrame>(QStringLiteral("Frame2"))->caption(), QStringLiteral("5"));
    for (size_t i = 0; i < appframe::kLanguageCodes.size(); ++i)
        EXPECT_FALSE(languageItem(i)->isChecked());
    // Menu pictures are found by caption. Farbcode is known and has picture 4, while the shortened
    // design caption Rese matches nothing and gives 0.
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Farbcode")), 4);
    EXPECT_EQ(menukit::modPicMenu::PictureOf(QStringLiteral("Rese")), 0);
    EXPECT_EQ(colourLabel(openPicker("1"), 3)->caption(), QStringLiteral("Label1"));
    item("M1ColorCode")->trigger();
    EXPECT_EQ(chartButton(form->chart(), "cmdPrint")->caption(), QStringLiteral("Dru"));
    EXPECT_EQ(chartButton(form->chart(), "cmdClose")->caption(), QStringLiteral("Schli"));
}

TEST_F(ColourCodeWindow, ChartTakesTheLanguageOfTheMainWindowAtOnce)
{
    start(chromar::profile());
    item("M1ColorCode")->trigger();
    colourcode::FormColorCode* chart = form->chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Farbcode"));
    EXPECT_EQ(chartButton(chart, "cmdPrint")->caption(), QStringLiteral("Drucken"));
    EXPECT_EQ(chart->size(), QSize(405, 567));
    languageItem(2)->trigger();   // dutch, while the chart is open
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Kleurcode"));
    EXPECT_EQ(chartButton(chart, "cmdPrint")->caption(), QStringLiteral("Afdrukken"));
    EXPECT_EQ(chartButton(chart, "cmdClose")->caption(), QStringLiteral("Sluiten"));
    // The main window and the picker stay usable beside it.
    choose("1", CodeColour::Red);
    EXPECT_EQ(band("1").lbl->caption(), QStringLiteral("2"));
    savePicture(chart, QStringLiteral("Chromar-chart.png"));

    QTest::mouseClick(chartButton(chart, "cmdClose"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(form->chart(), nullptr);
    item("M1ColorCode")->trigger();
    // The chart opened now is a new one and takes the language chosen while the old one was open.
    EXPECT_EQ(form->chart()->windowTitle(), QStringLiteral("Kleurcode"));
}

TEST_F(ColourCodeWindow, PrintSendsOnePageWithTheChartAndClosesIt)
{
    start(chromar::profile());
    // The printer and message box doubles have to exist before the print button is clicked, so
    // that the page is recorded and an unexpected message would show up in the last check.
    platform::RecordingPrinter printer;
    platform::ScriptedMessageBoxes boxes;
    item("M1ColorCode")->trigger();
    QTest::mouseClick(chartButton(form->chart(), "cmdPrint"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(form->chart(), nullptr);
    ASSERT_EQ(printer.documents().size(), 1);
    const platform::PrintedDocument& doc = printer.documents()[0];
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 1);
    // Besides the picture the page holds one text, and that is empty.
    EXPECT_EQ(doc.pages[0].texts(), QStringList{QString()});
    ASSERT_EQ(doc.pages[0].pictures.size(), 1);
    const platform::PrintedPicture& pic = doc.pages[0].pictures[0];
    EXPECT_EQ(pic.x, 2800);
    EXPECT_EQ(pic.y, 4000);
    EXPECT_EQ(pic.image.size(), QSize(401, 525));
    // Compared pixel by pixel with the chart picture itself, so a scaled or recoloured print would
    // fail.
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
    // The chosen printer is shared by the whole process: it is remembered here and put back at the
    // end. The empty choice together with the missing default printer leaves nothing to print on,
    // which is what brings up the dialog.
    const platform::PrinterChoice before = platform::currentPrinter();
    platform::setCurrentPrinter({});

    // Cancel: nothing printed, nothing said, the chart closes as after a print.
    dialog.cancel();
    item("M1ColorCode")->trigger();
    QTest::mouseClick(chartButton(form->chart(), "cmdPrint"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(dialog.timesShown(), 1);
    EXPECT_TRUE(printer.documents().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(form->chart(), nullptr);

    // A PDF file chosen in the dialog takes the chart; the next print asks no more.
    dialog.accept(platform::PrinterChoice{QString(), QStringLiteral("/tmp/chart.pdf")});
    item("M1ColorCode")->trigger();
    QTest::mouseClick(chartButton(form->chart(), "cmdPrint"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(printer.documents().size(), 1);
    EXPECT_TRUE(printer.documents()[0].ended);
    item("M1ColorCode")->trigger();
    QTest::mouseClick(chartButton(form->chart(), "cmdPrint"), Qt::LeftButton);
    QApplication::processEvents();
    // Three prints but two dialogs: the cancelled one left no choice, and the accepted PDF file
    // stayed the current printer for the third print.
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
    // Must be queued before the click, since the message is shown and answered while the click is
    // handled.
    boxes.answer(platform::vbOK);
    item("M1ColorCode")->trigger();
    QTest::mouseClick(chartButton(form->chart(), "cmdPrint"), Qt::LeftButton);
    QApplication::processEvents();
    // Holds whether the failed print left an unfinished document or none at all; what counts is
    // that nothing was completed and nothing stays open.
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
    EXPECT_EQ(bands().size(), 3u);
    EXPECT_EQ(form->control(QStringLiteral("C4")), nullptr);
    EXPECT_EQ(form->centralWidget()->size(), QSize(241, 113));
    chooseAll({{"1", CodeColour::Yellow}, {"2", CodeColour::Violet}});
    EXPECT_EQ(result()->caption(), QString());
    choose("3", CodeColour::Gold);
    // The value is counted in µH: 47 * 0.1 = 4.7. Yellow multiplies by 10000, and 470000 µH are
    // written as 470 mH.
    EXPECT_EQ(result()->caption(), QStringLiteral("4,7 µH"));
    // The form stays open while the setting changes; the next choice uses the new one. As 470 mH
    // has no decimals, the point is first seen in 5.6 H, from 56 * 100000 µH.
    Regional::set(RegionalSettings::english());
    choose("3", CodeColour::Yellow);
    EXPECT_EQ(result()->caption(), QStringLiteral("470 mH"));
    choose("1", CodeColour::Green);
    choose("2", CodeColour::Blue);
    choose("3", CodeColour::Green);
    EXPECT_EQ(result()->caption(), QStringLiteral("5.6 H"));
    savePicture(form.get(), QStringLiteral("Wendix.png"));

    // Band 3 is the multiplier: no violet, grey or white.
    colourcode::FormColor* picker = openPicker("3");
    EXPECT_EQ(enabledColours(picker), allowedFor(calc::BandRole::Multiplier));
    EXPECT_EQ(colourLabel(picker, 7)->caption(), QStringLiteral("violett"));
    item("M2Reset")->trigger();
    EXPECT_EQ(result()->caption(), QString());
    // The reset clears the bands but leaves the very same picker open.
    EXPECT_EQ(form->picker(), picker);
    for (const BandControls& b : bands())
        EXPECT_TRUE(b.lblX->isVisibleTo(b.C));
}

TEST_F(ColourCodeWindow, WendixChartIsTheInductorChartInTheCurrentLanguage)
{
    putLanguage("NL");
    start(wendix::profile());
    EXPECT_EQ(item("M1ColorCode")->text(), QStringLiteral("Kleurcode"));
    item("M1ColorCode")->trigger();
    colourcode::FormColorCode* chart = form->chart();
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Kleurcode"));
    EXPECT_EQ(chart->control<VbPicture>(QStringLiteral("Picture1"))->picture().size(), QSize(406, 278));
    EXPECT_EQ(chart->size(), QSize(410, 321));
    savePicture(chart, QStringLiteral("Wendix-chart.png"));
    // The language changes while the chart is open, so chart and main window have to be renamed
    // together.
    languageItem(3)->trigger();
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Colour code"));
    EXPECT_EQ(chartButton(chart, "cmdClose")->caption(), QStringLiteral("Close"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Inductor colour code"));
}

// The picker opens on the colour the band shows; on an unset band, on the first colour
// the band may take.
TEST_F(ColourCodeWindow, ThePickerOpensOnTheBandsColour)
{
    start(chromar::profile());
    activate();
    // The rows build on each other, since a band keeps its colour for the rest of the loop: the
    // unset case of a band has to stand before its chosen one. An unset band 1 opens on P1,
    // because a first digit may not be black; band 2 opens on P0.
    const struct {
        const char* band;
        std::optional<CodeColour> shown;   // chosen before the picker opens again
        const char* focusedAtOpening;
    } cases[] = {{"1", std::nullopt, "P1"},         {"1", CodeColour::Violet, "P7"}, {"2", std::nullopt, "P0"},
                 {"2", CodeColour::White, "P9"},    {"4", CodeColour::Silver, "PS"}, {"55", CodeColour::Gold, "PG"},
                 {"3", CodeColour::Orange, "P3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.band) + " " + c.focusedAtOpening);
        if (c.shown)
            choose(c.band, *c.shown);
        // The band gets the focus as if by a Tab, and Return then opens the picker from it.
        band(c.band).C->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        ASSERT_NE(form->picker(), nullptr);
        EXPECT_EQ(focused(), QLatin1String(c.focusedAtOpening));
        press(Qt::Key_Escape);
        EXPECT_EQ(form->picker(), nullptr);
    }
}

// Escape closes the chart as its Close button does.
TEST_F(ColourCodeWindow, EscapeClosesTheChart)
{
    start(chromar::profile());
    activate();
    item("M1ColorCode")->trigger();
    colourcode::FormColorCode* chart = form->chart();
    ASSERT_NE(chart, nullptr);
    // The key goes to whatever has the focus in the chart, or to the chart itself if nothing has,
    // since keyClick needs a widget.
    QTest::keyClick(chart->focusWidget() ? chart->focusWidget() : chart, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(form->chart(), nullptr);
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(ColourCodeWindow, ChromarIsWorkedWithTheKeyboardAlone)
{
    start(chromar::profile());
    activate();
    // Every band is a Tab stop, in the order they are read; a screen reader hears each as
    // a button with its place and its state, and not the "?" on it.
    QStringList stops;
    QStringList names;
    // The focus starts on C1, so the first Tab reaches C2 and the ninth comes round to C1 again.
    // Index 3 is therefore C15, the first band of the second resistor.
    for (int i = 0; i < 9; ++i) {
        press(Qt::Key_Tab);
        stops << focused();
        names << spoken(QApplication::focusWidget());
    }
    EXPECT_EQ(stops, (QStringList{"C2", "C3", "C4", "C15", "C25", "C35", "C45", "C55", "C1"}));
    EXPECT_EQ(names.first(), QStringLiteral("Ring 2 von 4: nicht gewählt"));
    EXPECT_EQ(names.at(3), QStringLiteral("Ring 1 von 5: nicht gewählt"));
    EXPECT_EQ(names.at(7), QStringLiteral("Ring 5 von 5: nicht gewählt"));
    // The bands of the two resistors are told apart.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(QStringLiteral(" | ")).toStdString();
    QAccessibleInterface* c1 = reader(band("1").C);
    EXPECT_EQ(c1->role(), QAccessible::Button);
    // No child means that the "?" label is not offered to a screen reader as an element of its
    // own.
    EXPECT_EQ(c1->childCount(), 0);
    EXPECT_TRUE(c1->state().focused);

    // Band 1, a first digit: the picker opens on brown, the first colour it may take, and
    // the arrows pass over the greyed-out black, gold and silver.
    press(Qt::Key_Return);
    colourcode::FormColor* picker = form->picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), picker);
    EXPECT_EQ(focused(), QStringLiteral("P1"));
    EXPECT_EQ(spoken(QApplication::focusWidget()), QStringLiteral("braun"));
    // The arrows stop at the ends and do not wrap: Up stays on brown and, after End, Down stays on
    // white.
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), QStringLiteral("P1"));
    press(Qt::Key_End);
    EXPECT_EQ(focused(), QStringLiteral("P9"));
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), QStringLiteral("P9"));
    EXPECT_TRUE(reader(swatch(picker, CodeColour::Gold))->state().disabled);
    press(Qt::Key_Home);
    pressRepeatedly(Qt::Key_Down, 3);   // brown, red, orange, yellow
    EXPECT_EQ(spoken(QApplication::focusWidget()), QStringLiteral("gelb"));
    press(Qt::Key_Return);
    EXPECT_EQ(form->picker(), nullptr);
    EXPECT_EQ(band("1").C->backColor(), QColor(255, 255, 0));
    EXPECT_EQ(band("1").lbl->caption(), QStringLiteral("4"));
    // The focus is back on the band, which now tells its colour.
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    EXPECT_EQ(focused(), QStringLiteral("C1"));
    EXPECT_EQ(spoken(band("1").C), QStringLiteral("Ring 1 von 4: gelb"));

    // Space opens the picker too; the arrows and Space choose: violet, red, gold.
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_EQ(focused(), QStringLiteral("P0"));   // black is a second digit
    // From black, digit 0, seven steps lead to violet, digit 7. Right moves on just as Down does.
    pressRepeatedly(Qt::Key_Right, 7);
    press(Qt::Key_Space);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    // The multiplier band opens on black too, so two steps give red: 47 * 100 = 4,7 kohm.
    pressRepeatedly(Qt::Key_Down, 2);
    press(Qt::Key_Return);
    EXPECT_EQ(result()->caption(), QStringLiteral("4,7 kohm"));
    // The tolerance band: brown, red, green, gold, silver only.
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    // Starts with the colour focused at opening and adds one entry per Down. Five steps for five
    // colours make the last entry repeat, which shows that the list ends at silver.
    QStringList tolerance{focused()};
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Down);
        tolerance << focused();
    }
    EXPECT_EQ(tolerance, (QStringList{"P1", "P2", "P5", "PG", "PS", "PS"}));
    // One step back from silver to gold, for the ±5% expected below.
    pressRepeatedly(Qt::Key_Up, 1);
    press(Qt::Key_Return);
    EXPECT_EQ(result()->caption(), QStringLiteral("4,7 kohm / ±5%"));
    EXPECT_EQ(spoken(band("4").C), QStringLiteral("Ring 4 von 4: gold"));

    // Escape closes the picker as its close box does: no band changes.
    press(Qt::Key_Return);
    ASSERT_NE(form->picker(), nullptr);
    // Moves the focus in the picker only; a band changes when a colour is chosen, so Escape
    // afterwards leaves the code at G.
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    EXPECT_EQ(form->picker(), nullptr);
    EXPECT_EQ(band("4").lbl->caption(), QStringLiteral("G"));
    EXPECT_EQ(focused(), QStringLiteral("C4"));

    // Reset: the bands speak that they are unset again.
    item("M2Reset")->trigger();
    EXPECT_EQ(spoken(band("1").C), QStringLiteral("Ring 1 von 4: nicht gewählt"));
    EXPECT_EQ(spoken(band("4").C), QStringLiteral("Ring 4 von 4: nicht gewählt"));
}

TEST_F(ColourCodeWindow, BandsAndSwatchesSpeakTheProgramsLanguage)
{
    const struct {
        const char* lang;
        const char* unset;
        const char* set;
        const char* swatch;
    } rows[] = {
        {"DE", "Ring 1 von 5: nicht gewählt", "Ring 3 von 5: Violett", "schwarz"},
        {"FR", "Anneau 1 sur 5 : non choisi", "Anneau 3 sur 5 : violet", "noir"},
        {"NL", "Ring 1 van 5: niet gekozen", "Ring 3 van 5: violet", "zwart"},
        {"UK", "Band 1 of 5: not chosen", "Band 3 of 5: violet", "black"},
        {"XX", "Ring 1 von 5: nicht gewählt", "Ring 3 von 5: Violett", "schwarz"},   // no caption set: German
    };
    // Each row builds a new form, because the language file is read at the start. The form and the
    // menu state are cleared at the end of the row in the same order as in TearDown.
    for (const auto& row : rows) {
        putLanguage(row.lang);
        start(chromar::profile());
        // Band 35 is a third digit, so violet is allowed there; band 15 stays unset to give the
        // other wording.
        choose("35", CodeColour::Violet);
        EXPECT_EQ(spoken(band("15").C), QString::fromUtf8(row.unset)) << row.lang;
        EXPECT_EQ(spoken(band("35").C), QString::fromUtf8(row.set)) << row.lang;
        colourcode::FormColor* picker = openPicker("2");
        EXPECT_EQ(spoken(swatch(picker, 0)), QString::fromUtf8(row.swatch)) << row.lang;
        form.reset();
        menukit::ResetKitState();
    }

    // A language switch renames the bands at once; Wendix writes its German violet small.
    putLanguage("UK");
    start(wendix::profile());
    choose("2", CodeColour::Violet);
    EXPECT_EQ(spoken(band("2").C), QStringLiteral("Band 2 of 3: violet"));
    languageItem(0)->trigger();
    EXPECT_EQ(spoken(band("2").C), QStringLiteral("Ring 2 von 3: violett"));
    EXPECT_EQ(spoken(swatch(openPicker("1"), 7)), QStringLiteral("violett"));
}

TEST_F(ColourCodeWindow, TheWindowLooksAsBeforeUntilTheKeyboardMovesTheFocus)
{
    start(chromar::profile());
    activate();
    // Taken after activation and before any input, as an active window may be drawn differently
    // from an inactive one.
    const QImage before = form->grab().toImage();
    // Used with the mouse: the clicked band takes the focus but shows nothing of it.
    choose("1", CodeColour::Red);
    openPicker("3");
    QApplication::processEvents();
    form->picker()->close();
    // Takes the red off band 1 again, so that a trace of the focus would be the only possible
    // difference from the first picture.
    item("M2Reset")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form->grab().toImage(), before);

    // A Tab shows where the focus is, on the band only: the one after band 3, clicked last.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), QStringLiteral("C4"));
    const QImage after = form->grab().toImage();
    EXPECT_NE(after, before);
    // Paints over the band's area in its own copy of the picture, so that comparing two results
    // covers everything except that area. The painter is a temporary and has finished before the
    // picture is returned.
    const auto outsideBand = [&](QImage shot) {
        QPainter(&shot).fillRect(QRect(band("4").C->mapTo(form.get(), QPoint(0, 0)), band("4").C->size()), Qt::magenta);
        return shot;
    };
    EXPECT_EQ(outsideBand(after), outsideBand(before));
}

TEST_F(ColourCodeWindow, WendixIsWorkedWithTheKeyboardAlone)
{
    putLanguage("UK");
    start(wendix::profile());
    activate();
    QStringList stops;
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        stops << focused();
    }
    EXPECT_EQ(stops, (QStringList{"C2", "C3", "C1"}));
    // Green, blue, red: 5,6 mH.
    press(Qt::Key_Return);
    // Band 1 opens on brown: four steps lead to green, digit 5. Band 2 opens on black, where six
    // steps lead to blue, digit 6.
    pressRepeatedly(Qt::Key_Down, 4);
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    pressRepeatedly(Qt::Key_Down, 6);
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    // The multiplier band skips violet, grey and white: End is silver, Up gold, Up blue.
    press(Qt::Key_End);
    EXPECT_EQ(focused(), QStringLiteral("PS"));
    pressRepeatedly(Qt::Key_Up, 2);
    EXPECT_EQ(spoken(QApplication::focusWidget()), QStringLiteral("blue"));
    // From blue, digit 6, four steps up lead to red, which multiplies by 100.
    pressRepeatedly(Qt::Key_Up, 4);
    press(Qt::Key_Return);
    EXPECT_EQ(spoken(band("3").C), QStringLiteral("Band 3 of 3: red"));
    // 56 * 100 = 5600 µH. The comma comes from the regional setting, still German, although the
    // program's language is English.
    EXPECT_EQ(result()->caption(), QStringLiteral("5,6 mH"));
}

TEST_F(ColourCodeWindow, UnknownLanguageInWendixKeepsTheShortChartItem)
{
    putLanguage("XX");
    start(wendix::profile());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(item("M1ColorCode")->text(), QStringLiteral("Farbc"));
}

} // namespace
