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

namespace Velmora {
class InteractiveInventory;
}

namespace Calyra {

class TakeableProduct;

// The product catalogue of the current region in memory: the stored regional file checked against
// the manifest (downloaded again when older, at most three times per region load), its products read
// one per frame onto the products container, put on the scene's shelves ("Shelf_" + number) and
// indexed by id.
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
    // Entry n is shelf number n; an empty entry is looked up by name when first needed.
    std::vector<Engine::Ref<Velmora::InteractiveInventory>> shelves;
    // The file last loaded; a load in progress keeps its own document when another file is read.
    std::shared_ptr<pugi::xml_document> xmlDoc = std::make_shared<pugi::xml_document>();
    // The last load finished with every product's shelf found.
    bool ready = false;
    // Downloads since the last region load.
    inline static std::int32_t downloadAttempts = 0;

    // Loads the stored regional file when it is current, else downloads it.
    virtual void LoadDatabase();
    // Reads every product that `xPath` selects in the loaded file, one per frame.
    virtual Engine::Routine LoadProducts(std::string xPath);
    TakeableProduct* FindById(const std::string& id) const;
    // Empties the shelves and the index and destroys the products.
    void Unload();
    void OnDatabaseDownloaded();

    // The catalogue name of a region: its code + "-database".
    static std::string DatabaseName(const std::string& region) { return region + "-database"; }

private:
    Engine::Routine DownloadDatabase();
    // The inventory of shelf `number`, looked up by name when not known yet; none (logged) when the
    // number is out of range or the scene lacks it. `missing` is set when the scene lacks it.
    Velmora::InteractiveInventory* Shelf(std::int32_t number, bool& missing);
    void File(TakeableProduct& product);
};

} // namespace Calyra
