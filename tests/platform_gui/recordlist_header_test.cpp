// The record list's column headers: a caption wider than its column is shortened at its
// end, as Qt's own headers do, instead of losing both ends to a centred clip.
#include "platform/gui/recordlist.h"
#include "platform/gui/twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(RecordListHeader, CaptionsWiderThanTheirColumnEndInAnEllipsis)
{
    platform::VbListView view;
    view.resize(400, 200);
    view.records()->addColumn(QStringLiteral("Eingangsstrom"), 600, true);   // 40 px
    view.records()->addColumn(QStringLiteral("Quantity"), 2400, true);       // 160 px
    view.show();
    QApplication::processEvents();
    auto* header = qobject_cast<platform::VbListHeader*>(view.header());
    ASSERT_NE(header, nullptr);

    const QString narrow = header->shownText(0);
    EXPECT_TRUE(narrow.startsWith(QStringLiteral("Ei"))) << narrow.toStdString();
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    EXPECT_LE(header->fontMetrics().horizontalAdvance(narrow), 40);
    EXPECT_EQ(header->shownText(1), QStringLiteral("Quantity"));
    EXPECT_FALSE(view.header()->grab().toImage().isNull());
}

} // namespace
