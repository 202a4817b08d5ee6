// The keyboard's way back: after a window shown over another goes, by any of its ways, and
// after a command that showed a box of its own, the keyboard is back in the window it was
// taken from, on the control that had it.
#include "platform/gui/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::FocusReturn;
using platform::showActivated;

namespace {

// A secondary window with an OK and a Cancel button; Escape presses Cancel. A pseudo-modal
// one enables its opener again on its way out: in its Unload handler, and, of one kind, in
// its buttons before it unloads.
class Dialog : public platform::VbToolForm {
public:
    enum class Enables { Never, BeforeUnload, InUnload };

    Dialog(QWidget* opener, Enables enables) : m_opener(opener), m_enables(enables)
    {
        resize(200, 100);
        box = new QLineEdit(this);
        box->setGeometry(10, 10, 100, 20);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setGeometry(10, 60, 80, 25);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setGeometry(100, 60, 80, 25);
        platform::setEscapeButton(this, cancel);
        setDefaultButton(ok);
        QObject::connect(ok, &QPushButton::clicked, this, [this] { leave(); });
        QObject::connect(cancel, &QPushButton::clicked, this, [this] { leave(); });
    }

    QLineEdit* box = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

protected:
    void Form_Unload() override
    {
        if (m_enables != Enables::Never)
            m_opener->setEnabled(true);
    }

private:
    void leave()
    {
        if (m_enables == Enables::BeforeUnload)
            m_opener->setEnabled(true);
        Unload();
    }

    QWidget* m_opener;
    Enables m_enables;
};

// A program's main window: three boxes; the second has the keyboard when a window opens.
class WayBack : public testing::Test {
protected:
    QWidget main;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
    QLineEdit* third = nullptr;

    void SetUp() override
    {
        main.setWindowTitle(QStringLiteral("main"));
        main.resize(300, 200);
        first = new QLineEdit(&main);
        first->setGeometry(10, 10, 100, 20);
        second = new QLineEdit(&main);
        second->setGeometry(10, 40, 100, 20);
        third = new QLineEdit(&main);
        third->setGeometry(10, 70, 100, 20);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        second->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), second);
    }

    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Opens a dialog over the main window, the main window disabled for it when it is a
    // pseudo-modal one, and waits until it has the keyboard.
    Dialog* open(Dialog::Enables enables)
    {
        if (enables != Dialog::Enables::Never)
            main.setEnabled(false);
        auto* dialog = new Dialog(&main, enables);
        showActivated(dialog, second);
        // A tool window counts as active beside its active opener: wait for the activation itself.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        dialog->box->setFocus(Qt::TabFocusReason);
        return dialog;
    }

    // The main window has the activation back and the keyboard on the box that had it.
    void expectKeyboardBack(const QString& where)
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main; }))
            << where.toStdString() << ": the main window is not active again";
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), second)
            << where.toStdString() << ": the keyboard is on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    }
};

struct Way {
    const char* name;
    std::function<void(Dialog*)> close;
};

const Way kWays[] = {
    {"OK", [](Dialog* d) { QTest::mouseClick(d->ok, Qt::LeftButton); }},
    {"Cancel", [](Dialog* d) { d->cancel->click(); }},
    {"Escape", [](Dialog* d) { QTest::keyClick(d->box, Qt::Key_Escape); }},
    {"Enter", [](Dialog* d) { QTest::keyClick(d, Qt::Key_Return); }},
    {"CloseBox", [](Dialog* d) {
         QCloseEvent e;
         QApplication::sendEvent(d, &e);
     }},
    {"UnloadByCode", [](Dialog* d) { d->Unload(); }},
    // A dialog that keeps what it holds: it is only hidden.
    {"Hidden", [](Dialog* d) { d->hide(); }},
};

struct Kind {
    const char* name;
    Dialog::Enables enables;
};

const Kind kKinds[] = {
    {"Modeless", Dialog::Enables::Never},
    {"EnablesItsOpenerBeforeItGoes", Dialog::Enables::BeforeUnload},
    {"EnablesItsOpenerAsItGoes", Dialog::Enables::InUnload},
};

class EveryWayOut : public WayBack, public testing::WithParamInterface<std::tuple<Kind, Way>> {};

// However the dialog goes, and whenever a pseudo-modal one enables its opener again, the
// opener is active again with the keyboard on the control that had it; disabling the opener
// took the focus from that control, and activating it alone would give it to the first box.
TEST_P(EveryWayOut, TheOpenerHasTheKeyboardBackOnItsControl)
{
    const auto& [kind, way] = GetParam();
    const QPointer<Dialog> dialog = open(kind.enables);
    way.close(dialog);
    ASSERT_FALSE(dialog->isVisible());
    // A dialog that was only hidden enables its opener afterwards, as the criterion dialog's OK does.
    if (!main.isEnabled() && kind.enables != Dialog::Enables::Never && std::string(way.name) == "Hidden")
        main.setEnabled(true);
    ASSERT_TRUE(main.isEnabled());
    expectKeyboardBack(QStringLiteral("%1, %2").arg(QLatin1String(kind.name), QLatin1String(way.name)));
    if (dialog && dialog->isLoaded())
        dialog->Unload();
}

INSTANTIATE_TEST_SUITE_P(Ways, EveryWayOut, testing::Combine(testing::ValuesIn(kKinds), testing::ValuesIn(kWays)),
                         [](const testing::TestParamInfo<std::tuple<Kind, Way>>& i) {
                             return std::string(std::get<0>(i.param).name) + "_" + std::get<1>(i.param).name;
                         });

// Another window of the program that has the activation when the dialog goes keeps it: the
// dialog gives back only what it had.
TEST_F(WayBack, AnotherWindowThatIsActiveKeepsTheActivation)
{
    for (const Dialog::Enables enables : {Dialog::Enables::Never, Dialog::Enables::BeforeUnload}) {
        Dialog* dialog = open(enables);
        QWidget other;
        other.resize(100, 100);
        showActivated(&other, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        if (enables != Dialog::Enables::Never)
            main.setEnabled(true);
        dialog->Unload();
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activeWindow(), &other);
        other.hide();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
}

// A pseudo-modal dialog that went while its opener was still disabled: another window that
// takes the activation before the opener is enabled again keeps it.
TEST_F(WayBack, AnOpenerEnabledAfterAnotherWindowTookTheActivationLeavesIt)
{
    Dialog* dialog = open(Dialog::Enables::Never);
    main.setEnabled(false);
    dialog->Unload();
    QWidget other;
    other.resize(100, 100);
    showActivated(&other, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    main.setEnabled(true);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &other);
    // The control that had the keyboard in the main window has it there again.
    EXPECT_EQ(main.focusWidget(), second);
}

// A window disabled and enabled again by a command (no dialog) gives the keyboard back to
// the control that had it, not to its first box.
TEST_F(WayBack, AWindowEnabledAgainGivesTheKeyboardToItsControl)
{
    main.setEnabled(false);
    ASSERT_EQ(main.focusWidget(), nullptr);
    main.setEnabled(true);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

// ---- a command that shows a box of its own

// The box a command shows for a while (a wait box, a message): it takes the activation, and
// leaves no window active when it goes.
void showBoxForAWhile()
{
    QWidget box;
    box.resize(120, 60);
    box.show();
    box.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    QCoreApplication::processEvents();
}

TEST_F(WayBack, ACommandThatShowedABoxGivesTheKeyboardBack)
{
    {
        const FocusReturn back(&main, third);
        main.setEnabled(false);
        showBoxForAWhile();
        main.setEnabled(true);
    }
    expectKeyboardBack(QStringLiteral("after the box"));
}

// The control that had the keyboard is gone from reach (hidden by the command): the fallback
// takes it; a command that moves the keyboard on decides where it goes.
TEST_F(WayBack, ACommandThatHidItsControlOrMovesOnDecidesWhereTheKeyboardGoes)
{
    {
        const FocusReturn back(&main, first);
        showBoxForAWhile();
        second->hide();
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main; }));
    EXPECT_EQ(QApplication::focusWidget(), first);
    second->show();
    second->setFocus(Qt::TabFocusReason);
    {
        FocusReturn back(&main, first);
        showBoxForAWhile();
        back.moveOnTo(third);
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &main; }));
    EXPECT_EQ(QApplication::focusWidget(), third);
}

} // namespace
