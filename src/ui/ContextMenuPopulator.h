#pragma once

#include "engine/core/Ref.h"
#include "ui/MenuPopulator.h"
#include "world/InteractiveObject.h"

#include <string>

namespace Engine {
class Text;
class Transform;
} // namespace Engine

namespace Velmora {

// Builds the context menu's buttons, one per verb, captioned with the translation of
// "Functions/" + verb.
class ContextMenuPopulator : public MenuPopulator {
public:
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Transform> buttonListTransform;
    // One button with a child "ButtonText"; kept outside the list.
    Engine::Ref<Engine::GameObject> contextMenuButtonTemplate;

    void SetValues(const std::string& heading, const InteractiveObject::VerbTable& menuOpts);
};

} // namespace Velmora
