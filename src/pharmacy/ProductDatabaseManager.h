#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace Engine {
class GameObject;
}

namespace Calyra {

// The product catalogue folder on the device, its manifest of regional catalogues, and the switch of
// the catalogue to a region. One on the managers object.
class ProductDatabaseManager : public Engine::Behaviour {
public:
    // The persistent data folder + "/Calyra/ProductDatabase/".
    inline static std::filesystem::path folder;
    // The manifest as last read: catalogue name ("au-database") to version.
    inline static std::map<std::string, float> allDatabases;
    // Parent of the current region's products; replaced by every region load.
    inline static Engine::Ref<Engine::GameObject> productsContainer;

    // The folder + "database_manifest.xml".
    std::filesystem::path localFilename;

    void Awake() override;

    // Downloads the manifest (falling back on the stored one) and reads it.
    void FetchManifest();
    // Reads the stored manifest; a missing or malformed file keeps what was read before.
    virtual void LoadDatabaseManifest();
    // Switches the catalogue to `region` and loads it; a region code that is not a plain code loads
    // nothing.
    void Initialize(const std::string& region);
    // The known region at index `i`; nothing for an index out of range.
    void InitializeAt(std::int32_t i);
};

} // namespace Calyra
