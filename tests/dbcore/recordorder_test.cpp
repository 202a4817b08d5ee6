// The record list's order when records are added to a list that sorts already: the item
// must land where adding it unsorted and sorting the whole list afterwards puts it.

#include "platform/gui/recordlist.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using platform::RecordListModel;

// Every item has a key of its own, so items of equal text can be told apart.
QStringList keysInOrder(const RecordListModel& list)
{
    QStringList keys;
    for (int row = 0; row < list.count(); ++row)
        keys << list.key(row);
    return keys;
}

void fill(RecordListModel& list, const QStringList& texts)
{
    list.addColumn(QStringLiteral("Type"), 375, false);
    for (int i = 0; i < texts.size(); ++i)
        list.add(-1, QStringLiteral("old%1").arg(i), texts[i]);
}

TEST(RecordOrder, AddingToASortedListEqualsSortingAfterTheAdd)
{
    // Ties, letter case, national letters and the empty type.
    const QStringList existing = {QStringLiteral("BC547"), QStringLiteral("bc547"), QStringLiteral("2N3055"),
                                  QStringLiteral("Äb"), QStringLiteral("äB"), QStringLiteral("ab"),
                                  QString(), QStringLiteral("BC547B"), QStringLiteral("ß"),
                                  QStringLiteral("ss"), QStringLiteral("é1"), QStringLiteral("E1"),
                                  QStringLiteral("BC547"), QStringLiteral("zz")};
    const QStringList added = {QStringLiteral("BC547"), QStringLiteral("Bc547"), QStringLiteral("bc547b"),
                               QStringLiteral("äb"), QStringLiteral("AB"), QString(), QStringLiteral("ß"),
                               QStringLiteral("É1"), QStringLiteral("0"), QStringLiteral("ZZZ"), QStringLiteral("~")};
    for (const int row : {0, -1}) {
        for (const QString& text : added) {
            RecordListModel sortedFirst;
            fill(sortedFirst, existing);
            sortedFirst.setSorted(true);
            const int at = sortedFirst.add(row, QStringLiteral("new"), text);

            RecordListModel sortedAfter;
            fill(sortedAfter, existing);
            sortedAfter.add(row, QStringLiteral("new"), text);
            sortedAfter.setSorted(true);

            const QStringList expected = keysInOrder(sortedAfter);
            EXPECT_EQ(keysInOrder(sortedFirst), expected) << "row " << row << ", text " << text.toStdString();
            EXPECT_EQ(at, expected.indexOf(QStringLiteral("new"))) << text.toStdString();
        }
    }
}

TEST(RecordOrder, SwitchingSortingOnKeepsASortedListAndSortsAnOtherStably)
{
    RecordListModel list;
    fill(list, {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")});
    list.setSorted(true);
    EXPECT_EQ(keysInOrder(list), (QStringList{QStringLiteral("old2"), QStringLiteral("old0"), QStringLiteral("old1"),
                                              QStringLiteral("old3")}));
    list.setSorted(false);
    list.setSorted(true);
    EXPECT_EQ(keysInOrder(list), (QStringList{QStringLiteral("old2"), QStringLiteral("old0"), QStringLiteral("old1"),
                                              QStringLiteral("old3")}));
}

} // namespace
