#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace Velmora {

// Shows the translation of `term` in the text label beside it, and shows it afresh whenever the
// language changes while the label is enabled. Disabled by whoever writes the label's text itself.
class Localize : public Engine::Behaviour {
public:
    std::string term;

    void OnEnable() override;
    // Puts the current translation into the label.
    void OnLocalize();
};

} // namespace Velmora
