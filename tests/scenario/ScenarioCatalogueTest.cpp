/*
 * Checks how the list of scenarios is rebuilt from two sources, the cached manifest file and the
 * local scenario folders, and what a rebuild sets off: the loaded callback, the browser's filter
 * and a pending deep link. Tests write the files first, call LoadScenarioManifest and then read
 * the static list that it fills. The remaining tests cover version checks against that list, the
 * countdown text, and the freshness and replacement of the cache file, for which the wall clock is
 * set by hand.
 */
#include "scenario/CatalogueFixture.h"

#include "scenario/Scenario.h"

#include "core/SafeLocalize.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WallClock.h"
#include "online/DeepLinkController.h"
#include "scenario/ScenarioCountdown.h"
#include "scenario/ScenarioManifestCache.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

using Velmora::ScenarioManager;
using Velmora::ScenarioManifestItem;
using namespace std::chrono_literals;

// Stands in for the scenario browser on the main menu object.
class BrowserStandIn : public Engine::Behaviour {
public:
    void Filter() { ++filtered; }
    int filtered = 0;
};
ENGINE_REGISTER_TYPE(BrowserStandIn, Engine::Behaviour, "Testing.BrowserStandIn") {
    type.Method("Filter", &BrowserStandIn::Filter);
}

class ScenarioCatalogueTest : public CatalogueFixture<EngineTest> {
protected:
    // Returns the first entry of that name, or null. The pointer leads into the static list, so it
    // must not be kept across a rebuild.
    static const ScenarioManifestItem* Find(const std::string& name) {
        const auto& all = ScenarioManager::allScenarios;
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.scenarioName == name; });
        return found == all.end() ? nullptr : &*found;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : ScenarioManager::allScenarios)
            names.push_back(entry.scenarioName);
        return names;
    }
};

// The entries differ in the points under test. `canPlay` is 0, not a number, and 1. Locked has a
// latest version id, 11, that is ahead of its moderated one, 10, while the others match. Open has
// a rating but a rating count of 0, and carries an attribute the reader does not know.
constexpr const char* ThreeEntries = R"(<scenarios>
  <scenario name="Locked" version="1" language="en" region="au" rating="4.5" ratingCount="2" authors="A"
            latest_simv_id="11" sims_id="1" latest_moderated_simv_id="10" canPlay="0">Not yet</scenario>
  <scenario name="Odd" version="1" language="en" region="au" rating="1" ratingCount="1" authors="A"
            latest_simv_id="12" sims_id="2" latest_moderated_simv_id="12" canPlay="maybe"/>
  <scenario name="Open" version="2.5" language="fr" region="nz" rating="4.5" ratingCount="0" authors="B"
            latest_simv_id="13" sims_id="3" latest_moderated_simv_id="13" canPlay="1" canEdit="1"
            difficulty="2" role="4" timeLimit="90" enforce_hand_hygiene="FALSE" owner="kim"
            narrator_voice="fr-FR-A" extra="kept">Cough advice</scenario>
</scenarios>)";

TEST_F(ScenarioCatalogueTest, RebuildListsPlayableEntriesFirstThenReadsEveryField) {
    WriteCache(ThreeEntries);
    AddLocalSample("Sample Pharmacy_en_au");
    // Neither a folder without a scenario file nor one with a broken file is listed.
    std::filesystem::create_directories(LocalFolder() / "Empty_en_au");
    Write(LocalFolder() / "Broken_en_au" / "scenario.xml", "<scenario><meta>");

    catalogue->LoadScenarioManifest();

    EXPECT_TRUE(ScenarioManager::downloadedManifest);
    // Four entries are expected: Open and the local sample, which can be played, in the first two
    // places, then Locked and Odd. The order inside a group is left open, hence the permutation
    // check.
    const auto names = Names();
    ASSERT_EQ(names.size(), 4u);
    // A play right that is not a whole number counts as locked.
    const std::vector<std::string> locked(names.begin() + 2, names.end());
    EXPECT_TRUE(
        std::is_permutation(locked.begin(), locked.end(), std::vector<std::string>{"Locked", "Odd"}.begin()));

    const ScenarioManifestItem* open = Find("Open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->desc, "Cough advice");
    EXPECT_EQ(open->version, 2.5f);
    EXPECT_EQ(open->language, "fr");
    // The entry names no original language, so its language is used.
    EXPECT_EQ(open->originalLanguage, "fr");
    EXPECT_EQ(open->region, "nz");
    // The file says 4.5, but with a rating count of 0 that figure is not used and 3 is shown.
    // Locked, with two ratings, keeps its 4.5.
    EXPECT_EQ(open->rating, 3.f);
    EXPECT_EQ(open->owner, "kim");
    EXPECT_TRUE(open->canEdit);
    EXPECT_FALSE(open->local);
    EXPECT_TRUE(open->isModerated);
    EXPECT_EQ(open->difficulty, 2);
    EXPECT_EQ(open->role, 4);
    EXPECT_EQ(open->timeLimit, 90.f);
    // Written as `FALSE` in the entry, so letter case does not matter. The dispensing robot below
    // has no attribute at all and defaults to on.
    EXPECT_FALSE(open->enforceHandHygiene);
    EXPECT_TRUE(open->dispensingRobotEnabled);
    EXPECT_EQ(open->narratorVoice, "fr-FR-A");

    const ScenarioManifestItem* lockedEntry = Find("Locked");
    ASSERT_NE(lockedEntry, nullptr);
    EXPECT_EQ(lockedEntry->rating, 4.5f);
    // The latest version, 11, is not the moderated one, 10. For Open both are 13.
    EXPECT_FALSE(lockedEntry->isModerated);
    EXPECT_FALSE(lockedEntry->canEdit);
    EXPECT_EQ(lockedEntry->owner, "");

    const ScenarioManifestItem* sample = Find("Sample Pharmacy");
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(sample->local);
    EXPECT_TRUE(sample->canEdit);
    EXPECT_EQ(sample->version, 3.5f);
    // The temporary components that read the local folders are gone.
    EXPECT_EQ(catalogue->gameObject().GetComponents<Velmora::Scenario>().size(), 0u);
}

// A bad cache must cost no more than the online entries. Whether the file is absent or cut off in
// mid-tag, the problem is logged, the local sample is listed and the callback still runs, so a
// caller waiting for it is not left hanging.
TEST_F(ScenarioCatalogueTest, UnreadableOrMissingCacheStillListsLocalScenarios) {
    struct Case {
        const char* cache; // nullptr: no cache file
        const char* logged;
    };
    for (const Case& c :
         {Case{nullptr, "Scenario::LoadScenarioManifest:: Could not load "},
          Case{"<scenarios><scenario name=", "Scenario::LoadScenarioManifest:: Invalid XML in "}}) {
        // The first case needs the file to be absent, and each pass starts from the same state
        // whatever the one before left behind.
        std::filesystem::remove(CacheFile());
        if (c.cache) WriteCache(c.cache);
        AddLocalSample("Sample Pharmacy_fr_au");
        bool called = false;
        // Set anew in each pass, because a rebuild uses the callback up. It refers to a local of
        // this pass, so it must have run before the pass ends.
        ScenarioManager::onManifestLoadedCallback = [&] { called = true; };

        catalogue->LoadScenarioManifest();

        ASSERT_EQ(ScenarioManager::allScenarios.size(), 1u) << c.logged;
        EXPECT_EQ(ScenarioManager::allScenarios[0].language, "fr");
        EXPECT_TRUE(ScenarioManager::allScenarios[0].local);
        EXPECT_EQ(CountLinesStartingWith(c.logged), 1);
        EXPECT_TRUE(called);
        // Otherwise this pass's sample would still be there if cases were to use different
        // folders.
        std::filesystem::remove_all(LocalFolder());
    }
}

TEST_F(ScenarioCatalogueTest, LocalFolderLinkedFromOutsideIsNotListed) {
    WriteCache("<scenarios/>");
    const auto outside = dataDir / "elsewhere" / "Sample Pharmacy_en_au";
    std::filesystem::create_directories(outside.parent_path());
    // A complete, valid sample is copied, so the link is the only reason left for not listing it.
    std::filesystem::copy(SourcePath("data/scenarios") / "Sample Pharmacy_en_au", outside,
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(LocalFolder());
    std::filesystem::create_directory_symlink(outside, LocalFolder() / "Sample Pharmacy_en_au");

    catalogue->LoadScenarioManifest();

    EXPECT_TRUE(ScenarioManager::allScenarios.empty());
}

// The first rebuild adds 1 and queues the second callback, the next adds 10, and the third finds
// nothing to call: 11. The stored callback has to be cleared before it is run; cleared afterwards,
// the one queued from inside would be lost and the total would stay at 1.
TEST_F(ScenarioCatalogueTest, ManifestLoadedCallbackRunsOnceAndMayQueueTheNext) {
    WriteCache("<scenarios/>");
    int calls = 0;
    ScenarioManager::onManifestLoadedCallback = [&] {
        ++calls;
        // Set from inside the call, it waits for the next rebuild.
        ScenarioManager::onManifestLoadedCallback = [&] { calls += 10; };
    };
    catalogue->LoadScenarioManifest();
    EXPECT_EQ(calls, 1);
    catalogue->LoadScenarioManifest();
    catalogue->LoadScenarioManifest();
    EXPECT_EQ(calls, 11);
}

// No cache is written here, so the filter is refreshed even when the manifest cannot be read.
TEST_F(ScenarioCatalogueTest, EveryRebuildRefreshesTheBrowsersFilter) {
    auto* browser = Engine::GameObject::Create("Main Menu")->AddComponent<BrowserStandIn>();
    Velmora::Globals::MenuObject = &browser->gameObject();
    catalogue->LoadScenarioManifest();
    catalogue->LoadScenarioManifest();
    EXPECT_EQ(browser->filtered, 2);
}

TEST_F(ScenarioCatalogueTest, PendingDeepLinkToAnUnlistedScenarioShowsTheErrorOnceAndIsCleared) {
    WriteCache(ThreeEntries);
    // None of the entries has this id. The first rebuild reports it and resets the pending id,
    // which is why the second has nothing left to report.
    Velmora::DeepLinkController::deepLinkedScenarioID = 404;
    catalogue->LoadScenarioManifest();
    catalogue->LoadScenarioManifest();
    EXPECT_EQ(Velmora::DeepLinkController::deepLinkedScenarioID, Velmora::DeepLinkController::NoScenario);
    EXPECT_EQ(logs.Count("Displaying Error Message " +
                         Velmora::SafeLocalize::Localize("ErrorMessage/Unknown Simulation")),
              1);
}

// The version in hand is compared with the online entry of the same name, found by dropping the
// language and region from the folder name. Only a strictly lower version is old: 1.5 against 2
// is, 2 and 3 are not.
TEST_F(ScenarioCatalogueTest, CheckVersionReportsOnlyNewerListedOnlineVersions) {
    ScenarioManifestItem online;
    online.scenarioName = "Cough";
    online.version = 2;
    ScenarioManifestItem localOnly = online;
    localOnly.scenarioName = "Mine";
    localOnly.version = 9;
    localOnly.local = true;
    ScenarioManager::allScenarios = {localOnly, online};

    struct Case {
        const char* folder;
        float version;
        bool old;
    };
    // Mine at version 1 is not called old although the list holds version 9, because that entry is
    // local. A name missing from the list is not old either, even at version 0.
    for (const Case& c :
         {Case{"Cough_en_au", 1.5f, true}, Case{"Cough_en_au", 2.f, false}, Case{"Cough_en_au", 3.f, false},
          Case{"Mine_en_au", 1.f, false}, Case{"Unknown_en_au", 0.f, false}})
        EXPECT_EQ(ScenarioManager::CheckVersion(c.folder, c.version), c.old) << c.folder << " " << c.version;
    EXPECT_TRUE(
        logs.Contains("ScenarioManager::CheckVersion:: You have an old version of scenario Cough_en_au. You "
                      "have 1.5 but latest available is 2"));
}

TEST_F(ScenarioCatalogueTest, FoldersAndCacheLieInThePlatformEditionsFolders) {
    EXPECT_EQ(Velmora::ScenarioFolders::scenarioFolder, dataDir / "Velmora" / "Scenarios");
    EXPECT_EQ(LocalFolder(), dataDir / "Velmora" / "LocalScenarios");
    EXPECT_EQ(CacheFile(), dataDir / "Velmora" / "Scenarios" / "scenario_manifest.xml");
}

// Minutes are not split into hours: 3699.5 s is 61 minutes and 39.5 s, shown as 61:39. Division
// truncates toward zero, so past the end both parts carry the sign: -65 gives -1 minute and -5
// seconds, and -5.5 gives 0 minutes and -5 seconds.
TEST(ScenarioCountdownTest, ShowsTotalMinutesAndTruncatedSeconds) {
    struct Case {
        double remaining;
        const char* text;
    };
    for (const Case& c : {Case{59.5, "00:59"}, Case{3699.5, "61:39"}, Case{0, "00:00"}, Case{600, "10:00"},
                          Case{-5.5, "00:-05"}, Case{-65, "-01:-05"}})
        EXPECT_EQ(Velmora::ScenarioCountdown::Text(c.remaining), c.text) << c.remaining;
}

class ScenarioManifestCacheTest : public EngineTest {
protected:
    // The clock override is global, so it is lifted here even when an assertion ends a test early;
    // otherwise later tests would run at a frozen time.
    ~ScenarioManifestCacheTest() override { Engine::WallClock::Set(std::nullopt); }
    const std::filesystem::path cache = dataDir / "Velmora" / "Scenarios" / "scenario_manifest.xml";
};

TEST_F(ScenarioManifestCacheTest, FreshOnlyWithinTheLifetimeAndNeverFromTheFuture) {
    using Velmora::ScenarioManifestCache;
    // Nothing has been stored yet, and a missing file counts as stale.
    EXPECT_FALSE(ScenarioManifestCache::IsFresh(cache, 60s));
    ASSERT_TRUE(ScenarioManifestCache::Store(cache, "<scenarios/>"));
    // Ages are measured from the file's own write time, converted to the system clock, so the
    // results do not depend on how long the test takes.
    const auto written = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(cache));
    struct Case {
        std::chrono::seconds sinceWrite;
        bool fresh;
    };
    // The limit is inclusive: 60 s is still fresh, 61 s is not. At -5 s the file appears to be
    // written in the future, as after the clock is set back, and is treated as stale; otherwise it
    // could pass as fresh for far too long.
    for (const Case& c : {Case{30s, true}, Case{60s, true}, Case{61s, false}, Case{-5s, false}}) {
        Engine::WallClock::Set(written + c.sinceWrite);
        EXPECT_EQ(ScenarioManifestCache::IsFresh(cache, 60s), c.fresh) << c.sinceWrite.count();
    }
}

TEST_F(ScenarioManifestCacheTest, StoreReplacesTheWholeFile) {
    ASSERT_TRUE(Velmora::ScenarioManifestCache::Store(cache, "<scenarios><scenario/></scenarios>"));
    // Shorter than the first text, so any bytes left over from it would show up in the comparison.
    ASSERT_TRUE(Velmora::ScenarioManifestCache::Store(cache, "<scenarios/>"));
    std::ifstream in(cache);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<scenarios/>");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache.parent_path()), {}), 1);
}

} // namespace
} // namespace Testing
