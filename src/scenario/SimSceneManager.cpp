/*
 * Brings a scenario's scene up in a coroutine and then populates it. LoadScene starts DoLoad on
 * the registered manager; DoLoad either resets the scene already loaded or loads another one, and
 * both ways end in OnSceneReady, which registers the narrator, spawns the characters and places
 * the player. Because DoLoad waits across frames, it remembers which scenario load it serves and
 * skips OnSceneReady when that load is no longer the current one. The loaded flag, the progress
 * task and the instance are static, so they are shared by all calls.
 */
#include "scenario/SimSceneManager.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WallClock.h"
#include "online/SessionLogTime.h"
#include "scenario/Role.h"
#include "scenario/Scenario.h"
#include "world/Conversationalist.h"
#include "world/InteractiveObject.h"
#include "world/PlayerManager.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SimSceneManager, Engine::Behaviour, "Velmora.SimSceneManager") {
    type.Field("narrator", &SimSceneManager::narrator);
}

namespace {
Engine::StaticReset reset{[] {
    SimSceneManager::sceneIsLoaded = false;
    SimSceneManager::loadTask.reset();
    SimSceneManager::instance.Reset();
}};

// The scenario load the scene load serves; a later load or an unload makes it stale.
struct LoadOwner {
    // Held as a Ref because the scenario may be destroyed while the scene load is waiting.
    Engine::Ref<Scenario> scenario;
    std::uint64_t generation = 0;

    static LoadOwner Current() {
        Scenario* running = Globals::scenario.Get();
        return {Engine::Ref<Scenario>(running), running ? running->LoadGeneration() : 0};
    }
    // Both the scenario and its generation must match: a load begun at generation 3 is stale once
    // the same scenario reaches 4. With no scenario at the start this is false, so such a load
    // never reaches OnSceneReady.
    bool StillCurrent() const {
        const Scenario* running = scenario.Get();
        return running && running == Globals::scenario.Get() && running->LoadGeneration() == generation;
    }
};
} // namespace

Conversationalist* SimSceneManager::FindNarrator() {
    SimSceneManager* self = instance.Get();
    if (self && self->narrator) return self->narrator.Get();
    // This manager outlives scenes; each scene brings its own narrator.
    for (Conversationalist* character : Engine::ObjectQueries::FindObjectsOfType<Conversationalist>(true))
        if (character->npcID == NarratorId) {
            // Remembered for later calls; without a manager instance the narrator is still
            // returned, only not kept.
            if (self) self->narrator = character;
            return character;
        }
    return nullptr;
}

void SimSceneManager::ResetInteractiveObjects() {
    // Collected first: a reset may change the index.
    std::vector<Engine::Ref<InteractiveObject>> objects;
    for (const auto& [name, list] : InteractiveObject::interactiveObjectIndex)
        objects.insert(objects.end(), list.begin(), list.end());
    // An earlier reset may have destroyed a later object, so each reference is resolved just
    // before its use.
    for (const auto& object : objects)
        if (InteractiveObject* live = object.Get()) live->ResetState();
}

void SimSceneManager::Awake() {
    instance = this;
}

void SimSceneManager::LoadScene(const std::string& sceneName) {
    SimSceneManager* manager = Globals::sceneManager.Get();
    if (!manager) {
        Engine::Log::Error("SimSceneManager::LoadScene:: There is no scene manager to load " + sceneName);
        return;
    }
    manager->StartCoroutine(manager->DoLoad(sceneName));
}

// The name is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
Engine::Routine SimSceneManager::DoLoad(std::string sceneName) {
    // Captured before the first wait, while the running scenario is still the one that asked for
    // this scene.
    const LoadOwner owner = LoadOwner::Current();
    // The name alone is not enough: a scene of that name which this manager did not load goes
    // through the full load below.
    if (sceneIsLoaded && Engine::SceneManager::GetActiveScene().name() == sceneName) {
        // The scene is reused: what the last scenario moved or took goes back first.
        ResetInteractiveObjects();
        co_await Engine::EndOfFrame();
        co_await Engine::EndOfFrame();
        if (owner.StillCurrent()) OnSceneReady();
        co_return;
    }
    // Cleared before anything can fail, so after a missing scene or a failed load the next request
    // takes the full path, even for the scene that was active before.
    sceneIsLoaded = false;
    if (Scenario* scenario = owner.scenario.Get()) scenario->BeforeSceneChange();
    if (!Engine::SceneManager::HasScene(sceneName)) {
        Notices::DisplayErrorMessage("Sorry, the scene " + sceneName +
                                         " cannot be loaded at this time. It does not exist in this version.",
                                     "Error");
        co_return;
    }
    loadTask = ProgressTasks::AddTask("Load scene", true);
    const std::shared_ptr<Engine::AsyncOperation> loading = Engine::SceneManager::LoadSceneAsync(sceneName);
    while (!loading->isDone) {
        loadTask->SetProgress(loading->progress);
        co_await Engine::NextFrame();
    }
    if (loading->failed) {
        // The task has to be completed on this early exit too, since the completion at the end is
        // not reached.
        ProgressTasks::CompleteTask(loadTask.get());
        Notices::DisplayErrorMessage(
            "Sorry, the scene " + sceneName + " cannot be loaded at this time. " + loading->error, "Error");
        co_return;
    }
    sceneIsLoaded = true;
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    // Must come before OnSceneReady, because SpawnPlayer looks its spawn point up by name.
    SpawnManager::RefreshSpawnPoints();
    if (owner.StillCurrent()) OnSceneReady();
    ProgressTasks::CompleteTask(loadTask.get());
}

void SimSceneManager::OnSceneReady() {
    Engine::Log::Info("SimSceneManager::OnSceneReady called at " +
                      SessionLogTime::FormatUtc(Engine::WallClock::NowUtc()));
    // The narrator is entered in the character registry and marked ready before the scenario's own
    // characters are spawned.
    if (Conversationalist* sceneNarrator = FindNarrator()) {
        Conversationalist::allConversationalists[std::string(NarratorId)] = sceneNarrator;
        sceneNarrator->ready = true;
    }
    Scenario* scenario = Globals::scenario.Get();
    if (!scenario) {
        Engine::Log::Error("SimSceneManager::OnSceneReady:: There is no scenario to play in the scene.");
        return;
    }
    // A result without a value leaves the scenario's present characters in place.
    if (auto spawned = scenario->LoadNPCs("/scenario/NPCs/NPC", "")) scenario->npcs = std::move(*spawned);
    scenario->LoadSpecific();
    SpawnPlayer();
    PlayerManager* player = Globals::playerManager.Get();
    if (!player) return;
    // The role is set before SimulationStarted, so it is in place when the player manager starts.
    player->role = Role::IndexToEnum(UserSettings::playerDefaultRole);
    player->SimulationStarted();
}

void SimSceneManager::SpawnPlayer() {
    const Scenario* scenario = Globals::scenario.Get();
    std::string pointName = scenario ? scenario->playerSpawn : std::string();
    // An empty name passes this test as well as one of spaces only, since all_of is true for an
    // empty range. Either is replaced by the default role's name, or by "default" if the role has
    // none.
    if (std::all_of(pointName.begin(), pointName.end(), [](unsigned char c) { return std::isspace(c); }))
        pointName = Role::ToString(UserSettings::playerDefaultRole).value_or("default");
    const SpawnManager* spawner = Globals::spawnManager.Get();
    if (!spawner) {
        Engine::Log::Error("SimSceneManager::SpawnPlayer:: There is no spawn manager to place the player.");
        return;
    }
    SpawnPoint* point = SpawnManager::GetSpawnPoint(pointName);
    if (!point) return;
    const Engine::Template* body = spawner->GetPlayerTemplate(UserSettings::playerAvatar);
    if (!body) {
        // The avatar number comes from a stored preference and may not fit this scene's templates.
        Engine::Log::Warning("SimSceneManager::SpawnPlayer:: No player avatar " +
                             std::to_string(UserSettings::playerAvatar) + "; using the first.");
        body = spawner->GetPlayerTemplate(0);
    }
    // If even template 0 is missing, the avatar is null, and that null is what the player manager
    // receives below.
    Engine::GameObject* avatar = body ? point->Spawn(body, true) : nullptr;
    if (PlayerManager* player = Globals::playerManager.Get()) {
        Engine::Log::Info("SimNetworkManager::SpawnPlayer Setting playerManager avatar");
        player->playerName = UserSettings::playerName;
        player->avatar = avatar;
        player->headAttachment = Engine::GameObject::Find("AttachToPlayerHead");
    }
    SessionActions::Log("player spawned", point->name());
}

} // namespace Velmora
