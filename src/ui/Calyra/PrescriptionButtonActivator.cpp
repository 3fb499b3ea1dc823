/*
 * Shows or hides its own object each time it is activated, by asking PrescriptionMenu whether the
 * scenario has an unlocked prescription.
 */
#include "ui/Calyra/PrescriptionButtonActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "ui/Calyra/PrescriptionMenu.h"

ENGINE_REGISTER_TYPE(Calyra::PrescriptionButtonActivator, Velmora::MenuActivatorNode,
                     "Calyra.PrescriptionButtonActivator") {}

namespace Calyra {

void PrescriptionButtonActivator::Activated() {
    gameObject().SetActive(PrescriptionMenu::UnlockedExists());
}

} // namespace Calyra
