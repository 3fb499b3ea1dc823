/*
 * Fills a catalogue entry from separate values or from another entry, and derives whether its
 * latest version is the moderated one.
 */
#include "scenario/ScenarioManifestItem.h"

#include "engine/text/InvariantNumber.h"

namespace Velmora {

void ScenarioManifestItem::SetParameters(
    const std::string& scenarioName, const std::string& desc, float version, const std::string& region,
    const std::string& language, const std::string& rating, const std::string& ratingCount,
    const std::string& owner, const std::string& authors, const std::string& simv_id,
    const std::string& canPlay, bool canEdit, bool local, const std::string& latest_moderated_simv_id,
    const std::string& sims_id, std::int32_t diff, std::int32_t role, float timeLimit,
    bool enforceHandHygiene, bool dispensingRobotEnabled, const std::string& narratorVoice) {
    this->scenarioName = scenarioName;
    this->desc = desc;
    this->version = version;
    this->region = region;
    // Both start out equal. ScenarioTranslation::Required may later change `language`, and
    // compares it with this kept original.
    originalLanguage = language;
    this->language = language;
    // The count is parsed first because the rating depends on it: count "12" with rating "4.5"
    // gives 4.5, count "0" gives 3 whatever the rating, and count "12" with an unreadable rating
    // gives 0.
    this->ratingCount = Engine::InvariantNumber::ParseInt32(ratingCount).value_or(0);
    this->rating = this->ratingCount > 0 ? Engine::InvariantNumber::ParseFloat(rating).value_or(0) : 3;
    this->owner = owner;
    this->authors = authors;
    latest_simv_id = simv_id;
    this->canPlay = canPlay;
    this->canEdit = canEdit;
    this->local = local;
    this->latest_moderated_simv_id = latest_moderated_simv_id;
    this->sims_id = sims_id;
    difficulty = diff;
    this->role = role;
    this->timeLimit = timeLimit;
    this->enforceHandHygiene = enforceHandHygiene;
    this->dispensingRobotEnabled = dispensingRobotEnabled;
    this->narratorVoice = narratorVoice;
    isModerated = simv_id == latest_moderated_simv_id;
}

void ScenarioManifestItem::CloneFrom(const ScenarioManifestItem& i) {
    *this = i;
    // Recomputed because the ids are public and may have changed in the source since its flag was
    // set.
    isModerated = latest_simv_id == latest_moderated_simv_id;
}

} // namespace Velmora
