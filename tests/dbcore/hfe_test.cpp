/*
 * Drives the current-gain dialog and the main window behind it with real ticks, clicks and key
 * strokes, then reads the controls back. The path is the same in most tests: ticking chkHFE opens
 * the dialog, OK hides it with the criterion still inside, and the record check or the parameter
 * search then measures records against it. Those two leave their outcome in Text2, lblhfeMin and
 * lblhfeMax, which the tests read as results. The state lives in the window, so a test that wants
 * a second criterion sets chkHFE back to 0 first.
 */
#include "dbfixture.h"
#include "support/testsupport.h"

#include "dbcore/formhfe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

using dbcore::FormHFE;
using dbcore::WindowProbe;
using dbcore::Form1;
using platform::VbCheckBox;
using platform::VbCommandButton;
using platform::VbFrame;
using platform::VbLabel;
using platform::VbListBox;
using platform::VbListView;
using platform::VbOptionButton;
using platform::VbTextBox;

namespace {

// ---- the dialog and the main window

// One record per current-gain text, typed T00, T01... so that list order is input order.
QByteArray hfeRecords(const QList<QByteArray>& hfe)
{
    // Two digits keep text order equal to input order for up to 100 entries: T09 sorts before T10,
    // but T100 would sort before T11. The entry "99" at index 1 becomes T01, npn, No, 45, 0,1,
    // 0,5, 99, t01, TO92, an empty field and 0, separated by tabs.
    QByteArray out;
    for (int i = 0; i < hfe.size(); ++i)
        out += "\tT" + QByteArray::number(i).rightJustified(2, '0') + "\tnpn\tNo\t45\t0,1\t0,5\t" + hfe[i]
               + "\tt01\tTO92\t\t0\r\n";
    return out;
}

class HfeWindow : public DbProgramFixture {
protected:
    // The files have to be installed before the program starts. The result can be null, so callers
    // assert on it before using it.
    Form1* startWith(const QByteArray& lang, const QByteArray& data = threeRecords())
    {
        install(lang, data);
        return start();
    }

    // Ticks the criterion box and returns the dialog it opened.
    FormHFE* open(Form1* f)
    {
        // The box must be unticked on entry, so that the 1 is a change. Opening does not block:
        // the call returns with the dialog still up, ready to be typed into.
        f->control<VbCheckBox>("chkHFE")->setValue(1);
        return WindowProbe::gainDialog(*f);
    }

    // Opens the dialog, enters a criterion and confirms it.
    FormHFE* confirm(Form1* f, const char* option, const char* number,
                     const char* min = "", const char* max = "")
    {
        // The option comes first because it decides which group of boxes shows. An empty string
        // sends no keys, so a call with "100" alone leaves both range boxes untouched. The pointer
        // stays usable after OK, which hides the dialog without destroying it.
        FormHFE* d = open(f);
        d->control<VbOptionButton>(option)->click();
        QTest::keyClicks(d->control<VbTextBox>("txtHFE"), QString::fromUtf8(number));
        QTest::keyClicks(d->control<VbTextBox>("txthfeMin"), QString::fromUtf8(min));
        QTest::keyClicks(d->control<VbTextBox>("txthfeMax"), QString::fromUtf8(max));
        d->control<VbCommandButton>("cmdOK")->click();
        return d;
    }

    // Gives "OK" when the record meets the criterion, otherwise the record's own gain text: under
    // >100 a record with 150 gives "OK" and one with 99 gives "99". The row has to be selected
    // first, since the check works on the selected record.
    QString check(Form1* f, int row)
    {
        f->control<VbListView>("ListView1")->selectRow(row);
        dbcore::WindowProbe::CheckHFE(*f);
        return f->control<VbTextBox>("Text2")->text();
    }
};

TEST_F(HfeWindow, TickOpensAFreshDialogAndDisablesTheMainWindow)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(WindowProbe::gainDialog(*f), nullptr);
    FormHFE* d = open(f);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isEnabled());
    EXPECT_FALSE(f->isEnabled());
    // With no parent the dialog is a window of its own, so it stays enabled while the main window
    // is disabled.
    EXPECT_EQ(d->parentWidget(), nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ß-hfe"));
    auto* cmdOK = d->control<VbCommandButton>("cmdOK");
    auto* txtHFE = d->control<VbTextBox>("txtHFE");
    EXPECT_TRUE(d->control<VbOptionButton>("optGroesser")->isChecked());
    EXPECT_FALSE(cmdOK->isEnabled());
    EXPECT_TRUE(txtHFE->text().isEmpty());
    EXPECT_TRUE(d->control<VbFrame>("FrameHFE")->isVisible());
    EXPECT_FALSE(d->control<VbFrame>("FrameBereich")->isVisible());   // nothing of the range shows behind
    EXPECT_EQ(txtHFE->typingLimit(), 6);
    // The designed 2865 x 2835 twips are the area inside the frame: OK and Cancel fit whole.
    EXPECT_EQ(d->size(), QSize(191, 189));
    // At 15 twips to the pixel, 2865 x 2835 twips make the 191 x 189 pixels tested above.
    for (const char* name : {"cmdOK", "cmdCancel", "Frame1", "FrameHFE"})
        EXPECT_TRUE(d->rect().contains(d->control<QWidget>(name)->geometry())) << name;
    EXPECT_EQ(cmdOK->height(), 25);
    EXPECT_EQ(cmdOK->text(), QStringLiteral("&OK"));
}

TEST_F(HfeWindow, KeyFiltersAndOkEnabling)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    FormHFE* d = open(f);
    auto* cmdOK = d->control<VbCommandButton>("cmdOK");
    auto* txtHFE = d->control<VbTextBox>("txtHFE");
    auto* txthfeMin = d->control<VbTextBox>("txthfeMin");
    auto* txthfeMax = d->control<VbTextBox>("txthfeMax");
    auto* FrameHFE = d->control<VbFrame>("FrameHFE");
    auto* FrameBereich = d->control<VbFrame>("FrameBereich");
    // None of these six characters gets into the box, so it stays empty and OK stays disabled; a
    // single digit is enough to change that.
    QTest::keyClicks(txtHFE, QStringLiteral("a ,.-<"));
    EXPECT_TRUE(txtHFE->text().isEmpty());
    EXPECT_FALSE(cmdOK->isEnabled());
    QTest::keyClicks(txtHFE, QStringLiteral("5"));
    EXPECT_TRUE(cmdOK->isEnabled());

    // txtHFE still holds the 5, yet OK goes off: its state follows the boxes of the chosen option,
    // and both range boxes are empty.
    d->control<VbOptionButton>("optBereich")->click();
    EXPECT_FALSE(cmdOK->isEnabled());
    EXPECT_TRUE(FrameBereich->isVisible());
    EXPECT_FALSE(FrameHFE->isVisible());
    // The filter drops the x and keeps the digits around it. A lower bound alone does not enable
    // OK.
    QTest::keyClicks(txthfeMin, QStringLiteral("1x0"));
    EXPECT_EQ(txthfeMin->text(), QStringLiteral("10"));
    EXPECT_FALSE(cmdOK->isEnabled());
    // The seventh digit is cut off while typing. With both bounds filled OK comes on.
    QTest::keyClicks(txthfeMax, QStringLiteral("1234567"));
    EXPECT_EQ(txthfeMax->text(), QStringLiteral("123456"));
    EXPECT_TRUE(cmdOK->isEnabled());
    // Two strokes empty the "10" again, which shows that OK is also switched off when a bound is
    // removed.
    QTest::keyClick(txthfeMin, Qt::Key_Backspace);
    QTest::keyClick(txthfeMin, Qt::Key_Backspace);
    EXPECT_FALSE(cmdOK->isEnabled());

    // The 5 typed earlier has survived the switch to the range and back, so OK is enabled without
    // new input.
    d->control<VbOptionButton>("optGroesser")->click();
    EXPECT_TRUE(cmdOK->isEnabled());
    EXPECT_TRUE(FrameHFE->isVisible());
    EXPECT_FALSE(FrameBereich->isVisible());

    // The record's current-gain box takes signs and the dash, but no decimal sign.
    d->control<VbCommandButton>("cmdCancel")->click();
    // The dialog had to be closed first, because the main window takes no keys while it is
    // disabled. The box is unlocked so that it accepts typing.
    f->control<VbTextBox>("txthfe")->setLocked(false);
    QTest::keyClicks(f->control<VbTextBox>("txthfe"), QStringLiteral("1<>-,.a 2"));
    EXPECT_EQ(f->control<VbTextBox>("txthfe")->text(), QStringLiteral("1<>-2"));
}

TEST_F(HfeWindow, OkHidesTheDialogAndShowsTheCriterion)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    FormHFE* d = confirm(f, "optGroesser", "100");
    // The same object is still there: the hidden dialog is where the criterion is kept until the
    // box is unticked.
    EXPECT_EQ(WindowProbe::gainDialog(*f), d);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->value(), 1);
    // OK writes the finished criterion back into the number box, so the typed "100" now reads
    // ">100".
    EXPECT_EQ(d->control<VbTextBox>("txtHFE")->text(), QStringLiteral(">100"));
    EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->text(), QStringLiteral("ß-hfe: >100"));
    // The window offers the criterion the hidden dialog holds.
    const std::optional<dbdata::HfeCriterion> held = f->gainCriterion();
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->text, QStringLiteral(">100"));
    // Despite the sign ">", the bound itself counts as a hit: a gain of exactly 100 meets ">100".
    EXPECT_EQ(held->comparison, dbdata::HfeComparison::AtLeast);
    EXPECT_EQ(held->n, 100.0f);

    // Unticking discards it; ticking again opens a fresh dialog.
    f->control<VbCheckBox>("chkHFE")->setValue(0);
    // From here on d must not be used; the window no longer holds that dialog.
    EXPECT_EQ(WindowProbe::gainDialog(*f), nullptr);
    EXPECT_FALSE(f->gainCriterion().has_value());
    EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->text(), QStringLiteral("ß-hfe"));
    EXPECT_TRUE(f->isEnabled());
    FormHFE* again = open(f);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->control<VbTextBox>("txtHFE")->text().isEmpty());
    EXPECT_TRUE(again->control<VbOptionButton>("optGroesser")->isChecked());
    EXPECT_FALSE(again->control<VbCommandButton>("cmdOK")->isEnabled());
}

TEST_F(HfeWindow, CaptionShowsLongRangesAlone)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    FormHFE* d = confirm(f, "optBereich", "", "1000", "5000");
    // Nine characters are more than the six the box lets a user type, so the limit binds typing
    // and not the text the dialog sets.
    EXPECT_EQ(d->control<VbTextBox>("txtHFE")->text(), QStringLiteral("1000-5000"));
    // The nine characters of "1000-5000" push the "ß-hfe: " prefix out of the caption, while the
    // eight of "100-1000" below still leave room for it.
    EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->text(), QStringLiteral("1000-5000"));
    f->control<VbCheckBox>("chkHFE")->setValue(0);
    confirm(f, "optBereich", "", "100", "1000");
    EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->text(), QStringLiteral("ß-hfe: 100-1000"));
    f->control<VbCheckBox>("chkHFE")->setValue(0);
    // The leading zero is kept: the caption shows the number as typed, not its value.
    confirm(f, "optKleiner", "050");
    EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->text(), QStringLiteral("ß-hfe: <050"));
}

TEST_F(HfeWindow, EnterPressesOk)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    FormHFE* d = open(f);
    QTest::keyClick(d->control<VbTextBox>("txtHFE"), Qt::Key_Return);     // OK still disabled: nothing happens
    EXPECT_TRUE(d->isVisible());
    // The equal option adds no sign, so the caption ends in the bare number.
    d->control<VbOptionButton>("optGleich")->click();
    QTest::keyClicks(d->control<VbTextBox>("txtHFE"), QStringLiteral("150"));
    QTest::keyClick(d->control<VbTextBox>("txtHFE"), Qt::Key_Return);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->text(), QStringLiteral("ß-hfe: 150"));
}

TEST_F(HfeWindow, CancelAndCloseBoxDropTheCriterion)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    // Round 0 leaves through the Cancel button, round 1 through the window's close box; both must
    // end in the same state.
    for (int way = 0; way < 2; ++way) {
        FormHFE* d = open(f);
        ASSERT_NE(d, nullptr);
        QTest::keyClicks(d->control<VbTextBox>("txtHFE"), QStringLiteral("100"));
        if (way == 0)
            d->control<VbCommandButton>("cmdCancel")->click();
        else
            d->close();
        EXPECT_EQ(WindowProbe::gainDialog(*f), nullptr) << way;
        EXPECT_FALSE(f->gainCriterion().has_value()) << way;
        // d can still be read although the window has let go of it, because its deletion is
        // deferred until the posted events are sent at the end of the round.
        EXPECT_FALSE(d->isVisible()) << way;
        EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->value(), 0) << way;
        EXPECT_EQ(f->control<VbCheckBox>("chkHFE")->text(), QStringLiteral("ß-hfe")) << way;
        EXPECT_TRUE(f->isEnabled()) << way;
        // No event loop runs between the rounds, so the old dialog is deleted here, before the
        // next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Expected texts for one language code, in UTF-8. The range text is expected twice, on the option
// button and as the caption of the frame it shows.
struct LangTexts {
    const char* lang;
    const char* frame1;
    const char* range;
    const char* frameHfe;
    const char* from;
    const char* to;
    const char* cancel;
};

class HfeLanguage : public HfeWindow, public ::testing::WithParamInterface<LangTexts> {};

TEST_P(HfeLanguage, DialogTextsFollowLblLang)
{
    const LangTexts& t = GetParam();
    Form1* f = startWith(QByteArray(t.lang) + "\r\n");
    ASSERT_NE(f, nullptr);
    FormHFE* d = open(f);
    EXPECT_EQ(d->control<VbFrame>("Frame1")->caption(), QString::fromUtf8(t.frame1));
    EXPECT_EQ(d->control<VbOptionButton>("optBereich")->text(), QString::fromUtf8(t.range));
    EXPECT_EQ(d->control<VbFrame>("FrameBereich")->caption(), QString::fromUtf8(t.range));
    EXPECT_EQ(d->control<VbFrame>("FrameHFE")->caption(), QString::fromUtf8(t.frameHfe));
    EXPECT_EQ(d->control<VbLabel>("Label3")->caption(), QString::fromUtf8(t.from));
    EXPECT_EQ(d->control<VbLabel>("Label4")->caption(), QString::fromUtf8(t.to));
    EXPECT_EQ(d->control<VbCommandButton>("cmdCancel")->caption(), QString::fromUtf8(t.cancel));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ß-hfe"));
}

// The code becomes the test's name suffix, so each entry needs a different code made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, HfeLanguage, ::testing::Values(
    LangTexts{"UK", "Search options for the ß-hfe value", "Range", "ß-hfe value", "from", "to", "&Cancel"},
    LangTexts{"FR", "Options de recherche du ß-hfe", "Intervalle", "Valeur du ß-hfe", "de", "à", "&Annuler"},
    // Any other code keeps the German texts.
    LangTexts{"XX", "Suchoptionen für den ß-hfe-Wert", "Bereich", "ß-hfe-Wert", "von", "bis", "&Abbrechen"}),
    [](const auto& info) { return std::string(info.param.lang); });

TEST_F(HfeWindow, PlacedOverTheHitListOrLeftOfThePanel)
{
    Form1* f = startWith("DE\r\n");
    ASSERT_NE(f, nullptr);
    // Positions are compared in twips, so pixel values are multiplied by 15 throughout.
    const int screenTwips = QGuiApplication::primaryScreen()->geometry().width() * 15;
    const int frame2Left = f->control<VbFrame>("Frame2")->x() * 15,
            frame2Top = f->control<VbFrame>("Frame2")->y() * 15,
            listLeft = f->control<VbListBox>("List1")->x() * 15;

    // Outer left 0, top 0: the client area starts below the frame and caption.
    f->setGeometry(3, 3 + 19, f->width(), f->height());
    FormHFE* d = open(f);
    // On a screen too narrow for this the dialog would take the other position, and the
    // expectations below would not apply.
    ASSERT_LE(frame2Left + listLeft + FormHFE::kWidthTwips, screenTwips);
    EXPECT_EQ(d->leftTwips(), frame2Left + listLeft);
    EXPECT_EQ(d->topTwips(), frame2Top + 800);
    d->control<VbCommandButton>("cmdCancel")->click();

    // So far right that the dialog would leave the screen.
    const int mainLeft = screenTwips - frame2Left - listLeft - FormHFE::kWidthTwips + 150;
    f->setGeometry(mainLeft / 15 + 3, 3 + 19, f->width(), f->height());
    d = open(f);
    // The dialog now ends where Frame2 begins, and the list's own offset no longer counts.
    EXPECT_EQ(d->leftTwips(), mainLeft + frame2Left - FormHFE::kWidthTwips);
    d->control<VbCommandButton>("cmdCancel")->click();
}

TEST_F(HfeWindow, CheckHfeJudgesTheSelectedRecord)
{
    Form1* f = startWith("DE\r\n", hfeRecords({"150", "99", "50-120", "<150", "150 ", "", "0100"}));
    ASSERT_NE(f, nullptr);
    confirm(f, "optGroesser", "100");
    EXPECT_EQ(check(f, 0), QStringLiteral("OK"));
    EXPECT_EQ(check(f, 1), QStringLiteral("99"));
    // A range passes ">100" when it reaches that far: 120 does, although it starts at 50. Its two
    // ends are left in the labels.
    EXPECT_EQ(check(f, 2), QStringLiteral("OK"));
    EXPECT_EQ(f->control<VbLabel>("lblhfeMin")->caption(), QStringLiteral("50"));
    EXPECT_EQ(f->control<VbLabel>("lblhfeMax")->caption(), QStringLiteral("120"));
    EXPECT_EQ(check(f, 3), QStringLiteral("OK"));
    EXPECT_EQ(check(f, 4), QStringLiteral("OK"));
    EXPECT_EQ(check(f, 5), QString());
    EXPECT_EQ(check(f, 6), QStringLiteral("OK"));   // 0100 is the number 100

    // Equal compares text.
    f->control<VbCheckBox>("chkHFE")->setValue(0);
    confirm(f, "optGleich", "100");
    // As text "0100" differs from "100", though the same record passed the numeric comparison
    // above.
    EXPECT_EQ(check(f, 6), QStringLiteral("0100"));
    // The record holds "150 " with a trailing blank; the text that comes back has lost it.
    EXPECT_EQ(check(f, 4), QStringLiteral("150"));

    // Without a criterion nothing matches.
    f->control<VbCheckBox>("chkHFE")->setValue(0);
    EXPECT_EQ(check(f, 0), QStringLiteral("150"));
}

TEST_F(HfeWindow, NoBoundsCarriedOverFromTheRecordBefore)
{
    Form1* f = startWith("DE\r\n", hfeRecords({"200-450", "<>", "x-y", "50-250", "-"}));
    ASSERT_NE(f, nullptr);
    confirm(f, "optGroesser", "100");
    // This check has to come first: it leaves 200 and 450 as bounds. If "<>" inherited them, 450
    // would wrongly satisfy ">100" in the next check.
    EXPECT_EQ(check(f, 0), QStringLiteral("OK"));
    EXPECT_NE(check(f, 1), QStringLiteral("OK"));   // "<>" is no number and no range
    EXPECT_TRUE(f->control<VbLabel>("lblhfeMax")->caption().isEmpty());
    EXPECT_NE(check(f, 2), QStringLiteral("OK"));

    f->control<VbCheckBox>("chkHFE")->setValue(0);
    confirm(f, "optBereich", "", "100", "200");
    // 50-250 encloses the wanted 100-200. Its bounds would let the following "-" pass too if they
    // were carried over.
    EXPECT_EQ(check(f, 3), QStringLiteral("OK"));
    EXPECT_NE(check(f, 4), QStringLiteral("OK"));
    EXPECT_EQ(f->control<VbTextBox>("Text2")->text(), QStringLiteral("-"));
}

TEST_F(HfeWindow, ParameterSearchTestsTheGainAndLeavesTheLastTestInTheWorkingBoxes)
{
    // The last record is pnp: it never reaches the current-gain test.
    QByteArray data = hfeRecords({"150", "99", "50-120", "", "0100", "30-60"});
    // Its gain of 500 would meet ">100", so its absence from the hits and from the working boxes
    // shows that the polarity ruled it out first.
    data += "\tT06\tpnp\tNo\t45\t0,1\t0,5\t500\tt01\tTO92\t\t0\r\n";
    Form1* f = startWith("DE\r\n", data);
    ASSERT_NE(f, nullptr);
    confirm(f, "optGroesser", "100");
    f->control<VbOptionButton>("optNPN")->setValue(true);
    f->control<VbCheckBox>("chkDarl")->setValue(0);

    // A handler running inside the loop finds the boxes as the record tested last left them.
    QStringList seen;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, f, [&] { seen << f->control<VbTextBox>("Text2")->text(); });
    // A zero interval fires whenever events are processed, so the ticks recorded during the click
    // come from inside the search.
    tick.start(0);
    f->control<VbCommandButton>("cmdPSuch")->click();
    tick.stop();

    QStringList hits;
    for (int i = 0; i < f->control<VbListBox>("List1")->ListCount(); ++i)
        hits << f->control<VbListBox>("List1")->List(i);
    // 150, 50-120 and 0100 reach 100; 99, the empty text and 30-60 do not.
    EXPECT_EQ(hits, (QStringList{QStringLiteral("T00"), QStringLiteral("T02"), QStringLiteral("T04")}));
    EXPECT_EQ(f->control<VbTextBox>("Text2")->text(), QStringLiteral("30-60"));
    EXPECT_EQ(f->control<VbLabel>("lblhfeMin")->caption(), QStringLiteral("30"));
    EXPECT_EQ(f->control<VbLabel>("lblhfeMax")->caption(), QStringLiteral("60"));
    // A raw text of a passing record, such as 150 or 50-120, is not in the list: seeing it would
    // mean that events ran in the middle of a record's test.
    const QStringList possible = {QStringLiteral("Text2"), QStringLiteral("OK"), QStringLiteral("99"), QString(),
                                  QStringLiteral("30-60")};
    // Without at least one recorded tick the loop below would pass without having tested anything.
    ASSERT_FALSE(seen.isEmpty());
    for (const QString& text : seen)
        EXPECT_TRUE(possible.contains(text)) << text.toStdString();
}

} // namespace
