/*
 * Checks containment and overlap of rectangles, including ones with negative width or height.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

using Engine::Rect;
using Engine::Vector2;

TEST(Rect, ContainsLowerEdgesButNotUpperOnes) {
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{0.f, 0.f}, true},  {{9.99f, 4.99f}, true}, {{10.f, 0.f}, false},
        {{5.f, 5.f}, false}, {{-0.01f, 1.f}, false},
    };
    const Rect rect{0.f, 0.f, 10.f, 5.f};
    // Starts at the opposite corner and covers the same area, so both rectangles must agree on
    // each point, with the same edges inside.
    const Rect flipped{10.f, 5.f, -10.f, -5.f};
    for (const auto& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_EQ(flipped.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(flipped.xMin(), 0.f);
    EXPECT_EQ(flipped.yMax(), 5.f);
    EXPECT_EQ(rect.center(), Vector2(5.f, 2.5f));
}

TEST(Rect, OverlapsOnlyWhenAreasShareSpace) {
    const Rect rect = Rect::MinMaxRect(0.f, 0.f, 10.f, 10.f);
    EXPECT_TRUE(rect.Overlaps({5.f, 5.f, 10.f, 10.f}));
    EXPECT_TRUE(rect.Overlaps({2.f, 2.f, 1.f, 1.f}));
    EXPECT_FALSE(rect.Overlaps({10.f, 0.f, 5.f, 5.f})); // touching edges
    EXPECT_FALSE(rect.Overlaps({-5.f, 11.f, 20.f, 3.f}));
    // Spans 5 to 15 on both axes once its negative size is resolved, so it shares the square from
    // 5 to 10.
    EXPECT_TRUE(rect.Overlaps({15.f, 15.f, -10.f, -10.f}));
}
