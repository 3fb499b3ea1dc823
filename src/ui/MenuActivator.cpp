/*
 * Collects the entry components of the direct children in Awake, then on each enable switches
 * every surviving entry's object on and lets the entry decide whether it stays visible.
 */
#include "ui/MenuActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "ui/MenuActivatorNode.h"

ENGINE_REGISTER_TYPE(Velmora::MenuActivator, Engine::Behaviour, "Velmora.MenuActivator") {}

namespace Velmora {

void MenuActivator::Awake() {
    children.clear();
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* node = transform().GetChild(i)->gameObject().GetComponent<MenuActivatorNode>())
            children.emplace_back(node);
}

void MenuActivator::OnEnable() {
    for (auto& node : children) {
        if (!node) continue;
        // An entry that hid itself at the last showing has to be active again before it decides
        // anew.
        node->gameObject().SetActive(true);
        node->Activated();
    }
}

} // namespace Velmora
