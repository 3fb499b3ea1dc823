/*
 * Publishes a zipped scenario through the local service's catalogue, starts loading it and steps
 * frames until the load succeeds or an error is shown. Offer builds the package and returns its
 * catalogue entry, and PlayUntilLoaded waits for the "scenario.loaded" event. What happened is
 * then read from three places: the log lines, the files under the scenario folder and the static
 * and instance state of Scenario. The version number drives most outcomes: a freshly written
 * scenario carries version 1, so a local copy counts as old once the catalogue offers 2.
 */
#include "online/OnlineTest.h"
#include "scenario/CatalogueFixture.h"
#include "scenario/ScenarioContent.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/io/Zip.h"
#include "scenario/Scenario.h"
#include "scenario/SimSceneManager.h"

#include <pugixml.hpp>

namespace {

namespace fs = std::filesystem;
using Velmora::Scenario;
using Velmora::ScenarioManager;

// Online scenarios played against the local service's catalogue.
class ScenarioDownloadTest : public Testing::CatalogueFixture<Testing::OnlineTest> {
protected:
    // StartLoadingScenario is static and takes no instance, so the component under test is
    // published through Globals. The Shop scene is registered here because the scenarios written
    // below name it as their scene.
    ScenarioDownloadTest() {
        scenario = managers->AddComponent<Scenario>();
        Velmora::Globals::scenario = scenario;
        Velmora::Globals::managersObject = managers;
        Velmora::Globals::sceneManager = managers->AddComponent<Velmora::SimSceneManager>();
        Testing::ScenarioContent::RegisterScene(dataDir, "Shop");
    }

    // Offers "Shop Visit" at `version` in the service's catalogue and lists the catalogue.
    Velmora::ScenarioManifestItem Offer(const std::string& version) {
        const fs::path staging = dataDir / "staging";
        // Clears what an earlier offer staged, so the package holds just the scenario written
        // next.
        fs::remove_all(staging);
        Testing::ScenarioContent::WriteScenario(staging, "Shop Visit", "Shop");
        // WriteScenario leaves version 1 in the file. The stamp comes before zipping so that the
        // package itself carries the offered version.
        StampedAs(staging / folder / "scenario.xml", version);
        fs::create_directories(CatalogueFolder());
        EXPECT_TRUE(
            Engine::Zip::CreateFromDirectory(staging / folder, CatalogueFolder() / (folder + ".zip"), true));
        // The callback reads the fetched manifest into allScenarios, so the coroutine must have
        // finished before the list is used below.
        const Engine::Coroutine download = catalogue->StartCoroutine(
            catalogue->DownloadManifest([this] { catalogue->LoadScenarioManifest(); }, true));
        RunUntil([&] { return !download.IsRunning(); });
        // An EXPECT, since ASSERT macros cannot be used in a function that returns a value. With
        // an empty list the at(0) below throws.
        EXPECT_EQ(ScenarioManager::allScenarios.size(), 1u);
        // Returned by value, so a test can change the catalogue afterwards without changing the
        // entry it holds.
        return ScenarioManager::allScenarios.at(0);
    }

    // Needs a file that already has scenario/meta/version: pugixml ignores a set on a node that
    // does not exist.
    static void StampedAs(const fs::path& file, const std::string& version) {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
        doc.child("scenario").child("meta").child("version").text().set(version.c_str());
        doc.save_file(file.c_str());
    }

    // Gives an empty string when the file or the element is absent, which then fails the
    // comparison with a version.
    static std::string VersionIn(const fs::path& file) {
        pugi::xml_document doc;
        doc.load_file(file.c_str());
        return doc.child("scenario").child("meta").child("version").text().get();
    }

    fs::path Downloaded() const { return Velmora::ScenarioFolders::scenarioFolder / folder / "scenario.xml"; }
    // The zip lies beside the folder it unpacks to. After a successful load the folder remains and
    // the zip is gone.
    fs::path Package() const { return Velmora::ScenarioFolders::scenarioFolder / (folder + ".zip"); }

    // Looks the event up again after the wait, so the result is false if the wait ended without
    // it.
    bool PlayUntilLoaded() {
        RunUntil([] { return Scenario::usedEvents.contains("scenario.loaded"); }, 0.02f);
        return Scenario::usedEvents.contains("scenario.loaded");
    }

    // Name, language and region joined by underscores. It has to match the folder WriteScenario
    // creates for "Shop Visit".
    const std::string folder = "Shop Visit_en_au";
    Scenario* scenario = nullptr;
};

TEST_F(ScenarioDownloadTest, AMissingCopyIsDownloadedUnpackedAndPlayed) {
    const auto entry = Offer("2");
    SignIn("ada", false);
    Scenario::StartLoadingScenario(entry);
    ASSERT_TRUE(PlayUntilLoaded());

    // Loading is tried from the device first, and its failure is what leads to the download.
    EXPECT_TRUE(AnyLineContains("Scenario::LoadScenario:: Directory does not exist. Could not load "));
    EXPECT_EQ(CountLinesStartingWith("Saving scenario to " + Package().string()), 1);
    EXPECT_EQ(VersionIn(Downloaded()), "2");
    EXPECT_FALSE(fs::exists(Package())) << "an unpacked package is deleted";
    EXPECT_TRUE(scenario->upToDate);
    // The catalogue holds the id as text and the loaded scenario as a number, hence the
    // conversion.
    EXPECT_EQ(scenario->simv_id_loaded, std::stoi(entry.latest_simv_id));
    EXPECT_EQ(Scenario::downloadAttempts, 1);
}

TEST_F(ScenarioDownloadTest, AnOutdatedCopyIsReplacedOnceAndStampedWithTheChosenVersion) {
    const auto entry = Offer("2");
    // Puts version 1 on the device while the catalogue offers 2.
    Testing::ScenarioContent::WriteScenario(Velmora::ScenarioFolders::scenarioFolder, "Shop Visit", "Shop");
    SignIn("ada", false);
    Scenario::StartLoadingScenario(entry);
    ASSERT_TRUE(PlayUntilLoaded());

    EXPECT_TRUE(Logged("Checking version in " + folder));
    // The version check runs twice: 1 against 2 decides for a download, then the replaced copy at
    // 2 decides against another.
    EXPECT_EQ(CountLinesStartingWith("Decided to download? True"), 1);
    EXPECT_EQ(CountLinesStartingWith("Decided to download? False"), 1);
    EXPECT_EQ(VersionIn(Downloaded()), "2");
    EXPECT_TRUE(scenario->upToDate);
}

TEST_F(ScenarioDownloadTest, AFailedDownloadPlaysTheUnpackedOldCopyWithoutCallingItCurrent) {
    const auto entry = Offer("2");
    // Nobody is signed in, so the service refuses the package. The older copy is the folder an
    // earlier download left: its package was deleted when it was unpacked.
    Testing::ScenarioContent::WriteScenario(Velmora::ScenarioFolders::scenarioFolder, "Shop Visit", "Shop");
    // With no zip on the device, whatever plays must come from the unpacked folder.
    ASSERT_FALSE(fs::exists(Package()));

    Scenario::StartLoadingScenario(entry);
    ASSERT_TRUE(PlayUntilLoaded());
    // The refused attempt still logs its target once. A count of 2 would mean the fallback had
    // gone back to downloading.
    EXPECT_EQ(CountLinesStartingWith("Saving scenario to "), 1) << "the old copy is not downloaded again";
    EXPECT_EQ(VersionIn(Downloaded()), "1") << "not stamped with a version it does not have";
    EXPECT_FALSE(scenario->upToDate);
    // Being playable and being current are separate: the old copy at version 1 may be used while
    // upToDate stays false.
    EXPECT_TRUE(scenario->HasPlayableCopy()) << "its characters may read it";
}

TEST_F(ScenarioDownloadTest, CloningAnOnlineScenarioNotOnTheDeviceDownloadsItFirstThenEditsTheClone) {
    const auto entry = Offer("2");
    SignIn("ada", false);
    // The source is not on the device, so the coroutine has to fetch and unpack it before there is
    // anything to copy.
    const Engine::Coroutine clone =
        scenario->StartCoroutine(scenario->SaveCloned(entry, "Shop Clinic", "en", "au", "Shop"));
    ASSERT_TRUE(PlayUntilLoaded());
    EXPECT_FALSE(clone.IsRunning());

    EXPECT_EQ(CountLinesStartingWith("Saving scenario to " + Package().string()), 1);
    EXPECT_TRUE(fs::exists(Downloaded())) << "the source stays on the device";
    const fs::path copy =
        Velmora::ScenarioFolders::localScenarioFolder / "Shop Clinic_en_au" / "scenario.xml";
    // The clone starts at version 1 although its source was offered at 2.
    EXPECT_EQ(VersionIn(copy), "1");
    EXPECT_TRUE(Scenario::editMode);
    EXPECT_EQ(scenario->scenarioManifestItem.scenarioName, "Shop Clinic");
    EXPECT_TRUE(scenario->scenarioManifestItem.local) << "the clone is what plays";
}

// A package cut short in transfer is the download's fault, not a bug to report.
TEST_F(ScenarioDownloadTest, ATruncatedPackageSaysWhyItCouldNotBeUnpacked) {
    const fs::path staging = dataDir / "cut";
    Testing::ScenarioContent::WriteScenario(staging, "Shop Visit", "Shop");
    fs::create_directories(Package().parent_path());
    ASSERT_TRUE(Engine::Zip::CreateFromDirectory(staging / folder, Package(), true));
    // A zip keeps its central directory at the end, so dropping the second half leaves an archive
    // that cannot be opened.
    fs::resize_file(Package(), fs::file_size(Package()) / 2);
    // No download runs in this test, so the path that one would have left behind is set by hand
    // before the handler is called directly.
    scenario->localFilename = Package();

    scenario->OnScenarioDownloaded(true);
    EXPECT_TRUE(AnyLineContains("Displaying Error Message Could not unpack scenario: "));
    EXPECT_FALSE(AnyLineContains("report this as a bug"));
}

TEST_F(ScenarioDownloadTest, APackageThatStaysBehindTheCatalogueGivesUpAtTheThirdDownload) {
    auto entry = Offer("2");
    SignIn("ada", false);
    // The catalogue now claims a version the package never reaches.
    ScenarioManager::allScenarios.at(0).version = 3;
    // The entry was copied before the change, so it still says 2 while the catalogue says 3.
    Scenario::StartLoadingScenario(entry);
    RunUntil([&] { return AnyLineContains("Displaying Error Message "); }, 0.02f);
    // Another 50 frames of 0.02 s, one second in all, would expose a further download or a late
    // load after the message.
    Step(50, 0.02f);

    // Two packages are saved but the counter reaches 3: the third attempt is counted and then
    // given up before it saves.
    EXPECT_EQ(CountLinesStartingWith("Saving scenario to "), 2);
    EXPECT_EQ(Scenario::downloadAttempts, 3);
    EXPECT_TRUE(Logged("Displaying Error Message " +
                       Velmora::SafeLocalize::Localize("ErrorMessage/Could not download scenario")));
    EXPECT_FALSE(Scenario::usedEvents.contains("scenario.loaded"));
}

} // namespace
