#pragma once

#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class Conversationalist;

// The part of a response that changes one vital sign of one character, written
// <vital npcid="..." vitalSign="4" modifierAmount="100" modifierTime="10" override="True"/>: it sets
// the sign to the amount or adds the amount to it, over `modifierTime` seconds. The character's
// vital signs carry out the change.
class VitalsModifier {
public:
    enum Vitals : std::int32_t {
        Temperature = 0,
        BPSystolic = 1,
        BPDiastolic = 2,
        RespiratoryRate = 3,
        HeartRate = 4,
        O2 = 5,
        Height = 6,
        Weight = 7,
        Pain = 8,
        Cough = 9,
        Breathlessness = 10,
        Delirium = 11,
        CoughFreq = 12,
        CoughIsWet = 13,
    };

    // The editor's names of the signs, in the order of Vitals.
    static const std::array<std::string_view, 14> indices;

    bool overrideValues = false;
    std::int32_t vitalSign = Temperature;
    float modifierAmount = 0;
    float modifierTime = 5;
    std::string npcid = "IDX";
    Engine::Ref<Conversationalist> npc;

    // One record per node, in document order.
    static std::vector<VitalsModifier> LoadFromXml(const std::vector<pugi::xml_node>& nodes);
    // Reads the attributes (absent numbers are 0) and looks the character up in the registry.
    void LoadFromXml(pugi::xml_node node);
    // A new <vital> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // Changes the sign through the character. A character registered only after the element was
    // read is looked up again here; without one, the change is logged and dropped.
    void Apply();
};

} // namespace Velmora
