#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace Velmora {

// Shows its object only to moderators: whenever it is enabled, it deactivates the object unless the
// signed-in user's name is in the deployment's list of moderator names (the device setting
// "moderators", names separated by commas, compared exactly). It only hides controls: the service
// checks every moderator's right itself.
class DisableIfNotModerator : public Engine::Behaviour {
public:
    static constexpr const char* ModeratorsSetting = "moderators";

    void OnEnable() override;

    static std::vector<std::string> ModeratorNames();
    // Nobody signed in is no moderator.
    static bool IsModerator(const std::string& username);
};

} // namespace Velmora
