// What a screen reader hears in the IC windows: only the control that has the keyboard
// claims the focus, in events and in its state, while the type box jumps and a hit of the
// search window is taken over.
#include "icfixture.h"

#include "support/focuscheck.h"
#include "support/readerlog.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>

using testsupport::currentItem;
using testsupport::ReaderLog;
using testsupport::namesOf;

namespace {

class IcHeard : public IcFixture, public ::testing::WithParamInterface<const char*> {
protected:
    ic::Form1* startShown()
    {
        ic::Form1* f = startWith(icRecords(), QByteArray(GetParam()) + "\r\n");
        if (f)
            testsupport::showActive(f);
        return f;
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

// Each character typed into the type box shows the first record it begins (with its package
// drawing): the box keeps the keyboard, and no list, cell or box claims the focus again.
TEST_P(IcHeard, TypingIntoTheTypeBoxClaimsNoFocus)
{
    ic::Form1* f = startShown();
    ASSERT_NE(f, nullptr);
    auto* box = f->control<platform::VbTextBox>("txtSuch");
    box->setFocus(Qt::TabFocusReason);
    for (const char* typed : {"N", "E"}) {
        SCOPED_TRACE(typed);
        ReaderLog log;
        QTest::keyClicks(box, QString::fromLatin1(typed));
        EXPECT_EQ(f->control<platform::VbLabel>("lblType")->caption(), QStringLiteral("NE555"));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(namesOf(log.of(QAccessible::Focus)), "");
    }
}

// A hit of the search window taken over with Return shows its record in the inactive main
// window, whose list claims nothing; back in the search window the term box has the keyboard
// and the hit it left is current, not focused.
TEST_P(IcHeard, SearchWindowHitsClaimTheFocusOnlyWithTheKeyboard)
{
    ic::Form1* f = startShown();
    ASSERT_NE(f, nullptr);
    choose(f, "M2SearchDetail");
    ic::FormSearch* s = f->searchWindow();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::activeWindow() == s; }));
    auto* term = s->control<platform::VbTextBox>("txtSuch");
    auto* hits = s->control<platform::VbListBox>("lstType");
    ASSERT_EQ(QApplication::focusWidget(), term);
    QTest::keyClicks(term, QStringLiteral("a"));
    press(Qt::Key_Return);
    ASSERT_GT(hits->ListCount(), 1);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), hits);

    ReaderLog log;
    press(Qt::Key_Down);
    const int row = hits->ListIndex();
    ASSERT_GE(row, 0);
    // The hit with the keyboard is focused, one event for the move.
    QAccessibleInterface* hit = currentItem(hits);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->text(QAccessible::Name), hits->List(row));
    EXPECT_TRUE(hit->state().focused);
    EXPECT_EQ(namesOf(log.of(QAccessible::Focus)), "lstType:" + hits->List(row).toStdString() + " ");
    log.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(f->control<platform::VbLabel>("lblType")->caption(), hits->List(row));
    EXPECT_EQ(namesOf(log.falseFocus()), "");
    EXPECT_EQ(namesOf(log.of(QAccessible::Focus)), "");
    // The main window's current record is not focused either.
    QAccessibleInterface* record = currentItem(f->control<platform::VbListView>("ListView1"));
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->state().focused);

    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }));
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([s] { return QApplication::activeWindow() == s; }));
    ASSERT_EQ(QApplication::focusWidget(), term);
    hit = currentItem(hits);
    ASSERT_NE(hit, nullptr);
    EXPECT_FALSE(hit->state().focused) << hit->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(hit->state().selected);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(term)->state().focused);
    closeMainWindow();
}

INSTANTIATE_TEST_SUITE_P(Languages, IcHeard, ::testing::Values("UK", "DE"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
