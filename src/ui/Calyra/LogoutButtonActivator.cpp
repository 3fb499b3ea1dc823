/*
 * Makes its own object active or inactive by the sign-in state read at each activation, the mirror
 * image of LoginButtonActivator.
 */
#include "ui/Calyra/LogoutButtonActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/SignedIn.h"

ENGINE_REGISTER_TYPE(Calyra::LogoutButtonActivator, Velmora::MenuActivatorNode,
                     "Calyra.LogoutButtonActivator") {}

namespace Calyra {

void LogoutButtonActivator::Activated() {
    gameObject().SetActive(Velmora::SignedIn());
}

} // namespace Calyra
