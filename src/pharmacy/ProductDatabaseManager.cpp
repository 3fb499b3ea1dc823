/*
 * Decides which region's product catalogue is in use and which versions are the latest. The
 * manifest is downloaded and read into a shared table of versions, which ProductDatabase consults
 * when it judges its stored file. Choosing a region unloads a scenario of another region, replaces
 * the container that holds the products and starts the load. Awake must run first, since it sets
 * the folder that both classes build their paths from.
 */
#include "pharmacy/ProductDatabaseManager.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "core/UserSettings.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataFolder.h"
#include "engine/text/InvariantNumber.h"
#include "online/DownloadHelper.h"
#include "pharmacy/GetDatabaseManifestRequest.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyWebserverManager.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/RegionCode.h"
#include "scenario/Scenario.h"

#include <pugixml.hpp>

#include <system_error>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::ProductDatabaseManager, Engine::Behaviour, "Calyra.ProductDatabaseManager") {
    type.Method("FetchManifest", &ProductDatabaseManager::FetchManifest)
        .Method("Initialize", &ProductDatabaseManager::Initialize)
        .Method("InitializeAt", &ProductDatabaseManager::InitializeAt);
}

namespace {
namespace fs = std::filesystem;
using Engine::Log;

// These members are static and outlive the manager object, so they are emptied here together.
Engine::StaticReset reset{[] {
    ProductDatabaseManager::folder.clear();
    ProductDatabaseManager::allDatabases.clear();
    ProductDatabaseManager::productsContainer.Reset();
}};

constexpr const char* ManifestWhere = "ProductDatabase::LoadDatabaseManifest";

// A missing or unreadable version becomes 0, and a stored file of version 0 or higher then counts
// as current and is not downloaded again.
float VersionOf(pugi::xml_node database) {
    const pugi::xml_attribute attribute = database.attribute("version");
    const auto version = attribute ? Engine::InvariantNumber::ParseFloat(attribute.value()) : std::nullopt;
    if (!version) Log::Error(std::string(ManifestWhere) + ":: A database has no version; taking 0.");
    return version.value_or(0.f);
}
} // namespace

void ProductDatabaseManager::Awake() {
    folder = Engine::DataFolder::Root() / "Calyra" / "ProductDatabase";
    localFilename = folder / "database_manifest.xml";
}

void ProductDatabaseManager::FetchManifest() {
    PharmacyWebserverManager* web = PharmacyGlobals::pharmacyWebserverManager.Get();
    if (!web) {
        Log::Error("ProductDatabaseManager::FetchManifest:: There is no pharmacy web server manager.");
        return;
    }
    // The manifest is read only in the callback, so the version table keeps its earlier content
    // while the download runs.
    StartCoroutine(Velmora::DownloadHelper::DownloadFileViaSessionedRequest(
        web->GetDatabaseManifest(), localFilename, [this] { LoadDatabaseManifest(); }));
}

void ProductDatabaseManager::LoadDatabaseManifest() {
    const std::string name = localFilename.string();
    std::error_code error;
    if (!fs::is_regular_file(localFilename, error)) {
        Log::Error(std::string(ManifestWhere) + ":: Could not load " + name);
        return;
    }
    pugi::xml_document manifest;
    if (!manifest.load_file(localFilename.c_str())) {
        Log::Error(std::string(ManifestWhere) + ":: Invalid XML in " + name);
        return;
    }
    // Cleared only once the new manifest has parsed, so a missing or broken file leaves the
    // earlier versions in place.
    allDatabases.clear();
    for (const pugi::xpath_node& selected : manifest.select_nodes("/databases/database")) {
        const pugi::xml_node database = selected.node();
        const std::string region = database.attribute("region").value();
        // The region names the catalogue's file and its download address.
        if (!RegionCode::Accept(region, ManifestWhere)) continue;
        const pugi::xml_attribute databaseName = database.attribute("databaseName");
        if (!databaseName) Log::Error(std::string(ManifestWhere) + ":: A database has no databaseName.");
        const float version = VersionOf(database);
        Velmora::UserSettings::AddRegion(region);
        // When a name occurs twice, the first version listed is kept.
        allDatabases.try_emplace(databaseName.value(), version);
    }
}

void ProductDatabaseManager::Initialize(const std::string& region) {
    if (!RegionCode::Accept(region, "ProductDatabaseManager::Initialize")) return;
    ProductDatabase* database = PharmacyGlobals::productDatabase.Get();
    if (!database) {
        Log::Error("ProductDatabaseManager::Initialize:: There is no product database.");
        return;
    }
    Velmora::Scenario* scenario = Velmora::Globals::scenario.Get();
    // Only a scenario with a file name is compared, so one that has none does not block the change
    // of region.
    if (scenario && !scenario->filename.empty() && scenario->scenarioManifestItem.region != region) {
        Velmora::Notices::DisplayErrorMessage(
            Velmora::SafeLocalize::Localize("ErrorMessage/Warning incompatible region"), "Error");
        scenario->UnloadScenario();
    }
    // A filled index for the same region is kept. It fills product by product, so a load that has
    // filed its first product is not restarted either; an empty index is loaded again.
    if (database->region == region && !database->AllProducts.empty()) return;
    database->region = region;
    // Destroying the old container also ends a load still running on it, because LoadProducts
    // checks its container before each product.
    if (Engine::GameObject* old = productsContainer.Get()) Engine::Object::Destroy(old);
    // Must exist before LoadDatabase runs, since LoadProducts adds every product to this object
    // and loads nothing without it.
    productsContainer = Engine::GameObject::Create("ProductsContainer", &transform());
    // Gives the region its full three downloads; left at 4 from an earlier failure, the counter
    // would make LoadDatabase return at once.
    ProductDatabase::downloadAttempts = 0;
    database->LoadDatabase();
}

// Chooses a region by its position in the user settings' list: with three regions 0 to 2 are
// accepted, and other numbers are ignored without a message.
void ProductDatabaseManager::InitializeAt(std::int32_t i) {
    const auto& regions = Velmora::UserSettings::regions;
    if (i >= 0 && static_cast<std::size_t>(i) < regions.size()) Initialize(regions[static_cast<std::size_t>(i)]);
}

} // namespace Calyra
