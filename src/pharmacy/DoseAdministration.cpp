/*
 * Reads a dose band from its XML element, writes it back and picks the patient's reaction to an
 * administered dose. LoadFromXml replaces the limits, route, score and responses together.
 * FindResponse tests the dose with Matches before it looks at a response.
 */
#include "pharmacy/DoseAdministration.h"

#include "core/XmlHelper.h"
#include "engine/text/InvariantNumber.h"
#include "scenario/Expression.h"
#include "scenario/Response.h"
#include "scenario/Score.h"

#include <charconv>

namespace Calyra {

using Engine::InvariantNumber;
using Velmora::Helpers::XmlHelper;

std::string DoseAdministration::ToString() const {
    return "minDose:" + InvariantNumber::Format(minDose) + ". maxDose:" + InvariantNumber::Format(maxDose) +
           ". Route:" + InvariantNumber::Format(route);
}

void DoseAdministration::LoadFromXml(pugi::xml_node node) {
    // A null node leaves the band with the values it had.
    if (!node) return;
    minDose = XmlHelper::CheckAndSetFloat(node, "@minDose", false);
    maxDose = XmlHelper::CheckAndSetFloat(node, "@maxDose", false);
    route = XmlHelper::CheckAndSetInt(node, "@route", false);
    // A new object, not a refill, so other holders of the old shared score see no change.
    score = std::make_shared<Velmora::Score>();
    score->LoadFromXml(node.child("score"));
    std::vector<pugi::xml_node> responseNodes;
    for (pugi::xml_node response : node.children("response"))
        responseNodes.push_back(response);
    responses.clear();
    for (Velmora::Response* response : Velmora::Response::LoadFromXml(nullptr, responseNodes, ""))
        responses.emplace_back(response);
}

pugi::xml_node DoseAdministration::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("doseAdministration", "");
    xmlOut.AddAttribute(element, "minDose", FixedPoint(minDose));
    xmlOut.AddAttribute(element, "maxDose", FixedPoint(maxDose));
    xmlOut.AddAttribute(element, "route", InvariantNumber::Format(route));
    // pugixml moves nodes only within one document, so the score and the responses must be written
    // through the same xmlOut.
    element.append_move(score->ToXml(xmlOut));
    for (const Engine::Ref<Velmora::Response>& response : responses)
        if (const Velmora::Response* r = response.Get()) element.append_move(r->ToXml(xmlOut));
    return element;
}

// With limits 1 and 2 and route 3, a dose of 2 by route 3 matches and 2.5 does not.
bool DoseAdministration::Matches(float dose, std::int32_t givenRoute) const {
    return givenRoute == route && minDose <= dose && dose <= maxDose;
}

Velmora::Response* DoseAdministration::FindResponse(float dose, std::int32_t givenRoute) const {
    if (!Matches(dose, givenRoute)) return nullptr;
    // List order decides: a live response without a dependency hides those after it.
    for (const Engine::Ref<Velmora::Response>& candidate : responses) {
        Velmora::Response* response = candidate.Get();
        if (response && (!response->dependency || response->dependency->isSatisfied())) return response;
    }
    return nullptr;
}

std::string DoseAdministration::FixedPoint(float value) {
    // The longest finite float needs 45 characters here: sign, 39 digits, point and four decimals.
    // to_chars adds no terminator, hence the explicit end below.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    return std::string(text, written.ptr);
}

} // namespace Calyra
