/*
 * Tests the scenario catalogue from download to list, its cache file, and the request for a single
 * package. DownloadManifest runs as a coroutine that asks the service or reuses the cache, and its
 * callback then rebuilds the static ScenarioManager::allScenarios. Package requests take their
 * version id from that list, so those tests download the catalogue first. Whether something was
 * sent is judged by counting log lines.
 */
#include "online/OnlineTest.h"

#include "core/SafeLocalize.h"
#include "engine/io/Zip.h"
#include "engine/net/UrlEncoding.h"
#include "online/GetManifestRequest.h"
#include "online/GetScenarioRequest.h"
#include "scenario/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

using Velmora::GetManifestRequest;
using Velmora::GetScenarioRequest;
using Velmora::ScenarioManager;
using namespace std::chrono_literals;

class CatalogueTest : public CatalogueFixture<OnlineTest> {
protected:
    // Packages a shipped sample scenario into the service's catalogue folder.
    std::filesystem::path AddPackage(const std::string& folderName) {
        // The catalogue folder may not exist yet, and the archive is written straight into it.
        std::filesystem::create_directories(CatalogueFolder());
        const auto package = CatalogueFolder() / (folderName + ".zip");
        // With `true` the entries begin with the folder's own name, the layout that unpacking a
        // package relies on. EXPECT is used because ASSERT cannot return from a function with a
        // result.
        EXPECT_TRUE(
            Engine::Zip::CreateFromDirectory(SourcePath("data/scenarios") / folderName, package, true));
        return package;
    }

    // Runs the catalogue download to its end, rebuilding the list on success.
    void Download(bool forced) {
        // The list is rebuilt by the callback, from the cache file. When a download fails without
        // a cache, the callback's work is not done and the old list stays.
        const Engine::Coroutine download = catalogue->StartCoroutine(
            catalogue->DownloadManifest([this] { catalogue->LoadScenarioManifest(); }, forced));
        RunUntil([&] { return !download.IsRunning(); });
        ASSERT_FALSE(download.IsRunning());
    }

    // Counts over the whole log, so use it as a difference between two moments, and do not clear
    // the log in between.
    int ManifestRequestsSent() const {
        return CountLinesStartingWith("SimWebRequestWWW::QueryServer Sending request to " + ApiUrl() +
                                      "manifest");
    }

    // Hands the request back whatever its outcome, so the caller can judge status and payload.
    // Without a signed-in session the service answers 403.
    std::shared_ptr<GetScenarioRequest> Package(const std::string& simvId, const std::string& simId) {
        auto request = std::make_shared<GetScenarioRequest>(ApiUrl(), simvId, simId);
        Velmora::WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        return request;
    }

    // Binary mode matters: the bytes are compared with a zip archive as received.
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(CatalogueTest, DownloadStoresTheReplyAndListsTheServicesScenarios) {
    // Two languages of one scenario: they share the name but must be listed as two entries with
    // different sims_id.
    AddPackage("Sample Pharmacy_en_au");
    AddPackage("Sample Pharmacy_fr_au");

    Download(true);

    EXPECT_TRUE(Logged("Scenario Manifest Received"));
    // A reference to the live list, not a copy, so it is used only before the clear() further
    // down.
    const auto& all = ScenarioManager::allScenarios;
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0].sims_id, all[1].sims_id);
    for (const auto& entry : all) {
        EXPECT_EQ(entry.scenarioName, "Sample Pharmacy");
        // The version tells the two packages apart, 3 for French and 3.5 for English. Both values
        // are exact as float, so comparing with == is sound.
        EXPECT_EQ(entry.version, entry.language == "fr" ? 3.f : 3.5f) << entry.language;
        EXPECT_EQ(entry.canPlay, "1");
        EXPECT_FALSE(entry.local);
        EXPECT_TRUE(entry.isModerated);
        // GetScenarioRequest refuses ids that are not whole numbers, so an id failing here could
        // never be downloaded.
        EXPECT_TRUE(GetScenarioRequest::IsWholeNumber(entry.latest_simv_id)) << entry.latest_simv_id;
        EXPECT_EQ(entry.timeLimit, 600.f);
    }
    // The cache holds the reply as sent: reading it again gives the same list.
    ScenarioManager::allScenarios.clear();
    // Nothing is downloaded here; the two entries can come only from the cache file.
    catalogue->LoadScenarioManifest();
    EXPECT_EQ(ScenarioManager::allScenarios.size(), 2u);
}

TEST_F(CatalogueTest, FreshCacheIsReusedUnlessForcedOrStaleOrFromTheFuture) {
    // An empty catalogue is still a valid cache, so the age and the force flag alone decide what
    // follows.
    WriteCache("<scenarios/>");
    struct Case {
        std::chrono::seconds age;
        bool forced;
        bool sends;
    };
    // 30 s old is reused and 61 s is fetched again. Forcing sends even at age 0, and a file dated
    // 120 s ahead does not pass as fresh.
    for (const Case& c :
         {Case{30s, false, false}, Case{61s, false, true}, Case{0s, true, true}, Case{-120s, false, true}}) {
        // A download can rewrite the cache, so the age is set again for each case.
        AgeCache(c.age);
        const int before = ManifestRequestsSent();
        Download(c.forced);
        EXPECT_EQ(ManifestRequestsSent() - before, c.sends ? 1 : 0) << c.age.count() << " " << c.forced;
        // Reusing the cache counts as having the catalogue too, not just a fresh reply.
        EXPECT_TRUE(ScenarioManager::downloadedManifest);
    }
}

TEST_F(CatalogueTest, FailedDownloadWithoutCacheShowsTheErrorAndKeepsTheList) {
    // The service does not know simulation 99, so it refuses the catalogue request.
    webserver->simulationID = 99;
    Velmora::ScenarioManifestItem previous;
    previous.scenarioName = "Kept";
    // Stands for a list read earlier, which a failed download must not wipe.
    ScenarioManager::allScenarios = {previous};

    Download(true);

    EXPECT_TRUE(Logged("Simulation not recognised"));
    EXPECT_TRUE(Logged("ScenarioManager::GetManifest Error downloading:  " +
                       Velmora::SafeLocalize::Localize("Menus/Login/Unknown Simulation")));
    EXPECT_TRUE(
        Logged("ScenarioManager::GetManifest Couldn't fall back on existing file. File doesn't exist! " +
               CacheFile().string()));
    // Counted rather than just looked for: the learner must see the box once, not once per failed
    // step.
    EXPECT_EQ(logs.Count("Displaying Error Message " +
                         Velmora::SafeLocalize::Localize("ErrorMessage/Failed to read scenario manifest")),
              1);
    ASSERT_EQ(ScenarioManager::allScenarios.size(), 1u);
    EXPECT_EQ(ScenarioManager::allScenarios[0].scenarioName, "Kept");
    // The flag stays false because neither a reply nor a cache was there to read;
    // DeepLinkController waits for it.
    EXPECT_FALSE(ScenarioManager::downloadedManifest);
    // The refusal must not be stored as a catalogue, or the next download would fall back on it.
    EXPECT_FALSE(std::filesystem::exists(CacheFile()));
}

TEST_F(CatalogueTest, FailedDownloadFallsBackOnTheOldCache) {
    // One well-formed entry under a name of its own, so the list shows where it was read from.
    WriteCache(
        R"(<scenarios><scenario name="Cached" version="1" language="en" region="au" rating="0" ratingCount="0"
        authors="A" latest_simv_id="4" sims_id="2" latest_moderated_simv_id="4" canPlay="1"/></scenarios>)");
    webserver->simulationID = 99;

    Download(true);

    EXPECT_TRUE(Logged("ScenarioManager::GetManifest Falling back on existing file."));
    // Falling back is quiet: it is logged, but the learner gets no error box.
    EXPECT_FALSE(AnyLineContains("Displaying Error Message"));
    ASSERT_EQ(ScenarioManager::allScenarios.size(), 1u);
    EXPECT_EQ(ScenarioManager::allScenarios[0].scenarioName, "Cached");
}

TEST_F(CatalogueTest, SilentServiceEndsTheWaitAfterTheTimeLimit) {
    // Accepts connections (the kernel completes them) and never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one; getsockname reads it back after the
    // bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t length = sizeof address;
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    webserver->productionUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    // No success is expected, so there is no callback to rebuild the list.
    const Engine::Coroutine download = catalogue->StartCoroutine(catalogue->DownloadManifest(nullptr, true));
    // The 5.f has to outlast the download's own time limit, or the routine would still be running
    // at the next check.
    RunUntil([&] { return !download.IsRunning(); }, 5.f);

    EXPECT_FALSE(download.IsRunning());
    EXPECT_TRUE(Logged("ScenarioManager::GetManifest Error downloading:  the catalogue request timed out"));
    EXPECT_EQ(logs.Count("Displaying Error Message " +
                         Velmora::SafeLocalize::Localize("ErrorMessage/Failed to read scenario manifest")),
              1);
    // Kept open until the wait is over; closed earlier, the connection would be refused and a
    // different error would appear.
    close(silent);
}

TEST(GetManifestRequestTest, OnlyAWellFormedScenariosDocumentPassesTheCheck) {
    // Zero entries and malformed are different results: `<scenarios/>` is a valid empty catalogue,
    // while an empty reply is none.
    struct Case {
        const char* reply;
        int entries; // -1: malformed
    };
    // Unknown attributes, text inside an entry and an entry without attributes are tolerated. A
    // different root, an unclosed root and text that is no XML are not.
    for (const Case& c :
         {Case{"<scenarios/>", 0},
          Case{R"(<scenarios><scenario name="A" future="x">d</scenario><scenario/></scenarios>)", 2},
          Case{"<catalogue><scenario/></catalogue>", -1}, Case{"", -1}, Case{"<scenarios>", -1},
          Case{"not xml", -1}}) {
        const auto record = GetManifestRequest::SuccessfulResponse::FromXml(c.reply);
        ASSERT_EQ(record.has_value(), c.entries >= 0) << c.reply;
        if (record) {
            EXPECT_EQ(static_cast<int>(record->scenarios.size()), c.entries) << c.reply;
        }
    }
}

TEST_F(CatalogueTest, ManifestFormNamesTheSimulationInDecimal) {
    const auto request = GetManifestRequest::Create(ApiUrl(), 7);
    ASSERT_TRUE(request->wwwFormPostData);
    // Compares the whole encoded form, so an extra field would fail here as well.
    EXPECT_EQ(Engine::UrlEncoding::EncodeForm(*request->wwwFormPostData), "simulationID=7");
    EXPECT_TRUE(request->useProgressBar);
}

TEST_F(CatalogueTest, SignedInLearnerDownloadsTheListedPackage) {
    const auto package = AddPackage("Sample Pharmacy_en_au");
    Download(true);
    ASSERT_EQ(ScenarioManager::allScenarios.size(), 1u);
    // The service assigns the version id, so it is read from the list and not written into the
    // test.
    const std::string simvId = ScenarioManager::allScenarios[0].latest_simv_id;
    SignIn("learner", false);

    const auto listed = Package(simvId, "7");
    EXPECT_EQ(listed->status, 200);
    EXPECT_TRUE(Logged("Scenario Received"));
    // The payload must be the stored archive byte for byte.
    EXPECT_EQ(listed->payload, ReadBytes(package));

    // A version the catalogue never listed is not found.
    const auto unknown = Package("999999", "7");
    // The request reports a version that was not found as -1, not as an HTTP code, and leaves the
    // payload empty.
    EXPECT_EQ(unknown->status, -1);
    EXPECT_TRUE(unknown->payload.empty());
}

TEST_F(CatalogueTest, RefusedPackageRequestsShowTheirErrors) {
    AddPackage("Sample Pharmacy_en_au");
    Download(true);
    const std::string simvId = ScenarioManager::allScenarios.at(0).latest_simv_id;

    // No SignIn has run in this test, so a listed version is refused for want of a session.
    const auto unauthorised = Package(simvId, "7");
    EXPECT_EQ(unauthorised->status, 403);
    EXPECT_TRUE(unauthorised->payload.empty());
    EXPECT_TRUE(Logged("Displaying Error Message " +
                       Velmora::SafeLocalize::Localize("ErrorMessage/Scenario Unauthorized")));

    // There is still no session, yet the answer is 412 and not 403: the service judges the
    // simulation id before the session.
    const auto unknownSimulation = Package(simvId, "99");
    EXPECT_EQ(unknownSimulation->status, 412);
    EXPECT_EQ(unknownSimulation->responseMessage, Velmora::SafeLocalize::Localize("Unknown simulation"));
    EXPECT_TRUE(Logged("Displaying Error Message " + Velmora::SafeLocalize::Localize("Unknown simulation")));
}

TEST_F(CatalogueTest, PackageIdsThatAreNotWholeNumbersAreNeverSent) {
    // Either id can stop the request: text after the digits, empty text, a second parameter, a
    // sign or a fraction.
    for (const auto& [simvId, simId] : std::initializer_list<std::pair<const char*, const char*>>{
             {"12 OR 1=1", "7"}, {"", "7"}, {"12", "7&sim_id=8"}, {"-3", "7"}, {"1.5", "7"}}) {
        const int before = CountLinesStartingWith("SimWebRequestWWW::QueryServer Sending request to");
        const auto request = std::make_shared<GetScenarioRequest>(ApiUrl(), simvId, simId);
        Velmora::WebserverManager::RunWebRequest(request);
        // Finished straight after RunWebRequest, without any pumping: the request is turned down
        // locally and its status stays 0.
        EXPECT_TRUE(request->finished) << simvId << " " << simId;
        EXPECT_EQ(request->status, 0);
        EXPECT_EQ(CountLinesStartingWith("SimWebRequestWWW::QueryServer Sending request to"), before);
        // What would have been asked for is encoded.
        EXPECT_EQ(request->apiMethod.find(' '), std::string::npos);
        // One ampersand parts the two parameters. For "7&sim_id=8" the ampersand inside the value
        // must be encoded, or there would be two.
        EXPECT_EQ(std::count(request->apiMethod.begin(), request->apiMethod.end(), '&'), 1);
    }
}

} // namespace
} // namespace Testing
