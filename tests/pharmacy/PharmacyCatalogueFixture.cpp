/*
 * Sets up a product catalogue served by the local test service. The constructor puts the pharmacy
 * web server manager and the catalogue components on the shared managers object and publishes them
 * through the globals itself, without adding the pharmacy registry. Tests then place files on the
 * service or on the device, run frames with Settle, and learn from the log which requests went
 * out.
 */
#include "pharmacy/PharmacyCatalogueFixture.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "pharmacy/PharmacyGlobals.h"
#include "world/InteractiveInventory.h"

#include <fstream>

namespace Testing {

namespace fs = std::filesystem;

PharmacyCatalogueFixture::PharmacyCatalogueFixture() {
    // Serve and ServeShipped write here and create no folders themselves, and opening an output
    // stream does not make a missing directory.
    fs::create_directories(ProductsFolder());
    pharmacyWeb = managers->AddComponent<Calyra::PharmacyWebserverManager>();
    pharmacyWeb->PharmProdWebserverUrl = ServiceUrl();
    pharmacyWeb->simulationID = static_cast<std::int32_t>(SimulationId);
    manager = managers->AddComponent<Calyra::ProductDatabaseManager>();
    forms = managers->AddComponent<Calyra::DrugForms>();
    database = managers->AddComponent<Calyra::ProductDatabase>();
    Velmora::Globals::webserverManager = pharmacyWeb;
    Calyra::PharmacyGlobals::pharmacyWebserverManager = pharmacyWeb;
    Calyra::PharmacyGlobals::productDatabaseManager = manager;
    Calyra::PharmacyGlobals::drugForms = forms;
    Calyra::PharmacyGlobals::productDatabase = database;
    // This gives the catalogue 11 slots. The loop creates the scene objects Shelf_0 to Shelf_10,
    // each with an inventory, but does not put them into the slots.
    database->shelves.resize(ShelfCount);
    for (int i = 0; i < ShelfCount; ++i)
        Engine::GameObject::Create("Shelf_" + std::to_string(i))->AddComponent<Velmora::InteractiveInventory>();
}

void PharmacyCatalogueFixture::Serve(const std::string& name, std::string_view text) {
    // The stream is a temporary, so the file is closed when the statement ends and a request made
    // right after sees the whole text. Binary mode keeps line endings as given, and an existing
    // file is replaced.
    std::ofstream(ProductsFolder() / name, std::ios::binary) << text;
}

void PharmacyCatalogueFixture::ServeShipped(const std::string& name) {
    fs::copy_file(SourcePath("data/products") / name, ProductsFolder() / name, fs::copy_options::overwrite_existing);
}

void PharmacyCatalogueFixture::Store(const std::string& name, std::string_view text) {
    fs::create_directories(Calyra::ProductDatabaseManager::folder);
    std::ofstream(Calyra::ProductDatabaseManager::folder / name, std::ios::binary) << text;
}

int PharmacyCatalogueFixture::RequestsSentFor(std::string_view apiMethod) const {
    const std::string line = "SimWebRequestWWW::QueryServer Sending request to " + ApiUrl() + std::string(apiMethod);
    // "products/forms" is not "products/forms_version"; "products/database/" is any region.
    const auto endsThere = [&](const std::string& text) {
        // A line that ends right at the address gets a space here, which counts as the end of the
        // method name.
        const char next = text.size() > line.size() ? text[line.size()] : ' ';
        return apiMethod.ends_with('/') || !(std::isalnum(static_cast<unsigned char>(next)) || next == '_' || next == '/');
    };
    int count = 0;
    for (const auto& logged : logs.Lines())
        if (logged.text.starts_with(line) && endsThere(logged.text)) ++count;
    return count;
}

void PharmacyCatalogueFixture::Settle(const std::function<bool()>& done) {
    RunUntil(done);
    Step(30);
}

std::string PharmacyCatalogueFixture::Manifest(std::string_view region, std::string_view version) {
    return "<databases><database databaseName=\"" + std::string(region) + "-database\" version=\"" +
           std::string(version) + "\" region=\"" + std::string(region) + "\"/></databases>";
}

std::string PharmacyCatalogueFixture::Catalogue(std::string_view version, std::initializer_list<std::string_view> ids) {
    std::string text = "<product_database version=\"" + std::string(version) + "\"><products>";
    // The products differ only in their id, and all name shelf 0. Ids and version go into the XML
    // unescaped, so they must not contain characters such as & or quotes.
    for (std::string_view id : ids)
        text += "<product id=\"" + std::string(id) +
                "\"><shelf>0</shelf><ATCcode>N02BE01</ATCcode><pack_size>20</pack_size><name>Paracetamol "
                "500mg tablets</name><form>Tablet</form><default_score>-5</default_score><details><detail>"
                "<generic>paracetamol</generic><strength>500</strength><units>mg</units></detail></details>"
                "</product>";
    return text + "</products></product_database>";
}

} // namespace Testing
