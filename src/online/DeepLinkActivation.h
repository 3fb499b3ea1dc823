#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// One opened link as the deep-link receiver passes it on: the query as written and the query read
// into its decoded keys and values.
struct DeepLinkActivation {
    static constexpr std::string_view ScenarioIdKey = "scenarioID";

    std::string url;
    std::string rawQueryString;
    std::map<std::string, std::string> queryString;

    // The query is what follows the first "?" up to any "#"; a key given twice keeps its first
    // value, and a pair that cannot be decoded is left out.
    static DeepLinkActivation FromUrl(std::string_view url);

    // The "scenarioID" value as written; nothing when the link names no scenario.
    std::optional<std::string> ScenarioIdValue() const;
    // The catalogue id in a "scenarioID" value; nothing for a value that is not a whole number of
    // zero or more, which no catalogue entry carries.
    static std::optional<std::int32_t> ParseScenarioId(std::string_view value);
};

} // namespace Velmora
