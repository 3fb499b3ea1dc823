/*
 * Checks how a RectTransform turns anchors, pivot, position and size into a rectangle, and how it
 * exchanges that with its Transform. The fixture makes an 800 x 600 screen, a canvas and one panel
 * directly under it. Most tests write the panel's fields and read the rectangle straight away, as
 * it is worked out when asked for. UpdateLayoutState and SteadyPass are the exceptions: the first
 * carries state between the rectangle and the Transform, the second keeps results for a while.
 */
#include "engine/ui/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class RectLayout : public Testing::EngineTest {
protected:
    RectLayout() {
        Screen::SetSize(800, 600);
        root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        rootRect = root->AddComponent<RectTransform>();
        panel = Child(rootRect, "Panel");
    }
    // The child keeps its default anchors, pivot and size: 100 x 100, centred in the parent.
    static RectTransform* Child(RectTransform* parent, const char* name) {
        auto* object = GameObject::Create(name, &parent->transform());
        return object->AddComponent<RectTransform>();
    }
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* rootRect = nullptr;
    RectTransform* panel = nullptr;
};

// The size is the anchored part of the parent plus sizeDelta, and the pivot lies at the anchors
// plus anchoredPosition. For the insets case that is 800 - 40 = 760 by 600 - 20 = 580, with the
// pivot at (410, 300). The left edge is then 410 - 380 = 30 and the bottom 300 - 290 = 10.
TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect local;  // relative to the pivot
        Rect screen; // on an 800 x 600 screen, scale factor 1
    };
    const Case cases[] = {
        {"centred point",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 50},
         {-50, -25, 100, 50},
         {350, 275, 100, 50}},
        {"bottom left pivot",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {10, 20},
         {100, 50},
         {0, 0, 100, 50},
         {410, 320, 100, 50}},
        {"top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {40, 30},
         {-40, -30, 40, 30},
         {755, 565, 40, 30}},
        {"full stretch",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {-400, -300, 800, 600},
         {0, 0, 800, 600}},
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {10, 0},
         {-40, -20},
         {-380, -290, 760, 580},
         {30, 10, 760, 580}},
        {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {-400, -80, 800, 80}, {0, 520, 800, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All five fields are written for every case, since the same panel is used again and would
        // otherwise keep values from the case before.
        panel->anchorMin = c.anchorMin;
        panel->anchorMax = c.anchorMax;
        panel->pivot = c.pivot;
        panel->anchoredPosition = c.anchoredPosition;
        panel->sizeDelta = c.sizeDelta;
        EXPECT_EQ(panel->rect(), c.local);
        EXPECT_EQ(panel->worldRect(), c.screen);
    }
}

TEST_F(RectLayout, ScaleFactorShrinksTheCanvasAndScalesItsChildrenOnScreen) {
    canvas->scaleFactor = 2.f;
    EXPECT_EQ(rootRect->rect().size(), Vector2(400.f, 300.f));
    panel->anchorMin = panel->anchorMax = {1, 1};
    panel->pivot = {1, 1};
    panel->sizeDelta = {50, 20};
    // 50 x 20 units are 100 x 40 pixels at factor 2, and the pivot holds the top right corner at
    // (800, 600).
    EXPECT_EQ(panel->worldRect(), (Rect{700, 560, 100, 40}));
    EXPECT_TRUE(panel->Contains({750, 580}));
    EXPECT_FALSE(panel->Contains({650, 580}));

    auto* nested = Child(panel, "Nested"); // 100 x 100 centred in the panel
    // Together with the factor 2 the scales are 1 and -2, so 100 units become 100 by 200 pixels
    // around the panel's centre (750, 580). The flip leaves the height positive.
    nested->transform().localScale = {0.5f, -1.f, 1.f};
    EXPECT_EQ(nested->worldRect(), (Rect{700, 480, 100, 200}));
    EXPECT_EQ(nested->ScreenToLocal({750, 580}), Vector2(0.f, 0.f));
}

TEST_F(RectLayout, SizeWithCurrentAnchorsAndScreenPositionKeepTheAnchors) {
    panel->anchorMin = {0.25f, 0};
    panel->anchorMax = {0.75f, 1};
    // The anchors span half of 800, or 400, so a width of 300 has to come from a sizeDelta.x of
    // -100 and not from moved anchors.
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.f);
    EXPECT_FLOAT_EQ(panel->rect().width, 300.f);
    EXPECT_EQ(panel->anchorMin, Vector2(0.25f, 0.f));
    panel->SetScreenPosition({100.f, 200.f});
    EXPECT_EQ(panel->screenPosition(), Vector2(100.f, 200.f));
}

TEST_F(RectLayout, LayoutStateWritesTheTransformAdoptsOutsideMovesAndReportsOnlyRealSizeChanges) {
    int changes = 0;
    panel->dimensionsChanged.Subscribe([&] { ++changes; });
    panel->anchoredPosition = {10, 20};
    // The parent goes first, as the panel's world position builds on its Transform. The first
    // update sets sizes without reporting them as a change.
    rootRect->UpdateLayoutState();
    panel->UpdateLayoutState();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(panel->transform().position(), Vector3(410.f, 320.f, 0.f));

    panel->transform().localPosition.x += 5.f; // moved by code through its Transform
    // The Transform differs from what the last update wrote, so the move of 5 is taken over into
    // anchoredPosition, 10 + 5 = 15, and not overwritten.
    panel->UpdateLayoutState();
    EXPECT_EQ(panel->anchoredPosition, Vector2(15.f, 20.f));
    EXPECT_EQ(panel->transform().localPosition.x, 15.f);

    panel->UpdateLayoutState();
    EXPECT_EQ(changes, 0);
    panel->sizeDelta.x = 120.f;
    panel->UpdateLayoutState();
    // The second update finds the size as the first left it, so the change is reported once.
    panel->UpdateLayoutState();
    EXPECT_EQ(changes, 1);
}

TEST_F(RectLayout, ASteadyPassKeepsRectanglesOnlyWhileItLasts) {
    panel->sizeDelta = {100, 50};
    auto* inner = Child(panel, "Inner");
    inner->anchorMin = {0, 0};
    inner->anchorMax = {1, 1};
    inner->sizeDelta = {0, 0};
    {
        // The pass lasts as long as this object lives, so the enclosing block decides where it
        // ends.
        const RectTransform::SteadyPass outer;
        // This first reading within the pass is the one that is kept.
        EXPECT_EQ(inner->worldRect(), (Rect{350, 275, 100, 50}));
        { const RectTransform::SteadyPass nested; }
        panel->sizeDelta = {200, 100}; // against the pass's terms: shows what is kept
        EXPECT_EQ(inner->worldRect(), (Rect{350, 275, 100, 50})) << "an inner pass ends nothing";
    }
    EXPECT_EQ(inner->worldRect(), (Rect{300, 250, 200, 100}));
    const RectTransform::SteadyPass next;
    EXPECT_EQ(inner->rect(), (Rect{-100, -50, 200, 100})) << "a new pass keeps nothing of the last";
    // The point lies in the new rectangle, x 300 to 500 and y 250 to 350, but outside the old one,
    // which ended at x 450 and y 325.
    EXPECT_TRUE(inner->Contains({480, 330}));
}

} // namespace
