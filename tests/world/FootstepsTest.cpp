/*
 * Checks which footstep sound is heard, when, and from how far away, for animated bodies and for
 * the player, and then how cough clips are named. The fixture lays out floors and sets of clips
 * that the body tests share; a test moves a body by hand and advances time in steps of 0.02 s, so
 * a touchdown happens exactly when the body is lowered. Clip names tell which set was chosen.
 */
#include "core/Globals.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"
#include "world/AudioRoundRobin.h"
#include "world/Footsteps.h"
#include "world/GroundSurface.h"
#include "world/PlayCough.h"
#include "world/PlayerFootsteps.h"
#include "world/RoundRobinManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmora;
using Engine::GameObject;

namespace {

// Floors side by side along x, each 4 m wide with its top at y = 0: tiles, a bare floor, and one
// whose surface has no set; a camera at the origin.
class FootstepsTest : public Testing::EngineTest {
protected:
    FootstepsTest() {
        Set("default", "Footstep1");
        Set("tiles", "FootstepTiles1");
        Globals::roundRobinManager = GameObject::Create("Managers")->AddComponent<RoundRobinManager>();
        Floor("Tiled Floor", 0.f, "tiles");
        Floor("Bare Floor", 4.f, "");
        Floor("Carpet", 8.f, "carpet");
        GameObject* camera = GameObject::Create("Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Engine::Camera>();
    }

    static void Set(const std::string& surface, const char* clip) {
        auto* set = GameObject::Create("Footsteps " + surface)->AddComponent<AudioRoundRobin>();
        set->surfaceName = surface;
        set->clips.push_back(Engine::AudioClipLibrary::Load(clip));
    }

    static void Floor(const std::string& name, float x, const std::string& surface) {
        GameObject* floor = GameObject::Create(name);
        // The box is 0.1 thick and centred at -0.05, which brings its top to 0. The one at x = 4
        // covers x from 2 to 6 and so meets its neighbours without a gap.
        floor->transform().SetPosition({x, -0.05f, 0.f});
        floor->transform().localScale = {4.f, 0.1f, 4.f};
        floor->AddComponent<Engine::BoxCollider>();
        // An empty name leaves the component off altogether, which is a different case from a
        // surface name that no set carries. Both must fall back to the default set.
        if (!surface.empty()) floor->AddComponent<GroundSurface>()->surfaceName = surface;
    }

    // A body whose toe bones rest `toeHeight` above its feet's floor.
    static Footsteps& Body(const std::string& name, float toeHeight = 0.03f) {
        GameObject* body = GameObject::Create(name);
        GameObject* hips = GameObject::Create("mixamorig:Hips");
        hips->transform().SetParent(&body->transform(), false);
        for (const std::string side : {"Left", "Right"}) {
            // Each new bone becomes the parent of the next, so this ends at the toe, the only bone
            // that is raised. The rest stay at the body's origin.
            Engine::Transform* bone = &hips->transform();
            for (const std::string part : {"UpLeg", "Leg", "Foot", "ToeBase"}) {
                GameObject* child = GameObject::Create("mixamorig:" + side + part);
                child->transform().SetParent(bone, false);
                bone = &child->transform();
            }
            bone->SetPosition({0.f, toeHeight, 0.f});
        }
        // Added last, so that the whole skeleton exists whenever the component looks for its toes.
        return *body->AddComponent<Footsteps>();
    }

    // Reads the left foot only. A missing source, a stopped one and one without a clip all give an
    // empty string, so a test can compare for silence directly.
    static std::string Playing(const Footsteps& steps) {
        const Engine::AudioSource* audio = steps.leftFootAudio.Get();
        return audio && audio->isPlaying() && audio->clip ? audio->clip->name() : "";
    }

    void PhysicsSteps(int count) { Step(count, 0.02f); }
};

TEST_F(FootstepsTest, EachFootSoundsOnceAtTouchdownWithTheSetOfTheFloorUnderIt) {
    struct Case {
        float x;
        const char* clip;
    };
    for (const Case& c : {Case{0.f, "FootstepTiles1"}, Case{4.f, "Footstep1"}, Case{8.f, "Footstep1"}}) {
        Footsteps& steps = Body("Walker at " + std::to_string(c.x));
        steps.transform().SetPosition({c.x, 0.f, 0.f});
        PhysicsSteps(1);
        EXPECT_EQ(Playing(steps), c.clip) << c.x;
        EXPECT_FLOAT_EQ(steps.leftFootAudio->spatialBlend, 1.f);
        PhysicsSteps(20); // the clip ends; the foot is still down
        EXPECT_EQ(Playing(steps), "") << "no second step while the foot rests, at " << c.x;

        // Lifts the toe to 0.23 for one step. Without being seen off the ground, the foot would
        // count as still resting and the lowering would make no sound.
        steps.transform().SetPosition({c.x, 0.2f, 0.f});
        PhysicsSteps(1);
        steps.transform().SetPosition({c.x, 0.f, 0.f});
        PhysicsSteps(1);
        EXPECT_EQ(Playing(steps), c.clip) << "lifted and put down again, at " << c.x;
        steps.gameObject().SetActive(false);
    }
    EXPECT_TRUE(logs.Contains("Couldn't find a footstep audio round robin for carpet"));
}

TEST_F(FootstepsTest, StepsAreHeardOnlyWithinTenMetresOfTheCamera) {
    Footsteps& steps = Body("Far Walker");
    // The floors end at z = 2, so nothing lies under the body here, and the test reads the enabled
    // flag instead of a sound. The body must be switched on again from 9 m, so the distance has to
    // be checked even while the component is disabled.
    steps.transform().SetPosition({0.f, 0.f, 11.f});
    Step(50, 0.02f);
    EXPECT_FALSE(steps.enabled());
    steps.transform().SetPosition({0.f, 0.f, 9.f});
    Step(40, 0.02f);
    EXPECT_TRUE(steps.enabled()) << "re-enabled within 0.8 s";
}

TEST_F(FootstepsTest, ABodyWithoutToeBonesSaysSoPerFootAndIsSilent) {
    auto* steps = GameObject::Create("Boxy")->AddComponent<Footsteps>();
    PhysicsSteps(2);
    EXPECT_TRUE(logs.Contains("Could not find left foot for Boxy"));
    EXPECT_TRUE(logs.Contains("Could not find right foot for Boxy"));
    // With no toe found, the foot gets no audio source at all, rather than a silent one.
    EXPECT_FALSE(steps->leftFootAudio);
}

TEST_F(FootstepsTest, ThePlayerStepsLeftThenRightWhileAKeyIsHeldAndAReleaseStopsTheStep) {
    GameObject* player = GameObject::Create("Player");
    auto* audio = player->AddComponent<Engine::AudioSource>();
    // Otherwise the source could be playing before any step is taken, and isPlaying would prove
    // nothing.
    audio->playOnAwake = false;
    auto* steps = player->AddComponent<PlayerFootsteps>();
    // Longer than the gap between steps, so that a release finds the step still playing.
    steps->footstepTilesSoundL = Engine::AudioClipLibrary::Load("male-severe-wet-cough");
    // The two sides get different clips, so the clip on the source tells which foot stepped last.
    steps->footstepTilesSoundR = Engine::AudioClipLibrary::Load("female-severe-wet-cough");
    steps->timeBetweenSteps = 0.1f;
    // Lets 0.2 s pass, twice the gap between steps, so the first step can sound on the frame after
    // the key goes down.
    Step(1, 0.2f);
    Engine::InputInjector::PressKey("w");
    Step(1, 0.02f);
    ASSERT_TRUE(audio->isPlaying());
    EXPECT_EQ(audio->clip, steps->footstepTilesSoundL);
    EXPECT_FLOAT_EQ(audio->volume, 0.15f);
    // Waits for the change of foot for at most 200 steps, 4 s, and stops on the step that brings
    // it, so the count is still 2.
    for (int i = 0; i < 200 && audio->clip == steps->footstepTilesSoundL; ++i) Step(1, 0.02f);
    EXPECT_EQ(audio->clip, steps->footstepTilesSoundR);
    EXPECT_EQ(steps->stepCount, 2);
    Engine::InputInjector::ReleaseKey("w");
    Step(1, 0.02f);
    EXPECT_FALSE(audio->isPlaying());
}

TEST_F(FootstepsTest, CoughsAreChosenBySexSeverityAndWetnessAndAllAreShipped) {
    EXPECT_EQ(PlayCough::ClipName("Little girl", 0.6f, true), "female-severe-wet-cough");
    // 0.5 is still light while 0.6 above is severe, so the boundary lies between them. The name
    // also contains "man", which must not make it male.
    EXPECT_EQ(PlayCough::ClipName("WomanCasual", 0.5f, false), "female-light-dry-cough");
    EXPECT_EQ(PlayCough::ClipName("middle_aged_man", 0.9f, false), "male-severe-dry-cough");
    // Runs through all eight combinations, with severity at its two ends, so a clip name that
    // cannot be loaded fails here.
    for (const char* sex : {"Man", "Woman"})
        for (float coughing : {0.f, 1.f})
            for (bool wet : {false, true})
                EXPECT_TRUE(Engine::AudioClipLibrary::Load(PlayCough::ClipName(sex, coughing, wet)))
                    << PlayCough::ClipName(sex, coughing, wet);
}

} // namespace
