/*
 * Brings one region's product file into memory and serves lookups by product id. Loading checks
 * the stored file against the version in the manifest and then either reads its products or
 * downloads a new copy. A finished download goes back through the same check, with a shared
 * attempt counter ending the cycle. Reading is spread over frames, so products appear in the index
 * gradually and ready turns true only at the end.
 */
#include "pharmacy/ProductDatabase.h"

#include "core/LoadTask.h"
#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/InvariantNumber.h"
#include "online/DownloadHelper.h"
#include "pharmacy/GetDatabaseRequest.h"
#include "pharmacy/ManualPhysicalTakeableProduct.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyWebserverManager.h"
#include "pharmacy/ProductDatabaseManager.h"
#include "pharmacy/RegionCode.h"
#include "pharmacy/TakeableProduct.h"
#include "world/InteractiveInventory.h"

#include <limits>
#include <system_error>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::ProductDatabase, Engine::Behaviour, "Calyra.ProductDatabase") {
    type.Field("region", &ProductDatabase::region).Field("shelves", &ProductDatabase::shelves);
}

namespace {
namespace fs = std::filesystem;
using Engine::Log;

Engine::StaticReset reset{[] { ProductDatabase::downloadAttempts = 0; }};

constexpr const char* Where = "ProductDatabase::LoadDatabase:: ";
} // namespace

void ProductDatabase::LoadDatabase() {
    // Once the counter has reached 4 the download has been given up, and further calls do nothing
    // until a region load sets it back to 0. At 3 the check still passes, so the file of the third
    // download is read.
    if (downloadAttempts > MaxDownloadAttempts) return;
    // The old products go first, so each early return below leaves an empty catalogue and not the
    // previous region's.
    Unload();
    // The region becomes part of a path and of a request, so a refused code must go no further.
    if (!RegionCode::Accept(region, "ProductDatabase::LoadDatabase")) return;
    fullFilename = ProductDatabaseManager::folder / (region + "-database.xml");
    const std::string name = fullFilename.string();
    // With an error code passed in, these filesystem checks report failure as false and do not
    // throw.
    std::error_code error;
    if (!fs::is_directory(ProductDatabaseManager::folder, error) || !fs::is_regular_file(fullFilename, error)) {
        const bool noFolder = !fs::is_directory(ProductDatabaseManager::folder, error);
        Log::Info(std::string(Where) + (noFolder ? "Directory does not exist. Could not load " : "Could not load ") +
                  name);
        Log::Info(std::string(Where) + "Attempting to download.");
        StartCoroutine(DownloadDatabase());
        return;
    }
    // A fresh document is made because a load still in progress holds nodes of the old one.
    xmlDoc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = xmlDoc->load_file(fullFilename.c_str());
    if (parsed.status == pugi::status_file_not_found || parsed.status == pugi::status_io_error) {
        Log::Info(std::string(Where) + "Could not load " + name);
        Log::Info(std::string(Where) + "Attempting to download.");
        StartCoroutine(DownloadDatabase());
        return;
    }
    if (!parsed) {
        Log::Info(std::string(Where) + "Invalid XML in " + name);
        Log::Info(std::string(Where) + "Attempting to download fresh copy.");
        StartCoroutine(DownloadDatabase());
        return;
    }
    const pugi::xml_node root = xmlDoc->child("product_database");
    if (!root)
        Log::Error("ProductDatabase::LoadDatabase::product_database node was missing from database file. "
                   "Database file is corrupt?");
    // Both versions are read as the same float type, so equal texts always compare equal.
    const float version = root ? Engine::InvariantNumber::ParseFloat(root.attribute("version").value()).value_or(0.f)
                               : 0.f;
    // The manifest is keyed by database name, so region "au" is looked up as "au-database".
    const auto listed = ProductDatabaseManager::allDatabases.find(DatabaseName(region));
    // A region the manifest does not list gets infinity, so no finite stored version counts as
    // current.
    const float latest = listed != ProductDatabaseManager::allDatabases.end()
                             ? listed->second
                             : std::numeric_limits<float>::infinity();
    // Equal versions count as current: with 1.3 in the manifest, a stored 1.3 is read and a stored
    // 1.2 is downloaded again.
    if (!(version < latest)) {
        StartCoroutine(LoadProducts(ProductsPath));
        return;
    }
    Log::Info(std::string(Where) + "Your " + name + " is out of date (" + Engine::InvariantNumber::Format(version) +
              " < " + Engine::InvariantNumber::Format(latest) + "). Attempting to get latest version.");
    StartCoroutine(DownloadDatabase());
}

Engine::Routine ProductDatabase::DownloadDatabase() {
    // Counted before the test, so calls 1 to 3 download and call 4 gives up. Without a web server
    // manager the first call already gives up.
    ++downloadAttempts;
    PharmacyWebserverManager* web = PharmacyGlobals::pharmacyWebserverManager.Get();
    if (downloadAttempts > MaxDownloadAttempts || !web) {
        const std::string address =
            web ? web->ApiCallBaseUrl() + std::string(GetDatabaseRequest::ApiMethod) + region : "(no web server manager)";
        Log::Error("ProductDatabase::DownloadDatabase:: Giving up on " + address);
        Velmora::Notices::DisplayErrorMessage("Could not download product database for [" + region + "].", "Error");
        StopAllCoroutines();
        co_return;
    }
    co_await Velmora::DownloadHelper::DownloadFileViaSessionedRequest(web->GetProductDatabase(region), fullFilename,
                                                                     [this] { OnDatabaseDownloaded(); });
}

// Runs the whole check again on the new file, so a copy that is still broken or too old leads to
// the next attempt.
void ProductDatabase::OnDatabaseDownloaded() {
    LoadDatabase();
}

// Takes the path by value because the routine outlives the call that started it.
Engine::Routine ProductDatabase::LoadProducts(std::string xPath) {
    Unload();
    // The selected nodes point into this document, so the routine shares its ownership for as long
    // as it runs, even if xmlDoc is replaced between frames.
    const std::shared_ptr<pugi::xml_document> document = xmlDoc;
    const pugi::xpath_node_set nodes = document->select_nodes(xPath.c_str());
    const std::shared_ptr<Velmora::LoadTask> task = Velmora::ProgressTasks::AddTask("Load products", true);
    const Engine::Ref<Engine::GameObject> container = ProductDatabaseManager::productsContainer;
    if (!container) {
        Log::Error("ProductDatabase::LoadProducts:: There is no products container; nothing was loaded.");
        Velmora::ProgressTasks::CompleteTask(task.get());
        co_return;
    }
    bool success = true;
    std::size_t count = 0;
    for (const pugi::xpath_node& node : nodes) {
        // A region load replaces the container: this load is over.
        if (!container) co_return;
        auto* product = container->AddComponent<TakeableProduct>();
        product->LoadFromXml(node.node());
        bool missing = false;
        // A null shelf has two meanings. With missing set, the scene lacks the shelf and the load
        // will not become ready; without it, the number was out of range, and the product is
        // passed over without failing the load.
        if (Velmora::InteractiveInventory* shelf = Shelf(product->shelf, missing)) {
            // A product on a shelf that should not load is neither shelved nor indexed, so
            // FindById will not find it.
            if (shelf->shouldLoad) {
                shelf->contents.emplace_back(product);
                File(*product);
            }
        } else if (missing) {
            // A product whose shelf is missing costs no frame.
            success = false;
            continue;
        }
        ++count;
        // With 200 products, the 50th counted one sets 0.25. Those with a missing shelf are not
        // counted, so the fraction can end below 1 before the task is completed.
        task->SetProgress(static_cast<float>(count) / static_cast<float>(nodes.size()));
        co_await Engine::NextFrame();
    }
    // Set up only after the loop, when the index holds all it will get from this load.
    for (ManualPhysicalTakeableProduct* box : Engine::ObjectQueries::FindObjectsOfType<ManualPhysicalTakeableProduct>())
        box->Setup();
    Velmora::ProgressTasks::CompleteTask(task.get());
    ready = success;
}

Velmora::InteractiveInventory* ProductDatabase::Shelf(std::int32_t number, bool& missing) {
    if (number < 0 || static_cast<std::size_t>(number) >= shelves.size()) {
        Log::Info("ProductDatabase::LoadShelfData:: Attempting to load a shelf ID that is too high? (" +
                  std::to_string(number) + ")");
        return nullptr;
    }
    // A reference into the list, so the inventory found below is kept for the next product. With
    // four entries the numbers 0 to 3 are valid, and number 3 looks for "Shelf_3".
    Engine::Ref<Velmora::InteractiveInventory>& entry = shelves[static_cast<std::size_t>(number)];
    if (entry) return entry.Get();
    const std::string name = "Shelf_" + std::to_string(number);
    Engine::GameObject* object = Engine::GameObject::Find(name);
    if (!object) {
        Log::Error("ProductDatabase::LoadShelfData:: Couldn't find " + name + " in this scene! Cannot load this shelf.");
        missing = true;
        return nullptr;
    }
    entry = object->GetComponent<Velmora::InteractiveInventory>();
    if (!entry) {
        Log::Error("ProductDatabase::LoadShelfData:: Couldn't find at InteractiveInventory component on " + name +
                   " in this scene! Cannot load this shelf.");
        missing = true;
    }
    return entry.Get();
}

// The first product of an id stays in the index. A repeated id is logged and not added to
// filingOrder, which keeps one entry for each key of the map.
void ProductDatabase::File(TakeableProduct& product) {
    if (!AllProducts.try_emplace(product.id, &product).second) {
        Log::Error("ProductDatabase::LoadContents:: Attempting to re-load a product with the same ID? " + product.id);
        return;
    }
    filingOrder.push_back(product.id);
}

TakeableProduct* ProductDatabase::FindById(const std::string& id) const {
    const auto found = AllProducts.find(id);
    // An entry whose product has since been destroyed counts as not found, so callers get a live
    // product or null.
    if (found != AllProducts.end() && found->second) return found->second.Get();
    Log::Info("ProductDatabase::FindById:: Could not find product id [" + id + "] in the product database.");
    return nullptr;
}

// Shelves are emptied before the products are destroyed, so none is left listing a destroyed
// product. The index is cleared last because the loop above it walks the map.
void ProductDatabase::Unload() {
    for (const Engine::Ref<Velmora::InteractiveInventory>& shelf : shelves)
        if (Velmora::InteractiveInventory* s = shelf.Get()) s->contents.clear();
    for (const auto& [id, product] : AllProducts)
        if (TakeableProduct* p = product.Get()) Engine::Object::Destroy(p);
    AllProducts.clear();
    filingOrder.clear();
    ready = false;
}

} // namespace Calyra
