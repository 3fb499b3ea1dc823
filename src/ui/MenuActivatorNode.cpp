/*
 * The default answer to a showing is to stay visible; an override may hide the object instead.
 */
#include "ui/MenuActivatorNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE(Velmora::MenuActivatorNode, Engine::Behaviour, "Velmora.MenuActivatorNode") {}

namespace Velmora {

void MenuActivatorNode::Activated() {
    gameObject().SetActive(true);
}

} // namespace Velmora
