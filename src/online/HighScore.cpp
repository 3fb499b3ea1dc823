/*
 * Reads a high-score row from JSON, and is found by the JSON library through its name and argument
 * types when an array of rows is converted.
 */
#include "online/HighScore.h"

#include "core/JsonHelper.h"

namespace Velmora {

void from_json(const nlohmann::json& object, HighScore& score) {
    using Helpers::JsonHelper;
    // Without this check a row such as 5 would not be refused here. The library's own exception
    // type is thrown because the scores reply parser catches that family.
    if (!object.is_object())
        throw nlohmann::json::type_error::create(302, "a high score is an object", &object);
    score.continent = JsonHelper::Text(object, "continent").value_or("");
    score.city = JsonHelper::Text(object, "city").value_or("");
    score.scenario_version = JsonHelper::Id(object, "scenario_version").value_or("");
    score.pla_name = JsonHelper::Text(object, "pla_name").value_or("");
    score.created_dt = JsonHelper::Text(object, "created_dt").value_or("");
    score.simc_score = JsonHelper::Id(object, "simc_score").value_or("");
}

} // namespace Velmora
