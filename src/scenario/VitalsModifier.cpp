/*
 * Reads, writes and applies changes to a character's vital signs. Loading resolves the character
 * by id at once where it can, and Apply tries again before handing the record to that character,
 * so the order in which characters and responses load does not matter.
 */
#include "scenario/VitalsModifier.h"

#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"
#include "world/Conversationalist.h"

namespace Velmora {

using Engine::InvariantNumber;
using Engine::Log;
using Helpers::XmlHelper;

// The position is the Vitals value: entry 4 is the heart rate, as HeartRate = 4. A new sign needs
// its entry at the same position in both.
const std::array<std::string_view, 14> VitalsModifier::indices{
    "Editor/Actor/Vital Signs/Temperature",    "Editor/Actor/Vital Signs/Systolic BP",
    "Editor/Actor/Vital Signs/Diastolic BP",   "Editor/Actor/Vital Signs/Respiratory Rate",
    "Editor/Actor/Vital Signs/Heart Rate",     "Editor/Actor/Vital Signs/SpO2",
    "Editor/Actor/Vital Signs/Height",         "Editor/Actor/Vital Signs/Weight",
    "Editor/Actor/Vital Signs/Pain",           "Editor/Actor/Vital Signs/Cough",
    "Editor/Actor/Vital Signs/Breathlessness", "Editor/Actor/Vital Signs/Delirium",
    "Editor/Actor/Vital Signs/CoughFreq",      "Editor/Actor/Vital Signs/CoughIsWet",
};

std::vector<VitalsModifier> VitalsModifier::LoadFromXml(const std::vector<pugi::xml_node>& nodes) {
    std::vector<VitalsModifier> modifiers(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        modifiers[i].LoadFromXml(nodes[i]);
    return modifiers;
}

// Every field is overwritten, so the member defaults do not survive a read: without a modifierTime
// attribute the time becomes 0, not 5.
void VitalsModifier::LoadFromXml(pugi::xml_node node) {
    vitalSign = XmlHelper::CheckAndSetInt(node, "@vitalSign", true);
    modifierAmount = XmlHelper::CheckAndSetFloat(node, "@modifierAmount", true);
    modifierTime = XmlHelper::CheckAndSetFloat(node, "@modifierTime", true);
    overrideValues = XmlHelper::CheckAndSetBool(node, "@override", true, false);
    npcid = XmlHelper::CheckAndSetString(node, "@npcid", false);
    // Cleared first so that a record read a second time does not keep its former character when
    // the new id is empty.
    npc = nullptr;
    if (npcid.empty()) {
        Log::Error("VitalsModifier::LoadFromXml::No npcid in <vital> tag.");
        return;
    }
    npc = Conversationalist::Find(npcid);
    if (!npc) Log::Error("VitalsModifier::LoadFromXml::npcid [" + npcid + "] is not in the scene.");
}

pugi::xml_node VitalsModifier::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("vital", "");
    xmlOut.AddAttribute(element, "npcid", npcid);
    xmlOut.AddAttribute(element, "vitalSign", InvariantNumber::Format(vitalSign));
    xmlOut.AddAttribute(element, "modifierAmount", InvariantNumber::Format(modifierAmount));
    xmlOut.AddAttribute(element, "modifierTime", InvariantNumber::Format(modifierTime));
    xmlOut.AddAttribute(element, "override", overrideValues ? "True" : "False");
    return element;
}

void VitalsModifier::Apply() {
    // Responses are read before all of their characters may have registered.
    if (!npc && !npcid.empty()) npc = Conversationalist::Find(npcid);
    Conversationalist* character = npc.Get();
    if (!character) {
        Log::Error("VitalsModifier::Apply::No npc set? This shouldn't happen.");
        return;
    }
    // The character gets a pointer to this record, not a copy of it.
    character->UpdateVitals(this);
}

} // namespace Velmora
