#pragma once

#include <cstdint>
#include <string>

namespace Velmora {

// One scenario of the catalogue: what the browser lists, the loader plays and the scenario file
// describes.
class ScenarioManifestItem {
public:
    std::string scenarioName;
    std::string desc;
    float version = 0;
    std::string region = "au";
    std::string originalLanguage;
    std::string language = "en";
    float rating = 3;
    std::int32_t ratingCount = 0;
    std::string owner;
    std::string authors;
    std::string latest_simv_id;
    std::string latest_moderated_simv_id;
    std::string sims_id;
    std::string canPlay = "1";
    bool canEdit = false;
    bool local = false;
    std::int32_t difficulty = 0;
    std::int32_t role = 0;
    float timeLimit = 0;
    bool enforceHandHygiene = true;
    bool dispensingRobotEnabled = true;
    std::string narratorVoice = "en-AU-Wavenet-B";
    bool isModerated = false;

    // The rating texts come from the catalogue reply; an unreadable one reads as 0, and an entry
    // nobody has rated shows 3.
    void SetParameters(const std::string& scenarioName, const std::string& desc, float version,
                       const std::string& region, const std::string& language, const std::string& rating,
                       const std::string& ratingCount, const std::string& owner, const std::string& authors,
                       const std::string& simv_id, const std::string& canPlay, bool canEdit, bool local,
                       const std::string& latest_moderated_simv_id, const std::string& sims_id,
                       std::int32_t diff, std::int32_t role, float timeLimit, bool enforceHandHygiene,
                       bool dispensingRobotEnabled, const std::string& narratorVoice);
    void CloneFrom(const ScenarioManifestItem& i);

    // The scenario's folder name: name, language and region joined by "_".
    std::string fileName() const { return scenarioName + "_" + language + "_" + region; }
};

} // namespace Velmora
