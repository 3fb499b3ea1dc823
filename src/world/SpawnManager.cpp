/*
 * Supplies avatars and spawn points to the scene. Start copies the built-in avatar names and
 * starts one download routine for each distinct label; a routine waits for a free slot, reports
 * progress and adds its name to availableNPCs on success, which is where GetNPC looks. Lookups of
 * avatars and spawn points fall back to a default before giving null. UnloadSpawnedObjects works
 * on the list that RefreshSpawnPoints last built.
 */
#include "world/SpawnManager.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Localization.h"
#include "world/AvatarDownload.h"
#include "world/PedestrianSpawner.h"
#include "world/SpawnPoint.h"

#include <algorithm>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::SpawnManager, Engine::Behaviour, "Velmora.SpawnManager") {
    type.Field("playerTemplates", &SpawnManager::playerTemplates)
        .Field("androidAvailableNPCs", &SpawnManager::androidAvailableNPCs)
        .Field("addressableLabels", &SpawnManager::addressableLabels)
        .Field("addressableNPCAssetRefs", &SpawnManager::addressableNPCAssetRefs);
}

namespace {
constexpr const char* DefaultMan = "middle_aged_man";
constexpr const char* DefaultWoman = "middle_aged_anglo_woman";
constexpr const char* SpawnPointSuffix = " Spawn Point";

// These statics belong to no single manager, so the reset empties the spawn point list and sets
// both counters back to zero.
[[maybe_unused]] Engine::StaticReset resetStatics{[] {
    SpawnManager::allSpawnPoints.clear();
    SpawnManager::downloadingAvatarCount = 0;
    SpawnManager::attempts = 0;
}};

constexpr float PollSeconds = 0.1f;

// The one download slot a load holds; given back exactly once, also when the load's routine is
// destroyed with its manager, so that the downloads of the next scene are not held up for ever.
class DownloadSlot {
public:
    DownloadSlot() { ++SpawnManager::downloadingAvatarCount; }
    ~DownloadSlot() { Release(); }
    DownloadSlot(const DownloadSlot&) = delete;
    DownloadSlot& operator=(const DownloadSlot&) = delete;
    void Release() {
        // The flag makes a second call harmless: the load releases its slot early, and the
        // destructor then calls this again.
        if (held) --SpawnManager::downloadingAvatarCount;
        held = false;
    }

private:
    bool held = true;
};

// Completes a progress task once: when asked, or when its routine ends, however it ends.
struct TaskCompletion {
    std::shared_ptr<LoadTask> task;
    ~TaskCompletion() { Complete(); }
    void Complete() {
        if (task) ProgressTasks::CompleteTask(task.get());
        // Dropping the pointer is what makes completion happen once, so the task must not be used
        // through this object afterwards.
        task.reset();
    }
};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A man's default only for a name that speaks of a man and not of a woman, whatever its case:
// "ManCasual" is a man and "WomanFormal" a woman.
const char* DefaultFor(const std::string& name) {
    const std::string lower = Engine::CaseRules::ToLowerInvariant(name);
    // "woman" contains "man" and "female" contains "male", so this is true for women's names too
    // and the next test decides. "FemaleNurse" sets both and gets the woman's default, as does a
    // name with none of these words.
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
    // Labels and references are paired by index, so lists of unequal length cannot be matched. The
    // built-in avatars set above stay available.
    if (addressableLabels.size() != addressableNPCAssetRefs.size()) {
        Log::Error("SpawnManager::Start::addressableLabels and addressableNPCAssetRefs are not the same "
                   "length, so no avatar is downloaded.");
        return;
    }
    for (std::size_t i = 0; i < addressableLabels.size(); ++i)
        if (addressableNPCs.try_emplace(addressableLabels[i], addressableNPCAssetRefs[i]).second)
            StartCoroutine(LoadAddressableNPC(addressableNPCAssetRefs[i], addressableLabels[i]));
}

// The strings are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait. The task is added before the wait for a slot, so a queued
// download is already listed.
Engine::Routine SpawnManager::LoadAddressableNPC(std::string reference, std::string key) {
    TaskCompletion completion{ProgressTasks::AddTask(
        "Load " + key, true, Engine::Localization::GetTranslation("Menus/Loading avatars warning"), true)};
    while (downloadingAvatarCount >= MAX_CONCURRENT_DOWNLOADS)
        co_await Engine::WaitForSeconds(PollSeconds);
    // No co_await stands between the last test of the count and this line, so another load's
    // routine cannot take the slot in between.
    DownloadSlot slot;
    const auto load = AvatarDownload::Load(*this, reference, key);
    while (!load->isDone()) {
        completion.task->SetProgress(load->percentComplete);
        co_await Engine::WaitForSeconds(PollSeconds);
    }
    // The task and the slot are both given up before the outcome is handled, so a retry started
    // below does not find this load still holding a place.
    completion.Complete();
    slot.Release();
    // A load that ended with an exception is logged and not retried; only the failure handled
    // further down is.
    if (!load->exception.empty()) {
        Log::Error("Encountered an OperationException while downloading " + key + ".");
        Log::Error(load->exception);
        co_return;
    }
    if (load->status == AvatarDownload::Status::Succeeded) {
        availableNPCs.push_back(key);
        co_return;
    }
    Log::Error("SpawnManager::LoadAddressableNPC::" + load->error);
    // The count is shared by all loads, so the retries of one avatar use up the allowance of the
    // others. Each retry is a new routine with its own task, which queues for a slot again.
    if (attempts < MAX_ATTEMPTS) {
        Log::Error("SpawnManager::LoadAddressableNPC::Failed to load " + reference + " but I'll re-attempt.");
        ++attempts;
        StartCoroutine(LoadAddressableNPC(reference, key));
    } else {
        Log::Error("SpawnManager::LoadAddressableNPC::Failed to load " + reference +
                   " and RAN OUT OF RE-ATTEMPTS!");
    }
}

// Takes no DownloadSlot, so this routine neither waits for the limit nor adds to the count.
Engine::Routine SpawnManager::PreDownload() {
    const TaskCompletion completion{ProgressTasks::AddTask("Download assets", true, "", false)};
    const auto download = AvatarDownload::DownloadAll(*this);
    while (!download->isDone()) {
        completion.task->SetProgress(download->percentComplete);
        co_await Engine::WaitForSeconds(PollSeconds);
    }
    if (download->status == AvatarDownload::Status::Failed)
        Log::Error("SpawnManager::PreDownload::The pre-download failed: " + download->error);
}

// Makes at most two rounds. If "ManCasual" is not listed, or is listed without a template, the
// miss is logged and shown to the user and "middle_aged_man" is tried; a default that is missing
// as well gives null, which also ends the loop.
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

// "Door" is looked up as the object "Door Spawn Point", then as "default Spawn Point". An object
// without the component counts as not found, and null comes back only when the default fails too.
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
    // The sign is tested before the index is cast to an unsigned type, where -1 would become a
    // huge number.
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

// Replaces the list with the points found now; one that appears later is not unloaded by
// UnloadSpawnedObjects until this runs again.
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
    // Everything spawned is gone with the scenario, pedestrians included, so the next scenario's
    // spawners start from none.
    PedestrianSpawner::ResetCount();
}

} // namespace Velmora
