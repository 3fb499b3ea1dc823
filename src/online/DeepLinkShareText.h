#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora {

// The links that open a published scenario, and the share text that offers both: the
// application's own link and the browser build's page.
class DeepLinkShareText {
public:
    static constexpr std::string_view UrlScheme = "calyra";
    static constexpr std::string_view BrowserBuildPath = "/webgl";

    static std::string ApplicationLink(std::int32_t scenarioId);
    static std::string BrowserLink(std::string_view webHost, std::int32_t scenarioId);

    // Two HTML anchors, each ending with a line break, for the catalogue id `simsId`; "" (logged)
    // when the id is not a whole number or the host is not a plain host name, so that nothing from
    // the catalogue or the settings can end up as markup.
    static std::string Html(std::string_view simsId, std::string_view webHost);
    // The same with the host that serves the browser build: that of the service address in use.
    static std::string Html(std::string_view simsId);

    // The host (and port) of the web server manager's service address; "" without one.
    static std::string WebHost();
};

} // namespace Velmora
