/*
 * Lays out children of one panel with column, row and grid groups and checks the resulting
 * rectangles in screen units. A test adds a group to the panel, gives it children through the
 * helpers and calls Step, which carries out the layout. Expected positions follow from the panel's
 * edges: left 100, right 400, bottom 100 and top 500. Later changes to children or settings are
 * followed by another Step to see whether they cause a new layout.
 */
#include "UITestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

class LayoutGroups : public Testing::UITestScene {
protected:
    // A 300 x 400 panel with its bottom left corner at (100, 100).
    LayoutGroups() { panel = Add("Panel", {100, 100, 300, 400})->rectTransform(); }

    // Adds a child to the panel. The size is the child's own and counts only where the group does
    // not control it; the position is replaced by the layout.
    RectTransform* Row(const char* name, float width, float height) {
        auto* rect = Add(name, {0, 0, width, height}, &panel->gameObject())->rectTransform();
        return rect;
    }
    // Gives a child preferred sizes other than its own and returns the element, so that a test can
    // set more on it.
    LayoutElement* Sized(RectTransform* rect, float preferredWidth, float preferredHeight) {
        auto* element = rect->gameObject().AddComponent<LayoutElement>();
        element->SetPreferredWidth(preferredWidth);
        element->SetPreferredHeight(preferredHeight);
        return element;
    }
    RectTransform* panel = nullptr;
};

TEST_F(LayoutGroups, AColumnStacksChildrenFromTheTopSkippingIgnoredAndInactiveOnes) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    // In the order left, right, top, bottom.
    group->padding = {10, 20, 5, 0};
    group->spacing = 4;
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    auto* first = Row("First", 50, 30);
    auto* ignored = Row("Ignored", 50, 30);
    ignored->gameObject().AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    const Rect ignoredBefore = ignored->worldRect();
    auto* hidden = Row("Hidden", 50, 30);
    hidden->gameObject().SetActive(false);
    auto* second = Row("Second", 50, 60);
    Step();

    // Widths fill the room inside the padding (controlled and expanded); heights are their own.
    EXPECT_EQ(first->worldRect(), (Rect{110, 465, 270, 30}));
    EXPECT_EQ(second->worldRect(), (Rect{110, 401, 270, 60}));
    EXPECT_EQ(ignored->worldRect(), ignoredBefore);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 5 + 30 + 4 + 60);

    hidden->gameObject().SetActive(true); // switching a child on relays the column
    Step();
    // Hidden stands between the others: 465 - 4 - 30 = 431, and Second moves down to 431 - 4 - 60
    // = 367.
    EXPECT_EQ(hidden->worldRect(), (Rect{110, 431, 270, 30}));
    EXPECT_EQ(second->worldRect().y, 367.f);

    hidden->transform().SetAsFirstSibling(); // so does reordering
    Step();
    EXPECT_EQ(hidden->worldRect().y, 465.f);
    EXPECT_EQ(first->worldRect().y, 431.f);
}

TEST_F(LayoutGroups, ARowSharesSpareRoomByFlexibleSizeAndShrinksTowardMinimums) {
    auto* group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    auto* a = Row("A", 10, 10);
    auto* b = Row("B", 10, 10);
    Sized(a, 50, 40);
    Sized(b, 100, 20)->SetFlexibleWidth(1);
    Step();
    // Heights are not expanded, so each child keeps its preferred height in the middle of 400: A
    // starts at 100 + (400 - 40) / 2 = 280.
    EXPECT_EQ(a->worldRect(), (Rect{100, 280, 50, 40}));  // centred across the row
    EXPECT_EQ(b->worldRect(), (Rect{150, 290, 250, 20})); // takes all 150 spare units

    b->GetComponent<LayoutElement>()->SetFlexibleWidth(-1);
    a->GetComponent<LayoutElement>()->SetMinWidth(30);
    b->GetComponent<LayoutElement>()->SetMinWidth(60);
    // With (120 - 90) / (150 - 90) = 0.5, each child gets its minimum plus half the way to its
    // preferred width: 30 + 10 = 40 and 60 + 20 = 80.
    panel->sizeDelta.x = 120; // halfway between the minimums (90) and preferred sizes (150)
    Step();
    EXPECT_FLOAT_EQ(a->rect().width, 40.f);
    EXPECT_FLOAT_EQ(b->rect().width, 80.f);
}

TEST_F(LayoutGroups, AGridFillsRowsOfFixedColumnsAndAFitterTakesItsHeight) {
    auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {40, 20};
    grid->spacing = {10, 5};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Row(("Cell " + std::to_string(i)).c_str(), 1, 1));
    auto* fitter = panel->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    // Five cells in three columns make two rows: 20 + 5 + 20 = 45.
    EXPECT_FLOAT_EQ(panel->rect().height, 45.f);
    // Read after the Step, because the fitter has changed the panel's height and with it the top
    // edge the cells hang from.
    const Rect top = panel->worldRect();
    EXPECT_EQ(cells[0]->worldRect(), (Rect{top.x, top.yMax() - 20, 40, 20}));
    EXPECT_EQ(cells[2]->worldRect(), (Rect{top.x + 100, top.yMax() - 20, 40, 20}));
    // Cell 4 is the second in the second row: one column step of 40 + 10 to the right, with its
    // bottom 45 below the top.
    EXPECT_EQ(cells[4]->worldRect(), (Rect{top.x + 50, top.yMax() - 45, 40, 20}));
}

TEST_F(LayoutGroups, SizeChangesRelayoutButGroupSettingsWaitUntilTheGroupIsTold) {
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = false;
    auto* row = Row("Row", 50, 30);
    Step();
    row->sizeDelta.y = 90;
    Step();
    EXPECT_EQ(row->worldRect(), (Rect{100, 410, 300, 90}));
    const float before = row->worldRect().width;
    // Writing the padding alone tells the group nothing, so the next Step leaves the row as it is.
    // SetDirty is what makes the following Step use the new value. The child's size above needed
    // no such call.
    group->padding.left = 50;
    Step();
    EXPECT_EQ(row->worldRect().width, before);
    group->SetDirty();
    Step();
    EXPECT_EQ(row->worldRect().width, before - 50);
}

} // namespace
