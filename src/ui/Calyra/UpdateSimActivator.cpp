/*
 * Shows or hides its own object on Activated, depending on whether the version request held by
 * `menu` reports a newer version.
 */
#include "ui/Calyra/UpdateSimActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "online/CurrentVersionRequest.h"
#include "ui/NewVersionMenu.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::UpdateSimActivator, Velmora::MenuActivatorNode, "Calyra.UpdateSimActivator") {
    type.Field("menu", &UpdateSimActivator::menu);
}

void UpdateSimActivator::Activated() {
    const Velmora::NewVersionMenu* versions = menu.Get();
    // A missing menu or a missing request counts as no newer version, so the entry is hidden.
    const bool newer =
        versions && versions->currentVersionRequest && versions->currentVersionRequest->newVersionAvailable;
    gameObject().SetActive(newer);
}

} // namespace Calyra
