#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Template;
}

namespace Velmora {

class SpawnPoint;

// The scene's catalogue of avatar templates and spawn points. Avatars are stored templates named
// by their avatar name; a missing one falls back to a default man or woman, and a missing spawn
// point to "default". Downloadable avatars are loaded in the background, one at a time, and join
// the available ones as they arrive. It registers itself as the registry's spawn manager when it
// wakes.
class SpawnManager : public Engine::Behaviour {
public:
    static constexpr std::int32_t MAX_CONCURRENT_DOWNLOADS = 1;
    // Re-attempts of failed avatar downloads, shared by all of them for the life of the process.
    static constexpr std::int32_t MAX_ATTEMPTS = 16;

    // Every spawn point of the loaded scene, collected when it finished loading.
    inline static std::vector<Engine::Ref<SpawnPoint>> allSpawnPoints;
    // Avatar downloads in flight.
    inline static std::int32_t downloadingAvatarCount = 0;
    // Re-attempts made so far by all avatar downloads together.
    inline static std::int32_t attempts = 0;

    // The player's avatar templates by name, indexed by the profile's avatar number.
    std::vector<std::string> playerTemplates;
    // The avatar templates built into the scene for characters.
    std::vector<std::string> androidAvailableNPCs;
    // The avatars characters can use now; set before the first frame.
    std::vector<std::string> availableNPCs;
    // The names of the downloadable avatars, and their references in the service's avatar catalogue
    // in the same order.
    std::vector<std::string> addressableLabels;
    std::vector<std::string> addressableNPCAssetRefs;
    // Name to reference, built from the two lists.
    std::map<std::string, std::string> addressableNPCs;

    void Awake() override;
    void Start() override;

    // The avatar template `name`, else the default that fits it, else nullptr (each miss shown).
    const Engine::Template* GetNPC(const std::string& name) const;
    // The point on the object `name` + " Spawn Point", else on "default Spawn Point", else nullptr.
    static SpawnPoint* GetSpawnPoint(const std::string& name);
    // The player template at the profile's avatar number, or nullptr (logged).
    const Engine::Template* GetPlayerTemplate(int index) const;
    const std::vector<std::string>& GetPlayerTemplatesArray() const { return playerTemplates; }
    const std::vector<std::string>& getAvailableNPCs() const { return availableNPCs; }

    static void RefreshSpawnPoints();
    static void UnloadSpawnedObjects(bool unloadPlayer);

    // Downloads the avatar `reference` and makes it available as `key`, after the downloads before
    // it; a failure is tried again while the shared budget lasts.
    Engine::Routine LoadAddressableNPC(std::string reference, std::string key);
    // Brings every downloadable avatar onto the device at once.
    Engine::Routine PreDownload();
};

} // namespace Velmora
