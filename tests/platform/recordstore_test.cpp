// The record list's rules on the plain store: unique keys, the place of an added item,
// removing, clearing, sorting switched off and on, and what an observer is told.

#include "platform/core/recordstore.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using platform::ListItem;
using platform::RecordStore;

QStringList textsOf(const RecordStore& store)
{
    QStringList texts;
    for (int row = 0; row < store.count(); ++row)
        texts << store.field(row, 0);
    return texts;
}

ListItem record(const char* key, const char* text)
{
    return ListItem{QString::fromLatin1(key), platform::FieldList{QString::fromLatin1(text)}};
}

// One addition to a store holding "b" (key "k1"), "D" and "d" (no keys), in that order.
struct AddCase {
    const char* name;
    bool sorted;
    int row;
    const char* key;
    const char* text;
    int expectedRow;  // -1: refused
    QStringList expectedTexts;
};

class StoreAdd : public testing::TestWithParam<AddCase> {};

TEST_P(StoreAdd, PlacesOrRefusesTheItem)
{
    const AddCase& c = GetParam();
    RecordStore store;
    store.add(-1, QStringLiteral("k1"), QStringLiteral("b"));
    store.add(-1, QString(), QStringLiteral("D"));
    store.add(-1, QString(), QStringLiteral("d"));
    store.setSorted(c.sorted);
    EXPECT_EQ(store.add(c.row, QString::fromLatin1(c.key), QString::fromLatin1(c.text)), c.expectedRow);
    EXPECT_EQ(textsOf(store), c.expectedTexts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreAdd,
    testing::Values(
        AddCase{"TakenKeyRefused", false, -1, "k1", "x", -1, {"b", "D", "d"}},
        AddCase{"TakenKeyRefusedWhenSorted", true, 0, "k1", "a", -1, {"b", "D", "d"}},
        AddCase{"EmptyKeyMayRepeat", false, -1, "", "e", 3, {"b", "D", "d", "e"}},
        AddCase{"NewKeyAppended", false, -1, "k2", "a", 3, {"b", "D", "d", "a"}},
        AddCase{"UnsortedAtRow", false, 1, "k2", "z", 1, {"b", "z", "D", "d"}},
        AddCase{"UnsortedRowPastEndAppends", false, 9, "", "z", 3, {"b", "D", "d", "z"}},
        AddCase{"SortedGoesToItsPlace", true, -1, "", "c", 1, {"b", "c", "D", "d"}},
        AddCase{"SortedFirst", true, -1, "", "A", 0, {"A", "b", "D", "d"}},
        AddCase{"SortedLast", true, 0, "", "z", 3, {"b", "D", "d", "z"}},
        AddCase{"SortedTieAtRowZeroGoesBeforeItsEquals", true, 0, "", "D", 1, {"b", "D", "D", "d"}},
        AddCase{"SortedTieAppendedGoesAfterItsEquals", true, -1, "", "D", 3, {"b", "D", "d", "D"}}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST(RecordStore, RemovingFreesTheKeyAndIgnoresRowsOutside)
{
    RecordStore store;
    store.add(-1, QStringLiteral("k"), QStringLiteral("a"));
    store.add(-1, QString(), QStringLiteral("b"));
    store.remove(-1);
    store.remove(2);
    EXPECT_EQ(store.count(), 2);
    store.remove(0);
    EXPECT_EQ(textsOf(store), QStringList{QStringLiteral("b")});
    EXPECT_FALSE(store.hasKey(QStringLiteral("k")));
    EXPECT_EQ(store.add(-1, QStringLiteral("k"), QStringLiteral("again")), 1);
    store.clear();
    EXPECT_EQ(store.count(), 0);
    EXPECT_EQ(store.add(-1, QStringLiteral("k"), QStringLiteral("after clear")), 0);
}

TEST(RecordStore, AppendStopsAtTheFirstTakenKey)
{
    RecordStore store;
    store.add(-1, QStringLiteral("old"), QStringLiteral("z"));
    std::vector<ListItem> items{record("", "a"), record("n1", "b"), record("", "c"), record("n1", "d"), record("", "e")};
    EXPECT_EQ(store.append(std::move(items)), 3);   // the second "n1" ends it
    EXPECT_EQ(textsOf(store), (QStringList{"z", "a", "b", "c"}));
    std::vector<ListItem> more{record("old", "x")};
    EXPECT_EQ(store.append(std::move(more)), 0);
    EXPECT_EQ(store.count(), 4);
    EXPECT_TRUE(store.hasKey(QStringLiteral("n1")));
}

TEST(RecordStore, SortingOnSortsStablyAndKeepsAppendedItemsInOrder)
{
    RecordStore store;
    store.add(-1, QStringLiteral("b1"), QStringLiteral("b"));
    store.add(-1, QStringLiteral("B2"), QStringLiteral("B"));
    store.add(-1, QStringLiteral("a"), QStringLiteral("a"));
    store.setSorted(true);
    EXPECT_EQ(textsOf(store), (QStringList{"a", "b", "B"}));
    std::vector<ListItem> items{record("", "C"), record("", "A")};
    store.append(std::move(items));
    EXPECT_EQ(textsOf(store), (QStringList{"a", "A", "b", "B", "C"}));
    store.setSorted(false);
    store.add(0, QString(), QStringLiteral("z"));
    EXPECT_EQ(textsOf(store).first(), QStringLiteral("z"));
}

TEST(RecordStore, FieldsReadEmptyOutsideAndAreSetOnlyOnItems)
{
    RecordStore store;
    store.add(-1, QString(), QStringLiteral("t"));
    EXPECT_TRUE(store.setField(0, 3, QStringLiteral("x")));
    EXPECT_EQ(store.field(0, 3), QStringLiteral("x"));
    EXPECT_EQ(store.field(0, 2), QString());
    EXPECT_EQ(store.field(0, 9), QString());
    EXPECT_EQ(store.field(1, 0), QString());
    EXPECT_EQ(store.field(0, -1), QString());
    EXPECT_FALSE(store.setField(1, 0, QStringLiteral("y")));
    EXPECT_FALSE(store.setField(0, -1, QStringLiteral("y")));
}

// Records what the store tells, as "about:<change>@row", "done:<change>" and "field:row,k".
class Recorder : public RecordStore::Observer {
public:
    QStringList log;
    void aboutToChange(RecordStore::Change change, int row) override
    {
        log << QStringLiteral("about:%1@%2").arg(name(change)).arg(row);
    }
    void changed(RecordStore::Change change) override { log << QStringLiteral("done:%1").arg(name(change)); }
    void fieldChanged(int row, int k) override { log << QStringLiteral("field:%1,%2").arg(row).arg(k); }

private:
    static QString name(RecordStore::Change change)
    {
        switch (change) {
        case RecordStore::Change::Insert: return QStringLiteral("insert");
        case RecordStore::Change::Remove: return QStringLiteral("remove");
        case RecordStore::Change::Reset: return QStringLiteral("reset");
        case RecordStore::Change::Reorder: return QStringLiteral("reorder");
        }
        return {};
    }
};

TEST(RecordStore, TellsItsObserverAroundEveryChangeAndNothingElse)
{
    RecordStore store;
    Recorder seen;
    store.setObserver(&seen);
    store.add(-1, QStringLiteral("k"), QStringLiteral("b"));
    store.add(-1, QStringLiteral("k"), QStringLiteral("refused"));
    store.add(0, QString(), QStringLiteral("a"));
    store.setSorted(true);     // already in order: nothing moves
    store.setSorted(false);
    store.add(0, QString(), QStringLiteral("c"));
    store.setSorted(true);     // "c" moves to the end
    store.setField(1, 2, QStringLiteral("x"));
    store.setField(5, 0, QStringLiteral("x"));
    store.remove(9);
    store.remove(0);
    std::vector<ListItem> refused{record("k", "dup")};
    store.append(std::move(refused));
    std::vector<ListItem> items{record("", "d")};
    store.append(std::move(items));
    store.clear();
    EXPECT_EQ(seen.log, (QStringList{"about:insert@0", "done:insert", "about:insert@0", "done:insert", "about:insert@0",
                                     "done:insert", "about:reorder@-1", "done:reorder", "field:1,2", "about:remove@0",
                                     "done:remove", "about:reset@-1", "done:reset", "about:reset@-1", "done:reset"}));
}

// Sorting a whole list at once (a read into a sorted list, sorting switched on) gives the
// order of a stable sort by text, letter case ignored: for texts that share long starts,
// differ only in case or only beyond their eighth character, are prefixes of each other,
// or hold characters whose case folds outside ASCII or beyond Latin-1.
TEST(RecordStore, SortsAWholeListAsAStableSortByTextIgnoringCase)
{
    const QStringList pieces = {"74HC",   "74hc",   "a",      "A",      "",       "0",      "\u00e4", "\u00c4",
                                "\u00df", "\u00b5", "\u0160", "\u0161", "\u0152", "\u0153", "\u20ac", "\u0081",
                                "\u017d", "\u017e", "z",      "Z",      "~",      "\u00ff", "\u0178", " ",
                                "\u00a0", "\u00de", "\u00fe"};
    std::mt19937 rng(7);
    std::vector<ListItem> items;
    for (int i = 0; i < 3000; ++i) {
        QString text;
        const int parts = static_cast<int>(rng() % 6);
        for (int k = 0; k < parts; ++k)
            text += pieces[static_cast<qsizetype>(rng() % pieces.size())];
        // The key tells the items of equal text apart, so that stability shows.
        items.push_back(ListItem{QString::number(i), platform::FieldList{text}});
    }
    std::vector<ListItem> expected = items;
    std::stable_sort(expected.begin(), expected.end(), [](const ListItem& a, const ListItem& b) {
        return a.fields.value(0).toString().compare(b.fields.value(0).toString(), Qt::CaseInsensitive) < 0;
    });

    RecordStore read;
    read.setSorted(true);
    std::vector<ListItem> copy = items;
    read.append(std::move(copy));
    RecordStore switched;
    switched.append(std::move(items));
    switched.setSorted(true);
    for (const RecordStore* store : {&read, &switched}) {
        ASSERT_EQ(store->count(), static_cast<int>(expected.size()));
        for (int row = 0; row < store->count(); ++row)
            ASSERT_EQ(store->item(row).key(), expected[static_cast<size_t>(row)].key()) << "row " << row;
    }
}

// A list large enough to be sorted in parts on several threads, read from one text: the
// order is the stable sort by the rule, also for texts that share their first sixteen
// characters or more, differ in case only, or are prefixes of each other around that
// length; afterwards the lines lie one after the other in list order, each whole.
TEST(RecordStore, SortsALargeReadListInPartsAsOneStableSort)
{
    const QByteArrayList pieces = {"74HCT4051", "74hct4051", "-", "N", "n", "DIP16-WIDE", "\xE4", "\xC4", "\xDF",
                                   "0123456", "0123456789ABCDEF", "0123456789abcdef", "x"};
    std::mt19937 rng(11);
    auto* store = new platform::FieldStore;
    store->count = 2;
    std::vector<std::pair<size_t, size_t>> lines;
    for (int i = 0; i < 200000; ++i) {
        QByteArray text;
        const int parts = static_cast<int>(rng() % 5);
        for (int k = 0; k < parts; ++k)
            text += pieces[static_cast<qsizetype>(rng() % pieces.size())];
        const size_t start = static_cast<size_t>(store->text.size());
        store->text += QByteArray::number(i) + '\t' + text + "\tq" + QByteArray::number(i % 7);
        lines.emplace_back(start, static_cast<size_t>(store->text.size()));
        store->text += "\r\n";
    }
    const QExplicitlySharedDataPointer<const platform::FieldStore> shared(store);
    std::vector<ListItem> items;
    for (const auto& [start, end] : lines)
        items.push_back(ListItem{QString(), platform::FieldList(shared, start, end)});
    std::vector<ListItem> expected = items;
    std::stable_sort(expected.begin(), expected.end(), [](const ListItem& a, const ListItem& b) {
        return platform::compareAnsiCaseless(a.fields.value(0).bytes(), b.fields.value(0).bytes()) < 0;
    });

    RecordStore read;
    read.setSorted(true);
    ASSERT_EQ(read.append(std::move(items)), 200000);
    for (int row = 0; row < read.count(); ++row) {
        const ListItem& item = read.item(row);
        const ListItem& want = expected[static_cast<size_t>(row)];
        ASSERT_EQ(item.key(), want.key()) << "row " << row;
        ASSERT_EQ(item.fields.line(), want.fields.line()) << "row " << row;
        if (row > 0) {
            const QByteArrayView before = read.item(row - 1).fields.line();
            ASSERT_EQ(item.fields.line().data(), before.data() + before.size()) << "row " << row;
        }
    }
}

} // namespace

namespace {

// A record added to a sorted list lands where a stable sort of the list with the record
// put at that row would place it: among texts that differ in letter case only, in long
// texts that share their start, at the ends and in runs of equal texts.
TEST(RecordStore, AnAddedRecordLandsInItsSortedPlace)
{
    const char* const texts[] = {"74HC00", "74hc00", "74HC04", "a", "A", "b", "LM317", "lm317T", "LM358", "NE555",
                                 "NE555", "ne556", "TL0740000000000000001", "TL0740000000000000002", "\xDC" "bung", "zz"};
    const char* const added[] = {"", "0", "74HC00", "74hc01", "A", "B", "Lm317", "NE555", "TL0740000000000000001x",
                                 "TL07400000000000000015", "\xFC" "BUNG", "zz", "zzz"};
    for (const char* const latin1 : added) {
        const QString text = QString::fromLatin1(latin1);
        for (const int row : {0, -1}) {
            RecordStore store;
            std::vector<ListItem> items;
            for (const char* const t : texts)
                items.push_back(ListItem{QString(), platform::FieldList{QString::fromLatin1(t)}});
            store.setSorted(true);
            store.append(std::move(items));
            // The stable sort's answer: the record at row 0 goes before its equals, appended
            // after them.
            std::vector<ListItem> expected(store.items());
            expected.insert(row == 0 ? expected.begin() : expected.end(), ListItem{QString(), platform::FieldList{text}});
            platform::sortLikeList(expected);
            QStringList want;
            for (const ListItem& item : expected)
                want << item.fields.value(0).toString();
            const int at = store.add(row, QString(), text);
            EXPECT_EQ(textsOf(store), want) << qPrintable(text) << " at " << row;
            EXPECT_EQ(store.field(at, 0), text) << qPrintable(text) << " at " << row;
        }
    }
}

} // namespace
