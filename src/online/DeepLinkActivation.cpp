/*
 * Splits an opened link into its query pairs and reads a scenario id from them; finding the value
 * and parsing it are separate steps, so a caller can tell a link without a scenario from one with
 * a bad id.
 */
#include "online/DeepLinkActivation.h"

#include "engine/net/UrlEncoding.h"
#include "engine/text/InvariantNumber.h"

namespace Velmora {

DeepLinkActivation DeepLinkActivation::FromUrl(std::string_view url) {
    DeepLinkActivation activation;
    activation.url = std::string(url);
    const auto questionMark = url.find('?');
    if (questionMark == std::string_view::npos) return activation;
    std::string_view query = url.substr(questionMark + 1);
    query = query.substr(0, query.find('#'));
    activation.rawQueryString = std::string(query);

    while (!query.empty()) {
        const auto ampersand = query.find('&');
        const std::string_view pair = query.substr(0, ampersand);
        // For scenarioID=42&x the first pass takes scenarioID=42 and leaves x; the second finds no
        // ampersand and empties the query, which ends the loop.
        query = ampersand == std::string_view::npos ? std::string_view() : query.substr(ampersand + 1);
        const auto equals = pair.find('=');
        const auto key = Engine::UrlEncoding::Decode(pair.substr(0, equals), true);
        const auto value = Engine::UrlEncoding::Decode(
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1), true);
        if (key && value && !key->empty()) activation.queryString.emplace(*key, *value);
    }
    return activation;
}

std::optional<std::string> DeepLinkActivation::ScenarioIdValue() const {
    const auto found = queryString.find(std::string(ScenarioIdKey));
    if (found == queryString.end()) return std::nullopt;
    return found->second;
}

std::optional<std::int32_t> DeepLinkActivation::ParseScenarioId(std::string_view value) {
    const auto id = Engine::InvariantNumber::ParseInt32(value);
    // Refusing negatives also keeps a parsed id from equalling DeepLinkController::NoScenario,
    // which is -1.
    if (!id || *id < 0) return std::nullopt;
    return id;
}

} // namespace Velmora
