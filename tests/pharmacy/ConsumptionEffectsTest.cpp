/*
 * Tastes products with a given ATC code and score, and checks which camera filter appears, how
 * strong it gets and when it goes. Taste builds the product and hands it to the effects manager,
 * Seconds moves time on in tenths, and Value and Filters read the outcome from the manager and the
 * camera. Time has to be stepped between tasting and checking, because the effects develop over
 * frames. The cases of the table share one camera, so each runs until the camera is empty again.
 */
#include "pharmacy/PharmacyImageEffectsManager.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/Score.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Testing {
namespace {

using Calyra::ConsumptionFilter;
using Kind = Calyra::PharmacyImageEffectsManager::Kind;

// The effects manager with the scene's main camera, stepped in frames of a tenth of a second.
class ConsumptionEffectsTest : public EngineTest {
protected:
    ConsumptionEffectsTest() {
        camera = Engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Engine::Camera>();
        effects = Engine::GameObject::Create("Managers")->AddComponent<Calyra::PharmacyImageEffectsManager>();
        // Runs the manager's Start, which looks for the main camera; the camera is therefore
        // created and tagged before this frame.
        Step();
    }

    void Taste(const std::string& atc, int score) {
        auto* product = Engine::GameObject::Create("Products")->AddComponent<Calyra::TakeableProduct>();
        product->ATCcode = atc;
        product->defaultScore = std::make_shared<Velmora::Score>();
        product->defaultScore->setScore(score, "Wrong product");
        effects->ProcessProduct(*product);
    }

    // The added half rounds to the nearest frame: 6.4 s gives 64.5, cut to 64 steps, and a product
    // that lands just under 64 still gives 64.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 10.f + 0.5f), 0.1f); }

    // -1 stands for a missing filter, so it cannot pass for an effect faded down to 0.
    float Value(Kind kind) const { return effects->Filter(kind) ? effects->Filter(kind)->value : -1.f; }
    std::size_t Filters() const { return camera->GetComponents<ConsumptionFilter>().size(); }

    Engine::GameObject* camera = nullptr;
    Calyra::PharmacyImageEffectsManager* effects = nullptr;
};

// Each rule's effects run a fade-in of 1.5 s, a hold of the rule's seconds and a fade-out of 1.5 s.
TEST_F(ConsumptionEffectsTest, TheAtcCodeChoosesTheEffectsAndTheScoreTheirHold) {
    const struct {
        const char* atc;
        int score;
        Kind kind;
        // Seconds at full strength between the fades. It grows with the size of the score, not its
        // sign: +2 and -2 both give a blur of 4 s, and 0 leaves just the two fades.
        float hold;
        float intensity;
    } cases[] = {
        {"M05BA01", -3, Kind::Blood, 15.f, 0.8f}, {"B01AA03", -1, Kind::Blood, 5.f, 0.8f},
        {"N06BA04", -1, Kind::Eyes, 5.f, 15.f},   {"C03CA01", -2, Kind::Blur, 4.f, 2.5f},
        {"C03", -2, Kind::Bloom, 6.f, 3.f},       {"C10AA05", 2, Kind::Blur, 4.f, 2.5f},
        {"G03AA07", -1, Kind::Blur, 2.f, 2.5f},   {"C10", -1, Kind::Blur, 1.f, 1.f},
        {"N02BE01", 0, Kind::Blur, 0.f, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atc);
        Taste(c.atc, c.score);
        Seconds(1.5f);
        EXPECT_FLOAT_EQ(Value(c.kind), c.intensity) << "faded in";
        // For M05BA01 this reaches 1.5 + 15 + 1.4 = 17.9 s of an 18 s effect; the 0.2 s further
        // down carry it past the end.
        Seconds(c.hold + 1.4f);
        EXPECT_NE(effects->Filter(c.kind), nullptr) << "still fading out";
        Seconds(0.2f);
        EXPECT_EQ(effects->Filter(c.kind), nullptr) << "removed at the end";
        // Filters counts the filters of every kind, so a longer effect of another kind gets time
        // to finish before the next case.
        Seconds(5.f);
        EXPECT_EQ(Filters(), 0u);
    }
}

TEST_F(ConsumptionEffectsTest, TheBloodOverlayRestsAtOneAndTheOthersAtZero) {
    Taste("M05BA01", -1);
    Taste("R06AE07", -1);
    Step();
    EXPECT_NEAR(Value(Kind::Blood), 1.f, 0.01f);
    EXPECT_NEAR(Value(Kind::Blur), 0.f, 0.1f);
    // 7.9 s of an 8 s effect: the overlay is almost back at its resting value of 1 but not yet
    // removed.
    Seconds(1.5f + 5.f + 1.4f);
    EXPECT_NEAR(Value(Kind::Blood), 1.f, 0.02f);
    Seconds(0.2f);
    EXPECT_EQ(Filters(), 0u);
}

// Two products tasted within one effect's time: the second restarts the kind's one filter, which
// lasts the second effect's whole time; nothing is left behind on the camera.
TEST_F(ConsumptionEffectsTest, ASecondEffectOfAKindRestartsItsOneFilter) {
    Taste("N02BE01", -5); // blur for 1.5 + 5 + 1.5 s
    Seconds(6.f);
    ConsumptionFilter* first = effects->Filter(Kind::Blur);
    // At 6 s the first effect has 2 s left, so its end would fall inside the 5 s of the second.
    Taste("N02BE01", -2);
    Step();
    EXPECT_EQ(effects->Filter(Kind::Blur), first);
    EXPECT_EQ(Filters(), 1u);
    Seconds(1.5f + 2.f + 1.3f);
    EXPECT_NE(effects->Filter(Kind::Blur), nullptr) << "the first effect's end does not cut the second short";
    Seconds(0.3f);
    EXPECT_EQ(Filters(), 0u);
}

TEST_F(ConsumptionEffectsTest, WithoutAMainCameraNothingIsShown) {
    // Destroyed at once, so that the new manager's Start in the next frame finds no camera.
    Engine::Object::DestroyImmediate(camera);
    auto* alone = Engine::GameObject::Create("Other")->AddComponent<Calyra::PharmacyImageEffectsManager>();
    Step();
    EXPECT_TRUE(logs.Contains("PharmacyImageEffectsManager::Start::Could not find main camera!", Engine::LogLevel::Error));
    auto* product = Engine::GameObject::Create("Products")->AddComponent<Calyra::TakeableProduct>();
    alone->ProcessProduct(*product);
    Step();
    EXPECT_EQ(alone->Filter(Kind::Blur), nullptr);
}

} // namespace
} // namespace Testing
