/*
 * Builds one shared list of scenarios from a cached catalogue file and a local folder. GetManifest
 * starts DownloadManifest, which refreshes the cache file when it is stale or the caller forces
 * it, and then hands over to LoadScenarioManifest. That reads the file and the folder, sorts the
 * result and notifies the browser, the pending deep link and a one-shot callback. A downloaded
 * reply reaches the list through the file, so fresh and cached catalogues take the same path.
 * Awake has to set the folders before a fetch starts.
 */
#include "scenario/ScenarioManager.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileTree.h"
#include "engine/io/SafePath.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/Text.h"
#include "online/DeepLinkController.h"
#include "online/GetManifestRequest.h"
#include "online/WebserverManager.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFolders.h"
#include "scenario/ScenarioManifestCache.h"
#include "scenario/ScenarioManifestXml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <exception>
#include <system_error>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ScenarioManager, Engine::Behaviour, "Velmora.ScenarioManager") {
    type.Field("timeElapsed", &ScenarioManager::timeElapsed);
    type.Method("GetManifest", &ScenarioManager::GetManifest);
}

namespace {
namespace fs = std::filesystem;
using Engine::Log;

// These statics outlive the component, so destroying it would leave an old list behind, and a
// callback that may still hold captures from objects now gone.
Engine::StaticReset reset{[] {
    ScenarioManager::downloadedManifest = false;
    ScenarioManager::allScenarios.clear();
    ScenarioManager::onManifestLoadedCallback = nullptr;
}};

// The error_code overload turns a file system failure into false instead of an exception.
bool Exists(const fs::path& path) {
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

// A play right that is not a whole number counts as locked.
std::int32_t PlayRight(const ScenarioManifestItem& entry) {
    return Engine::InvariantNumber::ParseInt32(entry.canPlay).value_or(0);
}

// The scenario browser on the main menu object filters the new list; no browser, nothing to do.
void RefreshBrowser() {
    if (Engine::GameObject* menus = Globals::MenuObject.Get())
        menus->SendMessage("Filter", {}, Engine::SendMessageOptions::DontRequireReceiver);
}
} // namespace

void ScenarioManager::Awake() {
    SetFolders(fs::path("Velmora") / "Scenarios", fs::path("Velmora") / "LocalScenarios");
}

void ScenarioManager::Start() {
    // A missing label is logged but harmless to the countdown, because DisplayTimeElapsed tests it
    // before each use.
    if (!timeElapsed) Log::Error("ScenarioManager::Start:: The countdown label timeElapsed is not set.");
}

// Pass relative paths: joining with `/` drops the root when the right-hand side is absolute. The
// two folders are shared by the whole program, while localFilename belongs to this instance.
void ScenarioManager::SetFolders(const fs::path& downloaded, const fs::path& local) {
    const fs::path root = Engine::DataFolder::Root();
    ScenarioFolders::scenarioFolder = root / downloaded;
    ScenarioFolders::localScenarioFolder = root / local;
    localFilename = ScenarioFolders::scenarioFolder / "scenario_manifest.xml";
}

void ScenarioManager::GetManifest(bool forced) {
    const fs::path& local = ScenarioFolders::localScenarioFolder;
    // Creating the folder first spares a new installation the listing error that
    // FindLocalScenarios would log.
    if (!local.empty() && !Exists(local))
        Engine::FileTree::CreateDirectories(Engine::DataFolder::Root(), local);
    // The call in the lambda is virtual, so a subclass's override does the rebuild.
    StartCoroutine(DownloadManifest([this] { LoadScenarioManifest(); }, forced));
}

bool ScenarioManager::CacheIsReusable(bool forced) const {
    return !forced && ScenarioManifestCache::IsFresh(
                          localFilename, std::chrono::seconds(static_cast<int>(CacheLifetimeSeconds)));
}

// The callback is taken by value so that the coroutine owns a copy across its waits; a reference
// could dangle once GetManifest has returned.
Engine::Routine ScenarioManager::DownloadManifest(Callback callback, bool forced) {
    if (!CacheIsReusable(forced)) {
        const WebserverManager* manager = Globals::webserverManager.Get();
        std::shared_ptr<GetManifestRequest> request;
        if (manager) {
            request = GetManifestRequest::Create(manager->ApiCallBaseUrl(), manager->simulationID);
            WebserverManager::RunWebRequest(request);
            // Real time keeps the limit working while game time is paused. At one poll per 0.1 s,
            // 120 s allows about 1200 polls.
            const double giveUpAt = Engine::Time::realtimeSinceStartup() + ManifestWaitLimitSeconds;
            while (!request->finished && Engine::Time::realtimeSinceStartup() < giveUpAt)
                co_await Engine::WaitForSecondsRealtime(ManifestPollSeconds);
        }
        // The null test must come first. A 200 reply without a scenario list counts as a failure
        // too, so it cannot overwrite a usable cache file.
        const bool succeeded = request && request->finished && request->status >= 200 &&
                               request->status <= 299 && request->scenarios.has_value();
        if (succeeded) {
            ScenarioManifestCache::Store(localFilename, request->returnedXml);
        } else {
            // The response message is used only for a finished request; the other two cases supply
            // their own reason.
            ReportDownloadFailure(!request            ? "there is no web server manager"
                                  : request->finished ? request->responseMessage
                                                      : "the catalogue request timed out");
            // A file of any age will do as a fallback. Without one, the early return skips the
            // callback, so the current list stays and onManifestLoadedCallback remains pending.
            if (!Exists(localFilename)) {
                Log::Error("ScenarioManager::GetManifest Couldn't fall back on existing file. File doesn't "
                           "exist! " +
                           localFilename.string());
                Notices::DisplayErrorMessage(
                    SafeLocalize::Localize("ErrorMessage/Failed to read scenario manifest"), "Error", false);
                co_return;
            }
        }
    }
    if (callback) callback();
}

void ScenarioManager::ReportDownloadFailure(const std::string& responseMessage) const {
    Log::Info("ScenarioManager::GetManifest Error downloading:  " + responseMessage);
    Log::Info("ScenarioManager::GetManifest Falling back on existing file.");
}

// A standard exception from any step is logged here and does not reach the coroutine; the steps
// after it are skipped.
void ScenarioManager::LoadScenarioManifest() {
    try {
        downloadedManifest = true;
        allScenarios.clear();
        // An unreadable cache is logged and leaves the local scenarios listed.
        for (ScenarioManifestItem& entry : FindOnlineScenarios())
            allScenarios.push_back(std::move(entry));
        for (ScenarioManifestItem& entry : FindLocalScenarios())
            allScenarios.push_back(std::move(entry));
        // Stability keeps online entries ahead of local ones with the same right. Rights "1", "0",
        // "x", "2" become "2", "1", "0", "x", since "x" counts as 0.
        std::stable_sort(allScenarios.begin(), allScenarios.end(),
                         [](const auto& a, const auto& b) { return PlayRight(a) > PlayRight(b); });
        // The browser and the deep link come after the sort so that they work on the finished
        // list.
        RefreshBrowser();
        DeepLinkController::OpenPendingScenario();
        if (onManifestLoadedCallback) {
            // The member is emptied before the call so that the callback can register a successor
            // without it being wiped afterwards. A moved-from std::function has an unspecified
            // state, hence the explicit nullptr.
            const OnManifestLoaded callback = std::move(onManifestLoadedCallback);
            onManifestLoadedCallback = nullptr;
            callback();
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("ScenarioManager::LoadScenarioManifest:: Generic exception! ") + error.what());
    }
}

std::vector<ScenarioManifestItem> ScenarioManager::FindOnlineScenarios() const {
    if (!Exists(localFilename)) {
        Log::Error("Scenario::LoadScenarioManifest:: Could not load " + localFilename.string());
        return {};
    }
    pugi::xml_document document;
    // The path's native string is wide on Windows and narrow elsewhere; load_file has an overload
    // for each.
    const pugi::xml_parse_result result = document.load_file(localFilename.c_str());
    if (!result) {
        Log::Error("Scenario::LoadScenarioManifest:: Invalid XML in " + localFilename.string() + ": " +
                   result.description());
        return {};
    }
    // A document with the wrong root gives the same empty list as a catalogue without entries.
    return ScenarioManifestXml::Read(document).value_or(std::vector<ScenarioManifestItem>{});
}

std::vector<ScenarioManifestItem> ScenarioManager::FindLocalScenarios() {
    std::vector<ScenarioManifestItem> entries;
    const fs::path& root = ScenarioFolders::localScenarioFolder;
    if (root.empty()) return entries;
    std::error_code error;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        // A link that leads out of the local folder is not a local scenario.
        const auto folder = Engine::SafePath::Join(root, it->path().filename().string());
        // A separate error code keeps one unreadable entry from ending the loop, which stops on
        // `error`.
        std::error_code kind;
        if (!folder || !fs::is_directory(*folder, kind)) continue;
        Scenario* read = GetScenarioMetadataFromDirectory(*folder);
        if (!read->scenarioManifestItem.scenarioName.empty()) {
            // The entry is copied because its owner is destroyed below.
            ScenarioManifestItem entry = read->scenarioManifestItem;
            // Both flags override whatever the metadata said; CheckVersion relies on `local` to
            // pass over these entries.
            entry.local = true;
            entry.canEdit = true;
            entries.push_back(std::move(entry));
        }
        // This runs for nameless folders too; otherwise each rebuild would leave more components
        // on the object.
        Engine::Object::DestroyImmediate(read);
    }
    // A listing that breaks off is logged, and the entries found so far are still returned.
    if (error)
        Log::Error("ScenarioManager::FindLocalScenarios:: Could not list " + root.string() + ": " +
                   error.message());
    return entries;
}

// The directory must not end in a separator, because filename() would then be empty.
Scenario* ScenarioManager::GetScenarioMetadataFromDirectory(const fs::path& directory) {
    auto* scenario = gameObject().AddComponent<Scenario>();
    scenario->LoadMetadata(directory.filename().string(), directory / "scenario.xml", false);
    return scenario;
}

bool ScenarioManager::CheckVersion(const std::string& directoryName, float version) {
    const auto listed = std::find_if(allScenarios.begin(), allScenarios.end(), [&](const auto& entry) {
        return !entry.local && entry.fileName() == directoryName;
    });
    if (listed == allScenarios.end() || !(listed->version > version)) return false;
    Log::Info("ScenarioManager::CheckVersion:: You have an old version of scenario " + directoryName +
              ". You have " + Engine::InvariantNumber::Format(version) + " but latest available is " +
              Engine::InvariantNumber::Format(listed->version));
    return true;
}

} // namespace Velmora
