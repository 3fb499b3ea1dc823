/*
 * Covers what happens to the player around a scenario's start: the instruments put in the
 * inventory, scripted walks, the set-up of avatar and view, teleporting, and objects shown to
 * moderators. The fixture makes a player manager and a scenario on one object; tests add an
 * avatar, a view carrier or a fader as needed and leave them out to check the logged fallback.
 * Several components look for their partners when they are added, so the order in which a test
 * creates its objects is part of the test.
 */
#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/io/KeyValueStore.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "online/SessionManager.h"
#include "scenario/Scenario.h"
#include "scenario/WalkerDestination.h"
#include "support/EngineTest.h"
#include "ui/Fader.h"
#include "world/DisableIfNotModerator.h"
#include "world/DisableableMouseLook.h"
#include "world/PlayerAnimationController.h"
#include "world/PlayerManager.h"
#include "world/PlayerNetworked.h"
#include "world/TakeableObject.h"
#include "world/Teleporter.h"

#include <algorithm>
#include <string>
#include <vector>

using Engine::GameObject;
using Velmora::DisableableMouseLook;
using Velmora::PlayerManager;

namespace {

class PlayerAvatarTest : public Testing::EngineTest {
protected:
    PlayerAvatarTest() {
        GameObject* managers = GameObject::Create("Managers");
        player = managers->AddComponent<PlayerManager>();
        Velmora::Globals::scenario = managers->AddComponent<Velmora::Scenario>();
    }

    // Keeps the inventory's order and skips entries whose object has been destroyed.
    std::vector<std::string> CarriedNames() const {
        std::vector<std::string> names;
        for (const auto& carried : player->inventory)
            if (carried) names.push_back(carried->objectName);
        return names;
    }

    PlayerManager* player = nullptr;
};

TEST_F(PlayerAvatarTest, EveryScenarioStartsWithFreshFistsAndThermometerOutOfSight) {
    player->spawnWithFists = player->spawnWithThermometer = true;
    player->avatar = GameObject::Create("Avatar");
    player->SimulationStarted();
    EXPECT_EQ(CarriedNames(), (std::vector<std::string>{"fists", "thermometer"}));
    // Holds on to the first fists, to see below that the second start destroys them instead of
    // keeping or reusing them.
    const Engine::Ref<GameObject> firstFists = player->playerFists;
    ASSERT_TRUE(firstFists);
    // A thousand metres below the scene: the object has to exist to be carried but must not be
    // seen.
    EXPECT_EQ(firstFists->transform().position(), Engine::Vector3(0.f, -1000.f, 0.f));
    EXPECT_TRUE(player->inventory.front()->isTaken);

    player->SimulationStarted();
    // The step lets the old instruments' destruction take effect. The inventory must then hold two
    // entries again, not four.
    Step();
    EXPECT_FALSE(firstFists);
    EXPECT_EQ(CarriedNames(), (std::vector<std::string>{"fists", "thermometer"}));
    // No menu object in this scene, and no walker on this avatar.
    EXPECT_TRUE(logs.Contains("PlayerManager::SimulationStarted::Couldn't find an InventoryMenu on the Menus game object."));
    EXPECT_FALSE(player->playerWalker);
}

// A template without the instrument it should hold, even one with something else to carry, gives none.
TEST_F(PlayerAvatarTest, AnInstrumentTemplateWithoutItsInstrumentIsLeftOutOfTheInventory) {
    // These templates are registered under the instruments' names. The first has no component at
    // all; the second can be carried and is even called "thermometer", but that is not enough to
    // make it the instrument.
    ASSERT_TRUE(Engine::Template::RegisterFromText(R"(<templates>
        <template name="Fists"><object name="Fists"/></template>
        <template name="Thermometer"><object name="Thermometer">
          <component type="Velmora.TakeableObject"><field name="objectName" value="thermometer"/></component>
        </object></template></templates>)"));
    player->spawnWithFists = player->spawnWithThermometer = true;
    player->SimulationStarted();
    // Gives the rejected objects a frame to disappear, as neither may stay behind in the scene.
    Step();
    EXPECT_TRUE(player->inventory.empty());
    EXPECT_FALSE(player->playerFists);
    EXPECT_EQ(GameObject::Find("Fists"), nullptr);
    EXPECT_EQ(GameObject::Find("Thermometer"), nullptr);
    EXPECT_TRUE(logs.Contains("PlayerManager::SimulationStarted::Tried to spawn with fists but couldn't."));
    // This test sets no avatar, so the start also reports the missing player.
    EXPECT_TRUE(logs.Contains("PlayerManager::SimulationStarted::The simulation has started but no player has been spawned!"));
}

TEST_F(PlayerAvatarTest, TakingTheSameObjectTwiceKeepsOneEntry) {
    auto* packet = GameObject::Create("Packet")->AddComponent<Velmora::TakeableObject>();
    player->take(packet);
    // The second call must find the object already carried; otherwise the inventory would list it
    // twice.
    player->take(packet);
    EXPECT_EQ(player->inventory.size(), 1u);
    EXPECT_TRUE(packet->isTaken);
}

TEST_F(PlayerAvatarTest, AScriptedWalkWithoutADestinationOrAnAvatarLogsAndEnds) {
    Velmora::WalkerDestination none = Velmora::WalkerDestination::CreateDefaultInstance();
    // Cleared explicitly, so the case doesn't depend on what the default instance contains.
    none.destination.clear();
    // The log line is checked without a step: the coroutine runs up to its first wait as soon as
    // it is started.
    player->StartCoroutine(player->SetDestination(none));
    EXPECT_TRUE(logs.Contains("PlayerManager::SetDestination::No destination given; the player stays."));

    // The waypoint exists, so the walk can fail only for want of an avatar. The destination below
    // is given without the word "Waypoint".
    GameObject::Create("Counter Waypoint");
    Velmora::WalkerDestination counter = Velmora::WalkerDestination::CreateDefaultInstance();
    counter.destination = "Counter";
    // No delay, so three frames are enough to reach the check for the avatar.
    counter.delay = 0.f;
    player->StartCoroutine(player->SetDestination(counter));
    Step(3);
    EXPECT_TRUE(logs.Contains("PlayerManager::SetDestination::No player has been spawned to walk to Counter."));
    EXPECT_FALSE(logs.Contains("Trying to walk to"));
}

TEST_F(PlayerAvatarTest, TheAvatarSetsUpTheViewAndReportsItsSpawn) {
    Velmora::UserSettings::playerName = "Ada";
    GameObject* parent = GameObject::Create("Player Parent");
    GameObject* carrier = GameObject::Create("AttachToPlayerHead");
    carrier->AddComponent<DisableableMouseLook>();
    GameObject* avatar = GameObject::Create("Avatar");
    avatar->transform().SetPosition({2.f, 0.f, 3.f});
    // The carrier is left unturned, so the 180 degrees found on it later must come from the
    // avatar.
    avatar->transform().SetRotation(Engine::EulerRotation({0.f, 180.f, 0.f}));
    GameObject* mount = GameObject::Create("Camera Mount");
    mount->transform().SetParent(&avatar->transform(), false);
    mount->transform().localPosition = {0.f, 1.7f, 0.f};
    auto* setup = avatar->AddComponent<Velmora::PlayerNetworked>();
    // Both mounts are set before the first step, in which the set-up uses them; here one transform
    // serves for both.
    setup->cameraMount = &mount->transform();
    setup->cameraMountNoBob = &mount->transform();
    // Shows that the view starts paused, so that the unpaused state after the step is the work of
    // the avatar's set-up.
    ASSERT_TRUE(DisableableMouseLook::mouseLookPaused);

    Step();
    EXPECT_EQ(player->avatar.Get(), avatar);
    EXPECT_EQ(player->headAttachment.Get(), carrier);
    EXPECT_EQ(player->playerName, "Ada");
    EXPECT_NE(avatar->GetComponent<Velmora::PlayerAnimationController>(), nullptr);
    EXPECT_EQ(DisableableMouseLook::xRotatingObject.Get(), avatar);
    EXPECT_FALSE(DisableableMouseLook::mouseLookPaused);
    EXPECT_NEAR(carrier->transform().eulerAngles().y, 180.f, 0.01f);
    EXPECT_TRUE(logs.Contains("Event fired: player.spawn"));
    EXPECT_TRUE(logs.Contains("Event fired: player.gamercontrols"));

    // The carrier and the player's parent go where the avatar goes.
    avatar->transform().SetPosition({-1.f, 0.f, 0.5f});
    Step();
    // The carrier follows the mount, 1.7 above the avatar, while the parent follows the avatar
    // itself. The mount's offset is purely vertical, so the avatar's half turn doesn't shift it
    // sideways.
    EXPECT_EQ(carrier->transform().position(), Engine::Vector3(-1.f, 1.7f, 0.5f));
    EXPECT_EQ(parent->transform().position(), Engine::Vector3(-1.f, 0.f, 0.5f));
}

} // namespace

namespace {

TEST_F(PlayerAvatarTest, WithoutAScreenFaderTheTeleporterStillMovesThePlayerAndRecentresTheView) {
    GameObject* avatar = GameObject::Create("Avatar");
    player->avatar = avatar;
    avatar->transform().SetRotation(Engine::EulerRotation({0.f, 30.f, 0.f}));
    GameObject* carrier = GameObject::Create("AttachToPlayerHead");
    // Assigned by hand because this carrier has no mouse look component, and recentring the view
    // needs both targets.
    DisableableMouseLook::rotatingObject = carrier;
    DisableableMouseLook::xRotatingObject = avatar;
    GameObject* door = GameObject::Create("Door");
    door->transform().SetPositionAndRotation({4.f, 0.f, -2.f}, Engine::EulerRotation({0.f, 270.f, 0.f}));

    auto* teleporter = GameObject::Create("Teleporter")->AddComponent<Velmora::Teleporter>();
    // Logged as soon as the component is added: it looks for the fade screen then, not when a
    // teleport is asked for.
    EXPECT_TRUE(logs.Contains("Could not find GUI_FadeScreen! Teleporting will not work."));
    teleporter->SetupTeleporter(&door->transform(), 0.3f);
    EXPECT_TRUE(logs.Contains("Teleporter::SetupTeleporter:: Cannot do fade, can't find a fader!"));
    // The missing fader is reported, but the teleport still enters its first phase and moves on to
    // the second after the wait.
    EXPECT_EQ(teleporter->teleportingPhase(), 1);
    Step(12);
    EXPECT_EQ(teleporter->teleportingPhase(), 2);
    EXPECT_EQ(avatar->transform().position(), Engine::Vector3(4.f, 0.f, -2.f));
    // The view started at 0 and the avatar at 30, so 270 shows that both took over the door's
    // direction.
    EXPECT_NEAR(carrier->transform().eulerAngles().y, 270.f, 0.01f);
}

// With the scene's fade screen the teleport fades to black first, through the menus' fader.
TEST_F(PlayerAvatarTest, TheTeleporterFadesTheScreenToBlackFirst) {
    player->avatar = GameObject::Create("Avatar");
    // Made before the teleporter, which looks for the fade screen when it is added.
    auto* fader = GameObject::Create("GUI_FadeScreen")->AddComponent<Velmora::Fader>();
    GameObject* door = GameObject::Create("Door");
    auto* teleporter = GameObject::Create("Teleporter")->AddComponent<Velmora::Teleporter>();
    teleporter->SetupTeleporter(&door->transform(), 0.3f);
    // Checked without a step: the fade begins within SetupTeleporter.
    EXPECT_TRUE(fader->fading);
    EXPECT_TRUE(fader->fadeToBlack);
    EXPECT_FALSE(logs.Contains("Could not find GUI_FadeScreen! Teleporting will not work."));
    EXPECT_FALSE(logs.Contains("Teleporter::SetupTeleporter:: Cannot do fade, can't find a fader!"));
}

TEST_F(PlayerAvatarTest, OnlyASignedInModeratorSeesAModeratorsObject) {
    auto* session = GameObject::Create("Session")->AddComponent<Velmora::SessionManager>();
    // Names are separated by commas, may contain a space and must match in case, so "MOD_ANN" is
    // refused. The last three rows lack one thing in turn: a user name, a session or the list
    // itself.
    const struct {
        const char* moderators;
        bool signedIn;
        const char* username;
        bool shown;
    } cases[] = {
        {"mod_ann,Mod Ben", true, "mod_ann", true},
        {"mod_ann,Mod Ben", true, "Mod Ben", true},
        {"mod_ann,Mod Ben", true, "MOD_ANN", false},
        {"mod_ann,Mod Ben", true, "", false},
        {"mod_ann,Mod Ben", false, "mod_ann", false},
        {"", true, "mod_ann", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moderators << " / " << c.username << (c.signedIn ? "" : " (no session)"));
        Engine::KeyValueStore::SetString(Velmora::DisableIfNotModerator::ModeratorsSetting, c.moderators);
        session->username = c.username;
        // List, user name and session are in place before the component is added, because it
        // decides at that moment; the result is read without a step.
        Velmora::Globals::sessionManager = c.signedIn ? session : nullptr;
        GameObject* tools = GameObject::Create("Moderator Tools");
        tools->AddComponent<Velmora::DisableIfNotModerator>();
        EXPECT_EQ(tools->activeSelf(), c.shown);
        // Removed at once, so the next row starts with a new object and a new decision.
        Engine::Object::DestroyImmediate(tools);
    }
}

} // namespace
