#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Calyra {

class TakeableProduct;

// The product catalogue of the current region in memory: the stored regional file checked against
// the manifest (downloaded again when older, at most three times per region load), its products read
// one per frame onto the products container and indexed by id.
class ProductDatabase : public Engine::Behaviour {
public:
    static constexpr std::int32_t MaxDownloadAttempts = 3;
    static constexpr const char* ProductsPath = "/product_database/products/product";

    std::string region;
    std::filesystem::path fullFilename;
    // Product id to product; the first product of an id keeps it.
    std::map<std::string, Engine::Ref<TakeableProduct>> AllProducts;
    // The ids of AllProducts in filing order, which the search walks.
    std::vector<std::string> filingOrder;
    // The file last loaded; a load in progress keeps its own document when another file is read.
    std::shared_ptr<pugi::xml_document> xmlDoc = std::make_shared<pugi::xml_document>();
    // The last load finished.
    bool ready = false;
    // Downloads since the last region load.
    inline static std::int32_t downloadAttempts = 0;

    // Loads the stored regional file when it is current, else downloads it.
    virtual void LoadDatabase();
    // Reads every product that `xPath` selects in the loaded file, one per frame.
    virtual Engine::Routine LoadProducts(std::string xPath);
    TakeableProduct* FindById(const std::string& id) const;
    // Empties the index and destroys the products.
    void Unload();
    void OnDatabaseDownloaded();

    // The catalogue name of a region: its code + "-database".
    static std::string DatabaseName(const std::string& region) { return region + "-database"; }

private:
    Engine::Routine DownloadDatabase();
    void File(TakeableProduct& product);
};

} // namespace Calyra
