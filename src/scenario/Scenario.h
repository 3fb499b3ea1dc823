#pragma once

#include "core/XmlHelper.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "scenario/DependencyList.h"
#include "scenario/DifficultyLevel.h"
#include "scenario/EventHistory.h"
#include "scenario/InteractResponse.h"
#include "scenario/Role.h"
#include "scenario/ScenarioManifestItem.h"
#include "scenario/ScoreEventList.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Velmora {

class Conversationalist;
class LoadTask;

// The running scenario. Every event of a run is reported here: recorded, passed to the registered
// dependency expressions, and used to fire the interaction response keyed by it.
class Scenario : public Engine::Behaviour {
public:
    // The editor is working on the loaded scenario.
    inline static bool editMode = false;
    // What has happened in this run: event id (exact case) to its last value, ordered by id.
    inline static std::map<std::string, float> usedEvents;
    // The order in which the ids of `usedEvents` were last reported.
    inline static EventHistory eventHistory;
    // Interaction responses by exact event key.
    inline static std::map<std::string, std::shared_ptr<InteractResponse>> interactResponses;
    // Downloads made for the load in progress; the third one gives up.
    inline static std::int32_t downloadAttempts = 0;
    // The progress-bar task "Load Scenario" of the load in progress.
    inline static std::shared_ptr<LoadTask> loadScenarioTask;
    // Game time at which the scenario finished loading, and at which it ended.
    inline static float startTime = 0;
    inline static float endTime = 0;
    // The time-limit countdown, so that the next load can stop it.
    inline static Engine::Coroutine scenarioTimeManager;
    static constexpr std::int32_t MaxDownloadAttempts = 2;
    static constexpr float CharacterWaitStep = 0.1f;
    static constexpr float CharacterWaitLimit = 15.f;
    // Interaction responses read per frame while a scenario loads.
    static constexpr std::size_t InteractResponsesPerFrame = 200;

    // The folder name (name_language_region), its full path and the scenario file in it.
    std::string directory;
    std::filesystem::path fullDirectory;
    std::filesystem::path xmlFilename;
    // The scenario file the last metadata read came from; empty until one was read.
    std::filesystem::path filename;
    ScenarioManifestItem scenarioManifestItem;
    std::string sceneName;
    // The scenario file as read; saving keeps what it holds beyond the fields below.
    Helpers::XmlHelper xmlDoc;
    std::map<Role::roles, DifficultyLevel::difficulty> roles;
    // The character objects the load spawned.
    std::list<Engine::Ref<Engine::GameObject>> npcs;
    // The player's spawn point name without " Spawn Point".
    std::string playerSpawn = "Spectator";
    std::string animFlagToOverride;
    bool animFlagValue = false;
    std::int32_t maxScore = 0;
    std::string startingMusic;
    std::optional<std::int32_t> derivesFromVersionId;
    // The service's version id of the played catalogue entry; the score is sent for it.
    std::optional<std::int32_t> simv_id_loaded;
    // A scenario is loaded and playable.
    bool ready = false;
    // The local copy is current.
    bool upToDate = false;
    // The root of every dependency expression created while this scenario is loaded.
    DependencyList allDependencies;
    // Set once per load when the scenario ends.
    bool scenarioEnded = false;
    // Texts are machine-translated as they are read.
    bool requiresTranslation = false;
    // Every dialogue-option class the scenario's characters use.
    std::vector<std::string> allDialogClasses;
    // The downloaded package: the scenarios folder, `directory` and ".zip".
    std::filesystem::path localFilename;
    // The catalogue version chosen when the load was started; stamped into a downloaded file.
    float versionSelected = 0;
    // The distinct score events of this run and the sum of their points.
    ScoreEventList scoreEvents;
    std::int32_t runningScoreTotal = 0;

    // The one way to start playing a catalogue entry: closes the menus, fades out and loads it on
    // the registry's scenario, leaving behind whatever an earlier load still had running.
    static void StartLoadingScenario(const ScenarioManifestItem& scenarioData);

    // Reads the entry's file (downloading it when missing, unreadable or out of date) and loads
    // its scene.
    virtual void LoadScenario(const ScenarioManifestItem& item);
    // Marks the scenario ready and waits for its characters.
    virtual void LoadSpecific();
    // Spawns the character elements at `xPath` (of class `npcClass` when not empty); none when no
    // document is loaded.
    virtual std::optional<std::list<Engine::Ref<Engine::GameObject>>> LoadNPCs(const std::string& xPath,
                                                                               const std::string& npcClass);
    // Spawns one character element; null when nothing was spawned.
    virtual Engine::GameObject* SpawnNPC(const std::string& xPath);
    // Stops what the scenario still has running and clears every registry it filled.
    virtual void UnloadScenario();
    // Ends the scenario once per load: reports "scenario.ended", waits `delay` seconds, then shows
    // the score card, sends the score and closes the session log.
    virtual Engine::Routine DelayedEndScenario(float delay);
    // Starts the delayed end on this scenario, whoever asks for it, so that it outlives the asker.
    void EndScenario(float delay);

    // Reports an event without a value: lower-cased, recorded, and passed to the expressions only
    // the first time. An override hides the value form; bring it back with `using`.
    virtual void NotifyEvents(const std::string& id);
    // Reports an event with a value: kept as written and passed to the expressions every time.
    void NotifyEvents(const std::string& id, float value);

    // Records a score earned in `context` once per distinct event, reporting the new total as the
    // value event "runningScore"; every call is written to the session log. The score is shared.
    void AddScoreEvent(const std::shared_ptr<Score>& s, const std::string& context);
    void AddScoreEvent(std::int32_t score, const std::string& rationale, const std::string& context);
    // The gain or loss sound for `score` points; none for 0.
    static void PlayScoreSfx(std::int32_t score);

    // Reads the metadata of a scenario file into this scenario and its entry; "" for the file
    // means the scenario file of `directoryName` in the downloaded folder.
    // False (logged) when no file was read.
    bool LoadMetadata(const std::string& directoryName, const std::filesystem::path& fullyDeclaredFilename,
                      bool isLoading);
    // Writes a local scenario's file atomically; false (logged) when nothing was written.
    bool Save();
    // Copies the online scenario's folder into the local folder and marks the entry local.
    bool MakeLocal();
    // Changes with every unload, so that work started for one load can tell it is stale.
    std::uint64_t generation() const { return loadGeneration; }
    // Clones `oldScenario` (MakeClone), downloading it first when it is an online scenario not yet
    // on the device; a download that ends without a copy leaves nothing cloned.
    Engine::Routine SaveCloned(ScenarioManifestItem oldScenario, std::string newName, std::string newLang,
                               std::string newRegion, std::string newScene);
    // Copies `oldScenario`'s folder on the device under a new name, language or region, stamps the
    // copy, reads it into this scenario and, after offering machine translation when the language
    // changed, loads it in edit mode. False (with its error box) when nothing was cloned.
    bool MakeClone(const ScenarioManifestItem& oldScenario, const std::string& newName,
                   const std::string& newLang, const std::string& newRegion, const std::string& newScene);
    // Unloads the running scenario and loads a blank local one with the pharmacist role, saved first
    // and in edit mode; `owner` signs it. False when it could not be made.
    bool CreateNewScenario(const std::string& newScenarioName, const std::string& newLanguage,
                           const std::string& newRegion, const std::string& sceneName,
                           const std::string& owner);
    // The local translated copy of the entry, marked local, when one exists that the catalogue
    // does not list a newer version of (`isNewerListed(folderName, version)`).
    std::optional<ScenarioManifestItem>
    CheckExistingTranslation(const std::function<bool(const std::string&, float)>& isNewerListed);
    void OnTranslationReadyDescription(const std::string& text, const std::string& error);

    // Paths from the entry; false (logged, paths unchanged) when its names make no safe folder.
    bool UpdateDirectory();
    // Moves the folder to the entry's current name; false when the new folder exists or the move fails.
    bool UpdateFilenames();

    static void SetEditMode(bool flag);
    void SetScenarioName(const std::string& s);
    // The language at index `i` of the language codes; a real change offers machine translation.
    void SetLanguage(std::int32_t i);
    void SetLanguage(const std::string& s);
    void SetDescription(const std::string& s) { scenarioManifestItem.desc = s; }
    void SetAuthors(const std::string& s) { scenarioManifestItem.authors = s; }
    void SetMaxScore(float score);
    void SetDifficulty(std::int32_t i) { scenarioManifestItem.difficulty = i; }
    void SetRole(std::int32_t i) { scenarioManifestItem.role = i; }
    // The region at index `i` of the region settings' regions, renaming the folder; saved either way.
    virtual void SetRegion(std::int32_t i);
    // The scene at index `i` of `sceneNames`.
    void SetScene(std::int32_t i);
    // The spawn point at index `i` of the spawn manager's points, without its " Spawn Point" suffix.
    void SetPlayerSpawn(std::int32_t i);
    // The song at index `i` of the music player's songs.
    void SetStartingMusic(std::int32_t i);
    // The scenes a new scenario may play in, in the order the new-scenario dialog offers them.
    inline static std::vector<std::string> sceneNames{"Pharmacy", "Ward"};

    // Called by the scene manager before it loads a different scene.
    virtual void BeforeSceneChange() {}

    Engine::Routine DownloadScenario();
    // Downloads the package of version `simv_id` to `localFilename`; `callback` runs once it is
    // there (`fresh`) or, when the download failed, the scenario's older folder is.
    void DownloadFile(const std::string& simv_id, const std::filesystem::path& localFilename,
                      std::function<void(bool fresh)> callback);
    // Unpacks a fresh package and reads it again; the older folder (`fresh` false) is played as it
    // is: neither unpacked, current nor stamped.
    void OnScenarioDownloaded(bool fresh);
    void FinishLoading();
    Engine::Routine WaitForNPCsToLoad();
    void OnLoadComplete();
    Engine::Routine DelayedScenarioLoadedEvent();
    // Loads the current entry again.
    void RestartScenario();
    // Downloads the current folder again when the catalogue lists a newer version of it.
    void DownloadIfRequired();

    // The file on the device may be read: it is current, or the update failed and the older copy
    // is played as it is.
    bool HasPlayableCopy() const { return upToDate || playingOldCopy; }
    // This run has read its interaction responses: saving writes them and the characters as they are.
    bool HasReadResponses() const { return responsesRead; }

    // Counts loads and unloads: a routine of an earlier load sees a different number and ends
    // without touching the current one.
    std::uint64_t LoadGeneration() const { return loadGeneration; }

    // Forgets the run's events and interaction responses; edit mode stays as it is.
    static void ClearStatics();
    // Every static back to its start, as a new process has it.
    static void ResetStatics();

protected:
    // Records the first report of an already lower-cased event and passes it to the expressions.
    static void RecordFirstReport(const std::string& lowered);
    // The event as words for its response: "player.sink.use" gives "sink use".
    static std::string ResponseContext(std::string id);
    // The character class an element's `class` attribute and id stand for.
    virtual std::string CharacterClass(const std::string& id, const std::string& npcClass) const;
    // A character of that class lives on the telephone, whatever its spawn point and avatar.
    virtual bool IsTelephoneClass(const std::string& characterClass) const;
    // A character of that class on the telephone's holder, and one on a spawned body; null when
    // none can be had.
    virtual Conversationalist* AddCallerComponent(Engine::GameObject& holder, const std::string& characterClass);
    virtual Conversationalist* AddBodyComponent(Engine::GameObject& body, const std::string& characterClass);
    // The character element at `xPath` of the loaded document; empty (logged) when there is none.
    pugi::xml_node CharacterElement(const std::string& xPath) const;
    // An attribute of a character element; a missing one is logged and reads as "".
    static std::string CharacterAttribute(pugi::xml_node element, const char* attribute,
                                          const std::string& xPath);
    // Gives a talking character what it needs to read its own element.
    void SetUpCharacter(Conversationalist& character, pugi::xml_node element, const std::string& xPath) const;

private:
    void StartDownload();
    bool IsCurrent(std::uint64_t generation) const { return generation == loadGeneration; }

    std::uint64_t loadGeneration = 0;
    // This load's download failed and the copy on the device is played as it is.
    bool playingOldCopy = false;
    bool responsesRead = false;
    // The package download of the load in progress, so that a clone can wait for it.
    Engine::Coroutine packageDownload;

    struct Paths;
    Paths CurrentPaths() const;
    void RestorePaths(const Paths& paths);

    static void PassToDependencies(const std::string& id, float value);
    static void FireInteractResponse(const std::string& id);
};

} // namespace Velmora
