/*
 * Reads the sign-in state at each activation and makes its own object active or inactive by the
 * opposite of it.
 */
#include "ui/Calyra/LoginButtonActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/SignedIn.h"

ENGINE_REGISTER_TYPE(Calyra::LoginButtonActivator, Velmora::MenuActivatorNode,
                     "Calyra.LoginButtonActivator") {}

namespace Calyra {

void LoginButtonActivator::Activated() {
    gameObject().SetActive(!Velmora::SignedIn());
}

} // namespace Calyra
