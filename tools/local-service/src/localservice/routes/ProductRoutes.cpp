#include "localservice/routes/RouteGroups.h"

#include "localservice/ApiRouter.h"
#include "localservice/HttpReplies.h"
#include "localservice/ServiceContext.h"
#include "localservice/ServiceLog.h"

#include <httplib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace Velmora::LocalService {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view ManifestFile = "database_manifest.xml";
constexpr std::string_view FormsFile = "forms_definition.xml";

// A region code names a file of the folder, so it is one plain name and nothing else.
bool IsRegionCode(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (!(file && text << file.rdbuf())) return std::nullopt;
    return text.str();
}

// 412 without a product catalogue (the service does not serve this simulation's products), 404 for a
// file the folder lacks, 500 for one it cannot read.
std::optional<std::string> ReadCatalogueFile(ServiceContext& context, std::string_view name,
                                             httplib::Response& response) {
    const std::string& folder = context.settings.productsFolder;
    if (folder.empty()) {
        ReplyMessage(response, 412, "This service has no product catalogue");
        return std::nullopt;
    }
    const fs::path path = fs::path(folder) / std::string(name);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        ReplyMessage(response, 404, "Not found");
        return std::nullopt;
    }
    auto text = ReadText(path);
    if (!text) {
        context.log.Error("cannot read product catalogue file " + path.string());
        ReplyMessage(response, 500, "The product catalogue could not be read");
    }
    return text;
}

void ReplyFile(ServiceContext& context, std::string_view name, httplib::Response& response) {
    const auto text = ReadCatalogueFile(context, name, response);
    if (!text) return;
    response.status = 200;
    response.set_content(*text, "application/xml");
}

// The version the forms file itself carries, as the clients read it: a JSON string.
void ReplyFormsVersion(ServiceContext& context, httplib::Response& response) {
    const auto text = ReadCatalogueFile(context, FormsFile, response);
    if (!text) return;
    pugi::xml_document document;
    const pugi::xml_attribute version =
        document.load_string(text->c_str()) ? document.child("forms").attribute("version") : pugi::xml_attribute();
    if (!version) {
        context.log.Error("the product catalogue's forms file has no version");
        return ReplyMessage(response, 500, "The product catalogue could not be read");
    }
    ReplyJson(response, 200, {{"version", std::string(version.value())}});
}

} // namespace

void AddProductRoutes(ApiRouter& router, ServiceContext& context) {
    router.Get("products/manifest", [&context](const httplib::Request&, httplib::Response& response) {
        ReplyFile(context, ManifestFile, response);
    });
    router.Get("products/database/(.+)", [&context](const httplib::Request& request, httplib::Response& response) {
        const std::string region = request.matches[1];
        if (!IsRegionCode(region)) return ReplyMessage(response, 404, "Unknown region");
        ReplyFile(context, region + "-database.xml", response);
    });
    router.Get("products/forms", [&context](const httplib::Request&, httplib::Response& response) {
        ReplyFile(context, FormsFile, response);
    });
    router.Get("products/forms_version", [&context](const httplib::Request&, httplib::Response& response) {
        ReplyFormsVersion(context, response);
    });
}

} // namespace Velmora::LocalService
