/*
 * Builds the two links that open a scenario and wraps them in HTML. Html parses the id and checks
 * the host before either goes into an anchor, and WebHost supplies the host when the caller gives
 * none. BrowserLink inserts its host as given, so a caller that does not go through Html must pass
 * a plain one.
 */
#include "online/DeepLinkShareText.h"

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "online/DeepLinkActivation.h"
#include "online/WebserverManager.h"

#include <algorithm>
#include <cctype>

namespace Velmora {

namespace {

bool IsPlainHost(std::string_view host) {
    // Quotes, angle brackets and spaces fail this test, so a host that passes cannot end the
    // quoted href. The parameter is unsigned because isalnum is undefined for most negative
    // values.
    return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
}

std::string QueryPart(std::int32_t scenarioId) {
    return "?" + std::string(DeepLinkActivation::ScenarioIdKey) + "=" + std::to_string(scenarioId);
}

} // namespace

std::string DeepLinkShareText::ApplicationLink(std::int32_t scenarioId) {
    return std::string(UrlScheme) + "://" + QueryPart(scenarioId);
}

std::string DeepLinkShareText::BrowserLink(std::string_view webHost, std::int32_t scenarioId) {
    return "https://" + std::string(webHost) + std::string(BrowserBuildPath) + QueryPart(scenarioId);
}

std::string DeepLinkShareText::Html(std::string_view simsId, std::string_view webHost) {
    const auto id = DeepLinkActivation::ParseScenarioId(simsId);
    if (!id || !IsPlainHost(webHost)) {
        Engine::Log::Warning("DeepLinkShareText::Html::No share link for scenario id '" +
                             std::string(simsId) + "' on host '" + std::string(webHost) + "'");
        return {};
    }
    return "<a href='" + ApplicationLink(*id) + "'>Load scenario in Calyra</a>\n" + "<a href='" +
           BrowserLink(webHost, *id) + "'>Load scenario in Web Browser</a>\n";
}

std::string DeepLinkShareText::Html(std::string_view simsId) {
    // Without a manager WebHost gives "", which IsPlainHost refuses, so the result is "" as well.
    return Html(simsId, WebHost());
}

std::string DeepLinkShareText::WebHost() {
    const WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager) return {};
    const std::string address = manager->ServerUrl();
    const auto schemeEnd = address.find("://");
    if (schemeEnd == std::string::npos) return {};
    // Skips the three characters of "://"; the host then runs to the first slash, question mark or
    // hash, with any port kept.
    const std::string authority = address.substr(schemeEnd + 3);
    return authority.substr(0, authority.find_first_of("/?#"));
}

} // namespace Velmora
