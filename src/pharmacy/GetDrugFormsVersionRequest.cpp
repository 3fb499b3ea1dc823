/*
 * Asks the service for the version of the forms file and passes a readable answer to DrugForms,
 * which decides whether to download.
 */
#include "pharmacy/GetDrugFormsVersionRequest.h"

#include "core/JsonHelper.h"
#include "engine/net/WebRequest.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/UnknownSimulation.h"

namespace Calyra {

GetDrugFormsVersionRequest::GetDrugFormsVersionRequest(std::string url)
    : SimWebRequest(std::move(url), std::string(ApiMethod), true) {}

// The field is read as text and then parsed: {"version": "7"} gives 7, while "7a" or a missing
// field gives none.
std::optional<std::int32_t> GetDrugFormsVersionRequest::VersionOf(std::string_view json) {
    using Velmora::Helpers::JsonHelper;
    const auto object = JsonHelper::ParseObject(json);
    if (!object) return std::nullopt;
    const auto text = JsonHelper::Text(*object, "version");
    return text ? Engine::InvariantNumber::ParseInt32(*text) : std::nullopt;
}

void GetDrugFormsVersionRequest::HandleResponse(const Engine::WebRequest& reply) {
    CompleteRequest(reply);
    switch (status) {
    case 200:
        // A 200 reply without a readable version is dropped silently, leaving the announced
        // version and the stored forms as they were.
        if (const auto version = VersionOf(reply.body())) DrugForms::OnVersionAnnounced(*version);
        break;
    case 412:
        responseMessage = UnknownSimulation::Report("get drug forms version failure");
        break;
    default:
        DefaultHandler(reply);
        break;
    }
}

} // namespace Calyra
