/*
 * Exercises the path of product catalogues and drug forms from server to disk to memory. The
 * manifest fills the static map allDatabases with versions, Initialize compares the version of a
 * region's stored file with it and downloads if needed, and the database turns ready once loaded.
 * Drug forms follow a similar path through static state in DrugForms, driven by an announced
 * version. Serve sets what the server answers and Store what is already on disk, and Settle waits
 * for a condition.
 */
#include "pharmacy/PharmacyCatalogueFixture.h"

#include "core/UserSettings.h"
#include "pharmacy/GetDrugFormsVersionRequest.h"
#include "pharmacy/TakeableProduct.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

using Calyra::DrugForms;
using Calyra::ProductDatabase;
using Calyra::ProductDatabaseManager;

constexpr std::string_view DatabaseAu = "products/database/au";

class ProductCatalogueDownloadTest : public PharmacyCatalogueFixture {
protected:
    // Waits on the static allDatabases, so that map has to start empty; an entry left in it would
    // satisfy the wait before the reply arrived.
    void FetchManifest() {
        manager->FetchManifest();
        Settle([] { return !ProductDatabaseManager::allDatabases.empty(); });
    }
    void LoadRegion(const std::string& region) {
        manager->Initialize(region);
        Settle([this] { return database->ready; });
    }
};

TEST_F(ProductCatalogueDownloadTest, TheShippedCatalogueDownloadsAndLoadsEveryProduct) {
    for (const char* file : {"database_manifest.xml", "au-database.xml"})
        ServeShipped(file);

    FetchManifest();
    EXPECT_EQ(ProductDatabaseManager::allDatabases.at("au-database"), 1.f);
    LoadRegion("au");

    ASSERT_TRUE(database->ready);
    EXPECT_EQ(RequestsSentFor(DatabaseAu), 1);
    EXPECT_EQ(database->AllProducts.size(), 73u);
    const Calyra::TakeableProduct* combination = database->FindById("au-0003");
    ASSERT_NE(combination, nullptr);
    EXPECT_EQ(combination->objectName, "Paracetamol and codeine tablets [20]");
    EXPECT_EQ(combination->examineText, "paracetamol 500mg & codeine phosphate 30mg");
    EXPECT_TRUE(std::filesystem::exists(ProductDatabaseManager::folder / "au-database.xml"));

    // The catalogue of the region already loaded is not loaded again.
    manager->Initialize("au");
    Settle([] { return true; });
    EXPECT_EQ(RequestsSentFor(DatabaseAu), 1);
}

// The manifest and the file carry versions written differently; both are read as the same float.
TEST_F(ProductCatalogueDownloadTest, AStoredFileAsNewAsTheManifestIsUsedAndAnOlderOneDownloadedFirst) {
    // Versions compare as numbers: 1 equals 1.0 and 2.5 is above 1.1, so neither is downloaded.
    // 0.9 is older than 1.0, and x is no number, so each of them costs one request.
    const struct {
        const char* stored;
        const char* listed;
        int downloads;
    } cases[] = {{"1", "1.0", 0}, {"1.1", "1.1", 0}, {"2.5", "1.1", 0}, {"0.9", "1.0", 1}, {"x", "1.0", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " against " + c.listed);
        logs.Clear();
        // A region already loaded is not loaded again, so it is cleared to make each case start a
        // real load of au.
        database->region.clear();
        // The served and the stored catalogue hold different product ids, which lets FindById tell
        // below which of the two was read. Storing au-database.xml afresh in each case also
        // replaces what an earlier case downloaded.
        Serve("au-database.xml", Catalogue(c.listed, {"served"}));
        Store("database_manifest.xml", Manifest("au", c.listed));
        manager->LoadDatabaseManifest();
        Store("au-database.xml", Catalogue(c.stored, {"stored"}));

        LoadRegion("au");

        EXPECT_EQ(RequestsSentFor(DatabaseAu), c.downloads);
        EXPECT_NE(database->FindById(c.downloads ? "served" : "stored"), nullptr);
    }
}

TEST_F(ProductCatalogueDownloadTest, ARegionTheManifestDoesNotListIsDownloadedThreeTimesThenGivenUp) {
    // The server does hold a catalogue for nz, so the three requests and the empty, unready
    // database come from the manifest having no entry for it, not from a file that cannot be
    // found.
    Serve("nz-database.xml", Catalogue("4", {"nz-1"}));
    Store("database_manifest.xml", Manifest("au", "1"));
    manager->LoadDatabaseManifest();

    manager->Initialize("nz");
    Settle([this] { return AnyLineContains("Could not download product database for [nz]."); });

    EXPECT_TRUE(AnyLineContains("Could not download product database for [nz]."));
    EXPECT_EQ(RequestsSentFor("products/database/nz"), 3);
    EXPECT_TRUE(database->AllProducts.empty());
    EXPECT_FALSE(database->ready);
}

// Codes go into request paths and file names: anything but a plain code loads nothing.
TEST_F(ProductCatalogueDownloadTest, RegionCodesThatAreNotPlainCodesLoadNothing) {
    Store("database_manifest.xml",
          "<databases><database databaseName='au-database' version='1' region='au'/>"
          "<database databaseName='../x-database' version='1' region='../x'/>"
          "<database databaseName='a/b-database' version='1' region='a/b'/>"
          "<database databaseName='-database' version='1' region=''/></databases>");
    manager->LoadDatabaseManifest();
    EXPECT_EQ(ProductDatabaseManager::allDatabases.size(), 1u);
    EXPECT_EQ(std::count(Velmora::UserSettings::regions.begin(), Velmora::UserSettings::regions.end(), "au"), 1);
    EXPECT_EQ(Velmora::UserSettings::regions.size(), 2u) << "only the shipped au and us";

    for (const char* region : {"../au", "au/../../x", "", "a b", "au%2F..", "au\n"}) {
        SCOPED_TRACE(region);
        manager->Initialize(region);
        // There is no result to wait for here, so a few steps give a load started by mistake the
        // chance to show itself.
        Step(5);
        EXPECT_EQ(database->region, "");
    }
    EXPECT_EQ(RequestsSentFor("products/database/"), 0);
    // The file name is the region followed by `-database.xml`, so `../au` would have landed one
    // level above the folder, which is where this looks.
    EXPECT_FALSE(std::filesystem::exists(ProductDatabaseManager::folder.parent_path() / "au-database.xml"));
}

TEST_F(ProductCatalogueDownloadTest, TheFormsVersionReplyIsAWholeNumberInAString) {
    using Request = Calyra::GetDrugFormsVersionRequest;
    EXPECT_EQ(Request::VersionOf(R"({"version":"3"})"), 3);
    // The whole string has to parse: 3.5 is not cut down to 3. A word, a missing field and text
    // that is not JSON give nullopt too, so a caller can tell a bad reply from a real version.
    EXPECT_EQ(Request::VersionOf(R"({"version":"3.5"})"), std::nullopt);
    EXPECT_EQ(Request::VersionOf(R"({"version":"three"})"), std::nullopt);
    EXPECT_EQ(Request::VersionOf(R"({"other":"3"})"), std::nullopt);
    EXPECT_EQ(Request::VersionOf("not json"), std::nullopt);
}

TEST_F(ProductCatalogueDownloadTest, ANewerAnnouncedFormsVersionDownloadsTheFileOnce) {
    Store("forms_definition.xml", "<forms version='1'><form name='Tablet' verb='Swallow'/></forms>");
    Serve("forms_definition.xml", "<forms version='2'><form name='Tablet' verb='Take'/><form name='Cream' verb='Apply'/></forms>");

    forms->LoadFromXml();
    ASSERT_NE(DrugForms::VerbKey("Tablet"), nullptr);
    EXPECT_EQ(*DrugForms::VerbKey("Tablet"), "Swallow");
    pharmacyWeb->GetDrugFormsVersion();
    Settle([] { return DrugForms::version == 2; });

    EXPECT_EQ(RequestsSentFor("products/forms_version"), 1);
    EXPECT_EQ(RequestsSentFor("products/forms"), 1);
    EXPECT_EQ(*DrugForms::VerbKey("Tablet"), "Take");
    EXPECT_EQ(DrugForms::verbs.size(), 2u);
}

// A failed download falls back on the older stored file, which would ask for the file again for ever.
TEST_F(ProductCatalogueDownloadTest, AFormsDownloadThatKeepsTheOlderFileIsNotRepeated) {
    Store("forms_definition.xml", "<forms version='1'><form name='Tablet' verb='Take'/></forms>");
    forms->LoadFromXml();

    DrugForms::OnVersionAnnounced(3);
    // downloadedForVersion remembers which announced version a download was made for. The loaded
    // version stays at 1, and 1 < 3 alone would call for a new download after each failure; the 60
    // further steps leave time for such a repeat to appear.
    Settle([this] { return RequestsSentFor("products/forms") > 0 && DrugForms::downloadedForVersion == 3; });
    Step(60);

    EXPECT_EQ(RequestsSentFor("products/forms"), 1);
    EXPECT_EQ(DrugForms::version, 1);
    ASSERT_NE(DrugForms::VerbKey("Tablet"), nullptr);
}

TEST_F(ProductCatalogueDownloadTest, VerbsAskedForBeforeAnyFormsStartOneDownload) {
    ServeShipped("forms_definition.xml");

    // With no verbs loaded the answer is a bracketed placeholder, given at once. The second
    // question comes before the first one's download has been waited for and must not start
    // another.
    EXPECT_EQ(DrugForms::GetVerb("Tablet"), "[Take]");
    EXPECT_EQ(DrugForms::GetVerb("Cream"), "[Take]");
    Settle([] { return !DrugForms::verbs.empty(); });

    EXPECT_EQ(RequestsSentFor("products/forms"), 1);
    EXPECT_EQ(DrugForms::GetVerb("Tablet"), "Take");
    EXPECT_EQ(DrugForms::GetVerb("Eye drops"), "Instil");
}

} // namespace
} // namespace Testing
