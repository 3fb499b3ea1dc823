#pragma once

#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmora {

namespace Helpers {
class XmlHelper;
}
class Conversationalist;
class SpeechLine;

// One utterance of a scripted character, fired by a response: who speaks, after how long, and its
// lines in order.
class Speech {
public:
    std::string npcid = "IDX";
    float delay = 0;
    std::vector<std::shared_ptr<SpeechLine>> speechLines;

    // One speech per node; "%%npcid%%" names `npc_id`, the owning character, when there is one.
    static std::vector<std::shared_ptr<Speech>> LoadFromXml(const std::vector<pugi::xml_node>& nodes,
                                                            const std::string& npc_id);
    static std::shared_ptr<Speech> LoadFromXml(pugi::xml_node node, const std::string& npc_id);
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // The speaking character, looked up in the registry once found; logged when missing.
    Conversationalist* GetNPC();

private:
    Engine::Ref<Conversationalist> npc;
};

} // namespace Velmora
