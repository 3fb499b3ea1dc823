/*
 * Checks how a SpawnPoint copies a template into the world, keeps the copies in spawnedObjects,
 * holds to its item limit and unloads them again. Each test builds a point with MakePoint, calls
 * Spawn and reads back the returned object, the list and the log lines. Effects that may come
 * later than the call, such as deferred destruction and the seating of a character, are read after
 * Step. Scenario::editMode is state shared by all points, so the limit test sets it anew for each
 * case.
 */
#include "world/SpawnPoint.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "world/InteractiveBed.h"
#include "world/PlayerManager.h"
#include "world/Sitter.h"

#include <string>

using Engine::GameObject;
using Engine::LogLevel;
using Velmora::SpawnPoint;

namespace {

class SpawnPointTest : public Testing::EngineTest {
protected:
    SpawnPoint* MakePoint(const std::string& name, std::int32_t itemLimit = 1) {
        // The suffix becomes part of the scene name, so "Counter" is logged as "Counter Spawn
        // Point". Callers that compare log text have to count it in.
        auto* point = GameObject::Create(name + " Spawn Point")->AddComponent<SpawnPoint>();
        point->itemLimit = itemLimit;
        return point;
    }

    // Member initializers run after the EngineTest base is constructed, so these lookups can rely
    // on whatever that base sets up.
    const Engine::Template* woman = Engine::Template::Find("WomanCasual");
    const Engine::Template* man = Engine::Template::Find("ManCasual");
};

TEST_F(SpawnPointTest, SpawnsACopyOfTheTemplateWhereThePointStandsAndRemembersIt) {
    SpawnPoint* counter = MakePoint("Counter");
    counter->transform().SetPositionAndRotation(Engine::Vector3(2, 0, -1.5f),
                                                Engine::EulerRotation(Engine::Vector3(0, 90, 0)));
    GameObject* made = counter->Spawn(woman, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "WomanCasual");
    EXPECT_EQ(made->transform().position(), Engine::Vector3(2, 0, -1.5f));
    EXPECT_EQ(made->transform().parent(), nullptr);
    EXPECT_NEAR(made->transform().eulerAngles().y, 90, 1e-3);
    ASSERT_EQ(counter->spawnedObjects.size(), 1u);
    EXPECT_EQ(counter->spawnedObjects.front(), made);
    EXPECT_TRUE(logs.Contains("SpawnPoint::Spawn:: Counter Spawn Point spawned WomanCasual at (2, 0, -1.5)"));

    // Pedestrian points spawn quietly.
    logs.Clear();
    EXPECT_NE(MakePoint("Pedestrian 1")->Spawn(woman, false), nullptr);
    // Searching backwards from position 0 can match just at the start of the text, so a line fails
    // here if it begins with the prefix, not if it merely mentions it.
    for (const Engine::LogLine& line : logs.Lines()) EXPECT_EQ(line.text.rfind("SpawnPoint::", 0), std::string::npos) << line.text;
}

// With a limit of 1, the second Spawn removes WomanCasual and leaves ManCasual as the one entry.
// In edit mode both stay and the list grows to 2 despite the limit, yet the error is still logged
// and displayed. A limit of -1 keeps both and reports nothing.
TEST_F(SpawnPointTest, ItemLimitEvictsTheOldestOutsideTheEditor) {
    struct Case {
        const char* name;
        std::int32_t itemLimit;
        bool editMode;
        bool firstStays;
        bool errorShown;
    } cases[] = {
        {"limit one", 1, false, false, true},
        {"limit one while editing", 1, true, true, true},
        {"no limit", -1, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Velmora::Scenario::editMode = c.editMode;
        logs.Clear();
        SpawnPoint* point = MakePoint(std::string("Bed ") + c.name, c.itemLimit);
        // Held through a Ref because the object may be gone by the time it is checked; the Ref
        // then converts to false, where a raw pointer would dangle.
        const Engine::Ref<GameObject> first = point->Spawn(woman, false);
        GameObject* second = point->Spawn(man, false);
        // Lets a frame pass so that a destruction put off to its end has taken effect before the
        // Ref is tested.
        Step();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(static_cast<bool>(first), c.firstStays);
        EXPECT_EQ(point->spawnedObjects.size(), c.firstStays ? 2u : 1u);
        EXPECT_EQ(logs.Contains("SpawnPoint::Spawn::Item limit was reached, unloaded oldest one:WomanCasual",
                                LogLevel::Error),
                  c.errorShown);
        EXPECT_EQ(logs.Contains("Displaying Error Message " +
                                Velmora::SafeLocalize::Localize(
                                    "ErrorMessage/Multiple Actors tried to spawn on a spawn point "
                                    "that does not support this") +
                                ": " + point->name()),
                  c.errorShown);
    }
}

// Both rounds use one point with MakePoint's default limit of 1, so a first object that still
// counted would bring up the limit error.
TEST_F(SpawnPointTest, WhatIsGoneOrGoingNoLongerTakesAPlace) {
    SpawnPoint* point = MakePoint("Counter");
    for (const bool immediately : {true, false}) {
        SCOPED_TRACE(immediately ? "destroyed" : "destroyed at the end of the frame");
        logs.Clear();
        GameObject* first = point->Spawn(woman, false);
        if (immediately)
            Engine::Object::DestroyImmediate(first);
        else
            Engine::Object::Destroy(first);
        // Spawned before any Step, so in the deferred round the first object is still waiting for
        // the end of the frame and must already be left out of the count.
        GameObject* second = point->Spawn(man, false);
        Step();
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(logs.Contains("SpawnPoint::Spawn::Item limit was reached, unloaded oldest one:WomanCasual",
                                   LogLevel::Error));
        ASSERT_EQ(point->spawnedObjects.size(), 1u);
        EXPECT_EQ(point->spawnedObjects.front(), second);
        // Frees the single place again; otherwise the next round's first Spawn would itself run
        // into the limit.
        Engine::Object::DestroyImmediate(second);
    }
}

// A point with a chair sits the character down and one with a bed lays it down; with both, the bed
// wins and the chair stays unoccupied.
TEST_F(SpawnPointTest, ASpawnedCharacterIsSeatedOnePhysicsStepLater) {
    using State = Velmora::Sitter::State;
    const struct {
        const char* name;
        bool chair;
        bool bed;
    } cases[] = {{"chair", true, false}, {"bed", false, true}, {"both", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnPoint* point = MakePoint(std::string("Waiting ") + c.name);
        auto* chair = GameObject::Create("Chair")->AddComponent<Velmora::InteractiveChair>();
        auto* bed = GameObject::Create("Bed")->AddComponent<Velmora::InteractiveBed>();
        chair->mountPoint = &chair->transform();
        bed->lieMountPoint = &bed->transform();
        if (c.chair) point->chair = chair;
        if (c.bed) point->bed = bed;
        GameObject* made = point->Spawn(woman, false);
        auto* sitter = made->GetComponent<Velmora::Sitter>();
        ASSERT_NE(sitter, nullptr);
        // Spawn returns with the character still standing. The seating happens during the steps
        // below, so code that reads the state straight after Spawn must not expect a seated one.
        EXPECT_EQ(sitter->currentState, State::Standing);
        Step(3, 0.05f);
        // A bed can be handled through a chair pointer, so the same checks serve all three cases.
        Velmora::InteractiveChair* used = c.bed ? bed : chair;
        Velmora::InteractiveChair* unused = c.bed ? static_cast<Velmora::InteractiveChair*>(chair) : bed;
        EXPECT_EQ(sitter->currentState, c.bed ? State::LayingDown : State::SittingDown);
        EXPECT_EQ(sitter->occupyingObject, used);
        EXPECT_EQ(used->avatar, made);
        EXPECT_FALSE(unused->avatar);
        // Bodies take room: each case spawns into an empty place.
        for (GameObject* left : {made, &chair->gameObject(), &bed->gameObject()})
            Engine::Object::DestroyImmediate(left);
    }
}

TEST_F(SpawnPointTest, NoTemplateSpawnsNothing) {
    SpawnPoint* point = MakePoint("Counter");
    EXPECT_EQ(point->Spawn(nullptr, false), nullptr);
    EXPECT_TRUE(point->spawnedObjects.empty());
    EXPECT_TRUE(
        logs.Contains("SpawnPoint::Spawn::Tried to spawn a null object. You probably need to register it in "
                      "the SpawnManager.",
                      LogLevel::Error));
}

TEST_F(SpawnPointTest, UnloadingKeepsThePlayersAvatarUnlessAsked) {
    auto* players = GameObject::Create("Managers")->AddComponent<Velmora::PlayerManager>();
    // The limit of -1 lets avatar and customer stand in the list together; with the default of 1
    // the second Spawn would evict the first.
    SpawnPoint* point = MakePoint("Pharmacist", -1);
    const Engine::Ref<GameObject> avatar = point->Spawn(man, true);
    const Engine::Ref<GameObject> customer = point->Spawn(woman, false);
    players->avatar = avatar.Get();

    point->UnloadAll(false);
    Step();
    EXPECT_TRUE(avatar);
    EXPECT_FALSE(customer);
    // The list is emptied even though the avatar survives, so the point no longer knows of it.
    // That is why it is put back by hand before UnloadAll(true), which then destroys it.
    EXPECT_TRUE(point->spawnedObjects.empty());
    EXPECT_TRUE(logs.Contains("SpawnPoint::Unload:: Unloaded WomanCasual"));

    point->spawnedObjects.emplace_back(avatar.Get());
    point->UnloadAll(true);
    Step();
    EXPECT_FALSE(avatar);
}

} // namespace
