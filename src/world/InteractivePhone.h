#pragma once

#include "engine/core/Ref.h"
#include "world/TouchableObject.h"

#include <vector>

namespace Velmora {

class Conversationalist;
class SpeechBubbleController;

// The scene's telephone. Characters reachable only by phone have no body: their components live
// on `npcHolder`, and the phone lists them for as long as the scenario runs. Calling one is a
// conversation heard and shown at the phone.
class InteractivePhone : public TouchableObject {
public:
    // Every phone character in the order the scenario registered them.
    inline static std::vector<Engine::Ref<Conversationalist>> npcs;

    // The object the phone characters' components are made on.
    Engine::Ref<Engine::GameObject> npcHolder;
    // The bubble among the holder's children that shows whoever is on the line.
    Engine::Ref<SpeechBubbleController> speechBubble;

    void Awake() override;
    // "call " + name for each character that will talk (every one with `fetchAll`).
    VerbTable getMenuOptions(bool fetchAll) override;

    static void AddNPC(Conversationalist* c);
    static void ClearNPCs();

private:
    // The character speaks through the phone's bubble and the holder's voice.
    void PutOnTheLine(Conversationalist& c);
};

} // namespace Velmora
