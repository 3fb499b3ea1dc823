#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "scenario/ScenarioManifestItem.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Velmora {

class Scenario;

// The scenario catalogue: the service's scenarios (kept in a cache file reused for one minute) and
// the local, editable ones, read into one list sorted by play right. It also tells the loader when a
// downloaded scenario is out of date and shows the countdown of a scenario's time limit. It sits on
// the managers object; each edition's subclass sets its own folders when it wakes.
class ScenarioManager : public Engine::Behaviour {
public:
    using OnManifestLoaded = std::function<void()>;
    using Callback = std::function<void()>;

    // The cache is reused while it is younger than this and the caller does not force a request.
    static constexpr float CacheLifetimeSeconds = 60.f;
    static constexpr float ManifestPollSeconds = 0.1f;
    // Longer than any transfer may take (see Engine::WebTimeouts), so the wait always ends.
    static constexpr float ManifestWaitLimitSeconds = 120.f;

    // Full path of the catalogue cache file.
    std::filesystem::path localFilename;
    // Shows the time-limit countdown; set in the scene.
    Engine::Ref<Engine::Text> timeElapsed;

    // The catalogue has been read at least once since start.
    inline static bool downloadedManifest = false;
    // Online entries then local entries, sorted by play right.
    inline static std::vector<ScenarioManifestItem> allScenarios;
    // A one-shot callback for the next completed rebuild.
    inline static OnManifestLoaded onManifestLoadedCallback;

    // Sets the scenario folders and the cache file of the platform edition.
    void Awake() override;
    void Start() override;

    // Fetches the catalogue (or reuses a fresh cache unless `forced`) and rebuilds the list.
    void GetManifest(bool forced);
    Engine::Routine DownloadManifest(Callback callback, bool forced);
    // Rebuilds `allScenarios` from the cache file and the local folder.
    virtual void LoadScenarioManifest();
    std::vector<ScenarioManifestItem> FindOnlineScenarios() const;
    std::vector<ScenarioManifestItem> FindLocalScenarios();
    // A new scenario component on this object holding the metadata of `directory`/scenario.xml; the
    // caller destroys it.
    Scenario* GetScenarioMetadataFromDirectory(const std::filesystem::path& directory);

    // True when the catalogue lists a newer version of the downloaded scenario in `directoryName`.
    static bool CheckVersion(const std::string& directoryName, float version);
    // The time-limit countdown of the registered scenario, started once it has loaded.
    Engine::Routine DisplayTimeElapsed();

protected:
    // The edition's folders below the persistent data folder, and the cache file in the first.
    void SetFolders(const std::filesystem::path& downloaded, const std::filesystem::path& local);

private:
    bool CacheIsReusable(bool forced) const;
    void ReportDownloadFailure(const std::string& responseMessage) const;
};

} // namespace Velmora
