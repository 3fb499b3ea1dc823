#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class Toggle;

// At most one of its toggles is on; unless `allowSwitchOff`, exactly one once any is.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // `toggle` came on: the others go off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);

    // Without switch-off, a group none of whose toggles is on gets its first one on.
    void Start() override;

private:
    std::vector<Ref<Toggle>> toggles;
};

} // namespace Engine
