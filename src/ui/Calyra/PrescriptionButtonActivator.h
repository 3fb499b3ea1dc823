#pragma once

#include "ui/MenuActivatorNode.h"

namespace Calyra {

// The button that opens the prescription viewer, shown only while a prescription is unlocked.
class PrescriptionButtonActivator : public Velmora::MenuActivatorNode {
public:
    void Activated() override;
};

} // namespace Calyra
