#pragma once

#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class Conversationalist;

// The part of a response that changes one character's mood, written
// <mood npcid="..." anger="0.5" happiness="-0.2" override="False"/>: it adds to the character's
// anger and happiness, or sets them when it overrides.
class MoodModifier {
public:
    bool overrideValues = false;
    float angerModifier = 0;
    float happinessModifier = 0;
    std::string npcid = "IDX";
    // Looked up when the element is read; a character registered later is not found.
    Engine::Ref<Conversationalist> npc;

    // One record per node, in document order.
    static std::vector<MoodModifier> LoadFromXml(const std::vector<pugi::xml_node>& nodes);
    void LoadFromXml(pugi::xml_node node);
    // A new <mood> element at the top level of `xmlOut`, for the caller to move into place.
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // Changes the character's mood; without a character the change is logged and dropped.
    void Apply();
};

} // namespace Velmora
