#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Velmora {

class Conversationalist;

// The scene's telephone. Characters reachable only by phone have no body: their components live
// on `npcHolder`, and the phone lists them for as long as the scenario runs.
class InteractivePhone : public Engine::Behaviour {
public:
    // Every phone character in the order the scenario registered them.
    inline static std::vector<Engine::Ref<Conversationalist>> npcs;

    // The object the phone characters' components are made on.
    Engine::Ref<Engine::GameObject> npcHolder;

    void Awake() override;

    static void AddNPC(Conversationalist* c);
    static void ClearNPCs();
};

} // namespace Velmora
