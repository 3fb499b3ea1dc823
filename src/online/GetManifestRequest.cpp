/*
 * Fetches the scenario catalogue as XML and checks that it can be read. A 200 reply goes through
 * `ReceiveCatalogue`, which keeps the raw text and then tries to turn it into entries by way of
 * `SuccessfulResponse::FromXml`. A 412 reply leaves a message without opening a box here, and
 * other statuses get the standard reaction.
 */
#include "online/GetManifestRequest.h"

#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "scenario/ScenarioManifestXml.h"

#include <pugixml.hpp>

namespace Velmora {

std::optional<GetManifestRequest::SuccessfulResponse>
GetManifestRequest::SuccessfulResponse::FromXml(std::string_view xml) {
    pugi::xml_document document;
    // The parse result converts to false on malformed or empty text, so `Read` is given a parsed
    // document and rejects one it cannot use by returning nothing.
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    auto entries = ScenarioManifestXml::Read(document);
    if (!entries) return std::nullopt;
    return SuccessfulResponse{std::move(*entries)};
}

std::shared_ptr<GetManifestRequest> GetManifestRequest::Create(std::string url, std::int32_t simulationId) {
    Engine::WebForm form;
    form.AddField("simulationID", std::to_string(simulationId));
    return std::make_shared<GetManifestRequest>(std::move(url), std::move(form));
}

GetManifestRequest::GetManifestRequest(std::string url, Engine::WebForm form)
    : SimWebRequest(std::move(url), std::string(ApiMethod), true, std::move(form)) {}

void GetManifestRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 200:
        ReceiveCatalogue(reply.body());
        break;
    case 412:
        // The catalogue download falls back on its cache and shows a box only when it has none.
        Engine::Log::Info("Simulation not recognised");
        responseMessage = SafeLocalize::Localize("Menus/Login/Unknown Simulation");
        SessionActions::Log("get manifest failure", "unknown simulation!");
        break;
    default:
        DefaultHandler(reply);
        break;
    }
}

void GetManifestRequest::ReceiveCatalogue(const std::string& text) {
    Engine::Log::Info("Scenario Manifest Received");
    // Stored before the check, so it is filled even when the catalogue turns out malformed. Code
    // that wants a usable catalogue must test `scenarios`, not whether this text is empty.
    returnedXml = text;
    if (auto record = SuccessfulResponse::FromXml(text)) {
        scenarios = std::move(record->scenarios);
        return;
    }
    // `scenarios` stays unset from here on; the rejected text goes to the log and the user sees an
    // error box.
    Engine::Log::Error("GetManifestRequest::HandleResponse::Scenario manifest was malformed.");
    Engine::Log::Info(text);
    Notices::DisplayErrorMessage(SafeLocalize::Localize("ErrorMessage/Failed to read scenario manifest"),
                                 "Error");
}

} // namespace Velmora
