#include "render/RenderTest.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/WindowDisplay.h"

#include <SDL2/SDL.h>

namespace Testing {
namespace {

class WindowInputTest : public RenderTest {
protected:
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

// The window's keys, typed text, buttons and pointer reach the engine's input in the next frame, as
// injected input does: key names, UTF-8 text, pixels from the bottom left.
TEST_F(WindowInputTest, WindowEventsBecomeTheEnginesInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
    Push(text);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 50;
    Push(click);
    Step(2);

    EXPECT_TRUE(Engine::Input::GetKeyDown("a"));
    EXPECT_EQ(Engine::Input::inputString(), "é");
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    const glm::vec2 pixelsPerPoint = glm::vec2(display().window().drawableSize()) / glm::vec2(display().window().size());
    EXPECT_FLOAT_EQ(Engine::Input::mousePosition().x, 100.f * pixelsPerPoint.x);
    EXPECT_FLOAT_EQ(Engine::Input::mousePosition().y, static_cast<float>(Engine::Screen::height()) - 50.f * pixelsPerPoint.y);

    SDL_Event release{};
    release.type = SDL_KEYUP;
    release.key.keysym.sym = SDLK_a;
    Push(release);
    Step(2);
    EXPECT_FALSE(Engine::Input::GetKey("a"));
}

// A resolution chosen for the screen resizes the window; the window's own size is the screen's.
TEST_F(WindowInputTest, TheWindowFollowsTheScreensResolution) {
    EXPECT_EQ(Engine::Screen::width(), display().window().drawableSize().x);
    Engine::Screen::SetResolution(800, 600, false);
    for (int frame = 0; frame < 50 && display().window().drawableSize() != glm::ivec2(800, 600); ++frame) {
        Step();
        SDL_Delay(10);
    }
    EXPECT_EQ(display().window().drawableSize(), glm::ivec2(800, 600));
    EXPECT_EQ(Engine::Screen::width(), 800);
    EXPECT_EQ(Engine::Screen::height(), 600);
}

} // namespace
} // namespace Testing
