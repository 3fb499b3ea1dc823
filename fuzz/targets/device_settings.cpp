// The device settings file as a previous run (or anyone with the folder) left it, read back. Writes
// are left out: each one is flushed to disk, which would make every input cost a disk round trip.
#include "engine/io/KeyValueStore.h"
#include "harness/FuzzTarget.h"
#include "harness/FuzzWorld.h"

#include <fstream>

VELMORA_FUZZ_TARGET(device_settings) {
    Fuzzing::FuzzWorld world;
    std::ofstream(Fuzzing::FuzzWorld::DataFolder() / "device_prefs.json", std::ios::binary) << input;
    using Engine::KeyValueStore;
    for (const char* key : {"a", "Volume", "PersistentLoginToken", ""}) {
        KeyValueStore::HasKey(key);
        KeyValueStore::GetInt(key);
        KeyValueStore::GetFloat(key);
        KeyValueStore::GetString(key);
    }
}
