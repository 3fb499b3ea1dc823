/*
 * Checks how a Fader moves its image between clear and black and notifies a requester by method
 * name at the end. The fixture creates the fade screen from its template and a Probe whose journal
 * records the calls. Tests start a fade with StartFader(), advance frames of a fixed length and
 * read the fading and isBlack flags, the image and the number of pings. Frame length matters,
 * since speed times duration is the share of the remaining way covered in a frame.
 */
#include "ui/Fader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/Probe.h"
#include "ui/FadeInOnStart.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Velmora;
using Engine::GameObject;
using Testing::Probe;

namespace {

class FaderTest : public Testing::EngineTest {
protected:
    FaderTest() {
        const auto* shipped = Engine::Template::Find("Fader");
        EXPECT_NE(shipped, nullptr);
        if (shipped) Engine::Object::Instantiate(*shipped);
        // Looked up by name; if it is missing, fader and image stay null and the tests that need
        // them stop at their first assertion.
        auto* screen = GameObject::Find("GUI_FadeScreen");
        fader = screen ? screen->GetComponent<Fader>() : nullptr;
        image = screen ? screen->GetComponent<Engine::Image>() : nullptr;
        requester = GameObject::Create("Loader")->AddComponent<Probe>();
        Step();
    }

    // Frames until the fade ends, up to a bound.
    int FramesToFinish(float dt, int bound = 2000) {
        int frames = 0;
        while (fader->fading && frames < bound) {
            Step(1, dt);
            ++frames;
        }
        return frames;
    }

    // The requester also records every frame; only the calls by name matter here.
    static long Pings() { return std::count(Probe::journal().begin(), Probe::journal().end(), "probe.Ping"); }

    Fader* fader = nullptr;
    Engine::Image* image = nullptr;
    Probe* requester = nullptr;
};

TEST_F(FaderTest, AFadeToBlackIsBlackAtOnceAndCallsTheRequesterByNameWhenItEnds) {
    ASSERT_NE(fader, nullptr);
    ASSERT_NE(image, nullptr);
    fader->StartFader(true, 1.f, requester, "Ping");
    EXPECT_TRUE(fader->isBlack);
    EXPECT_TRUE(image->enabled());
    // isBlack is already true while the image is still fully clear: the flag tells the direction
    // here, not what is visible.
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    Step(1, 1.f / 60.f);
    EXPECT_TRUE(fader->fading);
    EXPECT_EQ(Pings(), 0);

    // Each frame covers 1/60 of the rest: about three seconds to reach the tolerance.
    const int frames = FramesToFinish(1.f / 60.f);
    // After 180 frames (59/60)^180, about 0.05, of the way is left. The fade then jumps to full
    // black, which is why the colour can be compared exactly.
    EXPECT_NEAR(frames / 60.f, 3.f, 0.25f);
    EXPECT_EQ(image->color, (Engine::Color{0.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(fader->isBlack);
    EXPECT_EQ(Pings(), 1);
}

TEST_F(FaderTest, AFadeToClearStaysBlackUntilItEndsThenHidesTheImage) {
    ASSERT_NE(fader, nullptr);
    // This fade has no requester, so the single ping counted at the end belongs to the second one.
    fader->StartFader(true, 60.f, nullptr, "");
    Step(1, 1.f / 60.f); // speed x frame duration of 1: done in one frame
    EXPECT_FALSE(fader->fading);

    fader->StartFader(false, 2.f, requester, "Ping");
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    // Speed 2 covers 1/30 of the rest per frame, so after ten frames about 0.71 of the black
    // remains.
    Step(10, 1.f / 60.f);
    EXPECT_TRUE(fader->isBlack) << "still fading to clear";
    FramesToFinish(1.f / 60.f);
    EXPECT_FALSE(fader->isBlack);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(Pings(), 1);
}

TEST_F(FaderTest, SpeedZeroNeverEnds) {
    ASSERT_NE(fader, nullptr);
    fader->StartFader(true, 0.f, requester, "Ping");
    // Ten seconds of frames, each covering a share of 0.
    Step(600, 1.f / 60.f);
    EXPECT_TRUE(fader->fading);
    EXPECT_EQ(Pings(), 0);
}

TEST_F(FaderTest, WithoutItsImageTheFadeIsLoggedButStillEndsAndNotifies) {
    auto* bare = GameObject::Create("GUI_FadeScreen without image")->AddComponent<Fader>();
    bare->StartFader(true, 60.f, requester, "Ping");
    EXPECT_TRUE(logs.Contains("Fader::StartFader::Cannot do fade, no black image found! Does it exist?"));
    // The end of the fade must not depend on the image, or whoever waits for the call would wait
    // forever.
    Step(1, 1.f / 60.f);
    EXPECT_FALSE(bare->fading);
    EXPECT_TRUE(bare->isBlack);
    EXPECT_EQ(Pings(), 1);
}

TEST_F(FaderTest, ARequesterGoneBeforeTheEndIsNotCalledAndAMissingMethodIsLogged) {
    ASSERT_NE(fader, nullptr);
    fader->StartFader(true, 60.f, requester, "NoSuchMethod");
    Step(1, 1.f / 60.f);
    EXPECT_TRUE(logs.Contains("SendMessage NoSuchMethod has no receiver on Loader!"));

    fader->StartFader(false, 60.f, requester, "Ping");
    // Destroyed at once and not at the end of the frame, so the requester is gone before the fade
    // finishes in the next step.
    Engine::Object::DestroyImmediate(&requester->gameObject());
    Step(1, 1.f / 60.f);
    EXPECT_FALSE(fader->fading);
    EXPECT_EQ(Pings(), 0);
}

TEST_F(FaderTest, FadeInOnStartFadesFromBlackOnItsOwnObject) {
    auto* object = GameObject::Create("Intro");
    auto* image = object->AddComponent<Engine::Image>();
    auto* own = object->AddComponent<Fader>();
    object->AddComponent<FadeInOnStart>();
    Step(1, 1.f / 60.f);
    EXPECT_TRUE(own->fading);
    EXPECT_FALSE(own->fadeToBlack);
    // At 0.5 one frame of 1/60 covers 1/120 of the way, so alpha drops only just below 1.
    EXPECT_FLOAT_EQ(own->fadeSpeed, 0.5f);
    EXPECT_LT(image->color.a, 1.f);
    // No fade to black came before, so isBlack is false even while this fade still runs.
    EXPECT_FALSE(own->isBlack);
}

} // namespace
