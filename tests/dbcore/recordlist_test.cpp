/*
 * Takes one record list through adds, the switch to sorting and a removal, checking that two items
 * cannot share a non-empty key, though several may have an empty one, and that sorted order
 * ignores letter case.
 */
#include "platform/gui/recordlist.h"

#include <gtest/gtest.h>

namespace {

void addReferenceColumns(platform::RecordListModel& m)
{
    for (int i = 0; i < 11; ++i)
        m.addColumn(QString::number(i), 375, true);
}

TEST(RecordList, KeysAreUniqueAndSortingKeepsOrder)
{
    platform::RecordListModel list;
    addReferenceColumns(list);
    EXPECT_GE(list.add(-1, QStringLiteral("k"), QStringLiteral("b")), 0);
    EXPECT_EQ(list.add(-1, QStringLiteral("k"), QStringLiteral("c")), -1);
    EXPECT_GE(list.add(-1, QString(), QStringLiteral("a")), 0);
    EXPECT_GE(list.add(0, QString(), QStringLiteral("C")), 0);
    EXPECT_EQ(list.text(0), QStringLiteral("C"));
    list.setSorted(true);
    EXPECT_EQ(list.text(0), QStringLiteral("a"));
    EXPECT_EQ(list.text(1), QStringLiteral("b"));
    EXPECT_EQ(list.text(2), QStringLiteral("C"));
    // Sorting overrides the requested row 0: the result is a, b, B2, C.
    list.add(0, QString(), QStringLiteral("B2"));
    EXPECT_EQ(list.text(2), QStringLiteral("B2"));
    list.remove(1);
    EXPECT_GE(list.add(-1, QStringLiteral("k"), QStringLiteral("again")), 0);   // key free again
}

} // namespace
