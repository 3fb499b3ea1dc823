#include "render/RenderTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Menu.h"
#include "ui/WebLoginMenu.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

class LoginMenuPixelsTest : public RenderTest {
protected:
    // The shipped first scene with its login menu open, drawn.
    Engine::PixelImage LoginMenu() {
        EXPECT_TRUE(Engine::SceneManager::LoadScene("Start"));
        Engine::PixelImage frame = StepAndCapture(3);
        const auto* open = Velmora::Menu::currentlyOpen.Get();
        EXPECT_TRUE(open && dynamic_cast<const Velmora::WebLoginMenu*>(open)) << "the login menu is not open";
        return frame;
    }
    static Engine::Text* LabelOf(const Engine::Button& button) {
        return button.GetComponentInChildren<Engine::Text>();
    }
};

// Each button shows its image's colour (tint and alpha applied) inside its rectangle, away from its
// label; each label puts its own colour's pixels inside its rectangle, spanning what its layout
// measured.
TEST_F(LoginMenuPixelsTest, ButtonsShowTheirColourAndLabelsTheirTextWhereTheLayoutPutsThem) {
    const Engine::PixelImage frame = LoginMenu();
    const auto* menu = Engine::ObjectQueries::FindObjectOfType<Velmora::WebLoginMenu>();
    ASSERT_NE(menu, nullptr);
    for (const Engine::Button* button : {menu->loginButton.Get(), menu->registerButton.Get(),
                                         menu->forgotPasswordButton.Get(), menu->guestLoginButton.Get()}) {
        ASSERT_NE(button, nullptr);
        const Engine::Text* label = LabelOf(*button);
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text);
        const auto* image = button->GetComponent<Engine::Image>();
        ASSERT_NE(image, nullptr);
        const Engine::Rect rect = button->GetComponent<Engine::RectTransform>()->worldRect();
        const Engine::Color32 fill = image->displayedColor().ToColor32();
        // The label sits at the upper left; the lower right corner shows the button itself.
        EXPECT_TRUE(Near(PixelAt(frame, rect.xMax() - 3, rect.yMin() + 3), fill))
            << "button pixel differs from its colour";

        const Engine::Rect labelRect = label->rectTransform()->worldRect();
        const Engine::Color32 ink = label->displayedColor().ToColor32();
        EXPECT_GT(CountInside(frame, labelRect, [&](Engine::Color32 c) { return Near(c, ink, 8); }), 20);
        const auto [first, last] = InkColumns(frame, labelRect, fill);
        const auto& layout = label->layout();
        ASSERT_FALSE(layout.characters.empty());
        const float left = labelRect.xMin() + layout.characters.front().x;
        EXPECT_NEAR(first, left, 3.f);
        EXPECT_NEAR(last - first + 1, layout.lines.front().width, 4.f);
    }
}

} // namespace
} // namespace Testing
