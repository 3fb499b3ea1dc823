#pragma once

#include "core/XmlHelper.h"
#include "engine/core/Behaviour.h"
#include "scenario/DependencyList.h"
#include "scenario/DifficultyLevel.h"
#include "scenario/InteractResponse.h"
#include "scenario/Role.h"
#include "scenario/ScenarioManifestItem.h"
#include "scenario/ScoreEventList.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

// The running scenario. Every event of a run is reported here: recorded, passed to the registered
// dependency expressions, and used to fire the interaction response keyed by it.
class Scenario : public Engine::Behaviour {
public:
    // The editor is working on the loaded scenario.
    inline static bool editMode = false;
    // What has happened in this run: event id (exact case) to its last value, ordered by id.
    inline static std::map<std::string, float> usedEvents;
    // Interaction responses by exact event key.
    inline static std::map<std::string, std::shared_ptr<InteractResponse>> interactResponses;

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
    // The player's spawn point name without " Spawn Point".
    std::string playerSpawn = "Spectator";
    std::string animFlagToOverride;
    bool animFlagValue = false;
    std::int32_t maxScore = 0;
    std::string startingMusic;
    std::optional<std::int32_t> derivesFromVersionId;
    bool ready = false;
    bool upToDate = false;
    // The root of every dependency expression created while this scenario is loaded.
    DependencyList allDependencies;
    // Texts are machine-translated as they are read.
    bool requiresTranslation = false;
    // The distinct score events of this run and the sum of their points.
    ScoreEventList scoreEvents;
    std::int32_t runningScoreTotal = 0;

    // Reports an event without a value: lower-cased, recorded, and passed to the expressions only
    // the first time. An override hides the value form; bring it back with `using`.
    virtual void NotifyEvents(const std::string& id);
    // Reports an event with a value: kept as written and passed to the expressions every time.
    void NotifyEvents(const std::string& id, float value);

    // Records a score earned in `context` once per distinct event, reporting the new total as the
    // value event "runningScore"; every call is written to the session log. The score is shared.
    void AddScoreEvent(const std::shared_ptr<Score>& s, const std::string& context);
    void AddScoreEvent(std::int32_t score, const std::string& rationale, const std::string& context);

    // Reads the metadata of a scenario file into this scenario and its entry; "" for the file
    // means the scenario file of `directoryName` in the downloaded folder.
    void LoadMetadata(const std::string& directoryName, const std::filesystem::path& fullyDeclaredFilename,
                      bool isLoading);
    // Writes a local scenario's file atomically; false (logged) when nothing was written.
    bool Save();
    // Copies the online scenario's folder into the local folder and marks the entry local.
    bool MakeLocal();
    // Copies `oldScenario`'s folder under a new name, language or region, stamps the copy and reads
    // it into this scenario in edit mode.
    bool SaveCloned(const ScenarioManifestItem& oldScenario, const std::string& newName,
                    const std::string& newLang, const std::string& newRegion, const std::string& newScene);
    // A blank local scenario with the pharmacist role, saved and in edit mode; `owner` signs it.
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

    // Forgets the run's events and interaction responses; edit mode stays as it is.
    static void ClearStatics();

private:
    struct Paths;
    Paths CurrentPaths() const;
    void RestorePaths(const Paths& paths);

    static void PassToDependencies(const std::string& id, float value);
    static void FireInteractResponse(const std::string& id);
};

} // namespace Velmora
