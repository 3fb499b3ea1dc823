/*
 * Tests fetching a package to disk, unpacking it, and waiting for a single transfer. The download
 * routine waits for its request, writes the payload, and calls back with true for a new file or
 * false for the stored copy; with neither it shows a box and does not call back. DoUnzip then
 * replaces the scenario's folder and deletes the package, or refuses and leaves both as they were.
 * Loopback servers and hand-built archives supply the failures, and one test runs the whole path
 * against the service.
 */
#include "online/DownloadHelper.h"
#include "core/SafeLocalize.h"
#include "engine/io/Zip.h"
#include "engine/io/ZipBuilder.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebRequest.h"
#include "online/GetScenarioRequest.h"
#include "online/OnlineTest.h"
#include "scenario/CatalogueFixture.h"
#include "scenario/ScenarioFolders.h"
#include "ui/ProgressBarHUD.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

using namespace Velmora;
using Testing::LoopbackServer;
using Testing::ReceivedRequest;
using Testing::ServerReply;

namespace fs = std::filesystem;

namespace {

// A download request as the package and catalogue requests are: the body becomes `payload` only
// on success.
class DownloadRequest : public SimWebRequest {
public:
    using SimWebRequest::SimWebRequest;
    // The status is read only after CompleteRequest has taken in the reply. On failure the payload
    // stays empty and DefaultHandler deals with the error.
    void HandleResponse(const Engine::WebRequest& reply) override {
        CompleteRequest(reply);
        if (status == 200)
            payload = reply.body();
        else
            DefaultHandler(reply);
    }
};

// A file that cannot be opened reads as empty text, so comparing contents also fails for a missing
// file.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Older content is cut off, not overwritten in part.
    std::ofstream(path, std::ios::binary) << text;
}

class DownloadHelperTest : public Testing::OnlineTest {
protected:
    // Zero calls with an empty `fresh` means the routine ended without a usable file. One call
    // with false means the stored copy is to be used.
    struct Outcome {
        int calls = 0;
        std::optional<bool> fresh;
    };

    // Downloads from a server that answers `status` with `body` and runs the routine to its end.
    Outcome Download(int status, const std::string& body, const fs::path& target) {
        // The server lives until this function returns, and DownloadFrom returns after the routine
        // has ended, so the reply can still be served.
        LoopbackServer server([&](const ReceivedRequest&) { return ServerReply{status, {}, body}; });
        return DownloadFrom(server.Url("/api/"), target);
    }

    Outcome DownloadFrom(const std::string& base, const fs::path& target) {
        auto request = std::make_shared<DownloadRequest>(base, "stream_scenario?simv_id=3&sim_id=7", false);
        WebserverManager::RunWebRequest(request);
        Outcome outcome;
        // The callback writes to a local by reference, so the routine has to end before the
        // function returns; the wait below sees to that.
        auto routine = webserver->StartCoroutine(
            DownloadHelper::DownloadFileViaSessionedRequest(request, target, [&outcome](bool fresh) {
                ++outcome.calls;
                outcome.fresh = fresh;
            }));
        RunUntil([&] { return !routine.IsRunning(); });
        EXPECT_FALSE(routine.IsRunning());
        return outcome;
    }

    // Matches the whole box text, so another error box does not count as a connection problem.
    bool ConnectivityBoxShown() const {
        return Logged("Displaying Error Message Internet connectivity problem!\nCould not open file!\n");
    }

    fs::path scenarios = dataDir / "Scenarios";
};

TEST_F(DownloadHelperTest, ADownloadReplacesTheOlderFileWholeAndCreatesItsFolder) {
    // The old text is longer than the new one: writing over it without cutting it off would leave
    // a tail behind.
    const fs::path existing = scenarios / "Ward_en_au.zip";
    WriteText(existing, "an older and much longer package");
    const fs::path nested = scenarios / "new" / "deeper" / "Ward_en_au.zip";
    for (const fs::path& target : {existing, nested}) {
        logs.Clear();
        const Outcome outcome = Download(200, "new", target);
        EXPECT_EQ(outcome.calls, 1) << target;
        EXPECT_EQ(outcome.fresh, true);
        EXPECT_EQ(ReadText(target), "new");
        EXPECT_FALSE(ConnectivityBoxShown());
    }
    // Both downloads are over, so a task still listed would keep the progress bar up.
    EXPECT_TRUE(ProgressBarHUD::loadTasks.empty()) << "the download task stays on the bar";
}

TEST_F(DownloadHelperTest, AFailedDownloadUsesTheStoredCopyOrShowsTheConnectivityBox) {
    struct Case {
        const char* what;
        int status;
        std::string body;
    };
    // A 200 with an empty body belongs here: there is nothing to store, so it must not replace a
    // good copy with an empty file.
    const Case cases[] = {
        {"not found", 404, "missing"},
        {"server error", 500, "broken"},
        {"an empty success", 200, ""},
    };
    const fs::path target = scenarios / "Ward_en_au.zip";
    for (const auto& c : cases) {
        // Put back for each case, because the second half of the loop removes it.
        WriteText(target, "the stored copy");
        logs.Clear();
        Outcome outcome = Download(c.status, c.body, target);
        EXPECT_EQ(outcome.calls, 1) << c.what;
        // The callback still runs, with false: the file can be played but is not new.
        EXPECT_EQ(outcome.fresh, false) << c.what << ": a failed download counted as a fresh file";
        EXPECT_EQ(ReadText(target), "the stored copy") << c.what;
        EXPECT_TRUE(Logged("DownloadHelper::DownloadFile::Error downloading")) << c.what;
        EXPECT_TRUE(Logged("DownloadHelper::DownloadFile::Falling back on existing file.")) << c.what;
        EXPECT_FALSE(ConnectivityBoxShown()) << c.what;

        // The same failure again, now without a stored copy. The callback is not called, no empty
        // file is left behind, and the box appears.
        fs::remove(target);
        logs.Clear();
        outcome = Download(c.status, c.body, target);
        EXPECT_EQ(outcome.calls, 0) << c.what;
        EXPECT_FALSE(fs::exists(target)) << c.what;
        EXPECT_TRUE(Logged("DownloadHelper::DownloadFile::Couldn't fall back on existing file. File doesn't "
                           "exist! " +
                           target.string()))
            << c.what;
        EXPECT_TRUE(ConnectivityBoxShown()) << c.what;
    }
}

TEST_F(DownloadHelperTest, NoServerOrAnUnwritableTargetIsNoDownload) {
    const fs::path target = scenarios / "Ward_en_au.zip";
    // Nothing listens on this port, so the request fails without any HTTP reply.
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/api/";
    EXPECT_EQ(DownloadFrom(closed, target).calls, 0);
    EXPECT_TRUE(ConnectivityBoxShown());

    // A folder where the file should go can be neither replaced nor used.
    fs::create_directories(target / "inside");
    logs.Clear();
    // The server answers properly this time, so the failure comes from the target alone. The
    // folder and what it holds must survive the attempt.
    EXPECT_EQ(Download(200, "new", target).calls, 0);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_TRUE(ConnectivityBoxShown());
}

// A package whose catalogue id is no number is never asked for; the learner is told so, not that
// the connection failed.
TEST_F(DownloadHelperTest, ANonNumericIdIsReportedAsSuchNotAsAConnectionProblem) {
    auto request = std::make_shared<GetScenarioRequest>(ApiUrl(), "12a", "7");
    WebserverManager::RunWebRequest(request);
    // The request is already over when the routine starts. Its callback fails the test if it is
    // called, since there is no file to hand on.
    auto routine = webserver->StartCoroutine(DownloadHelper::DownloadFileViaSessionedRequest(
        request, scenarios / "Ward_en_au.zip", [](bool) { ADD_FAILURE() << "no file to play"; }));
    RunUntil([&] { return !routine.IsRunning(); });
    EXPECT_FALSE(request->sent);
    const std::string box = SafeLocalize::Localize("ErrorMessage/Scenario id not a number");
    // The next check compares the log with this same lookup, so this line is what ties the box to
    // readable text.
    EXPECT_NE(box.find("not a number"), std::string::npos) << "the term has its English text";
    EXPECT_TRUE(Logged("Displaying Error Message " + box));
    EXPECT_FALSE(ConnectivityBoxShown());
}

class DoUnzipTest : public Testing::OnlineTest {
protected:
    fs::path scenarios = dataDir / "Scenarios";
    fs::path package = scenarios / "Ward_en_au.zip";

    // Doubles as a check that the learner's package is said to be kept, with its path.
    bool UnpackFailureLogged() const {
        return Logged("Failed to unpack " + package.string() + "! It has been left in place for inspection.");
    }
};

TEST_F(DoUnzipTest, APackageReplacesTheOlderCopyOfItsFolderWholeAndIsDeleted) {
    // Built outside the scenarios folder, under the name that the package and its target folder
    // share.
    const fs::path source = dataDir / "upload" / "Ward_en_au";
    WriteText(source / "scenario.xml", "<scenario version='2'/>");
    WriteText(source / "Audio" / "line.mp3", "sound");
    // An empty folder in the new version: the older copy has a picture in the folder of this name,
    // which must not survive.
    fs::create_directories(source / "Images");
    fs::create_directories(scenarios);
    ASSERT_TRUE(Engine::Zip::CreateFromDirectory(source, package, true));
    // Longer than the new file, so a partial overwrite would show in the comparison.
    WriteText(scenarios / "Ward_en_au" / "scenario.xml", "<scenario version='1' with='more text'/>");
    WriteText(scenarios / "Ward_en_au" / "Images" / "kept.png", "mine");

    EXPECT_TRUE(DownloadHelper::DoUnzip(package, scenarios));
    EXPECT_EQ(ReadText(scenarios / "Ward_en_au" / "scenario.xml"), "<scenario version='2'/>");
    EXPECT_EQ(ReadText(scenarios / "Ward_en_au" / "Audio" / "line.mp3"), "sound");
    EXPECT_FALSE(fs::exists(scenarios / "Ward_en_au" / "Images" / "kept.png"))
        << "the folder is the package's, not a mixture of two versions";
    EXPECT_FALSE(fs::exists(package));
    // One entry remains: the scenario's folder. The package has been deleted, and no temporary
    // folder may stay behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(scenarios), fs::directory_iterator()), 1)
        << "no unpacking folder is left beside it";
    EXPECT_TRUE(Logged("Scenario::DoUnzip:: " + package.string() + " extracting to " + scenarios.string() +
                       ":: resultCode[0]"));
    EXPECT_TRUE(ProgressBarHUD::loadTasks.empty());
}

TEST_F(DoUnzipTest, ANameThatIsNotAZipPackageTouchesNothing) {
    // The extension must be lower case, something must stand before it, and it must be there at
    // all.
    for (const fs::path& name : {scenarios / "Ward_en_au.ZIP", fs::path(".zip"), scenarios / "Ward_en_au"}) {
        WriteText(scenarios / "placeholder", "");
        // Two of the files are real archives with a matching folder inside, so the name alone can
        // be the reason for the refusal. The bare ".zip" has no folder to be written to and is
        // left out.
        if (name.has_parent_path()) ZipBuilder().File("Ward_en_au/scenario.xml", "<scenario/>").WriteTo(name);
        logs.Clear();
        EXPECT_FALSE(DownloadHelper::DoUnzip(name, scenarios)) << name;
        EXPECT_FALSE(fs::exists(scenarios / "Ward_en_au" / "scenario.xml")) << name;
        EXPECT_TRUE(!name.has_parent_path() || fs::exists(name)) << name;
        EXPECT_FALSE(AnyLineContains("Scenario::DoUnzip::")) << name;
        // The refusal comes before any progress task is queued.
        EXPECT_EQ(ProgressBarHUD::totalTasksQueued, 0) << name;
    }
}

TEST_F(DoUnzipTest, AHostileOrBrokenPackageWritesNothingAndIsKept) {
    struct Case {
        const char* what;
        ZipBuilder archive;
        // Set where the archive is written well formed and then changed by one byte.
        bool damaged;
    };
    // A good entry comes first, so unpacking that writes as it goes would already have changed the
    // older copy when it meets the bad one.
    const auto withGoodEntry = [] { return ZipBuilder().File("Ward_en_au/scenario.xml", "<scenario/>"); };
    // Every entry has to lie below the folder named like the package. A link, a repeated name or
    // an archive without entries refuses the package as a whole.
    Case cases[] = {
        {"climbing name", withGoodEntry().File("Ward_en_au/../../evil.txt", "x"), false},
        {"absolute name", withGoodEntry().File("/tmp/velmora-evil.txt", "x"), false},
        {"link", withGoodEntry().Link("Ward_en_au/Audio/passwd", "/etc/passwd"), false},
        {"another scenario's folder", withGoodEntry().File("Pharmacy_en_au/scenario.xml", "<evil/>"), false},
        {"beside the scenario folders", withGoodEntry().File("evil.txt", "x"), false},
        {"no entries", ZipBuilder(), false},
        {"one name twice", withGoodEntry().File("Ward_en_au/scenario.xml", "<other/>"), false},
        {"a damaged entry after good ones", withGoodEntry().File("Ward_en_au/Images/a.png", "picture"), true},
    };
    // Where the climbing name would land: from Scenarios/Ward_en_au two levels up is the data
    // folder.
    const fs::path outside = dataDir / "evil.txt";
    const fs::path older = scenarios / "Ward_en_au" / "scenario.xml";
    for (auto& c : cases) {
        // Starts each case from nothing but the older copy, or the count of files below would
        // include leftovers.
        fs::remove_all(scenarios);
        WriteText(older, "<scenario version='1'/>");
        c.archive.WriteTo(package);
        if (c.damaged) {
            std::string bytes = ReadText(package);
            // Finding the text requires that it lies uncompressed in the archive. Changing one
            // letter leaves names and sizes right, so only the entry's checksum gives the damage
            // away.
            bytes[bytes.find("picture")] = 'P';
            WriteText(package, bytes);
        }
        logs.Clear();
        // The reason is an optional third argument; other calls here leave it out.
        std::string refusal;
        EXPECT_FALSE(DownloadHelper::DoUnzip(package, scenarios, &refusal)) << c.what;
        EXPECT_FALSE(refusal.empty()) << c.what;
        EXPECT_TRUE(fs::exists(package)) << c.what;
        EXPECT_EQ(ReadText(older), "<scenario version='1'/>") << c.what << ": the older copy is untouched";
        // Counted through all levels: the package, the folder Ward_en_au and its scenario.xml make
        // three.
        EXPECT_EQ(
            std::distance(fs::recursive_directory_iterator(scenarios), fs::recursive_directory_iterator()), 3)
            << c.what << ": only the package and the older copy";
        EXPECT_FALSE(fs::exists(outside)) << c.what;
        EXPECT_FALSE(fs::exists("/tmp/velmora-evil.txt")) << c.what;
        // A refusal is logged as result code -1, where a successful unpacking logs 0.
        EXPECT_TRUE(Logged("Scenario::DoUnzip:: " + package.string() + " extracting to " +
                           scenarios.string() + ":: resultCode[-1]"))
            << c.what;
        EXPECT_TRUE(UnpackFailureLogged()) << c.what;
    }

    // Fails earlier than the cases above, as there is no archive to list, but with the same
    // outcome: the file is kept and the failure logged.
    WriteText(package, "not a zip archive at all");
    logs.Clear();
    EXPECT_FALSE(DownloadHelper::DoUnzip(package, scenarios));
    EXPECT_EQ(ReadText(package), "not a zip archive at all");
    EXPECT_TRUE(UnpackFailureLogged());
}

// The service's own package, fetched and unpacked as the scenario loader does it.
class PackageDownloadTest : public Testing::CatalogueFixture<Testing::OnlineTest> {};

TEST_F(PackageDownloadTest, AServicePackageIsStoredUnpackedIntoItsFolderAndDeleted) {
    fs::create_directories(CatalogueFolder());
    ASSERT_TRUE(Engine::Zip::CreateFromDirectory(SourcePath("data/scenarios") / "Sample Pharmacy_en_au",
                                                 CatalogueFolder() / "Sample Pharmacy_en_au.zip", true));
    // The catalogue has to be read first, since the package's version id is known only from its
    // entry.
    const Engine::Coroutine manifest = catalogue->StartCoroutine(
        catalogue->DownloadManifest([this] { catalogue->LoadScenarioManifest(); }, true));
    RunUntil([&] { return !manifest.IsRunning(); });
    ASSERT_EQ(ScenarioManager::allScenarios.size(), 1u);
    // A copy, so it stays valid if the shared list is rebuilt later.
    const ScenarioManifestItem entry = ScenarioManager::allScenarios[0];
    SignIn("learner", false);

    auto request = std::make_shared<GetScenarioRequest>(ApiUrl(), entry.latest_simv_id, "7");
    WebserverManager::RunWebRequest(request);
    // The file name must follow the entry, because DoUnzip accepts only the folder that is named
    // like the package.
    const fs::path package = ScenarioFolders::scenarioFolder / (entry.fileName() + ".zip");
    bool fresh = false;
    auto download = webserver->StartCoroutine(DownloadHelper::DownloadFileViaSessionedRequest(
        request, package, [&](bool isFresh) { fresh = isFresh; }));
    RunUntil([&] { return !download.IsRunning(); });
    // Stops here if the download did not bring a new file; the unpacking below would have nothing
    // of the service's to work on.
    ASSERT_TRUE(fresh);

    EXPECT_TRUE(DownloadHelper::DoUnzip(package, ScenarioFolders::scenarioFolder));
    // Compared with the shipped sample, so the text has come through packing, transfer and
    // unpacking unchanged.
    EXPECT_EQ(ReadText(ScenarioFolders::scenarioFolder / entry.fileName() / "scenario.xml"),
              ReadText(SourcePath("data/scenarios") / "Sample Pharmacy_en_au" / "scenario.xml"));
    EXPECT_FALSE(fs::exists(package));
}

class WaitForRequestTest : public Testing::OnlineTest {
protected:
    // Runs the routine for `www` to its end; the transfer handed over, if any.
    std::shared_ptr<Engine::WebRequest> Wait(std::shared_ptr<Engine::WebRequest> www) {
        // Stays null when the routine does not hand the transfer over, which is how the tests
        // recognise a failure.
        std::shared_ptr<Engine::WebRequest> finished;
        int calls = 0;
        auto routine = webserver->StartCoroutine(
            DownloadHelper::WaitForRequest(std::move(www), [&](std::shared_ptr<Engine::WebRequest> done) {
                ++calls;
                finished = std::move(done);
            }));
        RunUntil([&] { return !routine.IsRunning(); });
        EXPECT_FALSE(routine.IsRunning());
        // Zero calls is allowed, for a failed transfer; a second call would hand over the same
        // transfer twice.
        EXPECT_LE(calls, 1);
        return finished;
    }
};

TEST_F(WaitForRequestTest, ALocalClipAddressWithADoubledSlashIsCorrectedAndHandedOver) {
    const fs::path clip = dataDir / "Scenarios" / "Ward_en_au" / "Audio" / "line one.mp3";
    WriteText(clip, "mp3 bytes");
    // The data folder's path begins with a slash of its own, so the address gets four slashes
    // after "file:". The %20 must still lead to the file with a blank in its name.
    auto www = Engine::WebRequest::Get(
        "file:///" + (dataDir / "Scenarios" / "Ward_en_au" / "Audio").string() + "/line%20one.mp3");
    // Makes sure that the doubled slash is really there; otherwise the test would pass without any
    // correction.
    ASSERT_EQ(www->url().rfind("file:////", 0), 0u);
    const auto finished = Wait(www);
    ASSERT_TRUE(finished);
    // Exactly three slashes must be left; rfind with position 0 tests how the text begins.
    EXPECT_EQ(finished->url().rfind("file:///", 0), 0u);
    EXPECT_EQ(finished->url().find("file:////"), std::string::npos);
    EXPECT_EQ(finished->body(), "mp3 bytes");
    EXPECT_TRUE(ProgressBarHUD::loadTasks.empty());
}

TEST_F(WaitForRequestTest, AFailedTransferShowsItsBoxAndIsNotHandedOver) {
    LoopbackServer server([](const ReceivedRequest&) { return ServerReply{404, {}, "gone"}; });
    // The path is absolute, so this address has the right three slashes and fails only because the
    // file is missing.
    const std::string missingFile = "file://" + (dataDir / "missing.mp3").string();
    for (const std::string& address : {missingFile, server.Url("/clip.mp3")}) {
        logs.Clear();
        // A null result means the callback was never called, though the server did send a body
        // with its 404.
        EXPECT_FALSE(Wait(Engine::WebRequest::Get(address))) << address;
        EXPECT_TRUE(AnyLineContains("Response::WWW LOAD (" + address + ") FAILED: ")) << address;
        EXPECT_TRUE(AnyLineContains("Displaying Error Message Failed to load " + address + "\n")) << address;
    }
    // The log was last cleared for the server's address, so its reason can still be read here: an
    // HTTP error is named by its code.
    EXPECT_TRUE(Logged("Response::WWW LOAD (" + server.Url("/clip.mp3") + ") FAILED: HTTP error 404"));
}

} // namespace
