/*
 * Turns <speech> elements into speeches with their lines and back again. The speaker is kept as an
 * id while loading and resolved to a character only when GetNPC is called, so a speech can be read
 * before its speaker exists.
 */
#include "conversation/Speech.h"

#include "conversation/SpeechLine.h"
#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/text/InvariantNumber.h"
#include "world/Conversationalist.h"

#include <sstream>

namespace Velmora {

using Engine::Log;
using Helpers::XmlHelper;

namespace {
constexpr std::string_view NpcIdPlaceholder = "%%npcid%%";
} // namespace

std::vector<std::shared_ptr<Speech>> Speech::LoadFromXml(const std::vector<pugi::xml_node>& nodes,
                                                         const std::string& npc_id) {
    std::vector<std::shared_ptr<Speech>> speeches;
    for (pugi::xml_node node : nodes)
        speeches.push_back(LoadFromXml(node, npc_id));
    return speeches;
}

std::shared_ptr<Speech> Speech::LoadFromXml(pugi::xml_node node, const std::string& npc_id) {
    auto speech = std::make_shared<Speech>();
    speech->npcid = XmlHelper::CheckAndSetString(node, "@npcid", false);
    // Only an attribute that is exactly the placeholder is replaced. Without an owner id it stays
    // as it is and, not being empty, passes the check below.
    if (speech->npcid == NpcIdPlaceholder && !npc_id.empty()) speech->npcid = npc_id;
    if (speech->npcid.empty()) {
        std::ostringstream element;
        node.print(element, "", pugi::format_raw);
        // The error doesn't stop loading: the speech is still filled and returned.
        Log::Error("Speech::LoadFromXml::No npcid set in <speech> tag! " + element.str());
    }
    speech->delay = XmlHelper::CheckAndSetFloat(node, "@delay", true);
    for (pugi::xml_node line : node.children("line"))
        speech->speechLines.push_back(SpeechLine::LoadFromXml(*speech, line));
    return speech;
}

pugi::xml_node Speech::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("speech", "");
    xmlOut.AddAttribute(element, "npcid", npcid);
    xmlOut.AddAttribute(element, "delay", Engine::InvariantNumber::Format(delay));
    for (const std::shared_ptr<SpeechLine>& line : speechLines)
        element.append_move(line->ToXml(xmlOut));
    return element;
}

Conversationalist* Speech::GetNPC() {
    // A failed lookup isn't remembered, so a later call can find a character spawned since.
    if (!npc) npc = Conversationalist::Find(npcid);
    if (!npc) Log::Info("Speech::GetNPC::Couldn't find NPC " + npcid + ", are they spawned?");
    return npc.Get();
}

} // namespace Velmora
