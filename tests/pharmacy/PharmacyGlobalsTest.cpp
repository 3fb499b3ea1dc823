/*
 * Checks how the pharmacy registry fills its static references when it is added to the managers
 * object, and what a sign-in makes it request. The wake tests build a managers object by hand, add
 * the registry last and then read the references and the log. The sign-in test runs on the
 * catalogue fixture, so the local service answers, and it compares request counts over two
 * sign-ins.
 */
#include "pharmacy/PharmacyCatalogueFixture.h"

#include "core/Globals.h"
#include "online/AuthenticationResponseDto.h"
#include "engine/io/DataFolder.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyImageEffectsManager.h"
#include "pharmacy/PharmacyScenarioManager.h"
#include "scenario/ScenarioFolders.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Calyra::PharmacyGlobals;

class PharmacyGlobalsWakeTest : public EngineTest {};

TEST_F(PharmacyGlobalsWakeTest, FindsTheCatalogueManagersOnTheManagersObject) {
    auto* managers = Engine::GameObject::Create("Managers");
    // The catalogue sits on a child of the managers object, so the lookup has to reach below the
    // object that carries the registry.
    auto* shelfRoom = Engine::GameObject::Create("Catalogue", &managers->transform());
    auto* database = shelfRoom->AddComponent<Calyra::ProductDatabase>();
    auto* manager = managers->AddComponent<Calyra::ProductDatabaseManager>();
    auto* forms = managers->AddComponent<Calyra::DrugForms>();
    auto* effects = managers->AddComponent<Calyra::PharmacyImageEffectsManager>();
    managers->AddComponent<TestWebserverManager>();

    // Added last because the references are filled while the component is being added: the checks
    // below follow without a frame in between.
    managers->AddComponent<PharmacyGlobals>();

    EXPECT_EQ(PharmacyGlobals::productDatabase.Get(), database);
    EXPECT_EQ(PharmacyGlobals::productDatabaseManager.Get(), manager);
    EXPECT_EQ(PharmacyGlobals::drugForms.Get(), forms);
    EXPECT_EQ(PharmacyGlobals::pharmacyImageEffectsManager.Get(), effects);
    // The platform's web server manager is not the pharmacy one: empty, and nothing to report.
    EXPECT_FALSE(PharmacyGlobals::pharmacyWebserverManager);
    for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find("PharmacyGlobals"), std::string::npos) << line.text;
}

TEST_F(PharmacyGlobalsWakeTest, KeepsACatalogueAssignedBeforeAndNamesWhatIsMissing) {
    auto* elsewhere = Engine::GameObject::Create("Elsewhere");
    auto* assigned = elsewhere->AddComponent<Calyra::ProductDatabase>();
    // Assigned before the registry wakes. The second catalogue, placed on the managers object
    // below, is the one a plain lookup would find, so the final comparison shows that a filled
    // reference is not overwritten.
    PharmacyGlobals::productDatabase = assigned;
    auto* managers = Engine::GameObject::Create("Managers");
    managers->AddComponent<Calyra::ProductDatabase>();
    managers->AddComponent<Calyra::PharmacyWebserverManager>();

    managers->AddComponent<PharmacyGlobals>();

    EXPECT_EQ(PharmacyGlobals::productDatabase.Get(), assigned);
    EXPECT_TRUE(PharmacyGlobals::pharmacyWebserverManager);
    // The three messages match the three components that were not added above. The web server
    // manager was added and is found.
    EXPECT_TRUE(logs.Contains("PharmacyGlobals::Awake::Couldn't find the product database manager on the managers game object."));
    EXPECT_TRUE(logs.Contains("PharmacyGlobals::Awake::Couldn't find the dosage forms on the managers game object."));
    EXPECT_TRUE(logs.Contains(
        "PharmacyGlobals::Awake::Couldn't find the pharmacy image effects manager on the managers game object."));
}

TEST_F(PharmacyGlobalsWakeTest, ThePharmacyScenarioCatalogueKeepsItsOwnFolders) {
    auto* manager = Engine::GameObject::Create("Managers")->AddComponent<Calyra::PharmacyScenarioManager>();
    const auto root = Engine::DataFolder::Root();
    // The scenario folders are static, so these checks read what is in force once the pharmacy
    // scenario manager has been added.
    EXPECT_EQ(Velmora::ScenarioFolders::scenarioFolder, root / "Calyra" / "Scenarios");
    EXPECT_EQ(Velmora::ScenarioFolders::localScenarioFolder, root / "Calyra" / "LocalScenarios");
    EXPECT_EQ(manager->localFilename, root / "Calyra" / "Scenarios" / "scenario_manifest.xml");
}

// Adds a log counter to the catalogue fixture. It matches by prefix, so a line counts whatever
// details follow the given start.
class PharmacySignInTest : public PharmacyCatalogueFixture {
protected:
    int CountLines(std::string_view start) const {
        int count = 0;
        for (const auto& line : logs.Lines()) count += line.text.starts_with(start) ? 1 : 0;
        return count;
    }
};

TEST_F(PharmacySignInTest, EverySignInFetchesTheManifestTheFormsAndTheirVersion) {
    for (const char* file : {"database_manifest.xml", "forms_definition.xml"})
        ServeShipped(file);
    auto* registry = managers->AddComponent<PharmacyGlobals>();
    // The test's managers carry the platform's web server manager first; the pharmacy one serves here.
    Velmora::Globals::webserverManager = pharmacyWeb;
    PharmacyGlobals::pharmacyWebserverManager = pharmacyWeb;
    Velmora::AuthenticationResponseDto record;
    record.username = "pharmacist";

    int formsDownloads = 0;
    for (int signIn = 1; signIn <= 2; ++signIn) {
        registry->OnInitialAuthenticate(record);
        // The forms and the database list are static and can still be filled from the first round,
        // in which case the version request alone holds the second round back. The extra frames
        // Settle runs afterwards give a stray forms download time to appear in the log.
        Settle([&] {
            return RequestsSentFor("products/forms_version") == signIn && !Calyra::DrugForms::verbs.empty() &&
                   !Calyra::ProductDatabaseManager::allDatabases.empty();
        });
        EXPECT_EQ(RequestsSentFor("products/manifest"), signIn);
        // The forms file was missing at the first sign-in only; the second reads the stored one.
        if (signIn == 1) formsDownloads = RequestsSentFor("products/forms");
    }
    // The first sign-in must download the forms at least once, and the exact number is left open.
    // The total after the second sign-in must equal the number noted in round one, so a single
    // further download fails the test.
    EXPECT_GE(formsDownloads, 1);
    EXPECT_EQ(RequestsSentFor("products/forms"), formsDownloads);
    // One load attempt over two sign-ins.
    EXPECT_EQ(CountLines("DrugForms::LoadFromXml::Attempted"), 1);
    EXPECT_FALSE(Calyra::DrugForms::verbs.empty());
    EXPECT_EQ(Calyra::ProductDatabaseManager::allDatabases.count("au-database"), 1u);
}

} // namespace
} // namespace Testing
