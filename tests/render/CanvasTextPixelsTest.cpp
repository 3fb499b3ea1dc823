/*
 * Draws canvas UI and compares the captured pixels with the rectangles and text layouts the UI
 * reports. The fixture sets up one canvas, tests hang rectangles from it through Child and add
 * labels, images or a scroll view, and StepAndCapture then renders them. World rectangles are used
 * directly as pixel coordinates, with y growing upwards. They are read after the capture, so they
 * describe the picture that was taken.
 */
#include "render/RenderTest.h"

#include "engine/core/GameObject.h"
#include "engine/text/RightToLeftText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Testing {
namespace {

class CanvasTextPixelsTest : public RenderTest {
protected:
    CanvasTextPixelsTest() {
        Engine::GameObject* root = Engine::GameObject::Create("Canvas");
        root->AddComponent<Engine::RectTransform>();
        root->AddComponent<Engine::Canvas>();
        canvas = root;
    }
    // A rectangle of `size` at `position` from the screen's centre.
    Engine::GameObject* Child(const char* name, Engine::Vector2 position, Engine::Vector2 size,
                              Engine::GameObject* parent = nullptr) {
        // The parent is given at creation, and without one the rectangle hangs from the canvas
        // itself.
        Engine::GameObject* object = Engine::GameObject::Create(name, &(parent ? parent : canvas)->transform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return object;
    }
    static Engine::Rect RectOf(const Engine::GameObject* object) {
        return object->GetComponent<Engine::RectTransform>()->worldRect();
    }

    Engine::GameObject* canvas;
};

// A label's ink lies where its layout placed the line: from the left edge when aligned left, ending
// at the right edge for a right-to-left label aligned right.
TEST_F(CanvasTextPixelsTest, LabelsAreDrawnWhereTheirLayoutPlacesThem) {
    const struct {
        const char* name;
        std::string text;
        Engine::TextAnchor alignment;
    } cases[] = {
        {"left to right", "Remember me", Engine::TextAnchor::MiddleLeft},
        {"right to left", Engine::RightToLeftText::Reshape("שלום עולם", 0, true), Engine::TextAnchor::MiddleRight},
    };
    // The labels are 60 high and their centres 150 apart, at 150 and 0. They cover 120 to 180 and
    // -30 to 30, so the ink of one cannot be counted in the rectangle of the other.
    float y = 150.f;
    std::vector<Engine::Text*> labels;
    for (const auto& c : cases) {
        auto* text = Child(c.name, {0.f, y}, {700.f, 60.f})->AddComponent<Engine::Text>();
        text->text = c.text;
        text->fontSize = 32;
        text->alignment = c.alignment;
        labels.push_back(text);
        y -= 150.f;
    }
    const Engine::PixelImage frame = StepAndCapture(2);
    for (const Engine::Text* text : labels) {
        SCOPED_TRACE(text->gameObject().name);
        const Engine::Rect rect = text->rectTransform()->worldRect();
        const auto& layout = text->layout();
        // Gives the first and last columns that hold ink, or a negative first column when there is
        // none. That case stops the test before the positions are compared.
        const auto [first, last] = InkColumns(frame, rect, {0, 0, 0, 255});
        ASSERT_GE(first, 0) << "no ink in the label";
        // Character positions count from the left edge of the label's rectangle, so that edge is
        // added to get a screen column.
        const float left = rect.xMin() + layout.characters.front().x;
        // Glyphs' side bearings leave a few pixels between the pen and the ink.
        EXPECT_NEAR(first, left, 4.f);
        // The last column is itself inked, so one is added to get the right edge: ink in columns
        // 100 to 299 ends at 300.
        EXPECT_NEAR(last + 1, left + layout.lines.front().width, 4.f);
        // The checks above compare the ink with the layout alone. This one ties it to the
        // rectangle, so a layout that placed the line wrongly would still be noticed.
        if (text->alignment == Engine::TextAnchor::MiddleRight) {
            EXPECT_NEAR(last + 1, rect.xMax(), 4.f);
        }
    }
}

// Images show their tint times their canvas groups' alpha over what is behind them, and a scroll
// view's viewport cuts off the content that lies outside it.
TEST_F(CanvasTextPixelsTest, GroupAlphaFadesAndViewportsClip) {
    Engine::GameObject* faded = Child("Faded", {-300.f, 0.f}, {200.f, 200.f});
    faded->AddComponent<Engine::Image>()->color = Engine::Color::red;
    faded->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;

    Engine::GameObject* view = Child("Scroll View", {300.f, 0.f}, {200.f, 200.f});
    // The viewport is 100 high and its content 400, so the content extends beyond it and there is
    // something to cut off.
    Engine::GameObject* viewport = Child("Viewport", {0.f, 0.f}, {200.f, 100.f}, view);
    Engine::GameObject* content = Child("Content", {0.f, 0.f}, {200.f, 400.f}, viewport);
    content->AddComponent<Engine::Image>()->color = Engine::Color::green;
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->viewport = viewport->GetComponent<Engine::RectTransform>();
    scroll->content = content->GetComponent<Engine::RectTransform>();

    const Engine::PixelImage frame = StepAndCapture(2);
    const Engine::Rect fadedRect = RectOf(faded);
    // Full red at alpha 0.5 over the black background gives 255 * 0.5 = 127.5, hence 128 with a
    // tolerance of 3.
    EXPECT_TRUE(Near(PixelAt(frame, fadedRect.center().x, fadedRect.center().y), {128, 0, 0, 255}, 3));
    const Engine::Rect viewportRect = RectOf(viewport);
    const Engine::Rect contentRect = RectOf(content);
    // The content must reach more than 20 above the viewport. Otherwise the sample taken 10 above
    // it could be black simply because the content had ended, and would prove nothing about
    // clipping.
    ASSERT_GT(contentRect.yMax(), viewportRect.yMax() + 20.f);
    // Two samples straddle the viewport's top edge: 2 below it the green content shows, 10 above
    // it the background does.
    EXPECT_TRUE(Near(PixelAt(frame, viewportRect.center().x, viewportRect.yMax() - 2.f), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(frame, viewportRect.center().x, viewportRect.yMax() + 10.f), {0, 0, 0, 255}))
        << "content above the viewport is drawn";
}

} // namespace
} // namespace Testing
