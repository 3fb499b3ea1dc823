#pragma once

#include "ui/MenuActivatorNode.h"

namespace Calyra {

// The sign-in entry: shown only while nobody is signed in.
class LoginButtonActivator : public Velmora::MenuActivatorNode {
public:
    void Activated() override;
};

} // namespace Calyra
