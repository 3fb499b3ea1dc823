/*
 * Runs small scene props through simulated frames and checks the state they leave behind: clock
 * hands, curtain animations, flashing lights, timed effects, shadows, a camera material and light
 * probes. The tests build their objects in code, set the component's fields and only then step, so
 * that the prop starts with its settings in place. Frame counts and lengths are chosen to land on
 * either side of a timing limit. Render settings and the content root are shared static state, so
 * a test that needs them sets them before it makes its component.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/DataFolder.h"
#include "engine/model/Light.h"
#include "engine/model/ModelRenderer.h"
#include "engine/model/ParticleSystem.h"
#include "engine/model/RenderSettings.h"
#include "support/EngineTest.h"
#include "world/ChangeLightProbes.h"
#include "world/Clock.h"
#include "world/CurtainOpener.h"
#include "world/LightFlasher.h"
#include "world/ParticleController.h"
#include "world/ParticleGroupController.h"
#include "world/ShaderControlEffect.h"
#include "world/SwitchOffDynamicShadows.h"

#include <gmock/gmock.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

using namespace Engine;
using namespace Velmora;

namespace {

class ScenePropsTest : public Testing::EngineTest {
protected:
    // The hands turn about their local z axis. The angle is in degrees and has to read 300 for ten
    // o'clock, not -60, to match the sums below.
    static float ZAngle(const GameObject& hand) { return EulerAngles(hand.transform().localRotation).z; }
};

TEST_F(ScenePropsTest, AClockTicksAtMostOneClockSecondAFrameAndTurnsItsHandsByTheMinute) {
    struct Case {
        const char* name;
        int hour, minutes;
        float speed;
        int frames;
        float dt;
        int expectHour, expectMinutes, expectSeconds;
    };
    // The first case ticks 60 times in 60 s, taking 23:59:00 over both the minute and the day to
    // 0:00:00. In the second, one real second at speed 120 would be worth 120 clock seconds, but
    // 30 frames allow 30 ticks, which gives 10:00:30.
    for (const Case& c : {Case{"midnight", 23, 59, 1.f, 60, 1.f, 0, 0, 0},
                          Case{"fast clock at 30 frames a second", 10, 0, 120.f, 30, 1.f / 30.f, 10, 0, 30}}) {
        SCOPED_TRACE(c.name);
        auto* wall = GameObject::Create("Wall Clock");
        auto* minuteHand = GameObject::Create("Minutes", &wall->transform());
        auto* hourHand = GameObject::Create("Hours", &wall->transform());
        auto* clock = wall->AddComponent<Clock>();
        clock->hour = c.hour;
        clock->minutes = c.minutes;
        clock->clockSpeed = c.speed;
        clock->pointerMinutes = minuteHand;
        clock->pointerHours = hourHand;
        Step(c.frames, c.dt);
        EXPECT_EQ(clock->hour, c.expectHour);
        EXPECT_EQ(clock->minutes, c.expectMinutes);
        EXPECT_EQ(clock->seconds, c.expectSeconds);
        // The minute hand moves 6 degrees a minute and ignores the seconds, so it stays at 0 for
        // 10:00:30. The hour hand moves 30 degrees an hour and half a degree a minute: 10:00 gives
        // 300.
        EXPECT_NEAR(ZAngle(*minuteHand), c.expectMinutes * 6.f, 1e-3f);
        EXPECT_NEAR(ZAngle(*hourHand), c.expectMinutes * 0.5f + c.expectHour * 30.f, 1e-3f);
        Object::DestroyImmediate(wall);
    }
}

TEST_F(ScenePropsTest, AClockWithoutAHandSaysSoAndStops) {
    auto* wall = GameObject::Create("Ward Clock");
    auto* clock = wall->AddComponent<Clock>();
    // The minute hand is left unset on purpose. The hour hand is given, so the error can be about
    // the missing one alone.
    clock->pointerHours = GameObject::Create("Hours", &wall->transform());
    Step();
    EXPECT_FALSE(clock->enabled());
    EXPECT_TRUE(logs.Contains("Clock::Start::Ward Clock has no minute hand. The clock is disabled.", LogLevel::Error));
}

TEST_F(ScenePropsTest, ACurtainClosesOnItsFirstClickAndOpensOnTheNextTheWayItIsSet) {
    constexpr const char* curtainStates = R"(<animatorController><layer name="Base Layer" default="Idle">
      <state name="Idle"/><state name="CurtainOpenRight"/><state name="CurtainCloseRight"/>
      <state name="CurtainOpenLeft"/><state name="CurtainCloseLeft"/></layer></animatorController>)";
    for (const bool otherWay : {false, true}) {
        auto* curtain = GameObject::Create("Curtain");
        auto* animator = curtain->AddComponent<Animator>();
        animator->SetController(AnimatorController::Parse(curtainStates, "Curtain"));
        auto* opener = curtain->AddComponent<CurtainOpener>();
        opener->OpenOtherWay = otherWay;
        Step();
        const std::string side = otherWay ? "Left" : "Right";
        // No frame is stepped between a click and its checks, so the click itself has to put the
        // animator into the new state. The curtain counts as open to begin with, which is why the
        // first click closes it.
        opener->Click();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("CurtainClose" + side));
        EXPECT_FALSE(opener->open);
        opener->Click();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("CurtainOpen" + side));
        EXPECT_TRUE(opener->open);
        // The log is not cleared between the two curtains: two clicks on the first make 2, and two
        // more on the second make 4.
        EXPECT_EQ(logs.Count("Clicked"), otherWay ? 4 : 2);
        Object::DestroyImmediate(curtain);
    }
}

TEST_F(ScenePropsTest, AlternatingLightsSwitchOverOneAfterAnotherAndAnEmptyListIsHarmless) {
    auto* panel = GameObject::Create("Alarm Lights");
    std::vector<Light*> lights;
    auto* flasher = panel->AddComponent<LightFlasher>();
    for (int i = 0; i < 3; ++i) {
        lights.push_back(GameObject::Create("Lamp", &panel->transform())->AddComponent<Light>());
        flasher->lights.emplace_back(lights.back());
    }
    const auto states = [&] {
        std::string on;
        for (auto* light : lights) on += light->enabled() ? '1' : '0';
        return on;
    };
    std::vector<std::string> seen;
    for (int flash = 0; flash < 4; ++flash) {
        Step(2, 0.06f); // one flash a tenth of a second apart at most
        seen.push_back(states());
    }
    // The lamps start as "111". A flash toggles one lamp and the next flash takes the next in the
    // list, so after "000" the fourth comes round to the first lamp and gives "100".
    EXPECT_THAT(seen, ::testing::ElementsAre("011", "001", "000", "100"));

    flasher->alternates = false;
    Step(2, 0.06f);
    // Without alternation one flash toggles the whole list together, turning the "100" left from
    // above into "011".
    EXPECT_EQ(states(), "011");

    // With no lamps there is no next index to move to. Half a second is time for several flashes,
    // and lastFlashed still has to read 0.
    flasher->lights.clear();
    flasher->alternates = true;
    Step(30, 1.f / 60.f);
    EXPECT_EQ(flasher->lastFlashed, 0);
}

TEST_F(ScenePropsTest, AnEffectShowsFromItsWaitForItsTimeThenStopsUntilTheNextEmit) {
    auto* sparks = GameObject::Create("Sparks");
    auto* renderer = sparks->AddComponent<ModelRenderer>();
    // The renderer starts off, so finding it on later shows that the effect switched it on.
    renderer->SetEnabled(false);
    auto* effect = sparks->AddComponent<ParticleController>();
    effect->emitWait = 2.f;
    effect->emitTime = 1.f;
    effect->stopRendererAtFinish = true;
    auto* group = GameObject::Create("Fireworks")->AddComponent<ParticleGroupController>();
    group->particles.emplace_back(effect);
    Step();
    group->playAll();
    // The effect should show from 2 s to 3 s after playAll. The checks fall at 110 frames (1.83
    // s), 130 (2.17 s), 170 (2.83 s) and 185 (3.08 s), just outside and just inside both ends.
    Step(110, 1.f / 60.f); // 1.83 s later
    EXPECT_FALSE(effect->emitting);
    Step(20, 1.f / 60.f);
    EXPECT_TRUE(effect->emitting);
    EXPECT_TRUE(renderer->enabled());
    Step(40, 1.f / 60.f); // 2.83 s after the emit
    EXPECT_TRUE(effect->emitting);
    Step(15, 1.f / 60.f);
    EXPECT_FALSE(effect->emitting);
    EXPECT_FALSE(renderer->enabled());
    // Five more seconds are longer than the 3 s of wait and show together, which leaves time for
    // an unwanted second round to begin.
    Step(300, 1.f / 60.f);
    EXPECT_FALSE(effect->emitting);
}

// While the effect shows, its particle system sends `rate` particles a second up its cone; once it
// stops, those in the air live out their lifetime and no more leave.
TEST_F(ScenePropsTest, AnEffectsParticlesLeaveWhileItShowsAndLiveOutTheirTime) {
    auto* fountain = GameObject::Create("Fountain");
    auto* particles = fountain->AddComponent<ParticleSystem>();
    particles->rate = 60.f;
    particles->lifetime = 0.5f;
    particles->speed = 2.f;
    particles->spread = 10.f;
    auto* effect = fountain->AddComponent<ParticleController>();
    effect->emitTime = 1.f;
    // Half a second passes without an emit: the controller has to hold the particle system back,
    // although its rate is already set.
    Step(30, 1.f / 60.f);
    EXPECT_TRUE(particles->particles().empty());

    effect->emit();
    Step(30, 1.f / 60.f);
    EXPECT_TRUE(particles->emitting);
    // At 60 a second, half a second sends about 30 particles, and with a 0.5 s lifetime the first
    // are just about to expire. The margin of 2 covers those at either edge.
    EXPECT_NEAR(static_cast<double>(particles->particles().size()), 29.0, 2.0);
    for (const ParticleSystem::Particle& particle : particles->particles()) {
        // A particle still at the origin has no direction, and normalizing a zero vector would
        // give NaN.
        if (glm::length(particle.position) < 1e-4f) continue;
        const float angle = glm::degrees(std::acos(glm::dot(glm::normalize(particle.position), Vector3(0.f, 1.f, 0.f))));
        EXPECT_LE(angle, 10.1f);
    }
    Step(45, 1.f / 60.f); // 1.25 s after the emit: stopped a quarter of a second ago
    EXPECT_FALSE(particles->emitting);
    EXPECT_FALSE(particles->particles().empty());
    // This makes 95 frames, or 1.58 s. The last particles left at about 1 s and live 0.5 s, so
    // they are gone by 1.5 s.
    Step(20, 1.f / 60.f);
    EXPECT_TRUE(particles->particles().empty());
}

TEST_F(ScenePropsTest, StaticSceneryStopsCastingShadows) {
    auto* scenery = GameObject::Create("Static");
    auto* wall = GameObject::Create("Wall", &scenery->transform())->AddComponent<ModelRenderer>();
    auto* hidden = GameObject::Create("Shelf", &scenery->transform());
    auto* shelf = hidden->AddComponent<ModelRenderer>();
    // An inactive object has to be covered too, or the shelf would cast shadows once it was shown.
    // The count of 2 below is the wall and this shelf, without the person outside the static
    // group.
    hidden->SetActive(false);
    auto* outside = GameObject::Create("Person")->AddComponent<ModelRenderer>();
    auto* switcher = GameObject::Create("Shadow Switch")->AddComponent<SwitchOffDynamicShadows>();
    switcher->staticObjects = scenery;
    Step();
    EXPECT_FALSE(wall->castShadows);
    EXPECT_FALSE(shelf->castShadows);
    EXPECT_TRUE(outside->castShadows);
    EXPECT_EQ(switcher->renderers.size(), 2u);
}

TEST_F(ScenePropsTest, TheChannelEffectSetsItsKeywordsOnTheStoredMaterialForEachPicture) {
    // Without the stored material the effect says so and switches off.
    DataFolder::SetContentRoot(dataDir);
    // The content root points at the test's own data folder here, where the material is not found.
    // It is switched to the real data before the second effect is made.
    auto* bare = GameObject::Create("Other Camera")->AddComponent<ShaderControl::Effect>();
    Step();
    EXPECT_FALSE(bare->enabled());
    EXPECT_TRUE(logs.Contains("ShaderControl::Effect::Could not load ChromaScreen mat. File is missing? Disabling",
                              LogLevel::Error));

    DataFolder::SetContentRoot(SourcePath("data"));
    auto* camera = GameObject::Create("Main Camera");
    auto* effect = camera->AddComponent<ShaderControl::Effect>();
    effect->keywords = {"ENABLE_RED_CHANNEL", "ENABLE_BLUE_CHANNEL"};
    Step();
    const ShaderMaterial* material = effect->OnRenderImage();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->name, "ChromaScreen");
    EXPECT_EQ(material->shader, "ChannelMask");
    EXPECT_TRUE(material->IsKeywordEnabled("ENABLE_RED_CHANNEL"));
    EXPECT_FALSE(material->IsKeywordEnabled("ENABLE_GREEN_CHANNEL"));
    effect->keywords = {"ENABLE_GREEN_CHANNEL"};
    // The red and blue keywords set by the earlier call have to be gone, so a call replaces the
    // material's keywords and does not add to them.
    EXPECT_THAT(effect->OnRenderImage()->shaderKeywords(), ::testing::ElementsAre("ENABLE_GREEN_CHANNEL"));
}

TEST_F(ScenePropsTest, LightProbesAreCopiedAndKeptWhileTheAmbientIsRemembered) {
    // Both settings are made before the component exists, because it takes its copies of them when
    // it starts.
    RenderSettings::SetAmbientLight(Color(0.2f, 0.3f, 0.4f, 1.f));
    RenderSettings::SetLightProbes({0.5f, 0.25f, 0.125f});
    auto* probes = GameObject::Create("Probes")->AddComponent<ChangeLightProbes>();
    Step();
    EXPECT_EQ(probes->startAmbient, Color(0.2f, 0.3f, 0.4f, 1.f));
    EXPECT_THAT(probes->originalCoefficents, ::testing::ElementsAre(0.5f, 0.25f, 0.125f));
    EXPECT_TRUE(probes->IsInvoking("UpdateLightProbes"));
    // Two seconds pass with the ambient light unchanged and UpdateLightProbes scheduled; the
    // probes must keep their original coefficients.
    Step(120, 1.f / 60.f);
    EXPECT_THAT(RenderSettings::lightProbes(), ::testing::ElementsAre(0.5f, 0.25f, 0.125f));
}

} // namespace
