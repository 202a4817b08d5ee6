// What a screen reader is told by the layer's lists: the current item claims the focus only
// while its view has the keyboard, and a step's announcement on the control with the keyboard.

#include "platform/gui/listbox.h"
#include "platform/gui/readerevents.h"
#include "platform/gui/recordlist.h"
#include "support/readerlog.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::currentItem;
using testsupport::ReaderLog;

// A window with a line edit beside a list box and a record list of the same five types.
struct Lists {
    Lists()
    {
        window.resize(500, 300);
        box.setGeometry(10, 10, 100, 20);
        hits.setGeometry(10, 40, 150, 200);
        records.setGeometry(170, 40, 300, 200);
        records.records()->addColumn(QStringLiteral("Type"), 1500, false);
        records.records()->addColumn(QStringLiteral("Case"), 1500, false);
        for (const char* type : {"LM301", "24C02", "NE555", "TL071", "7805"}) {
            hits.AddItem(QString::fromLatin1(type));
            records.records()->add(-1, QString(), QString::fromLatin1(type));
        }
        window.show();
        QApplication::setActiveWindow(&window);
        box.setFocus();
        QApplication::processEvents();
    }
    QWidget window;
    QLineEdit box{&window};
    platform::VbListBox hits{&window};
    platform::VbListView records{&window};
};

struct ViewCase {
    const char* name;
    std::function<QAbstractItemView*(Lists&)> view;
    std::function<void(Lists&, int)> select;   // makes a row current as the program does
};

const ViewCase kViews[] = {
    {"ListBox", [](Lists& l) -> QAbstractItemView* { return &l.hits; }, [](Lists& l, int row) { l.hits.setListIndex(row); }},
    {"RecordList", [](Lists& l) -> QAbstractItemView* { return &l.records; },
     [](Lists& l, int row) { l.records.selectRow(row); }},
};

class CurrentItem : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CurrentItem, ClaimsTheFocusOnlyWhileItsViewHasTheKeyboard)
{
    Lists l;
    QAbstractItemView* view = GetParam().view(l);
    ReaderLog log;

    // The keyboard is in the box: moving the current row by code tells no focus.
    GetParam().select(l, 1);
    GetParam().select(l, 3);
    ASSERT_EQ(view->currentIndex().row(), 3);
    EXPECT_TRUE(log.of(QAccessible::Focus).isEmpty());
    // The box keeps it: the item is current and selected, not focused.
    QAccessibleInterface* item = currentItem(view);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("TL071"));
    EXPECT_TRUE(item->state().selected);
    EXPECT_FALSE(item->state().focused);

    // Hidden, the same.
    view->hide();
    GetParam().select(l, 2);
    EXPECT_TRUE(log.of(QAccessible::Focus).isEmpty());
    view->show();

    // With the keyboard each move by key or by code is one focus event on the new item.
    view->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(view->hasFocus());
    log.clear();
    QTest::keyClick(view, Qt::Key_Down);
    GetParam().select(l, 0);
    const auto focus = log.of(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 2);
    EXPECT_EQ(focus[0].name, QStringLiteral("TL071"));
    EXPECT_EQ(focus[1].name, QStringLiteral("LM301"));
    EXPECT_TRUE(log.falseFocus().isEmpty());
    item = currentItem(view);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->state().focused);
    // The item's parent is the view a reader walks down from, and the view finds it again.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(view);
    EXPECT_EQ(item->parent(), spoken);
    EXPECT_EQ(spoken->child(spoken->indexOfChild(item)), item);

    // The keyboard back in the box: the item stays current and selected, no longer focused.
    l.box.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_TRUE(item->state().selected);
    EXPECT_FALSE(item->state().focused);
}

// Rows removed and added: the items a reader meets are those of the new rows.
TEST_P(CurrentItem, ItemsFollowTheRows)
{
    Lists l;
    QAbstractItemView* view = GetParam().view(l);
    GetParam().select(l, 4);
    ASSERT_NE(currentItem(view), nullptr);
    l.hits.Clear();
    l.records.records()->clear();
    for (const char* type : {"A1", "B2"}) {
        l.hits.AddItem(QString::fromLatin1(type));
        l.records.records()->add(-1, QString(), QString::fromLatin1(type));
    }
    GetParam().select(l, 1);
    QAccessibleInterface* item = currentItem(view);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("B2"));
}

INSTANTIATE_TEST_SUITE_P(Views, CurrentItem, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Announce, TellsTheTextOnTheControlAndGivesItsDescriptionBackWhenTheKeyboardLeaves)
{
    Lists l;
    l.box.setAccessibleDescription(QStringLiteral("own"));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&l.box);
    ReaderLog log;

    platform::announce(&l.box, QStringLiteral("4 Typen gefunden"));
    EXPECT_EQ(spoken->text(QAccessible::Description), QStringLiteral("4 Typen gefunden"));
    EXPECT_EQ(platform::announced(&l.box), QStringLiteral("4 Typen gefunden"));
    // The same result again is heard again.
    platform::announce(&l.box, QStringLiteral("4 Typen gefunden"));
    auto changed = log.of(QAccessible::DescriptionChanged);
    ASSERT_EQ(changed.size(), 2);
    for (const auto& e : changed) {
        EXPECT_EQ(e.object, &l.box);
        EXPECT_TRUE(e.keyboard);
        EXPECT_EQ(e.description, QStringLiteral("4 Typen gefunden"));
    }

    l.hits.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(spoken->text(QAccessible::Description), QStringLiteral("own"));
    EXPECT_TRUE(platform::announced(&l.box).isEmpty());
}

} // namespace
