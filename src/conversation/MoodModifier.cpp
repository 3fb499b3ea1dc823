/*
 * Reads mood changes from XML, writes them back and applies them to a character. The character is
 * looked up by npcid during loading, and Apply relies on that stored reference without searching
 * again, so characters have to be registered before their modifiers are read.
 */
#include "conversation/MoodModifier.h"

#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"
#include "world/Conversationalist.h"

namespace Velmora {

using Engine::InvariantNumber;
using Engine::Log;
using Helpers::XmlHelper;

namespace {
// The face blends to a new mood over this long, whatever period a caller asks for.
constexpr float BlendPeriod = 0.3f;
} // namespace

// A node whose character can't be found still yields a record, so results and nodes keep the same
// indices.
std::vector<MoodModifier> MoodModifier::LoadFromXml(const std::vector<pugi::xml_node>& nodes) {
    std::vector<MoodModifier> modifiers(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        modifiers[i].LoadFromXml(nodes[i]);
    return modifiers;
}

void MoodModifier::LoadFromXml(pugi::xml_node node) {
    angerModifier = XmlHelper::CheckAndSetFloat(node, "@anger", true);
    happinessModifier = XmlHelper::CheckAndSetFloat(node, "@happiness", true);
    overrideValues = XmlHelper::CheckAndSetBool(node, "@override", true, false);
    npcid = XmlHelper::CheckAndSetString(node, "@npcid", false);
    // Cleared first so that reading into a record a second time can't leave the previous character
    // attached when the lookup is skipped.
    npc = nullptr;
    if (npcid.empty()) {
        Log::Error("MoodModifier::LoadFromXml::No npcid in <mood> tag.");
        return;
    }
    npc = Conversationalist::Find(npcid);
    if (!npc) Log::Error("MoodModifier::LoadFromXml::npcid [" + npcid + "] is not in the scene.");
}

pugi::xml_node MoodModifier::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("mood", "");
    xmlOut.AddAttribute(element, "npcid", npcid);
    xmlOut.AddAttribute(element, "anger", InvariantNumber::Format(angerModifier));
    xmlOut.AddAttribute(element, "happiness", InvariantNumber::Format(happinessModifier));
    xmlOut.AddAttribute(element, "override", overrideValues ? "True" : "False");
    return element;
}

void MoodModifier::Apply() {
    Conversationalist* character = npc.Get();
    if (!character) {
        Log::Error("MoodModifier::Apply::No npc set? This shouldn't happen.");
        return;
    }
    // Both values are passed either way, so an override can't replace anger and leave happiness
    // alone.
    if (overrideValues)
        character->SetMood(angerModifier, happinessModifier, BlendPeriod);
    else
        character->UpdateMood(angerModifier, happinessModifier, BlendPeriod);
}

} // namespace Velmora
