#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Velmora {

// One row of the high-score board as the service sends it; every member is text.
struct HighScore {
    std::string continent;
    std::string city;
    std::string scenario_version;
    std::string pla_name;
    std::string created_dt;
    std::string simc_score;

    bool operator==(const HighScore&) const = default;
};

// A member that is missing or not text reads as empty.
void from_json(const nlohmann::json& object, HighScore& score);

} // namespace Velmora
