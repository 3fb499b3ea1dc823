/*
 * Requests the product routes from a service with a catalogue folder and from one without. The
 * first fixture gives the service its own copy of the shipped files, so a test can compare replies
 * with the stored bytes or replace a file without changing the source tree.
 */
#include "local-service/LocalServiceTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

namespace fs = std::filesystem;

// The service serving a product folder that starts as a copy of the shipped catalogue.
class ProductRoutesTest : public LocalServiceTest {
protected:
    ProductRoutesTest() {
        // The clock's tick count keeps the folder apart from those of other tests. The copy must
        // be complete before Start, as the service is given this folder there.
        const auto unique = std::chrono::steady_clock::now().time_since_epoch().count();
        folder = fs::temp_directory_path() / ("velmora-products-" + std::to_string(unique));
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "data/products"))
            fs::copy_file(entry.path(), folder / entry.path().filename());
        auto settings = DefaultSettings();
        settings.productsFolder = folder.string();
        Start(std::move(settings));
    }
    ~ProductRoutesTest() override {
        // With an error code, remove_all reports a failed removal there instead of throwing a
        // filesystem error out of the destructor.
        std::error_code error;
        fs::remove_all(folder, error);
    }
    // Reads from the test's copy, not from the source tree, and in binary mode so that the
    // comparison with a reply is byte for byte.
    std::string Shipped(const std::string& name) const {
        std::ifstream file(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    fs::path folder;
};

TEST_F(ProductRoutesTest, ServesTheCatalogueFilesAsStoredAndTheFormsVersion) {
    const struct {
        const char* method;
        int status;
        const char* file;
    } cases[] = {
        {"products/manifest", 200, "database_manifest.xml"},
        {"products/database/au", 200, "au-database.xml"},
        {"products/forms", 200, "forms_definition.xml"},
        {"products/database/nz", 404, nullptr},
        {"products/database/..%2Fdatabase_manifest", 404, nullptr},
        {"products/database/au.", 404, nullptr},
    };
    // Cases without a file check only the status. The refused ones are a region that has no file,
    // one with an encoded "../" in front of an existing file's name, and one with a trailing dot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const auto reply = ApiGet(c.method);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        if (c.file) {
            EXPECT_EQ(reply->body, Shipped(c.file));
        }
    }
    const auto version = ApiGet("products/forms_version");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->status, 200);
    EXPECT_EQ(Json(version), nlohmann::json({{"version", "1"}}));
}

TEST_F(ProductRoutesTest, AFormsFileWithoutAVersionIsAServerError) {
    // The temporary stream truncates the copied file and closes it at the end of the statement, so
    // the new content is complete before the request. The service is already running, so it has to
    // notice the change without a restart.
    std::ofstream(folder / "forms_definition.xml") << "<forms><form name='Tablet' verb='Take'/></forms>";
    const auto reply = ApiGet("products/forms_version");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
}

class NoProductsTest : public LocalServiceTest {
protected:
    NoProductsTest() { Start(DefaultSettings()); }
};

TEST_F(NoProductsTest, AServiceWithoutAProductCatalogueDoesNotKnowTheSimulationsProducts) {
    for (const char* method : {"products/manifest", "products/database/au", "products/forms", "products/forms_version"}) {
        SCOPED_TRACE(method);
        const auto reply = ApiGet(method);
        ASSERT_TRUE(reply);
        // Without a catalogue even routes that otherwise succeed answer 412, which differs from
        // the 404 for an unknown region.
        EXPECT_EQ(reply->status, 412);
    }
}

} // namespace
} // namespace Testing
