#include "online/HighScore.h"

#include <nlohmann/json.hpp>

namespace Velmora {

namespace {
std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}
} // namespace

void from_json(const nlohmann::json& object, HighScore& score) {
    if (!object.is_object())
        throw nlohmann::json::type_error::create(302, "a high score is an object", &object);
    score.continent = TextOf(object, "continent");
    score.city = TextOf(object, "city");
    score.scenario_version = TextOf(object, "scenario_version");
    score.pla_name = TextOf(object, "pla_name");
    score.created_dt = TextOf(object, "created_dt");
    score.simc_score = TextOf(object, "simc_score");
}

} // namespace Velmora
