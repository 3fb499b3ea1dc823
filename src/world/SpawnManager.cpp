#include "world/SpawnManager.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Localization.h"
#include "ui/SafeLocalize.h"
#include "world/SpawnPoint.h"

#include <algorithm>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::SpawnManager, Engine::Behaviour, "Velmora.SpawnManager") {
    type.Field("playerTemplates", &SpawnManager::playerTemplates)
        .Field("androidAvailableNPCs", &SpawnManager::androidAvailableNPCs);
}

namespace {
constexpr const char* DefaultMan = "middle_aged_man";
constexpr const char* DefaultWoman = "middle_aged_anglo_woman";
constexpr const char* SpawnPointSuffix = " Spawn Point";

[[maybe_unused]] Engine::StaticReset resetSpawnPoints{[] { SpawnManager::allSpawnPoints.clear(); }};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A man's default only for a name that speaks of a man and not of a woman, whatever its case:
// "ManCasual" is a man and "WomanFormal" a woman.
const char* DefaultFor(const std::string& name) {
    const std::string lower = Engine::CaseRules::ToLowerInvariant(name);
    const bool man = Contains(lower, "man") || Contains(lower, "male");
    const bool woman = Contains(lower, "woman") || Contains(lower, "female");
    return man && !woman ? DefaultMan : DefaultWoman;
}
} // namespace

void SpawnManager::Awake() {
    Globals::spawnManager = this;
}

void SpawnManager::Start() {
    availableNPCs = androidAvailableNPCs;
}

const Engine::Template* SpawnManager::GetNPC(const std::string& name) const {
    std::string wanted = name;
    while (true) {
        if (std::ranges::find(availableNPCs, wanted) != availableNPCs.end())
            if (const Engine::Template* found = Engine::Template::Find(wanted)) return found;
        Log::Error("SpawnManager::GetNPC:: Couldn't find NPC " + wanted +
                   " in availableNPCs list, do you need to add it? It may still be downloading.");
        Notices::DisplayErrorMessage(Engine::Localization::GetTranslation("ErrorMessage/Could not find NPC") +
                                         " " + wanted + ". " +
                                         SafeLocalize::Localize("ErrorMessage/It may still be downloading"),
                                     "Error");
        if (wanted == DefaultMan || wanted == DefaultWoman) return nullptr;
        wanted = DefaultFor(wanted);
    }
}

SpawnPoint* SpawnManager::GetSpawnPoint(const std::string& name) {
    std::string wanted = name;
    while (true) {
        const std::string fullName = wanted + SpawnPointSuffix;
        if (const Engine::GameObject* object = Engine::GameObject::Find(fullName)) {
            if (auto* point = object->GetComponent<SpawnPoint>()) return point;
            Log::Error("SpawnManager::GetSpawnPoint:: Spawn Point '" + fullName +
                       "' didn't have a SpawnPoint component on it? It should.");
        }
        Log::Error("SpawnManager::GetSpawnPoint:: Couldn't find Spawn Point '" + fullName +
                   "'! Has it been added to the scene? Returning default spawn point...!");
        if (wanted == "default") return nullptr;
        wanted = "default";
    }
}

const Engine::Template* SpawnManager::GetPlayerTemplate(int index) const {
    if (index < 0 || index >= static_cast<int>(playerTemplates.size())) {
        Log::Error("SpawnManager::GetPlayerTemplate:: There is no player avatar number " +
                   std::to_string(index) + "; the scene has " + std::to_string(playerTemplates.size()) + ".");
        return nullptr;
    }
    const Engine::Template* found = Engine::Template::Find(playerTemplates[static_cast<std::size_t>(index)]);
    if (!found)
        Log::Error("SpawnManager::GetPlayerTemplate:: The player avatar template " +
                   playerTemplates[static_cast<std::size_t>(index)] + " is missing.");
    return found;
}

void SpawnManager::RefreshSpawnPoints() {
    allSpawnPoints.clear();
    for (SpawnPoint* point : Engine::ObjectQueries::FindObjectsOfType<SpawnPoint>())
        allSpawnPoints.emplace_back(point);
    Log::Info("SpawnManager::RefreshSpawnPoints:: Updating spawn point list. Found " +
              std::to_string(allSpawnPoints.size()));
}

void SpawnManager::UnloadSpawnedObjects(bool unloadPlayer) {
    Log::Info("SpawnManager::UnloadSpawnedObjects::Called for " + std::to_string(allSpawnPoints.size()) +
              " spawn points");
    for (const auto& point : allSpawnPoints)
        if (SpawnPoint* live = point.Get()) live->UnloadAll(unloadPlayer);
}

} // namespace Velmora
