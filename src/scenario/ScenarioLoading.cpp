/*
 * Takes a scenario from the chosen entry to running play. StartLoadingScenario resets the state of
 * the load and calls LoadScenario, which reads the copy on the device or starts a download whose
 * callback calls LoadScenario again. FinishLoading handles translation and loads the scene;
 * LoadSpecific then starts the wait for characters, after which the responses are read and
 * OnLoadComplete fades in. Routines that outlive a frame remember loadGeneration and check it with
 * IsCurrent after waiting, so that an abandoned load cannot act on its successor. downloadAttempts
 * and playingOldCopy keep the circle of loading and downloading from running on without end.
 */
#include "scenario/Scenario.h"

#include "conversation/TranslationRequests.h"
#include "core/GameSounds.h"
#include "core/Globals.h"
#include "core/MenuNavigation.h"
#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/text/InvariantNumber.h"
#include "online/DownloadHelper.h"
#include "online/GetScenarioRequest.h"
#include "online/SessionManager.h"
#include "online/WebserverManager.h"
#include "scenario/ScenarioEnded.h"
#include "scenario/ScenarioFile.h"
#include "scenario/ScenarioFolders.h"
#include "scenario/ScenarioManager.h"
#include "scenario/ScenarioTranslation.h"
#include "scenario/SimSceneManager.h"
#include "ui/Fader.h"
#include "world/Conversationalist.h"
#include "world/GoogleTranslateBuffer.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <system_error>
#include <vector>

namespace Velmora {

namespace {
namespace fs = std::filesystem;

constexpr float FadeOutSpeed = 4.f;
constexpr float FadeInSpeed = 3.f;

void ShowError(std::string_view term) {
    Notices::DisplayErrorMessage(SafeLocalize::Localize(term), "Error");
}

// ordered_json keeps the keys in the order given here instead of sorting them.
std::string EntryJson(const ScenarioManifestItem& entry) {
    nlohmann::ordered_json json{{"scenarioName", entry.scenarioName},
                                {"desc", entry.desc},
                                {"version", entry.version},
                                {"region", entry.region},
                                {"originalLanguage", entry.originalLanguage},
                                {"language", entry.language},
                                {"rating", entry.rating},
                                {"ratingCount", entry.ratingCount},
                                {"owner", entry.owner},
                                {"authors", entry.authors},
                                {"latest_simv_id", entry.latest_simv_id},
                                {"latest_moderated_simv_id", entry.latest_moderated_simv_id},
                                {"sims_id", entry.sims_id},
                                {"canPlay", entry.canPlay},
                                {"canEdit", entry.canEdit},
                                {"local", entry.local},
                                {"difficulty", entry.difficulty},
                                {"role", entry.role},
                                {"timeLimit", entry.timeLimit},
                                {"enforceHandHygiene", entry.enforceHandHygiene},
                                {"dispensingRobotEnabled", entry.dispensingRobotEnabled},
                                {"narratorVoice", entry.narratorVoice},
                                {"isModerated", entry.isModerated}};
    // Writes one compact line. The replace handler puts a substitute character where text is not
    // valid UTF-8; the default handler would throw, and a log entry would then stop the load.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Without a fader nothing happens and the load goes on.
void Fade(bool toBlack, float speed) {
    if (Fader* fader = Globals::fader.Get()) fader->StartFader(toBlack, speed, nullptr, "");
}

// OnLoadComplete starts this routine on the ScenarioManager, so it is stopped by its id through
// the world's scheduler. Clearing the handle makes a second call do nothing.
void StopCountdown() {
    if (Scenario::scenarioTimeManager)
        Engine::World::Current().routines().Stop(Scenario::scenarioTimeManager.id);
    Scenario::scenarioTimeManager = {};
}
} // namespace

// Resets the attempt count and the old-copy flag here and not in LoadScenario, because the
// download callback enters LoadScenario again: a reset there would lift the limit on attempts.
void Scenario::StartLoadingScenario(const ScenarioManifestItem& scenarioData) {
    Scenario* scenario = Globals::scenario.Get();
    if (!scenario) {
        Engine::Log::Error("Scenario::StartLoadingScenario:: There is no scenario to load into.");
        return;
    }
    // Copied first: closing the menus may drop the list the entry came from.
    const ScenarioManifestItem entry = scenarioData;
    StopCountdown();
    if (SessionManager* session = Globals::sessionManager.Get(); session && !session->username.empty())
        session->StartSession(session->username);
    MenuNavigation::CloseAllMenus();
    scenario->requiresTranslation = false;
    // Completes the task of an earlier load before the pointer is replaced below, so that it is
    // not left open.
    if (loadScenarioTask) ProgressTasks::CompleteTask(loadScenarioTask.get());
    // Kept apart from the entry because ReadMetadata overwrites the entry's version with the one
    // in the file. OnScenarioDownloaded later stamps this chosen version into the new file.
    scenario->versionSelected = entry.version;
    scenario->playingOldCopy = false;
    downloadAttempts = 0;
    ScenarioEnded::followUpScenarioID = 0;
    ProgressTasks::ResetCount();
    loadScenarioTask = ProgressTasks::AddTask("Load Scenario", true);
    Fade(true, FadeOutSpeed);
    scenario->LoadScenario(entry);
}

// One pass of a load. It ends in one of three ways: in FinishLoading, in a download that leads to
// another pass, or in an error that stops the load. Everything after a StartDownload call is left
// to the next pass, hence the returns.
void Scenario::LoadScenario(const ScenarioManifestItem& item) {
    // `item` may be this scenario's own entry, which the unload and the read below change.
    const ScenarioManifestItem entry = item;
    SessionActions::Log("loading scenario", EntryJson(entry));
    UnloadScenario();
    filename.clear();
    scenarioManifestItem = entry;
    // Must run after the new entry is in place, since the folder is named after its name, language
    // and region.
    if (!UpdateDirectory()) {
        Engine::Log::Error(
            "Scenario::LoadScenario:: The entry's name, language or region make no folder name: " +
            entry.fileName());
        ShowError("ErrorMessage/Invalid filename scenario");
        return;
    }
    const std::string file = xmlFilename.string();
    Engine::Log::Info("Scenario::LoadScenario:: Loading from " + file);

    std::error_code ec;
    // With an error code the check does not throw; a folder that cannot be examined counts as
    // missing and leads to a download.
    if (!fs::is_directory(fullDirectory, ec)) {
        Engine::Log::Info("Scenario::LoadScenario:: Directory does not exist. Could not load " + file);
        Engine::Log::Info("Scenario::LoadScenario:: Attempting to download.");
        StartDownload();
        return;
    }
    if (!fs::is_regular_file(xmlFilename, ec)) {
        Engine::Log::Info("Scenario::LoadScenario:: Could not load " + file);
        Engine::Log::Info("Scenario::LoadScenario:: Attempting to download.");
        StartDownload();
        return;
    }
    // A false result means unusable XML, for which a fresh copy may help. An exception ends the
    // load without a download.
    try {
        if (!LoadMetadata(directory, xmlFilename, true)) {
            Engine::Log::Info("Scenario::LoadScenario:: Invalid XML in " + file);
            Engine::Log::Info("Scenario::LoadScenario:: Attempting to download a fresh copy.");
            StartDownload();
            return;
        }
    } catch (const std::exception& error) {
        // Only a system_error carries a code; any other exception is logged with -1.
        const auto* systemError = dynamic_cast<const std::system_error*>(&error);
        Engine::Log::Error("Scenario::LoadScenario::::Could not load scenario, generic exception. HResult:" +
                           std::to_string(systemError ? systemError->code().value() : -1));
        Engine::Log::Error(error.what());
        return;
    }

    // Has to come after the metadata, which sets derivesFromVersionId from the file. With "412"
    // both ids become 412; with text that is no number the file's origin stays and simv_id_loaded
    // is 0.
    const auto latest = Engine::InvariantNumber::ParseInt32(scenarioManifestItem.latest_simv_id);
    if (latest) derivesFromVersionId = latest;
    simv_id_loaded = latest.value_or(0);

    // Local scenarios skip the version check, since DownloadScenario would turn them away anyway.
    if (scenarioManifestItem.local) {
        upToDate = true;
    } else if (playingOldCopy) {
        // The download of this load failed: the copy on the device is played, still not current.
        upToDate = false;
        Engine::Log::Warning("Scenario::LoadScenario:: Playing the copy on the device of " + directory +
                             "; it could not be brought up to date.");
    } else {
        Engine::Log::Info("Checking version in " + directory);
        // True means that a download is needed. The scene is then not loaded in this pass; the
        // callback of the download starts the next one.
        const bool download = ScenarioManager::CheckVersion(directory, scenarioManifestItem.version);
        Engine::Log::Info(std::string("Decided to download? ") + (download ? "True" : "False"));
        upToDate = !download;
        if (download) {
            StartDownload();
            return;
        }
    }
    FinishLoading();
}

void Scenario::StartDownload() {
    StartCoroutine(DownloadScenario());
}

// Counts the attempt and hands the transfer to DownloadFile. The result arrives in the callback,
// not at the end of this routine.
Engine::Routine Scenario::DownloadScenario() {
    ready = false;
    const ScenarioManifestItem& entry = scenarioManifestItem;
    if (entry.local) {
        Engine::Log::Info(
            "Scenario::DownloadScenario::Could not download scenario - it's a local scenario. " +
            entry.scenarioName);
        ShowError("ErrorMessage/Could not download scenario");
        co_return;
    }
    // Counts across all passes of one load, so a package that stays unreadable cannot be fetched
    // forever. If the limit were 3, the fourth call would show the error and stop.
    ++downloadAttempts;
    if (downloadAttempts > MaxDownloadAttempts) {
        ShowError("ErrorMessage/Could not download scenario");
        StopAllCoroutines();
        co_return;
    }
    // The package lies in the root of the downloaded scenarios, the same folder it is later
    // unpacked into.
    localFilename = ScenarioFolders::scenarioFolder / (directory + ".zip");
    Engine::Log::Info("Saving scenario to " + localFilename.string());
    // The callback may come after another load has begun or the scenario is gone. The reference is
    // resolved and the generation compared before anything is touched, so a late package does not
    // disturb the current load.
    const std::uint64_t generation = loadGeneration;
    const Engine::Ref<Scenario> self(this);
    DownloadFile(entry.latest_simv_id, localFilename, [self, generation](bool fresh) {
        if (Scenario* scenario = self.Get(); scenario && scenario->IsCurrent(generation))
            scenario->OnScenarioDownloaded(fresh);
    });
    co_await Engine::NextFrame();
}

void Scenario::DownloadFile(const std::string& simv_id, const fs::path& localFilename,
                            std::function<void(bool fresh)> callback) {
    WebserverManager* web = Globals::webserverManager.Get();
    if (!web) {
        Engine::Log::Error("Scenario::DownloadFile:: There is no web server manager to download " + simv_id);
        ShowError("ErrorMessage/Could not download scenario");
        return;
    }
    // Shared because both the web manager and the download routine work with the same request.
    auto request = std::make_shared<GetScenarioRequest>(web->ApiCallBaseUrl(), simv_id,
                                                        Engine::InvariantNumber::Format(web->simulationID));
    WebserverManager::RunWebRequest(request);
    // Every unpack deletes its package: the copy on the device is the unpacked folder.
    packageDownload = StartCoroutine(DownloadHelper::DownloadFileViaSessionedRequest(
        request, localFilename, std::move(callback), ScenarioFolders::scenarioFolder / directory));
}

// `fresh` is true when a new package arrived and false when the copy on the device has to do. In
// the second case playingOldCopy makes the next pass skip the version check, which would otherwise
// ask for the same download again.
void Scenario::OnScenarioDownloaded(bool fresh) {
    if (fresh)
        upToDate = true;
    else
        playingOldCopy = true;
    std::string refusal;
    // Only a new package is unpacked. A refused one ends the load here with its reason on screen.
    if (fresh && !DownloadHelper::DoUnzip(localFilename, ScenarioFolders::scenarioFolder, &refusal)) {
        Notices::DisplayErrorMessage("Could not unpack scenario: " + refusal, "Error");
        return;
    }
    // An empty filename skips both the existence check and the version stamp.
    if (!filename.empty()) {
        std::error_code ec;
        if (!fs::is_regular_file(filename, ec)) {
            Engine::Log::Error("Scenario::OnScenarioDownloaded::Failed to read file, did not exist: " +
                               filename.string());
            Notices::DisplayErrorMessage(SafeLocalize::Localize("ErrorMessage/File does not exist") + "\n" +
                                             filename.string(),
                                         "Error");
            return;
        }
        // If version 1.2 was chosen and the package says 1.0, the file now says 1.2, and that is
        // what the next read puts into the entry. A copy that was already on the device is not
        // stamped, since it would then pass for the chosen version.
        if (fresh) ScenarioFile::StampVersion(filename, Engine::InvariantNumber::Format(versionSelected));
    }
    // Without a load task the files are updated and no load follows.
    if (loadScenarioTask) {
        loadScenarioTask->SetProgress(0.5f);
        LoadScenario(scenarioManifestItem);
    }
}

void Scenario::FinishLoading() {
    if (ScenarioTranslation::Required()) {
        // In edit mode an existing translation is not looked for; the chosen scenario itself stays
        // loaded.
        if (!editMode) {
            const auto isNewerListed = [](const std::string& folder, float version) {
                return ScenarioManager::CheckVersion(folder, version);
            };
            if (const auto translated = CheckExistingTranslation(isNewerListed)) {
                // The translation goes through a full pass of its own, which loads its scene;
                // going on here would load a second one.
                LoadScenario(*translated);
                return;
            }
        }
        // Read again in OnLoadComplete, which then tells the translation buffer that loading is
        // complete.
        requiresTranslation = true;
        // The answer may come after the scenario is gone, so the reference is tested first.
        // RequestCompleted is called in either case, and also after an error, because the buffer
        // waits until all requests have been answered.
        TranslationRequests::Queue(scenarioManifestItem.desc, [self = Engine::Ref<Scenario>(this)](
                                                                  const std::string& text, const std::string& error) {
            if (self) self->OnTranslationReadyDescription(text, error);
            GoogleTranslateBuffer::RequestCompleted();
        });
    }
    Engine::Log::Info("Scenario::LoadScenario:: Loading scene... [" + sceneName + "]");
    GameSounds::PlayMusic(startingMusic);
    SimSceneManager::LoadScene(sceneName);
}

// Sets `ready` again, which DownloadScenario clears, and starts the wait without blocking the
// caller.
void Scenario::LoadSpecific() {
    ready = true;
    StartCoroutine(WaitForNPCsToLoad());
}

// Waits for the characters up to a limit, then reads the responses and completes the load. Passing
// the limit shows an error but does not stop the load.
Engine::Routine Scenario::WaitForNPCsToLoad() {
    const std::uint64_t generation = loadGeneration;
    // Measured on the game clock: a wait lasts at least a frame, so counting nominal steps would
    // stretch the limit with the frame length.
    const double started = Engine::Time::time();
    const auto waited = [started] { return Engine::Time::time() - started; };
    // Waits one step before the first look, because an empty registry would count as all ready.
    co_await Engine::WaitForSeconds(CharacterWaitStep);
    if (!IsCurrent(generation)) co_return;
    Engine::Ref<Conversationalist> notReady;
    // Each round checks the characters, waits a step and only then leaves, so one more step passes
    // after all were found ready.
    while (waited() < CharacterWaitLimit) {
        bool allReady = true;
        for (const auto& [id, character] : Conversationalist::allConversationalists)
            if (character && !character->ready) {
                allReady = false;
                // Holds the last unready character seen. It may have become ready or gone since,
                // so it is tested again before it is named in the log.
                notReady = character;
            }
        co_await Engine::WaitForSeconds(CharacterWaitStep);
        if (!IsCurrent(generation)) co_return;
        if (allReady) break;
    }
    if (waited() >= CharacterWaitLimit) {
        ShowError("ErrorMessage/Scenario long load time");
        if (const Conversationalist* character = notReady.Get(); character && !character->ready)
            Engine::Log::Error("Scenario::WaitForNPCsToLoad:: We waited ages, but " + character->npcID +
                               " was never ready. Didn't finish: " +
                               Conversationalist::ReadyStateName(character->readyState));
    }
    // Without a document there is nothing to read: the present responses stay and responsesRead is
    // not set here.
    if (xmlDoc.document_element()) {
        // A copy of the actions: the scenario's document may be replaced while they are read.
        pugi::xml_document actions;
        for (pugi::xml_node element : xmlDoc.child("scenario").children("actions"))
            actions.append_copy(element);
        // Filled aside and moved in at the end, so a load abandoned between frames leaves
        // interactResponses untouched.
        std::map<std::string, std::shared_ptr<InteractResponse>> loaded;
        // Counts nodes since the last pause. If the limit were 3, the first two nodes would go
        // straight on and the third would reset the count and wait a frame.
        std::size_t inFrame = 0;
        for (pugi::xml_node element : actions.children())
            for (pugi::xml_node node : element.children("interact_response")) {
                InteractResponse::LoadInto(loaded, node);
                // Read a part per frame, so that a long list does not hold up a frame.
                if (++inFrame < InteractResponsesPerFrame) continue;
                inFrame = 0;
                co_await Engine::NextFrame();
                if (!IsCurrent(generation)) co_return;
            }
        InteractResponse::LogLoaded(loaded);
        interactResponses = std::move(loaded);
        // Set only once the whole map is in place, so an interrupted read does not pass for a
        // finished one.
        responsesRead = true;
    }
    OnLoadComplete();
}

// Spawns the characters before the fade, so that they are placed before the picture returns.
void Scenario::OnLoadComplete() {
    if (loadScenarioTask) ProgressTasks::CompleteTask(loadScenarioTask.get());
    // Collected first: spawn actions may change the registry.
    std::vector<Engine::Ref<Conversationalist>> atLoad;
    for (const auto& [id, character] : Conversationalist::allConversationalists)
        if (character && character->spawnOnLoad) atLoad.push_back(character);
    // Each reference is resolved again here, as the spawn actions of one character may have
    // removed another.
    for (const auto& character : atLoad)
        if (Conversationalist* c = character.Get()) c->DoSpawnActions();
    // Every text of the file is queued by now; the translated copy may be made once all have answered.
    if (requiresTranslation) GoogleTranslateBuffer::LoadingComplete();
    Fade(false, FadeInSpeed);
    StartCoroutine(DelayedScenarioLoadedEvent());
    startTime = static_cast<float>(Engine::Time::time());
    // The handle is kept so that StopCountdown can end the routine when the next load starts.
    // Without a manager no time display runs.
    if (ScenarioManager* manager = Globals::scenarioManager.Get())
        scenarioTimeManager = manager->StartCoroutine(manager->DisplayTimeElapsed());
}

// Sends "scenario.loaded" two fixed steps after completion, and not at all if another load has
// begun in between.
Engine::Routine Scenario::DelayedScenarioLoadedEvent() {
    const std::uint64_t generation = loadGeneration;
    co_await Engine::FixedStep();
    co_await Engine::FixedStep();
    if (IsCurrent(generation)) NotifyEvents("scenario.loaded");
}

// Passes the scenario's own entry by reference, which works because LoadScenario copies it before
// unloading.
void Scenario::RestartScenario() {
    LoadScenario(scenarioManifestItem);
}

// Checks the version outside the normal pass and starts a download only when one is needed; the
// attempt still counts towards the limit in DownloadScenario.
void Scenario::DownloadIfRequired() {
    if (ScenarioManager::CheckVersion(directory, scenarioManifestItem.version)) StartDownload();
}

} // namespace Velmora
