#pragma once

#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class Response;
class Score;
namespace Helpers {
class XmlHelper;
}
} // namespace Velmora

namespace Calyra {

// One dose band of a provision rule: an administered dose from minDose to maxDose (both included) by
// one route, what it is worth, and the patient's scripted reactions to it.
class DoseAdministration {
public:
    float minDose = 0.f;
    float maxDose = 0.f;
    // An index into the dose administration screen's route list.
    std::int32_t route = 0;
    std::shared_ptr<Velmora::Score> score = std::make_shared<Velmora::Score>();
    std::vector<Engine::Ref<Velmora::Response>> responses;

    virtual ~DoseAdministration() = default;

    // "minDose:1. maxDose:2. Route:3": also the band's key in its rule.
    virtual std::string ToString() const;
    virtual void LoadFromXml(pugi::xml_node node);
    // A new <doseAdministration> element at the top level of `xmlOut`, for the caller to move.
    virtual pugi::xml_node ToXml(Velmora::Helpers::XmlHelper& xmlOut) const;
    // The first response whose condition holds, for a dose in this band; none otherwise.
    virtual Velmora::Response* FindResponse(float dose, std::int32_t route) const;

    bool Matches(float dose, std::int32_t route) const;

    // Four decimals in the invariant form: 0.5 is "0.5000".
    static std::string FixedPoint(float value);
};

} // namespace Calyra
