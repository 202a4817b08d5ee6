// The hits of a running search: kept back while only painting runs, put into the list
// before a handler can run, and in sorted order placed as adding each at once would.

#include "platform/gui/searchhits.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>
#include <gtest/gtest.h>

namespace {

QStringList itemsOf(const platform::VbListBox& list)
{
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
        items << list.List(i);
    return items;
}

// A record list of these types, in this order unless sorted.
std::unique_ptr<platform::RecordListModel> records(const QStringList& types, bool sorted = false)
{
    auto model = std::make_unique<platform::RecordListModel>();
    model->addColumn(QStringLiteral("Type"), 1000, false);
    for (const QString& t : types)
        model->add(-1, QString(), t);
    model->setSorted(sorted);
    return model;
}

// "T000", "T001" ... : more types than a small list shows.
QStringList numberedTypes(int n)
{
    QStringList types;
    for (int i = 0; i < n; ++i)
        types << QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0'));
    return types;
}

TEST(SearchHits, WaitWhilePaintingRunsAndReachTheListBeforeAHandler)
{
    const auto model = records({"BC547"});
    platform::VbListBox list;
    platform::SearchHits hits(&list, model.get());
    hits.add(0);
    QPaintEvent paint(QRect(0, 0, 4, 4));
    QCoreApplication::sendEvent(&list, &paint);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(hits.count(), 1);
    int seen = -1;
    QTimer::singleShot(0, &list, [&] { seen = list.ListCount(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, 1) << "a handler ran before the hits reached the list";
    EXPECT_TRUE(hits.eventsRan());
    EXPECT_EQ(list.List(0), QStringLiteral("BC547"));
    EXPECT_EQ(list.recordRow(0), 0);
}

TEST(SearchHits, TheListsOwnScrollBarCallLeavesTheHitsWaitingAndAQueuedHandlerDoesNot)
{
    // Hits in the list change its scroll range, and the scroll bar queues a call to the
    // list; were that call taken for a handler's, every yield of a long search would fill
    // the list and lay it out again.
    const auto model = records(numberedTypes(200));
    platform::VbListBox list;
    list.resize(100, 60);
    platform::SearchHits hits(&list, model.get());
    for (int row = 0; row < 100; ++row)
        hits.add(row);
    hits.flush();
    const int rangeBefore = list.verticalScrollBar()->maximum();
    list.doItemsLayout();
    ASSERT_NE(list.verticalScrollBar()->maximum(), rangeBefore) << "the layout did not change the scroll range";
    for (int row = 100; row < 200; ++row)
        hits.add(row);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.ListCount(), 100) << "the scroll bar's own call filled the list";
    EXPECT_EQ(hits.count(), 200);
    int seen = -1;
    QTimer::singleShot(0, &list, [&] { seen = list.ListCount(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, 200) << "a handler queued to the list ran before the hits reached it";
}

TEST(SearchHits, AShownListIsLaidOutWhenTheSearchEnds)
{
    // Laid out only at its next pass through the message loop, the list would be painted
    // by the search's paint without its hits' scroll range and painted again after.
    const auto model = records(numberedTypes(200));
    platform::VbListBox list;
    list.resize(100, 60);
    list.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(list.verticalScrollBar()->maximum(), 0);
    {
        platform::SearchHits hits(&list, model.get());
        for (int row = 0; row < 200; ++row)
            hits.add(row);
    }
    EXPECT_EQ(list.ListCount(), 200);
    EXPECT_GT(list.verticalScrollBar()->maximum(), 0) << "the list waits for the message loop to lay its hits out";
    EXPECT_TRUE(list.visualRect(list.model()->index(0, 0)).isValid());
}

// While the window's paint is held, a list cleared for the search is not laid out empty: its
// scroll bar would hide, and show again with the hits, before anything was painted. Once
// the hold is over (a long search) the empty list is laid out at the next pass.
TEST(SearchHits, AClearedListWaitsForItsHitsWhileThePaintIsHeld)
{
    const auto model = records(numberedTypes(200));
    QWidget window;
    window.resize(200, 100);
    auto* list = new platform::VbListBox(&window);
    list->setGeometry(10, 10, 100, 60);
    const auto fill = [&](const platform::PaintHold* hold) {
        platform::SearchHits hits(list, model.get(), platform::SearchHits::Order::Found, hold);
        for (int row = 0; row < 200; ++row)
            hits.add(row);
    };
    fill(nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());

    int hidden = 0;
    QObject::connect(bar, &QAbstractSlider::rangeChanged, bar, [&](int, int max) { hidden += max == 0; });
    {
        platform::PaintHold hold(&window);
        list->Clear();
        platform::SearchHits hits(list, model.get(), platform::SearchHits::Order::Found, &hold);
        QCoreApplication::processEvents();   // the search's first yield
        for (int row = 0; row < 200; ++row)
            hits.add(row);
    }
    EXPECT_EQ(hidden, 0) << "the cleared list was laid out empty during the hold";
    EXPECT_EQ(list->ListCount(), 200);
    EXPECT_GT(bar->maximum(), 0);

    {
        platform::PaintHold hold(&window);
        list->Clear();
        platform::SearchHits hits(list, model.get(), platform::SearchHits::Order::Found, &hold);
        hold.release();   // the search has run longer than the hold
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->maximum(), 0) << "the empty list is not shown as it is";
    }
}

// A list cleared for the next search lends the memory its rows took: the hits of search
// after search are collected in the same memory (new memory costs a page fault a page the
// first time it is written), and the list takes it back with them.
TEST(SearchHits, HitsAreCollectedInTheMemoryTheClearedListLends)
{
    const auto model = records(numberedTypes(300));
    platform::VbListBox list;
    {
        platform::SearchHits hits(&list, model.get());
        for (int row = 0; row < 300; ++row)
            hits.add(row);
    }
    EXPECT_TRUE(list.takeSpareRows().empty()) << "a list holding rows lends none";
    list.Clear();
    std::vector<int> lent = list.takeSpareRows();
    ASSERT_GE(lent.capacity(), 300u);
    EXPECT_TRUE(lent.empty());
    EXPECT_EQ(list.takeSpareRows().capacity(), 0u) << "lent once";
    const int* memory = lent.data();
    lent.assign({5, 6, 7});
    list.addRecordRows(std::move(lent));
    EXPECT_EQ(itemsOf(list), QStringList({"T005", "T006", "T007"}));
    for (const int found : {120, 300, 0}) {
        list.Clear();
        {
            platform::SearchHits hits(&list, model.get());
            for (int row = 0; row < found; ++row)
                hits.add(300 - found + row);
        }
        ASSERT_EQ(list.ListCount(), found);
        if (found > 0) {
            EXPECT_EQ(list.List(0), QStringLiteral("T%1").arg(300 - found, 3, 10, QLatin1Char('0')));
        }
    }
    list.Clear();
    EXPECT_EQ(list.takeSpareRows().data(), memory) << "a search collected its hits in new memory";
}

TEST(SearchHits, SortedHitsGoToTheirPlacesAfterTheirEquals)
{
    // The hits are the batch's records, found in the record list's order; a sorted record
    // list gives them in order.
    struct Case {
        QStringList before;
        QStringList batch;
        bool sortedRecords;
        QStringList after;
    };
    const Case cases[] = {
        {{}, {"a", "B", "c"}, false, {"a", "B", "c"}},
        {{}, {"a", "B", "c"}, true, {"a", "B", "c"}},
        {{"a", "c"}, {"b", "D"}, true, {"a", "b", "c", "D"}},
        {{"a", "B"}, {"b", "A"}, false, {"a", "A", "B", "b"}},
        {{"a", "B"}, {"b", "A"}, true, {"a", "A", "B", "b"}},
        {{"x"}, {"c", "a", "b"}, false, {"a", "b", "c", "x"}},
        {{"x"}, {"c", "a", "b"}, true, {"a", "b", "c", "x"}},
    };
    for (const Case& c : cases) {
        const auto model = records(c.batch, c.sortedRecords);
        platform::VbListBox list;
        for (const QString& hit : c.before)
            list.AddItem(hit);
        {
            platform::SearchHits hits(&list, model.get(), platform::SearchHits::Order::Sorted);
            for (int row = 0; row < model->count(); ++row)
                hits.add(row);
        }
        EXPECT_EQ(itemsOf(list), c.after) << c.batch.join(',').toStdString() << (c.sortedRecords ? " sorted" : "");
    }
}

// A shown window with a button and a label, and what reaches the button's painting.
struct HeldWindow : QWidget {
    QPushButton* button = new QPushButton(QStringLiteral("Go"), this);
    QLabel* label = new QLabel(QStringLiteral("idle"), this);
    int buttonPaints = 0;

    HeldWindow()
    {
        resize(200, 80);
        button->setGeometry(10, 10, 80, 25);
        // A focused control passes the focus on when it is locked, which is painted.
        button->setFocusPolicy(Qt::NoFocus);
        label->setGeometry(10, 45, 150, 20);
        button->installEventFilter(this);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        settle();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++buttonPaints;
        return false;
    }
    // Runs the message loop until nothing is left to paint.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // What the screen shows of the window against the window drawn afresh.
    bool screenShowsItsState()
    {
        const QImage shown = screen()->grabWindow(winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown == fresh;
    }
};

TEST(PaintHold, ControlsLockedAndUnlockedWithinTheHoldAreNotRepainted)
{
    HeldWindow w;
    ASSERT_TRUE(w.screenShowsItsState());
    w.buttonPaints = 0;
    {
        platform::PaintHold hold(&w);
        hold.setEnabled(w.button, false);
        w.label->setText(QStringLiteral("searching"));
        HeldWindow::settle();
        EXPECT_TRUE(w.button->isEnabled() == false);
        w.label->setText(QStringLiteral("3 found"));
        hold.setEnabled(w.button, true);
    }
    HeldWindow::settle();
    EXPECT_EQ(w.buttonPaints, 0);
    EXPECT_TRUE(w.screenShowsItsState()) << "the label's change was not painted";
}

TEST(PaintHold, ARequestToPaintMadeBeforeTheHoldIsAnsweredAfterIt)
{
    HeldWindow w;
    w.label->setText(QStringLiteral("changed before"));
    {
        platform::PaintHold hold(&w);
        HeldWindow::settle();
    }
    HeldWindow::settle();
    EXPECT_TRUE(w.screenShowsItsState());
    // The window goes on painting its later changes.
    w.label->setText(QStringLiteral("changed after"));
    HeldWindow::settle();
    EXPECT_TRUE(w.screenShowsItsState());
}

TEST(PaintHold, AModalBoxShownDuringTheHoldEndsIt)
{
    HeldWindow w;
    platform::PaintHold hold(&w);
    hold.setEnabled(w.button, false);
    w.label->setText(QStringLiteral("not written"));
    HeldWindow::settle();
    EXPECT_FALSE(w.screenShowsItsState());
    // A message box over the window: the window paints behind it.
    QDialog box(&w);
    box.setModal(true);
    box.show();
    w.label->setText(QStringLiteral("could not write"));
    HeldWindow::settle();
    EXPECT_TRUE(w.screenShowsItsState()) << "the window did not paint while the box was up";
}

TEST(PaintHold, ALongHoldShowsTheLockedControlsFromItsFirstYieldOn)
{
    HeldWindow w;
    platform::PaintHold hold(&w);
    hold.setEnabled(w.button, false);
    hold.yieldDue();
    HeldWindow::settle();
    EXPECT_FALSE(w.screenShowsItsState()) << "painted before the hold's time was up";
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= platform::kPaintHoldMs)
        QThread::msleep(5);
    hold.yieldDue();
    HeldWindow::settle();
    EXPECT_TRUE(w.screenShowsItsState()) << "the locked button is not shown";
    hold.setEnabled(w.button, true);
    HeldWindow::settle();
    EXPECT_TRUE(w.screenShowsItsState()) << "the unlocked button is not shown";
}

} // namespace
