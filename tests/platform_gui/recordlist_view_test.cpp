// The record list's view: a details view of whole rows, driven by the keyboard as one, and
// column headers whose captions wider than their column are shortened at their end, as
// Qt's own headers do, instead of losing both ends to a centred clip.
#include "platform/gui/recordlist.h"
#include "platform/gui/twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QIcon smallIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::darkGreen);
    return QIcon(picture);
}

// A list of n records of three columns, the first wide enough to scroll.
void fill(platform::VbListView& view, int n)
{
    view.records()->addColumn(QStringLiteral("Type"), 9000, false);
    view.records()->addColumn(QStringLiteral("Case"), 1200, true);
    view.records()->addColumn(QStringLiteral("Note"), 3000, false);
    for (int i = 0; i < n; ++i)
        view.records()->add(i, QString(), platform::FieldList{QStringLiteral("T%1").arg(i), QStringLiteral("DIP8"), QString()});
}

TEST(RecordListView, RowsAreAsHighAsATreeOfTheSameTextsAndIcon)
{
    for (const bool icon : {false, true}) {
        platform::VbListView view;
        QFont font(QStringLiteral("Courier New"), 10);
        view.setFont(font);
        if (icon)
            view.records()->setSmallIcon(smallIcon());
        fill(view, 3);
        // The same records in a tree with uniform rows, as a details view lays them out.
        QTreeView tree;
        tree.setFont(font);
        tree.setIconSize(QSize(16, 16));
        tree.setRootIsDecorated(false);
        tree.setUniformRowHeights(true);
        tree.setModel(view.records());
        view.resize(400, 200);
        tree.resize(400, 200);
        view.show();
        tree.show();
        QApplication::processEvents();
        EXPECT_EQ(view.rowHeight(1), tree.visualRect(view.records()->index(1, 0)).height()) << icon;
        EXPECT_EQ(view.rowViewportPosition(2), 2 * view.rowHeight(0)) << icon;
    }
}

TEST(RecordListView, KeysMoveThroughTheRecordsAndTabLeavesTheList)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new platform::VbListView;
    auto* after = new QLineEdit;
    layout->addWidget(view);
    layout->addWidget(after);
    fill(*view, 50);
    window.resize(300, 200);
    window.show();
    QApplication::processEvents();
    view->setFocus();
    view->selectRow(10);
    const auto row = [view] { return view->selectedRow(); };

    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(row(), 11);
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(row(), 49);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(view->currentIndex().column(), 0);
    // Left and Right scroll the columns and keep the record.
    QScrollBar* columns = view->horizontalScrollBar();
    ASSERT_GT(columns->maximum(), 0);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_GT(columns->value(), 0);
    EXPECT_EQ(row(), 0);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(columns->value(), 0);
    EXPECT_EQ(row(), 0);
    // A click on a column heading selects nothing.
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(view->horizontalHeader()->sectionPosition(1) + 5, 5));
    EXPECT_EQ(row(), 0);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1);
    // Tab goes on to the next control.
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(row(), 0);
}

TEST(RecordListHeader, CaptionsWiderThanTheirColumnEndInAnEllipsis)
{
    platform::VbListView view;
    view.resize(400, 200);
    view.records()->addColumn(QStringLiteral("Eingangsstrom"), 600, true);   // 40 px
    view.records()->addColumn(QStringLiteral("Quantity"), 2400, true);       // 160 px
    view.show();
    QApplication::processEvents();
    auto* header = qobject_cast<platform::VbListHeader*>(view.horizontalHeader());
    ASSERT_NE(header, nullptr);

    const QString narrow = header->shownText(0);
    EXPECT_TRUE(narrow.startsWith(QStringLiteral("Ei"))) << narrow.toStdString();
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    EXPECT_LE(header->fontMetrics().horizontalAdvance(narrow), 40);
    EXPECT_EQ(header->shownText(1), QStringLiteral("Quantity"));
    EXPECT_FALSE(view.horizontalHeader()->grab().toImage().isNull());
}

} // namespace
