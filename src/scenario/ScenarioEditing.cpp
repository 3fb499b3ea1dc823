/*
 * Applies choices made by list index to the scenario and prepares a clone of another one. The
 * index setters go through At, so an index outside its list is logged and changes nothing. Only
 * SetRegion touches the disk, since the region is part of the folder name; the others change
 * fields that a later Save has to write. SaveCloned fetches a missing online scenario before it
 * hands over to MakeClone.
 */
#include "scenario/Scenario.h"

#include "core/GameSounds.h"
#include "core/Notices.h"
#include "core/UserSettings.h"
#include "engine/core/Log.h"
#include "engine/io/SafePath.h"
#include "scenario/ScenarioFolders.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"

#include <string_view>
#include <system_error>

namespace Velmora {

namespace {
constexpr std::string_view SpawnPointSuffix = " Spawn Point";
constexpr float CloneWaitStep = 0.1f;

// The entry at `i`, or nothing (logged) for an index outside the list.
template <typename List>
const typename List::value_type* At(const List& list, std::int32_t i, std::string_view setter) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    if (i >= 0 && static_cast<std::size_t>(i) < list.size()) return &list[static_cast<std::size_t>(i)];
    Engine::Log::Error("Scenario::" + std::string(setter) + "::Invalid index " + std::to_string(i) + " of " +
                       std::to_string(list.size()));
    return nullptr;
}

} // namespace

void Scenario::SetRegion(std::int32_t i) {
    const std::string* region = At(UserSettings::regions, i, "SetRegion");
    if (!region) return;
    // Checked before anything changes, as the code becomes part of a folder name.
    if (!Engine::SafePath::IsSafeName(*region)) {
        Engine::Log::Error("Scenario::SetRegion::Invalid region code " + *region);
        return;
    }
    const std::string old = scenarioManifestItem.region;
    scenarioManifestItem.region = *region;
    const bool renamed = UpdateFilenames();
    if (!renamed) {
        Notices::DisplayErrorTerm("ErrorMessage/File Already Exists");
        // The folder was not moved, so the entry must go back to the region that its name still
        // carries.
        scenarioManifestItem.region = old;
    }
    Save();
    if (renamed && old != *region) Notices::DisplayErrorTerm("ErrorMessage/Region Has Changed");
}

void Scenario::SetScene(std::int32_t i) {
    if (const std::string* scene = At(sceneNames, i, "SetScene")) sceneName = *scene;
}

void Scenario::SetPlayerSpawn(std::int32_t i) {
    const Engine::Ref<SpawnPoint>* point = At(SpawnManager::allSpawnPoints, i, "SetPlayerSpawn");
    const SpawnPoint* live = point ? point->Get() : nullptr;
    if (!live) return;
    std::string name = live->name();
    // "Counter Spawn Point" is stored as "Counter"; a name without the suffix is kept whole.
    if (name.ends_with(SpawnPointSuffix)) name.resize(name.size() - SpawnPointSuffix.size());
    Engine::Log::Info("spawn point was " + playerSpawn);
    playerSpawn = name;
    Engine::Log::Info("spawn point set to " + playerSpawn);
}

void Scenario::SetStartingMusic(std::int32_t i) {
    if (const std::string* song = At(GameSounds::SongIds(), i, "SetStartingMusic")) startingMusic = *song;
}

// The arguments are taken by value because the routine is suspended while it waits, when
// references to the caller's objects could already be gone.
Engine::Routine Scenario::SaveCloned(ScenarioManifestItem oldScenario, std::string newName,
                                     std::string newLang, std::string newRegion, std::string newScene) {
    const auto source = ScenarioFolders::CalculateScenarioDirectoryPath(
        oldScenario.local, oldScenario.scenarioName, oldScenario.language, oldScenario.region);
    std::error_code ec;
    if (source && !oldScenario.local && !std::filesystem::exists(*source, ec)) {
        // Downloaded without a load of its own: the clone goes on once the copy is on the device.
        loadScenarioTask.reset();
        // UpdateDirectory builds the download paths from this entry, so it has to be set first.
        scenarioManifestItem = oldScenario;
        upToDate = false;
        if (UpdateDirectory()) {
            StartDownload();
            // Watching the download routine as well as the flag ends the wait when a download
            // stops without delivering a copy.
            while (!upToDate && packageDownload.IsRunning())
                co_await Engine::WaitForSeconds(CloneWaitStep);
        }
    }
    MakeClone(oldScenario, newName, newLang, newRegion, newScene);
}

} // namespace Velmora
