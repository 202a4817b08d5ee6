// The list box: its own texts and rows that show records of a record list, which follow
// their records while the list changes and keep the text they showed when a record goes.

#include "platform/gui/listbox.h"
#include "platform/gui/recordlist.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::RecordListModel;
using platform::VbListBox;

QStringList shown(const VbListBox& list)
{
    QStringList all;
    for (int i = 0; i < list.ListCount(); ++i)
        all << list.List(i);
    return all;
}

QList<int> recordRows(const VbListBox& list)
{
    QList<int> all;
    for (int i = 0; i < list.ListCount(); ++i)
        all << list.recordRow(i);
    return all;
}

// A record list of types in this order (unsorted), one more field each.
std::unique_ptr<RecordListModel> records(const QStringList& types)
{
    auto model = std::make_unique<RecordListModel>();
    model->addColumn(QStringLiteral("Type"), 1000, false);
    model->addColumn(QStringLiteral("Note"), 1000, false);
    for (const QString& t : types)
        model->add(-1, QString(), t);
    return model;
}

TEST(VbListBox, FillingRunsNoClickAndSettingTheIndexDoes)
{
    VbListBox list;
    int clicks = 0;
    QObject::connect(&list, &VbListBox::Click, [&] { ++clicks; });
    for (const char* item : {"a", "b", "c", "d"})
        list.AddItem(QString::fromLatin1(item));
    EXPECT_EQ(shown(list), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 0);

    list.setListIndex(2);
    EXPECT_EQ(list.ListIndex(), 2);
    list.setListIndex(2);   // the same index clicks again
    list.setListIndex(9);   // out of range: nothing
    EXPECT_EQ(clicks, 2);
    list.setListIndex(-1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.List(7), QString());

    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(VbListBox, RecordRowsFollowTheirRecordsAndKeepWhatTheyShowed)
{
    const auto model = records({"A1", "B2", "C3", "D4"});
    VbListBox list;
    list.AddItem(QStringLiteral("own"));
    list.setRecordSource(model.get());
    const std::vector<int> hits = {1, 3};
    list.addRecordRows(hits);
    list.insertRecordRow(1, 0);
    EXPECT_EQ(shown(list), (QStringList{"own", "A1", "B2", "D4"}));
    EXPECT_EQ(recordRows(list), (QList<int>{-1, 0, 1, 3}));

    model->add(0, QString(), QStringLiteral("Z0"));          // every record moves down
    EXPECT_EQ(recordRows(list), (QList<int>{-1, 1, 2, 4}));
    model->setSubItem(2, 1, QStringLiteral("note"));         // another field: the row stays
    EXPECT_EQ(recordRows(list), (QList<int>{-1, 1, 2, 4}));
    model->setText(2, QStringLiteral("B2X"));                // its type changes: the text stays
    EXPECT_EQ(recordRows(list), (QList<int>{-1, 1, -1, 4}));
    model->remove(1);                                        // removed: the text stays
    EXPECT_EQ(recordRows(list), (QList<int>{-1, -1, -1, 3}));
    EXPECT_EQ(shown(list), (QStringList{"own", "A1", "B2", "D4"}));
    EXPECT_EQ(model->text(3), QStringLiteral("D4"));

    model->setSorted(true);                                  // the records reordered
    EXPECT_EQ(recordRows(list), (QList<int>{-1, -1, -1, -1}));
    EXPECT_EQ(shown(list), (QStringList{"own", "A1", "B2", "D4"}));
}

TEST(VbListBox, RowsOfAFormerSourceBecomeTexts)
{
    auto model = records({"A1", "B2"});
    VbListBox list;
    list.setRecordSource(model.get());
    const std::vector<int> hits = {1, 0};
    list.addRecordRows(hits);
    model->clear();
    EXPECT_EQ(shown(list), (QStringList{"B2", "A1"}));

    model = records({"C3"});
    list.setRecordSource(model.get());
    const std::vector<int> hit = {0};
    list.addRecordRows(hit);
    const auto other = records({"D4"});
    list.setRecordSource(other.get());
    model.reset();
    EXPECT_EQ(shown(list), (QStringList{"B2", "A1", "C3"}));
    EXPECT_EQ(recordRows(list), (QList<int>{-1, -1, -1}));

    // A source that goes away without notice takes its rows along.
    auto gone = records({"E5"});
    list.setRecordSource(gone.get());
    list.addRecordRows(hit);
    EXPECT_EQ(list.ListCount(), 4);
    gone.reset();
    EXPECT_EQ(shown(list), (QStringList{"B2", "A1", "C3"}));
    EXPECT_EQ(list.recordSource(), nullptr);
}

} // namespace
