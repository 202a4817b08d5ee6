#include "platform/core/listitem.h"

#include <gtest/gtest.h>

using platform::Field;
using platform::FieldList;
using platform::FieldStore;

namespace {

QStringList texts(const FieldList& fields)
{
    QStringList all;
    for (Field f : fields)
        all << f.toString();
    return all;
}

// Two lines of a data file, "k\tA\tBB\t" and "\tC", each an item of three fields: the
// first with its last field empty, the second with two the line lacks.
QExplicitlySharedDataPointer<const FieldStore> twoItems()
{
    auto* store = new FieldStore;
    store->text = QByteArray("k\tA\tBB\t\r\n\tC");
    store->count = 3;
    return QExplicitlySharedDataPointer<const FieldStore>(store);
}

TEST(FieldList, ItemsShareOneTextAndChangesStayWithTheirItem)
{
    const auto store = twoItems();
    FieldList a(store, 0, 7);
    FieldList b(store, 9, 11);
    EXPECT_EQ(texts(a), (QStringList{"A", "BB", ""}));
    EXPECT_EQ(texts(b), (QStringList{"C", "", ""}));
    EXPECT_EQ(a.key().toString(), QStringLiteral("k"));
    EXPECT_TRUE(b.key().isEmpty());
    EXPECT_TRUE(a[2].isEmpty());
    EXPECT_TRUE(b.value(7).isEmpty());
    EXPECT_EQ(a.line(), QByteArrayView("k\tA\tBB\t"));

    // A copy shares the text; changing it changes neither the original nor its neighbour.
    FieldList c = a;
    c.set(1, u"new");
    EXPECT_EQ(texts(c), (QStringList{"A", "new", ""}));
    EXPECT_EQ(c.key().toString(), QStringLiteral("k"));
    EXPECT_TRUE(c.line().isNull());
    EXPECT_EQ(texts(a), (QStringList{"A", "BB", ""}));
    EXPECT_EQ(texts(b), (QStringList{"C", "", ""}));
    EXPECT_EQ(store->text, QByteArray("k\tA\tBB\t\r\n\tC"));

    // Setting beyond the end pads with empty fields; a field may take a view of its own
    // list's text.
    b.set(4, b[0].toString());
    EXPECT_EQ(texts(b), (QStringList{"C", "", "", "", "C"}));
    b.setKey(u"key");
    b.set(0, b[4].toString());
    EXPECT_EQ(b.front().toString(), u"C");
    EXPECT_EQ(b.key().toString(), u"key");

    Field all[8];
    EXPECT_EQ(a.split(all, 8), 3u);
    EXPECT_EQ(all[1].toString(), u"BB");
    EXPECT_EQ(b.split(all, 2), 2u);
    EXPECT_EQ(all[0].toString(), u"C");
}

// The reader hands out the same fields as the list, asked in any order, for a line of a
// data file and for an item built from values (a value may then hold a TAB).
TEST(FieldList, ReaderFindsFieldsInAnyOrder)
{
    const auto store = twoItems();
    const FieldList built{u"x", u"a\tb", u"", u"z"};
    struct Case {
        FieldList list;
        std::vector<size_t> order;
    };
    const Case cases[] = {
        {FieldList(store, 0, 7), {2, 0, 1, 5, 0}},
        {FieldList(store, 0, 7), {0, 1, 2}},
        {FieldList(store, 9, 11), {1, 0, 2, 3}},   // the line ends after its first field
        {FieldList(store, 3, 3), {0, 1}},           // an empty line
        {built, {3, 1, 0, 2, 9}},
        {FieldList(), {0}},
    };
    for (const Case& c : cases) {
        platform::FieldReader reader(c.list);
        for (size_t k : c.order)
            EXPECT_EQ(reader[k].bytes(), c.list.value(k).bytes()) << "field " << k << " of " << texts(c.list).join('|').toStdString();
    }
}

// Fields of long lines, found across many blocks of bytes, in a line followed by more text
// and in the line that ends the text, are the line's parts between its TABs, by the list and
// by a reader (asked from the last field down, and from the first up).
TEST(FieldList, FieldsOfLongLinesAreThePartsBetweenTabs)
{
    for (const int fields : {1, 5, 17, 40}) {
        for (const int width : {0, 1, 7, 15, 16, 33}) {
            for (const bool endsText : {false, true}) {
                QByteArray line = "key";
                for (int k = 0; k < fields; ++k)
                    line += '\t' + QByteArray(width + k % 3, char('a' + k % 26));
                auto* store = new FieldStore;
                store->text = endsText ? "x\r\n" + line : line + "\r\nmore\tfields\there\t\t";
                store->count = static_cast<quint32>(fields + 2);   // two more than the line holds
                const size_t start = endsText ? 3 : 0;
                const FieldList list(QExplicitlySharedDataPointer<const FieldStore>(store), start, start + line.size());
                const QList<QByteArray> parts = line.split('\t');
                const std::string where = std::to_string(fields) + " fields of " + std::to_string(width) + (endsText ? ", ending the text" : "");
                EXPECT_EQ(list.key().bytes(), QByteArrayView("key")) << where;
                platform::FieldReader down(list);
                platform::FieldReader up(list);
                for (size_t k = 0; k < list.size(); ++k) {
                    const QByteArray expected = k + 1 < static_cast<size_t>(parts.size()) ? parts[qsizetype(k) + 1] : QByteArray();
                    EXPECT_EQ(list[k].bytes(), QByteArrayView(expected)) << where << ", field " << k;
                    const size_t last = list.size() - 1 - k;
                    const QByteArray expectedLast = last + 1 < static_cast<size_t>(parts.size()) ? parts[qsizetype(last) + 1] : QByteArray();
                    EXPECT_EQ(down[last].bytes(), QByteArrayView(expectedLast)) << where << ", field " << last << " read down";
                    EXPECT_EQ(up[k].bytes(), QByteArrayView(expected)) << where << ", field " << k << " read up";
                }
            }
        }
    }
}

// After a sort the lines of one file's items are copied out in the items' order; items
// built from values keep their own texts, and lines of two files stay where they are.
TEST(FieldList, LinesAreLaidOutInTheItemsOrder)
{
    const auto store = twoItems();
    std::vector<platform::ListItem> items(3);
    items[0].fields = FieldList(store, 9, 11);
    items[1].fields = FieldList{u"own", u"x"};
    items[2].fields = FieldList(store, 0, 7);
    const FieldList built = items[1].fields;
    platform::layOutInOrder(items);
    EXPECT_EQ(texts(items[0].fields), (QStringList{"C", "", ""}));
    EXPECT_EQ(texts(items[2].fields), (QStringList{"A", "BB", ""}));
    EXPECT_EQ(items[2].fields.key().toString(), u"k");
    EXPECT_EQ(items[2].fields.line().data(), items[0].fields.line().data() + items[0].fields.line().size());
    EXPECT_EQ(items[1].fields[0].bytes().data(), built[0].bytes().data());
    EXPECT_EQ(store->text, QByteArray("k\tA\tBB\t\r\n\tC"));

    auto* other = new FieldStore;
    other->text = QByteArray("\tZ");
    other->count = 3;
    items.emplace_back();
    items.back().fields = FieldList(QExplicitlySharedDataPointer<const FieldStore>(other), 0, 2);
    const QByteArrayView before = items[0].fields.line();
    platform::layOutInOrder(items);
    EXPECT_EQ(items[0].fields.line().data(), before.data());
}

TEST(FieldList, BuiltAppendedResizedAndCompared)
{
    FieldList f{u"T", u"", u"x\ty"};
    EXPECT_EQ(f.size(), 3u);
    EXPECT_EQ(f[2].toString(), u"x\ty");   // a TAB in a value stays inside its field
    f.push_back(u"last");
    f.resize(5);
    EXPECT_EQ(texts(f), (QStringList{"T", "", "x\ty", "last", ""}));
    f.resize(1);
    EXPECT_EQ(texts(f), QStringList{"T"});
    EXPECT_EQ(f, (FieldList{u"T"}));
    EXPECT_NE(f, (FieldList{u"T", u""}));
    f.resize(0);
    EXPECT_TRUE(f.empty());
    EXPECT_EQ(f, FieldList());
    EXPECT_TRUE(FieldList().value(0).isEmpty());
    EXPECT_TRUE(FieldList().key().isEmpty());
}

// Fields hold the data file's code page: a character it has is kept (and reads back), one
// it lacks is held as the file would hold it.
TEST(FieldList, ValuesAreHeldInTheCodePage)
{
    const FieldList f{u"\u20ac 5 \u00b5F \u0178", u"\u0142\u00f3d\u017a"};
    EXPECT_EQ(f[0].toString(), QStringLiteral("\u20ac 5 \u00b5F \u0178"));
    EXPECT_EQ(f[0].size(), 8);
    EXPECT_EQ(f[0].bytes(), QByteArrayView("\x80 5 \xb5" "F \x9f"));
    EXPECT_EQ(f[1].toString(), QStringLiteral("?\u00f3d?"));
    EXPECT_TRUE(f[0].equals(u"\u20ac 5 \u00b5F \u0178"));
    EXPECT_FALSE(f[0].equals(u"\u20ac 5 \u00b5f \u0178"));
    EXPECT_EQ(platform::DecodedField(f[0]).view(), QStringView(u"\u20ac 5 \u00b5F \u0178"));
    EXPECT_EQ(f[0].left(3).toString(), u"\u20ac 5");
    EXPECT_EQ(f[0].left(99), f[0]);
}

} // namespace
