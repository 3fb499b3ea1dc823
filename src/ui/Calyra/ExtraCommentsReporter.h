#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Calyra {

class InstructionsLabelForm;

// The panel of extra-label toggles: each child is a toggle named after its code in square brackets
// ("Drowsy [L1]"); the codes of the toggles that are on, in child order, become the label's extra codes.
class ExtraCommentsReporter : public Engine::Behaviour {
public:
    Engine::Ref<InstructionsLabelForm> instructionsLabelForm;

    void Start() override;
    void ProcessCheckedLabels();
};

} // namespace Calyra
