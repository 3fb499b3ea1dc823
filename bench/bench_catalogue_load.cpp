// Loading the shipped regional catalogue as a region switch does: the stored file checked against the
// manifest, then one product per frame onto the pharmacy's shelves Shelf_0 to Shelf_10 until the
// catalogue is ready. Reports the frames it took and the products shelved.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductDatabaseManager.h"
#include "world/InteractiveInventory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Only read from: each pass copies the files into the temporary root and works on the copies.
const fs::path shipped = fs::path(VELMORA_SOURCE_DIR) / "data" / "products";
constexpr int Shelves = 11;

std::size_t Shelved(const std::vector<Velmora::InteractiveInventory*>& shelves) {
    std::size_t count = 0;
    // Adds up what the shelves really hold, independently of the catalogue's own list, so that the
    // two can be compared.
    for (const Velmora::InteractiveInventory* shelf : shelves) count += shelf->contents.size();
    return count;
}

void BM_LoadShippedCatalogue(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    Engine::Log::SetFile({});
    const fs::path root = fs::temp_directory_path() / ("velmora-bench-catalogue-" + std::to_string(::getpid()));
    std::int64_t frames = 0;
    std::size_t products = 0;
    std::size_t shelved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts from reset process-wide state with a new world, so no pass finds the
        // catalogue already loaded.
        Engine::StaticResets::ResetAll();
        Engine::DataFolder::SetRoot(root);
        Engine::World world;
        auto* managers = Engine::GameObject::Create("Managers");
        auto* manager = managers->AddComponent<Calyra::ProductDatabaseManager>();
        auto* catalogue = managers->AddComponent<Calyra::ProductDatabase>();
        Calyra::PharmacyGlobals::productDatabase = catalogue;
        // Must match the number of Shelf_ objects created below, Shelf_0 to Shelf_10 for 11.
        catalogue->shelves.resize(Shelves);
        std::vector<Velmora::InteractiveInventory*> shelves;
        for (int i = 0; i < Shelves; ++i)
            shelves.push_back(Engine::GameObject::Create("Shelf_" + std::to_string(i))
                                  ->AddComponent<Velmora::InteractiveInventory>());
        // The copies below need the folder to exist, since copying a file does not create it.
        fs::create_directories(Calyra::ProductDatabaseManager::folder);
        // The root is removed only after the last pass, so from the second pass on these files are
        // already there and must be replaced.
        fs::copy_file(shipped / "database_manifest.xml", manager->localFilename, fs::copy_options::overwrite_existing);
        fs::copy_file(shipped / "au-database.xml", Calyra::ProductDatabaseManager::folder / "au-database.xml",
                      fs::copy_options::overwrite_existing);
        // Read while the timer is paused; the measured part begins with Initialize.
        manager->LoadDatabaseManifest();
        state.ResumeTiming();

        manager->Initialize("au");
        frames = 0;
        // The limit ends the loop if the catalogue never becomes ready. At one product per frame
        // it has to stay well above the number of products.
        while (!catalogue->ready && frames < 10000) {
            world.Step(1.f / 60.f);
            ++frames;
        }
        // Overwritten on each pass, so the check and the counters below describe the last one.
        products = catalogue->AllProducts.size();
        shelved = Shelved(shelves);
    }
    // Two equal zeros would pass the comparison, so an empty catalogue is refused by itself.
    // Unequal counts mean that a product was left off the shelves or put there more than once.
    if (products == 0 || shelved != products) state.SkipWithError("the shipped catalogue did not go onto its shelves");
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["products"] = static_cast<double>(products);
    state.counters["shelved"] = static_cast<double>(shelved);
    std::error_code error;
    fs::remove_all(root, error);
}
BENCHMARK(BM_LoadShippedCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
