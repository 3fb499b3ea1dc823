/*
 * Checks that a spinning icon turns clockwise at its set speed and that an object without a
 * rectangle only logs a message.
 */
#include "ui/SpriteSpin.h"
#include "../engine/ui/UITestScene.h"

#include <cmath>

using namespace Velmora;

namespace {

class SpriteSpinTest : public Testing::UITestScene {};

TEST_F(SpriteSpinTest, TurnsClockwiseAtItsSpeed) {
    auto* icon = Add("Busy", {0, 0, 32, 32});
    auto* spin = icon->gameObject().AddComponent<SpriteSpin>();
    Step(6, 0.05f); // 0.3 s at 330 degrees per second
    // Brings the angle into 0 to 360 whatever its sign: a turn of -99 degrees reads as 261.
    const float z = std::fmod(icon->transform().localEulerAngles().z + 360.f, 360.f);
    EXPECT_NEAR(z, 360.f - 99.f, 0.1f);

    auto* bare = Engine::GameObject::Create("No rect")->AddComponent<SpriteSpin>();
    EXPECT_TRUE(logs.Contains("SpriteSpin::Awake::No rect has no RectTransform to spin."));
    Step();
    EXPECT_FALSE(bare->rectTransform);
    EXPECT_TRUE(spin->rectTransform);
}

} // namespace
