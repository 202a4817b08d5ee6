#include "platform/gui/arrowhead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct HeadCase {
    const char* name;
    QPointF tip, direction;
    qreal length, halfWidth;
    QPolygonF corners; // tip, the base corner to the arrow's right, the one to its left
};

void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }

class ArrowHead : public testing::TestWithParam<HeadCase> {};

TEST_P(ArrowHead, CornersFollowTheDirectionWhateverItsLength)
{
    const HeadCase& c = GetParam();
    const QPolygonF head = platform::arrowHead(c.tip, c.direction, c.length, c.halfWidth);
    ASSERT_EQ(head.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(head[i].x(), c.corners[i].x(), 1e-12) << "corner " << i;
        EXPECT_NEAR(head[i].y(), c.corners[i].y(), 1e-12) << "corner " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowHead,
    testing::Values(HeadCase{"right", {10, 5}, {4, 0}, 6, 3, {{10, 5}, {4, 8}, {4, 2}}},
                    HeadCase{"up", {5, 2}, {0, -40}, 6, 3, {{5, 2}, {8, 8}, {2, 8}}},
                    HeadCase{"left_from_far", {0, 0}, {-1000, 0}, 8, 4, {{0, 0}, {8, -4}, {8, 4}}},
                    // A 3-4-5 triangle: the base 5 back along (0.6, 0.8), 2.5 out across it.
                    HeadCase{"slanting", {0, 0}, {6, 8}, 5, 2.5, {{0, 0}, {-5, -2.5}, {-1, -5.5}}},
                    HeadCase{"short_direction", {1, 1}, {0.003, 0.004}, 5, 2.5, {{1, 1}, {-4, -1.5}, {0, -4.5}}}),
    [](const testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.name); });

// An arrow from a point to itself points nowhere: no head, where dividing by its length
// would give corners that are not numbers, or three equal corners that an engine paints as
// a dot.
TEST(ArrowHeadWithoutDirection, IsEmpty)
{
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    EXPECT_TRUE(platform::arrowHead({7, 7}, {0, 0}, 6, 3).isEmpty());
    EXPECT_TRUE(platform::arrowHead({7, 7}, {-0.0, 0.0}, 6, 3).isEmpty());
    EXPECT_TRUE(platform::arrowHead({7, 7}, {nan, 1}, 6, 3).isEmpty());
}

} // namespace
