// The IC program worked with the keyboard alone and heard through a screen reader: Escape
// in its dialogs, where the focus goes after a command, the package boxes' captions.
#include "icfixture.h"

#include "IC/formabout.h"
#include "IC/formgate.h"
#include "IC/formprint.h"
#include "IC/formsearch.h"

#include "support/focuscheck.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>

#include <functional>
#include <string>

using namespace platform;

namespace {

class IcKeyboard : public IcFixture {
protected:
    platform::ScriptedSaveDialog saveDialog;

    ic::Form1* startShown(const QByteArray& lang = "UK\r\n")
    {
        ic::Form1* f = startWith(icRecords(), lang);
        testsupport::showActive(f);
        return f;
    }

    // The control that has the keyboard, by its name.
    static std::string focused()
    {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The search window its menu item opens, once it has the keyboard.
    static ic::FormSearch* openSearch(ic::Form1* f, const char* item)
    {
        choose(f, item);
        ic::FormSearch* s = f->searchWindow();
        if (s && !QTest::qWaitFor([s] { return QApplication::activeWindow() == s; }))
            return nullptr;
        return s;
    }

    // The caption a screen reader reads for a control: the names of the labels that label it.
    static QStringList labelledBy(QWidget* control)
    {
        QStringList names;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        if (!spoken)
            return names;
        for (const auto& [label, relation] : spoken->relations(QAccessible::Label))
            names << label->text(QAccessible::Name);
        return names;
    }
};

struct IcEscapeCase {
    const char* dialog;
    const char* item;       // the menu item that opens it
    std::function<QWidget*(ic::Form1*)> dialogOf;
};

class IcDialogEscape : public IcKeyboard, public ::testing::WithParamInterface<IcEscapeCase> {};

TEST_P(IcDialogEscape, EscapeClosesTheDialogAsItsButtonDoesAndGivesTheKeyboardBack)
{
    ScriptedPrintDialog printDialog;
    ic::Form1* f = startShown();
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("NE555"));
    // The control that has the keyboard when the window opens has it again when it closes.
    QWidget* opener = f->control<QWidget>("ListView1");
    opener->setFocus(Qt::TabFocusReason);
    choose(f, GetParam().item);
    QWidget* dialog = GetParam().dialogOf(f);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(GetParam().dialogOf(f), nullptr);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(printDialog.timesShown(), 0);
    EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), opener)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const auto searchWindow = [](ic::Form1* f) -> QWidget* { return f->searchWindow(); };

const IcEscapeCase kIcEscapeCases[] = {
    {"SearchByDescription", "M2SearchDetail", searchWindow},
    {"SearchByType", "M2SearchTyp", searchWindow},
    {"SearchByPackage", "M2SearchCase", searchWindow},
    {"SearchByPins", "M2SearchPin", searchWindow},
    {"AboutBox", "M4About", [](ic::Form1* f) -> QWidget* { return f->aboutBox(); }},
    {"GateWindow", "M4GateAND", [](ic::Form1* f) -> QWidget* { return f->gateWindow(); }},
    {"PrintOptions", "M1Print",
     [](ic::Form1* f) -> QWidget* {
         ic::FormPrint* p = f->printWindow();
         return p && p->isVisible() ? p : nullptr;
     }},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, IcDialogEscape, ::testing::ValuesIn(kIcEscapeCases),
                         [](const ::testing::TestParamInfo<IcEscapeCase>& i) { return std::string(i.param.dialog); });

// The gate window shows a picture and no control: it takes the keyboard when it opens, Escape
// closes it all the same, and the main window takes the keyboard back, on the control that
// had it when the gate window opened (its activation leaves it there).
TEST_F(IcKeyboard, EscapeInTheGateWindowGivesTheKeyboardBackToTheMainWindow)
{
    for (const QByteArray& lang : {QByteArray("DE\r\n"), QByteArray("UK\r\n")}) {
        SCOPED_TRACE(lang.trimmed().toStdString());
        ic::Form1* f = startShown(lang);
        ASSERT_NE(f, nullptr);
        show(f, QStringLiteral("NE555"));
        f->control<QWidget>("ListView1")->setFocus(Qt::TabFocusReason);
        choose(f, "M4GateAND");
        ic::FormGate* g = f->gateWindow();
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([g] { return QApplication::activeWindow() == g; }));
        QTest::keyClick(QApplication::activeWindow(), Qt::Key_Escape);
        EXPECT_FALSE(g->isVisible());
        EXPECT_EQ(f->gateWindow(), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
        EXPECT_EQ(QApplication::focusWidget(), f->control<QWidget>("ListView1"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closeMainWindow();
    }
}

// The search window keeps its close box as it was.
TEST_F(IcKeyboard, SearchWindowKeepsNoCloseItem)
{
    ic::Form1* f = startShown();
    ASSERT_NE(f, nullptr);
    choose(f, "M2SearchDetail");
    ic::FormSearch* s = f->searchWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(platform::closeMenuRemoved(s));
    s->close();
    EXPECT_TRUE(s->isVisible());
}

struct IcFocusCase {
    const char* command;
    // The state before the command; the control that should have the focus after it
    // (nullptr: the type box).
    std::function<QWidget*(ic::Form1*, ScriptedMessageBoxes&, ScriptedSaveDialog&)> before;
    std::function<void(ic::Form1*)> run;
};

class IcFocusAfterCommand : public IcKeyboard, public ::testing::WithParamInterface<IcFocusCase> {};

TEST_P(IcFocusAfterCommand, FocusGoesBackToItsControlElseToTheTypeBox)
{
    ic::Form1* f = startShown();
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("LM386"));
    QWidget* expected = GetParam().before(f, boxes, saveDialog);
    testsupport::expectFocusAfter(f, expected ? expected : f->control<QWidget>("txtSuch"), [this, f] { GetParam().run(f); });
}

void mouseClickButton(ic::Form1* f, const char* name)
{
    QTest::mouseClick(f->control<VbCommandButton>(QString::fromLatin1(name)), Qt::LeftButton);
}

const IcFocusCase kIcFocusCases[] = {
    {"ModifysAccept",
     [](ic::Form1* f, auto&, auto&) -> QWidget* {
         choose(f, "M2Edit");
         return nullptr;
     },
     [](ic::Form1* f) { mouseClickButton(f, "cmdOK2"); }},
    {"NewRecordsAccept",
     [](ic::Form1* f, auto&, auto&) -> QWidget* {
         choose(f, "M1New");
         QTest::keyClicks(f->control<QWidget>("txtType"), QStringLiteral("CD4001"));
         return nullptr;
     },
     [](ic::Form1* f) { mouseClickButton(f, "cmdOK"); }},
    {"CancelInEditMode",
     [](ic::Form1* f, auto&, auto&) -> QWidget* {
         choose(f, "M2Edit");
         return nullptr;
     },
     [](ic::Form1* f) { mouseClickButton(f, "cmdCancel"); }},
    {"DeleteFromTheList",
     [](ic::Form1* f, ScriptedMessageBoxes& boxes, auto&) -> QWidget* {
         auto* list = f->control<QWidget>("ListView1");
         list->setFocus(Qt::TabFocusReason);
         boxes.answer(vbYes);
         return list;
     },
     [](ic::Form1* f) { choose(f, "M2Clear"); }},
    {"SaveDialogCancelled",
     [](ic::Form1* f, auto&, ScriptedSaveDialog& save) -> QWidget* {
         auto* list = f->control<QWidget>("ListView1");
         list->setFocus(Qt::TabFocusReason);
         save.cancel();
         return list;
     },
     [](ic::Form1* f) { choose(f, "M1Datasheet"); }},
    {"SaveDialogWithNothingFocused",
     [](ic::Form1* f, auto&, ScriptedSaveDialog& save) -> QWidget* {
         if (QWidget* focused = f->focusWidget())
             focused->clearFocus();
         save.cancel();
         return nullptr;
     },
     [](ic::Form1* f) { choose(f, "M1Datasheet"); }},
};

INSTANTIATE_TEST_SUITE_P(Commands, IcFocusAfterCommand, ::testing::ValuesIn(kIcFocusCases),
                         [](const ::testing::TestParamInfo<IcFocusCase>& i) { return std::string(i.param.command); });

// The package boxes are labelled by what heads them, as the other boxes are, in the
// window's language.
TEST_F(IcKeyboard, PackageBoxesAreLabelledByTheirCaption)
{
    for (const QByteArray& lang : {QByteArray("DE\r\n"), QByteArray("UK\r\n")}) {
        SCOPED_TRACE(lang.trimmed().toStdString());
        ic::Form1* f = startShown(lang);
        ASSERT_NE(f, nullptr);
        show(f, QStringLiteral("LM386"));
        choose(f, "M2Edit");
        auto* box = f->control<QWidget>("cboCase");
        auto* frame = qobject_cast<VbFrame*>(box->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->caption().isEmpty());
        EXPECT_EQ(labelledBy(box), QStringList{frame->caption()});
        click(f, "cmdCancel");

        choose(f, "M2SearchCase");
        ic::FormSearch* s = f->searchWindow();
        ASSERT_NE(s, nullptr);
        auto* searchBox = s->findChild<QWidget*>(QStringLiteral("cboCase"));
        ASSERT_NE(searchBox, nullptr);
        auto* searchFrame = qobject_cast<VbFrame*>(searchBox->parentWidget());
        ASSERT_NE(searchFrame, nullptr);
        EXPECT_EQ(labelledBy(searchBox), QStringList{searchFrame->caption()});
        closeMainWindow();
    }
}

// In view mode the quantity box, its scroll bar and the store button follow each other in
// the Tab chain; on the bar Up raises the quantity by one and Down lowers it, the bar speaks
// the quantity the box shows, named as the box is, and Space on the store button writes it.
TEST_F(IcKeyboard, StockQuantityIsChangedAndStoredByTheKeys)
{
    ic::Form1* f = startShown();
    ASSERT_NE(f, nullptr);
    show(f, QStringLiteral("LM358"));
    auto* box = f->control<VbTextBox>("txtMenge");
    auto* bar = f->control<VbScrollBar>("VScroll1");
    ASSERT_EQ(box->text().toStdString(), "0");
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    box->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Up);
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(box->text().toStdString(), "3");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(spoken, nullptr);
    ASSERT_NE(spoken->valueInterface(), nullptr);
    EXPECT_EQ(spoken->valueInterface()->currentValue().toInt(), 3);
    EXPECT_EQ(spoken->text(QAccessible::Value).toStdString(), "3");
    EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), "Quantity");
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->control<QWidget>("cmdSafe"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), box);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_EQ(dataFile(), QByteArray(icRecords()).replace("\t1: OUT A|8: V+\t0", "\t1: OUT A|8: V+\t3"));
    EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), QStringLiteral("LM358"));
}

// The search window with the keys alone, from the term to a hit taken over: Enter in the
// term box searches, and the keyboard is in the term box again when the search ends (the
// disabled box passed it on to the start button meanwhile); Shift+Tab reaches the hit list
// just before it, Down a hit, and Enter takes it over as a double click does, without
// searching again.
TEST_F(IcKeyboard, SearchWindowFromTermToHitByTheKeysAlone)
{
    for (const char* item : {"M2SearchDetail", "M2SearchCase"}) {
        SCOPED_TRACE(item);
        ic::Form1* f = startShown();
        ASSERT_NE(f, nullptr);
        ic::FormSearch* s = openSearch(f, item);
        ASSERT_NE(s, nullptr);
        int searches = 0;
        QObject::connect(s->control<VbCommandButton>("cmdGo"), &VbCommandButton::Click, s, [&searches] { ++searches; });
        auto* hits = s->control<VbListBox>("lstType");
        const bool package = qstrcmp(item, "M2SearchCase") == 0;
        const std::string term = package ? "cboCase" : "txtSuch";
        ASSERT_EQ(focused(), term);
        if (!package)
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
        press(Qt::Key_Return);
        EXPECT_EQ(searches, 1);
        ASSERT_EQ(hits->ListCount(), package ? 1 : 3);
        EXPECT_EQ(focused(), term);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focused(), "lstType");
        press(Qt::Key_Down);
        const int row = hits->ListIndex();
        ASSERT_GE(row, 0);
        press(Qt::Key_Return);
        EXPECT_EQ(searches, 1) << "Enter searched again";
        EXPECT_EQ(f->control<VbLabel>("lblType")->caption(), hits->List(row));
        EXPECT_EQ(focused(), "lstType");
        closeMainWindow();
    }
}

// Each time the search window becomes active again the keyboard is in its term (the term
// box, in package mode the package list), wherever it was left: on a hit or on the start
// button, while the user was in the main window.
TEST_F(IcKeyboard, SearchWindowActivatedAgainPutsTheKeyboardInItsTerm)
{
    for (const char* item : {"M2SearchDetail", "M2SearchCase"}) {
        SCOPED_TRACE(item);
        ic::Form1* f = startShown();
        ASSERT_NE(f, nullptr);
        ic::FormSearch* s = openSearch(f, item);
        ASSERT_NE(s, nullptr);
        const bool package = qstrcmp(item, "M2SearchCase") == 0;
        const std::string term = package ? "cboCase" : "txtSuch";
        if (!package)
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
        press(Qt::Key_Return);
        ASSERT_GT(s->control<VbListBox>("lstType")->ListCount(), 0);
        for (const char* left : {"lstType", "cmdGo"}) {
            SCOPED_TRACE(left);
            ASSERT_EQ(focused(), term);
            const bool back = qstrcmp(left, "lstType") == 0;
            for (int i = 0; i < 6 && focused() != left; ++i)
                press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            ASSERT_EQ(focused(), left);
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
            EXPECT_EQ(s->focusWidget()->objectName().toStdString(), left) << "the window kept its control meanwhile";
            s->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::activeWindow() == s; }));
            EXPECT_EQ(focused(), term);
        }
        closeMainWindow();
    }
}

} // namespace
