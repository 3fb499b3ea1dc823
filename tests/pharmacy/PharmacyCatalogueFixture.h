#pragma once

#include "online/OnlineTest.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/PharmacyWebserverManager.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductDatabaseManager.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

// The local service serving a product catalogue folder, and the managers object carrying the
// pharmacy web server manager and the catalogue's managers as the pharmacy registry finds them, in a
// scene with the shelves the shipped catalogue names.
class PharmacyCatalogueFixture : public OnlineTest {
protected:
    static constexpr int ShelfCount = 11;

    PharmacyCatalogueFixture();

    // Writes a file into the service's product folder.
    void Serve(const std::string& name, std::string_view text);
    // Copies the shipped catalogue file `name` (data/products) into the service's product folder.
    void ServeShipped(const std::string& name);
    // Writes a file into the device's catalogue folder.
    void Store(const std::string& name, std::string_view text);

    int RequestsSentFor(std::string_view apiMethod) const;
    // Runs frames until `done` holds, then a few more so that anything wrongly started later shows.
    void Settle(const std::function<bool()>& done);

    static std::string Manifest(std::string_view region, std::string_view version);
    // A regional catalogue file with one product per id.
    static std::string Catalogue(std::string_view version, std::initializer_list<std::string_view> ids);

    Calyra::PharmacyWebserverManager* pharmacyWeb = nullptr;
    Calyra::ProductDatabaseManager* manager = nullptr;
    Calyra::DrugForms* forms = nullptr;
    Calyra::ProductDatabase* database = nullptr;
};

} // namespace Testing
