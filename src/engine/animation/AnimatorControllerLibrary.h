#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string_view>

namespace Engine {

// The shipped animator controllers, "animators/<name>.xml" in the content folder, each read once.
class AnimatorControllerLibrary {
public:
    // Nothing (logged) for an unsafe name, a missing file or a file that is not a controller.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
};

} // namespace Engine
