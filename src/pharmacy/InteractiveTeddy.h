#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "world/InteractiveObject.h"

namespace Calyra {

// A teddy bear for a child to be calmed with: poked, it shifts; squeezed, it kicks its legs.
class InteractiveTeddy : public Velmora::InteractiveObject {
public:
    void Awake() override;
    VerbTable getMenuOptions(bool fetchAll) override;

    std::string poke(Velmora::InteractiveObject* target);
    std::string squeeze(Velmora::InteractiveObject* target);

private:
    Engine::Ref<Engine::Animation> clips;
};

} // namespace Calyra
