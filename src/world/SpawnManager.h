#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Template;
}

namespace Velmora {

class SpawnPoint;

// The scene's catalogue of avatar templates and spawn points. Avatars are stored templates named
// by their avatar name; a missing one falls back to a default man or woman, and a missing spawn
// point to "default". It registers itself as the registry's spawn manager when it wakes.
class SpawnManager : public Engine::Behaviour {
public:
    // Every spawn point of the loaded scene, collected when it finished loading.
    inline static std::vector<Engine::Ref<SpawnPoint>> allSpawnPoints;

    // The player's avatar templates by name, indexed by the profile's avatar number.
    std::vector<std::string> playerTemplates;
    // The avatar templates built into the scene for characters.
    std::vector<std::string> androidAvailableNPCs;
    // The avatars characters can use now; set before the first frame.
    std::vector<std::string> availableNPCs;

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
};

} // namespace Velmora
