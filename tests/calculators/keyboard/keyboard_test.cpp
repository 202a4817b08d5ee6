// The calculators worked with the keyboard alone: a result stays when the focus leaves an
// input box that nothing changed, Enter shows a result before its warning, and Tab and the
// arrow keys take the option groups as a keyboard user expects.
#include "calculators/Swingar/profile.h"
#include "calculators/Swingor/profile.h"
#include "calculators/multivibrator/form1.h"
#include "calculators/supply/capselform.h"
#include "calculators/supply/regulatorform.h"
#include "calculators/toolwindowfixture.h"
#include "platform/gui/controls.h"
#include "platform/gui/testdoubles.h"
#include "support/focuscheck.h"
#include "support/optiongroup.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using platform::VbComboBox;
using platform::VbLabel;
using platform::VbOptionButton;
using testsupport::pressOnFocus;
using testsupport::pressTab;
using toolframe::ToolWindow;

std::unique_ptr<ToolWindow> loaded(std::unique_ptr<ToolWindow> w)
{
    w->Form_Load();
    return w;
}

std::unique_ptr<ToolWindow> capselWindow() { return loaded(std::make_unique<capsel::Form1>()); }
std::unique_ptr<ToolWindow> regulatorWindow() { return loaded(std::make_unique<regulator::Form1>()); }
std::unique_ptr<ToolWindow> swingarWindow() { return loaded(std::make_unique<multivibrator::Form1>(swingar::profile())); }
std::unique_ptr<ToolWindow> swingorWindow() { return loaded(std::make_unique<multivibrator::Form1>(swingor::profile())); }

struct Typed {
    const char* box;
    const char* text;
};

// A user fills a window's input boxes with the keyboard, each with a text that is an item
// of its list, presses Enter in the last one, and then moves the focus on without
// changing anything.
struct LeaveCase {
    const char* name;
    std::function<std::unique_ptr<ToolWindow>()> open;
    std::vector<Typed> typed;
    std::vector<const char*> results;   // the labels that show the result
    std::vector<Qt::Key> leave;         // Qt::Key_Backtab stands for Shift+Tab
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingABox : public calctest::ToolWindowTest, public ::testing::WithParamInterface<LeaveCase> {};

QStringList captions(ToolWindow& w, const std::vector<const char*>& names)
{
    QStringList shown;
    for (const char* name : names)
        shown.append(w.control<VbLabel>(QString::fromLatin1(name))->caption());
    return shown;
}

TEST_P(LeavingABox, KeepsTheResult)
{
    const LeaveCase& c = GetParam();
    setLanguage("UK");
    std::unique_ptr<ToolWindow> w = c.open();
    testsupport::showActive(w.get());
    const QStringList rest = captions(*w, c.results);
    for (const Typed& t : c.typed) {
        auto* box = w->control<VbComboBox>(QString::fromLatin1(t.box));
        box->setFocus(Qt::TabFocusReason);
        box->setText(QString());
        QTest::keyClicks(box, QString::fromLatin1(t.text));
        ASSERT_EQ(box->text(), QString::fromLatin1(t.text));
        ASSERT_GE(box->findText(box->text()), 0) << "the text is no item of the box's list";
    }
    pressOnFocus(Qt::Key_Return);
    const QStringList result = captions(*w, c.results);
    ASSERT_NE(result, rest) << "no result to keep";
    for (Qt::Key key : c.leave) {
        SCOPED_TRACE(testing::Message() << "from " << testsupport::focusName().toStdString());
        pressTab(key == Qt::Key_Backtab);
        EXPECT_EQ(captions(*w, c.results), result);
    }
}

const LeaveCase kLeaveCases[] = {
    {"CapselCurrentByTab", capselWindow, {{"AC", "12.0"}, {"I", "1.0"}}, {"Label9", "Label7", "Label8"},
     {Qt::Key_Tab}},
    {"CapselVoltageByTab", capselWindow, {{"AC", "12.0"}, {"I", "1.0"}}, {"Label9", "Label7", "Label8"},
     {Qt::Key_Backtab, Qt::Key_Tab, Qt::Key_Tab}},
    {"RegulatorOutputByTab", regulatorWindow, {{"Uout", "12.0"}}, {"Label4"}, {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab}},
};

INSTANTIATE_TEST_SUITE_P(Calculators, LeavingABox, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A message box that, as the modal box on the screen does, takes the keyboard from the
// window while it is open; what the window shows meanwhile is read by `whileOpen`.
class ModalMessageBoxes : public platform::ScriptedMessageBoxes {
public:
    std::function<void()> whileOpen;
    int show(const QString& text, int style, const QString& title) override
    {
        QWidget* owner = QApplication::activeWindow();
        {
            QWidget box;
            box.setWindowTitle(title);
            box.setWindowModality(Qt::ApplicationModal);
            auto* ok = new QPushButton(QStringLiteral("OK"), &box);
            box.show();
            box.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            ok->setFocus();
            if (whileOpen)
                whileOpen();
        }
        if (owner) {
            owner->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(owner));
        }
        return ScriptedMessageBoxes::show(text, style, title);
    }
};

class CapselKeys : public calctest::ToolWindowTest {};

// Above 60 V, Enter in the current box shows the results and then the warning over them;
// they stay after OK, and when the focus moves on.
TEST_F(CapselKeys, EnterAboveSixtyVoltsShowsTheResultsThenTheWarning)
{
    setLanguage("UK");
    for (const char* volts : {"60.5", "61"}) {
        SCOPED_TRACE(volts);
        std::unique_ptr<ToolWindow> w = capselWindow();
        testsupport::showActive(w.get());
        auto* ac = w->control<VbComboBox>(QStringLiteral("AC"));
        auto* current = w->control<VbComboBox>(QStringLiteral("I"));
        ac->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(ac, QString::fromLatin1(volts));
        pressTab(false);
        ASSERT_EQ(QApplication::focusWidget(), current);
        QTest::keyClicks(current, QStringLiteral("1.0"));

        ModalMessageBoxes boxes;
        boxes.answer(platform::vbOK);
        QStringList underTheWarning;
        boxes.whileOpen = [&] { underTheWarning = captions(*w, {"Label9", "Label7", "Label8"}); };
        pressOnFocus(Qt::Key_Return);
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("The results are not accurate for voltages greater than 60 V !"));
        EXPECT_TRUE(underTheWarning.at(0).startsWith(QStringLiteral("f1 ~ "))) << underTheWarning.join(u'|').toStdString();
        EXPECT_TRUE(underTheWarning.at(1).startsWith(QStringLiteral("B1 &> ")));
        EXPECT_TRUE(underTheWarning.at(2).startsWith(QStringLiteral("C1 &> ")));
        EXPECT_EQ(captions(*w, {"Label9", "Label7", "Label8"}), underTheWarning);
        EXPECT_EQ(QApplication::focusWidget(), current);
        pressTab(false);
        EXPECT_EQ(captions(*w, {"Label9", "Label7", "Label8"}), underTheWarning);
        menukit::modMain::UnhookMenus();
    }
}

// Option groups: Tab enters on the chosen unit, the arrows choose and the result follows.
struct GroupCase {
    const char* name;
    std::function<std::unique_ptr<ToolWindow>()> open;
    std::vector<const char*> buttons;   // in Tab order
    const char* chosen;
    const char* outside;                // Tab from here reaches the group
    const char* result;                 // a label the group's handler writes; nullptr: none checked
    std::vector<Typed> typed;           // inputs that give the handler a result to write
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class OptionGroupKeys : public calctest::ToolWindowTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(OptionGroupKeys, TabLandsOnTheChoiceAndTheArrowsMoveIt)
{
    const GroupCase& c = GetParam();
    setLanguage("UK");
    std::unique_ptr<ToolWindow> w = c.open();
    testsupport::showActive(w.get());
    for (const Typed& t : c.typed) {
        auto* box = w->findChild<QWidget*>(QString::fromLatin1(t.box));
        ASSERT_NE(box, nullptr) << t.box;
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, QString::fromLatin1(t.text));
    }
    QList<VbOptionButton*> group;
    for (const char* name : c.buttons)
        group.append(w->control<VbOptionButton>(QString::fromLatin1(name)));
    // The handler of the button chosen writes the result for its unit: a new text each time.
    QString before = c.result ? w->control<VbLabel>(QString::fromLatin1(c.result))->caption() : QString();
    testsupport::expectGroupByKeys(group, w->control<VbOptionButton>(QString::fromLatin1(c.chosen)),
                                   w->findChild<QWidget*>(QString::fromLatin1(c.outside)),
                                   [&](VbOptionButton* b) {
                                       if (!c.result)
                                           return;
                                       const QString now = w->control<VbLabel>(QString::fromLatin1(c.result))->caption();
                                       EXPECT_NE(now, before) << "the handler of " << b->objectName().toStdString();
                                       before = now;
                                   });
}

const GroupCase kGroupCases[] = {
    {"SwingarCapacitance", swingarWindow, {"Option1", "Option2", "Option3"}, "Option2", "Text1", "Label3",
     {{"Text1", "10"}, {"Text2", "100"}}},
    {"SwingarResistance", swingarWindow, {"Option4", "Option5"}, "Option4", "Command1", "Label3",
     {{"Text1", "10"}, {"Text2", "100"}}},
    {"SwingorCapacitance", swingorWindow, {"Option1", "Option2", "Option3"}, "Option3", "Text1", "Label3",
     {{"Text1", "10"}, {"Text2", "100"}}},
    {"RegulatorCurrentClass", regulatorWindow, {"Option10", "Option11", "Option12", "Option13", "Option14", "Option15"},
     "Option12", "Command4", "Label9", {}},
};

INSTANTIATE_TEST_SUITE_P(Calculators, OptionGroupKeys, ::testing::ValuesIn(kGroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
