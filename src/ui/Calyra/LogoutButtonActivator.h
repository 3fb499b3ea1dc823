#pragma once

#include "ui/MenuActivatorNode.h"

namespace Calyra {

// The sign-out entry: shown only while a user is signed in.
class LogoutButtonActivator : public Velmora::MenuActivatorNode {
public:
    void Activated() override;
};

} // namespace Calyra
