#include "platform/core/listitem.h"

#include <gtest/gtest.h>

using platform::FieldList;
using platform::FieldStore;

namespace {

QStringList texts(const FieldList& fields)
{
    QStringList all;
    for (QStringView f : fields)
        all << f.toString();
    return all;
}

// Two items over one text "k\tA\tBB\t\r\n\tC": the first with three fields (the last
// empty), the second with three of which the line holds one (the rest padded).
QExplicitlySharedDataPointer<const FieldStore> twoItems()
{
    auto* store = new FieldStore;
    store->text = QStringLiteral("k\tA\tBB\t\r\n\tC");
    store->bounds = {2, 3, 6, 7, 10, 11, 11, 11};
    return QExplicitlySharedDataPointer<const FieldStore>(store);
}

TEST(FieldList, ItemsShareOneTextAndChangesStayWithTheirItem)
{
    const auto store = twoItems();
    FieldList a(store, 0, 3);
    FieldList b(store, 4, 3);
    EXPECT_EQ(texts(a), (QStringList{"A", "BB", ""}));
    EXPECT_EQ(texts(b), (QStringList{"C", "", ""}));
    EXPECT_TRUE(a[2].isEmpty());
    EXPECT_TRUE(b.value(7).isEmpty());

    // A copy shares the text; changing it changes neither the original nor its neighbour.
    FieldList c = a;
    c.set(1, u"new");
    EXPECT_EQ(texts(c), (QStringList{"A", "new", ""}));
    EXPECT_EQ(texts(a), (QStringList{"A", "BB", ""}));
    EXPECT_EQ(texts(b), (QStringList{"C", "", ""}));
    EXPECT_EQ(store->text, QStringLiteral("k\tA\tBB\t\r\n\tC"));

    // Setting beyond the end pads with empty fields; a field may take a view of its own
    // list's text.
    b.set(4, b[0]);
    EXPECT_EQ(texts(b), (QStringList{"C", "", "", "", "C"}));
    b.set(0, b[4].sliced(0, 1));
    EXPECT_EQ(b.front(), u"C");
}

TEST(FieldList, BuiltAppendedResizedAndCompared)
{
    FieldList f{u"T", u"", u"x\ty"};
    EXPECT_EQ(f.size(), 3u);
    EXPECT_EQ(f[2], u"x\ty");   // a TAB in a value stays inside its field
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
}

} // namespace
