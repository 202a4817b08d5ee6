// The hits of a running search: kept back while only painting runs, put into the list
// before a handler can run, and in sorted order placed as adding each at once would.

#include "dbcore/searchhits.h"

#include <QPaintEvent>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QStringList itemsOf(const platform::VbListBox& list)
{
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i)
        items << list.List(i);
    return items;
}

TEST(SearchHits, WaitWhilePaintingRunsAndReachTheListBeforeAHandler)
{
    platform::VbListBox list;
    dbcore::SearchHits hits(&list);
    hits.add(QStringLiteral("BC547"));
    QPaintEvent paint(QRect(0, 0, 4, 4));
    QCoreApplication::sendEvent(&list, &paint);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(hits.count(), 1);
    int seen = -1;
    QTimer::singleShot(0, &list, [&] { seen = list.ListCount(); });
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, 1) << "a handler ran before the hits reached the list";
    EXPECT_TRUE(hits.eventsRan());
}

TEST(SearchHits, SortedHitsGoToTheirPlacesAfterTheirEquals)
{
    struct Case {
        QStringList before;
        QStringList batch;
        QStringList after;
    };
    const Case cases[] = {
        {{}, {"a", "B", "c"}, {"a", "B", "c"}},
        {{"a", "c"}, {"b", "D"}, {"a", "b", "c", "D"}},
        {{"a", "B"}, {"b", "A"}, {"a", "A", "B", "b"}},
        {{"x"}, {"c", "a", "b"}, {"a", "b", "c", "x"}},
    };
    for (const Case& c : cases) {
        platform::VbListBox list;
        list.addItems(c.before);
        {
            dbcore::SearchHits hits(&list, dbcore::SearchHits::Order::Sorted);
            for (const QString& hit : c.batch)
                hits.add(hit);
        }
        EXPECT_EQ(itemsOf(list), c.after) << c.batch.join(',').toStdString();
    }
}

} // namespace
